// The companion forms inside the return: the summary refreshed at the end of
// every pass, the plug-in's summary hooks, the instalments and the password.
#include "AuxAmountForms.h"
#include "CalcFixture.h"
#include "ScriptedPrompts.h"
#include "companion/TaxData_T1KSNew.h"
#include <QTemporaryDir>
#include <QtTest>

using namespace CalcTest;

class TestCompanion : public QObject
{
    Q_OBJECT

private:
    ScriptedPrompts* prompts = nullptr;

private slots:
    void init() { prompts = new ScriptedPrompts; }
    void cleanup()
    {
        delete prompts;
        prompts = nullptr;
    }

    // Both spouses' summaries show their own return after a calculation.
    void coupleSummariesShowEachSpousesTotals()
    {
        auto family = newFamily(true);
        addT4(*family->primary())->box_14 = 52000.0;
        addT4(*family->spouse())->box_14 = 31000.0;
        family->Calculate(FROM_NONE, nullptr);
        for (IndividualTaxData* person : {family->primary(), family->spouse()}) {
            TaxData_T1KSNew* s = person->summary();
            QVERIFY(s);
            const TaxData_T1New& t = *person->t1();
            QCOMPARE(s->field_101.value(), t.fld_101.value());
            QCOMPARE(s->field_150.value(), t.fld_150.value());
            QCOMPARE(s->field_420.value(), t.fld_420.value());
            QCOMPARE(s->fld_TotalPayable.value(), t.fld_435.value());
            QCOMPARE(s->fld_totaltax.value(), t.fld_420 + t.fld_428);
            QCOMPARE(s->fld_SIN.str(), t.fld_SinNum.str());
            QCOMPARE(s->field_taxyear.str(), CString("2024"));
        }
        QCOMPARE(family->primary()->summary()->field_101.value(), 52000.0);
        QCOMPARE(family->spouse()->summary()->field_101.value(), 31000.0);
        QCOMPARE(family->spouse()->summary()->FirstName.str(), CString("Odo"));
    }

    // The Ontario stand-in plug-in estimates a benefit unless its switch is
    // set, and fills one provincial line; a line it does not fill is cleared.
    void pluginFillsItsBenefitAndLinesOnTheRealSummary()
    {
        auto family = newFamily(false);
        TaxData_T1KSNew* s = family->primary()->summary();
        QVERIFY(s);
        s->fld_5808 = 77.0;
        s->fld_5829 = 12.0;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(s->fld_TrilliumBenefit.value(), 120.0);
        QCOMPARE(s->fld_5804.value(), 58.04);
        QCOMPARE(s->fld_5808.value(), 0.0);
        QCOMPARE(s->fld_5829.value(), 12.0);
        s->fld_TrilliumBenefit_switch = 1;
        family->Calculate(FROM_FORM, s);
        QCOMPARE(s->fld_TrilliumBenefit.value(), 0.0);
    }

    void typedInstalmentsStayWithoutAnInstalmentForm()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T1KSNew* s = me.summary();
        s->fld_instalment1 = 250.0;
        s->fld_instalment4 = 300.0;
        family->Calculate(FROM_FORM, s);
        QCOMPARE(s->fld_instalment1.value(), 250.0);
        QCOMPARE(s->fld_instalment4.value(), 300.0);

