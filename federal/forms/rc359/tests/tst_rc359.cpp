#include "MoneyCompare.h"
#include "MyDataStream.h"
#include "Netfile.h"
#include "PageChecks.h"
#include "PluginSplitIncomeRows.h"
#include "rc359/TaxData_RC359.h"
#include <QtTest>

using namespace PageChecks;

// RC359, tax on excess EPSP amounts, worked by hand: 20% of the employment
// income less the security options benefits, the excess over it taxed at 33%
// plus the province's top 2024 rate.
class TestRC359 : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before the other slots and skips them all if it fails, so no test runs
    // without the plugin's split income rows.
    void initTestCase() { QVERIFY(takeSplitIncomeRowsFromPlugins(QStringLiteral(SPLIT_INCOME_PLUGIN_DIR))); }

    void fieldsInStreamOrder()
    {
        TaxData_RC359 f;
        QCOMPARE(f.type(), int(FORM_RC359));
        QStringList names;
        for (CField* field : f.fields())
            names << field->name();
        // Compares the whole list, so a field that is added, dropped, renamed or moved fails here.
        QCOMPARE(names, (QStringList{"fld_lastname", "fld_firstname", "fld_sin", "fld_1", "fld_2", "fld_3", "fld_4",
                                     "fld_6", "fld_6821", "fld_8", "fld_9", "fld_10"}));
        QCOMPARE(f.fld_6821.lineCode(), 68210);
        QCOMPARE(f.m_province, int(PROV_NONE));
    }

    void excessAmountAndItsTax_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<double>("line1");
        QTest::addColumn<double>("line2");
        QTest::addColumn<double>("line3");
        QTest::addColumn<double>("line4");
        QTest::addColumn<double>("line6");
        QTest::addColumn<double>("line7");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("line10");
        // 20,000 x 20% = 4,000; 5,000 - 4,000 = 1,000; x 53.53% = 535.30.
        QTest::newRow("Ontario") << int(PROV_ON) << 5000.0 << 20000.0 << 0.0 << 20000.0 << 4000.0 << 1000.0
                                 << 0.5353 << 535.30;
        // 2024: 33% + 18.75% = 51.75%: 517.50.
        QTest::newRow("Prince Edward Island 2024") << int(PROV_PE) << 5000.0 << 20000.0 << 0.0 << 20000.0
                                                   << 4000.0 << 1000.0 << 0.5175 << 517.50;
        // Only the federal 33% applies: 1,000 x 33% = 330, with no provincial rate added.
        QTest::newRow("Quebec: federal part") << int(PROV_QC) << 5000.0 << 20000.0 << 0.0 << 20000.0 << 4000.0
                                              << 1000.0 << 0.33 << 330.0;
        // Without a province the rate is still more than the federal 33%: 14 points are added, and
        // 1,000 x 47% = 470.
        QTest::newRow("no province") << int(PROV_NONE) << 5000.0 << 20000.0 << 0.0 << 20000.0 << 4000.0 << 1000.0
                                     << 0.47 << 470.0;
        // A province number no file should hold reads as no province.
        QTest::newRow("negative province") << -2 << 5000.0 << 20000.0 << 0.0 << 20000.0 << 4000.0 << 1000.0
                                           << 0.47 << 470.0;
        QTest::newRow("province 40") << 40 << 5000.0 << 20000.0 << 0.0 << 20000.0 << 4000.0 << 1000.0 << 0.47
                                     << 470.0;
        // Line 3 above line 2: lines 4 and 6 are 0, the whole 5,000 is excess:
        // 5,000 x 53.53% = 2,676.50.
        QTest::newRow("line 3 above line 2") << int(PROV_ON) << 5000.0 << 2000.0 << 3000.0 << 0.0 << 0.0 << 5000.0
                                             << 0.5353 << 2676.50;
        // Line 6 above line 1: no excess, no tax.
        QTest::newRow("line 6 above line 1") << int(PROV_ON) << 500.0 << 20000.0 << 0.0 << 20000.0 << 4000.0
                                             << 0.0 << 0.5353 << 0.0;
        // 12,345.67 - 2,345.67 = 10,000; 2,000 x 20% = 2,000; 1,000 excess; x 48% = 480 (Alberta).
        QTest::newRow("Alberta, options benefits") << int(PROV_AB) << 3000.0 << 12345.67 << 2345.67 << 10000.0
                                                   << 2000.0 << 1000.0 << 0.48 << 480.0;
    }
    void excessAmountAndItsTax()
    {
        QFETCH(int, province);
        TaxData_RC359 f;
        f.m_province = province;
        QFETCH(double, line1);
        QFETCH(double, line2);
        QFETCH(double, line3);
        f.fld_1 = line1;
        f.fld_2 = line2;
        f.fld_3 = line3;
        QCOMPARE(f.Calculate01(), 0L);
        QTEST(f.fld_4.value(), "line4");
        QTEST(f.fld_6.value(), "line6");
        QFETCH(double, line7);
        // The excess is held twice, in fld_6821 and again in fld_8 as the amount the rate
        // multiplies, so both are checked against the one column.
        QCOMPARE_MONEY(f.fld_6821, line7);
        QCOMPARE_MONEY(f.fld_8, line7);
        QTEST(f.fld_9.value(), "rate");
        QFETCH(double, line10);
        QCOMPARE_MONEY(f.fld_10, line10);
    }

    void filesTheExcessAmount()
    {
        TaxData_RC359 f;
        f.m_province = PROV_ON;
        f.fld_1 = 5000.0;
        f.fld_2 = 20000.0;
        f.Calculate01();
        NetfileGenObjParamStru block;
        f.WriteNetfile(0, block);
        // Only the excess is filed, in whole dollars under 68210; the rate and the tax of 535.30
        // add no entry.
        QCOMPARE(int(block.entries.size()), 1);
        QCOMPARE(block.valueOf(68210), CString("1000"));
        std::list<CString> messages;
        QCOMPARE(f.Validate(1, messages), 0);
    }

    void pageBindsItsLines()
    {
        TaxData_RC359 f;
        f.m_province = PROV_ON;
        // The pages work on f, which is declared first and so destroyed after them.
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), QStringList{"TaxForm_RC359_tab1"});
        QCOMPARE(unbound(*pages.front(), f), QStringList());
        // Recalculates after each entry: Calculate01 must come first, since GetDataFromDoc then
        // loads its results into the boxes. The lambda refers to the locals f and pages, and the
        // connection ends with the page that sends the signal.
        QObject::connect(pages.front().get(), &BaseTaxPage::signalCalc, [&]() {
            f.Calculate01();
            pages.front()->GetDataFromDoc();
        });
        // typeInto returns the field the text reached, so comparing addresses proves that the box
        // is bound to this very member.
        QCOMPARE(typeInto(pages, "fld_1", "5000"), &f.fld_1);
        QCOMPARE(typeInto(pages, "fld_2", "20000"), &f.fld_2);
        QCOMPARE(amountBox(pages, "fld_6")->text(), QStringLiteral("4,000.00"));
        QCOMPARE(amountBox(pages, "fld_6_1")->text(), QStringLiteral("4,000.00"));
        QCOMPARE(amountBox(pages, "fld_9")->text(), QStringLiteral("0.5353"));
        QCOMPARE(amountBox(pages, "fld_10")->text(), QStringLiteral("535.30"));
        // Calculated lines must not accept typing; the box's name is the failure message.
        for (const char* shown : {"fld_4", "fld_6", "fld_6_1", "fld_6821", "fld_8", "fld_9", "fld_10"})
            QVERIFY2(!amountBox(pages, shown)->isEnabled(), shown);
    }
};

// Creates the application object that the page's widgets need, then runs the slots. The moc output
// is included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestRC359)
#include "tst_rc359.moc"
