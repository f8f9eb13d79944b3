#include "FamilyTaxData.h"
#include "NumberStair.h"
#include "SplitSearch.h"
#include "TaxData_T1New.h"
#include "d1/TaxData_WS_D1.h"
#include <QtTest>
#include <cmath>

namespace {

NumberStair stairOf(std::initializer_list<double> steps)
{
    NumberStair s;
    for (double v : steps)
        s.AddStepAmt(v);
    return s;
}

// A couple whose pension can move from the pensioner's return to the spouse's
// through the other-pension line of the 11500 worksheet.
struct PensionCouple
{
    CFamilyTaxData family;
    TaxData_T1New* pensioner = new TaxData_T1New;
    TaxData_T1New* spouse = new TaxData_T1New;
    double pension;

    explicit PensionCouple(double pension_) : pension(pension_)
    {
        int id = 100;
        for (auto [person, t1] : {std::pair{family.primary(), pensioner}, std::pair{family.spouse(), spouse}}) {
            person->forms.push_back(new STRUCT_FORMDATA_ITEM_2004(FORM_T1, id++, 0, t1));
            t1->fld_nMaritalStatus = MARITAL_MARRIED;
            t1->fld_DOB = QDate(1958, 1, 1);
        }
        split(0.0);
    }
    double split(double amount)
    {
        pensioner->m_ws11500.fld_ws_otherpension = pension - amount;
        spouse->m_ws11500.fld_ws_otherpension = amount;
        family.Calculate(FROM_FORM, nullptr);
        return family.familyBalance();
    }
};

// A married couple with other pension income of 120,000 (the taxpayer) and
// 40,000 (the spouse), or the other way round; no province, so the stair
// holds the federal thresholds 55,867, 111,733, 173,205 and 246,752.
struct IncomeCouple
{
    CFamilyTaxData family;
    TaxData_T1New* mine = new TaxData_T1New;
    TaxData_T1New* theirs = new TaxData_T1New;

    IncomeCouple(double myIncome, double theirIncome)
    {
        int id = 100;
        for (auto [person, t1, income] : {std::tuple{family.primary(), mine, myIncome},
                                          std::tuple{family.spouse(), theirs, theirIncome}}) {
            person->forms.push_back(new STRUCT_FORMDATA_ITEM_2004(FORM_T1, id++, 0, t1));
            t1->fld_nMaritalStatus = MARITAL_MARRIED;
            t1->fld_DOB = QDate(1958, 1, 1);
            t1->m_ws11500.fld_ws_otherpension = income;
        }
    }
    // Interest of the person's own, typed on its worksheet D1.
    void ownInterest(IndividualTaxData* person, double amount)
    {
        auto* d1 = new TaxData_WS_D1;
        d1->m_wsOtherInterest.fld_ws_9909_2 = amount;
        person->forms.push_back(new STRUCT_FORMDATA_ITEM_2004(FORM_WS_D1, person->GetNextUniqueID(), 0, d1));
    }
};

} // namespace

class TestOptimiser : public QObject
{
    Q_OBJECT
private slots:
    void stairKeepsThresholdsInOrder()
    {
        const NumberStair s = stairOf({100000.0, 50000.0, 55867.0, 50000.0});
        QCOMPARE(s.GetMaxLevel(), 4);
        QCOMPARE(s.GetStepAmt(-1), 50000.0);
        QCOMPARE(s.GetStepAmt(0), 50000.0);
        QCOMPARE(s.GetStepAmt(2), 55867.0);
        QCOMPARE(s.GetLevel(49999.99), 0);
        QCOMPARE(s.GetLevel(50000.0), 2);  // both equal thresholds are not above it
        QCOMPARE(s.GetLevel(1e9), 4);
    }

