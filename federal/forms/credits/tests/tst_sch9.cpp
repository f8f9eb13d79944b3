#include "Money.h"
#include "MoneyCompare.h"
#include "Netfile.h"
#include "PageChecks.h"
#include "credits/TaxData_Sch9.h"
#include "PpgWizardPage.h"
#include "WorksheetPages.h"
#include <QLabel>
#include <QtTest>

using namespace PageChecks;

namespace {

// A living person's schedule with net and taxable income and line 1 donations
// typed on the line 1 worksheet.
void fill(TaxData_Sch9& s, double netIncome, double taxableIncome, double line1)
{
    s.fld_236fromT1 = netIncome;
    s.fld_TaxInc = taxableIncome;
    s.fld_ws_1.fld_1_fromother = line1;
}

QStringList filed(TaxData_Sch9& s)
{
    NetfileGenObjParamStru block;
    s.WriteNetfile(0, block);
    QStringList out;
    for (const auto& e : block.entries)
        out << QStringLiteral("%1=%2").arg(e.code).arg(e.text);
    return out;
}

// Recalculates the schedule and refills the pages on every edit, as the return view does.
void recalculateOnEdit(TaxData_Sch9& s, const Pages& pages)
{
    for (const auto& p : pages)
        QObject::connect(p.get(), &BaseTaxPage::signalCalc, [&s, &pages]() {
            s.Calculate01();
            for (const auto& q : pages)
                q->GetDataFromDoc();
        });
}

} // namespace

// Schedule 9: donations and gifts, worked by hand on the 2024 form
// (75 % of net income, 15 % on the first 200, 33 % above 246,752 of taxable
// income, 29 % on the rest).
class TestSch9 : public QObject
{
    Q_OBJECT

private slots:
    // Slips give 1,200 to charities and 300 to government; net and taxable
    // income 50,000. Line 5 1,500; line 6 37,500 = limit; 34000 1,500;
    // line 13 200; line 14 1,300; line 19 0 so F 0; G 1,300 x 29% = 377;
    // H 200 x 15% = 30; credit 407.
    void creditFromSlipDonations()
    {
        TaxData_Sch9 s;
        s.fld_ws_1.fld_1_fromslip = 1200.0;
        s.fld_ws_32900.fld_329_fromslip = 300.0;
        fill(s, 50000.0, 50000.0, 0.0);
        s.Calculate01();
        QCOMPARE(s.fld_1.value(), 1200.0);
        QCOMPARE(s.fld_329.value(), 300.0);
        QCOMPARE(s.fld_total_donation.value(), 1500.0);
        QCOMPARE(s.fld_Line7.value(), 37500.0);
        QCOMPARE(s.fld_donation_limit.value(), 37500.0);
        QCOMPARE(s.fld_34000.value(), 1500.0);
        QCOMPARE(s.fld_Line16.value(), 200.0);
        QCOMPARE(s.fld_347.value(), 1300.0);
        QCOMPARE(s.fld_Line25.value(), 0.0);
        QCOMPARE(s.fld_Credit33Pcnt.value(), 0.0);
        QCOMPARE(s.fld_Credit29Pcnt.value(), 377.0);
        QCOMPARE(s.fld_Credit15Pcnt.value(), 30.0);
        QCOMPARE(s.fld_TaxCredit.value(), 407.0);
        QCOMPARE(filed(s), (QStringList{"32900=300", "34000=1500"}));
    }

