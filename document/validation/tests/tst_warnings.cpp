#include "ReviewFixture.h"
#include "auxforms/AuxAmountForms.h"
#include "cpt20/TaxData_CPT20_New.h"
#include "t691/TaxData_T691New.h"
#include <QtTest>

namespace {
const QString kDcn = "Each return must be efiled with a unique DCN? Please confirm this return has a unique DCN in "
                     "form T183 and proceed.";
const QString kResidency = "Please confirm tax residency of the tax payer.";
const QString kOas = "Please confirm that you did not receive the old age security (OAS) pension.";
const QString kNoIncome = "Please confirm that you reported no income in tax return.";
const QString kRc210 = "If you or your spouse receive an RC210 slip with an amount in Box 10";
const QString kFhsa = "If the taxpayer opened first FHSA in 2024";
const QString kEachChild =
    "As married or common-law, each child eligible for field 30500 can only be claimed by one person.";

int indexOf(const QStringList& shown, const QString& start)
{
    for (int i = 0; i < shown.size(); ++i)
        if (shown[i].startsWith(start) || shown[i].contains(start))
            return i;
    return -1;
}
} // namespace

class TestWarnings : public QObject
{
    Q_OBJECT
private slots:
    void askedInOrderAndAllAccepted()
    {
        ReturnFixture f;
        f.setAge(70);
        f.t1().fld_nMaritalStatus = MARITAL_SINGLE;
        DecliningPrompts prompts;
        QVERIFY(f.family.AnyMsgBeforeNetfile(1, false));
        QCOMPARE(prompts.shown.value(0), kDcn);
        QCOMPARE(prompts.titles.value(0), QStringLiteral("Quillora 2024"));
        QCOMPARE(prompts.titles.value(1), QStringLiteral("Quillora Warning Message"));
        QList<int> order;
        for (const QString& text : {kResidency, kOas, kNoIncome, kRc210, kFhsa})
            order << indexOf(prompts.shown, text);
        QVERIFY2(!order.contains(-1), qPrintable(prompts.shown.join("\n")));
        QList<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(order, sorted);
        QCOMPARE(indexOf(prompts.shown, kEachChild), -1);
    }

    void refiledReturnSkipsTheDcnQuestion()
    {
        ReturnFixture f;
        f.setAge(40);
        DecliningPrompts prompts;
        QVERIFY(f.family.AnyMsgBeforeNetfile(1, true));
        QCOMPARE(indexOf(prompts.shown, kDcn), -1);
        QVERIFY(indexOf(prompts.shown, kResidency) >= 0);
    }

    // The warnings come in one list, every one with its own answer: a No to
    // any of them (Yes to the emigrant's paper-return question) stops the
    // filing, while the others are still listed.
    void oneAnswerAgainstStops_data()
    {
        QTest::addColumn<QString>("decline");
        QTest::addColumn<QString>("stillListed");
        QTest::newRow("DCN") << kDcn << kResidency;
        QTest::newRow("residency, before any T1 warning") << kResidency << kOas;
        QTest::newRow("OAS") << kOas << kRc210;
        QTest::newRow("emigrant needs a paper return") << QStringLiteral("T1243") << kOas;
        QTest::newRow("none") << QString() << kOas;
    }
    void oneAnswerAgainstStops()
    {
        QFETCH(QString, decline);
        QFETCH(QString, stillListed);
        ReturnFixture f;
        f.setAge(70);
        f.t1().fld_DODepart = QDate(2024, 8, 1);
        DecliningPrompts prompts;
        prompts.decline = decline;
        QCOMPARE(f.family.AnyMsgBeforeNetfile(1, false), decline.isEmpty());
        QCOMPARE(prompts.lists.size(), 1);
        QCOMPARE(prompts.lists.first(), prompts.shown);
        QVERIFY(indexOf(prompts.shown, stillListed) >= 0);
        QVERIFY(indexOf(prompts.shown, kRc210) >= 0);
    }

