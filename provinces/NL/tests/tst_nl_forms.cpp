// Schedules NL(S2) and NL(S11), the Newfoundland and Labrador credits form,
// T1129, T1272 and T1297 worked by hand from the 2024 figures, with their
// filing lines and stored layouts.
#include "CTaxData_T1129.h"
#include "CTaxData_T1272.h"
#include "Money.h"
#include "NLTestSupport.h"
#include "Netfile.h"
#include "TaxData_NL_Sch11.h"
#include "TaxData_NL_Sch2.h"
#include "TaxData_T1297.h"

using namespace NLTest;

namespace {

QStringList storedNames(const CTaxData_Form& form)
{
    QStringList names;
    for (const CField* f : form.fields())
        names << f->name();
    return names;
}

QList<int> filedCodes(CTaxData_Form& form)
{
    NetfileGenObjParamStru block;
    form.WriteNetfile(0, block);
    QList<int> codes;
    for (const auto& e : block.entries)
        codes << e.code;
    return codes;
}

} // namespace

class TestNLForms : public QObject
{
    Q_OBJECT
private slots:
    void schedule2WorkedThrough();
    void schedule2CannotBeClaimed();
    void schedule2AgeAmountEnteredStandsUpToTheComputedOne_data();
    void schedule2AgeAmountEnteredStandsUpToTheComputedOne();
    void schedule2DisabilityCapByAge();
    void schedule2FromTheSpouseLines();
    void schedule2FilingAndLayout();
    void schedule11WorkedThrough();
    void schedule11Months_data();
    void schedule11Months();
    void schedule11NothingRoomLeft();
    void schedule11TransferOnlyFromThisYear();
    void schedule11NewYear();
    void schedule11FilingAndLayout();
    void physicalActivityCredit_data();
    void physicalActivityCredit();
    void creditsReachLine47900();
    void researchCreditIsNeverNegative();
    void creditsFilingAndLayout();
    void equityCredit_data();
    void equityCredit();
    void equityCreditsFilingAndLayout();
};

// Spouse not in a coupled return: age amount 6,905 as computed, pension 1,500
// held at 1,000, tuition designated 6,000 held at 5,000: line 5 12,905. The
// spouse's taxable income 20,000 less 10,818 + 1,000 (line 10 11,818):
// line 11 8,182; line 12 12,905 - 8,182 = 4,723.
void TestNLForms::schedule2WorkedThrough()
{
    TaxData_NL_Sch2 s;
    s.m_facts.canClaim = true;
    s.m_facts.spouse65OrOver = true;
    s.computedAgeAmount = 6905.0;
    s.fld_2 = 1500.0;
    s.fld_4 = 6000.0;
    s.fld_SpTaxInc = 20000.0;
    s.fld_SpF58040 = 10818.0;
    s.fld_SpLine24 = 1000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_1, 6905.0);
    QCOMPARE_MONEY(s.fld_2, 1000.0);
    QCOMPARE_MONEY(s.fld_4, 5000.0);
    QCOMPARE_MONEY(s.fld_5, 12905.0);
    QCOMPARE_MONEY(s.fld_b4F59120, 11818.0);
    QCOMPARE_MONEY(s.fld_59120, 8182.0);
    QCOMPARE_MONEY(s.fld_result, 4723.0);
    std::list<CString> warnings;
    s.Warning(warnings);
    QVERIFY(warnings.empty());

    // The spouse's income no more than the spouse's credits: line 11 is 0, the
    // whole of line 5 transfers, and the preparer is asked to confirm.
    s.fld_SpTaxInc = 11000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_59120, 0.0);
    QCOMPARE_MONEY(s.fld_result, 12905.0);
    s.Warning(warnings);
    QCOMPARE(warnings, std::list<CString>{"Please confirm field 59120 of Provincial (Newfoundland and Labrador) "
                                          "Schedule 2, Spouse Adjusted Taxable Income, is zero."});
}

