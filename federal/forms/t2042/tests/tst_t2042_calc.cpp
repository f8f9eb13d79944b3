#include "T2042Scenario.h"
#include <QtTest>
#include <functional>

namespace {
// Amounts agree when they round to the same cent.
bool sameCents(double a, double b) { return qAbs(a - b) < 0.005; }
#define QCOMPARE_CENTS(actual, expected)                                                                  \
    QVERIFY2(sameCents((actual), (expected)),                                                             \
             qPrintable(QString("%1 != %2").arg(double(actual), 0, 'f', 4).arg(double(expected), 0, 'f', 4)))

using Fill = std::function<void(TaxData_T2042New&)>;
using Check = std::function<void(TaxData_T2042New&)>;
} // namespace
Q_DECLARE_METATYPE(Fill)

// The T2042 calculation, worked by hand from the 2024 form.
class TestT2042Calc : public QObject
{
    Q_OBJECT

private slots:
    void singleFarmer();
    void sharedFarm();
    void emptyStatement();
    void bounds_data();
    void bounds();
};

// The Saskatchewan farmer of T2042Scenario.h.
void TestT2042Calc::singleFarmer()
{
    TaxData_T2042New s;
    fillT2042Scenario(s);
    s.fld_iProv = int(PROV_ON);
    QCOMPARE(s.Calculate01(), 0L);
    QCOMPARE(s.fld_iProv.value(), int(PROV_SK));
    QCOMPARE_CENTS(s.m_areaA[0].halfYearAdjustment, 5000.0);
    QCOMPARE_CENTS(s.m_areaA[0].claim, 1000.0);
    QCOMPARE_CENTS(s.m_areaA[0].uccEnd, 9000.0);
    QCOMPARE_CENTS(s.m_areaA[1].claim, 6000.0);
    QCOMPARE_CENTS(s.m_areaA[1].uccEnd, 14000.0);
    QCOMPARE_CENTS(s.fld_a_cca, 7000.0);
    QCOMPARE_CENTS(s.fld_cca, 7000.0);           // 9936
    QCOMPARE_CENTS(s.fld_inc_34, 91000.0);       // 9659
    QCOMPARE_CENTS(s.fld_9659, 91000.0);
    QCOMPARE_CENTS(s.fld_b4_9936, 21000.0);      // 4B
    QCOMPARE_CENTS(s.fld_expense_total, 28000.0); // 9898
    QCOMPARE_CENTS(s.fld_9899, 63000.0);
    QCOMPARE_CENTS(s.fld_c, 63000.0);            // 4C
    QCOMPARE_CENTS(s.fld_9369_yourshare, 63000.0);
    QCOMPARE_CENTS(s.fld_b4_9945, 63000.0);      // 5C
    QCOMPARE_CENTS(s.fld_9946, 63000.0);
    // A second pass on the same entries changes nothing.
    s.Calculate01();
    QCOMPARE_CENTS(s.fld_9946, 63000.0);
    QCOMPARE_CENTS(s.m_areaA[0].uccEnd, 9000.0);
}

// A farm shared at 60 %: wheat 50,000; fertilizer 10,000; fuel 5,000; class 8
// additions 10,000 (CCA 1,000): 9899 = 4C = 34,000. 5A = 34,000 x 60 % =
// 20,400; 5B = 20,400 + 9974 500 + 9951 200 = 21,100; 5C = 21,100 - Part 6
// 1,000 = 20,100. Home: heat 1,200 + electricity 800 = 2,000, 50 % personal
// = 1,000 left; the claim is 1,000 x 60 % = 600; 9946 = 19,500. The partner
// at 40 % has 34,000 x 40 % = 13,600.
void TestT2042Calc::sharedFarm()
{
    TaxData_T2042New s;
    s.fld_inc_1 = 50000.0;
    s.fld_9662 = 10000.0;
    s.fld_9764 = 5000.0;
    s.m_areaA[0].classNumber = 8.0;
    s.m_areaA[0].additions = 10000.0;
    s.fld_percentowner = 60.0;
    s.fld_9974 = 500.0;
    s.fld_9951 = 200.0;
    s.m_partnershipDeductions[0].amount = 1000.0;
    s.fld_usehome_1 = 1200.0;
    s.fld_usehome_2 = 800.0;
    s.fld_usehome_usepersonalrate = 1;
    s.fld_usehome_personal_rate = 50.0;
    s.fld_ws_pcnt_homeuse = 1;
    s.m_coOwners[0].percent = 40.0;
    s.Calculate01();
    QCOMPARE_CENTS(s.fld_9899, 34000.0);
    QCOMPARE_CENTS(s.fld_9369_yourshare, 20400.0);
    QCOMPARE_CENTS(s.fld_after_9974, 21100.0);
    QCOMPARE_CENTS(s.fld_9943, 1000.0);
    QCOMPARE_CENTS(s.fld_b4_9945, 20100.0);
    QCOMPARE_CENTS(s.fld_usehome_9, 1000.0);
    QCOMPARE_CENTS(s.fld_usehome_14, 1000.0);
    QCOMPARE_CENTS(s.fld_usehome_15, 20100.0);
    QCOMPARE_CENTS(s.fld_usehome_16, 0.0);
    QCOMPARE_CENTS(s.fld_9945, 600.0);
    QCOMPARE_CENTS(s.fld_9946, 19500.0);
    QCOMPARE_CENTS(s.m_coOwners[0].netIncome, 13600.0);
}

