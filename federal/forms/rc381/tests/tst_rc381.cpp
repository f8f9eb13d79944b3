#include "Money.h"
#include "MoneyCompare.h"
#include "MyDataStream.h"
#include "Netfile.h"
#include "TaxData_RC381.h"
#include <QtTest>
#include <memory>

namespace {

// An RC381 as the driver leaves it: T4 pensionable earnings under each plan
// (lines 1 and 2), contributions deducted (boxes 16 and 17), self-employment
// earnings, the province of residence and the months under each plan.
struct Case
{
    double cppEarnings = 0.0;
    double qppEarnings = 0.0;
    double box16 = 0.0;
    double box17 = 0.0;
    double selfEmployed = 0.0;
    int province = PROV_ON;
};

std::unique_ptr<TaxData_RC381> calculated(const Case& c)
{
    auto f = std::make_unique<TaxData_RC381>();
    f->setMainTaxProvince(ENUMTYPE_PROVINCE(c.province));
    f->m_cppMonths = 12;
    f->m_qppMonths = 12;
    f->m_selfEmpIncomeForCPP = c.selfEmployed;
    f->fld_Part3_CPPPaid = c.box16;
    f->fld_QPPPaid = c.box17;
    f->mockCPPQPPMonthIfNeeded();
    f->fld_50339 = c.cppEarnings;
    f->fld_50329 = c.qppEarnings;
    f->Calculate01();
    return f;
}

struct T1Lines
{
    double l30800 = 0, l44800 = 0, l22200 = 0, l22215 = 0, l31000 = 0, l42100 = 0;
};

T1Lines handOver(const TaxData_RC381& f)
{
    T1Lines t;
    f.getCPPRelatedAmounts(t.l30800, t.l44800, t.l22200, t.l22215, t.l31000, t.l42100);
    return t;
}

} // namespace

Q_DECLARE_METATYPE(Case)

class TestRC381 : public QObject
{
    Q_OBJECT

private slots:
    void newFormHoldsItsRecordInOrder()
    {
        TaxData_RC381 f;
        QCOMPARE(int(f.fields().size()), 269);
        QCOMPARE(f.fields().front()->name(), CString("fld_iCPT30Filed"));
        QCOMPARE(f.fields().back()->name(), CString("fld_Part4_F22200"));
        QCOMPARE(f.fld_A.value(), 12.0);
        QCOMPARE(f.fld_B.value(), 12.0);
        QCOMPARE(f.fld_iCPT30Filed.value(), -1);
        QCOMPARE(f.m_selfEmpCPPMonths, 12);
        int coded = 0;
        for (const CField* field : f.fields())
            coded += field->lineCode() != 0;
        QCOMPARE(coded, 11);
    }

    void recordReadsBackFieldForField()
    {
        auto f = calculated({30000, 40000, 1576.75, 2336.00});
        QByteArray bytes;
        {
            MyDataStream ar(&bytes);
            f->Serialize(kCurrentFileVersion, gSerializeKey, ar);
        }
        TaxData_RC381 back;
        MyDataStream ar(bytes);
        back.Serialize(kCurrentFileVersion, gSerializeKey, ar);
        QCOMPARE(back.fld_Part3b_line87.value(), f->fld_Part3b_line87.value());
        QCOMPARE(back.fld_F22215_Part3b.value(), f->fld_F22215_Part3b.value());
        // The CPP share is stored with four decimals.
        QCOMPARE(back.fld_CPPRate.value(), 0.4286);
    }

    // CPP T4 30000 (1576.75 deducted) and Quebec T4 40000 (2336.00), worked by hand.
    void twoPlansSplitTheEarnings()
    {
        auto f = calculated({30000, 40000, 1576.75, 2336.00});
        QCOMPARE_MONEY(f->fld_CPPPart_YAMPE, 31371.43);   // line 7: 73200 x 3/7
        QCOMPARE_MONEY(f->fld_CPPPart_YMPE, 29357.14);    // line 8: 68500 x 3/7
        QCOMPARE_MONEY(f->fld_CPPPart_BasicExemption, 1500.00);  // line 9
        QCOMPARE_MONEY(f->fld_IncSubjCPP2ndCntr, 642.86);  // line 15: 30000 - 29357.14
        QCOMPARE_MONEY(f->fld_NetCPPInc, 27857.14);       // line 18
        QCOMPARE_MONEY(f->fld_Part3_BaseCPPPaid, 1311.75);  // line 20
        QCOMPARE_MONEY(f->fld_BaseCPPPayable, 1378.93);   // line 22: 27857.14 x 4.95%
        QCOMPARE_MONEY(f->fld_2ndCPPPayable, 25.71);      // line 26: 642.86 x 4%
        QCOMPARE_MONEY(f->fld_QPPPart_YAMPE, 41828.57);   // line 27
        QCOMPARE_MONEY(f->fld_IncSubjQPP2ndCntr, 857.14);  // line 35: 40000 - 39142.86
        QCOMPARE_MONEY(f->fld_NetQPPInc, 37142.86);       // line 38
        QCOMPARE_MONEY(f->fld_BaseQPPPaid, 1971.00);      // line 40: 2336 x 5.4 / 6.4
        QCOMPARE_MONEY(f->fld_BaseQPPPayable, 2005.71);   // line 42
        QCOMPARE_MONEY(f->fld_2ndQPPPayable, 34.29);      // line 46
        QCOMPARE_MONEY(f->fld_TotalEnhPayable, 650.00);   // line 59
        QCOMPARE_MONEY(f->fld_ExtraBasePaid, -101.89);    // line 53: 3282.75 - 3384.64
        QCOMPARE_MONEY(f->fld_EmpPaidExtra, -181.89);     // line 69
        // Part 3b: what was paid is claimed, nothing overpaid.
        const T1Lines t = handOver(*f);
        QCOMPARE_MONEY(t.l30800, 3282.75);
        QCOMPARE_MONEY(t.l22215, 630.00);
        QCOMPARE_MONEY(t.l44800, 0.0);
        QCOMPARE_MONEY(f->fld_F30800_Part3a, 0.0);
    }