    // RRSP contributions with a deduction limit of 0 are asked about; with a
    // limit, or without contributions, they are not.
    void rrspContributionWithoutRoom_data()
    {
        QTest::addColumn<double>("contributed");
        QTest::addColumn<double>("limit");
        QTest::addColumn<bool>("asked");
        QTest::newRow("no room") << 5000.0 << 0.0 << true;
        QTest::newRow("room") << 5000.0 << 12000.0 << false;
        QTest::newRow("no contribution") << 0.0 << 0.0 << false;
    }
    void rrspContributionWithoutRoom()
    {
        QFETCH(double, contributed);
        QFETCH(double, limit);
        QFETCH(bool, asked);
        ReturnFixture f;
        f.setAge(40);
        CTaxData_Form* sch7 = f.family.primary()->GetFormData(ENUMTYPE_FORM(7), 0, true);
        QVERIFY(sch7);
        *static_cast<CFloatField*>(sch7->findField(QStringLiteral("fld_245"))) = contributed;
        *static_cast<CFloatField*>(sch7->findField(QStringLiteral("fld_1"))) = limit;
        DecliningPrompts prompts;
        f.family.AnyMsgBeforeNetfile(1, false);
        QCOMPARE(indexOf(prompts.shown, QStringLiteral("RRSP deduction limit (line 1")) >= 0, asked);
    }

