#include "Money.h"
#include "MoneyCompare.h"
#include "MyDataStream.h"
#include "Netfile.h"
#include "PageChecks.h"
#include "credits/TaxData_Sch11.h"
#include <QBuffer>
#include <QtTest>

using namespace PageChecks;

namespace {

// A schedule as the driver leaves it before Calculate01.
struct Case
{
    double fees = 0, slipFees = 0, limit = 0, foreign = 0, unused = 0;
    double taxInc = 0, credits = 0;
    bool allowed = true;
};

void enter(TaxData_Sch11& s, const Case& c)
{
    s.fld_320 = c.fees;
    s.fld_320_slips = c.slipFees;
    s.fld_CTC_limit = c.limit;
    s.fld_32001 = c.foreign;
    s.fld_Unused = c.unused;
    s.fld_TaxInc = c.taxInc;
    s.fld_CreditsFromS1 = c.credits;
    s.m_bCTCAllowed = c.allowed;
}

QStringList filed(TaxData_Sch11& s)
{
    NetfileGenObjParamStru block;
    s.WriteNetfile(0, block);
    QStringList out;
    for (const auto& e : block.entries)
        out << QStringLiteral("%1=%2").arg(e.code).arg(e.text);
    return out;
}

} // namespace

// Schedule 11: tuition, the Canada training credit and the claim against tax,
// worked by hand on the 2024 form.
class TestSch11 : public QObject
{
    Q_OBJECT

private slots:
    // 3,000 typed and 2,500 on T2202 slips: line 1 3,000; line 2 1,500; the
    // limit 2,000 is cut to 1,250 = lines 4 and 5; line 6 1,750 = line 8 = 10;
    // line 13 50,000 - 20,000 = 30,000; lines 16 and 17 1,750; line 23 0.
    void trainingCreditAndClaim()
    {
        TaxData_Sch11 s;
        enter(s, {3000, 2500, 2000, 0, 0, 50000, 20000, true});
        s.Calculate01();
        QCOMPARE(s.fld_320.value(), 3000.0);
        QCOMPARE(s.fld_320_used.value(), 3000.0);
        QCOMPARE(s.fld_half320.value(), 1500.0);
        QCOMPARE(s.fld_CTC_limit.value(), 1250.0);
        QCOMPARE(s.fld_CTC_avail.value(), 1250.0);
        QCOMPARE(s.fld_45350.value(), 1250.0);
        QCOMPARE(s.fld_45350_used.value(), 1250.0);
        QCOMPARE(s.fld_AvailTuitionAmt.value(), 1750.0);
        QCOMPARE(s.getF59140(), 1750.0);
        QCOMPARE(s.fld_TotalAmt.value(), 1750.0);
        QCOMPARE(s.fld_Line12.value(), 30000.0);
        QCOMPARE(s.fld_YearAmtInClaim.value(), 1750.0);
        QCOMPARE(s.fld_educlaim_amt.value(), 1750.0);
        QCOMPARE(s.fld_MaxTransfer.value(), 0.0);
        QCOMPARE(s.fld_carryforward.value(), 0.0);
    }

