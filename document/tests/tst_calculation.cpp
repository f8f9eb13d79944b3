#include "AuxAmountForms.h"
#include "AuxFilingForms.h"
#include "DocTypes.h"
#include "FamilyCalculation.h"
#include "Money.h"
#include "PreparerInfo.h"
#include "CalcFixture.h"
#include "Checks.h"
#include "ScriptedPrompts.h"
#include "cpt20/TaxData_CPT20_New.h"
#include "gst370/CTaxData_GST370.h"
#include "DocTestSupport.h"
#include "Netfile.h"
#include "sch8/TaxData_Sch8_14.h"
#include "schedules/TaxData_Sch2.h"
#include "t2204/TaxData_T2204_New.h"
#include "schedules/TaxData_Sch3.h"
#include "schedules/TaxData_Sch5.h"
#include "slips/CSlipData_T4AOAS.h"
#include "slips/TaxData_Slip_NR4.h"
#include "slips/TaxData_Slip_T4A.h"
#include "slips/TaxData_Slip_T4AP.h"
#include "slips/TaxData_Slip_T4E.h"
#include "slips/TaxData_Slip_T4RSP.h"
#include "ValidationRecord.h"
#include <QtTest>
#include <map>

using namespace CalcTest;

namespace {

// The changes of a person's list of forms a calculation can make.
enum ListEdit { AddByLookUp, AddSecondOfAType, Remove, MoveSummaryToFront, FreeAll };

QStringList repeatTwice(const QStringList& pass) { return pass + pass; }

// Every message of the person's review, whatever its record.
QStringList reviewMessages(IndividualTaxData& person)
{
    ValidateRecordList records;
    person.Validate(0, records);
    QStringList out;
    for (_STRUCT_FORM_VALIDATE_INFO* r : records)
        for (const CString& m : r->messages)
            out << m;
    freeValidateRecords(records);
    return out;
}

// Links a primary's slip and the spouse's slip as twins.
void share(CFamilyTaxData& family, CTaxData_Form* mine, CTaxData_Form* theirs)
{
    family.primary()->SetSharedSlip(mine, family.spouse()->GetSlipID(theirs));
    family.spouse()->SetSharedSlip(theirs, family.primary()->GetSlipID(mine));
}

} // namespace

