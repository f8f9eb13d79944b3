#include "MoneyCompare.h"
#include "MyDataStream.h"
#include "t2091/TaxData_T2091.h"
#include <QtTest>

namespace {
// Page 1 of a designation: year of acquisition, lines 1 and 2, lines 8 to 10.
void describe(TaxData_T2091& f, const char* year, double line1, double line2, double proceeds, double outlays,
              double costBase)
{
    f.fld_9955 = year;
    f.fld_year1 = line1;
    f.fld_year2 = line2;
    f.fld_7 = proceeds;
    f.fld_8 = outlays;
    f.fld_9 = costBase;
}
} // namespace

// T2091(IND) and T1255, designation of a principal residence: the record, the
// years owned, the gain left after the exemption (Parts 1 to 4) and the
// worksheet for the capital gains election of 1994, worked by hand.
class TestT2091 : public QObject
{
    Q_OBJECT

private slots:
    void newFormsHoldCanadaAndTheirType()
    {
        for (int type : {FORM_T2091, FORM_T1255}) {
            TaxData_T2091 f{ENUMTYPE_FORM(type)};
            QCOMPARE(f.type(), type);
            QCOMPARE(int(f.fields().size()), 139);
            QCOMPARE(f.fld_iCountry.value(), 1);
            QCOMPARE(QString(f.fld_country.str()), QStringLiteral("CAN"));
            QCOMPARE(f.fld_iprov.value(), 0);
            const QList<QPair<int, QString>> at = {{1, "fld_year"}, {9, "fld_9955"}, {17, "fld_sin"},
                                                   {23, "fld_7"}, {73, "fld_56"}, {74, "fld_p1year1res"},
                                                   {111, "fld_p2Line38"}, {139, "fld_part3Result"}};
            for (const auto& [n, name] : at)
                QCOMPARE(QString(f.fields()[n - 1]->name()), name);
        }
    }

    // Every field of either form comes back from the return file as written.
    void roundTrip()
    {
        for (int type : {FORM_T2091, FORM_T1255}) {
            TaxData_T2091 written{ENUMTYPE_FORM(type)};
            describe(written, "2012", 8, 0, 900000, 30000, 420000);
            written.fld_addr = "1 Main St";
            written.fld_city = "Ottawa";
            written.fld_iprov = 9;
            written.fld_postcode = "k1a 0b1";
            written.fld_9954 = 900000;
            written.fld_RepName = "Jane Roe";
            written.fld_SignDate = QDate(2025, 4, 2);
            written.fld_p1year1res = 5;
            written.fld_Part2Apply = true;
            written.Calculate01();
            QByteArray bytes;
            {
                MyDataStream out(&bytes);
                written.Serialize(kCurrentFileVersion, gSerializeKey, out);
            }
            TaxData_T2091 read{ENUMTYPE_FORM(type)};
            MyDataStream in(bytes);
            read.Serialize(kCurrentFileVersion, gSerializeKey, in);
            QVERIFY(in.ok());
            QCOMPARE(in.bytesLeft(), qint64(0));
            QVERIFY(!(static_cast<CTaxData_Form&>(read) != static_cast<CTaxData_Form&>(written)));
            QCOMPARE(QString(read.fld_RepName.str()), QStringLiteral("Jane Roe"));
            QCOMPARE(read.fld_SignDate.date(), QDate(2025, 4, 2));
            QCOMPARE_MONEY(read.fld_56, 138461.54);
        }
    }

