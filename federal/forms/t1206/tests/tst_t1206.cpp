/*
 * Checks the T1206 split income calculation, its stream format, its filed lines and its three
 * pages against amounts worked out by hand. Most tests fill a form through worked(), which runs
 * CalculateTOSI, then set further inputs and run CalculateFederal and CalculateProvincial in that
 * order, because each pass reads what the earlier ones left in the form. Data-driven tests pair a
 * _data() method, which supplies the rows, with a method of the same name that fetches and checks
 * one row at a time. The provincial rates come from plugins loaded before the first test, and the
 * last tests work through the page widgets rather than the fields.
 */
#include "MoneyCompare.h"
#include "MyDataStream.h"
#include "Netfile.h"
#include "PageChecks.h"
#include "StyledCheckBox.h"
#include "PluginSplitIncomeRows.h"
#include "t1206/SplitIncomeRates.h"
#include "t1206/TaxData_T1206New.h"
#include <QtTest>
#include <memory>

using namespace PageChecks;

namespace {

struct Entries
{
    // Held as an int rather than the enum so that rows can pass numbers outside it, such as -4 or
    // 99999.
    int province = PROV_ON;
    double line1 = 0, line2 = 0, line3 = 0, netIncome = 0, f316 = 0, f318 = 0;
};

std::unique_ptr<TaxData_T1206New> worked(const Entries& e)
{
    auto f = std::make_unique<TaxData_T1206New>();
    f->setMainTaxProvince(ENUMTYPE_PROVINCE(e.province));
    f->fld_6835 = e.line1;
    f->fld_6834 = e.line2;
    f->fld_other_split_income = e.line3;
    f->fld_NetInc = e.netIncome;
    f->fld_F316Sch1 = e.f316;
    f->fld_F318Sch1 = e.f318;
    f->CalculateTOSI();
    return f;
}

// Turns what the form files into "code=text" strings in the order written, so that one list
// comparison covers the line codes, the rounding, the order and any extra line.
QStringList filed(TaxData_T1206New& f)
{
    NetfileGenObjParamStru block;
    f.WriteNetfile(0, block);
    QStringList out;
    for (const auto& e : block.entries)
        out << QStringLiteral("%1=%2").arg(e.code).arg(e.text);
    return out;
}

} // namespace
// Makes Entries usable as a QTest column type. The macro has to stand at global scope, after the
// full definition and outside the unnamed namespace.
Q_DECLARE_METATYPE(Entries)

