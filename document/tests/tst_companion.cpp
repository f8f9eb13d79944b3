// The companion forms inside the return: the summary refreshed at the end of
// every pass, the plug-in's summary hooks, the instalments and the password.
#include "AuxAmountForms.h"
#include "CalcFixture.h"
#include "ScriptedPrompts.h"
#include "Netfile.h"
#include "ValidationRecord.h"
#include "companion/CTaxData_T1DD.h"
#include "companion/TaxData_T1KSNew.h"
#include "companion/TaxData_T1MNew.h"
#include "companion/TaxData_T1ANew.h"
#include "slips/TaxData_Slip_T4FHSA.h"
#include "PriorYearImport.h"
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace CalcTest;

namespace {
QStringList reviewMessages(IndividualTaxData& person, unsigned char flags)
{
    std::list<_STRUCT_FORM_VALIDATE_INFO*> records;
    person.Validate(flags, records);
    QStringList out;
    for (const _STRUCT_FORM_VALIDATE_INFO* r : records)
        for (const CString& m : r->messages)
            out << m;
    freeValidateRecords(records);
    return out;
}

// A T1-M of the person with the distances passed and these costs.
TaxData_T1MNew* addMove(IndividualTaxData& person, double costs, double eligible, double reimbursed = 0.0)
{
    auto* m = dynamic_cast<TaxData_T1MNew*>(person.AllocFedFormData(FORM_T1M));
    person.forms.push_back(new STRUCT_FORMDATA_ITEM_2004(FORM_T1M, person.GetNextUniqueID(), 0, m));
    m->fld_1 = 100;
    m->fld_2 = 55;
    m->fld_exp_storage = costs;
    m->fld_reimbursement = reimbursed;
    m->fld_eligible_income = eligible;
    return m;
}

// A return holding the four companion forms with values in every kind of
// field, in Quebec (no plug-in), so that its file never depends on one.
std::unique_ptr<CFamilyTaxData> companionFixture()
{
    auto family = std::make_unique<CFamilyTaxData>();
    IndividualTaxData* me = family->primary();
    me->province = PROV_QC;
    auto* s = dynamic_cast<TaxData_T1KSNew*>(me->NewFormDataItem(FORM_T1KS, 0, true, 0, false)->data);
    s->fld_SIN = "046454286";
    s->field_150 = 61234.56;
    s->fld_CAN_emp_amt = 1433.0;  // stored from 65808
    s->fld_361 = 12.5;            // from 65860
    s->fld_5829 = 77.0;           // from 65953
    s->fld_5229 = 9.0;            // from 65959
    s->fld_GST_switch = 1;
    s->fld_instalment4_date = QDate(2024, 12, 15);
    s->clnt_lter_sgmt = QString::fromUtf8("Merci, \xc3\xa0 l'an prochain.");
    s->fld_item_1 = 180.0;
    s->fld_tax_rate = 14.975;
    auto* a = dynamic_cast<TaxData_T1ANew*>(me->NewFormDataItem(FORM_T1A, 0, true, 0, false)->data);
    a->fld_6626 = 2500.0;
    a->fld_amt_s_inclusion_rate = 66.6667;
    a->fld_a1_overwrite = 1;
    auto* m = dynamic_cast<TaxData_T1MNew*>(me->NewFormDataItem(FORM_T1M, 0, true, 0, false)->data);
    m->fld_1 = 312.5;
    m->fld_move_reason = 0;
    m->fld_unused_amt = 1800.0;
    auto* dd = dynamic_cast<CTaxData_T1DD*>(me->NewFormDataItem(FORM_T1DD, 0, true, 0, false)->data);
    dd->fld_460 = "00012";
    dd->fld_461 = "815";
    dd->fld_462 = "0009876543";
    return family;
}
} // namespace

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

    // The direct deposit request takes the person's identification and trims
    // the bank numbers; the T1 keeps a copy of the numbers.
    void directDepositFollowsTheT1()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* dd = dynamic_cast<CTaxData_T1DD*>(me.GetFormData(FORM_T1DD, 0, true));
        QVERIFY(dd);
        me.t1()->fld_LargerCity = "Ottawa";
        me.t1()->fld_iProvResidence = PROV_ON;
        dd->fld_460 = " 12345 ";
        dd->fld_461 = "001";
        dd->fld_462 = "1234567";
        dd->fld_firstname = "typed";
        family->Calculate(FROM_FORM, dd);
        QCOMPARE(dd->fld_firstname.str(), CString("Mira"));
        QCOMPARE(dd->fld_SIN.str(), CString("046454286"));
        QCOMPARE(dd->fld_city.str(), CString("Ottawa"));
        QCOMPARE(dd->fld_prov.value(), int(PROV_ON));
        QCOMPARE(dd->fld_460.str(), CString("12345"));
        QCOMPARE(me.t1()->fld_ws460.str(), CString("12345"));
        QCOMPARE(me.summary()->fld_461.str(), CString("001"));
        // A foreign address leaves the province as it was.
        me.t1()->fld_bUseForeignAddr = 1;
        me.t1()->fld_iProvResidence = PROV_BC;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(dd->fld_prov.value(), int(PROV_ON));
        // Without the form the copies are emptied.
        me.RemoveFormData(dd, true, false);
        family->Calculate(FROM_NONE, nullptr);
        QVERIFY(me.t1()->fld_ws460.str().isEmpty());
        QVERIFY(me.summary()->fld_461.str().isEmpty());
    }

    // Lines 46000 to 46200 are in the return's filing lines only when it is filed electronically.
    void bankNumbersAreFiledElectronicallyOnly()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* dd = dynamic_cast<CTaxData_T1DD*>(me.GetFormData(FORM_T1DD, 0, true));
        dd->fld_460 = "12345";
        dd->fld_461 = "001";
        dd->fld_462 = "7654321";
        addT4(me)->box_14 = 40000.0;
        family->Calculate(FROM_NONE, nullptr);
        NetfileGenObjParamStru efile;
        me.WriteNetfile(1, efile);
        QCOMPARE(efile.valueOf(46000), CString("12345"));
        QCOMPARE(efile.valueOf(46100), CString("001"));
        QCOMPARE(efile.valueOf(46200), CString("7654321"));
        QCOMPARE(efile.valueOf(10100), CString("40000"));
        NetfileGenObjParamStru netfile;
        me.WriteNetfile(0, netfile);
        QVERIFY(netfile.has(10100));
        QVERIFY(!netfile.has(46000) && !netfile.has(46100) && !netfile.has(46200));
        NetfileGenObjParamStru barcode;
        barcode.barcodeData = true;
        me.WriteNetfile(1, barcode);
        QVERIFY(!barcode.has(46000));
    }

    // An account of 13 digits passes the form's own check but not an electronic filing.
    void longAccountStopsAnElectronicFiling()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* dd = dynamic_cast<CTaxData_T1DD*>(me.GetFormData(FORM_T1DD, 0, true));
        dd->fld_460 = "12345";
        dd->fld_461 = "001";
        dd->fld_462 = "1234567890123";
        family->Calculate(FROM_NONE, nullptr);
        const QString refused =
            QStringLiteral("The direct deposit account number cannot be filed electronically: it has more than 12 digits.");
        QVERIFY(reviewMessages(me, 1).contains(refused));
        QVERIFY(!reviewMessages(me, 0).contains(refused));
        dd->fld_462 = "123456789012";
        QVERIFY(!reviewMessages(me, 1).contains(refused));
    }

    // Costs of 7,500 against 4,000 of eligible income: line 21900 is 4,000
    // and 3,500 is carried forward, on the form and on the summary.
    void movingExpensesReachLine21900()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        addT4(me)->box_14 = 40000.0;
        TaxData_T1MNew* m = addMove(me, 7500, 4000);
        family->Calculate(FROM_FORM, m);
        QCOMPARE(me.t1()->fld_219.value(), 4000.0);
        QCOMPARE(m->fld_unused_amt.value(), 3500.0);
        QCOMPARE(me.summary()->fld_T1M_CarryForward.value(), 3500.0);
        QCOMPARE(me.summary()->field_219.value(), 4000.0);
        // The identification follows the T1.
        QCOMPARE(m->fld_firstname.str(), CString("Mira"));
        QCOMPARE(m->fld_SIN.str(), CString("046454286"));
        // Net income: 40,000 - 4,000.
        QCOMPARE(me.t1()->fld_236.value(), 36000.0);
    }

    // 100 - 55 = 45 km; storage 2,000 + travel 500 + vacant home 6,000 kept at
    // 5,000 + commission 8,000 = 15,500, less 1,000 reimbursed = 14,500;
    // eligible income 12,000 allows 12,000 and leaves 2,500; with last year's
    // 300, line 21900 is 12,300.
    void movingExpensesWorkedByHand()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        me.t1()->fld_219A = 300;
        TaxData_T1MNew* m = addMove(me, 2000, 12000, 1000);
        m->fld_exp_travel = 500;
        m->fld_exp_maintain_old = 6000;
        m->fld_estate_commission = 8000;
        family->Calculate(FROM_FORM, m);
        QCOMPARE(m->fld_exp_maintain_old.value(), 5000.0);
        QCOMPARE(m->fld_total_move_exp.value(), 15500.0);
        QCOMPARE(m->fld_net_move_exp.value(), 14500.0);
        QCOMPARE(m->fld_allowable_move_exp.value(), 12000.0);
        QCOMPARE(m->fld_unused_amt.value(), 2500.0);
        QCOMPARE(me.t1()->fld_219.value(), 12300.0);
        QCOMPARE(me.summary()->fld_T1M_CarryForward.value(), 2500.0);
        // 61 km from the new home: line 3 is 39, nothing allowed, 14,500 unused.
        m->fld_2 = 61;
        family->Calculate(FROM_FORM, m);
        QCOMPARE(m->fld_allowable_move_exp.value(), 0.0);
        QCOMPARE(m->fld_unused_amt.value(), 14500.0);
        QCOMPARE(me.t1()->fld_219.value(), 300.0);
    }

    // Last year's unused 300 plus allowable amounts of 1,200 and 800: 2,300.
    // Both forms' unused amounts (300 and 1,000) are carried, summed.
    void everyT1MCountsAndEveryCarryForwardIsSummed()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        me.t1()->fld_219A = 300;
        addMove(me, 1500, 1200, 0);
        addMove(me, 1800, 800, 0);
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(me.t1()->fld_219.value(), 2300.0);
        QCOMPARE(me.summary()->fld_T1M_CarryForward.value(), 1300.0);
    }

    // A reimbursement above the costs never lowers line 21900.
    void reimbursementAboveTheCostsDeductsNothing()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        me.t1()->fld_219A = 250;
        addMove(me, 1000, 5000, 1600);
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(me.t1()->fld_219.value(), 250.0);
        QCOMPARE(me.summary()->fld_T1M_CarryForward.value(), 0.0);
    }

    // Reading a return with two T1-Ms keeps the sum of their unused amounts,
    // which next year's import carries into line 21900 however large.
    void unusedAmountsOfEveryT1MAreCarriedIntoNextYear()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        addMove(me, 30000, 10000);   // 20,000 unused
        addMove(me, 9000, 1500);     // 7,500 unused
        family->Calculate(FROM_NONE, nullptr);
        int result = -1;
        auto back = DocTest::readBytes(DocTest::writeBytes(*family), result);
        QCOMPARE(result, 0);
        QCOMPARE(back->primary()->GetCountOfForm(FORM_T1M), 2);
        QCOMPARE(back->primary()->t1mUnusedAmount, 27500.0);
        STRUCT_IMPORT_LASTYEAR_PARAM options;
        back->Build2003DataTo2004(&options);
        QCOMPARE(back->primary()->t1()->fld_219A.value(), 27500.0);
    }

    // The T1-A takes its rows and line E from the return: employment 10,000;
    // FHSA income of 2,000 among the other sources; line E the FHSA deduction
    // of 3,000 and the moving expenses of 1,000 (4,000 in all).
    void lossCarryBackFollowsTheReturn()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        addT4(me)->box_14 = 10000.0;
        dynamic_cast<TaxData_Slip_T4FHSA*>(addSlip(me, SLIP_T4FHSA))->box_22 = 2000.0;
        ensureForm<TaxData_Sch15>(me, FORM_SCH15)->fld_contributions = 3000.0;
        addMove(me, 1000, 5000);
        auto* a = dynamic_cast<TaxData_T1ANew*>(me.GetFormData(FORM_T1A, 0, true));
        QVERIFY(a);
        a->fld_6625 = 15000;
        a->fld_loss_12701 = 500;
        family->Calculate(FROM_FORM, a);
        QCOMPARE(me.t1()->fld_12905.value(), 2000.0);
        QCOMPARE(me.t1()->fld_20805.value(), 3000.0);
        QCOMPARE(a->fld_income_1.value(), 10000.0);
        QCOMPARE(a->fld_loss_1.value(), 0.0);
        QCOMPARE(a->fld_income_other.value(), 2000.0);
        QCOMPARE(a->fld_a1.value(), 4000.0);
        QCOMPARE(a->fld_loss_12701.value(), 500.0);
        QCOMPARE(a->fld_fullname.str(), CString("Mira Quill"));
        QCOMPARE(a->fld_SIN.str(), CString("046454286"));
        // A 12,000 (10,000 + 2,000), E 4,000: F 8,000; B 500: G 0, so nothing can be
        // carried back and the claim of 15,000 is an error.
        QCOMPARE(a->fld_TotalInc.value(), 12000.0);
        QCOMPARE(a->fld_c.value(), 8000.0);
        QCOMPARE(a->fld_f.value(), 0.0);
        QVERIFY(reviewMessages(me, 1).contains(
            QStringLiteral("T1-A: the non-capital loss applied (line M) cannot be more than line L.")));
        // The claims reach the summary, dated, and the filing lines.
        QCOMPARE(me.summary()->fld_6625.value(), 15000.0);
        QCOMPARE(me.summary()->fld_6655.date(), QDate::currentDate());
        NetfileGenObjParamStru block;
        me.WriteNetfile(1, block);
        QCOMPARE(block.valueOf(66250), CString("15000"));
        // With "overwrite" the typed line E stays.
        a->fld_a1_overwrite = 1;
        a->fld_a1 = 777;
        family->Calculate(FROM_FORM, a);
        QCOMPARE(a->fld_a1.value(), 777.0);
        // Without the form, the summary's T1-A lines are cleared.
        me.RemoveFormData(a, true, false);
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(me.summary()->fld_6625.value(), 0.0);
        QVERIFY(!me.summary()->fld_6655.date().isValid());
    }

    // Files written at earlier versions still open with the companion forms:
    // a field stored only from a later version keeps its default. The files
    // are kept in data/; QL_WRITE_COMPANION_FIXTURES=<folder> writes them afresh.
    void companionFormsOpenFromEarlierFiles_data()
    {
        QTest::addColumn<unsigned>("version");
        for (unsigned v : {65807u, 65860u, 66095u, 66098u})
            QTest::newRow(qPrintable(QString::number(v))) << v;
    }
    void companionFormsOpenFromEarlierFiles()
    {
        QFETCH(unsigned, version);
        const QString name = QStringLiteral("companion-%1.r24").arg(version);
        const QByteArray target = qgetenv("QL_WRITE_COMPANION_FIXTURES");
        if (!target.isEmpty())
            QVERIFY(companionFixture()->saveToFile(QDir(QString::fromLocal8Bit(target)).filePath(name), nullptr, 1,
                                                    version));
        int result = -1;
        std::unique_ptr<CFamilyTaxData> back(CFamilyTaxData::serializeFromFile(
            QDir(QString::fromLocal8Bit(qgetenv("QL_TEST_DATA"))).filePath(name), result));
        QCOMPARE(result, 0);
        IndividualTaxData* me = back->primary();
        QCOMPARE(me->fileVersion, version);
        auto* s = me->summary();
        QVERIFY(s);
        QCOMPARE(s->fld_SIN.str(), CString("046454286"));
        QCOMPARE(s->field_150.value(), 61234.56);
        QCOMPARE(s->fld_GST_switch.value(), 1);
        QCOMPARE(s->fld_instalment4_date.date(), QDate(2024, 12, 15));
        QCOMPARE(s->clnt_lter_sgmt.str(), QString::fromUtf8("Merci, \xc3\xa0 l'an prochain."));
        QCOMPARE(s->fld_tax_rate.value(), 14.975);
        QVERIFY(s->DateOfSavingFile.date().isValid());
        QCOMPARE(s->fld_CAN_emp_amt.value(), version >= 65808 ? 1433.0 : 0.0);
        QCOMPARE(s->fld_361.value(), version >= 65860 ? 12.5 : 0.0);
        QCOMPARE(s->fld_5829.value(), version >= 65953 ? 77.0 : 0.0);
        QCOMPARE(s->fld_5229.value(), version >= 65959 ? 9.0 : 0.0);
        auto* a = dynamic_cast<TaxData_T1ANew*>(me->GetFormData(FORM_T1A, 0, false));
        QVERIFY(a);
        QCOMPARE(a->fld_6626.value(), 2500.0);
        QCOMPARE(a->fld_amt_s_inclusion_rate.value(), 66.6667);
        QCOMPARE(a->fld_a1_overwrite.value(), 1);
        auto* m = dynamic_cast<TaxData_T1MNew*>(me->GetFormData(FORM_T1M, 0, false));
        QVERIFY(m);
        QCOMPARE(m->fld_1.value(), 312.5);
        QCOMPARE(m->fld_move_reason.value(), 0);
        QCOMPARE(me->t1mUnusedAmount, 1800.0);
        auto* dd = dynamic_cast<CTaxData_T1DD*>(me->GetFormData(FORM_T1DD, 0, false));
        QVERIFY(dd);
        QCOMPARE(dd->fld_461.str(), CString("815"));
        QCOMPARE(dd->fld_462.str(), CString("0009876543"));
    }

    // Every companion form as stored by this version reads back the same.
    void companionFormsRoundTrip()
    {
        auto family = companionFixture();
        int result = -1;
        auto back = DocTest::readBytes(DocTest::writeBytes(*family), result);
        QCOMPARE(result, 0);
        for (int type : {FORM_T1KS, FORM_T1A, FORM_T1M, FORM_T1DD}) {
            CTaxData_Form* before = family->primary()->GetFormData(ENUMTYPE_FORM(type), 0, false);
            CTaxData_Form* after = back->primary()->GetFormData(ENUMTYPE_FORM(type), 0, false);
            QVERIFY(before && after);
            QVERIFY2(!(*after != *before), qPrintable(QString::number(type)));
        }
    }
};

QTEST_MAIN(TestCompanion)
#include "tst_companion.moc"