    // Not eligible (m_bCTCAllowed false): no credit, even typed with "overwrite";
    // line 6 is line 1. A typed credit counts up to line 4 and stays as typed.
    void trainingCreditEntry_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("line5");
        QTest::addColumn<double>("line6");
        QTest::newRow("not eligible, typed") << false << true << 500.0 << 0.0 << 3000.0;
        QTest::newRow("not eligible") << false << false << 0.0 << 0.0 << 3000.0;
        QTest::newRow("typed below line 4") << true << true << 500.0 << 500.0 << 2500.0;
        QTest::newRow("typed above line 4") << true << true << 2000.0 << 1250.0 << 1750.0;
        QTest::newRow("typed below 0") << true << true << -100.0 << 0.0 << 3000.0;
    }
    void trainingCreditEntry()
    {
        QFETCH(bool, allowed);
        QFETCH(bool, overwrite);
        QFETCH(double, typed);
        QFETCH(double, line5);
        QFETCH(double, line6);
        TaxData_Sch11 s;
        enter(s, {3000, 0, 2000, 0, 0, 50000, 20000, allowed});
        s.fld_overwrite_45350 = overwrite;
        s.fld_45350 = typed;
        s.Calculate01();
        QCOMPARE(s.fld_45350_used.value(), line5);
        QCOMPARE(s.fld_AvailTuitionAmt.value(), line6);
        if (overwrite)
            QCOMPARE(s.fld_45350.value(), typed);  // the entry is kept
        std::list<CString> warnings;
        s.Warning(warnings);
        QCOMPARE(warnings.size(), size_t(overwrite && typed != line5 ? 1 : 0));
    }

    // A negative limit typed in is no limit: no credit, and line 6 is line 1.
    void negativeTrainingCreditLimit()
    {
        TaxData_Sch11 s;
        enter(s, {3000, 0, -800, 0, 0, 50000, 20000, true});
        s.Calculate01();
        QCOMPARE(s.fld_CTC_limit.value(), 0.0);
        QCOMPARE(s.fld_45350_used.value(), 0.0);
        QCOMPARE(s.fld_AvailTuitionAmt.value(), 3000.0);
    }

    // Unused 8,000, current 6,000, line 13 10,000: lines 14 8,000, 15 2,000,
    // 16 2,000, 17 10,000, 20 4,000, 21 5,000, 22 2,000, 23 3,000. A transfer of
    // 4,000 counts as 3,000 (line 25 1,000) and stays typed; when line 23 rises
    // to 4,000 (line 13 of 9,000: line 16 1,000) all 4,000 count.
    void transferKeepsTheEntry()
    {
        TaxData_Sch11 s;
        enter(s, {6000, 0, 0, 0, 8000, 10000, 0, false});
        s.fld_transferamt = 4000.0;
        s.Calculate01();
        QCOMPARE(s.fld_UnusedAmtInClaim.value(), 8000.0);
        QCOMPARE(s.fld_Line14.value(), 2000.0);
        QCOMPARE(s.fld_YearAmtInClaim.value(), 2000.0);
        QCOMPARE(s.fld_educlaim_amt.value(), 10000.0);
        QCOMPARE(s.fld_total_unused.value(), 4000.0);
        QCOMPARE(s.fld_max_amt.value(), 5000.0);
        QCOMPARE(s.fld_18.value(), 2000.0);
        QCOMPARE(s.fld_MaxTransfer.value(), 3000.0);
        QCOMPARE(s.fld_transferamt.value(), 4000.0);
        QCOMPARE(s.fld_transferamt_used.value(), 3000.0);
        QCOMPARE(s.fld_carryforward.value(), 1000.0);
        std::list<CString> warnings;
        s.Warning(warnings);
        QCOMPARE(int(warnings.size()), 1);
        QVERIFY(filed(s).contains("32700=3000"));

        s.fld_TaxInc = 9000.0;
        s.Calculate01();
        QCOMPARE(s.fld_MaxTransfer.value(), 4000.0);
        QCOMPARE(s.fld_transferamt_used.value(), 4000.0);
        QCOMPARE(s.fld_carryforward.value(), 1000.0);  // 5,000 - 4,000
    }

    // 12,000 of current amount, nothing claimed: line 21 and the transfer stop at 5,000.
    void transferCap()
    {
        TaxData_Sch11 s;
        enter(s, {12000, 0, 0, 0, 0, 0, 0, false});
        s.fld_transferamt = 6000.0;
        s.Calculate01();
        QCOMPARE(s.fld_max_amt.value(), 5000.0);
        QCOMPARE(s.fld_transferamt_used.value(), 5000.0);
        QCOMPARE(s.fld_carryforward.value(), 7000.0);
        s.fld_transferamt = -50.0;
        s.Calculate01();
        QCOMPARE(s.fld_transferamt_used.value(), 0.0);
    }

    // The slips' fees and months are kept apart from what the preparer typed:
    // correcting or removing a T2202 lowers the claim again.
    void slipsAndTypedAmountsApart()
    {
        TaxData_Sch11 s;
        s.fld_320 = 2000.0;
        s.fld_ColB_Month = 6.0;
        s.fld_320_slips = 2500.0;
        s.fld_ColB_Month_slips = 4.0;
        s.Calculate01();
        QCOMPARE(s.fld_320_used.value(), 2500.0);
        QCOMPARE(s.fld_320.value(), 2000.0);
        QCOMPARE(s.fld_ColB_Month_used.value(), 4.0);  // the slips', "overwrite" clear
        QCOMPARE(s.fld_ColB_Month.value(), 6.0);
        s.fld_overwrite_ColBMonth = 1;
        s.Calculate01();
        QCOMPARE(s.fld_ColB_Month_used.value(), 6.0);
        s.fld_ColB_Month_slips = 9.0;  // more on the slips still counts
        s.Calculate01();
        QCOMPARE(s.fld_ColB_Month_used.value(), 9.0);
        // The slip removed: back to what was typed.
        s.fld_320_slips = 0.0;
        s.fld_ColB_Month_slips = 0.0;
        s.fld_overwrite_ColBMonth = 0;
        s.Calculate01();
        QCOMPARE(s.fld_320_used.value(), 2000.0);
        QCOMPARE(s.fld_ColB_Month_used.value(), 6.0);
    }

    void months_data()
    {
        QTest::addColumn<double>("partTime");
        QTest::addColumn<double>("fullTime");
        QTest::addColumn<double>("partTimeUsed");
        QTest::addColumn<int>("messages");
        QTest::newRow("8 and 6") << 8.0 << 6.0 << 8.0 << 1;
        QTest::newRow("7 and 5") << 7.0 << 5.0 << 7.0 << 0;
        QTest::newRow("15 is 12") << 15.0 << 0.0 << 12.0 << 0;
        QTest::newRow("below 0") << -2.0 << 0.0 << 0.0 << 0;
    }
    void months()
    {
        QFETCH(double, partTime);
        QFETCH(double, fullTime);
        QFETCH(double, partTimeUsed);
        QFETCH(int, messages);
        TaxData_Sch11 s;
        s.fld_ColB_Month = partTime;
        s.fld_ColC_Month = fullTime;
        s.Calculate01();
        QCOMPARE(s.fld_ColB_Month_used.value(), partTimeUsed);
        std::list<CString> out;
        QCOMPARE(s.Validate(0, out), messages);
        if (messages)
            QCOMPARE(out.back(), CString("Total number of months for education cannot be greater than 12."));
    }

    void filingFields()
    {
        TaxData_Sch11 s;
        enter(s, {1000, 3000, 0, 400, 0, 0, 0, false});
        s.fld_345 = 1;
        s.fld_ColC_Month_slips = 8.0;
        s.Calculate01();
        QCOMPARE(filed(s), (QStringList{"32000=3000", "32001=400", "32005=1", "32020=8"}));
    }

    void carryForwardToNextYear()
    {
        TaxData_Sch11 s;
        enter(s, {6000, 0, 0, 0, 8000, 10000, 0, false});
        s.fld_transferamt = 4000.0;
        s.Calculate01();
        QVERIFY(s.ShouldBeImported(0, PROV_ON));
        s.ChangeToNewYearData(false);
        QCOMPARE(s.fld_Unused.value(), 1000.0);
        QCOMPARE(s.fld_320.value(), 0.0);
        QCOMPARE(s.fld_transferamt.value(), 0.0);

        TaxData_Sch11 small;
        small.fld_carryforward.readFromString("0.005");
        QVERIFY(!small.ShouldBeImported(0, PROV_ON));
        small.readFromStringMap({{"fld_1", "700"}});  // the old name of line 9
        QCOMPARE(small.fld_Unused.value(), 700.0);
        TaxData_Sch11 kept;
        kept.fld_320 = 900.0;
        kept.ChangeToNewYearData(true);
        QCOMPARE(kept.fld_320.value(), 900.0);
    }

    // What is claimed is worked out anew; the file keeps only the 32 fields
    // of the form.
    void claimedAmountsAreNotStored()
    {
        TaxData_Sch11 s;
        enter(s, {1000, 3000, 0, 0, 0, 0, 0, false});
        s.Calculate01();
        int stored = 0;
        for (CField* f : s.fields())
            stored += f->isInVersion(kCurrentFileVersion) ? 1 : 0;
        QCOMPARE(stored, 32);
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            s.Serialize(kCurrentFileVersion, gSerializeKey, out);
        }
        TaxData_Sch11 back;
        MyDataStream in(bytes);
        back.Serialize(kCurrentFileVersion, gSerializeKey, in);
        QVERIFY(in.ok());
        QCOMPARE(back.fld_320.value(), 1000.0);
        QCOMPARE(back.fld_320_slips.value(), 0.0);
        QCOMPARE(back.fld_320_used.value(), 0.0);
        QCOMPARE(back.fld_CurTuitionAmt.value(), 3000.0);
    }

    void pageBindsEveryEntry()
    {
        TaxData_Sch11 s;
        Pages pages = pagesOf(s);
        QCOMPARE(classNames(pages), QStringList{"TaxForm_Sch11_tab1"});
        QCOMPARE(unbound(*pages[0], s), QStringList());
        QVERIFY(!amountBox(pages, "fld_320_used_1")->isEnabled());
        QVERIFY(!amountBox(pages, "fld_UnusedAmtInClaim_1")->isEnabled());
        for (const char* name : {"fld_320_used", "fld_320_slips", "fld_half320", "fld_CTC_avail", "fld_TaxInc",
                                 "fld_educlaim_amt", "fld_ColB_Month_used", "fld_carryforward"})
            QVERIFY2(amountBox(pages, name)->isReadOnly(), name);
        for (const char* name : {"fld_320", "fld_CTC_limit", "fld_45350", "fld_32001", "fld_Unused",
                                 "fld_ColB_Month", "fld_ColC_Month", "fld_transferamt"})
            QVERIFY2(!amountBox(pages, name)->isReadOnly(), name);
        QCOMPARE(amountBox(pages, "fld_ColB_Month")->decimals(), 0);
        QCOMPARE(amountBox(pages, "fld_ColC_Month_used")->decimals(), 0);
        for (const char* name : {"fld_overwrite_45350", "fld_345", "fld_overwrite_ColBMonth", "fld_overwrite_ColCMonth"})
            QVERIFY2(pages[0]->findChild<QCheckBox*>(name), name);
    }

    void pageEditRecalculates()
    {
        TaxData_Sch11 s;
        s.fld_320_slips = 1000.0;
        Pages pages = pagesOf(s);
        for (const auto& p : pages)
            QObject::connect(p.get(), &BaseTaxPage::signalCalc, [&]() {
                s.Calculate01();
                for (const auto& q : pages)
                    q->GetDataFromDoc();
            });
        QCOMPARE(typeInto(pages, "fld_320", "3,000"), &s.fld_320);
        QCOMPARE(amountBox(pages, "fld_320_used")->text(), QStringLiteral("3,000.00"));
        QCOMPARE(amountBox(pages, "fld_320_used_1")->text(), QStringLiteral("3,000.00"));
        QCOMPARE(amountBox(pages, "fld_half320")->text(), QStringLiteral("1,500.00"));
        QCOMPARE(typeInto(pages, "fld_ColC_Month", "15"), &s.fld_ColC_Month);
        QCOMPARE(amountBox(pages, "fld_ColC_Month")->text(), QStringLiteral("12"));
        QCOMPARE(click(pages, "fld_345"), &s.fld_345);
        QVERIFY(s.fld_345.isChecked());
    }
};

QTEST_MAIN(TestSch11)
#include "tst_sch11.moc"
