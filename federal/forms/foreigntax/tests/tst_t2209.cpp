#include "MoneyCompare.h"
#include "Money.h"
#include "MyDataStream.h"
#include "FormChecks.h"
#include "PageChecks.h"
#include "PpgWizardPage.h"
#include "foreigntax/TaxData_T2209_2036.h"
#include "foreigntax/TaxData_T626_New.h"
#include <QLabel>
#include <QtTest>

using namespace FormChecks;
using namespace PageChecks;

namespace {
// The worksheets hold the entered amounts; the 15% rule puts them on lines 1 and 2.
void enterNonBusiness(TaxData_T2209_2036& f, double tax, double income)
{
    f.m_ws431.fld_ws_1_other = tax;
    f.m_ws433.fld_ws_nbincome_other = income;
}

void enterBusiness(TaxData_T2209_2036& f, double tax, double income)
{
    f.m_ws434.fld_ws_4_other = tax;
    f.m_ws439.fld_ws_bsincome_other = income;
}
} // namespace

// T2209 and T2036 worked by hand on the 2024 forms.
class TestT2209 : public QObject
{
    Q_OBJECT

private slots:
    void newFormDefaults()
    {
        TaxData_T2209_2036 f;
        QCOMPARE(f.type(), 35);
        QCOMPARE(int(f.fields().size()), 30);
        QCOMPARE(int(f.worksheets().size()), 4);
        QCOMPARE(f.findField("fld_ws431.fld_ws_1_fromslip"), static_cast<CField*>(&f.m_ws431.fld_ws_1_fromslip));
        QCOMPARE(f.findField("fld_ws_439.fld_ws_439"), static_cast<CField*>(&f.m_ws439.fld_ws_439));
        // Older files named the entered worksheet amounts without "ws".
        QCOMPARE(f.findField("fld_ws431.fld_1_other"), static_cast<CField*>(&f.m_ws431.fld_ws_1_other));
        QCOMPARE(f.findField("fld_ws433.fld_nbincome_other"), static_cast<CField*>(&f.m_ws433.fld_ws_nbincome_other));
        QCOMPARE(f.findField("fld_ws_434.fld_4_other"), static_cast<CField*>(&f.m_ws434.fld_ws_4_other));
        QCOMPARE(f.fld_bFromNonRealProperty.firstVersion(), 65712u);
        QCOMPARE(f.fld_line10.firstVersion(), 66004u);
        CString name;
        f.GetDisplayName(name);
        QCOMPARE(name, CString("T2209"));
        f.fld_Country = " United States ";
        f.GetDisplayName(name);
        QCOMPARE(name, CString("United States"));
    }