    void credit_data()
    {
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<double>("taxableIncome");
        QTest::addColumn<double>("line1");
        QTest::addColumn<bool>("deceased");
        QTest::addColumn<double>("allowable");  // line 34000
        QTest::addColumn<double>("credit");     // line 23
        // Line 14 100,000; line 19 300,000 - 246,752 = 53,248 = F, x 33% = 17,571.84;
        // G 46,752 x 29% = 13,558.08; + 30 = 31,159.92.
        QTest::newRow("high income") << 300000.0 << 300000.0 << 100200.0 << false << 100200.0 << 31159.92;
        // Limit 75% of 10,000 = 7,500; line 14 7,300 x 29% = 2,117; + 30 = 2,147.
        QTest::newRow("75% limit") << 10000.0 << 10000.0 << 9000.0 << false << 7500.0 << 2147.0;
        // Deceased, "Use 100%": limit 10,000; line 14 8,800 x 29% = 2,552; + 30 = 2,582.
        QTest::newRow("year of death") << 10000.0 << 10000.0 << 9000.0 << true << 9000.0 << 2582.0;
        // Line 12 below 200: 150 x 15% = 22.50, nothing at 29 % or 33 %.
        QTest::newRow("below 200") << 50000.0 << 50000.0 << 150.0 << false << 150.0 << 22.5;
        // No net income: no limit, no credit.
        QTest::newRow("no income") << 0.0 << 0.0 << 500.0 << false << 0.0 << 0.0;
    }
    void credit()
    {
        QFETCH(double, netIncome);
        QFETCH(double, taxableIncome);
        QFETCH(double, line1);
        QFETCH(bool, deceased);
        QFETCH(double, allowable);
        QFETCH(double, credit);
        TaxData_Sch9 s;
        fill(s, netIncome, taxableIncome, line1);
        s.bDeceased = deceased;
        s.fld_ws_100pcnt = 1;
        s.Calculate01();
        QCOMPARE_MONEY(s.fld_34000.value(), allowable);
        QCOMPARE_MONEY(s.fld_TaxCredit.value(), credit);
        // "Use 100%" sticks only in the year of death.
        QCOMPARE(s.fld_ws_100pcnt.isChecked(), deceased);
    }

    // Chart 33700: the lesser of proceeds and cost (12,000), then of that and
    // the recapture (5,000), which adds 25% (1,250) to the limit; chart 33900
    // with a deduction above the gain gives 0.
    void capitalPropertyCharts()
    {
        TaxData_Sch9 s;
        fill(s, 10000.0, 10000.0, 9000.0);
        s.fld_F33700_Recap_1 = 5000.0;
        s.fld_F33700_Disp_1 = 20000.0;
        s.fld_F33700_Dona_1 = 12000.0;
        s.fld_F33900_1 = 1000.0;
        s.fld_F33900_2 = 1500.0;
        s.Calculate01();
        QCOMPARE(s.fld_F33700_4_1.value(), 12000.0);
        QCOMPARE(s.fld_F33700_Result_1.value(), 5000.0);
        QCOMPARE(s.fld_337.value(), 5000.0);
        QCOMPARE(s.fld_F33900_3.value(), 0.0);
        QCOMPARE(s.fld_339.value(), 0.0);
        QCOMPARE(s.fld_Line11.value(), 1250.0);
        QCOMPARE(s.fld_b4_limit.value(), 8750.0);  // 7,500 + 1,250
        QCOMPARE(s.fld_34000.value(), 8750.0);
    }

    // Donations the 75% limit keeps out are carried forward, whether the
    // preparer typed the donations made or only line 1: 9,000 given, 7,500
    // allowed, 1,500 for later years.
    void limitedDonationsAreCarriedForward_data()
    {
        QTest::addColumn<double>("lastYear");
        QTest::addColumn<double>("thisYear");
        QTest::addColumn<double>("line1");
        QTest::addColumn<double>("unused");
        QTest::newRow("line 1 only") << 0.0 << 0.0 << 9000.0 << 1500.0;
        QTest::newRow("donations made typed") << 0.0 << 9000.0 << 9000.0 << 1500.0;
        // 2,000 from earlier years and 1,000 of this year, all claimed on line 1.
        QTest::newRow("with earlier years") << 2000.0 << 1000.0 << 3000.0 << 0.0;
        // Half of this year's 4,000 claimed: 2,000 left.
        QTest::newRow("part claimed") << 0.0 << 4000.0 << 2000.0 << 2000.0;
    }
    void limitedDonationsAreCarriedForward()
    {
        QFETCH(double, lastYear);
        QFETCH(double, thisYear);
        QFETCH(double, line1);
        QFETCH(double, unused);
        TaxData_Sch9 s;
        fill(s, 10000.0, 10000.0, line1);
        s.fld_LastYearAmount = lastYear;
        s.fld_ThisYearAmount = thisYear;
        s.Calculate01();
        QCOMPARE_MONEY(s.fld_UnusedDonation.value(), unused);
        QCOMPARE_MONEY(s.carriedForward(), unused);
    }

