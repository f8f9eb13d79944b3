#include "PageChecks.h"
#include "MoneyCompare.h"
#include "Netfile.h"
#include "TaxData_T2204_New.h"
#include <QtTest>
#include <set>

using namespace PageChecks;

namespace {

// A T2204 as the driver fills it from the T4 slips: box 24, box 18 and box 55
// totals; line 2 and Schedule 13's line 5 as given.
void fill(TaxData_T2204_New& f, double box24, double box18, double box55 = 0.0, double line2 = 0.0,
          double line5 = 0.0)
{
    f.fld_part2_1 = box24;
    f.m_t4InsurableEarnings = box24;
    f.m_t4PPIPPremiums = box55;
    f.fld_part2_PremiumDeducted1 = box18 + box55;
    f.fld_part2_OtherEarning = line2;
    f.fld_part2_Line10Sch13 = line5;
}

} // namespace

class TestT2204 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CField*>(); }

    void newFormHoldsItsRecordInOrder()
    {
        TaxData_T2204_New f;
        QCOMPARE(int(f.fields().size()), 20);
        QCOMPARE(f.fields().front()->name(), CString("fld_part2_1"));
        QCOMPARE(f.fields().back()->name(), CString("fld_F31200"));
        QCOMPARE(f.m_t4InsurableEarnings, 0.0);
        QVERIFY(!f.m_isQCEmployment && !f.m_isAllT4EIExempt);
    }

    // Worked by hand at 1.66% (1.32% in Quebec) on insurable earnings up to 63200;
    // below 2000 of earnings every premium comes back.
    void overpayment_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<double>("box24");
        QTest::addColumn<double>("box18");
        QTest::addColumn<double>("box55");
        QTest::addColumn<double>("line5");
        QTest::addColumn<double>("line15");   // 45000
        QTest::addColumn<double>("line31200");
        // 63200 x 1.66% = 1049.12 required of 1100: 50.88 back.
        QTest::newRow("above the maximum") << int(PROV_ON) << 70000.0 << 1100.0 << 0.0 << 0.0 << 50.88 << 1049.12;
        // 1500 of earnings: all 24.90 back.
        QTest::newRow("below 2000") << int(PROV_ON) << 1500.0 << 24.90 << 0.0 << 0.0 << 24.90 << 0.0;
        // 2010: line 7 = 10, line 8 = 33.37 - 10 = 23.37; line 12 = 33.37 (33.366 to the cent).
        QTest::newRow("just above 2000") << int(PROV_ON) << 2010.0 << 33.37 << 0.0 << 0.0 << 23.37 << 10.00;
        // Schedule 13 raises line 8 (124.90), but line 9 (24.90) bounds the refund.
        QTest::newRow("with Schedule 13") << int(PROV_ON) << 1500.0 << 24.90 << 0.0 << 100.0 << 24.90 << 0.0;
        // Quebec: 40000 x 1.32% = 528.00 required of 700: 172.00 back.
        QTest::newRow("Quebec") << int(PROV_QC) << 40000.0 << 700.0 << 0.0 << 0.0 << 172.00 << 528.00;
        // Quebec with PPIP 197.60 beside EI 528.00: the PPIP premiums are no EI
        // overpayment; nothing comes back and line 31200 holds the EI premiums alone.
        QTest::newRow("Quebec with PPIP") << int(PROV_QC) << 40000.0 << 528.0 << 197.60 << 0.0 << 0.0 << 528.00;
        // Outside Quebec, PPIP premiums count with EI at 1.66%: 40000 x 1.66% = 664.00.
        QTest::newRow("PPIP outside Quebec") << int(PROV_ON) << 40000.0 << 528.0 << 197.60 << 0.0 << 61.60 << 664.00;
    }
    void overpayment()
    {
        QFETCH(int, province);
        QFETCH(double, box24);
        QFETCH(double, box18);
        QFETCH(double, box55);
        QFETCH(double, line5);
        QFETCH(double, line15);
        QFETCH(double, line31200);
        TaxData_T2204_New f;
        f.setMainTaxProvince(ENUMTYPE_PROVINCE(province));
        fill(f, box24, box18, box55, 0.0, line5);
        f.Calculate();
        QCOMPARE_MONEY(f.fld_part2_12, line15);
        QCOMPARE_MONEY(std::max(0.0, f.fld_part2_PremiumDeducted - f.fld_part2_12), line31200);
    }

    void linesOfTheMaximumCase()
    {
        TaxData_T2204_New f;
        f.setMainTaxProvince(PROV_ON);
        fill(f, 70000.0, 1100.0);
        f.Calculate();
        QCOMPARE_MONEY(f.fld_part2_TotalEarning, 63200.00);  // line 3
        QCOMPARE_MONEY(f.fld_part2_7, 61200.00);             // line 7
        QCOMPARE_MONEY(f.fld_part2_8, 0.0);                  // line 8
        QCOMPARE_MONEY(f.fld_Line10, 1049.12);               // line 10
        QCOMPARE_MONEY(f.fld_part2_11, 50.88);               // line 13
        QCOMPARE_MONEY(f.fld_F31200, 1049.12);               // line 16
        QCOMPARE_MONEY(f.fld_Line11, 0.0);
        QCOMPARE_MONEY(f.fld_part2_1, 70000.00);             // line 1 is not capped
        QCOMPARE(f.m_t4InsurableEarnings, 63200.0);          // what is filed is
    }

    void otherEarningsOnLineTwoCount()
    {
        TaxData_T2204_New f;
        f.setMainTaxProvince(PROV_ON);
        fill(f, 1500.0, 24.90, 0.0, 5000.0);
        f.Calculate();
        // Line 3 = 6500: line 7 = 4500, line 8 = 0; line 13 = 24.90 - 24.90 = 0.
        QCOMPARE_MONEY(f.fld_part2_TotalEarning, 6500.00);
        QCOMPARE_MONEY(f.fld_part2_12, 0.0);
    }

    void filingFields()
    {
        // One T4 of 25000 with 415.00 deducted.
        TaxData_T2204_New f;
        f.setMainTaxProvince(PROV_ON);
        fill(f, 25000.0, 415.0);
        f.Calculate();
        NetfileGenObjParamStru block;
        f.WriteNetfile(0, block);
        QCOMPARE(block.valueOf(54780), CString("25000"));
        QCOMPARE(block.valueOf(50280), CString("415.00"));
        QCOMPARE(block.valueOf(31200), CString("415.00"));
        QVERIFY(!block.has(50260) && !block.has(50270));

        // Quebec employment: 50260 and 50270 instead of 31200.
        TaxData_T2204_New qc;
        qc.setMainTaxProvince(PROV_QC);
        fill(qc, 40000.0, 528.0, 197.60);
        qc.m_isQCEmployment = true;
        qc.Calculate();
        NetfileGenObjParamStru quebec;
        qc.WriteNetfile(0, quebec);
        QCOMPARE(quebec.valueOf(50280), CString("528.00"));
        QCOMPARE(quebec.valueOf(50260), CString("725.60"));
        QCOMPARE(quebec.valueOf(50270), CString("197.60"));
        QVERIFY(!quebec.has(31200));
    }

    void validationAsksForPpipPremiums()
    {
        TaxData_T2204_New f;
        f.setMainTaxProvince(PROV_QC);
        fill(f, 40000.0, 700.0);
        f.m_isQCEmployment = true;
        f.Calculate();
        std::list<CString> messages;
        QCOMPARE(f.Validate(0, messages), 1);
        QCOMPARE(messages.front(), CString("Please enter your PPIP premium amount on box 55 of your T4 tax slip."));
        f.m_isQCEmployment = false;
        messages.clear();
        QCOMPARE(f.Validate(0, messages), 0);
    }

    // One page of 20 boxes over 19 fields: only line 2 takes typing (lines 1,
    // 4 and 5 are the slips' and Schedule 13's, refilled at every calculation).
    void pageBindsEveryBoxAndOnlyLineTwoTakesTyping()
    {
        TaxData_T2204_New f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), QStringList{"TaxForm_T2204_New_tab2"});
        QCOMPARE(unbound(*pages[0], f), QStringList());
        QCOMPARE(pages[0]->findChildren<DoubleLineEdit*>().size(), 20);
        QCOMPARE(editableBoxes(pages), std::set<QString>{"fld_part2_OtherEarning"});
        auto* overwrite = pages[0]->findChild<QCheckBox*>("fld_SelfEarning_overwrite");
        QVERIFY(overwrite->focusPolicy() & Qt::TabFocus);
        QCOMPARE(click(pages, "fld_SelfEarning_overwrite"), &f.fld_SelfEarning_overwrite);
        QVERIFY(f.fld_SelfEarning_overwrite.isChecked());
    }

    // Box 24 60000 and 1100 deducted: line 3 60000, 7 58000, 8 0; line 10
    // 60000 x 1.66% = 996.00 (Quebec: line 11 60000 x 1.32% = 792.00, line 10
    // row 0); 13 = 1100 - 12; 15 = 13; 16 = least of 7, 9 and 12.
    void pageShowsTheOverpayment_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<QString>("line1NonQC");
        QTest::addColumn<QString>("line10");
        QTest::addColumn<QString>("line1QC");
        QTest::addColumn<QString>("line11");
        QTest::addColumn<QString>("line15");
        QTest::addRow("Ontario") << int(PROV_ON) << "60,000.00" << "996.00" << "0.00" << "0.00" << "104.00";
        QTest::addRow("Quebec") << int(PROV_QC) << "0.00" << "0.00" << "60,000.00" << "792.00" << "308.00";
    }
    void pageShowsTheOverpayment()
    {
        QFETCH(int, province);
        TaxData_T2204_New f;
        f.setMainTaxProvince(ENUMTYPE_PROVINCE(province));
        fill(f, 60000.0, 1100.0);
        f.Calculate();
        Pages pages = pagesOf(f);
        QCOMPARE(amountBox(pages, "fld_part2_TotalEarning")->text(), QStringLiteral("60,000.00"));
        QCOMPARE(amountBox(pages, "fld_part2_7")->text(), QStringLiteral("58,000.00"));
        QCOMPARE(amountBox(pages, "fld_part2_TotalPremium")->text(), QStringLiteral("1,100.00"));
        QCOMPARE(amountBox(pages, "fld_part2_TotalPremium_1")->text(), QStringLiteral("1,100.00"));
        QTEST(amountBox(pages, "fld_Line1NonQC")->text(), "line1NonQC");
        QTEST(amountBox(pages, "fld_Line10")->text(), "line10");
        QTEST(amountBox(pages, "fld_Line1QC")->text(), "line1QC");
        QTEST(amountBox(pages, "fld_Line11")->text(), "line11");
        QTEST(amountBox(pages, "fld_part2_12")->text(), "line15");
    }

    // Line 2 of 5000 takes line 3 to the 63200 maximum: line 7 61200.
    void editingLineTwoRecalculates()
    {
        TaxData_T2204_New f;
        fill(f, 60000.0, 1100.0);
        f.Calculate();
        Pages pages = pagesOf(f);
        recalculateOnEdit(pages, [&f]() { f.Calculate(); });
        QCOMPARE(typeInto(pages, "fld_part2_OtherEarning", "5000"), &f.fld_part2_OtherEarning);
        QCOMPARE(amountBox(pages, "fld_part2_TotalEarning")->text(), QStringLiteral("63,200.00"));
        QCOMPARE(amountBox(pages, "fld_part2_7")->text(), QStringLiteral("61,200.00"));
    }
};

QTEST_MAIN(TestT2204)
#include "tst_t2204.moc"