    void storedAndReadBack()
    {
        TaxData_T2209_2036 f;
        f.fld_Country = "France";
        f.fld_bFromNonRealProperty = 1;
        enterNonBusiness(f, 1000.0, 5000.0);
        f.fld_6 = 12.5;
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            f.Serialize(kCurrentFileVersion, gSerializeKey, out);
            QVERIFY(out.ok());
        }
        TaxData_T2209_2036 back;
        MyDataStream in(bytes);
        back.Serialize(kCurrentFileVersion, gSerializeKey, in);
        QVERIFY(in.ok());
        QCOMPARE(in.bytesLeft(), qint64(0));
        QVERIFY(!(back != f));
        QCOMPARE(back.m_ws433.fld_ws_nbincome_other.value(), 5000.0);
    }

    // The 15% rule for income from foreign property other than real property.
    void fifteenPercentRule_data()
    {
        QTest::addColumn<bool>("property");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("income");
        QTest::addColumn<double>("excess");
        QTest::addColumn<double>("line1");
        QTest::addColumn<double>("line2a");
        // 15% of 5,000 is 750: 250 of the 1,000 goes to line 23200, income 4,750.
        QTest::newRow("tax above 15%") << true << 1000.0 << 5000.0 << 250.0 << 750.0 << 4750.0;
        // No income: all the tax is excess; the income 0 - 100 is floored.
        QTest::newRow("tax without income") << true << 100.0 << 0.0 << 100.0 << 0.0 << 0.0;
        QTest::newRow("tax at 15%") << true << 750.0 << 5000.0 << 0.0 << 750.0 << 5000.0;
        QTest::newRow("not foreign property") << false << 1000.0 << 5000.0 << 0.0 << 1000.0 << 5000.0;
        // 15% of 3,333.33 is 499.9995, held as 500.00: nothing left over.
        QTest::newRow("limit to the cent") << true << 500.0 << 3333.33 << 0.0 << 500.0 << 3333.33;
    }
    void fifteenPercentRule()
    {
        QFETCH(bool, property);
        QFETCH(double, tax);
        QFETCH(double, income);
        QFETCH(double, excess);
        TaxData_T2209_2036 f;
        f.fld_bFromNonRealProperty = property;
        enterNonBusiness(f, tax, income);
        f.Adjust15Percent();
        QCOMPARE_MONEY(f.excessOver15Percent, excess);
        QTEST(f.fld_1.value(), "line1");
        QTEST(f.fld_2a.value(), "line2a");
    }

    // Lines 2 to 12, with the inputs the driver sets (line 42900 as the limit).
    void federalCredit_data()
    {
        QTest::addColumn<QList<double>>("in");   // 1, 2a, net income, 2c, limit, 4, 5a, 5c, 6
        QTest::addColumn<QList<double>>("out");  // 2, 3, 5, 7, 8, 10, 11, 12
        // 4,750 / 50,000 x 5,000 = 475; least of 750, 475 and 5,000.
        QTest::newRow("non-business only") << QList<double>{750, 4750, 50000, 5000, 5000, 0, 0, 5000, 0}
                                           << QList<double>{475, 475, 0, 0, 0, 0, 0, 475};
        QTest::newRow("net income 0") << QList<double>{300, 2000, 0, 5000, 5000, 0, 0, 5000, 0}
                                      << QList<double>{0, 0, 0, 0, 0, 0, 0, 0};
        // 10,000 / 20,000 x 1,600 = 800; the 400 of line 42900 is the ceiling.
        QTest::newRow("ceiling of line 42900") << QList<double>{900, 10000, 20000, 1600, 400, 0, 0, 1600, 0}
                                               << QList<double>{800, 400, 0, 0, 0, 0, 0, 400};
        // 2,000 / 40,000 x 6,000 = 300; 8,000 / 40,000 x 6,500 = 1,300; 7 = 1,350;
        // 8 = 6,550; 10 = 6,550 - 300 = 6,250; 11 = least of 1,000, 1,350, 6,250.
        QTest::newRow("business income") << QList<double>{300, 2000, 40000, 6000, 6000, 1000, 8000, 6500, 50}
                                         << QList<double>{300, 300, 1300, 1350, 6550, 6250, 1000, 1300};
        // 3 = 4,000 uses up line 8: line 10 = 0, no business credit.
        QTest::newRow("line 10 uses it up") << QList<double>{5000, 10000, 10000, 4000, 4000, 3000, 5000, 4000, 0}
                                            << QList<double>{4000, 4000, 2000, 2000, 4000, 0, 0, 4000};
        // 2,000 / 40,000 x 6,000 = 300 less a surtax entry of 500: line 7 is 0,
        // not -200, and takes no credit away.
        QTest::newRow("negative surtax") << QList<double>{0, 0, 40000, 6000, 6000, 1000, 2000, 6000, -500}
                                         << QList<double>{0, 0, 300, 0, 5500, 5500, 0, 0};
    }
    void federalCredit()
    {
        QFETCH(QList<double>, in);
        QFETCH(QList<double>, out);
        TaxData_T2209_2036 f;
        enterNonBusiness(f, in[0], in[1]);
        f.Adjust15Percent();
        f.fld_2b = in[2];
        f.fld_5b = in[2];
        f.fld_2c = in[3];
        f.creditLimit = in[4];
        enterBusiness(f, in[5], in[6]);
        f.fld_5c = in[7];
        f.fld_6 = in[8];
        QCOMPARE(f.Calculate01(), 0L);
        const CFloatField* lines[] = {&f.fld_2, &f.fld_3, &f.fld_5, &f.fld_7, &f.fld_8a,
                                      &f.fld_line10, &f.fld_ForeignBusiTC, &f.fld_ForeignTC};
        for (int i = 0; i < out.size(); ++i)
            QCOMPARE_MONEY(lines[i]->value(), out[i]);
        // Line 9 repeats line 3 when there is a business part.
        QCOMPARE(f.fld_8.value(), IsZeroAmount(f.fld_4) && IsZeroAmount(f.fld_7) ? 0.0 : f.fld_3.value());
        QCOMPARE(f.fld_4.value(), in[5]);
    }

    void provincialCredit_data()
    {
        QTest::addColumn<QList<double>>("in");   // 1, 2, 4a, 4b, 4c
        QTest::addColumn<QList<double>>("out");  // 3, 4, 5
        // 750 - 475 = 275; 4,750 / 50,000 x 2,000 = 190.
        QTest::newRow("line 4 is less") << QList<double>{750, 475, 4750, 50000, 2000} << QList<double>{275, 190, 190};
        // 10,000 / 20,000 x 3,000 = 1,500; line 3 400 is less.
        QTest::newRow("line 3 is less") << QList<double>{500, 100, 10000, 20000, 3000} << QList<double>{400, 1500, 400};
        QTest::newRow("net income 0") << QList<double>{300, 0, 2000, 0, 2000} << QList<double>{300, 0, 0};
        // The federal credit above the tax paid leaves no provincial credit,
        // never a negative one.
        QTest::newRow("line 2 above line 1") << QList<double>{100, 150, 1000, 10000, 3000} << QList<double>{0, 300, 0};
        QTest::newRow("negative provincial tax") << QList<double>{500, 100, 1000, 10000, -50}
                                                 << QList<double>{400, 0, 0};
    }
    void provincialCredit()
    {
        QFETCH(QList<double>, in);
        QFETCH(QList<double>, out);
        TaxData_T2209_2036 f;
        f.fld_Country = "Japan";
        f.fld_t2036_1 = in[0];
        f.fld_t2036_2 = in[1];
        f.fld_t2036_4a = in[2];
        f.fld_t2036_4b = in[3];
        f.fld_t2036_4c = in[4];
        QCOMPARE(f.CalculateT2036Part(), 0L);
        QCOMPARE_MONEY(f.fld_t2036_3.value(), out[0]);
        QCOMPARE_MONEY(f.fld_t2036_4.value(), out[1]);
        QCOMPARE_MONEY(f.fld_t2036_5.value(), out[2]);
        QCOMPARE(f.fld_t2036_Country.str(), CString("Japan"));
    }

    // One country, foreign property: tax 1,000 on income 5,000; net income
    // 50,000, line 42900 5,000, no dividend credit or abatement; provincial
    // basic tax 2,000.
    void oneCountryWorkedThrough()
    {
        TaxData_T2209_2036 f;
        f.fld_bFromNonRealProperty = 1;
        enterNonBusiness(f, 1000.0, 5000.0);
        f.Adjust15Percent();                        // excess 250; 750 on 4,750
        QCOMPARE_MONEY(f.excessOver15Percent, 250.0);
        f.fld_2b = 50000.0;
        f.fld_5b = 50000.0;
        f.creditLimit = 5000.0;
        f.fld_2c = 5000.0;
        f.fld_5c = 5000.0;
        f.Calculate01();                            // 4,750 / 50,000 x 5,000 = 475
        QCOMPARE_MONEY(f.fld_ForeignTC.value(), 475.0);
        f.fld_t2036_1 = f.fld_1.value();
        f.fld_t2036_2 = f.fld_3.value();
        f.fld_t2036_4a = f.fld_2a.value();
        f.fld_t2036_4b = f.fld_2b.value();
        f.fld_t2036_4c = 2000.0;
        f.CalculateT2036Part();                     // 275; 4,750 / 50,000 x 2,000 = 190
        QCOMPARE_MONEY(f.fld_t2036_3.value(), 275.0);
        QCOMPARE_MONEY(f.fld_t2036_5.value(), 190.0);
        QCOMPARE(filed({&f}), (QStringList{"52770=750.00", "52730=4750"}));
        QCOMPARE(messagesOf(f), QStringList());
    }

    void validation_data()
    {
        QTest::addColumn<QList<double>>("amounts");  // tax and income, non-business then business
        QTest::addColumn<bool>("property");
        QTest::addColumn<QStringList>("messages");
        const QString nonBusiness = "Please enter both foreign non-business income and its tax paid.";
        const QString business = "Please enter both foreign business income and its tax paid.";
        QTest::newRow("empty") << QList<double>{0, 0, 0, 0} << false << QStringList();
        QTest::newRow("both parts whole") << QList<double>{100, 1000, 50, 400} << false << QStringList();
        QTest::newRow("tax without income") << QList<double>{100, 0, 0, 0} << false << QStringList{nonBusiness};
        QTest::newRow("business income without tax") << QList<double>{0, 0, 0, 400} << false
                                                     << QStringList{business};
        QTest::newRow("both parts half") << QList<double>{0, 1000, 50, 0} << false
                                         << QStringList{nonBusiness, business};
        // The 15% rule takes all the tax and floors the income: the excess
        // still counts as income entered.
        QTest::newRow("all tax excess") << QList<double>{100, 0, 0, 0} << true << QStringList{nonBusiness};
    }
    void validation()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(bool, property);
        TaxData_T2209_2036 f;
        f.fld_bFromNonRealProperty = property;
        enterNonBusiness(f, amounts[0], amounts[1]);
        enterBusiness(f, amounts[2], amounts[3]);
        f.Adjust15Percent();
        f.CalculateForeignBusinessByWorkSheet();
        QTEST(messagesOf(f), "messages");
    }

    void slipAmountsGivenToOtherFormsTooLarge()
    {
        TaxData_T2209_2036 f;
        f.m_slipAmountsOverclaimed = true;
        QCOMPARE(messagesOf(f), QStringList{"The amounts from slips entered on the other T2209 forms are more than "
                                            "the slips report. Please correct them."});
    }

    // The codes of each copy; a fourth copy would write over the first's.
    void filingCodesByCopy()
    {
        TaxData_T2209_2036 a, b, c, d;
        enterNonBusiness(a, 500.25, 0.40);        // income below a dollar is filed as 1
        enterNonBusiness(b, 300.0, 2000.0);
        enterBusiness(b, 100.0, 900.0);
        enterNonBusiness(c, 0.0, 5000.0);         // no tax: no income code
        enterBusiness(c, 0.5, 0.4);
        enterNonBusiness(d, 80.0, 800.0);
        for (TaxData_T2209_2036* f : {&a, &b, &c, &d}) {
            f->Adjust15Percent();
            f->CalculateForeignBusinessByWorkSheet();
        }
        QCOMPARE(filed({&a, &b, &c, &d}),
                 (QStringList{"52770=500.25", "52730=1", "52780=300.00", "52740=2000", "52830=100.00", "52810=900",
                              "52840=0.50", "52820=1"}));
    }

    void fourthCopyWarns()
    {
        TaxData_T2209_2036 f;
        f.fld_Country = "Peru";
        std::list<CString> warnings;
        f.m_copyIndex = 2;
        f.Warning(warnings);
        QVERIFY(warnings.empty());
        f.m_copyIndex = 3;
        f.Warning(warnings);
        QCOMPARE(warnings.size(), size_t(1));
        QVERIFY(warnings.front().startsWith("Form T2209 (Peru) is the fourth or a later T2209 of this return."));
        // Electronic filing refuses such a return rather than leave the form out.
        QVERIFY(warnings.front().contains("this return cannot be filed electronically"));
    }

    void pagesBindEveryEntry()
    {
        TaxData_T2209_2036 f;
        f.fld_line10 = 1234.5;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), (QStringList{"TaxForm_T2209_2036_tab1", "TaxForm_T2209_2036_tab2"}));
        for (const auto& p : pages)
            QCOMPARE(unbound(*p, f), QStringList());
        QCOMPARE(amountBox(pages, "fld_line10")->text(), QStringLiteral("1,234.50"));
        QCOMPARE(amountBox(pages, "fld_line10_1")->text(), QStringLiteral("1,234.50"));
        const std::pair<const char*, int> ids[] = {
            {"fld_1", 43100}, {"fld_2a", 43300}, {"fld_4", 43400}, {"fld_5a", 43900}};
        for (const auto& [box, id] : ids)
            QCOMPARE(amountBox(pages, box)->worksheetId(), id);
        for (const char* shown : {"fld_2c", "fld_2", "fld_3", "fld_5c", "fld_5", "fld_5b", "fld_7", "fld_8a",
                                  "fld_8", "fld_line10", "fld_ForeignBusiTC", "fld_ForeignTC", "fld_t2036_1",
                                  "fld_t2036_2", "fld_t2036_3", "fld_t2036_4a", "fld_t2036_4b", "fld_t2036_4c",
                                  "fld_t2036_4", "fld_t2036_5"})
            QVERIFY2(!amountBox(pages, shown)->isEnabled(), shown);
        QVERIFY(amountBox(pages, "fld_6")->isEnabled() && !amountBox(pages, "fld_6")->isReadOnly());
        // The worksheet lines are entered on their worksheets.
        for (const char* line : {"fld_1", "fld_2a", "fld_4", "fld_5a"})
            QVERIFY2(amountBox(pages, line)->isReadOnly() && amountBox(pages, line)->toolTip().contains("worksheet"),
                     line);
    }

    // Line 2's net income is calculated unless overwritten; then it is typed.
    void netIncomeOverwrite()
    {
        TaxData_T2209_2036 f;
        Pages pages = pagesOf(f);
        recalculateOnEdit(pages, [] {});
        QVERIFY(!amountBox(pages, "fld_2b")->isEnabled());
        QCOMPARE(click(pages, "fld_overwrite_2b"), &f.fld_overwrite_2b);
        QVERIFY(amountBox(pages, "fld_2b")->isEnabled());
        QCOMPARE(typeInto(pages, "fld_2b", "42,000"), &f.fld_2b);
        QCOMPARE(f.fld_2b.value(), 42000.0);
        QCOMPARE(click(pages, "fld_bFromNonRealProperty"), &f.fld_bFromNonRealProperty);
        QVERIFY(f.fld_bFromNonRealProperty.isChecked());
    }

    void worksheetsOfTheLines_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fromSlip");
        QTest::addColumn<QString>("other");
        QTest::newRow("43100") << 43100 << "Foreign Non-Business Tax Paid Worksheet" << "fld_ws_1_fromslip"
                               << "fld_ws_1_other";
        QTest::newRow("43300") << 43300 << "Foreign Non-Business Income Worksheet" << "fld_ws_nbincome_fromslip"
                               << "fld_ws_nbincome_other";
        QTest::newRow("43400") << 43400 << "Foreign Business Tax Paid Worksheet" << "fld_ws_4_fromslip"
                               << "fld_ws_4_other";
        QTest::newRow("43900") << 43900 << "Foreign Business Income Worksheet" << "fld_ws_bsincome_fromslip"
                               << "fld_ws_bsincome_other";
    }
    void worksheetsOfTheLines()
    {
        QFETCH(int, id);
        QFETCH(QString, fromSlip);
        QFETCH(QString, other);
        TaxData_T2209_2036 f;
        Pages pages = pagesOf(f);
        BaseTaxPage* page = pages.front().get();
        for (bool entered : {false, true}) {
            f.m_slipAmountsEntered = entered;
            QString title;
            std::unique_ptr<PpgWizardPage> ws(page->getWorksheetEditDlg(id, 0, title));
            QVERIFY(ws);
            QTEST(title, "title");
            ws->syncData();
            // The slips' amount is the calculation's, unless this form's share is entered.
            QCOMPARE(ws->findChild<DoubleLineEdit*>(fromSlip)->isEnabled(), entered);
            QCOMPARE(ws->findChild<DoubleLineEdit*>(fromSlip)->toolTip().isEmpty(), entered);
            auto* box = ws->findChild<DoubleLineEdit*>(other);
            box->setText("1,000");
            box->setModified(true);
            emit box->editingFinished();
            QCOMPARE(static_cast<CFloatField*>(f.findField(ws->getRecord()->name() + "." + other))->value(), 1000.0);
        }
        QString unchanged = "unchanged";
        QVERIFY(!page->getWorksheetEditDlg(43200, 0, unchanged));
        QCOMPARE(unchanged, QStringLiteral("unchanged"));
    }

    // T626: the credit ended after 2015; a stored form is kept as it is.
    void overseasEmploymentCreditNoLongerApplies()
    {
        TaxData_T626_New f;
        QCOMPARE(f.type(), 30);
        QCOMPARE(int(f.fields().size()), 44);
        QCOMPARE(f.fld_6769.value(), -1);
        QCOMPARE(f.fld_6769.firstVersion(), 66016u);
        f.fld_6769 = 0;
        f.fld_6770 = 100.0;
        f.fld_8 = 500.0;
        f.fld_6773 = 900.0;  // line g would be 0: the old credit divided by it
        f.fld_6774 = 1234.56;
        QCOMPARE(f.Calculate(), 0L);
        QCOMPARE(f.fld_6774.value(), 1234.56);
        QCOMPARE(messagesOf(f), QStringList());
        QCOMPARE(filed({&f}), QStringList());
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), QStringList{"TaxForm_T626_New_tab1"});
        QCOMPARE(unbound(*pages.front(), f), QStringList());
        QCOMPARE(amountBox(pages, "fld_6774")->text(), QStringLiteral("1,234.56"));
        QVERIFY(!amountBox(pages, "fld_6774")->isEnabled());
        bool said = false;
        for (QLabel* l : pages.front()->findChildren<QLabel*>())
            said = said || l->text().contains("no longer applies");
        QVERIFY(said);
    }
};

QTEST_MAIN(TestT2209)
#include "tst_t2209.moc"