// The family calculation: the order of the steps and calls, the couple
// exchange, and whole returns worked by hand.
class TestCalculation : public QObject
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

    void singleReturnCallsEveryStepInOrderTwice()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        for (int type : {18, 212, 40, 49, 17, 20, 96, 7, 118, 4, 119, 149, 35, 136, 137, 138, 29, 145, 97, 210, 31, 37,
                         107, 13, 14, 103, 171, 28, 113, 147, 160})
            QVERIFY(me.GetFormData(ENUMTYPE_FORM(type), 0, true));
        for (int type : {FORM_T1M, FORM_T1DD, FORM_T1A})  // the companion forms
            QVERIFY(me.GetFormData(ENUMTYPE_FORM(type), 0, true));
        for (int type : {FORM_SCH9, FORM_SCH11, FORM_SCH12_HOME_ACCESSIBILITY, FORM_T224, FORM_T225})  // credits
            QVERIFY(me.GetFormData(ENUMTYPE_FORM(type), 0, true));
        for (int type : {FORM_T1163, FORM_T2042, FORM_T2125, FORM_T2125_COMMISSION, FORM_T2121, FORM_T776})  // self-employment and rental statements
            QVERIFY(me.GetFormData(ENUMTYPE_FORM(type), 0, true));
        for (int type : {FORM_T777, FORM_TL2})  // employment expenses
            QVERIFY(me.GetFormData(ENUMTYPE_FORM(type), 0, true));
        *dynamic_cast<CIntField*>(me.GetFormData(FORM_T1032, 0, false)->findField("fld_IsPensioner")) = 0;
        family->Calculate(FROM_NONE, nullptr);  // settles forms added on the first run
        CallLog log;
        QCOMPARE(family->Calculate(FROM_NONE, nullptr), 0);

        const QStringList pass = {
            "primary", "step0", "prov.ExchangeDataBeforeCalc", "plugin.ExchangeDataBeforeCalc",
            "plugin.changed 0 0",
            "primary", "step1", "RC383.Calculate01", "T1032.CalculateMaxSplitInc", "T1.CalculateLine213ByWorkSheet",
            "T1163.Calculate01", "T2042.Calculate01", "T2125.Calculate01 commission", "T2125.Calculate01", "T2121.Calculate01", "T776.Calculate01", "T1212.Calculate01",
            "T2017.Calculate01", "T1170.Calculate01", "T2091.Calculate01", "T1255.Calculate01",
            "Sch3.CalculateBeforeLine193", "Sch3.CalculateTaxableCapGain", "D1.Calculate01",
            "primary", "step2", "T1.CalculateTotalIncome", "Sch7.Calculate01", "T929.Calculate01", "T1M.Calculate01",
            "T1229.Calculate01", "T777.Calculate01", "TL2.Calculate01", "RC359.Calculate01", "T1223.Calculate01",
            // the business statements are self-employment: Schedule 8
            "Sch8.mockCPPQPPMonthIfNeeded", "Sch8.Calculate01",
            "T2209.Adjust15Percent", "T1206.CalculateTOSI", "RC267.Calculate",
            "RC268.Calculate", "RC269.Calculate01",
            "T1.CalculateNetIncomeBeforeF21700",
            "T1.CalculateNetIncomeBeforeCCT", "T778.Calculate01", "T1.CalculateNetIncomeBeforeF23500",
            "D1.CalculateF23500",
            "T1.CalculateNetIncomeAfterCCT", "T1206.CalculateTOSI", "D1.CalculateF24901", "T2048.Calculate01",
            "T657.Calculate01", "T2222.Calculate01",
            "T1.CalculateTaxableIncome",
            "primary", "step3", "T1.CalculateLine300ByWorkSheet", "T1.CalculateLine301ByWorkSheet", "Sch11.Calculate01",
            "Sch12HomeAccessibility.Calculate01",
            "primary", "step4", "Sch9.Calculate01", "T1.CalculateLine314ByWorkSheet", "T1032.CalculatePensionInc",
            "T1032.CalculateIncomeTax", "T1.CalculateField338AndField410_414",
            "T1.CalculateField350", "T1.CalculateFedTax1stStep", "T1.CalculateField404",
            "T691.CalculateToLine65andMinitaxCarryOverAndLine102",
            "T1.CalculateField429AndNonResiSurTax", "T2209.Calculate01", "prov.CalcLoggingCredit",
            "plugin.CalcLoggingCredit",
            "T2038.CalculateToLineC", "T1.CalculateField406", "T2038.CalculateToLineD",
            "T691.CalculateToLine95", "T1.CalculateField417", "T1206.CalculateFederal",
            "T691.CalculateToEnd", "T1172.Calculate01", "T1.CalculateFedTax",
            "prov.CalcProvTax_BeforeExchData", "plugin.CalcProvTax_BeforeExchData", "T90.Calculate01",
            "primary", "step5", "prov.CalcProvTax_AfterExchData", "plugin.CalcProvTax_AfterExchData",
            "T225.Calculate01", "T224.Calculate01", "prov.CalcProvCredit", "plugin.CalcProvCredit", "Sch6.Calculate01",
            "GST370.Calculate01", "T1.CalculateBeforeLine437",
            "T1032.CalculateIncomeTaxAfterAdjustment", "T1.CalculateBalance", "T1A.Calculate01", "T183.Calculate01",
            "T1DD.Calculate01",
            "prov.WriteDataToWizards",
            "plugin.WriteDataToWizards",
            "primary", "step6"};
        // The interviews and the summary are refreshed after the last pass only.
        QStringList first = pass;
        first.removeAll("prov.WriteDataToWizards");
        first.removeAll("plugin.WriteDataToWizards");
        const QStringList summary = {"UpdateT1KS", "plugin.CalcBenefit claimed", "plugin.UpdateT1KST2203",
                                     "T1KS.Calculate01"};
        QCOMPARE(log.calls, first + pass + summary);
    }

    void singleReturnWithSpouseSlotCurrentCalculatesThePrimary()
    {
        auto family = newFamily(false);
        family->setCurIndv(CFamilyTaxData::kSpouse);
        CallLog log;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(log.calls.count("primary"), 14);
        QCOMPARE(log.calls.count("spouse"), 0);
        QVERIFY(!log.calls.join(' ').contains("exchange"));
    }

    void coupleRunsCurrentPersonFirstAndExchangesAfterEachStep_data()
    {
        QTest::addColumn<int>("current");
        QTest::newRow("primary current") << CFamilyTaxData::kPrimary;
        QTest::newRow("spouse current") << CFamilyTaxData::kSpouse;
    }
    void coupleRunsCurrentPersonFirstAndExchangesAfterEachStep()
    {
        QFETCH(int, current);
        auto family = newFamily(true);
        family->Calculate(FROM_NONE, nullptr);
        family->setCurIndv(current);
        const QString first = current == CFamilyTaxData::kSpouse ? "spouse" : "primary";
        const QString second = current == CFamilyTaxData::kSpouse ? "primary" : "spouse";
        CallLog log;
        QCOMPARE(family->Calculate(FROM_NONE, nullptr), 0);

        QStringList persons;
        for (const QString& c : log.calls)
            if (c == "primary" || c == "spouse" || c.startsWith("step") || c.startsWith("exchange"))
                persons << c;
        QStringList pass;
        for (int s = 0; s <= 6; ++s) {
            pass << first << QString("step%1").arg(s) << second << QString("step%1").arg(s);
            if (s <= 5)
                pass << QString("exchange%1").arg(s);
        }
        QCOMPARE(persons, repeatTwice(pass));

        // The plug-ins of both spouses meet after steps 2, 4 and 5, each
        // time with the other spouse's manager.
        QStringList couple;
        for (const QString& c : log.calls)
            if (c.startsWith("plugin.ExchangeCoupled") || c.startsWith("exchange"))
                couple << c;
        const QStringList couplePass = {
            "exchange0", "exchange1", "exchange2", "plugin.ExchangeCoupledInfoAfterCalcTaxableIncome",
            "exchange3", "exchange4", "plugin.ExchangeCoupledInfoForProvTax_MainlyS2",
            "plugin.ExchangeCoupledInfoForProvTax_MainlyS2", "exchange5",
            "plugin.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption",
            "plugin.ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption"};
        QCOMPARE(couple, repeatTwice(couplePass));
    }

    void changedObjectGoesToTheCurrentPersonOnly_data()
    {
        QTest::addColumn<int>("current");
        QTest::newRow("primary current") << CFamilyTaxData::kPrimary;
        QTest::newRow("spouse current") << CFamilyTaxData::kSpouse;
    }
    void changedObjectGoesToTheCurrentPersonOnly()
    {
        QFETCH(int, current);
        auto family = newFamily(true);
        family->setCurIndv(current);
        IndividualTaxData& cur = *family->getCurIndvTaxData();
        TaxData_Slip_T4* t4 = addT4(cur);
        QVERIFY(t4);
        family->Calculate(FROM_NONE, nullptr);
        CallLog log;
        // Nothing is added or removed once the forms are settled.
        QCOMPARE(family->Calculate(FROM_SLIP, t4), 0);
        const QStringList changed = log.calls.filter("plugin.changed");
        // Each pass: the current person sees the slip type (1), the other nothing.
        QCOMPARE(changed, QStringList({"plugin.changed 0 1", "plugin.changed 0 0",
                                       "plugin.changed 0 1", "plugin.changed 0 0"}));

        CTaxData_Form wizard{ENUMTYPE_TAXWIZARD(4)};
        log.calls.clear();
        family->Calculate(FROM_TAXWIZARD, &wizard);
        QCOMPARE(log.calls.filter("plugin.changed"),
                 QStringList({"plugin.changed 1 4", "plugin.changed 0 0",
                              "plugin.changed 1 4", "plugin.changed 0 0"}));
        // The edited interview is read again in the second pass: the person
        // who edited it sees the forms' values after each pass, the other
        // person after the last.
        QCOMPARE(log.calls.count("plugin.WriteDataToWizards"), 3);
    }

    void stepOutOfRangeOrPersonWithoutT1DoesNothing()
    {
        auto family = newFamily(false);
        CallLog log;
        QCOMPARE(family->primary()->Calculate(false, 0, IndividualTaxData::EnumCalculateStep(7)), 0);
        QCOMPARE(family->spouse()->Calculate(false, 0, IndividualTaxData::STEP_PREPARE), 0);
        QVERIFY(log.calls.isEmpty());
    }

    void provincialSchedule2IsAddedOnce()
    {
        // Spouses each get the federal Schedule 2; the plug-in's twin of it
        // is created by the first calculation only.
        auto family = newFamily(true);
        for (IndividualTaxData* p : {family->primary(), family->spouse()}) {
            if (CTaxData_Form* provincial = p->GetFormData(ENUMTYPE_FORM(26), 0, false))
                p->RemoveFormData(provincial, true, false);
            QVERIFY(ensureForm<TaxData_Sch2>(*p, FORM_SCH2));
            QVERIFY(!p->HasForm(ENUMTYPE_FORM(26)));
        }
        QCOMPARE(family->Calculate(FROM_NONE, nullptr), 2);
        QVERIFY(family->primary()->HasForm(ENUMTYPE_FORM(26)));
        QVERIFY(family->spouse()->HasForm(ENUMTYPE_FORM(26)));
        QCOMPARE(family->Calculate(FROM_NONE, nullptr), 0);
    }

    // While a calculation runs, the person's forms are looked up by type in an
    // index: every change of the list in between is seen by the next look-up.
    void formLookUpsFollowEveryChangeOfTheList_data()
    {
        QTest::addColumn<int>("edit");
        QTest::newRow("form added by a look-up") << int(AddByLookUp);
        QTest::newRow("a second form of a type") << int(AddSecondOfAType);
        QTest::newRow("form removed") << int(Remove);
        QTest::newRow("summary moved to the front") << int(MoveSummaryToFront);
        QTest::newRow("every form freed") << int(FreeAll);
    }
    void formLookUpsFollowEveryChangeOfTheList()
    {
        QFETCH(int, edit);
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        CTaxData_Form* first = me.GetFormData(FORM_T1M, 0, true);
        STRUCT_FORMDATA_ITEM_2004* summary = me.GetFormDataItem(FORM_T1KS, 0, true);
        QVERIFY(summary && first);
        me.forms.remove(summary);  // last, for the move to the front
        me.forms.push_back(summary);
        me.openFormIndex();
        QVERIFY(me.HasForm(FORM_T1M) && !me.HasForm(FORM_SCH9));  // the index is made
        QCOMPARE(me.GetFormData(FORM_T1M, 0, false), first);

        // Each form type's items as the index gives them, against a walk of the list.
        auto sameAsTheList = [&me] {
            std::map<int, std::list<STRUCT_FORMDATA_ITEM_2004*>> walked;
            for (STRUCT_FORMDATA_ITEM_2004* item : me.forms)
                walked[item->type].push_back(item);
            for (int type : {int(FORM_T1), int(FORM_SCH9), int(FORM_T1KS), int(FORM_T1M)}) {
                std::list<STRUCT_FORMDATA_ITEM_2004*> indexed;
                me.GetFormDataList(ENUMTYPE_FORM(type), indexed);
                const auto& expected = walked[type];
                if (indexed != expected || me.GetCountOfForm(ENUMTYPE_FORM(type)) != int(expected.size())
                    || me.HasForm(ENUMTYPE_FORM(type)) != !expected.empty())
                    return false;
            }
            return true;
        };
        switch (ListEdit(edit)) {
        case AddByLookUp: {
            CTaxData_Form* sch9 = me.GetFormData(FORM_SCH9, 0, true);
            QVERIFY(sch9 && me.HasForm(FORM_SCH9));
            QCOMPARE(me.GetFormData(FORM_SCH9, 0, false), sch9);
            break;
        }
        case AddSecondOfAType:
            QVERIFY(me.NewFormDataItem(FORM_T1M, 0, true, 0, true));
            QCOMPARE(me.GetCountOfForm(FORM_T1M), 2);
            QVERIFY(!me.GetFormData(FORM_T1M, 0, false));  // two: neither is "the" T1-M
            break;
        case Remove:
            me.RemoveFormData(first, true, false);
            QVERIFY(!me.HasForm(FORM_T1M));
            QVERIFY(!me.GetFormData(FORM_T1M, 0, false));
            break;
        case MoveSummaryToFront:
            me.AdjustT1KSToFrontPage();
            QCOMPARE(me.forms.front(), summary);
            break;
        case FreeAll:
            me.FreeData();
            QVERIFY(!me.HasForm(FORM_T1M) && !me.t1());
            break;
        }
        QVERIFY(sameAsTheList());
        me.closeFormIndex();
        QVERIFY(sameAsTheList());
    }

    void listEditedBetweenCalculationsIsReadAfresh()
    {
        // A suite or a dialog may change the list itself between calculations:
        // the next calculation looks its forms up in the list as it stands.
        auto family = newFamily(true);
        for (IndividualTaxData* p : {family->primary(), family->spouse()})
            QVERIFY(ensureForm<TaxData_Sch2>(*p, FORM_SCH2));
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(family->Calculate(FROM_NONE, nullptr), 0);
        for (IndividualTaxData* p : {family->primary(), family->spouse()}) {
            auto it = std::find_if(p->forms.begin(), p->forms.end(),
                                   [](auto* item) { return item->type == FORM_SCH2; });
            QVERIFY(it != p->forms.end());
            STRUCT_FORMDATA_ITEM_2004* item = *it;
            p->forms.erase(it);
            delete item->data;
            delete item;
            QVERIFY(!p->HasForm(FORM_SCH2));
        }
        // The federal Schedule 2 goes with the provincial one: made again, once each.
        QCOMPARE(family->Calculate(FROM_NONE, nullptr), 2);
        QCOMPARE(family->primary()->GetCountOfForm(FORM_SCH2), 1);
        QCOMPARE(family->spouse()->GetCountOfForm(FORM_SCH2), 1);
        QCOMPARE(family->Calculate(FROM_NONE, nullptr), 0);
    }

    // Both passes and both steps that read the slips take what the slip holds now,
    // not what an earlier calculation found.
    void slipEditedBetweenCalculationsCountsAfresh_data()
    {
        QTest::addColumn<bool>("couple");
        QTest::newRow("single") << false;
        QTest::newRow("couple") << true;
    }
    void slipEditedBetweenCalculationsCountsAfresh()
    {
        QFETCH(bool, couple);
        auto family = newFamily(couple);
        TaxData_Slip_T4* t4 = addEmploymentT4(*family->primary());
        family->Calculate(FROM_NONE, nullptr);
        const TaxData_T1New& t1 = *family->primary()->t1();
        QCOMPARE_MONEY(t1.fld_101, 60000.00);
        QCOMPARE_MONEY(t1.fld_22215, 565.00);

        // 40000 - 3500 = 36500: base 36500 x 4.95% = 1806.75, first additional
        // 36500 x 1% = 365.00, together box 16 2171.75; 23600 = 40000 - 365.
        t4->box_14 = 40000.00;
        t4->box_16 = 2171.75;
        t4->box_18 = 664.00;
        family->Calculate(FROM_SLIP, t4);
        QCOMPARE_MONEY(t1.fld_101, 40000.00);
        QCOMPARE_MONEY(t1.fld_308, 1806.75);
        QCOMPARE_MONEY(t1.fld_22215, 365.00);
        QCOMPARE_MONEY(t1.fld_236, 39635.00);
        QCOMPARE_MONEY(t1.fld_312, 664.00);
    }

    void singleReturnWithOneT4()
    {
        auto family = newFamily(false);
        TaxData_Slip_T4* t4 = addT4(*family->primary());
        t4->box_14 = 60000.00;
        t4->box_16 = 3361.75;
        t4->box_16A = 0.0;
        t4->box_18 = 996.00;
        t4->box_22 = 9000.00;
        family->Calculate(FROM_NONE, nullptr);
        const TaxData_T1New& t1 = *family->primary()->t1();

        // Schedule 8 (box 26 = box 14 = 60000, 12 months): line 7 = 60000 - 3500 = 56500;
        // required base 56500 x 4.95% = 2796.75 and first additional 56500 x 1% = 565.00
        // are exactly box 16 3361.75 split 4.95 : 1 (2796.75 + 565.00), so nothing is
        // overpaid (Part 3b): 30800 = 2796.75, 22215 = 565.00, 44800 = 0.
        QVERIFY(family->primary()->HasForm(FORM_SCH8));
        QCOMPARE_MONEY(t1.fld_101, 60000.00);
        QCOMPARE_MONEY(t1.fld_308, 2796.75);
        QCOMPARE_MONEY(t1.fld_22215, 565.00);
        QCOMPARE_MONEY(t1.fld_448, 0.0);
        // 23600 = 26000 = 60000 - 565 = 59435
        QCOMPARE_MONEY(t1.fld_236, 59435.00);
        QCOMPARE_MONEY(t1.fld_260, 59435.00);
        // Tax: 55867 x 15% = 8380.05; (59435 - 55867) x 20.5% = 731.44; total 9111.49
        QCOMPARE_MONEY(t1.fld_after_rate, 731.44);
        QCOMPARE_MONEY(t1.fld_after_basetax, 9111.49);
        // T2204: box 24 = box 14 = 60000 insurable; 60000 x 1.66% = 996.00 required,
        // 996.00 deducted: nothing overpaid, 31200 = 996.00, 45000 = 0.
        QVERIFY(family->primary()->HasForm(FORM_T2204));
        QCOMPARE_MONEY(t1.fld_312, 996.00);
        QCOMPARE_MONEY(t1.fld_450, 0.0);
        // Credits: basic 15705 + Canada employment 1433 + CPP 2796.75 + EI 996.00
        // = 20930.75; x 15% = 3139.6125, held as 3139.61
        QCOMPARE_MONEY(t1.fld_300, 15705.00);
        QCOMPARE_MONEY(t1.fld_CAN_emp_amt, 1433.00);
        QCOMPARE_MONEY(t1.fld_338, 3139.61);
        // Net federal tax: 9111.49 - 3139.61 = 5971.88; provincial tax 0
        QCOMPARE_MONEY(t1.fld_420, 5971.88);
        QCOMPARE_MONEY(t1.fld_428, 0.0);
        // Tax deducted 9000: federal refund 9000 - 5971.88 = 3028.12
        QCOMPARE_MONEY(t1.fld_437, 9000.00);
        QCOMPARE_MONEY(t1.fld_457, 0.0);  // no GST370
        QCOMPARE_MONEY(t1.fld_484, 3028.12);
        QCOMPARE_MONEY(t1.fld_485, 0.0);
    }

    // The same employee claims the GST/HST rebate on employment expenses: the
    // form takes the names, S.I.N. and year from the return, its line 15 is
    // line 45700, filed with the form's codes, and the form comes back whole
    // from the saved return.
    void gstRebateIsLine45700()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T1New& t1 = *me.t1();
        t1.fld_LastName = "Tremblay";
        t1.fld_FirstName = "Anne";
        t1.fld_SinNum = "046 454 286";
        TaxData_Slip_T4* t4 = addT4(me);
        t4->box_14 = 60000.00;
        t4->box_16 = 3361.75;
        t4->box_18 = 996.00;
        t4->box_22 = 9000.00;
        auto* gst = dynamic_cast<CTaxData_GST370*>(me.GetFormData(FORM_GST370, 0, true));
        QVERIFY(gst);
        gst->fld_SIN = "999999999";  // typed on the form: the return's number wins
        gst->findField("fld_totalexp_6_hst13")->readFromString("565");
        gst->findField("fld_totalexp_11_hst13")->readFromString("2260");
        gst->findField("fld_nonexp_11_hst13")->readFromString("226");
        gst->findField("fld_gst_totalexp_4")->readFromString("420");
        gst->findField("fld_totalexp_cca_hst13")->readFromString("3390");
        family->Calculate(FROM_NONE, nullptr);

        QCOMPARE(QString(gst->fld_lasname.str()), QStringLiteral("Tremblay"));
        QCOMPARE(QString(gst->fld_firstname.str()), QStringLiteral("Anne"));
        QCOMPARE(QString(gst->fld_SIN.str()), QStringLiteral("046454286"));
        QCOMPARE(QString(gst->fld_taxyear.str()), QStringLiteral("2024"));
        // Line 4 = 420 x 5/105 = 20.00; line 12 = (565 + 2,034 + 3,390) x 13/113 = 689.00;
        // line 15 = 709.00. The refund without the form was 3,028.12 (singleReturnWithOneT4):
        // 3,028.12 + 709.00 = 3,737.12.
        QCOMPARE_MONEY(t1.fld_457, 709.00);
        QCOMPARE_MONEY(t1.fld_484, 3737.12);
        QCOMPARE_MONEY(t1.fld_485, 0.0);

        NetfileGenObjParamStru block;
        me.WriteNetfileFreeFormatData(0, block);
        QCOMPARE(QString(block.valueOf(64850)), QStringLiteral("420"));
        QCOMPARE(QString(block.valueOf(64857)), QStringLiteral("5989"));
        QVERIFY(!block.has(64860));

        int result = -1;
        auto back = DocTest::readBytes(DocTest::writeBytes(*family), result);
        QCOMPARE(result, 0);
        auto* reopened = dynamic_cast<CTaxData_GST370*>(back->primary()->GetFormData(FORM_GST370, 0, false));
        QVERIFY(reopened);
        QCOMPARE(reopened->fields().size(), gst->fields().size());
        for (size_t i = 0; i < gst->fields().size(); ++i)
            QVERIFY2(reopened->fields()[i]->sameValue(*gst->fields()[i]), qPrintable(gst->fields()[i]->name()));
    }

    // The CPP lines from Schedule 8, which a T4 with CPP amounts brings along.
    void cppLinesComeFromScheduleEight_data()
    {
        QTest::addColumn<QList<double>>("slips");  // box 14, box 16, box 16A of each T4
        QTest::addColumn<double>("line30800");
        QTest::addColumn<double>("line22215");
        QTest::addColumn<double>("line44800");
        // 80000 (box 26 73200): required 65000 x 4.95% = 3217.50 and x 1% = 650.00, and
        // (73200 - 68500) x 4% = 188.00: all deducted, 22215 = 650 + 188.
        QTest::newRow("T4 80000") << QList<double>{80000, 3867.50, 188.00} << 3217.50 << 838.00 << 0.0;
        // Two employers of 40000 each deducted 2171.75: 4343.50 paid against 3867.50 + 188.00
        // required, 288.00 overpaid reaches line 44800.
        QTest::newRow("two T4s overpaid")
            << QList<double>{40000, 2171.75, 0, 40000, 2171.75, 0} << 3217.50 << 838.00 << 288.00;
    }
    void cppLinesComeFromScheduleEight()
    {
        QFETCH(QList<double>, slips);
        QFETCH(double, line30800);
        QFETCH(double, line22215);
        QFETCH(double, line44800);
        auto family = newFamily(false);
        for (int i = 0; i + 2 < slips.size(); i += 3) {
            TaxData_Slip_T4* t4 = addT4(*family->primary());
            t4->box_14 = slips[i];
            t4->box_16 = slips[i + 1];
            t4->box_16A = slips[i + 2];
        }
        QVERIFY(family->Calculate(FROM_NONE, nullptr) > 0);  // Schedule 8 was added
        QVERIFY(family->primary()->HasForm(FORM_SCH8));
        const TaxData_T1New& t1 = *family->primary()->t1();
        QCOMPARE_MONEY(t1.fld_308, line30800);
        QCOMPARE_MONEY(t1.fld_22215, line22215);
        QCOMPARE_MONEY(t1.fld_448, line44800);
        QCOMPARE_MONEY(t1.fld_421, 0.0);
        QCOMPARE(family->Calculate(FROM_NONE, nullptr), 0);
    }

    // Two employers of 40000 each deducted CPP 2171.75 and EI 664.00 (40000 x 1.66%).
    // Schedule 8: 4343.50 paid against 3867.50 + 188.00 required: 44800 = 288.00.
    // T2204: 80000 insurable, capped 63200; 63200 x 1.66% = 1049.12 required of the
    // 1328.00 deducted: 45000 = 278.88, 31200 = 1328.00 - 278.88 = 1049.12.
    void overpaidContributionsAndPremiumsComeBack()
    {
        auto family = newFamily(false);
        for (int i = 0; i < 2; ++i) {
            TaxData_Slip_T4* t4 = addT4(*family->primary());
            t4->box_14 = 40000.0;
            t4->box_16 = 2171.75;
            t4->box_18 = 664.00;
        }
        family->Calculate(FROM_NONE, nullptr);
        const TaxData_T1New& t1 = *family->primary()->t1();
        QCOMPARE_MONEY(t1.fld_308, 3217.50);
        QCOMPARE_MONEY(t1.fld_22215, 838.00);
        QCOMPARE_MONEY(t1.fld_448, 288.00);
        QCOMPARE_MONEY(t1.fld_450, 278.88);
        QCOMPARE_MONEY(t1.fld_312, 1049.12);
    }

    // A Quebec T4 of 60000 with 3616.00 QPP (56500 x 6.4%) brings RC381 instead of
    // Schedule 8: 30800 = 56500 x 5.4% = 3051.00, 22215 = 56500 x 1% = 565.00.
    // Turned into an Ontario slip with CPP, Schedule 8 takes over and RC381 goes.
    void quebecEmploymentComesFromRC381()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_Slip_T4* t4 = addT4(me);
        t4->box_prov = PROV_QC;
        t4->box_14 = 60000.0;
        t4->box_17 = 3616.00;
        family->Calculate(FROM_NONE, nullptr);
        QVERIFY(me.HasForm(FORM_RC381));
        QVERIFY(!me.HasForm(FORM_SCH8));
        const TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.fld_308, 3051.00);
        QCOMPARE_MONEY(t1.fld_22215, 565.00);
        QCOMPARE_MONEY(t1.fld_448, 0.0);

        t4->box_prov = PROV_ON;
        t4->box_17 = 0.0;
        t4->box_16 = 3361.75;
        QVERIFY(family->Calculate(FROM_NONE, nullptr) > 0);
        QVERIFY(me.HasForm(FORM_SCH8));
        QVERIFY(!me.HasForm(FORM_RC381));
        QCOMPARE_MONEY(t1.fld_308, 2796.75);
        QCOMPARE_MONEY(t1.fld_22215, 565.00);
    }

    // A Schedule 8 with no CPP amounts to work stays with its answers: one added
    // before any income is entered, and one a T4 brought while the T4 is retyped
    // with empty boxes. The review then asks for it to be removed.
    void scheduleEightWithoutAmountsKeepsWhatWasTyped()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* added = dynamic_cast<TaxData_Sch8_14*>(me.GetFormData(FORM_SCH8, 0, true));
        QVERIFY(added);
        // Form CPT16E ticked, and box A typed as 6 months under "overwrite".
        added->fld_bCPT16E = 1;
        added->fld_overwrite_A = 1;
        added->fld_A = 6.0;
        QCOMPARE(family->Calculate(FROM_NONE, nullptr), 0);
        QCOMPARE(me.GetFormData(FORM_SCH8, 0, false), static_cast<CTaxData_Form*>(added));
        QVERIFY(added->fld_bCPT16E.isChecked() && added->fld_overwrite_A.isChecked());
        QCOMPARE(added->fld_A.value(), 6.0);
        QVERIFY(reviewMessages(me).contains(QStringLiteral("Schedule 8 is not needed, please remove it.")));
        me.RemoveFormData(added, true, false);

        TaxData_Slip_T4* t4 = addT4(me);
        t4->box_14 = 40000.0;
        t4->box_16 = 2171.75;
        family->Calculate(FROM_NONE, nullptr);
        auto* brought = dynamic_cast<TaxData_Sch8_14*>(me.GetFormData(FORM_SCH8, 0, false));
        QVERIFY(brought);
        brought->fld_bCPT16E = 1;
        brought->fld_overwrite_A = 1;
        brought->fld_A = 12.0;
        t4->box_14 = 0.0;
        t4->box_16 = 0.0;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(me.GetFormData(FORM_SCH8, 0, false), static_cast<CTaxData_Form*>(brought));
        QVERIFY(brought->fld_bCPT16E.isChecked() && brought->fld_overwrite_A.isChecked());
        QCOMPARE(brought->fld_A.value(), 12.0);
        QCOMPARE_MONEY(me.t1()->fld_308, 0.0);
        // Retyped: (40000 - 3500) x 4.95% = 1806.75 on line 30800 again.
        t4->box_14 = 40000.0;
        t4->box_16 = 2171.75;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(me.GetFormData(FORM_SCH8, 0, false), static_cast<CTaxData_Form*>(brought));
        QVERIFY(brought->fld_bCPT16E.isChecked());
        QCOMPARE_MONEY(me.t1()->fld_308, 1806.75);
        QVERIFY(!reviewMessages(me).contains(QStringLiteral("Schedule 8 is not needed, please remove it.")));
    }

    // CPT20 beside a T4 of 20000 (981.75 deducted = 16500 x 5.95%): 10000 of other
    // employment earnings elected on line 16 reach Schedule 8 Part 5 line 2. The T4
    // covers 16500 of the 65000, so the 10000 pays 9.9% + 2% = 990.00 + 200.00:
    // 42100 = 1190.00; 31000 = 495.00; 22200 = 100.00 + 495.00 + 100.00 = 695.00;
    // the T4 gives 30800 = 816.75 and 22215 = 165.00.
    void electionOnCpt20ReachesScheduleEight()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_Slip_T4* t4 = addT4(me);
        t4->box_14 = 20000.0;
        t4->box_16 = 981.75;
        auto* cpt20 = dynamic_cast<TaxData_CPT20_New*>(me.GetFormData(FORM_CPT20, 0, true));
        QVERIFY(cpt20);
        cpt20->employment[0].otherEarning = 10000.0;
        cpt20->fld_F50373 = 10000.0;
        family->Calculate(FROM_NONE, nullptr);
        // Part A took the T4; line 6 took Schedule 8's exemption.
        QCOMPARE_MONEY(cpt20->employment[0].t4Earning, 20000.00);
        QCOMPARE_MONEY(cpt20->fld_line6, 3500.00);
        QCOMPARE(cpt20->fld_name.str(), CString("Quill"));
        QCOMPARE_MONEY(cpt20->fld_F50373, 10000.00);
        QCOMPARE_MONEY(cpt20->fld_F50399, 0.0);
        const TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.fld_421, 1190.00);
        QCOMPARE_MONEY(t1.fld_310, 495.00);
        QCOMPARE_MONEY(t1.fld_222, 695.00);
        QCOMPARE_MONEY(t1.fld_308, 816.75);
        QCOMPARE_MONEY(t1.fld_22215, 165.00);
    }

    // Schedule 13 with business income of 20000 and a T4 of 60000 (box 18 996.00):
    // line 7 = 63200 - 60000 = 3200, line 8 = 3200, premium 3200 x 1.66% = 53.12 on
    // lines 31217 and 42120 and on T2204 line 5, where it raises nothing back.
    void scheduleThirteenPremiumReachesTheReturn()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_Slip_T4* t4 = addT4(me);
        t4->box_14 = 60000.0;
        t4->box_16 = 3361.75;
        t4->box_18 = 996.00;
        addT3(me, 0.0)->box_24 = 20000.0;
        QVERIFY(me.GetFormData(FORM_SCH13, 0, true));
        family->Calculate(FROM_NONE, nullptr);
        const TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.fld_317, 53.12);
        QCOMPARE_MONEY(t1.fld_42120, 53.12);
        auto* t2204 = dynamic_cast<TaxData_T2204_New*>(me.GetFormData(FORM_T2204, 0, false));
        QVERIFY(t2204);
        QCOMPARE_MONEY(t2204->fld_part2_Line10Sch13, 53.12);
        QCOMPARE_MONEY(t1.fld_450, 0.0);
        QCOMPARE_MONEY(t1.fld_312, 996.00);
    }

    // Business income of 20000 (T3 box 24) with Schedule 8 added by the preparer:
    // Part 4, 20000 - 3500 = 16500 at 9.9% = 1633.50 and 2% = 330.00: 42100 = 1963.50,
    // 31000 = 1633.50 / 2 = 816.75, 22200 = 816.75 + 330.00 = 1146.75.
    void selfEmploymentContributionsFromScheduleEight()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_Slip_T3* t3 = addT3(me, 0.0);
        t3->box_24 = 20000.0;
        QVERIFY(me.GetFormData(FORM_SCH8, 0, true));
        family->Calculate(FROM_NONE, nullptr);
        const TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.fld_135, 20000.00);
        QCOMPARE_MONEY(t1.fld_421, 1963.50);
        QCOMPARE_MONEY(t1.fld_310, 816.75);
        QCOMPARE_MONEY(t1.fld_222, 1146.75);
        QCOMPARE_MONEY(t1.fld_308, 0.0);
        QCOMPARE_MONEY(t1.fld_22215, 0.0);
        // Net income: 20000 - 1146.75 = 18853.25
        QCOMPARE_MONEY(t1.fld_236, 18853.25);
    }

    void scheduleEightIsCalculatedInStepTwo()
    {
        auto family = newFamily(false);
        addT4(*family->primary())->box_14 = 30000.0;
        family->Calculate(FROM_NONE, nullptr);
        CallLog log;
        family->Calculate(FROM_NONE, nullptr);
        const int total = log.calls.indexOf("T1.CalculateTotalIncome");
        const int months = log.calls.indexOf("Sch8.mockCPPQPPMonthIfNeeded");
        const int sch8 = log.calls.indexOf("Sch8.Calculate01");
        const int net = log.calls.indexOf("T1.CalculateNetIncomeBeforeF21700");
        QVERIFY(total >= 0 && total < months && months < sch8 && sch8 < net);
        QCOMPARE(log.calls.count("Sch8.Calculate01"), 2);
    }

    // Whole returns worked by hand, each line held to the cent as the paper form
    // shows it; every chain of shown lines must add up to the cent.
    void shownLinesAddUp_data()
    {
        QTest::addColumn<double>("salary");
        QTest::addColumn<double>("deducted");
        QTest::addColumn<int>("birthYear");
        QTest::addColumn<double>("political");
        QTest::addColumn<double>("tax");        // chart: tax on taxable income
        QTest::addColumn<double>("credits");    // 33800
        QTest::addColumn<double>("federal");    // 42000
        QTest::addColumn<double>("payable");    // 43500
        QTest::addColumn<double>("refund");     // 48400
        QTest::addColumn<double>("owing");      // 48500
        // 60000: 8380.05 + 4133 x 20.5% (847.265 -> 847.27) = 9227.32;
        // (15705 + 1433) x 15% = 2570.70; 9227.32 - 2570.70 = 6656.62; 9000 - 6656.62.
        QTest::newRow("T4 60000") << 60000.0 << 9000.0 << 1980 << 0.0
                                  << 9227.32 << 2570.70 << 6656.62 << 6656.62 << 2343.38 << 0.0;
        // 37321.37 x 15% = 5598.2055 -> 5598.21; 5598.21 - 2570.70 = 3027.51; 3500 - 3027.51.
        QTest::newRow("first bracket with cents") << 37321.37 << 3500.0 << 1980 << 0.0
                                                  << 5598.21 << 2570.70 << 3027.51 << 3027.51
                                                  << 472.49 << 0.0;
        // 210000: 35815.30 + 36795 x 29% (10670.55) = 46485.85; basic amount
        // 15705 - 36795 x 1549 / 73547 (774.9528) = 14930.0472 -> 14930.05;
        // (14930.05 + 1433) x 15% = 2454.4575 -> 2454.46; 46485.85 - 2454.46 = 44031.39.
        QTest::newRow("basic amount phased out") << 210000.0 << 50000.0 << 1980 << 0.0
                                                 << 46485.85 << 2454.46 << 44031.39 << 44031.39
                                                 << 5968.61 << 0.0;
        // Born 1957 (67): age amount 8790 - (50000 - 44325) x 15% = 7938.75;
        // (15705 + 7938.75 + 1433) x 15% = 3761.5125 -> 3761.51; 7500 - 3761.51 = 3738.49;
        // 3000 deducted: 738.49 owing.
        QTest::newRow("age amount, balance owing") << 50000.0 << 3000.0 << 1957 << 0.0
                                                   << 7500.00 << 3761.51 << 3738.49 << 3738.49
                                                   << 0.0 << 738.49;
        // Political contribution 1000: 475 + 250 / 3 (83.333) = 558.33 on line 41000;
        // 7500 - 2570.70 = 4929.30; 4929.30 - 558.33 = 4370.97; 5000 - 4370.97.
        QTest::newRow("political contribution third") << 50000.0 << 5000.0 << 1980 << 1000.0
                                                      << 7500.00 << 2570.70 << 4370.97
                                                      << 4370.97 << 629.03 << 0.0;
    }
    void shownLinesAddUp()
    {
        QFETCH(double, salary);
        QFETCH(double, deducted);
        QFETCH(int, birthYear);
        QFETCH(double, political);
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        me.t1()->fld_DOB = QDate(birthYear, 5, 17);
        me.t1()->fld_409 = political;
        TaxData_Slip_T4* t4 = addT4(me);
        t4->box_14 = salary;
        t4->box_22 = deducted;
        family->Calculate(FROM_NONE, nullptr);
        const TaxData_T1New& t = *me.t1();

        auto cents = [](double v) { return qRound64(v * 100.0); };
        // Every shown line holds a whole number of cents.
        const std::pair<const char*, const CFloatField*> shown[] = {
            {"chart x rate", &t.fld_after_rate}, {"chart tax", &t.fld_after_basetax},
            {"30000", &t.fld_300}, {"30100", &t.fld_301}, {"33500", &t.fld_335},
            {"33800", &t.fld_338}, {"35000", &t.fld_350}, {"40400", &t.fld_40400},
            {"40425", &t.fld_40425}, {"42900", &t.fld_429}, {"40600", &t.fld_406},
            {"41000", &t.fld_410}, {"41600", &t.fld_41600}, {"41700", &t.fld_417},
            {"42000", &t.fld_420}, {"43500", &t.fld_435}, {"43700", &t.fld_437},
            {"48200", &t.fld_482}, {"48400", &t.fld_484}, {"48500", &t.fld_485}};
        for (const auto& [line, field] : shown)
            QVERIFY2(qAbs(field->value() * 100.0 - cents(field->value())) < 1e-6, line);

        QFETCH(double, tax);
        QFETCH(double, credits);
        QFETCH(double, federal);
        QFETCH(double, payable);
        QFETCH(double, refund);
        QFETCH(double, owing);
        QCOMPARE(cents(t.fld_after_basetax), cents(tax));
        QCOMPARE(cents(t.fld_338), cents(credits));
        QCOMPARE(cents(t.fld_420), cents(federal));
        QCOMPARE(cents(t.fld_435), cents(payable));
        QCOMPARE(cents(t.fld_484), cents(refund));
        QCOMPARE(cents(t.fld_485), cents(owing));

        // The chains, line by line, in cents.
        QCOMPARE(cents(t.fld_after_basetax), cents(t.fld_after_rate) + cents(t.fld_fedtax_basetax));
        QCOMPARE(cents(t.fld_338), cents(RoundToCents(t.fld_335 * 0.15)));
        QCOMPARE(cents(t.fld_40400), cents(t.fld_after_basetax) + cents(t.fld_40424));
        QCOMPARE(cents(t.fld_429), std::max<qint64>(0, cents(t.fld_40400) - cents(t.fld_350)
                                                           - cents(t.fld_40425) - cents(t.fld_40427)));
        QCOMPARE(cents(t.fld_41600), cents(t.fld_410) + cents(t.fld_412) + cents(t.fld_414));
        QCOMPARE(cents(t.fld_417), std::max<qint64>(0, cents(t.fld_406) - cents(t.fld_41600)));
        QCOMPARE(cents(t.fld_435), cents(t.fld_420) + cents(t.fld_421) + cents(t.fld_42120)
                                       + cents(t.fld_422) + cents(t.fld_428));
        QCOMPARE(cents(t.fld_484) - cents(t.fld_485), cents(t.fld_482) - cents(t.fld_435));
    }

    // Tests and tools calculate through the document library's one entry; a
    // failure is reported, never thrown at the caller.
    void calculateFamilyReportsAFailure()
    {
        auto family = newFamily(false);
        addT4(*family->primary())->box_14 = 60000.00;
        QString error;
        QVERIFY(calculateFamily(*family, &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(qRound64(family->primary()->t1()->fld_420.value() * 100), qint64(665662));

        CTaxData_Form* provincial = family->primary()->GetFormData(ENUMTYPE_FORM(24), 0, false);
        QVERIFY(provincial);
        auto* amount = dynamic_cast<CFloatField*>(provincial->findField("fld_amount"));
        QVERIFY(amount);
        *amount = -997.0;  // the stand-in plug-in throws on this amount
        QVERIFY(!calculateFamily(*family, &error));
        QCOMPARE(error, QStringLiteral("provincial tax could not be worked out"));
    }

    void pensionBenefitAndRetirementSlips()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        me.t1()->fld_DOB = QDate(1958, 4, 1);  // 66
        auto* oas = dynamic_cast<CSlipData_T4AOAS*>(addSlip(me, SLIP_T4AOAS));
        oas->box_18 = 8600.00;
        oas->box_22 = 500.00;
        auto* cpp = dynamic_cast<TaxData_Slip_T4AP*>(addSlip(me, SLIP_T4AP));
        cpp->box_IsCPP = TaxData_Slip_T4AP::kPlanCPP;
        cpp->box_14 = 9000.00;  // retirement benefit; box 20 is the slip's total
        cpp->box_22 = 300.00;
        auto* rsp = dynamic_cast<TaxData_Slip_T4RSP*>(addSlip(me, SLIP_T4RSP));
        rsp->box_16 = 2000.00;
        rsp->box_30 = 200.00;
        auto* ei = dynamic_cast<TaxData_Slip_T4E*>(addSlip(me, SLIP_T4E));
        ei->box_14 = 5000.00;
        ei->box_22 = 400.00;
        family->Calculate(FROM_NONE, nullptr);
        const TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.fld_113, 8600.00);
        QCOMPARE_MONEY(t1.fld_114, 9000.00);
        QCOMPARE_MONEY(t1.fld_119, 5000.00);
        QCOMPARE_MONEY(t1.fld_129, 2000.00);
        // 8600 + 9000 + 5000 + 2000
        QCOMPARE_MONEY(t1.fld_150, 24600.00);
        // At 65 or over the RRSP annuity counts for the pension amount.
        QCOMPARE_MONEY(t1.m_ws31400.fld_ws314_7, 2000.00);
        // 500 + 300 + 200 + 400
        QCOMPARE_MONEY(t1.fld_437, 1400.00);
    }

    void otherIncomeSlips()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        for (double scholarship : {400.0, 400.0}) {
            auto* a = dynamic_cast<TaxData_Slip_T4A*>(addSlip(me, SLIP_T4A));
            a->box_105 = scholarship;
            a->box_105_edueligible = 0;
        }
        auto* a = dynamic_cast<TaxData_Slip_T4A*>(addSlip(me, SLIP_T4A));
        a->box_106 = 12000.00;
        a->box_202 = 1000.00;
        a->box_22 = 150.00;
        auto* nr4 = dynamic_cast<TaxData_Slip_NR4*>(addSlip(me, SLIP_NR4));
        nr4->box_curcy_name = "EUR";
        nr4->box_curcy_rate = 1.25;
        nr4->box_16 = 100.00;
        nr4->box_17 = 20.00;
        family->Calculate(FROM_NONE, nullptr);
        const TaxData_T1New& t1 = *me.t1();
        // 400 + 400 not eligible, less the 500 exemption taken once: 300
        QCOMPARE_MONEY(t1.fld_13010, 300.00);
        QCOMPARE_MONEY(t1.m_ws13000.fld_ws_fromslip_130_crb, 1000.00);
        // death benefit 12000 - 10000 = 2000; benefit repayment box 202 1000;
        // NR4 100 x 1.25 = 125
        QCOMPARE_MONEY(t1.m_ws13000.fld_ws_fromslip_130, 3125.00);
        // tax deducted: T4A 150 + NR4 20 x 1.25 = 25
        QCOMPARE_MONEY(t1.m_ws43700.fld_ws437_otherthan_quebec, 175.00);
    }

    void t3Box35AboveTheExemptAmount_data()
    {
        QTest::addColumn<double>("box35");
        QTest::addColumn<double>("line13000");
        QTest::newRow("at the exempt amount") << 10000.00 << 0.0;
        QTest::newRow("one cent above") << 10000.01 << 0.01;  // 10000.01 - 10000
        QTest::newRow("well above") << 12500.00 << 2500.00;   // 12500 - 10000
        QTest::newRow("below") << 400.00 << 0.0;
    }
    void t3Box35AboveTheExemptAmount()
    {
        QFETCH(double, box35);
        QFETCH(double, line13000);
        auto family = newFamily(false);
        addT3(*family->primary(), box35);
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE_MONEY(family->primary()->t1()->fld_130, line13000);
    }

    // A S.I.N. typed with blanks or dashes is kept as its nine digits; any
    // other text stays as typed, for the checks to refuse, never cut to nine
    // digits that would file another person's number.
    void sinIsNineDigitsOrLeftForTheChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("valid");
        QTest::newRow("blanks") << "046 454 286" << "046454286" << true;
        QTest::newRow("dashes") << "046-454-286" << "046454286" << true;
        QTest::newRow("an extra digit") << "0467454286" << "0467454286" << false;
        QTest::newRow("an extra digit, blanks") << "046 454 2861" << "046 454 2861" << false;
        QTest::newRow("eight digits") << "04645428" << "04645428" << false;
        QTest::newRow("a letter") << "046a454286" << "046a454286" << false;
        QTest::newRow("other digits") << QString::fromUtf8("\u0660\u0664\u0666454286") << QString::fromUtf8("\u0660\u0664\u0666454286") << false;
    }
    void sinIsNineDigitsOrLeftForTheChecks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, valid);
        auto family = newFamily(false);
        TaxData_T1New& t1 = *family->primary()->t1();
        t1.fld_SinNum = typed;
        t1.fld_490 = 1;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(QString(t1.fld_SinNum.str()), kept);
        QCOMPARE(CheckSIN(QString(t1.fld_SinNum.str())), valid);
        QCOMPARE(t1.fld_490.value(), 1);
        t1.fld_490 = 7;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(t1.fld_490.value(), 0);
    }

    void coupleExchangesIdentityIncomeAndTransfers()
    {
        auto family = newFamily(true);
        IndividualTaxData& me = *family->primary();
        IndividualTaxData& sp = *family->spouse();
        auto* sch2 = ensureForm<TaxData_Sch2>(me, FORM_SCH2);
        addT4(me)->box_14 = 80000.00;
        addT4(sp)->box_14 = 20000.00;
        sp.t1()->fld_FirstName = "Odette";
        family->Calculate(FROM_NONE, nullptr);
        const TaxData_T1New& t1 = *me.t1();
        const TaxData_T1New& t1s = *sp.t1();
        QCOMPARE(QString(t1.fld_FirstNameOfSpouse.str()), QString("Odette"));
        QCOMPARE(QString(t1s.fld_SinNumOfSpouse.str()), QString("046454286"));
        // Each sees the other's taxable and net income.
        QCOMPARE_MONEY(t1.m_wsSpouseInc.fld_SpouseIncomeLine260, 20000.00);
        QCOMPARE_MONEY(t1s.m_wsSpouseInc.fld_SpouseIncomeLine260, 80000.00);
        QCOMPARE_MONEY(t1.m_wsSpouseInc.fld_SpouseIncomeLine236, 20000.00);
        // Schedule 2 takes the other spouse's basic amount (15705) and, with
        // no pension, nothing for line 31400.
        QCOMPARE_MONEY(sch2->fld_SpF30000, 15705.00);
        QCOMPARE_MONEY(sch2->fld_355, 0.0);
    }

    void quebecAbatementIsPartOfBasicFederalTax()
    {
        auto family = newFamily(false);
        TaxData_Slip_T4* t4 = addT4(*family->primary());
        t4->box_14 = 60000.00;
        family->primary()->province = PROV_QC;
        family->Calculate(FROM_NONE, nullptr);
        const TaxData_T1New& t1 = *family->primary()->t1();
        // Basic federal tax 9227.32 - 2570.70 = 6656.62; 16.5% of it = 1098.3423,
        // held as 1098.34
        QCOMPARE_MONEY(t1.fld_429, 6656.62);
        QCOMPARE_MONEY(t1.fld_440, 1098.34);
    }

    void schedule2TransfersTheUnusedAgeAmount()
    {
        auto family = newFamily(true);
        IndividualTaxData& me = *family->primary();
        IndividualTaxData& sp = *family->spouse();
        me.t1()->fld_DOB = QDate(1954, 1, 1);  // 70
        addT4(me)->box_14 = 20000.00;
        addT4(sp)->box_14 = 60000.00;
        auto* sch2 = ensureForm<TaxData_Sch2>(sp, FORM_SCH2);
        family->Calculate(FROM_NONE, nullptr);
        // The older spouse: age amount 8790 (income below 44325), basic 15705,
        // Canada employment 1433, taxable income 20000.
        QCOMPARE_MONEY(sch2->fld_35200, 8790.00);
        QCOMPARE_MONEY(sch2->fld_tax_inc, 20000.00);
        // Line 11: 15705 + 1433 = 17138; line 12: 20000 - 17138 = 2862;
        // line 13: 8790 - 2862 = 5928, all of it on line 32600.
        QCOMPARE_MONEY(sch2->fld_before_351, 17138.00);
        QCOMPARE_MONEY(sch2->fld_after_351, 5928.00);
        QCOMPARE_MONEY(sp.t1()->fld_326, 5928.00);
        // Tax on 20000 at 15% for the spouse's side of the form: 3000
        QCOMPARE_MONEY(sch2->fld_SpTaxInc, 3000.00);
    }

    // Federal Schedule 2 of the younger spouse, worked by hand from the 2024 form,
    // for an older spouse (70, salary only) at several incomes. Line 11 is the
    // older spouse's basic 15705 + Canada employment 1433 = 17138.
    void schedule2ForACouple_data()
    {
        QTest::addColumn<double>("salary");
        QTest::addColumn<double>("line6");   // age amount only
        QTest::addColumn<double>("line7");
        QTest::addColumn<double>("line12");
        QTest::addColumn<double>("line13");  // onto line 32600
        QTest::newRow("20000") << 20000.0 << 8790.0 << 20000.0 << 2862.0 << 5928.0;
        QTest::newRow("25000.50") << 25000.50 << 8790.0 << 25000.50 << 7862.50 << 927.50;
        // Age amount 8790 - (50000 - 44325) x 15% = 7938.75; 50000 - 17138 = 32862.
        QTest::newRow("50000") << 50000.0 << 7938.75 << 50000.0 << 32862.0 << 0.0;
        // Age amount 8790 - 15675 x 15% = 6438.75; above 55867 line 7 is the tax
        // 8380.05 + 4133 x 20.5% = 9227.32 divided by 15% = 61515.47;
        // 61515.47 - 17138 = 44377.47.
        QTest::newRow("60000") << 60000.0 << 6438.75 << 61515.47 << 44377.47 << 0.0;
    }
    void schedule2ForACouple()
    {
        QFETCH(double, salary);
        QFETCH(double, line6);
        QFETCH(double, line7);
        QFETCH(double, line12);
        QFETCH(double, line13);
        auto family = newFamily(true);
        IndividualTaxData& me = *family->primary();
        IndividualTaxData& sp = *family->spouse();
        me.t1()->fld_DOB = QDate(1954, 1, 1);
        addT4(me)->box_14 = salary;
        addT4(sp)->box_14 = 40000.00;
        auto* sch2 = ensureForm<TaxData_Sch2>(sp, FORM_SCH2);
        family->Calculate(FROM_NONE, nullptr);
        auto cents = [](double v) { return qRound64(v * 100.0); };
        QCOMPARE(cents(sch2->fld_5), cents(line6));
        QCOMPARE(cents(sch2->fld_tax_inc), cents(line7));
        QCOMPARE(cents(sch2->fld_before_351), cents(17138.0));
        QCOMPARE(cents(sch2->fld_351), cents(line12));
        QCOMPARE(cents(sch2->fld_after_351), cents(line13));
        QCOMPARE(cents(sp.t1()->fld_326), cents(line13));
    }

    void spousalPlanWithdrawalIsTheContributorsIncome()
    {
        auto family = newFamily(true);
        IndividualTaxData& me = *family->primary();
        IndividualTaxData& sp = *family->spouse();
        auto* t2205 = dynamic_cast<CTaxData_T2205*>(me.GetFormData(ENUMTYPE_FORM(124), 0, true));
        QVERIFY(t2205);
        auto* rsp = dynamic_cast<TaxData_Slip_T4RSP*>(addSlip(me, SLIP_T4RSP));
        rsp->box_bSpouseRRSP = 1;
        rsp->box_22 = 3000.00;  // withdrawn from a spousal plan
        t2205->fld_spouse_contributions = 2000.00;
        family->Calculate(FROM_NONE, nullptr);
        // The contributing spouse reports the 2000 contributed; the holder less it.
        QCOMPARE_MONEY(t2205->fld_withdrawn, 3000.00);
        QCOMPARE_MONEY(t2205->fld_contributor_income, 2000.00);
        QCOMPARE_MONEY(sp.t1()->m_ws12900.fld_ws_129_fromT2205, 2000.00);
        QCOMPARE_MONEY(me.t1()->m_ws12900.fld_ws_129_fromT2205, -2000.00);
        // The 3000 withdrawn is income once: 3000 - 2000 = 1000 on the holder's
        // line 12900, 2000 on the spouse's; nothing of it on line 13000.
        QCOMPARE_MONEY(me.t1()->fld_129, 1000.00);
        QCOMPARE_MONEY(sp.t1()->fld_129, 2000.00);
        QCOMPARE_MONEY(me.t1()->fld_130, 0.00);
        QCOMPARE_MONEY(sp.t1()->fld_130, 0.00);
        QCOMPARE_MONEY(me.t1()->fld_150 + sp.t1()->fld_150.value(), 3000.00);
        QCOMPARE(QString(t2205->fld_spouse_name.str()), QString("Odo Quill"));
        QCOMPARE(QString(t2205->fld_spouse_sin.str()), QString("130692544"));
    }

    void spouseWhoArrivedIn2024TakesAProratedAgeAmount()
    {
        auto family = newFamily(true);
        IndividualTaxData& me = *family->primary();
        IndividualTaxData& sp = *family->spouse();
        me.t1()->fld_DOB = QDate(1955, 3, 1);  // 69: the full age amount below 44325
        addT4(me)->box_14 = 30000.00;
        sp.t1()->fld_DOEntry = QDate(2024, 7, 1);
        auto* sch2 = ensureForm<TaxData_Sch2>(sp, FORM_SCH2);
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE_MONEY(me.t1()->fld_301, 8790.00);
        // July 1 to December 31: 184 of 366 days; 8790 x 184 / 366 = 4419.016393,
        // held as 4419.02
        QCOMPARE_MONEY(sch2->fld_35200, 4419.02);
    }

    void spouseAmountFromSchedule5()
    {
        auto family = newFamily(true);
        IndividualTaxData& me = *family->primary();
        auto* sch5 = ensureForm<TaxData_Sch5>(me, FORM_SCH5);
        QVERIFY(sch5);
        TaxData_Slip_T4* mine = addT4(me);
        mine->box_14 = 60000.00;
        mine->box_22 = 9000.00;
        addT4(*family->spouse())->box_14 = 5000.00;
        family->Calculate(FROM_NONE, nullptr);
        const TaxData_T1New& t1 = *me.t1();
        // Spouse amount: 15705 - spouse's net income 5000 = 10705
        QCOMPARE_MONEY(sch5->fld_30300, 10705.00);
        QCOMPARE_MONEY(t1.fld_303, 10705.00);
        // Credits: (15705 + 1433 + 10705) x 15% = 27843 x 15% = 4176.45;
        // tax on 60000 is 9227.32 (see the single return): 9227.32 - 4176.45
        QCOMPARE_MONEY(t1.fld_420, 5050.87);
    }

    // The spouse amount's base is the basic personal amount of this calculation's
    // own net income, from the very first calculation of a return on.
    void spouseAmountIsReducedForAHighIncome_data()
    {
        QTest::addColumn<bool>("reopened");
        QTest::newRow("first calculation") << false;
        QTest::newRow("reopened from a file") << true;
    }
    void spouseAmountIsReducedForAHighIncome()
    {
        QFETCH(bool, reopened);
        auto family = newFamily(true);
        IndividualTaxData& me = *family->primary();
        QVERIFY(ensureForm<TaxData_Sch5>(me, FORM_SCH5));
        addT4(me)->box_14 = 210000.00;  // the spouse has no income
        if (reopened) {
            int result = -1;
            family = DocTest::readBytes(DocTest::writeBytes(*family), result);
            QCOMPARE(result, 0);
        }
        family->Calculate(FROM_NONE, nullptr);
        IndividualTaxData& calculated = *family->primary();
        auto* sch5 = dynamic_cast<TaxData_Sch5*>(calculated.GetFormData(FORM_SCH5, 0, false));
        QVERIFY(sch5);
        // 15705 - (210000 - 173205) x 1549 / 73547 = 15705 - 774.9528 = 14930.05;
        // the spouse's net income 0: line 30300 is the whole base amount.
        QCOMPARE(qRound64(calculated.t1()->fld_300.value() * 100), qint64(1493005));
        QCOMPARE(qRound64(sch5->fld_303_BaseAmt.value() * 100), qint64(1493005));
        QCOMPARE(qRound64(sch5->fld_30300.value() * 100), qint64(1493005));
        QCOMPARE(qRound64(calculated.t1()->fld_303.value() * 100), qint64(1493005));
    }

    // The province hooks are handed the person's own Schedules 2, 3 and 5 and
    // T1206 (null when the person has none), in the calculation and in the review.
    void pluginReceivesThePersonsForms_data()
    {
        QTest::addColumn<bool>("withSchedules");
        QTest::newRow("Schedules 2, 3 and 5, T1206") << true;
        QTest::newRow("neither") << false;
    }
    void pluginReceivesThePersonsForms()
    {
        QFETCH(bool, withSchedules);
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_Sch2* sch2 = withSchedules ? ensureForm<TaxData_Sch2>(me, FORM_SCH2) : nullptr;
        TaxData_Sch5* sch5 = withSchedules ? ensureForm<TaxData_Sch5>(me, FORM_SCH5) : nullptr;
        TaxData_Sch3* sch3 = withSchedules ? ensureForm<TaxData_Sch3>(me, FORM_SCH3) : nullptr;
        CTaxData_Form* t1206 = withSchedules ? me.GetFormData(FORM_T1206, 0, true) : nullptr;
        addT4(me)->box_14 = 40000.00;

        QString path;
        CMultiProvsTaxMgr::getProvLibFilePath(PROV_ON, path);
        QLibrary plugin(path);
        using Received = const void* (*)(const char*);
        auto received = reinterpret_cast<Received>(plugin.resolve("ReceivedForm"));
        auto forget = reinterpret_cast<void (*)()>(plugin.resolve("ForgetReceivedForms"));
        QVERIFY(received && forget);
        forget();
        family->Calculate(FROM_NONE, nullptr);
        ValidateRecordList records;
        me.Validate(0, records);
        freeValidateRecords(records);

        QCOMPARE(received("before.sch2"), static_cast<const void*>(sch2));
        QCOMPARE(received("before.sch5"), static_cast<const void*>(sch5));
        QCOMPARE(received("before.formInfo.sch5"), static_cast<const void*>(sch5));
        QCOMPARE(received("after.sch2"), static_cast<const void*>(sch2));
        QCOMPARE(received("before.sch3"), static_cast<const void*>(sch3));
        QCOMPARE(received("after.sch3"), static_cast<const void*>(sch3));
        QCOMPARE(received("before.t1206"), static_cast<const void*>(t1206));
        QCOMPARE(received("after.t1206"), static_cast<const void*>(t1206));
        QCOMPARE(received("validate.t1206"), static_cast<const void*>(t1206));
        QCOMPARE(received("credit.sch5"), static_cast<const void*>(sch5));
        QCOMPARE(received("validate.sch2"), static_cast<const void*>(sch2));
        QCOMPARE(received("validate.sch5"), static_cast<const void*>(sch5));
        plugin.unload();
    }

    void maritalChangeDateComesFromAnEditOfSchedule5Only()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* sch5 = ensureForm<TaxData_Sch5>(me, FORM_SCH5);
        me.t1()->fld_nMaritalStatus = MARITAL_MARRIED;  // married in 2024, spouse files alone
        me.t1()->fld_m_bMarritalChange = 1;
        const QDate changed(2024, 6, 1);
        CTaxData_Form wizard{ENUMTYPE_TAXWIZARD(FORM_SCH5)};
        sch5->fld_ws_maritalchange_date = changed;
        family->Calculate(FROM_TAXWIZARD, &wizard);
        QVERIFY(!me.t1()->fld_ws_maritalchg_date.IsValid());
        sch5->fld_ws_maritalchange_date = changed;
        family->Calculate(FROM_FORM, sch5);
        QCOMPARE(me.t1()->fld_ws_maritalchg_date.date(), changed);
        QCOMPARE(sch5->fld_ws_maritalchange_date.date(), changed);
    }

    void filingAuthorisationTakesThePreparerButNoPassword()
    {
        TaxPreparerInfo::setSource([] {
            TaxPreparerInfo p;
            p.businessName = "Ledger & Co";
            p.efileNumber = "K1234";
            return p;
        });
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        auto* t183 = dynamic_cast<TaxData_T183New*>(me.GetFormData(DocForm::T183, 0, true));
        auto* t185 = dynamic_cast<TaxData_T185*>(me.GetFormData(DocForm::T185, 0, true));
        QVERIFY(t183 && t185);
        addT4(me)->box_14 = 60000.00;  // a balance owing: no tax deducted
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(QString(t183->fld_busi_name.str()), QString("Ledger & Co"));
        QCOMPARE(QString(t183->fld_efilenum.str()), QString("K1234"));
        QCOMPARE(QString(t183->fld_sin.str()), QString("046454286"));
        // Balance owing 6656.62 (see the T4 return above) is the debit amount.
        QCOMPARE_MONEY(t185->fld_debit_amount, 6656.62);
        // A number of the form's own stays.
        t183->fld_efilenum = "Z9";
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(QString(t183->fld_efilenum.str()), QString("Z9"));
        // The EFILE password stays in the secret store: neither form holds one.
        for (CTaxData_Form* form : {static_cast<CTaxData_Form*>(t183), static_cast<CTaxData_Form*>(t185)}) {
            QMap<QString, QString> values;
            form->writeToStringMap(values);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                QVERIFY2(!it.key().contains("pass", Qt::CaseInsensitive), qPrintable(it.key()));
        }
        TaxPreparerInfo::setSource(nullptr);
    }

    void sharedSlipWithoutTwinLosesItsLink()
    {
        auto family = newFamily(true);
        TaxData_Slip_T3* t3 = addT3(*family->primary(), 100.0);
        TaxData_Slip_T3* twin = addT3(*family->spouse(), 100.0);
        share(*family, t3, twin);
        QVERIFY(family->primary()->GetSharedSlipID(t3) > 0);
        family->spouse()->RemoveSlipData(twin);
        family->Calculate(FROM_SLIP, t3);
        QCOMPARE(family->primary()->GetSharedSlipID(t3), 0);
    }

    void sharedSlipEditReachesItsTwin()
    {
        auto family = newFamily(true);
        TaxData_Slip_T3* t3 = addT3(*family->primary(), 100.0);
        TaxData_Slip_T3* twin = addT3(*family->spouse(), 100.0);
        share(*family, t3, twin);
        t3->box_22 = 321.00;
        family->Calculate(FROM_SLIP, t3);
        QCOMPARE_MONEY(twin->box_22, 321.00);
    }
};

QTEST_MAIN(TestCalculation)
#include "tst_calculation.moc"