    void transfer_data()
    {
        QTest::addColumn<double>("ownIncome");
        QTest::addColumn<double>("ownMovable");
        QTest::addColumn<double>("spouseIncome");
        QTest::addColumn<double>("spouseMovable");
        QTest::addColumn<double>("transfer");
        // Thresholds 50,000 and 100,000.
        QTest::newRow("down to the next bracket") << 120000.0 << 30000.0 << 40000.0 << 0.0 << 20000.0;
        QTest::newRow("spouses exchanged") << 40000.0 << 0.0 << 120000.0 << 30000.0 << -20000.0;
        QTest::newRow("gives all it can") << 120000.0 << 5000.0 << 40000.0 << 0.0 << 5000.0;
        QTest::newRow("nothing movable") << 120000.0 << 0.0 << 40000.0 << 0.0 << 0.0;
        QTest::newRow("already in one bracket") << 60000.0 << 10000.0 << 70000.0 << 10000.0 << 10000.0;
    }
    void transfer()
    {
        QFETCH(double, ownIncome);
        QFETCH(double, ownMovable);
        QFETCH(double, spouseIncome);
        QFETCH(double, spouseMovable);
        QFETCH(double, transfer);
        const NumberStair s = stairOf({50000.0, 100000.0});
        double largest = -1.0, smallest = -1.0;
        s.Optimize(PersonalAmt(ownIncome, ownMovable), PersonalAmt(spouseIncome, spouseMovable), largest, smallest);
        QCOMPARE(smallest, transfer);
    }

    void searchFindsAnInnerMinimum()
    {
        int tried = 0;
        const double best = SplitSearch::search(0.0, 5000.0, 0.0, 1e9, [&](double a) {
            ++tried;
            return (a - 1234.5) * (a - 1234.5);
        });
        QCOMPARE(best, 1234.5);
        QVERIFY(tried < 200);
    }

    void searchTriesTheFullAllowedAmount()
    {
        // Each dollar split lowers the balance: the best is the whole allowed amount,
        // which is not on the 100-dollar grid.
        QList<double> tried;
        const double best = SplitSearch::search(0.0, 3333.33, 0.0, 0.0, [&](double a) {
            tried << a;
            return -a;
        });
        QCOMPARE(best, 3333.33);
        QVERIFY(tried.contains(3333.33));
        QVERIFY(std::all_of(tried.begin(), tried.end(), [](double a) { return a >= 0.0 && a <= 3333.33; }));
    }

    void searchKeepsTheFirstOfEqualBalances()
    {
        const double best = SplitSearch::search(0.0, 1000.0, 600.0, 10.0, [](double) { return 5.0; });
        QCOMPARE(best, 0.0);
        // Nothing better than what the return has: the current split stays.
        QCOMPARE(SplitSearch::search(0.0, 1000.0, 600.0, 5.0, [](double) { return 5.0; }), 600.0);
    }

    void pensionSplitLowersTheFamilyBalance()
    {
        // 100,000 of pension on one return, nothing on the other; 20,000 may be split.
        PensionCouple couple(100000.0);
        const double unsplit = couple.split(0.0);
        const double best = SplitSearch::search(0.0, 20000.0, 0.0, unsplit,
                                                [&](double a) { return couple.split(a); });
        const double split = couple.split(best);
        // Every dollar moved leaves the 20.5% band for the 15% one: the whole allowed amount is best.
        QCOMPARE(best, 20000.0);
        // Worked by hand, both 66 and married, no Schedules 2 or 5 on the returns,
        // each line held to the cent:
        // unsplit, 100,000: tax 8380.05 + 44133 x 20.5% (9047.265, held 9047.27) = 17427.32;
        // credits (15705 + age 8790 - 15% x (100000 - 44325) = 438.75 + pension 2000)
        // x 15% = 2721.5625, held 2721.56; 17427.32 - 2721.56 = 14705.76.
        QCOMPARE(qRound64(unsplit * 100), qint64(1470576));
        // split, 80,000: tax 8380.05 + 24133 x 20.5% (4947.265, held 4947.27) = 13327.32;
        // credits (15705 + 3438.75 + 2000) x 15% = 3171.5625, held 3171.56; 10155.76.
        // The spouse's 20,000 is covered by her own credits (15705 + 8790 + 2000) x 15%
        // = 3974.25 > 3000, so she owes nothing.
        QCOMPARE(qRound64(split * 100), qint64(1015576));
    }