// Nothing can be transferred: lines 1 to 6, 10, 11 and 12 are 0 (line 11 too,
// so that no stale spouse income is filed), lines 7 to 9 and the spouse's tax
// stay, and there is nothing to confirm.
void TestNLForms::schedule2CannotBeClaimed()
{
    TaxData_NL_Sch2 s;
    s.m_facts.canClaim = true;
    s.computedAgeAmount = 3000.0;
    s.fld_SpTaxInc = 30000.0;
    s.fld_SpF26000 = 2610.0;
    s.fld_SpF58040 = 10818.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_59120, 19182.0);
    s.m_facts.canClaim = false;
    s.Calculate01();
    for (CFloatField* f : std::initializer_list<CFloatField*>{&s.fld_1, &s.fld_2, &s.fld_3, &s.fld_4, &s.fld_5,
                                                              &s.fld_SpTaxInc, &s.fld_b4F59120, &s.fld_59120,
                                                              &s.fld_result})
        QCOMPARE(f->value(), 0.0);
    QCOMPARE_MONEY(s.fld_SpF26000, 2610.0);
    QCOMPARE_MONEY(s.fld_SpF58040, 10818.0);
    std::list<CString> warnings;
    s.Warning(warnings);
    QVERIFY(warnings.empty());
    NetfileGenObjParamStru block;
    s.WriteNetfile(0, block);
    QVERIFY(!block.has(59120));
}

void TestNLForms::schedule2AgeAmountEnteredStandsUpToTheComputedOne_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("coupled");
    QTest::addColumn<double>("entered");
    QTest::addColumn<double>("line1");
    QTest::newRow("entered below") << true << false << 3000.0 << 3000.0;
    QTest::newRow("entered above") << true << false << 7000.0 << 6905.0;
    QTest::newRow("not entered") << false << false << 3000.0 << 6905.0;
    QTest::newRow("coupled: the spouse's own") << false << true << 3000.0 << 3000.0;
}

void TestNLForms::schedule2AgeAmountEnteredStandsUpToTheComputedOne()
{
    QFETCH(bool, overwrite);
    QFETCH(bool, coupled);
    QFETCH(double, entered);
    QFETCH(double, line1);
    TaxData_NL_Sch2 s;
    s.m_facts.canClaim = true;
    s.setCoupledReturn(coupled);
    s.computedAgeAmount = 6905.0;
    s.fld_overwrite_5902 = overwrite;
    s.fld_1 = entered;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_1, line1);
}

// Line 3 at most 7,299, or 10,734 for a spouse under 18.
void TestNLForms::schedule2DisabilityCapByAge()
{
    TaxData_NL_Sch2 s;
    s.m_facts.canClaim = true;
    s.m_facts.spouse18OrOver = false;
    s.fld_3 = 12000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_3, 10734.0);
    s.m_facts.spouse18OrOver = true;
    s.fld_3 = 12000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_3, 7299.0);
}

// Through the manager, not coupled: a spouse of 70 with net income 40,000 has
// 6,905 - (40,000 - 37,842) x 15% = 6,905 - 323.70 = 6,581.30 of age amount.
// The spouse's taxable income up to 43,198 is line 6 itself; above, the tax at
// the lowest rate: 60,000 -> 3,758.23 + 16,802 x 14.5% = 2,436.29; 6,194.52
// / 8.7% = 71,201.379 -> 71,201.38.
void TestNLForms::schedule2FromTheSpouseLines()
{
    NLReturn r({63, 188, 64});
    r.income(30000.0, 30000.0);
    r.spouse(40000.0);
    r.t1.fld_DOBSpouse = QDate(1954, 4, 1);
    r.t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = 40000.0;
    r.calculate();
    TaxData_NL_Sch2* s = r.manager.nlSch2();
    QVERIFY(s->m_facts.canClaim);
    QCOMPARE_MONEY(s->computedAgeAmount, 6581.30);
    QCOMPARE_MONEY(s->fld_1, 6581.30);
    QCOMPARE_MONEY(s->fld_SpTaxInc, 40000.0);
    r.t1.m_wsSpouseInc.fld_SpouseIncomeLine260 = 60000.0;
    r.calculate();
    QCOMPARE_MONEY(s->fld_SpF26000, 6194.52);
    QCOMPARE_MONEY(s->fld_SpTaxInc, 71201.38);
    QCOMPARE_MONEY(r.nl428().fld_spouse_transfer, s->fld_result);
}