    // 1,000 moved to the spouse is the spouse's to claim: the giver carries
    // none of it forward; the spouse claims it but carries nothing of the giver's.
    void sharedDonationsAreNotCarriedTwice()
    {
        TaxData_Sch9 giver;
        fill(giver, 40000.0, 40000.0, 1000.0);
        giver.fld_ThisYearAmount = 1000.0;
        giver.dDonationShare = -1000.0;
        giver.Calculate01();
        QCOMPARE(giver.fld_1.value(), 0.0);
        QCOMPARE(giver.fld_34000.value(), 0.0);
        QCOMPARE(giver.fld_UnusedDonation.value(), 0.0);

        TaxData_Sch9 receiver;
        fill(receiver, 60000.0, 60000.0, 500.0);
        receiver.dDonationShare = 1000.0;
        receiver.Calculate01();
        QCOMPARE(receiver.fld_1.value(), 1500.0);
        QCOMPARE(receiver.fld_34000.value(), 1500.0);
        QCOMPARE(receiver.fld_UnusedDonation.value(), 0.0);
        // The receiver's own 500 kept out by a small income is still carried:
        // net income 1,000 allows 750, of which the 1,000 received uses all.
        fill(receiver, 1000.0, 1000.0, 500.0);
        receiver.Calculate01();
        QCOMPARE(receiver.fld_34000.value(), 750.0);
        QCOMPARE(receiver.fld_UnusedDonation.value(), 500.0);
    }

    // Line 15 is limited to line 12 without losing the entry: once line 12
    // rises, the whole entry counts.
    void ecologicalGiftsKeepTheEntry()
    {
        TaxData_Sch9 s;
        fill(s, 50000.0, 50000.0, 0.0);
        s.fld_34200 = 3000.0;
        s.fld_34210 = 5000.0;
        s.Calculate01();
        // Line 12 3,000; line 14 2,800; line 16 2,800 - 3,000, not below 0.
        QCOMPARE(s.fld_34210.value(), 5000.0);
        QCOMPARE(s.ecologicalGiftsClaimed(), 3000.0);
        QCOMPARE(s.fld_after_34210.value(), 0.0);
        std::list<CString> messages;
        QCOMPARE(s.Validate(0, messages), 1);
        QCOMPARE(messages.back(), CString("Field 34210 cannot be greater than the sum of field 34000 and 34200."));
        QCOMPARE(filed(s), (QStringList{"34200=3000", "34210=3000"}));

        s.fld_34200 = 6000.0;
        s.Calculate01();
        // Line 14 5,800; line 16 5,800 - 5,000 = 800.
        QCOMPARE(s.fld_after_34210.value(), 800.0);
        messages.clear();
        QCOMPARE(s.Validate(0, messages), 0);
    }

    // With "overwrite" the typed unused amount stays; what is carried is no
    // more than is left, and the preparer is told.
    void overwrittenUnusedAmountIsLimitedWhenCarried()
    {
        TaxData_Sch9 s;
        fill(s, 10000.0, 10000.0, 9000.0);  // 1,500 left (see above)
        s.fld_bOverwwriteUnused = 1;
        s.fld_UnusedDonation = 4000.0;
        s.Calculate01();
        QCOMPARE(s.fld_UnusedDonation.value(), 4000.0);
        QCOMPARE(s.carriedForward(), 1500.0);
        std::list<CString> warnings;
        s.Warning(warnings);
        QCOMPARE(int(warnings.size()), 1);
        // A smaller entry is carried as typed.
        s.fld_UnusedDonation = 1000.0;
        s.Calculate01();
        QCOMPARE(s.carriedForward(), 1000.0);
        warnings.clear();
        s.Warning(warnings);
        QVERIFY(warnings.empty());
        s.fld_UnusedDonation = -5.0;
        QCOMPARE(s.carriedForward(), 0.0);
        // Unticked, the calculation's amount replaces the entry.
        s.fld_bOverwwriteUnused = 0;
        s.Calculate01();
        QCOMPARE(s.fld_UnusedDonation.value(), 1500.0);
    }

