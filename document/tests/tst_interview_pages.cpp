// The interview pages and tax notes hosted over a fixture return, as the
// return view hosts them: each edit recalculates the family's return.
#include "CalcFixture.h"
#include "FormFieldAccess.h"
#include "HostedPages.h"
#include "interview/TaxData_LastYearAmounts.h"
#include "interview/TaxData_RRSPContrib.h"
#include "interview/TaxData_Wizard_General.h"
#include "notes/TaxData_TaxNote.h"
#include <QRadioButton>

using namespace CalcTest;

namespace {

// A single Ontario resident's return as it stands after opening.
std::unique_ptr<CFamilyTaxData> openedReturn()
{
    auto family = newFamily(false);
    family->Calculate(FROM_FORM, nullptr);
    return family;
}

TaxData_T1New* t1Of(CFamilyTaxData& family) { return family.primary()->t1(); }

template <class T> T* interview(CFamilyTaxData& family, ENUMTYPE_TAXWIZARD type)
{
    return dynamic_cast<T*>(family.primary()->GetWizData(type, false));
}

CTaxData_Form* form(CFamilyTaxData& family, int type)
{
    return family.primary()->GetFormData(ENUMTYPE_FORM(type), 0, false);
}

// The return saved and opened again, then calculated as on opening.
std::unique_ptr<CFamilyTaxData> reopened(CFamilyTaxData& family)
{
    const QByteArray bytes = DocTest::writeBytes(family);
    int result = -1;
    auto again = DocTest::readBytes(bytes, result);
    if (result != 0)
        return nullptr;
    again->Calculate(FROM_FORM, nullptr);
    return again;
}

} // namespace

class TestInterviewPages : public QObject
{
    Q_OBJECT

private slots:
    void newReturnListsTheInterviews()
    {
        auto family = newFamily(false);
        QList<int> types;
        for (STRUCT_WIZDATA_ITEM_2004* item : family->primary()->wizards)
            types << item->type;
        for (int type : {TAXWIZARD_GENERAL, TAXWIZARD_LASTYEAR, TAXWIZARD_RRSP})
            QVERIFY2(types.count(type) == 1, qPrintable(QString::number(type)));
    }

    void generalAnswersReachTheForms()
    {
        auto family = openedReturn();
        auto* general = interview<TaxData_Wizard_General>(*family, TAXWIZARD_GENERAL);
        QVERIFY(general);
        HostedPages host(*family, *general);
        host.widget<QRadioButton>("fld_language_1")->click();
        QCOMPARE(t1Of(*family)->fld_nLanguage.value(), 1);
        QVERIFY(host.widget<QRadioButton>("fld_language_1")->isChecked());

        // Negative instalments and student loan interest reach the T1 as 0.
        host.type("fld_taxinstalment", "-50");
        QCOMPARE(t1Of(*family)->fld_476.value(), 0.0);
        QCOMPARE(host.box("fld_taxinstalment")->text(), QStringLiteral("0.00"));
        host.type("fld_StudentLoanInterest", "-50");
        QCOMPARE(t1Of(*family)->fld_319.value(), 0.0);
        host.type("fld_taxinstalment", "1200");
        QCOMPARE(t1Of(*family)->fld_476.value(), 1200.0);

        // Questions alone make no Schedule 9; a cultural gift does.
        QVERIFY(!form(*family, 9));
        host.type("fld_342", "10");
        CTaxData_Form* sch9 = form(*family, 9);
        QVERIFY(sch9);
        QCOMPARE(FormFieldAccess::number(sch9, "fld_34200"), 10.0);
        QCOMPARE(FormFieldAccess::number(sch9, "fld_1_fromother"), 0.0);
        QCOMPARE(general->fld_342.value(), 10.0);
    }

    // Lines 1 and 3 into Schedule 7's worksheets; line 5 = 1,000 + 500 = 1,500.
    void rrspContributionsReachSchedule7()
    {
        auto family = openedReturn();
        auto* rrsp = interview<TaxData_RRSPContrib>(*family, TAXWIZARD_RRSP);
        QVERIFY(rrsp);
        HostedPages host(*family, *rrsp);
        QVERIFY(!form(*family, 7));
        host.type("fld_2", "1000");
        host.type("fld_3", "500");
        CTaxData_Form* sch7 = form(*family, 7);
        QVERIFY(sch7);
        QCOMPARE(FormFieldAccess::number(sch7, "fld_ws_2"), 1000.0);
        QCOMPARE(FormFieldAccess::number(sch7, "fld_ws_3"), 500.0);
        QCOMPARE(rrsp->fld_245.value(), 1500.0);
        QCOMPARE(host.box("fld_245")->text(), QStringLiteral("1,500.00"));

        host.type("fld_RRSP_limit", "20000");
        QCOMPARE(FormFieldAccess::number(sch7, "fld_10"), 20000.0);
        QCOMPARE(t1Of(*family)->fld_RRSP_limit_LYA.value(), 20000.0);
    }