void TestNLForms::schedule2FilingAndLayout()
{
    TaxData_NL_Sch2 s;
    s.fld_1 = 1.0;
    s.fld_2 = 2.0;
    s.fld_3 = 3.0;
    s.fld_4 = 4.0;
    s.fld_59120 = 5.0;
    QCOMPARE(filedCodes(s), (QList<int>{59020, 59050, 59070, 59090, 59120}));
    QCOMPARE(storedNames(s), (QStringList{"fld_overwrite_5902", "fld_1", "fld_2", "fld_3", "fld_4", "fld_5",
                                          "fld_SpF26000", "fld_SpTaxInc", "fld_SpF58040", "fld_SpLine24",
                                          "fld_SpF58560", "fld_b4F59120", "fld_59120", "fld_result"}));
}

// Unused 2,000 from earlier years, tuition 3,000 and 4 full-time months (800):
// line 5 3,800, line 6 5,800. Room: 20,000 - 16,500 = 3,500 (line 9): the
// unused 2,000 first (line 10), then 1,500 of this year's (line 12); 3,500 on
// line 13. Unused 5,800 - 3,500 = 2,300 (line 16); at most 3,800 - 1,500 =
// 2,300 transfers, so 3,000 entered becomes 2,300 and nothing is carried.
void TestNLForms::schedule11WorkedThrough()
{
    TaxData_NL_Sch11 s;
    s.fld_1 = 2000.0;
    s.fld_2 = 3000.0;
    s.fld_ColC_Edu_Month = 4.0;
    s.fld_7 = 20000.0;
    s.fld_8 = 16500.0;
    s.fld_20_request = 3000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_4, 800.0);
    QCOMPARE_MONEY(s.fld_5, 3800.0);
    QCOMPARE_MONEY(s.fld_6, 5800.0);
    QCOMPARE_MONEY(s.fld_9, 3500.0);
    QCOMPARE_MONEY(s.fld_10, 2000.0);
    QCOMPARE_MONEY(s.fld_12, 1500.0);
    QCOMPARE_MONEY(s.fld_13, 3500.0);
    QCOMPARE_MONEY(s.fld_16, 2300.0);
    QCOMPARE_MONEY(s.fld_19, 2300.0);
    QCOMPARE_MONEY(s.fld_20, 2300.0);
    QCOMPARE_MONEY(s.fld_21, 0.0);
}

// 60 a part-time month, 200 a full-time one; with box 32005 every month is
// full-time, a year at most (the months given may pass 12, which the check
// reports): 8 + 8 counts 12 x 200 = 2,400, not 16 x 200.
void TestNLForms::schedule11Months_data()
{
    QTest::addColumn<double>("partTime");
    QTest::addColumn<double>("fullTime");
    QTest::addColumn<bool>("box32005");
    QTest::addColumn<double>("line3");
    QTest::addColumn<double>("line4");
    QTest::addColumn<int>("messages");
    QTest::newRow("4 and 8") << 4.0 << 8.0 << false << 240.0 << 1600.0 << 0;
    QTest::newRow("4 and 8, box 32005") << 4.0 << 8.0 << true << 0.0 << 2400.0 << 0;
    QTest::newRow("8 and 8") << 8.0 << 8.0 << false << 480.0 << 1600.0 << 1;
    QTest::newRow("8 and 8, box 32005") << 8.0 << 8.0 << true << 0.0 << 2400.0 << 1;
    QTest::newRow("15 and -2") << 15.0 << -2.0 << false << 720.0 << 0.0 << 0;
}

void TestNLForms::schedule11Months()
{
    QFETCH(double, partTime);
    QFETCH(double, fullTime);
    QFETCH(bool, box32005);
    QFETCH(double, line3);
    QFETCH(double, line4);
    QFETCH(int, messages);
    TaxData_NL_Sch11 s;
    s.fld_ColB_Edu_Month = partTime;
    s.fld_ColC_Edu_Month = fullTime;
    s.m_bTicked32005 = box32005;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_3, line3);
    QCOMPARE_MONEY(s.fld_4, line4);
    std::list<CString> list;
    QCOMPARE(s.Validate(0, list), messages);
    if (messages)
        QCOMPARE(list.front(), CString("Total number of months for field 5916 and 5918 in Schedule 11 cannot exceed 12."));
}

// Taxable income below the other credits: nothing claimed; the carry-forward is
// line 6 less the transfer (this year's 3,000 may go, up to 3,000).
void TestNLForms::schedule11NothingRoomLeft()
{
    TaxData_NL_Sch11 s;
    s.fld_1 = 1000.0;
    s.fld_2 = 3000.0;
    s.fld_7 = 9000.0;
    s.fld_8 = 10818.0;
    s.fld_20_request = 1200.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_13, 0.0);
    QCOMPARE_MONEY(s.fld_19, 3000.0);
    QCOMPARE_MONEY(s.fld_21, 4000.0 - 1200.0);
}