        // With the instalment form its amounts replace them (a balance owing
        // above the threshold, from employment income without tax deducted).
        auto* instalments = dynamic_cast<TaxData_InstalmentCalc*>(me.GetFormData(ENUMTYPE_FORM(209), 0, true));
        QVERIFY(instalments);
        addT4(me)->box_14 = 100000.0;
        family->Calculate(FROM_NONE, nullptr);
        QVERIFY(me.t1()->fld_485.value() > 3000.0);
        QVERIFY(instalments->fld_instalment_1.value() > 0.0);
        QCOMPARE(s->fld_instalment1.value(), instalments->fld_instalment_1.value());
        QCOMPARE(s->fld_instalment2.value(), instalments->fld_instalment_2.value());
        QCOMPARE(s->fld_instalment3.value(), instalments->fld_instalment_3.value());
        QCOMPARE(s->fld_instalment4.value(), instalments->fld_instalment_4.value());
    }

    void personWithoutT1HasTheReturnPartCleared()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        family->Calculate(FROM_NONE, nullptr);
        TaxData_T1KSNew* s = me.summary();
        s->field_101 = 1000.0;
        s->fld_SIN = "046454286";
        me.RemoveFormData(me.t1(), true, false);
        me.UpdateT1KS(true, nullptr);
        QCOMPARE(s->field_101.value(), 0.0);
        QCOMPARE(s->fld_SIN.str(), CString("046454286"));
        QCOMPARE(s->field_taxyear.str(), CString("2024"));
    }

    // A password typed on the shown person's summary protects the return for
    // both spouses; the file holds only its hash, and opening the file asks
    // for it and shows it on both summaries again.
    void passwordTypedOnTheSummaryProtectsTheFile()
    {
        auto family = newFamily(true);
        family->Calculate(FROM_NONE, nullptr);
        family->setCurIndv(CFamilyTaxData::kSpouse);
        family->spouse()->summary()->setFilePassword("Maple-Leaf-77");
        family->Calculate(FROM_FORM, family->spouse()->summary());
        QVERIFY(family->primary()->checkReadPassword("Maple-Leaf-77"));
        QVERIFY(family->spouse()->checkReadPassword("Maple-Leaf-77"));
        QCOMPARE(family->primary()->summary()->filePassword(), QStringLiteral("Maple-Leaf-77"));

        QTemporaryDir dir;
        const QString path = dir.filePath("protected.r24");
        QVERIFY(family->saveToFile(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("Maple-Leaf-77"));

        int result = -1;
        prompts->textAnswers.push_back(QStringLiteral("wrong"));
        std::unique_ptr<CFamilyTaxData> refused(CFamilyTaxData::serializeFromFile(path, result));
        QCOMPARE(result, int(RESULT_PASSWORD_REFUSED));
        prompts->textAnswers.push_back(QStringLiteral("Maple-Leaf-77"));
        std::unique_ptr<CFamilyTaxData> back(CFamilyTaxData::serializeFromFile(path, result));
        QCOMPARE(result, 0);
        QCOMPARE(back->primary()->summary()->filePassword(), QStringLiteral("Maple-Leaf-77"));
        QCOMPARE(back->spouse()->summary()->filePassword(), QStringLiteral("Maple-Leaf-77"));
        // Calculating the opened return keeps the protection.
        back->Calculate(FROM_NONE, nullptr);
        QVERIFY(back->primary()->checkReadPassword("Maple-Leaf-77"));

        // Clearing it on the summary removes it.
        back->primary()->summary()->setFilePassword(QString());
        back->Calculate(FROM_FORM, back->primary()->summary());
        QVERIFY(!back->primary()->hasReadPassword());
        QVERIFY(!back->spouse()->hasReadPassword());
    }

    // The person not shown does not hand on a password: only the shown one's refresh does.
    void passwordOfThePersonNotShownWaits()
    {
        auto family = newFamily(true);
        family->setCurIndv(CFamilyTaxData::kPrimary);
        family->spouse()->summary()->setFilePassword("later");
        family->Calculate(FROM_NONE, nullptr);
        QVERIFY(!family->primary()->hasReadPassword());
        family->setCurIndv(CFamilyTaxData::kSpouse);
        family->Calculate(FROM_NONE, nullptr);
        QVERIFY(family->primary()->checkReadPassword("later"));
    }

    void refiledAndLastYearCopiesAreNeverRefreshed()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        family->Calculate(FROM_NONE, nullptr);
        auto* lastYear = dynamic_cast<TaxData_T1KSNew*>(me.GetFormData(FORM_T1KS_LASTYEAR, 0, true));
        QVERIFY(lastYear);
        static_cast<CTaxData_Form&>(*lastYear) = *me.summary();
        lastYear->field_150 = 41000.0;
        addT4(me)->box_14 = 50000.0;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(me.summary()->field_150.value(), 50000.0);
        QCOMPARE(lastYear->field_150.value(), 41000.0);
    }
};

QTEST_MAIN(TestCompanion)
#include "tst_companion.moc"