    // Lines 5 to 7 from the year of acquisition (which counts as a year owned).
    void yearsOwned_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QVector<double>>("expected");  // lines 5, 6, 7
        QTest::newRow("2024") << "2024" << QVector<double>{1, 0, 1};
        QTest::newRow("2025: none") << "2025" << QVector<double>{0, 0, 0};
        QTest::newRow("2026: none, never below 0") << "2026" << QVector<double>{0, 0, 0};
        QTest::newRow("2012") << "2012" << QVector<double>{13, 0, 13};
        QTest::newRow("1982") << "1982" << QVector<double>{43, 0, 43};
        QTest::newRow("1981") << "1981" << QVector<double>{43, 1, 44};
        QTest::newRow("1972") << "1972" << QVector<double>{43, 10, 53};
        QTest::newRow("1965") << "1965" << QVector<double>{43, 10, 53};
        // No year taken: lines 5 and 6 as typed (4 and 2).
        QTest::newRow("three characters") << " 199" << QVector<double>{4, 2, 6};
        QTest::newRow("empty") << "" << QVector<double>{4, 2, 6};
    }
    void yearsOwned()
    {
        QFETCH(QString, year);
        QFETCH(QVector<double>, expected);
        TaxData_T2091 f;
        f.fld_9955 = year;
        f.fld_Years2After1981 = 4;
        f.fld_Years2Before1982 = 2;
        f.Calculate01();
        QCOMPARE(f.fld_Years2After1981.value(), expected[0]);
        QCOMPARE(f.fld_Years2Before1982.value(), expected[1]);
        QCOMPARE(f.fld_Year2Total.value(), expected[2]);
    }

    // Part 1: line 18 = 8 - (10 + 9); line 23 = 18 x (line 3 + 1) / line 7;
    // line 24 = 18 - 23 (not below 0) = line 57 without Part 2 or worksheet.
    void partOne_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QVector<double>>("entered");   // lines 1, 8, 9, 10
        QTest::addColumn<QVector<double>>("expected");  // lines 18, 20, 21, 23, 57
        // 900,000 - 450,000 = 450,000; x 9 = 4,050,000; / 13 = 311,538.4615.
        QTest::newRow("sold 2024, bought 2012") << "2012" << QVector<double>{8, 900000, 30000, 420000}
                                                << QVector<double>{450000, 9, 4050000, 311538.46, 138461.54};
        // 800,000 - 320,000 = 480,000; x 11 = 5,280,000; / 15 = 352,000.
        QTest::newRow("bought 2010") << "2010" << QVector<double>{10, 800000, 20000, 300000}
                                     << QVector<double>{480000, 11, 5280000, 352000, 128000};
        // Every year designated: 5,280,000 / 10 = 528,000 is above the gain.
        QTest::newRow("all years designated") << "2015" << QVector<double>{10, 800000, 20000, 300000}
                                              << QVector<double>{480000, 11, 5280000, 528000, 0};
        // A year after the tax year owns no year: nothing is divided and the
        // gain stays whole (never more than line 18).
        QTest::newRow("acquired 2026") << "2026" << QVector<double>{0, 300000, 0, 200000}
                                       << QVector<double>{100000, 1, 100000, 0, 100000};
        QTest::newRow("loss") << "2000" << QVector<double>{5, 300000, 10000, 350000}
                              << QVector<double>{0, 6, 0, 0, 0};
    }
    void partOne()
    {
        QFETCH(QString, year);
        QFETCH(QVector<double>, entered);
        QFETCH(QVector<double>, expected);
        TaxData_T2091 f;
        describe(f, qPrintable(year), entered[0], 0, entered[1], entered[2], entered[3]);
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_17, expected[0]);
        QCOMPARE_MONEY(f.fld_19, expected[1]);
        QCOMPARE_MONEY(f.fld_20, expected[2]);
        QCOMPARE_MONEY(f.fld_22, expected[3]);
        QCOMPARE_MONEY(f.fld_56, expected[4]);
        QVERIFY(f.fld_56.value() <= f.fld_17.value());
        // A second pass changes nothing.
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_56, expected[4]);
    }

    // Bought 1975 (lines 5/6/7 43/7/50), lines 1/2 35/7; proceeds 500,000, cost
    // 100,000; end of 1981: cost 60,000, value 200,000; adjustments 20,000.
    // Part 1: 400,000 x 43 / 50 = 344,000; line 24 56,000.
    // Part 2 A: 140,000 x 8 / 7 = 160,000 -> line 33 0.
    // B: 500,000 - 220,000 = 280,000; x 35 / 43 = 227,906.98; line 45 52,093.02.
    // C: 200,000 - 500,000 -> 0. D: line 53 52,093.02; line 54 the lesser.
    void partTwoTakesTheLesserGain()
    {
        TaxData_T2091 f;
        describe(f, "1975", 35, 7, 500000, 0, 100000);
        f.fld_10 = 60000;
        f.fld_11 = 200000;
        f.fld_12 = 20000;
        f.fld_Part2Apply = true;
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_23, 56000);
        QCOMPARE_MONEY(f.fld_31, 160000);
        QCOMPARE_MONEY(f.fld_32, 0);
        QCOMPARE_MONEY(f.fld_43, 227906.98);
        QCOMPARE_MONEY(f.fld_44, 52093.02);
        QCOMPARE_MONEY(f.fld_47, 0);
        QCOMPARE_MONEY(f.fld_52, 52093.02);
        QCOMPARE_MONEY(f.fld_53, 52093.02);
        QCOMPARE_MONEY(f.fld_56, 52093.02);
        // Switched off again: Part 2 is cleared and line 54 is line 24.
        f.fld_Part2Apply = false;
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_44, 0);
        QCOMPARE_MONEY(f.fld_52, 0);
        QCOMPARE_MONEY(f.fld_56, 56000);
    }

    // A single year owned before 1982 gives no pre-1982 gain (A stays empty).
    void partTwoWithOneYearBefore1982()
    {
        TaxData_T2091 f;
        describe(f, "1981", 10, 1, 500000, 0, 100000);
        f.fld_10 = 60000;
        f.fld_11 = 200000;
        f.fld_Part2Apply = true;
        f.Calculate01();
        QCOMPARE(f.fld_Years2Before1982.value(), 1.0);
        for (const CFloatField* line : {&f.fld_24, &f.fld_26, &f.fld_31, &f.fld_32})
            QCOMPARE(line->value(), 0.0);
        QVERIFY(f.fld_38.value() > 0.0);
    }

    // Bought 1985 (40 years owned), 20 designated: line 24 = 400,000 - 400,000
    // x 21 / 40 = 190,000. Worksheet: 5 of 13 years designated, 10 owned before
    // 1995; designated proceeds 300,000 above the 1994 value 260,000:
    // Chart 1 16 = 286,000, 17 = 14,000, 18 = 19 = 246,000; cost 150,000:
    // 21 = 96,000; x 6 / 10 = 57,600; 27 = 38,400. Part 3: 38,400 x 12 / 120
    // = 3,840; 64 = 34,560, less than the elected gain 100,000: line 56
    // 34,560, line 57 190,000 - 34,560 = 155,440.
    void electionWorksheetReducesTheGain()
    {
        TaxData_T2091 f;
        describe(f, "1985", 20, 0, 600000, 0, 200000);
        f.fld_p1year1res = 5;
        f.fld_p1year4own = 10;
        f.fld_p1DesProcDisp = 300000;
        f.fld_p1AdjCost1994 = 150000;
        f.fld_p1FMV1994 = 260000;
        f.fld_p1EleCapGain = 100000;
        f.fld_part3numofmonth = 12;
        f.fld_part3numofmonth2 = 120;
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_23, 190000);
        QCOMPARE_MONEY(f.fld_p1Line14Mul1Pt1, 286000);
        QCOMPARE_MONEY(f.fld_p1Line17, 14000);
        QCOMPARE_MONEY(f.fld_p1Line19, 246000);
        QCOMPARE_MONEY(f.fld_p1AdjGainB4, 96000);
        QCOMPARE_MONEY(f.fld_p1Line26, 57600);
        QCOMPARE_MONEY(f.fld_p1NetAdjGain, 38400);
        QCOMPARE_MONEY(f.fld_part3AfterDiv, 3840);
        QCOMPARE_MONEY(f.fld_part3Result, 34560);
        QCOMPARE_MONEY(f.fld_55, 34560);
        QCOMPARE_MONEY(f.fld_56, 155440);
    }

    // Worksheet lines 1 and 4 count 1982 to 1994 only: 20 typed is 13, and
    // with 3 years before 1982 line 3 is 16 and line 23 17.
    void worksheetYearsAreCapped()
    {
        TaxData_T2091 f;
        f.fld_year2 = 3;
        f.fld_p1year1res = 20;
        f.fld_p1year4own = 14;
        f.Calculate01();
        QCOMPARE(f.fld_p1year1res.value(), 13.0);
        QCOMPARE(f.fld_p1year2res.value(), 3.0);
        QCOMPARE(f.fld_p1year3res.value(), 16.0);
        QCOMPARE(f.fld_p1year3resplus1.value(), 17.0);
        QCOMPARE(f.fld_p1year4own.value(), 13.0);
    }

    // A value at February 22, 1994 above the designated proceeds' 110 %
    // leaves the adjusted gain negative: the reduction is then nothing, and
    // never adds to the gain. Cost 280,000 over a value of 260,000 gives
    // 21 = -20,000 and 27 = -20,000 + 12,000 = -8,000.
    void negativeAdjustedGainReducesNothing()
    {
        TaxData_T2091 f;
        describe(f, "1985", 20, 0, 600000, 0, 200000);
        f.fld_p1year1res = 5;
        f.fld_p1year4own = 10;
        f.fld_p1AdjCost1994 = 280000;
        f.fld_p1FMV1994 = 260000;
        f.fld_p1EleCapGain = 100000;
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_p1NetAdjGain, -8000);
        QCOMPARE_MONEY(f.fld_part3Result, -8000);
        QCOMPARE_MONEY(f.fld_55, 0);
        QCOMPARE_MONEY(f.fld_56, 190000);
    }
};

QTEST_MAIN(TestT2091)
#include "tst_t2091.moc"