    void childReminders_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reminded");
        QTest::newRow("married, single return") << int(MARITAL_MARRIED) << true;
        QTest::newRow("unmarried") << int(MARITAL_SINGLE) << false;
    }
    void childReminders()
    {
        QFETCH(int, status);
        QFETCH(bool, reminded);
        ReturnFixture f;
        f.setAge(40);
        f.t1().fld_nMaritalStatus = status;
        f.t1().fld_30500 = 2616.0;
        DecliningPrompts prompts;
        QVERIFY(f.family.AnyMsgBeforeNetfile(1, false));
        QCOMPARE(indexOf(prompts.shown, kEachChild) >= 0, reminded);
        QCOMPARE(indexOf(prompts.shown, QStringLiteral("Canada caregiver amount for infirm children")), -1);
    }

    void fhsaReminderByAge_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("reminded");
        QTest::newRow("17") << 17 << false;
        QTest::newRow("18") << 18 << true;
        QTest::newRow("71") << 71 << true;
        QTest::newRow("72") << 72 << false;
    }
    void fhsaReminderByAge()
    {
        QFETCH(int, age);
        QFETCH(bool, reminded);
        ReturnFixture f;
        f.setAge(age);
        DecliningPrompts prompts;
        QVERIFY(f.family.AnyMsgBeforeNetfile(1, true));
        QCOMPARE(indexOf(prompts.shown, kFhsa) >= 0, reminded);
    }

    // With a Schedule 15 the reminder stays until its box 68930 is ticked
    // (the schedule's age, which the calculation fills, does not count).
    void fhsaReminderUntilTheBoxIsTicked_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("reminded");
        QTest::newRow("box left empty") << false << true;
        QTest::newRow("box ticked") << true << false;
    }
    void fhsaReminderUntilTheBoxIsTicked()
    {
        QFETCH(bool, ticked);
        QFETCH(bool, reminded);
        ReturnFixture f;
        f.setAge(40);
        auto* sch15 = new TaxData_Sch15;
        sch15->fld_age = 40;
        sch15->fld_contributions = 3000.0;
        sch15->fld_68930 = ticked ? 1 : 0;
        f.add(int(FORM_SCH15), sch15);
        DecliningPrompts prompts;
        QVERIFY(f.family.AnyMsgBeforeNetfile(1, true));
        QCOMPARE(indexOf(prompts.shown, kFhsa) >= 0, reminded);
    }

    void formAndSlipWarningsAreAsked()
    {
        ReturnFixture f;
        f.setAge(40);
        f.addSlip(SLIP_T5)->warnings_ = QStringList{"slip says"};
        f.addNamed(205)->warnings_ = QStringList{"form says"};
        DecliningPrompts prompts;
        QVERIFY(f.family.AnyMsgBeforeNetfile(1, true));
        const int slip = indexOf(prompts.shown, "slip says");
        const int residency = indexOf(prompts.shown, kResidency);
        const int rc210 = indexOf(prompts.shown, kRc210);
        const int form = indexOf(prompts.shown, "form says");
        QVERIFY(slip >= 0 && slip < residency);
        QVERIFY(rc210 >= 0 && rc210 < form);
    }

    // A CPT20 that elects nothing is asked about before filing; one with an election is not.
    void unusedCpt20IsAskedAbout_data()
    {
        QTest::addColumn<double>("line16");
        QTest::addColumn<bool>("asked");
        QTest::newRow("nothing elected") << 0.0 << true;
        QTest::newRow("other earnings elected") << 2500.0 << false;
    }
    void unusedCpt20IsAskedAbout()
    {
        QFETCH(double, line16);
        QFETCH(bool, asked);
        ReturnFixture f;
        f.setAge(40);
        auto* cpt20 = static_cast<TaxData_CPT20_New*>(f.add(FORM_CPT20, new TaxData_CPT20_New));
        cpt20->fld_F50373 = line16;
        DecliningPrompts prompts;
        QVERIFY(f.family.AnyMsgBeforeNetfile(1, true));
        QCOMPARE(indexOf(prompts.shown, "Please remove form CPT20 if you don't elect any income to make CPP "
                                        "contribution at line 16 or 17 of the form.") >= 0,
                 asked);
    }

    void slipRemindersComeLast()
    {
        ReturnFixture f;
        f.setAge(40);
        f.addFederalSlip(SLIP_T4, {{"box_14", 30000.0}, {"box_85", 120.0}});
        f.addSlip(SLIP_T1204);
        DecliningPrompts prompts;
        QVERIFY(f.family.AnyMsgBeforeNetfile(1, true));
        const int medical = indexOf(prompts.shown, "Please confirm that medical expense is claimed for box 85 of T4 slip.");
        const int contract = indexOf(prompts.shown, "government contract income from T1204");
        QVERIFY(medical > indexOf(prompts.shown, kRc210));
        QCOMPARE(contract, medical + 1);
        QCOMPARE(contract, prompts.shown.size() - 1);
    }

    void workersBenefitEstimate_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("may");
        // Ontario, not disabled, alone, by the 2024 Schedule 6: working income at least
        // 3,000 and net income at most 36,749, where the basic benefit ends
        // (26,149 + 1,590 / 15%).
        auto single = [](double work, double net, int age) {
            return Setup([=](ReturnFixture& f) {
                f.person().province = PROV_ON;
                f.setAge(age);
                f.t1().fld_nMaritalStatus = MARITAL_SINGLE;
                f.t1().fld_101 = work;
                f.t1().fld_236 = net;
            });
        };
        QTest::newRow("at both bounds") << single(3000.0, 36749.0, 19) << true;
        QTest::newRow("net income a cent over") << single(3000.0, 36749.01, 19) << false;
        QTest::newRow("work income a cent short") << single(2999.99, 10000.0, 30) << false;
        QTest::newRow("aged 18") << single(3000.0, 10000.0, 18) << false;
        auto couple = [](double net) {
            return Setup([=](ReturnFixture& f) {
                f.marry();
                for (bool side : {false, true}) {
                    f.person(side).province = PROV_ON;
                    f.setAge(40, side);
                    f.t1(side).fld_101 = 1000.0;
                    f.t1(side).fld_236 = net;
                }
            });
        };
        // Both incomes together against where the family's disability supplement
        // ends: 2,000 of work (at least 1,150), net at most 48,091 + 821 / 15% = 53,564.33.
        QTest::newRow("couple within") << couple(26782.0) << true;
        QTest::newRow("couple over") << couple(26783.0) << false;
        QTest::newRow("Schedule 6 already there") << Setup([](ReturnFixture& f) {
            f.person().province = PROV_ON;
            f.setAge(30);
            f.t1().fld_101 = 5000.0;
            f.t1().fld_236 = 5000.0;
            f.addNamed(119);
        }) << false;
    }
    void workersBenefitEstimate()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, may);
        ReturnFixture f;
        setup(f);
        QCOMPARE(f.family.MaySchedule6Needed(), may);
        DecliningPrompts prompts;
        QVERIFY(f.family.AnyMsgBeforeNetfile(1, true));
        QCOMPARE(indexOf(prompts.shown, "You may want to include Schedule 6 to calculate Canada Workers Benefit.") >= 0,
                 may);
    }

    void partnershipLossReminder_data()
    {
        QTest::addColumn<double>("rental");
        QTest::addColumn<double>("carried");
        QTest::addColumn<bool>("reminded");
        QTest::newRow("rental loss, nothing carried") << -400.0 << 0.0 << true;
        QTest::newRow("rental loss with a carried amount") << -400.0 << 250.0 << false;
        QTest::newRow("rental income") << 400.0 << 0.0 << false;
    }
    void partnershipLossReminder()
    {
        QFETCH(double, rental);
        QFETCH(double, carried);
        QFETCH(bool, reminded);
        ReturnFixture f;
        f.setAge(40);
        f.t1().fld_126 = rental;
        f.t1().m_lpLossCarryForward = carried;
        DecliningPrompts prompts;
        QVERIFY(f.family.AnyMsgBeforeNetfile(1, true));
        QCOMPARE(indexOf(prompts.shown, "You reported an amount at field 12200/12600 in T1.") >= 0, reminded);
    }

    // Net capital losses carried from earlier years, a taxable capital gain this
    // year and nothing claimed at line 25300: the preparer is reminded of the
    // claim; without any one of the three, not.
    void capitalLossCarryForwardReminder_data()
    {
        QTest::addColumn<double>("carried");
        QTest::addColumn<double>("gains");
        QTest::addColumn<double>("claimed");
        QTest::addColumn<bool>("reminded");
        QTest::newRow("carried loss, gain, no claim") << 3000.0 << 1250.0 << 0.0 << true;
        QTest::newRow("carried loss, gain, claimed") << 3000.0 << 1250.0 << 1250.0 << false;
        QTest::newRow("no carried loss") << 0.0 << 1250.0 << 0.0 << false;
        QTest::newRow("carried loss, no gain") << 3000.0 << 0.0 << 0.0 << false;
        QTest::newRow("less than a cent carried") << 0.004 << 1250.0 << 0.0 << false;
    }
    void capitalLossCarryForwardReminder()
    {
        QFETCH(double, carried);
        QFETCH(double, gains);
        QFETCH(double, claimed);
        QFETCH(bool, reminded);
        ReturnFixture f;
        f.setAge(40);
        f.t1().fld_NetCapitalLoss_LYA = carried;
        f.t1().fld_127 = gains;
        f.t1().fld_253 = claimed;
        DecliningPrompts prompts;
        QVERIFY(f.family.AnyMsgBeforeNetfile(1, true));
        const int shown = indexOf(prompts.shown, "You might be able to claim capital loss at line 25300");
        QCOMPARE(shown >= 0, reminded);
        if (reminded) {
            // The page is named by its tab, as the view shows it.
            QCOMPARE(prompts.shown[shown],
                     QStringLiteral("You might be able to claim capital loss at line 25300 on the Net/Taxable Income "
                                    "tab of T1, since you have accumulated capital loss in form T936, and you have "
                                    "capital gain in this year."));
            // Asked before the RC210 note, as the person's warnings run.
            QVERIFY(shown < indexOf(prompts.shown, kRc210));
        }
    }

    // Without T691 the preparer is told to add it when the supporting fields
    // hold amounts, or when line 12700 and those fields pass the 173,205
    // exemption; a return with T691 is not told.
    void minimumTaxReminder_data()
    {
        QTest::addColumn<double>("gains");
        QTest::addColumn<double>("line6782");
        QTest::addColumn<bool>("withT691");
        QTest::addColumn<QString>("reminder");
        const QString fields = "since supporting field 67820, 67830, 67840 and 67860 are being claimed";
        const QString gains = "since the taxable capital gains at line 12700 exceed the minimum tax exemption of "
                              "$173,205. Please add form T691";
        QTest::newRow("gains above the exemption") << 180000.0 << 0.0 << false << gains;
        QTest::newRow("gains at the exemption") << 173205.0 << 0.0 << false << QString();
        QTest::newRow("gains above, T691 there") << 180000.0 << 0.0 << true << QString();
        QTest::newRow("supporting field") << 0.0 << 500.0 << false << fields;
        QTest::newRow("supporting field, T691 there") << 0.0 << 500.0 << true << QString();
    }
    void minimumTaxReminder()
    {
        QFETCH(double, gains);
        QFETCH(double, line6782);
        QFETCH(bool, withT691);
        QFETCH(QString, reminder);
        ReturnFixture f;
        f.setAge(40);
        f.t1().fld_127 = gains;
        f.t1().fld_ws_6782 = line6782;
        if (withT691)
            f.add(FORM_T691, new TaxData_T691New);
        DecliningPrompts prompts;
        QVERIFY(f.family.AnyMsgBeforeNetfile(1, true));
        const int shown = indexOf(prompts.shown, "Alternative minimum tax may apply");
        QCOMPARE(shown >= 0, !reminder.isEmpty());
        if (shown >= 0)
            QVERIFY2(prompts.shown[shown].contains(reminder), qPrintable(prompts.shown[shown]));
    }

    void noT1MeansNoFiling()
    {
        ReturnFixture f;
        DecliningPrompts prompts;
        QVERIFY(!f.person().AnyMsgBeforeNetfile(1, true));
    }
};

QTEST_MAIN(TestWarnings)
#include "tst_warnings.moc"