    void validation_data()
    {
        QTest::addColumn<double>("lastYear");
        QTest::addColumn<double>("thisYear");
        QTest::addColumn<double>("line333");
        QTest::addColumn<double>("netIncome");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("clean") << 0.0 << 2000.0 << 0.0 << 50000.0 << QStringList();
        QTest::newRow("more claimed than given")
            << 500.0 << 0.0 << 0.0 << 50000.0
            << QStringList{"contribution amount claimed cannot be greater than the sum of total contribution "
                           "available."};
        // Line 1 of 1,000 and 500 to a foreign university, no income: nothing allowed.
        QTest::newRow("nothing allowed") << 0.0 << 0.0 << 500.0 << 0.0
                                         << QStringList{"Field 34000 needs to have an amount."};
    }
    void validation()
    {
        QFETCH(double, lastYear);
        QFETCH(double, thisYear);
        QFETCH(double, line333);
        QFETCH(double, netIncome);
        QFETCH(QStringList, messages);
        TaxData_Sch9 s;
        fill(s, netIncome, netIncome, 1000.0);
        s.fld_LastYearAmount = lastYear;
        s.fld_ThisYearAmount = thisYear;
        s.fld_333 = line333;
        s.Calculate01();
        std::list<CString> out;
        QCOMPARE(s.Validate(0, out), messages.size());
        QCOMPARE(QStringList(out.begin(), out.end()), messages);
    }

    void carryForwardToNextYear_data()
    {
        QTest::addColumn<double>("unused");
        QTest::addColumn<bool>("imported");
        QTest::newRow("1,500 carried") << 1500.0 << true;
        QTest::newRow("half a cent is nothing") << 0.005 << false;
    }
    void carryForwardToNextYear()
    {
        QFETCH(double, unused);
        QFETCH(bool, imported);
        TaxData_Sch9 s;
        s.fld_ws_1.fld_1_fromother = 9000.0;
        s.fld_UnusedDonation.readFromString(QString::number(unused, 'f', 3));  // as a file holds it
        QCOMPARE(s.ShouldBeImported(0, PROV_ON), imported);
        s.ChangeToNewYearData(false);
        QCOMPARE(s.fld_LastYearAmount.value(), RoundToCents(unused));
        QCOMPARE(s.fld_UnusedDonation.value(), 0.0);
        QCOMPARE(s.fld_ws_1.fld_1_fromother.value(), 0.0);

        TaxData_Sch9 kept;
        kept.fld_ThisYearAmount = 700.0;
        kept.fld_UnusedDonation = unused;
        kept.ChangeToNewYearData(true);
        QCOMPARE(kept.fld_LastYearAmount.value(), 0.0);
        QCOMPARE(kept.fld_ThisYearAmount.value(), 700.0);
    }

    void storedFieldsAndOldNames()
    {
        TaxData_Sch9 s;
        QCOMPARE(int(s.fields().size()), 44);
        QCOMPARE(int(s.worksheets().size()), 2);
        s.readFromStringMap({{"fld_340", "10"}, {"fld_342", "20"}, {"fld_354", "30"}});
        QCOMPARE(s.fld_34000.value(), 10.0);
        QCOMPARE(s.fld_34200.value(), 20.0);
        QCOMPARE(s.fld_34210.value(), 30.0);
        // A working copy keeps the donation share.
        TaxData_Sch9 copy;
        s.dDonationShare = -250.0;
        static_cast<CTaxData_Form&>(copy) = s;
        QCOMPARE(copy.dDonationShare, -250.0);
        QCOMPARE(copy.fld_34200.value(), 20.0);
    }

    void pagesBindEveryEntry()
    {
        TaxData_Sch9 s;
        Pages pages = pagesOf(s);
        QCOMPARE(classNames(pages), (QStringList{"TaxForm_Sch9_tab1", "TaxForm_Sch9_tab2"}));
        for (const auto& p : pages)
            QCOMPARE(unbound(*p, s), QStringList());
        int amounts = 0;
        for (const auto& p : pages)
            amounts += p->findChildren<DoubleLineEdit*>().size();
        QCOMPARE(amounts, 33 + 8);
        for (const char* name : {"fld_1", "fld_329", "fld_236fromT1", "fld_337", "fld_339", "fld_total_donation",
                                 "fld_34000", "fld_TaxCredit", "fld_F33700_4_1", "fld_F33700_Result_1",
                                 "fld_F33900_3"})
            QVERIFY2(amountBox(pages, name)->isReadOnly(), name);
        for (const char* name : {"fld_333", "fld_334", "fld_34200", "fld_34210", "fld_UnusedDonation",
                                 "fld_LastYearAmount", "fld_F33900_1"})
            QVERIFY2(!amountBox(pages, name)->isReadOnly(), name);
        auto* classBox = pages[1]->findChild<StringLineEdit*>("fld_F33700_Class_1");
        QVERIFY(classBox);
        QCOMPARE(classBox->maxLength(), 8);
        QStringList texts;
        for (QLabel* l : pages[0]->findChildren<QLabel*>())
            texts << l->text();
        QVERIFY(texts.contains("246,752.00"));
    }

