/*
 * Checks the interviews on their own: creation by type, starting values, calculations and the
 * binding of pages to fields. A page test makes the data object first, builds its pages from it,
 * edits through the widgets and reads the result back from the object's members. The data is
 * declared before the pages, so the pages, which refer to it, are destroyed first.
 */
#include "PageChecks.h"
#include "interview/Interviews.h"
#include "interview/TaxData_LastYearAmounts.h"
#include "interview/TaxData_RRSPContrib.h"
#include "interview/TaxData_Wizard_General.h"
#include <QtTest>
#include <memory>

using namespace PageChecks;

namespace {
// Callers compare the result with a full list, so a renamed, missing, additional or reordered
// field fails the test.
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
        // Compared with the names of all pages joined by commas, so a single class name also
        // demands exactly one page.
        QTest::addColumn<QString>("pageClass");
        QTest::newRow("general") << int(TAXWIZARD_GENERAL) << "TaxData_Wizard_General"
                                 << "TaxForm_Wizard_General_tab1";
        QTest::newRow("last-year amounts") << int(TAXWIZARD_LASTYEAR) << "TaxData_LastYearAmounts"
                                           << "TaxForm_LastYearAmounts_tab1";
        QTest::newRow("RRSP") << int(TAXWIZARD_RRSP) << "TaxData_RRSPContrib" << "TaxForm_RRSPContrib_tab1";
    }
    void createdByType()
    {
        QFETCH(int, type);
        // The factory hands over ownership; the pointer is declared ahead of the pages so that it
        // outlives them.
        std::unique_ptr<CTaxData_Form> data(Interviews::create(ENUMTYPE_TAXWIZARD(type)));
        // QVERIFY leaves the test function on failure, so a null result is not dereferenced below.
        QVERIFY(data);
        QCOMPARE(int(data->kind()), int(FROM_TAXWIZARD));
        QCOMPARE(data->type(), type);
        // metaObject() is virtual and reports the nearest class that has Q_OBJECT; an interview
        // without the macro would show its base's name.
        QTEST(QString::fromLatin1(data->metaObject()->className()), "className");
        Pages pages = pagesOf(*data);
        QTEST(classNames(pages).join(','), "pageClass");
        QCOMPARE(pages.front()->size(), QSize(735, 630));
        QCOMPARE(unbound(*pages.front(), *data), QStringList());
    }

    void otherTypesGiveNone()
    {
        // None of these values has a case in the factory, so each must end in its default branch.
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
        // Unanswered has to be -1, because 0 already means the first choice, English or yes.
        for (CIntField* answer : {&g.fld_language, &g.fld_citizen, &g.fld_elector, &g.fld_foreignprop, &g.fld_samename})
            QCOMPARE(answer->value(), -1);
        QCOMPARE(g.fld_342.lineCode(), 342);
        QVERIFY(!g.fld_bFireFighter.isChecked());
        Pages pages = pagesOf(g);
        // The suffix of a radio button is the value it stands for; with -1 neither language button
        // may be checked.
        for (const char* button : {"fld_language_0", "fld_language_1", "fld_samename_0"})
            QVERIFY(!pages.front()->findChild<QRadioButton*>(button)->isChecked());
    }

    // No amount the general interview passes on can be negative: student loan
    // interest included, or T1 line 31900 would lower the tax.
    void generalFloorsNegativeAmounts_data()
    {
        QTest::addColumn<QString>("field");
        // One row for each amount floored in Calculate02; an amount added there needs its name
        // here too.
        for (const char* f : {"fld_taxinstalment", "fld_otherdonation", "fld_342", "fld_uniondue",
                              "fld_StudentLoanInterest"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void generalFloorsNegativeAmounts()
    {
        QFETCH(QString, field);
        TaxData_Wizard_General g;
        // The cast gives null if the named field is not an amount, and the check below then ends
        // the test before it is used.
        auto* amount = dynamic_cast<CFloatField*>(g.findField(field));
        QVERIFY(amount);
        *amount = -50.0;
        QCOMPARE(g.Calculate02(), 0L);
        QCOMPARE(amount->value(), 0.0);
        *amount = 120.25;
        // Amounts above 0 must pass through unchanged, cents included.
        g.Calculate02();
        QCOMPARE(amount->value(), 120.25);
    }

    void generalPageStoresAnswers()
    {
        TaxData_Wizard_General g;
        Pages pages = pagesOf(g);
        // The helper's result is compared by address, which shows that the button is tied to this
        // very member; the value is checked separately.
        QCOMPARE(click(pages, "fld_language_1"), &g.fld_language);
        QCOMPARE(g.fld_language.value(), 1);
        QCOMPARE(click(pages, "fld_citizen_0"), &g.fld_citizen);
        // The answer must move from -1 to 0, so a first choice is distinguishable from no answer.
        QCOMPARE(g.fld_citizen.value(), 0);
        QCOMPARE(click(pages, "fld_bRescueVol"), &g.fld_bRescueVol);
        QVERIFY(g.fld_bRescueVol.isChecked());
        // Text typed in the box must arrive as a number without any calculation being run.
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
        // The fields are set directly, so the total is right only after Calculate02 has run.
        QCOMPARE(r.fld_245.value(), 1700.5);
        r.fld_spouse_3 = -100.0;
        r.Calculate02();
        // The second run must start afresh: adding to the old total would give 1,700.50 + 1,600 =
        // 3,300.50.
        QCOMPARE(r.fld_245.value(), 1600.0);
    }

    void rrspTotalCannotBeTyped()
    {
        TaxData_RRSPContrib r;
        Pages pages = pagesOf(r);
        QVERIFY(amountBox(pages, "fld_245")->isReadOnly());
        QVERIFY(!editableBoxes(pages).count("fld_245"));
        // Seven fields are registered and the total is read-only, which leaves six boxes to type
        // in.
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
        // A negative amount needs the schedule as well, so a test for greater than zero would fail
        // here.
        QTest::newRow("small negative unused") << 0.0 << -0.01 << true;
        QTest::newRow("limit") << 20000.0 << 0.0 << true;
        QTest::newRow("nothing") << 0.0 << 0.0 << false;
    }
    void lastYearNeedsSchedule7()
    {
        QFETCH(double, limit);
        QFETCH(double, unused);
        TaxData_LastYearAmounts a;
        // Assigned through the field rather than passed as a plain number, so the rounding to
        // cents happens before needSch7 reads it.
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
        // All nine amounts can be typed; none is a calculated total.
        QCOMPARE(editableBoxes(pages).size(), size_t(9));
        // A negative amount is kept here, unlike in the general interview, whose calculation would
        // turn -250 into 0.
        QCOMPARE(typeInto(pages, "fld_NetCapitalLoss", "-250"), &a.fld_NetCapitalLoss);
        // This class does not override Calculate02, so the inherited one runs and must leave the
        // amount as typed.
        a.Calculate02();
        QCOMPARE(a.fld_NetCapitalLoss.value(), -250.0);
    }
};

// Generates main(), with an application object for the widgets; the .moc include follows because a
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestInterviews)
#include "tst_interviews.moc"
