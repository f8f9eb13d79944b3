#include "FilingChecks.h"
#include "MoneyCompare.h"
#include "PageChecks.h"
#include "PpgWizardPage.h"
#include "StyledCheckBox.h"
#include "d1/TaxData_WS_D1.h"
#include <QtTest>

using namespace PageChecks;

// Worksheet D1: the dividend, interest and carrying-charge lines, the charts
// of lines 23500 and 24901, the review check, the filing codes and the pages.
class TestWorksheetD1 : public QObject
{
    Q_OBJECT

private slots:
    // The record: 70 fields in stream order, then the three worksheets.
    void record()
    {
        TaxData_WS_D1 f;
        QCOMPARE(int(f.fields().size()), 70);
        QCOMPARE(QString(f.fields().front()->name()), QStringLiteral("fld_Box32T3"));
        QCOMPARE(QString(f.fields()[23]->name()), QStringLiteral("fld_interest_2"));
        QCOMPARE(QString(f.fields().back()->name()), QStringLiteral("fld_F24901"));
        QStringList names;
        for (CWSBaseData* ws : f.worksheets())
            names << ws->name();
        QCOMPARE(names, (QStringList{"fld_ws_foreign_source", "fld_ws_interest_2", "fld_ws_charge_1"}));
        QCOMPARE(f.fld_22100.lineCode(), 22100);
        QCOMPARE(f.fld_65210.lineCode(), 65210);
    }

    // Dividends received without a slip: other than eligible at 115%, eligible at 138%.
    void dividendsWithoutSlips_data()
    {
        QTest::addColumn<double>("eligible");
        QTest::addColumn<double>("other");
        QTest::addColumn<double>("line12010");
        QTest::addColumn<double>("line12000");
        QTest::newRow("other only") << 0.0 << 100.0 << 115.0 << 115.0;        // 100 x 1.15
        QTest::newRow("eligible only") << 100.0 << 0.0 << 0.0 << 138.0;      // 100 x 1.38
        QTest::newRow("both") << 100.0 << 100.0 << 115.0 << 253.0;           // 138 + 115
        QTest::newRow("cents") << 33.33 << 0.0 << 0.0 << 46.00;              // 45.9954 held 46.00
    }
    void dividendsWithoutSlips()
    {
        QFETCH(double, eligible);
        QFETCH(double, other);
        QFETCH(double, line12010);
        QFETCH(double, line12000);
        TaxData_WS_D1 f;
        f.fld_OtherElgDiv = eligible;
        f.fld_OtherNonElgDiv = other;
        f.Calculate01();
        QCOMPARE_MONEY(f.getF12010(), line12010);
        QCOMPARE_MONEY(f.getF12000(), line12000);
        QCOMPARE_MONEY(f.fld_ws_F12010.value(), line12010);
        QCOMPARE_MONEY(f.fld_ws_F12000.value(), line12000);
    }