    void optimiserElectsTheSameSplitOnBothReturns()
    {
        PensionCouple couple(100000.0);
        struct Election : CTaxData_Form
        {
            Election() : CTaxData_Form(ENUMTYPE_FORM(118))
            {
                addField(isPensioner, "fld_IsPensioner");
                addField(maxSplit, "fld_MaxSplitPension");
                addField(elected, "fld_ElectedSplitAmt");
                addField(overwrite, "fld_E_overwrite");
            }
            CIntField isPensioner{1, 0};
            CFloatField maxSplit{0.0, 0};
            CFloatField elected{0.0, 0};
            CIntField overwrite{0, 0};
        };
        auto* own = new Election;
        auto* other = new Election;
        own->isPensioner = 0;
        own->maxSplit = 20000.0;
        couple.family.primary()->forms.push_back(new STRUCT_FORMDATA_ITEM_2004(118, 300, 0, own));
        couple.family.spouse()->forms.push_back(new STRUCT_FORMDATA_ITEM_2004(118, 301, 0, other));
        couple.family.DoCoupledReturnOptimize();
        QCOMPARE(own->overwrite.value(), 1);
        QCOMPARE(other->overwrite.value(), 1);
        QCOMPARE(own->elected.value(), other->elected.value());
        QVERIFY(own->elected.value() >= 0.0 && own->elected.value() <= 20000.0);
    }

    // Joint interest and taxable capital gains start in halves; the spouse in
    // the higher bracket then gives its movable amounts, interest first.
    //  a: joint interest 10,000: 125,000 and 45,000; room to 55,867 is 10,867,
    //     above 111,733 is 13,267 > room, and the room is above the 5,000 the
    //     taxpayer can give: all 5,000 moves; the spouse reports 10,000.
    //  b: joint interest 2,000 and gains 6,000: 124,000 and 44,000; room 11,867,
    //     above 12,267; the taxpayer gives its 4,000: interest 1,000 first, then
    //     gains 3,000; the spouse reports 2,000 of interest and 6,000 of gains.
    //  c: the spouse earns 120,000 and has 3,000 of own interest: 123,000 against
    //     40,000; above 111,733 is 11,267, not above the room of 15,867, but above
    //     the 3,000 the spouse can give: the spouse's 3,000 moves to the taxpayer.
    void interestAndGainsMoveDown_data()
    {
        QTest::addColumn<double>("myIncome");
        QTest::addColumn<double>("theirIncome");
        QTest::addColumn<double>("theirOwnInterest");
        QTest::addColumn<double>("jointInterest");
        QTest::addColumn<double>("jointGain");
        QTest::addColumn<QList<double>>("lines");  // my 12100, 12700, 26000; theirs
        QTest::newRow("a: joint interest") << 120000.0 << 40000.0 << 0.0 << 10000.0 << 0.0
            << QList<double>{0.0, 0.0, 120000.0, 10000.0, 0.0, 50000.0};
        QTest::newRow("b: interest, then gains") << 120000.0 << 40000.0 << 0.0 << 2000.0 << 6000.0
            << QList<double>{0.0, 0.0, 120000.0, 2000.0, 6000.0, 48000.0};
        QTest::newRow("c: the spouse gives its own") << 40000.0 << 120000.0 << 3000.0 << 0.0 << 0.0
            << QList<double>{3000.0, 0.0, 43000.0, 0.0, 0.0, 120000.0};
    }
    void interestAndGainsMoveDown()
    {
        QFETCH(double, myIncome);
        QFETCH(double, theirIncome);
        QFETCH(double, theirOwnInterest);
        QFETCH(double, jointInterest);
        QFETCH(double, jointGain);
        QFETCH(QList<double>, lines);
        IncomeCouple couple(myIncome, theirIncome);
        if (theirOwnInterest != 0.0)
            couple.ownInterest(couple.family.spouse(), theirOwnInterest);
        ShareableAmounts shares;
        shares.spouseInterest = theirOwnInterest;
        shares.jointInterest = jointInterest;
        shares.jointCapGain = jointGain;
        couple.family.DoCoupledReturnOptimize(shares);
        const QList<double> got{couple.mine->fld_121.value(), couple.mine->fld_127.value(),
                                couple.mine->fld_260.value(), couple.theirs->fld_121.value(),
                                couple.theirs->fld_127.value(), couple.theirs->fld_260.value()};
        QCOMPARE(got, lines);
    }

    void optimiserLeavesASingleReturnAlone()
    {
        CFamilyTaxData family;
        auto* t1 = new TaxData_T1New;
        family.primary()->forms.push_back(new STRUCT_FORMDATA_ITEM_2004(FORM_T1, 100, 0, t1));
        family.DoCoupledReturnOptimize();
        QCOMPARE(int(family.primary()->forms.size()), 1);
    }
};

QTEST_MAIN(TestOptimiser)
#include "tst_optimiser.moc"