    // "Use 100%" ticked for a living person does not stick; the charts fill
    // lines 33700 and 33900 on the first page.
    void pageEditRecalculates()
    {
        TaxData_Sch9 s;
        fill(s, 50000.0, 50000.0, 1000.0);
        Pages pages = pagesOf(s);
        recalculateOnEdit(s, pages);
        QCOMPARE(click(pages, "fld_ws_100pcnt"), &s.fld_ws_100pcnt);
        QVERIFY(!s.fld_ws_100pcnt.isChecked());
        QVERIFY(!pages[0]->findChild<QCheckBox*>("fld_ws_100pcnt")->isChecked());
        QCOMPARE(typeInto(pages, "fld_F33900_1", "2,000"), &s.fld_F33900_1);
        QCOMPARE(amountBox(pages, "fld_339")->text(), QStringLiteral("2,000.00"));
        QCOMPARE(amountBox(pages, "fld_F33900_3")->text(), QStringLiteral("2,000.00"));
        QCOMPARE(typeInto(pages, "fld_34200", "500"), &s.fld_34200);
        // Line 12 1,500; 1,300 x 29% + 30 = 407.
        QCOMPARE(amountBox(pages, "fld_TaxCredit")->text(), QStringLiteral("407.00"));
    }

    void worksheetsOfLines1And32900()
    {
        TaxData_Sch9 s;
        Pages pages = pagesOf(s);
        BaseTaxPage& page = *pages[0];
        QString title = "unchanged";
        std::unique_ptr<PpgWizardPage> line1(page.getWorksheetEditDlg(1, 0, title));
        QCOMPARE(line1->metaObject()->className(), "WSSch9Line1_tab1");
        QCOMPARE(title, QStringLiteral("Donation Line 1 Worksheet"));
        QCOMPARE(line1->getRecord(), static_cast<CWSBaseData*>(&s.fld_ws_1));
        std::unique_ptr<PpgWizardPage> line329(page.getWorksheetEditDlg(32900, 0, title));
        QCOMPARE(line329->metaObject()->className(), "WSSch9Fld32900_tab1");
        QCOMPARE(title, QStringLiteral("Donation To Government"));
        QCOMPARE(line329->getRecord(), static_cast<CWSBaseData*>(&s.fld_ws_32900));
        title = "unchanged";
        QVERIFY(!page.getWorksheetEditDlg(33300, 0, title));
        QCOMPARE(title, QStringLiteral("unchanged"));
    }

    // Other donations typed on the worksheet reach line 1; a negative one is 0.
    void line1WorksheetPage()
    {
        TaxData_Sch9 s;
        s.fld_ws_1.fld_1_fromslip = 300.0;
        std::unique_ptr<PpgWizardPage> page(WorksheetPages::create(1, &s.fld_ws_1, s, nullptr));
        QVERIFY(page);
        PpgWizardPage& ws = *page;
        ws.syncData();
        auto* slip = ws.findChild<DoubleLineEdit*>("fld_1_fromslip");
        auto* other = ws.findChild<DoubleLineEdit*>("fld_1_fromother");
        auto* total = ws.findChild<DoubleLineEdit*>("fld_total");
        QVERIFY(slip && other && total);
        QVERIFY(!slip->isEnabled() && !total->isEnabled() && other->isEnabled());
        other->setText("1,500");
        other->setModified(true);
        emit other->editingFinished();
        QCOMPARE(total->text(), QStringLiteral("1,800.00"));
        other->setText("-20");
        other->setModified(true);
        emit other->editingFinished();
        QCOMPARE(s.fld_ws_1.fld_1_fromother.value(), 0.0);
        QCOMPARE(total->text(), QStringLiteral("300.00"));
        s.Calculate01();
        QCOMPARE(s.fld_1.value(), 300.0);
    }
};

QTEST_MAIN(TestSch9)
#include "tst_sch9.moc"