    // Slip lines 1 to 10 add up as they stand; the slips' share is the driver's.
    void slipDividendsAddUp()
    {
        TaxData_WS_D1 f;
        f.fld_Box32T3 = 100.0;
        f.fld_Box25T4PS = 200.0;
        f.fld_Box11T5 = 1150.0;
        f.fld_FromT3 = 400.0;
        f.fld_FromT4PS = 500.0;
        f.fld_FromT5 = 3910.0;
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_NonElgDivGrossup.value(), 1450.0);  // 100 + 200 + 1150
        QCOMPARE_MONEY(f.fld_DivTotal1.value(), 4810.0);         // 400 + 500 + 3910
        QCOMPARE_MONEY(f.getF12010(), 1450.0);
        f.resetDivDetailsAmounts();
        f.Calculate01();
        QCOMPARE_MONEY(f.getF12000(), 0.0);
    }

    // Line 12100: worksheets feed lines 6 and 7, negative parts come to 0, and
    // line 11 is line 9 less what earlier years reported, not below 0.
    void interest()
    {
        TaxData_WS_D1 f;
        f.fld_12100_T5 = 300.0;
        f.fld_interest_2 = 999.0;                 // typed over the worksheet: replaced
        f.m_wsOtherInterest.fld_ws_9910_2 = 200.0;
        f.m_wsOtherInterest.fld_ws_9912_2 = -50.0;
        f.m_wsForeignSource.fld_foreginsource_fromslip = 100.0;
        f.m_wsForeignSource.fld_foreginsource_other = -400.0;  // total -300: line 6 is 0
        f.fld_12100_Credit = 25.0;
        f.Calculate01();
        QCOMPARE_MONEY(f.m_wsOtherInterest.fld_ws_9912_2.value(), 0.0);
        QCOMPARE_MONEY(f.fld_interest_2.value(), 200.0);
        QCOMPARE_MONEY(f.m_wsForeignSource.fld_total.value(), -300.0);
        QCOMPARE_MONEY(f.fld_foreign_source.value(), 0.0);
        QCOMPARE_MONEY(f.fld_interest_SubTotal.value(), 525.0);  // 300 + 25 + 0 + 200
        f.fld_interest_LastYear = 600.0;
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_interest.value(), 0.0);             // 525 - 600, not below 0
    }

    // Line 22100: the worksheet feeds the first charge; negative charges count as 0.
    void carryingCharges()
    {
        TaxData_WS_D1 f;
        f.m_wsCarryingCharges.fld_carrycharge_slip = 150.0;
        f.m_wsCarryingCharges.fld_carrycharge_other = 50.0;
        f.fld_charge_2 = -80.0;
        f.fld_charge_3 = 30.0;
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_charge_1.value(), 200.0);
        QCOMPARE_MONEY(f.fld_charge_2.value(), 0.0);
        QCOMPARE_MONEY(f.fld_22100.value(), 230.0);
        f.m_wsCarryingCharges.fld_carrycharge_other = -500.0;  // worksheet total -350: line 0
        f.Calculate01();
        QCOMPARE_MONEY(f.fld_charge_1.value(), 0.0);
        QCOMPARE_MONEY(f.fld_22100.value(), 30.0);
    }

    // The line 23500 chart, worked by hand:
    // (a) OAS 8,500, line 23400 110,997: line 15 110,997 - 90,997 = 20,000 (line 17),
    //     x 15% = 3,000 (line 18), the lesser of 8,500 and 3,000 = 3,000.
    // (b) line 23400 89,000, EI benefits 6,000 at 30%: 89,000 - 79,000 = 10,000 over;
    //     the lesser of 10,000 and 6,000 x 30% = 1,800 (line 7); line 11 87,200 is
    //     below 90,997, so no OAS part: 1,800.
    // (c) line 15 exceeds 90,997 by 10,000 with line 5 at 1,000: line 18 1,500, line 19 1,000.
    // (d) EI benefits 4,000, 10,000 over the EI threshold: 1,200; nothing repaid for OAS
    //     since line 11 (89,000 - 1,200 = 87,800) is below 90,997.
    // (e) negative EI benefits count as 0; (f) net income at the EI threshold: nothing.
    void socialBenefitsRepayment_data()
    {
        QTest::addColumn<double>("oas");
        QTest::addColumn<double>("line23400");
        QTest::addColumn<double>("ei");
        QTest::addColumn<double>("line18");
        QTest::addColumn<double>("line7");
        QTest::addColumn<double>("repayment");
        QTest::newRow("a: OAS only") << 8500.0 << 110997.0 << 0.0 << 3000.0 << 0.0 << 3000.0;
        QTest::newRow("b: EI only") << 0.0 << 89000.0 << 6000.0 << 0.0 << 1800.0 << 1800.0;
        QTest::newRow("c: OAS capped") << 1000.0 << 100997.0 << 0.0 << 1500.0 << 0.0 << 1000.0;
        QTest::newRow("d: EI below benefits") << 0.0 << 89000.0 << 4000.0 << 0.0 << 1200.0 << 1200.0;
        QTest::newRow("e: negative EI") << 0.0 << 89000.0 << -500.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("f: at the thresholds") << 8500.0 << 79000.0 << 6000.0 << 0.0 << 0.0 << 0.0;
    }
    void socialBenefitsRepayment()
    {
        QFETCH(double, oas);
        QFETCH(double, line23400);
        QFETCH(double, ei);
        QFETCH(double, line18);
        QFETCH(double, line7);
        QFETCH(double, repayment);
        TaxData_WS_D1 f;
        f.fld_F235_1 = oas;
        f.fld_F235_F23400 = line23400;
        f.eiBenefits = ei;
        f.eiRepayRate = 30.0;
        f.CalculateF23500();
        QCOMPARE_MONEY(f.fld_F235_line18.value(), line18);
        QCOMPARE_MONEY(f.fld_F235_8_T4E.value(), line7);
        QCOMPARE_MONEY(f.getF23500(), repayment);
        QCOMPARE_MONEY(f.fld_F235_baseamt.value(), 90997.0);
    }

    // The OAS overpayment repaid (line 4) lowers line 5; line 11 takes the
    // split-income deduction and leaves out the foreclosure gain:
    // line 5 = 8,500 - 500 = 8,000; line 11 = 110,997 + 2,000 - 3,000 = 109,997;
    // line 17 = 19,000, x 15% = 2,850, the lesser of 8,000 and 2,850.
    void repaymentAdjustments()
    {
        TaxData_WS_D1 f;
        f.fld_F235_1 = 8500.0;
        f.fld_F235_20_T4AOAS = 500.0;
        f.fld_F235_F23400 = 110997.0;
        f.splitIncomeDeduction = 2000.0;
        f.mortgageForeclosureGain = 3000.0;
        f.CalculateF23500();
        QCOMPARE_MONEY(f.fld_F235_5.value(), 8000.0);
        QCOMPARE_MONEY(f.fld_F235_8.value(), 109997.0);
        QCOMPARE_MONEY(f.getF23500(), 2850.0);
    }

    // The line 24901 chart as the form prints it (the driver feeds it nothing for 2024):
    // 65210 of 300: line 2 100, line 5 300, line 9 50; with a donation of 250 line 6 is
    // 375 and lines 7 and 9 are 0; line 1 3,000 and 900: 300, 3,300, 9,900, 9,900, 1,650.
    void securityOptionsChart_data()
    {
        QTest::addColumn<double>("fromT4");
        QTest::addColumn<double>("t1212");
        QTest::addColumn<double>("donation");
        QTest::addColumn<double>("line5");
        QTest::addColumn<double>("line7");
        QTest::addColumn<double>("line9");
        QTest::newRow("T1212 only") << 0.0 << 300.0 << 0.0 << 300.0 << 300.0 << 50.0;
        QTest::newRow("donation above") << 0.0 << 300.0 << 250.0 << 300.0 << 0.0 << 0.0;
        QTest::newRow("slips and T1212") << 3000.0 << 900.0 << 0.0 << 9900.0 << 9900.0 << 1650.0;
        QTest::newRow("negative donation") << 0.0 << 0.0 << -1000.0 << 0.0 << 0.0 << 0.0;
    }
    void securityOptionsChart()
    {
        QFETCH(double, fromT4);
        QFETCH(double, t1212);
        QFETCH(double, donation);
        QFETCH(double, line5);
        QFETCH(double, line7);
        QFETCH(double, line9);
        TaxData_WS_D1 f;
        f.fld_F24901_FromT4 = fromT4;
        f.fld_65210 = t1212;
        f.fld_F24901_FromF24900 = donation;
        f.CalculateF24901();
        QCOMPARE_MONEY(f.fld_F24901_Line5.value(), line5);
        QCOMPARE_MONEY(f.fld_F24901_Line7.value(), line7);
        QCOMPARE_MONEY(f.fld_F24901.value(), line9);
        QCOMPARE_MONEY(f.fld_F24901_FromF24900.value(), donation);  // the entry stays as typed
    }

    void reviewCheck_data()
    {
        QTest::addColumn<QString>("line22100");
        QTest::addColumn<bool>("reviewed");
        QTest::addColumn<int>("messages");
        QTest::newRow("a cent") << "0.01" << false << 1;
        QTest::newRow("at the margin") << "0.009" << false << 1;
        QTest::newRow("below the margin") << "0.008" << false << 0;
        QTest::newRow("reviewed") << "500" << true << 0;
        QTest::newRow("negative") << "-20" << false << 1;
    }
    void reviewCheck()
    {
        QFETCH(QString, line22100);
        QFETCH(bool, reviewed);
        QFETCH(int, messages);
        TaxData_WS_D1 f;
        f.fld_22100.readFromString(line22100);
        f.fld_review_221 = reviewed;
        std::list<CString> list;
        QCOMPARE(f.Validate(0, list), messages);
        QCOMPARE(int(list.size()), messages);
        if (messages)
            QCOMPARE(list.front(),
                     CString("Please review the supporting fields for line 22100, check the review checkbox."));
    }

    // Each interest code adds the slips' amount and the worksheet's; zero
    // amounts are not written (the writer's rule).
    void filingCodes()
    {
        TaxData_WS_D1 f;
        f.slipInterest9909 = 300.0;
        f.slipT3Interest = 40.0;
        f.slipInterest9911 = 10.0;
        f.m_wsOtherInterest.fld_ws_9910_2 = 200.0;
        f.m_wsOtherInterest.fld_ws_9911_2 = 5.0;
        f.m_wsOtherInterest.fld_ws_9912_2 = -50.0;
        f.fld_charge_2 = 75.0;
        f.fld_interest_jointacct = 120.0;
        f.Calculate01();
        QCOMPARE(filingOf(f), (QStringList{"9909=300", "9910=200", "9911=55", "9913=75", "9919=120"}));
    }

    // Three pages; every box bound to its field; slip and calculated lines read-only.
    void pages()
    {
        TaxData_WS_D1 f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), (QStringList{"TaxForm_WS_D1_tab1", "TaxForm_WS_D1_tab2", "TaxForm_WS_D1_tab3"}));
        for (const auto& p : pages)
            QCOMPARE(unbound(*p, f), QStringList());
        for (const char* calculated : {"fld_Box32T3", "fld_FromT5", "fld_DivTotal2", "fld_ws_F12010", "fld_12100_T5",
                                       "fld_foreign_source", "fld_interest_2", "fld_interest", "fld_charge_1",
                                       "fld_22100", "fld_F235_line21", "fld_F24901", "fld_65210"})
            QVERIFY2(amountBox(pages, calculated)->isReadOnly(), calculated);
        for (const char* copy : {"fld_OtherElgDivGrossup_1", "fld_OtherNonElgDivGrossup_1", "fld_F235_UUCB_after_1",
                                 "fld_F235_RDSP_income_repayment_after_1", "fld_F235_8_T4E_1"})
            QVERIFY2(!amountBox(pages, copy)->isEnabled(), copy);
        int entries = 0;
        for (const auto& p : pages)
            for (DoubleLineEdit* box : p->findChildren<DoubleLineEdit*>())
                entries += box->isEnabled() && !box->isReadOnly();
        // Lines 11 and 14, interest lines 4, 5, 8 and 10, the joint account, two
        // charges, four minimum-tax amounts and the donation of line 24901.
        QCOMPARE(entries, 14);
        QVERIFY(pageWith(pages, "fld_review_221")->m_mapCheckBoxToField.contains(
            pageWith(pages, "fld_review_221")->findChild<QCheckBox*>("fld_review_221")));
    }

    // A typed amount is stored and reported; the recalculated page shows the
    // gross-up in both its boxes.
    void typingRecalculates()
    {
        TaxData_WS_D1 f;
        Pages pages = pagesOf(f);
        for (const auto& p : pages)
            QObject::connect(p.get(), &BaseTaxPage::signalCalc, [&]() {
                f.Calculate01();
                for (const auto& q : pages)
                    q->GetDataFromDoc();
            });
        QCOMPARE(typeInto(pages, "fld_OtherElgDiv", "1000"), &f.fld_OtherElgDiv);
        QCOMPARE(amountBox(pages, "fld_OtherElgDivGrossup")->text(), QStringLiteral("1,380.00"));
        QCOMPARE(amountBox(pages, "fld_OtherElgDivGrossup_1")->text(), QStringLiteral("1,380.00"));
        QCOMPARE(amountBox(pages, "fld_ws_F12000")->text(), QStringLiteral("1,380.00"));
        QCOMPARE(click(pages, "fld_review_221"), &f.fld_review_221);
        QVERIFY(f.fld_review_221.isChecked());
    }

    // Filling the pages from the document never reports an edit, whatever
    // changed behind them (amounts, texts, the review box): a refresh that did
    // would start a recalculation inside the view's refresh.
    void refillStartsNoRecalculation()
    {
        TaxData_WS_D1 f;
        Pages pages = pagesOf(f);
        int reported = 0;
        for (const auto& p : pages)
            QObject::connect(p.get(), &BaseTaxPage::signalCalc, [&reported]() { ++reported; });
        // The widgets themselves are filled with their signals blocked.
        QSignalSpy ticked(pageWith(pages, "fld_review_221")->findChild<QCheckBox*>("fld_review_221"),
                          &QCheckBox::stateChanged);
        QSignalSpy retyped(amountBox(pages, "fld_OtherElgDiv"), &QLineEdit::textChanged);
        QSignalSpy described(pageWith(pages, "fld_charge_specify_1")->findChild<QLineEdit*>("fld_charge_specify_1"),
                             &QLineEdit::textChanged);
        for (CField* field : f.fields())
            field->readFromString(QStringLiteral("1"));
        f.fld_charge_specify_1 = "Safety deposit box";
        for (const auto& p : pages)
            p->GetDataFromDoc();
        QVERIFY(pageWith(pages, "fld_review_221")->findChild<QCheckBox*>("fld_review_221")->isChecked());
        QCOMPARE(amountBox(pages, "fld_OtherElgDiv")->text(), QStringLiteral("1.00"));
        f.fld_review_221 = 0;
        for (const auto& p : pages)
            p->GetDataFromDoc();
        QCOMPARE(reported, 0);
        QCOMPARE(ticked.count(), 0);
        QCOMPARE(retyped.count(), 0);
        QCOMPARE(described.count(), 0);
    }

    // Lines 6 and 7 of the interest chart and the first carrying charge open
    // their worksheets over the form's records; any other id opens nothing.
    void worksheets_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("line 7") << "fld_interest_2" << 12100 << "WSOtherInterest_tab1" << "Other Interest Worksheet";
        QTest::newRow("line 6") << "fld_foreign_source" << 12105 << "WSForeignSource_tab1" << "Other Interest Worksheet";
        QTest::newRow("line 22100") << "fld_charge_1" << 22100 << "WSF22100_tab1"
                                    << "Field 22100 - Carrying Charges Worksheet";
    }
    void worksheets()
    {
        QFETCH(QString, box);
        QFETCH(int, id);
        QFETCH(QString, page);
        QFETCH(QString, title);
        TaxData_WS_D1 f;
        Pages pages = pagesOf(f);
        QCOMPARE(amountBox(pages, box)->worksheetId(), id);
        BaseTaxPage* owner = pageWith(pages, box);
        QString shown = QStringLiteral("unchanged");
        QVERIFY(!owner->getWorksheetEditDlg(4711, 0, shown));
        QCOMPARE(shown, QStringLiteral("unchanged"));
        std::unique_ptr<PpgWizardPage> ws(owner->getWorksheetEditDlg(id, 0, shown));
        QVERIFY(ws);
        QCOMPARE(QString::fromLatin1(ws->metaObject()->className()), page);
        QCOMPARE(shown, title);
        QVERIFY(ws->getRecord() == f.worksheets()[id == 12105 ? 0 : id == 12100 ? 1 : 2]);
        ws->syncData();
        int entries = 0, shownOnly = 0;
        for (DoubleLineEdit* b : ws->findChildren<DoubleLineEdit*>()) {
            QVERIFY2(ws->m_mapFloatEditToField.contains(b) || ws->m_mapFloatShowToField.contains(b),
                     qPrintable(b->objectName()));
            (b->isEnabled() ? entries : shownOnly) += 1;
        }
        QCOMPARE(entries, id == 12100 ? 4 : 1);
        QCOMPARE(shownOnly, id == 12100 ? 1 : 2);
    }

    // A negative bank interest typed in the worksheet shows 0 once the record adds up.
    void otherInterestWorksheetFloors()
    {
        TaxData_WS_D1 f;
        Pages pages = pagesOf(f);
        QString title;
        std::unique_ptr<PpgWizardPage> ws(pageWith(pages, "fld_interest_2")->getWorksheetEditDlg(12100, 0, title));
        ws->syncData();
        auto* bank = ws->findChild<DoubleLineEdit*>("fld_ws_9909_2");
        bank->setText("-40");
        bank->setModified(true);
        emit bank->editingFinished();
        auto* bond = ws->findChild<DoubleLineEdit*>("fld_ws_9910_2");
        bond->setText("60");
        bond->setModified(true);
        emit bond->editingFinished();
        QCOMPARE_MONEY(f.m_wsOtherInterest.fld_ws_9909_2.value(), 0.0);
        QCOMPARE(ws->findChild<DoubleLineEdit*>("fld_total")->text(), QStringLiteral("60.00"));
    }
};

QTEST_MAIN(TestWorksheetD1)
#include "tst_d1.moc"