    // With nothing to carry and no Schedule 7, a 0 typed as the unused amount
    // stays 0: both T1 twins are written, not the limit alone.
    void rrspZeroUnusedStaysZero()
    {
        auto family = openedReturn();
        t1Of(*family)->fld_RRSP_Unused_LYA = 500.0;
        family->Calculate(FROM_FORM, nullptr);
        auto* rrsp = interview<TaxData_RRSPContrib>(*family, TAXWIZARD_RRSP);
        QCOMPARE(rrsp->fld_RRSP_Unused.value(), 500.0);
        HostedPages host(*family, *rrsp);
        host.type("fld_RRSP_Unused", "0");
        QCOMPARE(t1Of(*family)->fld_RRSP_Unused_LYA.value(), 0.0);
        QCOMPARE(rrsp->fld_RRSP_Unused.value(), 0.0);
        QVERIFY(!form(*family, 7));
    }

    void lastYearAmountsReachTheT1AndSchedule7()
    {
        auto family = openedReturn();
        auto* last = interview<TaxData_LastYearAmounts>(*family, TAXWIZARD_LASTYEAR);
        QVERIFY(last);
        {
            HostedPages host(*family, *last);
            host.type("fld_RRSP_limit", "20000");
            host.type("fld_RRSP_HBPRepay", "1000");
            host.type("fld_NetCapitalLoss", "640");
        }
        QVERIFY(!form(*family, 7));
        TaxData_T1New* t1 = t1Of(*family);
        QCOMPARE(t1->fld_RRSP_limit_LYA.value(), 20000.0);
        QCOMPARE(t1->fld_RRSP_HBPRepay_LYA.value(), 1000.0);
        QCOMPARE(FormFieldAccess::number(t1, "fld_NetCapitalLoss_LYA"), 640.0);
        // Both RRSP interviews show the one limit.
        QCOMPARE(interview<TaxData_RRSPContrib>(*family, TAXWIZARD_RRSP)->fld_RRSP_limit.value(), 20000.0);

        // Kept by the T1's twins in the saved return.
        auto again = reopened(*family);
        QVERIFY(again);
        QCOMPARE(interview<TaxData_LastYearAmounts>(*again, TAXWIZARD_LASTYEAR)->fld_RRSP_limit.value(), 20000.0);
        QCOMPARE(interview<TaxData_LastYearAmounts>(*again, TAXWIZARD_LASTYEAR)->fld_RRSP_HBPRepay.value(), 1000.0);

        // With a Schedule 7, the room and the unused amount go into it.
        CTaxData_Form* sch7 = family->primary()->GetFormData(ENUMTYPE_FORM(7), 0, true);
        HostedPages host(*family, *last);
        host.type("fld_RRSP_Unused", "300");
        QCOMPARE(FormFieldAccess::number(sch7, "fld_1"), 300.0);
        QCOMPARE(FormFieldAccess::number(sch7, "fld_10"), 20000.0);
        QCOMPARE(t1->fld_RRSP_Unused_LYA.value(), 300.0);
    }

    // 100 + 250.50 - 50 = 300.50, kept with the return.
    void taxNoteIsSavedWithTheReturn()
    {
        auto family = openedReturn();
        TaxData_TaxNote* note = family->primary()->NewNoteData(family->primary()->GetNextUniqueID())->data;
        {
            HostedPages host(*family, *note);
            host.type("box_1", "100");
            host.type("box_2", "250.50");
            host.type("box_15", "-50");
            QCOMPARE(host.box("box_16")->text(), QStringLiteral("300.50"));
        }
        note->box_name = QStringLiteral("Pharmacy receipts");
        note->box_spec[1] = QStringLiteral("Glasses");
        note->box_ForNextYear = true;

        auto again = reopened(*family);
        QVERIFY(again);
        QCOMPARE(int(again->primary()->notes.size()), 1);
        TaxData_TaxNote* back = again->primary()->notes.front()->data;
        QCOMPARE(back->box_16.value(), 300.5);
        QCOMPARE(back->box_amount[14].value(), -50.0);
        QCOMPARE(QString(back->box_spec[1].str()), QStringLiteral("Glasses"));
        QVERIFY(back->box_ForNextYear.isChecked());
        CString name;
        back->GetDisplayName(name);
        QCOMPARE(QString(name), QStringLiteral("Pharmacy receipts"));
    }
};

QTEST_MAIN(TestInterviewPages)
#include "tst_interview_pages.moc"