// Line 5 of 7,000 with 1,000 claimed this year: at most 4,000 transfers.
void TestNLForms::schedule11TransferOnlyFromThisYear()
{
    TaxData_NL_Sch11 s;
    s.fld_1 = 500.0;
    s.fld_2 = 7000.0;
    s.fld_7 = 11500.0;
    s.fld_8 = 10000.0;
    s.fld_20_request = 6000.0;
    s.Calculate01();
    QCOMPARE_MONEY(s.fld_10, 500.0);
    QCOMPARE_MONEY(s.fld_12, 1000.0);
    QCOMPARE_MONEY(s.fld_19, 4000.0);
    QCOMPARE_MONEY(s.fld_20, 4000.0);
}

// Last year's carry-forward becomes line 1; a carry-forward below the money
// margin is not worth importing (read from a file as it stands).
void TestNLForms::schedule11NewYear()
{
    TaxData_NL_Sch11 s;
    s.readFromStringMap({{QStringLiteral("fld_21"), QStringLiteral("0.008")}});
    QVERIFY(!s.ShouldBeImported(0, PROV_NL));
    s.readFromStringMap({{QStringLiteral("fld_21"), QStringLiteral("0.009")}});
    QVERIFY(s.ShouldBeImported(0, PROV_NL));
    s.fld_21 = 1200.0;
    s.fld_2 = 3000.0;
    s.ChangeToNewYearData(false);
    QCOMPARE_MONEY(s.fld_1, 1200.0);
}

void TestNLForms::schedule11FilingAndLayout()
{
    TaxData_NL_Sch11 s;
    s.fld_2 = 1.0;
    s.fld_3 = 2.0;
    s.fld_4 = 3.0;
    s.fld_20 = 4.0;
    QCOMPARE(filedCodes(s), (QList<int>{59140, 59160, 59180, 59200}));
    QCOMPARE(storedNames(s),
             (QStringList{"fld_1", "fld_2", "fld_ColB_Edu_Month", "fld_3", "fld_ColC_Edu_Month", "fld_4", "fld_5",
                          "fld_6", "fld_7", "fld_8", "fld_9", "fld_10", "fld_11", "fld_12", "fld_13", "fld_14",
                          "fld_15", "fld_16", "fld_17", "fld_18", "fld_19", "fld_20", "fld_21", "fld_20_request"}));
}

// 17.4% of up to 2,000 of expenses less the assistance and what others claim:
//   1,500 + 900: line 3 2,000, credit 348.00
//   1,000 with 400 claimed by others: 600, 104.40
//   assistance above the receipts: 0
//   a negative "claimed by others" counts as none: 2,000, 348.00
void TestNLForms::physicalActivityCredit_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("assistance");
    QTest::addColumn<double>("others");
    QTest::addColumn<double>("line5");
    QTest::addColumn<double>("credit");
    QTest::newRow("2,400") << 1500.0 << 900.0 << 0.0 << 0.0 << 2000.0 << 348.0;
    QTest::newRow("claimed by others") << 1000.0 << 0.0 << 0.0 << 400.0 << 600.0 << 104.40;
    QTest::newRow("assistance") << 300.0 << 0.0 << 500.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative by others") << 1500.0 << 900.0 << 0.0 << -500.0 << 2000.0 << 348.0;
}

void TestNLForms::physicalActivityCredit()
{
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(double, assistance);
    QFETCH(double, others);
    QFETCH(double, line5);
    QFETCH(double, credit);
    TaxData_NL_Credit c;
    c.fld_Rows[0].amount = first;
    c.fld_Rows[13].amount = second;
    c.fld_assistance = assistance;
    c.fld_AmtByOther = others;
    c.Calculate01();
    QCOMPARE_MONEY(c.fld_62000, line5);
    QCOMPARE_MONEY(c.fld_PACredit, credit);
    QCOMPARE_MONEY(c.fld_TotalCredit, credit);
}