// T1206, tax on split income, worked by hand from the 2024 form: 33% federal
// rate, income at 15%, dividend tax credits 15.0198% (eligible) and 9.0301%
// (other), and the provincial rates of each province's row.
class TestT1206 : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the other tests, and a failure here stops them from running.
    // The rate rows must be loaded first because the provincial amounts below depend on them.
    void initTestCase() { QVERIFY(takeSplitIncomeRowsFromPlugins(QStringLiteral(SPLIT_INCOME_PLUGIN_DIR))); }

    void fieldsInStreamOrder()
    {
        TaxData_T1206New f;
        QCOMPARE(f.type(), int(FORM_T1206));
        // The count and the positions that follow pin the registration order. A field inserted
        // before index 63 changes the count and moves fld_6837_1_overwrite, so the test fails even
        // if the arithmetic is still right.
        QCOMPARE(int(f.fields().size()), 72);
        QCOMPARE(f.fields().front()->name(), CString("fld_A"));
        QCOMPARE(f.fields()[7]->name(), CString("fld_6835"));
        QCOMPARE(f.fields()[25]->name(), CString("fld_noneligible_credit"));
        QCOMPARE(f.fields()[26]->name(), CString("fld_eligible_dividend"));
        QCOMPARE(f.fields()[63]->name(), CString("fld_6837_1_overwrite"));
        QCOMPARE(f.fields().back()->name(), CString("fld_prov_splitax"));
        QCOMPARE(f.fld_6835.lineCode(), 68330);
        QCOMPARE(f.fld_6836.lineCode(), 68360);
        QCOMPARE(f.fld_6838.lineCode(), 68380);

        // Every field, the calculated ones too, comes back from the file.
        f.setMainTaxProvince(PROV_ON);
        f.fld_6835 = 10000.0;
        f.fld_6834 = 4000.0;
        f.fld_NetInc = 40000.0;
        // Sets an overwrite flag as well, so that the round trip carries a non-zero flag besides
        // the amounts and rates.
        f.fld_6838_1_overwrite = 1;
        f.CalculateTOSI();
        QByteArray bytes;
        {
            // The inner scope destroys the writing stream before its bytes are read back.
            MyDataStream out(&bytes);
            f.Serialize(kCurrentFileVersion, gSerializeKey, out);
        }
        // A fresh form with no province set and no calculation run, so the rate of 0.2053 checked
        // at the end can have come from the stream alone.
        TaxData_T1206New back;
        MyDataStream in(bytes);
        back.Serialize(kCurrentFileVersion, gSerializeKey, in);
        QVERIFY(in.ok());
        // Nothing may be left over: reading has to consume exactly the bytes that writing
        // produced, or the two sides disagree about the fields.
        QCOMPARE(in.bytesLeft(), 0);
        QVERIFY(!(back != f));
        QCOMPARE(back.fld_prov_taxrate.value(), 0.2053);
    }

    // Part 1 and Part 2 to line 22.
    void splitIncomeAndFederalTaxBeforeForeignCredit_data()
    {
        // Expected columns carry the form's line numbers, not field names. The input is a whole
        // Entries value, so a row needs to state just the members that matter to it.
        QTest::addColumn<Entries>("in");
        QTest::addColumn<double>("line2");
        QTest::addColumn<double>("line4");
        QTest::addColumn<double>("line6");
        QTest::addColumn<double>("line8");
        QTest::addColumn<double>("line8A");
        QTest::addColumn<double>("line15");
        QTest::addColumn<double>("line19");
        QTest::addColumn<double>("line20");
        QTest::addColumn<double>("line22");
        // Dividends 10,000 of which 4,000 other than eligible, net income 40,000:
        // line 8 10,000 x 33% = 3,300; 8A 3,300 / 15% = 22,000;
        // line 19 4,000 x 9.0301% = 361.204 -> 361.20;
        // line 18 6,000, line 20 6,000 x 15.0198% = 901.188 -> 901.19;
        // line 22 3,300 - (361.20 + 901.19) = 2,037.61 (2,037.608 before cents).
        QTest::newRow("dividends 10,000, 4,000 other")
            << Entries{PROV_ON, 10000, 4000, 0, 40000} << 4000.0 << 10000.0 << 50000.0 << 3300.0 << 22000.0
            << 3300.0 << 361.20 << 901.19 << 2037.61;
        // Line 2 above line 1 is lowered to it: 300 x 9.0301% = 27.0903 -> 27.09;
        // line 8 99.00, 99.00 - 27.09 = 71.91.
        QTest::newRow("line 2 above line 1") << Entries{PROV_ON, 300, 500} << 300.0 << 300.0 << 300.0 << 99.0
                                             << 660.0 << 99.0 << 27.09 << 0.0 << 71.91;
        // Other split income 1,000, net income 40,000: line 6 41,000, line 8 330, 8A 2,200.
        QTest::newRow("other split income 1,000") << Entries{PROV_ON, 0, 0, 1000, 40000} << 0.0 << 1000.0
                                                  << 41000.0 << 330.0 << 2200.0 << 330.0 << 0.0 << 0.0 << 330.0;
        // Disability 9,872 + 3,000 transferred: 12,872 x 15% = 1,930.80;
        // 3,300 - 1,930.80 = 1,369.20; less 1,262.39 = 106.81.
        QTest::newRow("disability amounts") << Entries{PROV_ON, 10000, 4000, 0, 0, 9872, 3000} << 4000.0
                                            << 10000.0 << 10000.0 << 3300.0 << 22000.0 << 1369.20 << 361.20
                                            << 901.19 << 106.81;
        // Credits above the tax: line 15 and line 22 stay at 0.
        QTest::newRow("credits above the tax") << Entries{PROV_ON, 1000, 0, 0, 0, 9872} << 0.0 << 1000.0
                                               << 1000.0 << 330.0 << 2200.0 << 0.0 << 0.0 << 150.20 << 0.0;
    }
    void splitIncomeAndFederalTaxBeforeForeignCredit()
    {
        // QFETCH finds a column by the variable's name and type, so both must match the addColumn
        // calls in the _data() method.
        QFETCH(Entries, in);
        QFETCH(double, line2);
        QFETCH(double, line4);
        QFETCH(double, line6);
        QFETCH(double, line8);
        QFETCH(double, line8A);
        QFETCH(double, line15);
        QFETCH(double, line19);
        QFETCH(double, line20);
        QFETCH(double, line22);
        auto f = worked(in);
        QCOMPARE_MONEY(f->fld_6834, line2);
        QCOMPARE_MONEY(f->fld_6836, line4);
        QCOMPARE_MONEY(f->fld_TotalSplitIncome, line4);
        QCOMPARE_MONEY(f->fld_TOSIAdjInc, line6);
        QCOMPARE_MONEY(f->fld_taxonsplitincome, line8);
        QCOMPARE_MONEY(f->fld_TOSITaxInc, line8A);
        QCOMPARE_MONEY(f->fld_AfterDisaCredit, line15);
        QCOMPARE_MONEY(f->fld_noneligible_credit, line19);
        QCOMPARE_MONEY(f->fld_eligible_credit, line20);
        QCOMPARE_MONEY(f->fld_tax_aftercredit, line22);
        QCOMPARE_MONEY(f->fld_6835_1, f->fld_6835);
        QCOMPARE_MONEY(f->fld_6834_1, f->fld_6834);
    }

    // Lines 68370 to 30 on the dividends of the first row (line 22 2,037.61).
    void federalTaxOnSplitIncome_data()
    {
        // The first six columns are inputs. shown68380 is what the calculation leaves in 68380,
        // which can differ from the f68380 that was entered.
        QTest::addColumn<double>("f68370");
        QTest::addColumn<double>("f68380");
        QTest::addColumn<double>("line40500");
        QTest::addColumn<double>("line40600");
        QTest::addColumn<double>("line41600");
        QTest::addColumn<double>("line41500");
        QTest::addColumn<double>("shown68380");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("line24");
        QTest::addColumn<double>("line30");
        QTest::newRow("no foreign income, line 24 greater") << 0.0 << 0.0 << 0.0 << 1500.0 << 0.0 << 0.0 << 0.0
                                                            << 0.0 << 2037.61 << 2037.61;
        // 1,000 / 4,000 = 0.25 x 400 = 100.00; 2,037.61 - 100 = 1,937.61.
        QTest::newRow("a quarter of foreign income") << 1000.0 << 4000.0 << 400.0 << 0.0 << 0.0 << 0.0 << 4000.0
                                                     << 0.25 << 1937.61 << 1937.61;
        // 68380 below 68370 is raised to it: ratio 1, 2,037.61 - 300 = 1,737.61.
        QTest::newRow("68380 raised to 68370") << 5000.0 << 2000.0 << 300.0 << 0.0 << 0.0 << 0.0 << 5000.0 << 1.0
                                               << 1737.61 << 1737.61;
        // Line 29: (9,000 - 1,000) + 200 = 8,200 above line 24.
        QTest::newRow("line 29 greater") << 0.0 << 0.0 << 0.0 << 9000.0 << 1000.0 << 200.0 << 0.0 << 0.0
                                         << 2037.61 << 8200.0;
        // Line 27 is not below 0: 500 - 800 -> 0; line 29 = 0 + 0 = 0.
        QTest::newRow("line 41600 above 40600") << 0.0 << 0.0 << 0.0 << 500.0 << 800.0 << 0.0 << 0.0 << 0.0
                                                << 2037.61 << 2037.61;
    }
    void federalTaxOnSplitIncome()
    {
        QFETCH(double, f68370);
        QFETCH(double, f68380);
        QFETCH(double, line40500);
        QFETCH(double, line40600);
        QFETCH(double, line41600);
        QFETCH(double, line41500);
        QFETCH(double, shown68380);
        QFETCH(double, ratio);
        QFETCH(double, line24);
        QFETCH(double, line30);
        auto f = worked(Entries{PROV_ON, 10000, 4000, 0, 40000});
        f->fld_6837 = f68370;
        f->fld_6838 = f68380;
        f->fld_F405Sch1 = line40500;
        f->fld_F406_S1 = line40600;
        f->fld_F416_S1 = line41600;
        f->fld_F415Sch1 = line41500;
        // The expected value is a long literal because QCOMPARE wants both sides to have the same
        // type.
        QCOMPARE(f->CalculateFederal(), 0L);
        QCOMPARE_MONEY(f->fld_6838, shown68380);
        QCOMPARE(f->fld_ws_7a.value(), ratio);
        QCOMPARE_MONEY(f->fld_tax_afterforeigncredit, line24);
        QVERIFY(f->fld_after_F416_S1 >= 0.0);
        QCOMPARE_MONEY(f->fld_fed_split_tax, line30);
    }

    // Lines 31 to 33C for split income of 10,000 by province: the province's
    // split-income rate, and line 33 divided by its lowest rate.
    void provincialTaxBeforeCredits_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("line33");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("line33C");
        // 13.16% x 1.56 = 20.53%: 2,053.00; 2,053 / 5.05% = 40,653.4653 -> 40,653.47.
        QTest::newRow("Ontario, surtax in the rate") << int(PROV_ON) << 0.2053 << 2053.0 << 0.0505 << 40653.47;
        // 2024: 18.75% top, 9.65% lowest: 1,875.00; 1,875 / 9.65% = 19,430.0518 -> 19,430.05.
        QTest::newRow("Prince Edward Island 2024") << int(PROV_PE) << 0.1875 << 1875.0 << 0.0965 << 19430.05;
        // 15% and 10%: 1,500.00; 15,000.00.
        QTest::newRow("Alberta") << int(PROV_AB) << 0.15 << 1500.0 << 0.10 << 15000.0;
        // 14.5% and 10.5%: 1,450.00; 13,809.5238 -> 13,809.52.
        QTest::newRow("Saskatchewan") << int(PROV_SK) << 0.145 << 1450.0 << 0.105 << 13809.52;
        QTest::newRow("Quebec: none") << int(PROV_QC) << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("no province") << int(PROV_NONE) << 0.0 << 0.0 << 0.0 << 0.0;
        // A province number no file should hold is checked before it picks a row.
        QTest::newRow("negative province") << -4 << 0.0 << 0.0 << 0.0 << 0.0;
        // Numbers outside the provinces, on either side of the range, have to give the same zero
        // rates as no province at all.
        QTest::newRow("province 14") << 14 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("province 99999") << 99999 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void provincialTaxBeforeCredits()
    {
        QFETCH(int, province);
        QFETCH(double, rate);
        QFETCH(double, line33);
        QFETCH(double, lowest);
        QFETCH(double, line33C);
        auto f = worked(Entries{province, 0, 0, 10000});
        QCOMPARE_MONEY(f->fld_6836_1, 10000.0);
        QCOMPARE(f->fld_prov_taxrate.value(), rate);
        QCOMPARE_MONEY(f->fld_prov_splittax_b4_credit, line33);
        QCOMPARE_MONEY(f->fld_Temp32, line33);
        QCOMPARE(f->fld_Temp32Rate.value(), lowest);
        QCOMPARE_MONEY(f->fld_ProvTOSITaxInc, line33C);
    }

    // Lines 34 to 52 on dividends of 10,000 of which 4,000 other than eligible.
    void provincialTaxAfterCredits_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<double>("disability");
        QTest::addColumn<double>("line51");
        QTest::addColumn<double>("line38");
        QTest::addColumn<double>("line42");
        QTest::addColumn<double>("line45");
        QTest::addColumn<double>("line47");
        QTest::addColumn<double>("line52");
        // Ontario: 2,053 - (6,000 x 10% = 600 + 4,000 x 2.9863% = 119.452 -> 119.45)
        // = 1,333.55 (1,333.548 before cents).
        QTest::newRow("Ontario") << int(PROV_ON) << 0.0 << 0.0 << 0.0 << 600.0 << 119.45 << 1333.55 << 1333.55;
        QTest::newRow("Ontario, Form 428 tax greater") << int(PROV_ON) << 0.0 << 5000.0 << 0.0 << 600.0 << 119.45
                                                       << 1333.55 << 5000.0;
        // Disability 10,000 x 5.05% = 505.00: 2,053 - 505 = 1,548; 1,548 - 719.45 = 828.55.
        QTest::newRow("Ontario with disability amount") << int(PROV_ON) << 10000.0 << 0.0 << 505.0 << 600.0
                                                        << 119.45 << 828.55 << 828.55;
        // Prince Edward Island 2024: 10,000 x 18.75% = 1,875.00; 6,000 x 10.5% = 630.00;
        // 4,000 x 1.3% = 52.00; 1,875 - 682 = 1,193.00.
        QTest::newRow("Prince Edward Island 2024") << int(PROV_PE) << 0.0 << 0.0 << 0.0 << 630.0 << 52.0
                                                   << 1193.0 << 1193.0;
    }
    void provincialTaxAfterCredits()
    {
        QFETCH(int, province);
        QFETCH(double, disability);
        QFETCH(double, line51);
        QFETCH(double, line38);
        QFETCH(double, line42);
        QFETCH(double, line45);
        QFETCH(double, line47);
        QFETCH(double, line52);
        auto f = worked(Entries{province, 10000, 4000, 0, 40000});
        f->CalculateFederal();
        f->fld_F5844 = disability;
        f->fld_linefrom_provtax = line51;
        QCOMPARE(f->CalculateProvincial(), 0L);
        QCOMPARE_MONEY(f->fld_ProvDisaCredit, line38);
        QCOMPARE_MONEY(f->fld_eligible_dividend_1, 6000.0);
        QCOMPARE_MONEY(f->fld_eligible_prov_credit, line42);
        QCOMPARE_MONEY(f->fld_noneligible_dividend_1, 4000.0);
        QCOMPARE_MONEY(f->fld_noneligible_prov_credit, line45);
        QCOMPARE_MONEY(f->fld_prov_splitax_aftercredit, line47);
        QCOMPARE_MONEY(f->fld_prov_splittax_afterforeigncredit, line47);
        QCOMPARE_MONEY(f->fld_prov_splitax, line52);
    }

    // Lines a and b follow 68370 and 68380 unless overwritten, never above
    // them; the T2036 credit is shared in their ratio.
    void provincialForeignTaxCredit_data()
    {
        // Each line has a flag and an entered amount. lineA and lineB are what the calculation
        // leaves in the fields after following or limiting the entry.
        QTest::addColumn<bool>("overwriteA");
        QTest::addColumn<double>("enteredA");
        QTest::addColumn<bool>("overwriteB");
        QTest::addColumn<double>("enteredB");
        QTest::addColumn<double>("lineA");
        QTest::addColumn<double>("lineB");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("line49");
        // 68370 1,000 and 68380 4,000; T2036 credit 400; line 47 1,333.55.
        QTest::newRow("entries without overwrite follow 68370/68380")
            << false << 100.0 << false << 200.0 << 1000.0 << 4000.0 << 0.25 << 100.0;
        // The ratio is 500 / 4,000 = 0.125, and 0.125 x 400 = 50.00 of the credit is allowed.
        QTest::newRow("overwritten a below 68370 stands") << true << 500.0 << false << 0.0 << 500.0 << 4000.0
                                                          << 0.125 << 50.0;
        // The entry of 2,000 is above 68370, so line a becomes 1,000 and the ratio is 1,000 /
        // 4,000 = 0.25 again.
        QTest::newRow("overwritten a above 68370 comes down") << true << 2000.0 << false << 0.0 << 1000.0 << 4000.0
                                                              << 0.25 << 100.0;
        // Line b overwritten below line a: the share is at most 1, so line 49
        // is at most the whole T2036 credit.
        QTest::newRow("overwritten b below a: ratio at most 1") << false << 0.0 << true << 500.0 << 1000.0 << 500.0
                                                                << 1.0 << 400.0;
        // With both lines overwritten to 0 the ratio has to be 0 and not 0 / 0, and none of the
        // credit is allowed.
        QTest::newRow("line b 0") << true << 0.0 << true << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void provincialForeignTaxCredit()
    {
        QFETCH(bool, overwriteA);
        QFETCH(double, enteredA);
        QFETCH(bool, overwriteB);
        QFETCH(double, enteredB);
        QFETCH(double, lineA);
        QFETCH(double, lineB);
        QFETCH(double, ratio);
        QFETCH(double, line49);
        auto f = worked(Entries{PROV_ON, 10000, 4000, 0, 40000});
        f->fld_6837 = 1000.0;
        f->fld_6838 = 4000.0;
        // Runs before the provincial pass because it may raise 68380 to 68370, and lines a and b
        // follow the amounts it leaves.
        f->CalculateFederal();
        f->fld_6837_1_overwrite = overwriteA ? 1 : 0;
        f->fld_6837_1 = enteredA;
        f->fld_6838_1_overwrite = overwriteB ? 1 : 0;
        f->fld_6838_1 = enteredB;
        f->fld_20_a = 400.0;
        f->CalculateProvincial();
        QCOMPARE_MONEY(f->fld_6837_1, lineA);
        QCOMPARE_MONEY(f->fld_6838_1, lineB);
        QCOMPARE(f->fld_ws_rate46.value(), ratio);
        QCOMPARE_MONEY(f->fld_prov_foreigncredit, line49);
        QCOMPARE_MONEY(f->fld_prov_splittax_afterforeigncredit, 1333.55 - line49);
    }

    // Line 50 is not floored; line 52 then is line 51.
    void foreignCreditAboveLine47LeavesLine51()
    {
        auto f = worked(Entries{PROV_ON, 0, 0, 1000});  // line 33 205.30, line 47 205.30
        f->fld_6837 = 1000.0;
        f->fld_6838 = 1000.0;
        f->CalculateFederal();
        f->fld_20_a = 500.0;
        f->fld_linefrom_provtax = 0.0;
        f->CalculateProvincial();
        QCOMPARE_MONEY(f->fld_prov_splittax_afterforeigncredit, -294.70);
        QCOMPARE_MONEY(f->fld_prov_splitax, 0.0);
    }

    // Each 2024 row: the top and lowest rates, the two dividend credit rates,
    // and RC359's rate of 33% plus the top rate.
    void provinceRows_data()
    {
        // These rows test the rate table directly, without a form, so a wrong rate shows up here
        // apart from any error in the calculation.
        QTest::addColumn<int>("province");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("eligible");
        QTest::addColumn<double>("other");
        QTest::addColumn<double>("epsp");
        QTest::newRow("AB") << int(PROV_AB) << 0.15 << 0.10 << 0.0812 << 0.0218 << 0.48;
        QTest::newRow("BC") << int(PROV_BC) << 0.205 << 0.0506 << 0.12 << 0.0196 << 0.535;
        QTest::newRow("MB") << int(PROV_MB) << 0.174 << 0.108 << 0.08 << 0.007835 << 0.504;
        QTest::newRow("NB") << int(PROV_NB) << 0.195 << 0.094 << 0.14 << 0.0275 << 0.525;
        QTest::newRow("NL") << int(PROV_NL) << 0.218 << 0.087 << 0.063 << 0.032 << 0.548;
        QTest::newRow("NS") << int(PROV_NS) << 0.21 << 0.0879 << 0.0885 << 0.0299 << 0.54;
        QTest::newRow("NT") << int(PROV_NT) << 0.1405 << 0.059 << 0.115 << 0.06 << 0.4705;
        QTest::newRow("NU") << int(PROV_NU) << 0.115 << 0.04 << 0.0551 << 0.0261 << 0.445;
        QTest::newRow("ON") << int(PROV_ON) << 0.2053 << 0.0505 << 0.10 << 0.029863 << 0.5353;
        QTest::newRow("PE 2024") << int(PROV_PE) << 0.1875 << 0.0965 << 0.105 << 0.013 << 0.5175;
        // Quebec has zero split income rates but still an excess EPSP rate of 0.33, so a zero top
        // rate does not mean an empty row.
        QTest::newRow("QC") << int(PROV_QC) << 0.0 << 0.0 << 0.0 << 0.0 << 0.33;
        QTest::newRow("SK") << int(PROV_SK) << 0.145 << 0.105 << 0.11 << 0.02519 << 0.475;
        QTest::newRow("YT") << int(PROV_YT) << 0.15 << 0.064 << 0.1202 << 0.0067 << 0.48;
        // The 0.47 is not 33% plus a top rate of 0, which is why the sum is checked further down
        // for rows with a top rate above 0 and skipped for this one.
        QTest::newRow("none") << int(PROV_NONE) << 0.0 << 0.0 << 0.0 << 0.0 << 0.47;
        QTest::newRow("-1 reads as none") << -1 << 0.0 << 0.0 << 0.0 << 0.0 << 0.47;
    }
    void provinceRows()
    {
        QFETCH(int, province);
        // Takes a plain int, so -1 reaches the lookup as it is and has to come back with the rates
        // of no province.
        const ProvinceSplitIncomeRates r = SplitIncomeRates::forProvince(province);
        QTEST(r.splitIncome, "top");
        QTEST(r.lowest, "lowest");
        QTEST(r.eligibleDividend, "eligible");
        QTEST(r.otherDividend, "other");
        // Apart from this column, the rate is also checked against the sum of its parts, in whole
        // millionths so that binary rounding cannot matter: 0.33 + 0.2053 becomes 535,300.
        QTEST(r.excessEpsp, "epsp");
        // A province with a rate of its own: the excess EPSP rate is 33% plus the top rate.
        if (r.splitIncome > 0.0)
            QCOMPARE(qRound64(r.excessEpsp * 1e6), qRound64((0.33 + r.splitIncome) * 1e6));
    }

    void filesItsFiveLines()
    {
        auto f = worked(Entries{PROV_ON, 10000.40, 4000, 250, 40000});
        f->fld_6837 = 250.0;
        f->fld_6838 = 3000.0;
        QCOMPARE(filed(*f), (QStringList{"68330=10000", "68340=4000", "68360=10250", "68370=250", "68380=3000"}));
        // A complete form has to pass validation with a result of 0 and also leave the message
        // list untouched.
        std::list<CString> list;
        QCOMPARE(f->Validate(1, list), 0);
        QVERIFY(list.empty());
    }

    void pagesBindEveryBox()
    {
        // All three passes run before the pages are built, so the texts checked below are
        // calculated amounts.
        auto f = worked(Entries{PROV_ON, 10000, 4000, 0, 40000});
        f->CalculateFederal();
        f->CalculateProvincial();
        Pages pages = pagesOf(*f);
        QCOMPARE(classNames(pages),
                 (QStringList{"TaxForm_T1206New_tab1", "TaxForm_T1206New_tab2", "TaxForm_T1206New_tab3"}));
        for (const auto& p : pages)
            QCOMPARE(unbound(*p, *f), QStringList());
        // Only the entries take input; results are read-only, copies disabled.
        QStringList typed;
        for (const auto& p : pages)
            for (DoubleLineEdit* box : p->findChildren<DoubleLineEdit*>())
                if (box->isEnabled() && !box->isReadOnly())
                    typed << box->objectName();
        // Sorted because the boxes are gathered page by page in child order, while the expected
        // list is alphabetical. Lines a and b are in it although their overwrite boxes are clear:
        // they accept typing in either state.
        typed.sort();
        QCOMPARE(typed, (QStringList{"fld_6834", "fld_6835", "fld_6837", "fld_6837_1", "fld_6838", "fld_6838_1",
                                     "fld_other_split_income"}));
        for (const char* copy : {"fld_taxonsplitincome_1", "fld_DisaCredit_1", "fld_total_credit_1",
                                 "fld_ProvDisaCredit_1", "fld_eligible_prov_credit_1",
                                 "fld_noneligible_prov_credit_1", "fld_total_prov_credit_1"})
            QVERIFY2(!amountBox(pages, copy)->isEnabled(), copy);
        QCOMPARE(amountBox(pages, "fld_taxonsplitincome_1")->text(), QStringLiteral("3,300.00"));
        // The total of the two federal dividend credits, 361.20 + 901.19.
        QCOMPARE(amountBox(pages, "fld_total_credit_1")->text(), QStringLiteral("1,262.39"));
        QCOMPARE(amountBox(pages, "fld_eligible_prov_credit_1")->text(), QStringLiteral("600.00"));
        QCOMPARE(amountBox(pages, "fld_TOSITaxInc")->text(), QStringLiteral("22,000.00"));
        // Rates with six decimals, ratios with four.
        QCOMPARE(amountBox(pages, "fld_prov_taxrate")->text(), QStringLiteral("0.205300"));
        QCOMPARE(amountBox(pages, "fld_noneligible_prov_credit_rate")->text(), QStringLiteral("0.029863"));
        // No foreign income was entered, so the ratio shows as zero with its four decimals.
        QCOMPARE(amountBox(pages, "fld_ws_7a")->text(), QStringLiteral("0.0000"));
        QCOMPARE(amountBox(pages, "fld_ws_rate46")->decimals(), 4);
        for (const char* rate : {"fld_prov_taxrate", "fld_Temp32Rate", "fld_ProvDTCRate",
                                 "fld_eligible_prov_credit_rate", "fld_noneligible_prov_credit_rate"})
            QCOMPARE(amountBox(pages, rate)->decimals(), 6);
    }

    // An edit is stored and reported once; the page then shows what the
    // calculation left.
    void pageEditsRecalculate()
    {
        TaxData_T1206New f;
        f.setMainTaxProvince(PROV_ON);
        Pages pages = pagesOf(f);
        // Each page gets the same handler, so an edit on one page reruns all three passes in order
        // and reloads all the pages. The reload has to cover the other pages too: an edit of 68370
        // on page 2 changes line a on page 3.
        for (const auto& p : pages)
            QObject::connect(p.get(), &BaseTaxPage::signalCalc, [&]() {
                f.CalculateTOSI();
                f.CalculateFederal();
                f.CalculateProvincial();
                for (const auto& q : pages)
                    q->GetDataFromDoc();
            });
        QCOMPARE(typeInto(pages, "fld_6835", "300"), &f.fld_6835);
        QCOMPARE(typeInto(pages, "fld_6834", "500"), &f.fld_6834);
        QCOMPARE(amountBox(pages, "fld_6834")->text(), QStringLiteral("300.00"));
        QCOMPARE(typeInto(pages, "fld_other_split_income", "10000"), &f.fld_other_split_income);
        QCOMPARE(amountBox(pages, "fld_6836")->text(), QStringLiteral("10,300.00"));
        QCOMPARE(typeInto(pages, "fld_6837", "1000"), &f.fld_6837);
        QCOMPARE(typeInto(pages, "fld_6838", "500"), &f.fld_6838);
        // The 500 typed is below the 1,000 in 68370, so it is raised to 1,000 and the ratio
        // becomes 1.
        QCOMPARE(amountBox(pages, "fld_6838")->text(), QStringLiteral("1,000.00"));
        QCOMPARE(amountBox(pages, "fld_ws_7a")->text(), QStringLiteral("1.0000"));
        // Line a typed without its box ticked follows 68370 again.
        QCOMPARE(typeInto(pages, "fld_6837_1", "200"), &f.fld_6837_1);
        QCOMPARE(amountBox(pages, "fld_6837_1")->text(), QStringLiteral("1,000.00"));
        // The box has to be ticked before typing; only then does the 200 stand, giving a ratio of
        // 200 / 1,000 = 0.2000 with line b still following 68380.
        QCOMPARE(click(pages, "fld_6837_1_overwrite"), &f.fld_6837_1_overwrite);
        QCOMPARE(typeInto(pages, "fld_6837_1", "200"), &f.fld_6837_1);
        QCOMPARE(amountBox(pages, "fld_6837_1")->text(), QStringLiteral("200.00"));
        QCOMPARE(amountBox(pages, "fld_ws_rate46")->text(), QStringLiteral("0.2000"));
        // Clearing the box brings line a back to 68370.
        QCOMPARE(click(pages, "fld_6837_1_overwrite"), &f.fld_6837_1_overwrite);
        QCOMPARE(amountBox(pages, "fld_6837_1")->text(), QStringLiteral("1,000.00"));
        QVERIFY(amountBox(pages, "fld_fed_split_tax")->isReadOnly());
    }
};

// Creates the application object that the page widgets need and runs the tests. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestT1206)
#include "tst_t1206.moc"