    // Employment only, worked by hand at 4.95% (CPP) or 5.4% (QPP), 1% and 4%.
    void employment_data()
    {
        QTest::addColumn<Case>("c");
        QTest::addColumn<double>("line30800");
        QTest::addColumn<double>("line22215");
        QTest::addColumn<double>("line44800");
        // Quebec T4 60000 with 3616.00 QPP: 56500 x 5.4% = 3051.00 and x 1% = 565.00.
        QTest::newRow("Quebec T4 60000") << Case{0, 60000, 0, 3616.00} << 3051.00 << 565.00 << 0.0;
        // CPP T4 60000 only: 56500 x 4.95% = 2796.75 and 565.00.
        QTest::newRow("CPP T4 60000") << Case{60000, 0, 3361.75, 0} << 2796.75 << 565.00 << 0.0;
        // Quebec T4 30000 with 2000 QPP deducted against 26500 x 6.4% = 1696.00:
        // Part 3a, 304.00 overpaid; 30800 = 1431.00 (5.4%), 22215 = 265.00.
        QTest::newRow("Quebec overpaid") << Case{0, 30000, 0, 2000.00} << 1431.00 << 265.00 << 304.00;
    }
    void employment()
    {
        QFETCH(Case, c);
        QFETCH(double, line30800);
        QFETCH(double, line22215);
        QFETCH(double, line44800);
        auto f = calculated(c);
        const T1Lines t = handOver(*f);
        QCOMPARE_MONEY(t.l30800, line30800);
        QCOMPARE_MONEY(t.l22215, line22215);
        QCOMPARE_MONEY(t.l44800, line44800);
        QCOMPARE_MONEY(t.l42100, 0.0);
        QVERIFY(f->usePart3OtherwisePart4());
    }

    // CPP T4 30000 and Quebec T4 20000 with exactly the required contributions
    // (27900 x 5.95% = 1660.05; 18600 x 6.4% = 1190.40) and 20000 of self-employment
    // in Ontario: the T4s cover 27900 + 18600 = 46500 of the 65000, so 18500 pays
    // 9.9% + 2% = 1831.50 + 370.00, and earnings of 70000 pass 68500 by 1500 at 8%
    // = 120.00: 42100 = 2321.50; 31000 = 915.75; 22200 = 185.00 + 915.75 + 185.00 +
    // 60.00 + 60.00 = 1405.75; 30800 = 1381.05 + 1004.40 = 2385.45; 22215 = 279 + 186.
    void selfEmploymentBesideBothPlans()
    {
        auto f = calculated({30000, 20000, 1660.05, 1190.40, 20000});
        QCOMPARE_MONEY(f->fld_EmpPaidExtra, 0.0);
        QCOMPARE_MONEY(f->fld_Part4_PensionIncCalc, 46500.00);   // line 28
        QCOMPARE_MONEY(f->fld_Part4_line46, 70000.00);
        QCOMPARE_MONEY(f->fld_Part4_CPPIncRoom, 18500.00);       // line 51
        QCOMPARE_MONEY(f->fld_Part4_SelfIncSubj1stCPP, 18500.00);  // line 61
        QCOMPARE_MONEY(f->fld_Part4_SelfIncSubj2ndCPP, 1500.00);   // line 70
        QCOMPARE_MONEY(f->fld_Part4_TotalCntrPayable, 2321.50);  // line 75
        QVERIFY(!f->usePart3OtherwisePart4());
        const T1Lines t = handOver(*f);
        QCOMPARE_MONEY(t.l42100, 2321.50);
        QCOMPARE_MONEY(t.l31000, 915.75);
        QCOMPARE_MONEY(t.l22200, 1405.75);
        QCOMPARE_MONEY(t.l30800, 2385.45);
        QCOMPARE_MONEY(t.l22215, 465.00);
        QCOMPARE_MONEY(t.l44800, 0.0);
    }