void TestT2042Calc::emptyStatement()
{
    TaxData_T2042New s;
    s.Calculate01();
    for (const CFloatField* f : {&s.fld_inc_34, &s.fld_cca, &s.fld_9899, &s.fld_9946, &s.fld_9819, &s.fld_allowance_5})
        QCOMPARE(f->value(), 0.0);
    for (const CcaClassRow& r : s.m_areaA)
        QCOMPARE(r.claim.value(), 0.0);
    QCOMPARE(s.fld_percentowner.value(), 100.0);
}

void TestT2042Calc::bounds_data()
{
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<double>("expected");
    // Ownership stays within 0 and 100.
    QTest::newRow("150 % is all of it") << Fill([](TaxData_T2042New& s) { s.fld_percentowner = 150.0; })
                                      << QByteArray("fld_percentowner") << 100.0;
    QTest::newRow("-50 % is none") << Fill([](TaxData_T2042New& s) { s.fld_percentowner = -50.0; })
                                   << QByteArray("fld_percentowner") << 0.0;
    QTest::newRow("-50 % shares nothing") << Fill([](TaxData_T2042New& s) {
        s.fld_inc_1 = 10000.0;
        s.fld_percentowner = -50.0;
    }) << QByteArray("fld_9946") << 0.0;
    // A typed 5A (box ticked) stands within 4C of 10,000.
    QTest::newRow("typed share stands") << Fill([](TaxData_T2042New& s) {
        s.fld_inc_1 = 10000.0;
        s.fld_ws_9369_yourshare = 1;
        s.fld_9369_yourshare = 2500.0;
    }) << QByteArray("fld_9946") << 2500.0;
    QTest::newRow("typed share above 4C") << Fill([](TaxData_T2042New& s) {
        s.fld_inc_1 = 10000.0;
        s.fld_ws_9369_yourshare = 1;
        s.fld_9369_yourshare = 12000.0;
    }) << QByteArray("fld_9369_yourshare") << 10000.0;
    QTest::newRow("typed share of a loss") << Fill([](TaxData_T2042New& s) {
        s.fld_9662 = 10000.0;
        s.fld_ws_9369_yourshare = 1;
        s.fld_9369_yourshare = -12000.0;
    }) << QByteArray("fld_9369_yourshare") << -10000.0;
    // Part XVII: 10 % of 10,000 is 1,000, but never beyond the cost less the
    // earlier allowance.
    QTest::newRow("old property") << Fill([](TaxData_T2042New& s) {
        s.m_oldProperties[0].cost = 10000.0;
        s.m_oldProperties[0].rate = 10.0;
    }) << QByteArray("fld_allowance_5") << 1000.0;
    QTest::newRow("old property nearly written off") << Fill([](TaxData_T2042New& s) {
        s.m_oldProperties[0].cost = 10000.0;
        s.m_oldProperties[0].rate = 10.0;
        s.m_oldProperties[0].earlierAllowance = 9500.0;
    }) << QByteArray("fld_allowance_1") << 500.0;
    QTest::newRow("old property written off") << Fill([](TaxData_T2042New& s) {
        s.m_oldProperties[0].cost = 10000.0;
        s.m_oldProperties[0].rate = 10.0;
        s.m_oldProperties[0].earlierAllowance = 10000.0;
    }) << QByteArray("fld_cca") << 0.0;
    QTest::newRow("rate above 100") << Fill([](TaxData_T2042New& s) { s.m_oldProperties[1].rate = 120.0; })
                                    << QByteArray("fld_rate_2") << 100.0;
    // Class 8: UCC 3,000 less proceeds 5,000 = -2,000 recaptured into other
    // income: 1,000 + 2,000 = 3,000; the class claims nothing.
    QTest::newRow("recapture") << Fill([](TaxData_T2042New& s) {
        s.fld_inc_33 = 1000.0;
        s.m_areaA[0].classNumber = 8.0;
        s.m_areaA[0].uccStart = 3000.0;
        s.m_areaA[0].dispositions = 5000.0;
    }) << QByteArray("fld_inc_34") << 3000.0;
    QTest::newRow("negative income lines") << Fill([](TaxData_T2042New& s) {
        s.fld_inc_1 = 1000.0;
        s.fld_inc_28 = -3000.0;
    }) << QByteArray("fld_9659") << 0.0;
    // Class 10 UCC 20,000 claims 6,000; a negative personal part takes nothing off.
    QTest::newRow("negative personal part") << Fill([](TaxData_T2042New& s) {
        s.m_areaA[0].classNumber = 10.0;
        s.m_areaA[0].uccStart = 20000.0;
        s.fld_cca_usehome = -500.0;
    }) << QByteArray("fld_a_cca") << 6000.0;
    QTest::newRow("personal part above the claims") << Fill([](TaxData_T2042New& s) {
        s.m_areaA[0].classNumber = 10.0;
        s.m_areaA[0].uccStart = 20000.0;
        s.fld_cca_usehome = 9000.0;
    }) << QByteArray("fld_cca") << 0.0;
    // Business kilometres above the total count as all of them: fuel 4,000.
    QTest::newRow("business km capped") << Fill([](TaxData_T2042New& s) {
        s.m_vehicles[0].businessKm = 30000.0;
        s.m_vehicles[0].totalKm = 25000.0;
        s.m_vehicles[0].fuel = 4000.0;
    }) << QByteArray("fld_9819") << 4000.0;
    // 20,000 of 25,000 km: fuel 4,000 x 0.8 = 3,200 + parking 100 = 3,300.
    QTest::newRow("vehicle business part") << Fill([](TaxData_T2042New& s) {
        s.m_vehicles[0].businessKm = 20000.0;
        s.m_vehicles[0].totalKm = 25000.0;
        s.m_vehicles[0].fuel = 4000.0;
        s.m_vehicles[0].parking = 100.0;
    }) << QByteArray("fld_9819") << 3300.0;
    // A loss leaves no room for the home: the claim is 0, all 1,500 carried forward.
    QTest::newRow("home with a loss") << Fill([](TaxData_T2042New& s) {
        s.fld_9662 = 5000.0;
        s.fld_usehome_1 = 1500.0;
    }) << QByteArray("fld_usehome_16") << 1500.0;
    QTest::newRow("home claim within income") << Fill([](TaxData_T2042New& s) {
        s.fld_inc_1 = 1000.0;
        s.fld_usehome_1 = 1500.0;
    }) << QByteArray("fld_9945") << 1000.0;
    QTest::newRow("EPOP percentages add up") << Fill([](TaxData_T2042New& s) {
        s.m_epops[0].percent = 40.0;
        s.m_epops[7].percent = 35.5;
    }) << QByteArray("fld_epop_pcnt_total") << 75.5;
    // "Yes" to the agreement: 40 % of 1,500,000 = 600,000.
    QTest::newRow("EPOP limit shared") << Fill([](TaxData_T2042New& s) {
        s.fld_elect_105 = 0;
        s.m_epops[0].percent = 40.0;
    }) << QByteArray("fld_epop_limit") << 600000.0;
    QTest::newRow("EPOP limit alone") << Fill([](TaxData_T2042New& s) { s.fld_elect_105 = 1; })
                                      << QByteArray("fld_epop_limit") << 1500000.0;
    QTest::newRow("immediate expensing total") << Fill([](TaxData_T2042New& s) {
        s.m_areaA[0].classNumber = 8.0;
        s.m_areaA[0].additions = 10000.0;
        s.m_areaA[0].additionsDiep = 10000.0;
        s.m_areaA[0].immediateExpensing = 10000.0;
        s.m_areaA[1].classNumber = 10.0;
        s.m_areaA[1].additions = 3000.0;
        s.m_areaA[1].additionsDiep = 3000.0;
        s.m_areaA[1].immediateExpensing = 2000.0;
    }) << QByteArray("fld_total_immExp") << 12000.0;
    QTest::newRow("equipment additions") << Fill([](TaxData_T2042New& s) {
        s.m_areaB.rows[0].amount = 1000.0;
        s.m_areaB.rows[0].personalPart = 250.0;
        s.m_areaB.rows[3].amount = 500.0;
    }) << QByteArray("fld_9925") << 1250.0;
}

void TestT2042Calc::bounds()
{
    QFETCH(Fill, fill);
    QFETCH(QByteArray, field);
    QFETCH(double, expected);
    TaxData_T2042New s;
    fill(s);
    s.Calculate01();
    auto* f = dynamic_cast<CFloatField*>(s.findField(field.constData()));
    QVERIFY2(f, field.constData());
    QCOMPARE_CENTS(f->value(), expected);
}

QTEST_MAIN(TestT2042Calc)
#include "tst_t2042_calc.moc"
