#include "MedExpInterview.h"
#include "PageChecks.h"
#include "interview/CWizData_Dependant.h"
#include "interview/Interviews.h"
#include "interview/TaxData_LastYearAmounts.h"
#include "interview/TaxData_RRSPContrib.h"
#include "interview/TaxData_Wizard_General.h"
#include "PpgWizardPage.h"
#include <QComboBox>
#include <QtTest>
#include <memory>

using namespace PageChecks;

namespace {
QStringList fieldNames(const CTaxData_Form& f)
{
    QStringList names;
    for (CField* field : f.fields())
        names << field->name();
    return names;
}
} // namespace

// The interviews' own data and pages; their exchange with the forms is the
// return document's (document/tests/tst_interviews.cpp).
class TestInterviews : public QObject
{
    Q_OBJECT

private slots:
    void createdByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("pageClass");
        QTest::newRow("general") << int(TAXWIZARD_GENERAL) << "TaxData_Wizard_General"
                                 << "TaxForm_Wizard_General_tab1";
        QTest::newRow("last-year amounts") << int(TAXWIZARD_LASTYEAR) << "TaxData_LastYearAmounts"
                                           << "TaxForm_LastYearAmounts_tab1";
        QTest::newRow("dependants") << int(TAXWIZARD_DEPENDANT) << "CWizData_Dependant"
                                    << "TaxForm_Wizard_Dependant_tab1";
        QTest::newRow("medical expenses") << int(TAXWIZARD_MEDEXP) << "CWizData_MedExp" << "TaxForm_MedExpense_tab1";
        QTest::newRow("RRSP") << int(TAXWIZARD_RRSP) << "TaxData_RRSPContrib" << "TaxForm_RRSPContrib_tab1";
    }
    void createdByType()
    {
        QFETCH(int, type);
        std::unique_ptr<CTaxData_Form> data(Interviews::create(ENUMTYPE_TAXWIZARD(type)));
        QVERIFY(data);
        QCOMPARE(int(data->kind()), int(FROM_TAXWIZARD));
        QCOMPARE(data->type(), type);
        QTEST(QString::fromLatin1(data->metaObject()->className()), "className");
        Pages pages = pagesOf(*data);
        QTEST(classNames(pages).join(','), "pageClass");
        QCOMPARE(pages.front()->size(), QSize(735, 630));
        // The medical totals show worksheets, not fields of the interview
        // (medicalWorksheetIds checks them).
        QStringList loose = unbound(*pages.front(), *data);
        loose = loose.filter(QRegularExpression("^(?!fld_medexp_)"));
        QCOMPARE(loose, QStringList());
    }

    void otherTypesGiveNone()
    {
        for (int type : {0, 6, 7, -1})
            QVERIFY(!Interviews::create(ENUMTYPE_TAXWIZARD(type)));
    }

    void generalStartsUnanswered()
    {
        TaxData_Wizard_General g;
        QCOMPARE(fieldNames(g), (QStringList{"fld_language", "fld_citizen", "fld_elector", "fld_foreignprop",
                                             "fld_samename", "fld_otherdonation", "fld_342", "fld_uniondue",
                                             "fld_taxinstalment", "fld_StudentLoanInterest", "fld_bFireFighter",
                                             "fld_bRescueVol"}));
        for (CIntField* answer : {&g.fld_language, &g.fld_citizen, &g.fld_elector, &g.fld_foreignprop, &g.fld_samename})
            QCOMPARE(answer->value(), -1);
        QCOMPARE(g.fld_342.lineCode(), 342);
        QVERIFY(!g.fld_bFireFighter.isChecked());
        Pages pages = pagesOf(g);
        for (const char* button : {"fld_language_0", "fld_language_1", "fld_samename_0"})
            QVERIFY(!pages.front()->findChild<QRadioButton*>(button)->isChecked());
    }

    // No amount the general interview passes on can be negative: student loan
    // interest included, or T1 line 31900 would lower the tax.
    void generalFloorsNegativeAmounts_data()
    {
        QTest::addColumn<QString>("field");
        for (const char* f : {"fld_taxinstalment", "fld_otherdonation", "fld_342", "fld_uniondue",
                              "fld_StudentLoanInterest"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void generalFloorsNegativeAmounts()
    {
        QFETCH(QString, field);
        TaxData_Wizard_General g;
        auto* amount = dynamic_cast<CFloatField*>(g.findField(field));
        QVERIFY(amount);
        *amount = -50.0;
        QCOMPARE(g.Calculate02(), 0L);
        QCOMPARE(amount->value(), 0.0);
        *amount = 120.25;
        g.Calculate02();
        QCOMPARE(amount->value(), 120.25);
    }

    void generalPageStoresAnswers()
    {
        TaxData_Wizard_General g;
        Pages pages = pagesOf(g);
        QCOMPARE(click(pages, "fld_language_1"), &g.fld_language);
        QCOMPARE(g.fld_language.value(), 1);
        QCOMPARE(click(pages, "fld_citizen_0"), &g.fld_citizen);
        QCOMPARE(g.fld_citizen.value(), 0);
        QCOMPARE(click(pages, "fld_bRescueVol"), &g.fld_bRescueVol);
        QVERIFY(g.fld_bRescueVol.isChecked());
        QCOMPARE(typeInto(pages, "fld_taxinstalment", "1200"), &g.fld_taxinstalment);
        QCOMPARE(g.fld_taxinstalment.value(), 1200.0);
    }

    // Line 5 = lines 1 to 4: 1,000 + 200 + 500 + 0.50 = 1,700.50; a negative
    // contribution lowers it: 1,700.50 - 100 (line 4 at -100, not 0.50) = 1,600.
    void rrspTotal()
    {
        TaxData_RRSPContrib r;
        QCOMPARE(fieldNames(r), (QStringList{"fld_2", "fld_spouse_2", "fld_3", "fld_spouse_3", "fld_245",
                                             "fld_RRSP_limit", "fld_RRSP_Unused"}));
        r.fld_2 = 1000.0;
        r.fld_spouse_2 = 200.0;
        r.fld_3 = 500.0;
        r.fld_spouse_3 = 0.5;
        QCOMPARE(r.Calculate02(), 0L);
        QCOMPARE(r.fld_245.value(), 1700.5);
        r.fld_spouse_3 = -100.0;
        r.Calculate02();
        QCOMPARE(r.fld_245.value(), 1600.0);
    }

    void rrspTotalCannotBeTyped()
    {
        TaxData_RRSPContrib r;
        Pages pages = pagesOf(r);
        QVERIFY(amountBox(pages, "fld_245")->isReadOnly());
        QVERIFY(!editableBoxes(pages).count("fld_245"));
        QCOMPARE(editableBoxes(pages).size(), size_t(6));
    }

    void lastYearNeedsSchedule7_data()
    {
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("unused");
        QTest::addColumn<bool>("needed");
        // Amounts are held to the cent: 0.004 is 0, 0.005 already a cent.
        QTest::newRow("limit below a cent") << 0.004 << 0.0 << false;
        QTest::newRow("limit of half a cent") << 0.005 << 0.0 << true;
        QTest::newRow("small negative unused") << 0.0 << -0.01 << true;
        QTest::newRow("limit") << 20000.0 << 0.0 << true;
        QTest::newRow("nothing") << 0.0 << 0.0 << false;
    }
    void lastYearNeedsSchedule7()
    {
        QFETCH(double, limit);
        QFETCH(double, unused);
        TaxData_LastYearAmounts a;
        a.fld_RRSP_limit = limit;
        a.fld_RRSP_Unused = unused;
        QTEST(a.needSch7(), "needed");
    }

    void lastYearKeepsWhatIsTyped()
    {
        TaxData_LastYearAmounts a;
        QCOMPARE(fieldNames(a), (QStringList{"fld_RRSP_limit", "fld_RRSP_Unused", "fld_RRSP_HBPRepay",
                                             "fld_RRSP_LLPRepay", "fld_TuitionUnusedAmtFed",
                                             "fld_TuitionUnusedAmtProv", "fld_NetCapitalLoss",
                                             "fld_Section31FarmLoss", "fld_CloseDeferSecOptAmt"}));
        Pages pages = pagesOf(a);
        QCOMPARE(editableBoxes(pages).size(), size_t(9));
        QCOMPARE(typeInto(pages, "fld_NetCapitalLoss", "-250"), &a.fld_NetCapitalLoss);
        a.Calculate02();
        QCOMPARE(a.fld_NetCapitalLoss.value(), -250.0);
    }
    void dependantsFloorNegativeIncome()
    {
        CWizData_Dependant d;
        QCOMPARE(d.fields().size(), size_t(12 * 9));
        QVERIFY(d.findField("fld_firstname1") == &d.entry(1).firstName);
        QVERIFY(d.findField("fld_iProv12") == &d.entry(12).province);
        d.entry(3).netIncome = -250.0;
        d.entry(4).netIncome = 1250.5;
        QCOMPARE(d.Calculate02(), 0L);
        QCOMPARE(d.entry(3).netIncome.value(), 0.0);
        QCOMPARE(d.entry(4).netIncome.value(), 1250.5);
    }

    void dependantsPageBindsEveryBox()
    {
        CWizData_Dependant d;
        Pages pages = pagesOf(d);
        QCOMPARE(unbound(*pages.front(), d), QStringList());
        QCOMPARE(unboundTexts(*pages.front(), d), QStringList());
        for (int n = 1; n <= CWizData_Dependant::kEntries; ++n) {
            const QString k = QString::number(n);
            for (const QString& stem : {"fld_iProv", "fld_relation", "fld_Infirm"}) {
                auto* combo = pages.front()->findChild<QComboBox*>(stem + k);
                QVERIFY2(combo && pages.front()->m_mapComboBoxToField.value(combo) == d.findField(stem + k),
                         qPrintable(stem + k));
                QVERIFY(combo->count() > 1);
            }
        }
        QCOMPARE(typeInto(pages, "fld_netinc5", "800"), &d.entry(5).netIncome);
    }

    // Each person's total is the sum of the worksheet's parts; the interview's
    // line-330 total adds the taxpayer's and the spouse's only:
    // (1,000 + 200 + 300) + (2,000 + 500) = 4,000.
    void medicalTotals()
    {
        CWizData_MedExp m;
        QCOMPARE(m.GetTotalMedExpForLine330(), 0.0);
        DataWorksheetMedExp& me = *m.person(CWizData_MedExp::kTaxpayerId);
        me.fld_attcare = 1000.0;
        me.fld_van = 200.0;
        me.fld_other = 300.0;
        me.fld_total = 99.0;
        DataWorksheetMedExp& spouse = *m.person(CWizData_MedExp::kSpouseId);
        spouse.fld_move = 2000.0;
        spouse.fld_other_fromslip = 500.0;
        m.person(1)->fld_other = 700.0;
        QCOMPARE(m.GetTotalMedExpForLine330(), 4000.0);
        QCOMPARE(me.fld_total.value(), 1500.0);
        QCOMPARE(m.person(1)->fld_total.value(), 700.0);
        QCOMPARE(m.identity(1)->relation.value(), -1);
    }

    void medicalWorksheetIds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("box");
        QTest::newRow("taxpayer") << 100 << "fld_medexp_me";
        QTest::newRow("spouse") << 101 << "fld_medexp_spouse";
        QTest::newRow("dependant 1") << 1 << "fld_medexp_1";
        QTest::newRow("dependant 12") << 12 << "fld_medexp_12";
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("13") << 13 << QString();
        QTest::newRow("99") << 99 << QString();
        QTest::newRow("102") << 102 << QString();
    }
    void medicalWorksheetIds()
    {
        QFETCH(int, id);
        QFETCH(QString, box);
        CWizData_MedExp m;
        Pages pages = pagesOf(m);
        QString title;
        std::unique_ptr<PpgWizardPage> sheet(pages.front()->getWorksheetEditDlg(id, 0, title));
        QCOMPARE(title, QStringLiteral("Medical Expense Details"));
        if (box.isEmpty()) {
            QVERIFY(!sheet);
            return;
        }
        QVERIFY(sheet);
        QCOMPARE(sheet->getRecord(), static_cast<CWSBaseData*>(m.person(id)));
        QCOMPARE(pages.front()->findChild<DoubleLineEdit*>(box)->worksheetId(), id);
        QCOMPARE(pages.front()->m_mapFloatShowToField.value(pages.front()->findChild<DoubleLineEdit*>(box)),
                 &m.person(id)->fld_total);
    }

    // A typed total would be replaced by the sum of its parts: the totals only
    // show their worksheet, which is where the amounts are typed.
    void medicalTotalsCannotBeTyped()
    {
        CWizData_MedExp m;
        m.person(CWizData_MedExp::kTaxpayerId)->fld_other = 125.0;
        m.Calculate02();
        Pages pages = pagesOf(m);
        QVERIFY(editableBoxes(pages).empty());
        QCOMPARE(amountBox(pages, "fld_medexp_me")->text(), QStringLiteral("125.00"));
        QCOMPARE(unboundTexts(*pages.front(), m), QStringList());
        QCOMPARE(click(pages, "fld_disabled_nodisablityclaim_me"), &m.fld_disabled_nodisablityclaim_me);
        for (const char* shown : {"fld_fn_me", "fld_ln_spouse", "fld_relation_3"})
            QVERIFY2(!pages.front()->findChild<QWidget*>(shown)->isEnabled(), shown);
        auto* relation = pages.front()->findChild<QComboBox*>("fld_relation_3");
        QCOMPARE(pages.front()->m_mapComboBoxToField.value(relation), &m.identity(3)->relation);
    }
};

QTEST_MAIN(TestInterviews)
#include "tst_interviews.moc"