    // A Quebec resident's self-employment is for the Quebec return: Part 4 counts
    // nothing and the T1 takes Part 3 (30000 x: 26500 x 5.4% = 1431.00, 265.00).
    void quebecResidentsSelfEmploymentStaysOut()
    {
        auto f = calculated({0, 30000, 0, 1696.00, 20000, PROV_QC});
        QCOMPARE_MONEY(f->fld_PensionSelfInc, 0.0);
        QCOMPARE_MONEY(f->fld_Part4_TotalSelfInc, 0.0);
        QVERIFY(f->usePart3OtherwisePart4());
        const T1Lines t = handOver(*f);
        QCOMPARE_MONEY(t.l42100, 0.0);
        QCOMPARE_MONEY(t.l31000, 0.0);
        QCOMPARE_MONEY(t.l22200, 0.0);
        QCOMPARE_MONEY(t.l30800, 1431.00);
        QCOMPARE_MONEY(t.l22215, 265.00);
    }

    void aPassThatFlipsPartsLeavesTheOtherEmpty()
    {
        auto f = calculated({0, 30000, 0, 2000.00});
        QVERIFY(f->usePart3aOtherwisePart3b());
        QVERIFY(IsPositiveAmount(f->fld_F44800_Part3a));
        f->fld_QPPPaid = 1696.00;
        f->Calculate01();
        QVERIFY(!f->usePart3aOtherwisePart3b());
        QCOMPARE(f->fld_F44800_Part3a.value(), 0.0);
        QCOMPARE(f->fld_F30800_Part3a.value(), 0.0);
        QCOMPARE_MONEY(f->fld_F30800_Part3b, 1431.00);
        f->fld_QPPPaid = 2000.00;
        f->Calculate01();
        QCOMPARE(f->fld_F30800_Part3b.value(), 0.0);
        QCOMPARE(f->fld_Part3b_line87.value(), 0.0);
    }

    void months_data()
    {
        QTest::addColumn<bool>("needed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<double>("month");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<double>("entered");
        QTest::addColumn<double>("lineA");
        QTest::addColumn<double>("lineC");
        QTest::newRow("stopped in May") << true << 0 << 5.0 << false << 12.0 << 4.0 << 24400.0;
        QTest::newRow("revoked in May") << true << 1 << 5.0 << false << 12.0 << 8.0 << 48800.0;
        QTest::newRow("stopped before the year") << true << 3 << 0.0 << false << 12.0 << 0.0 << 0.0;
        QTest::newRow("override 3 stands") << true << 2 << 0.0 << true << 3.0 << 3.0 << 18300.0;
        QTest::newRow("override 14 gives way") << true << 2 << 0.0 << true << 14.0 << 12.0 << 73200.0;
        QTest::newRow("override dropped") << false << -1 << 0.0 << true << 3.0 << 12.0 << 73200.0;
    }
    void months()
    {
        QFETCH(bool, needed);
        QFETCH(int, answer);
        QFETCH(double, month);
        QFETCH(bool, overwrite);
        QFETCH(double, entered);
        QFETCH(double, lineA);
        QFETCH(double, lineC);
        TaxData_RC381 f;
        f.m_cpt30AnswerNeeded = needed;
        f.fld_iCPT30Filed = answer;
        f.fld_CPT30_Month = month;
        f.fld_CPT30_Month2 = month;
        f.fld_overwrite_A = overwrite;
        f.fld_A = entered;
        f.mockCPPQPPMonthIfNeeded();
        QCOMPARE(f.fld_A.value(), lineA);
        QCOMPARE_MONEY(f.fld_YAMPE, lineC);
        QCOMPARE_MONEY(f.fld_YMPE, 68500.0 * lineA / 12);
        QCOMPARE_MONEY(f.fld_BasicExemption, 3500.0 * lineA / 12);
        QCOMPARE_MONEY(f.fld_Max2ndAdnCntr, 4700.0 * lineA / 12);
        QCOMPARE(f.fld_B.value(), 12.0);
        QCOMPARE_MONEY(f.fld_YAMPE_QPP, 73200.0);
    }

    void selfEmploymentMonths_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("box50372");
        QTest::addColumn<double>("box50374");
        QTest::addColumn<int>("monthsAfter70");
        QTest::addColumn<int>("months");
        QTest::newRow("election in July") << 0 << 7.0 << 0.0 << 0 << 6;
        QTest::newRow("revocation in April") << 1 << 0.0 << 4.0 << 0 << 9;
        // Turned 70 in June: April to June only.
        QTest::newRow("revocation in April, 70 in June") << 1 << 0.0 << 4.0 << 6 << 3;
        QTest::newRow("election in effect") << 1 << 0.0 << 0.0 << 0 << 0;
    }
    void selfEmploymentMonths()
    {
        QFETCH(int, status);
        QFETCH(double, box50372);
        QFETCH(double, box50374);
        QFETCH(int, monthsAfter70);
        QFETCH(int, months);
        TaxData_RC381 f;
        f.m_field372Allowed = true;
        f.m_field374Allowed = true;
        f.m_monthsAfter70OrDeath = monthsAfter70;
        f.fld_iSch8Filed = status;
        f.fld_372 = box50372;
        f.fld_374 = box50374;
        f.mockCPPQPPMonthIfNeeded();
        QCOMPARE(f.m_selfEmpCPPMonths, months);
    }