// The credits form through the manager: physical activity 348.00 (above);
// T1129 10,000 + 2,500 = 12,500 x 15% = 1,875 plus 300 from a partnership:
// 2,175 on line 8; 2,523.00 on T1 line 47900. With the T1129 removed, what it
// put on line 8 goes (348.00); a line 8 typed then stands (348 + 400 = 748.00).
void TestNLForms::creditsReachLine47900()
{
    NLReturn r({63, 188, 128});
    r.income(30000.0, 30000.0);
    r.credits().fld_Rows[0].amount = 1500.0;
    r.credits().fld_Rows[1].amount = 900.0;
    CTaxData_T1129* t1129 = r.manager.t1129();
    t1129->fld_Rows[0].amount = 10000.0;
    t1129->fld_Rows[1].amount = 2500.0;
    t1129->fld_credit_from_partnership = 300.0;
    r.credits().fld_T1129Credit = 999.0;
    r.calculate();
    QCOMPARE_MONEY(t1129->fld_totalexpafterrate, 1875.0);
    QCOMPARE_MONEY(t1129->fld_totalcredit, 2175.0);
    QCOMPARE_MONEY(r.credits().fld_T1129Credit, 2175.0);
    QCOMPARE_MONEY(r.t1.fld_479, 2523.0);

    r.manager.FreeFormData(t1129, true);
    r.calculate();
    QCOMPARE_MONEY(r.credits().fld_T1129Credit, 0.0);
    QCOMPARE_MONEY(r.t1.fld_479, 348.0);
    r.credits().fld_T1129Credit = 400.0;
    r.calculate();
    QCOMPARE_MONEY(r.t1.fld_479, 748.0);
}

// The research credit is refundable: expenditure rows or allocated credits
// typed below 0 count as none (10,000 and -4,000: 1,500, not 900), and so
// does a line 8 typed below 0 on the credits form.
void TestNLForms::researchCreditIsNeverNegative()
{
    CTaxData_T1129 t;
    QCOMPARE(t.fld_year.str(), CString("2024"));
    t.fld_Rows[0].amount = 10000.0;
    t.fld_Rows[1].amount = -4000.0;
    t.fld_credit_from_trust = -100.0;
    t.Calculate01();
    QCOMPARE_MONEY(t.fld_totalcredit, 1500.0);
    TaxData_NL_Credit c;
    c.fld_T1129Credit = -250.0;
    c.Calculate01();
    QCOMPARE_MONEY(c.fld_TotalCredit, 0.0);
    NetfileGenObjParamStru block;
    t.WriteNetfile(0, block);
    QVERIFY(block.entries.empty());
}

void TestNLForms::creditsFilingAndLayout()
{
    TaxData_NL_Credit c;
    c.fld_62000 = 600.0;
    QCOMPARE(filedCodes(c), QList<int>{62000});
    const QStringList names = storedNames(c);
    QCOMPARE(names.size(), 78);
    QCOMPARE(names.mid(0, 5), (QStringList{"fld_date_1", "fld_description_1", "fld_FamMember_1", "fld_program_1",
                                           "fld_amount_1"}));
    QCOMPARE(names.mid(65, 5), (QStringList{"fld_date_14", "fld_description_14", "fld_FamMember_14",
                                            "fld_program_14", "fld_amount_14"}));
    QCOMPARE(names.mid(70), (QStringList{"fld_TotalAmount", "fld_assistance", "fld_after_assistance",
                                         "fld_AmtByOther", "fld_62000", "fld_PACredit", "fld_T1129Credit",
                                         "fld_TotalCredit"}));
    CTaxData_T1129 t;
    const QStringList research = storedNames(t);
    QCOMPARE(research.size(), 39);
    QCOMPARE(research.mid(0, 3), (QStringList{"fld_year", "fld_expdetail_1", "fld_expamt_1"}));
    QCOMPARE(research.mid(33), (QStringList{"fld_totalexp", "fld_totalexpafterrate", "fld_credit_from_partnership",
                                            "fld_credit_from_trust", "fld_line5", "fld_totalcredit"}));
}