    void validation_data()
    {
        QTest::addColumn<bool>("needed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<double>("lineB");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("box50372");
        QTest::addColumn<double>("box50374");
        QTest::addColumn<QStringList>("messages");
        const QString answerCpt30 = "Please answer whether you filed form CPT30 and its elected month in the tax "
                                    "year to stop/revoke CPP contribution.";
        const QString earlier = "Field 50372 can only be earlier than the month elected in form CPT30; if same, "
                                "no need to claim field 50372.";
        const QString months = "CPPable months at line A cannot exceed QPPable months at line B.";
        const QString answerPart = "Please answer whether you made an election or revocation for self-employment "
                                   "income in prior years in part 3.";
        const QString both = "Field 372 and 374 cannot be claimed at the same time.";
        QTest::newRow("nothing to ask") << false << -1 << 12.0 << -1 << 0.0 << 0.0 << QStringList{};
        QTest::newRow("more CPP months than QPP") << false << -1 << 11.0 << -1 << 0.0 << 0.0 << QStringList{months};
        QTest::newRow("unanswered, 50372 set") << true << -1 << 12.0 << 0 << 4.0 << 0.0 << QStringList{answerCpt30};
        QTest::newRow("stop without month, 50372 set") << true << 0 << 12.0 << 0 << 4.0 << 0.0
                                                       << QStringList{answerCpt30, earlier};
        QTest::newRow("both boxes, status unanswered") << false << -1 << 12.0 << -1 << 4.0 << 6.0
                                                      << QStringList{answerPart, both};
    }
    void validation()
    {
        QFETCH(bool, needed);
        QFETCH(int, answer);
        QFETCH(double, lineB);
        QFETCH(int, status);
        QFETCH(double, box50372);
        QFETCH(double, box50374);
        QFETCH(QStringList, messages);
        TaxData_RC381 f;
        f.m_cpt30AnswerNeeded = needed;
        f.m_field372Allowed = true;
        f.m_field374Allowed = true;
        f.fld_iCPT30Filed = answer;
        f.fld_B = lineB;
        f.fld_iSch8Filed = status;
        f.fld_372 = box50372;
        f.fld_374 = box50374;
        std::list<CString> out;
        QCOMPARE(f.Validate(0, out), messages.size());
        QStringList got;
        for (const CString& m : out)
            got << m;
        QCOMPARE(got, messages);
    }

    void filingFields()
    {
        // A Quebec slip with no QPP deducted still files one cent.
        auto f = calculated({0, 30000, 0, 0});
        f->m_qppT4Count = 1;
        NetfileGenObjParamStru block;
        f->WriteNetfile(0, block);
        QCOMPARE(block.valueOf(50330), CString("0.01"));
        QCOMPARE(block.valueOf(50329), CString("30000"));
        QVERIFY(!block.has(50340));

        // Employment income and no T4 amounts: the CPP group, one cent.
        TaxData_RC381 none;
        none.m_hasEmploymentIncome = true;
        NetfileGenObjParamStru cpp;
        none.WriteNetfile(0, cpp);
        QCOMPARE(cpp.valueOf(50340), CString("0.01"));
        QVERIFY(!cpp.has(50330));

        // The election month as two digits; a Quebec form files no self-employment codes.
        auto q = calculated({0, 30000, 0, 1696.00, 0, PROV_QC});
        q->m_field372Allowed = true;
        q->fld_iSch8Filed = 0;
        q->fld_372 = 3.0;
        q->fld_373 = 500.0;
        NetfileGenObjParamStru quebec;
        q->WriteNetfile(0, quebec);
        QCOMPARE(quebec.valueOf(50372), CString("03"));
        QVERIFY(!quebec.has(50371) && !quebec.has(50373) && !quebec.has(50399));
    }
};

QTEST_MAIN(TestRC381)
#include "tst_rc381.moc"