// T1272 (T1297 alike): line 3 this year's and last year's unused credit, at
// most 50,000 claimed, no more than the tax; the rest carried back in order:
//   60,000, tax 20,000: line 4 50,000, claim 20,000, line 9 40,000
//   9,000, no tax, carry-backs typed 5,000 each: 5,000, 4,000, 0; line 14 0
//   9,000, no tax, a carry-back typed -200: none (not a raise of line 14)
void TestNLForms::equityCredit_data()
{
    QTest::addColumn<double>("receipts");
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("typedBack");
    QTest::addColumn<double>("claim");
    QTest::addColumn<double>("available");
    QTest::addColumn<double>("back1");
    QTest::addColumn<double>("back2");
    QTest::addColumn<double>("forward");
    QTest::newRow("60,000") << 60000.0 << 20000.0 << 0.0 << 20000.0 << 40000.0 << 0.0 << 0.0 << 40000.0;
    QTest::newRow("carry-backs") << 9000.0 << 0.0 << 5000.0 << 0.0 << 9000.0 << 5000.0 << 4000.0 << 0.0;
    QTest::newRow("negative carry-back") << 9000.0 << 0.0 << -200.0 << 0.0 << 9000.0 << 0.0 << 0.0 << 9000.0;
}

void TestNLForms::equityCredit()
{
    QFETCH(double, receipts);
    QFETCH(double, tax);
    QFETCH(double, typedBack);
    QFETCH(double, claim);
    QFETCH(double, available);
    QFETCH(double, back1);
    QFETCH(double, back2);
    QFETCH(double, forward);
    CTaxData_T1272 t1272;
    TaxData_T1297 t1297;
    for (NLEquityTaxCredit* t : {static_cast<NLEquityTaxCredit*>(&t1272), static_cast<NLEquityTaxCredit*>(&t1297)}) {
        t->fld_credit = receipts;
        t->fld_line57_NLtax = tax;
        t->fld_carryBack1_request = typedBack;
        t->fld_carryBack2_request = typedBack;
        t->fld_carryBack3_request = typedBack;
        t->Calculate01();
        QCOMPARE_MONEY(t->fld_maxallowable_credit, qMin(receipts, 50000.0));
        QCOMPARE_MONEY(t->fld_current_year_claim, claim);
        QCOMPARE_MONEY(t->fld_unused_credit_available, available);
        QCOMPARE_MONEY(t->fld_carryBack1, back1);
        QCOMPARE_MONEY(t->fld_carryBack2, back2);
        QCOMPARE_MONEY(t->fld_carryBack3, 0.0);
        QCOMPARE_MONEY(t->fld_unused_credit_forward, forward);
    }
}

void TestNLForms::equityCreditsFilingAndLayout()
{
    CTaxData_T1272 t1272;
    TaxData_T1297 t1297;
    for (NLEquityTaxCredit* t : {static_cast<NLEquityTaxCredit*>(&t1272), static_cast<NLEquityTaxCredit*>(&t1297)}) {
        t->fld_credit = 1234.5;
        t->fld_carryBack1 = 10.25;
        t->fld_carryBack2 = 20.0;
        t->fld_carryBack3 = 30.0;
    }
    NetfileGenObjParamStru block;
    t1272.WriteNetfile(0, block);
    QCOMPARE(filedCodes(t1272), (QList<int>{61770, 61780, 61790, 61800}));
    QCOMPARE(block.valueOf(61770), CString("1234.50"));
    NetfileGenObjParamStru resort;
    t1297.WriteNetfile(0, resort);
    QCOMPARE(filedCodes(t1297), (QList<int>{61740, 61830, 61840, 61850}));
    QCOMPARE(resort.valueOf(61740), CString("1234"));  // 1,234.50: the cents dropped
    QCOMPARE(resort.valueOf(61830), CString("10.25"));
    const QStringList middle = {"fld_unused_credit", "fld_total_credit", "fld_maxallowable_credit",
                                "fld_line57_NLtax", "fld_current_year_claim", "fld_total_credit_1",
                                "fld_current_year_claim_1", "fld_unused_credit_available"};
    const QStringList end = {"fld_total_credit_applied", "fld_unused_credit_forward"};
    QCOMPARE(storedNames(t1272), QStringList("fld_6177") + middle + QStringList({"fld_6178", "fld_6179", "fld_6180"}) + end
                                     + QStringList({"fld_6178_request", "fld_6179_request", "fld_6180_request"}));
    QCOMPARE(storedNames(t1297), QStringList("fld_61740") + middle + QStringList({"fld_6183", "fld_6184", "fld_6185"}) + end
                                     + QStringList({"fld_6183_request", "fld_6184_request", "fld_6185_request"}));
    QCOMPARE(t1272.fld_credit.lineCode(), 6177);
    QCOMPARE(t1297.fld_carryBack3.lineCode(), 6185);
}

QTEST_MAIN(TestNLForms)
#include "tst_nl_forms.moc"
