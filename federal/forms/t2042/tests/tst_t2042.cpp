#include "FormChecks.h"
#include "T2042Scenario.h"
#include <QtTest>

namespace {
// The statement's own fields come after the sharable base's two.
constexpr int kBaseFields = 2;
constexpr int kStoredFields = 840;
// Recapture and line 9600 with it, calculated and never stored.
constexpr int kCalculatedOnly = 2;

QString nameAt(const TaxData_T2042New& f, int position) { return f.fields()[kBaseFields + position - 1]->name(); }

using FormChecks::streamed;
} // namespace

// T2042 data: the record as the return file stores it, its starting values
// and the names of older files.
class TestT2042 : public QObject
{
    Q_OBJECT

private slots:
    void record_data();
    void record();
    void namesAreDistinct();
    void startingValues();
    void oldNames();
    void roundTrip_data();
    void roundTrip();
    void newYear_data();
    void newYear();
    void twinSync_data();
    void twinSync();
    void twinKeepsWhatIsItsOwn();
    void twinKeepsOwnShare();
};

void TestT2042::record_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 1 << "fld_name";
    QTest::newRow("end of period") << 4 << "fld_endperiod";
    QTest::newRow("province") << 12 << "fld_iProv";
    QTest::newRow("accounting method") << 14 << "fld_accountmethod";
    QTest::newRow("percentage") << 17 << "fld_percentowner";
    QTest::newRow("preparer") << 18 << "fld_preparer";
    QTest::newRow("websites") << 19 << "fld_websites";
    QTest::newRow("web income") << 25 << "fld_webincome_percent";
    QTest::newRow("wheat") << 26 << "fld_inc_1";
    QTest::newRow("9370") << 34 << "fld_inc_9";
    QTest::newRow("no income line 10") << 35 << "fld_inc_11";
    QTest::newRow("9600") << 58 << "fld_inc_33";
    QTest::newRow("gross") << 59 << "fld_inc_34";
    QTest::newRow("review box") << 60 << "fld_bReviewSupportFld";
    QTest::newRow("6810") << 65 << "fld_6810";
    QTest::newRow("9659") << 66 << "fld_9659";
    QTest::newRow("9938") << 93 << "fld_9938";
    QTest::newRow("9936") << 100 << "fld_cca";
    QTest::newRow("9942") << 104 << "fld_9942";
    QTest::newRow("5A") << 107 << "fld_9369_yourshare";
    QTest::newRow("9946") << 114 << "fld_9946";
    QTest::newRow("Part 6 first") << 115 << "fld_deduct_partnership_spec_1";
    QTest::newRow("Part 6 total") << 125 << "fld_deduct_partnership_6";
    QTest::newRow("home first") << 126 << "fld_usehome_1";
    QTest::newRow("home claim") << 145 << "fld_usehome_17";
    QTest::newRow("partner 1") << 146 << "fld_coowner_name_1";
    QTest::newRow("partner 4 percent") << 173 << "fld_coowner_percent_4";
    QTest::newRow("9933") << 176 << "fld_9933";
    QTest::newRow("class of row 1") << 177 << "fld_a_1_1";
    QTest::newRow("end of first block") << 356 << "fld_a_AddAfterImmExpDiep_18";
    QTest::newRow("immediate expensing total") << 357 << "fld_total_immExp";
    QTest::newRow("second block") << 358 << "fld_a_AdditionAIIP_1";
    QTest::newRow("end of Area A") << 573 << "fld_a_End_18";
    QTest::newRow("extra CCA") << 574 << "fld_extra_cca";
    QTest::newRow("CCA print copy") << 578 << "fld_a_cca_forprint";
    QTest::newRow("Part XVII first") << 579 << "fld_year_1";
    QTest::newRow("Part XVII last") << 606 << "fld_totalallowance_4";
    QTest::newRow("Part XVII total") << 607 << "fld_allowance_5";
    QTest::newRow("Area B first") << 608 << "fld_EquipAdd_1_1";
    QTest::newRow("9925") << 628 << "fld_9925";
    QTest::newRow("Area C first") << 630 << "fld_b_1_1";
    QTest::newRow("9928 print copy") << 695 << "fld_9928_forprint";
    QTest::newRow("9923") << 696 << "fld_9923";
    QTest::newRow("EPOP answer") << 698 << "fld_elect_105";
    QTest::newRow("EPOP first") << 699 << "fld_epop_name_1";
    QTest::newRow("EPOP total") << 723 << "fld_epop_pcnt_total";
    QTest::newRow("9930") << 726 << "fld_9930";
    QTest::newRow("vehicle 1") << 727 << "fld_chartA_1_1";
    QTest::newRow("vehicle 2") << 765 << "fld_chartA_1_2";
    QTest::newRow("last") << 840 << "fld_chartC_8_3";
}

void TestT2042::record()
{
    QFETCH(int, position);
    TaxData_T2042New f;
    QCOMPARE(int(f.fields().size()), kBaseFields + kStoredFields + kCalculatedOnly);
    QTEST(nameAt(f, position), "name");
}

void TestT2042::namesAreDistinct()
{
    TaxData_T2042New f;
    QSet<QString> names;
    for (const CField* field : f.fields())
        names.insert(field->name());
    QCOMPARE(names.size(), int(f.fields().size()));
}

void TestT2042::startingValues()
{
    TaxData_T2042New f;
    QCOMPARE(f.type(), FORM_T2042);
    QCOMPARE(f.fld_beginperiod.date(), QDate(2024, 1, 1));
    QCOMPARE(f.fld_endperiod.date(), QDate(2024, 12, 31));
    QCOMPARE(f.fld_percentowner.value(), 100.0);
    for (CIntField* choice : {&f.fld_accountmethod, &f.fld_extra_cca, &f.fld_extra_cca_count, &f.fld_elect_105})
        QCOMPARE(choice->value(), -1);
    QVERIFY(f.m_strTaxpayerPostCode.isEmpty());
    // A new vehicle has no sales tax rate.
    for (const MotorVehicleCharts& v : f.m_vehicles)
        QCOMPARE(v.salesTaxRate.value(), 0.0);
    QCOMPARE(f.fld_9946.lineCode(), 9946);
    QCOMPARE(f.fld_9659.lineCode(), 9659);
    QCOMPARE(f.fld_cca.lineCode(), 9936);
    QCOMPARE(f.fld_elect_105.lineCode(), 105);
    QCOMPARE(f.m_areaB.total.lineCode(), 9925);
    QCOMPARE(f.m_areaD.total.lineCode(), 9926);
    QCOMPARE(f.fld_farmname.maxLength(), 160);
    QCOMPARE(f.fld_partnerID.maxLength(), 9);
    QCOMPARE(f.m_oldProperties[0].dispositionMonth.maxLength(), 3);
}

// Earlier files name four columns of Area A by their old numbers and
// vehicle 1's chart A without its number.
void TestT2042::oldNames()
{
    TaxData_T2042New f;
    QMap<QString, QString> stored;
    stored.insert(QStringLiteral("fld_a_2_7"), QStringLiteral("1234.5"));
    stored.insert(QStringLiteral("fld_a_8_18"), QStringLiteral("30"));
    stored.insert(QStringLiteral("fld_a_10_1"), QStringLiteral("900"));
    stored.insert(QStringLiteral("fld_chartA_13"), QStringLiteral("75"));
    f.readFromStringMap(stored);
    QCOMPARE(f.m_areaA[6].uccStart.value(), 1234.5);
    QCOMPARE(f.m_areaA[17].rate.value(), 30.0);
    QCOMPARE(f.m_areaA[0].uccEnd.value(), 900.0);
    QCOMPARE(f.m_vehicles[0].parking.value(), 75.0);
    QCOMPARE(f.m_vehicles[1].parking.value(), 0.0);
    QCOMPARE(f.findField("fld_a_2_7"), static_cast<CField*>(&f.m_areaA[6].uccStart));
}

void TestT2042::roundTrip_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::newRow("first version") << kFirstFileVersion;
    QTest::newRow("current version") << kCurrentFileVersion;
}

void TestT2042::roundTrip()
{
    QFETCH(unsigned, version);
    TaxData_T2042New f;
    f.fld_farmname = "Wheat & Sons <1>";
    f.fld_percentowner = 62.5;
    f.fld_accountmethod = 1;
    f.fld_inc_34 = 91000.0;
    f.m_coOwners[3].lastName = "Tremblay";
    f.m_areaA[17].classNumber = 10.1;
    f.m_areaA[17].uccStart = 1234.56;
    f.m_oldProperties[3].year = "1968";
    f.m_areaE.rows[3].details = "Barn";
    f.m_epops[7].id = "123456789";
    f.fld_9930 = 321.0;
    f.m_vehicles[2].listPrice = 45000.0;
    f.fld_endperiod = QDate(2024, 6, 30);
    f.m_strTaxpayerPostCode = "S4P 3Y2";
    TaxData_T2042New back;
    const QByteArray bytes = streamed(f, version);
    MyDataStream in(bytes);
    back.Serialize(version, gSerializeKey, in);
    QVERIFY(in.ok());
    QVERIFY(!(back != f));
    QCOMPARE(QString(back.fld_farmname.str()), QStringLiteral("Wheat & Sons <1>"));
    QCOMPARE(back.m_areaA[17].classNumber.value(), 10.1);
    QCOMPARE(QString(back.m_oldProperties[3].year.str()), QStringLiteral("1968"));
    QCOMPARE(back.fld_9930.value(), 321.0);
    QCOMPARE(back.m_vehicles[2].listPrice.value(), 45000.0);
    QCOMPARE(back.fld_endperiod.date(), QDate(2024, 6, 30));
    // The taxpayer's postal code comes from the T1 at each calculation.
    QVERIFY(back.m_strTaxpayerPostCode.isEmpty());
}

void TestT2042::newYear_data()
{
    QTest::addColumn<bool>("keepAll");
    QTest::newRow("new year") << false;
    QTest::newRow("copy self-employment data") << true;
}

// The farmer of T2042Scenario.h closes class 8 at 9,000 and class 10 at
// 14,000; next year opens them there with their classes and rates, however
// the statement is carried. Home expenses not deducted (3,000 against a loss:
// all of them) carry forward.
void TestT2042::newYear()
{
    QFETCH(bool, keepAll);
    TaxData_T2042New f;
    fillT2042Scenario(f);
    f.fld_usehome_1 = 3000.0;
    f.fld_9661 = 100000.0;  // a loss leaves the home expenses for later
    f.Calculate01();
    QCOMPARE(f.m_areaA[0].uccEnd.value(), 9000.0);
    QCOMPARE(f.m_areaA[1].uccEnd.value(), 14000.0);
    QCOMPARE(f.fld_usehome_16.value(), 3000.0);
    f.ChangeToNewYearData(keepAll);
    QCOMPARE(f.m_areaA[0].classNumber.value(), 8.0);
    QCOMPARE(f.m_areaA[0].rate.value(), 20.0);
    QCOMPARE(f.m_areaA[0].uccStart.value(), 9000.0);
    QCOMPARE(f.m_areaA[1].classNumber.value(), 10.0);
    QCOMPARE(f.m_areaA[1].rate.value(), 30.0);
    QCOMPARE(f.m_areaA[1].uccStart.value(), 14000.0);
    QCOMPARE(f.fld_usehome_13.value(), 3000.0);
    QCOMPARE(QString(f.fld_farmname.str()), keepAll ? QStringLiteral("Prairie Rose Farm") : QString());
    QCOMPARE(f.fld_inc_1.value(), keepAll ? 90000.0 : 0.0);
    // The new year's claim: class 10 at 14,000 x 30 % = 4,200.
    f.Calculate01();
    QCOMPARE(f.m_areaA[1].claim.value(), 4200.0);
}

void TestT2042::twinSync_data()
{
    QTest::addColumn<double>("changedShare");
    QTest::addColumn<double>("changedAfter");
    QTest::addColumn<double>("twinShare");
    QTest::newRow("60 %") << 60.0 << 60.0 << 40.0;
    QTest::newRow("150 % is all of it") << 150.0 << 100.0 << 0.0;
    QTest::newRow("-20 % is none") << -20.0 << 0.0 << 100.0;
}

// The twin takes the other spouse's farm and the rest of the share.
void TestT2042::twinSync()
{
    QFETCH(double, changedShare);
    TaxData_T2042New changed, twin;
    changed.fld_percentowner = changedShare;
    changed.fld_farmname = "Prairie <Rose> & Co";
    changed.fld_inc_1 = 90000.0;
    changed.m_coOwners[1].lastName = "Tremblay";
    changed.m_areaA[0].classNumber = 8.0;
    twin.SyncSharedData(&changed);
    QTEST(changed.fld_percentowner.value(), "changedAfter");
    QTEST(twin.fld_percentowner.value(), "twinShare");
    QCOMPARE(QString(twin.fld_farmname.str()), QStringLiteral("Prairie <Rose> & Co"));
    QCOMPARE(twin.fld_inc_1.value(), 90000.0);
    QCOMPARE(QString(twin.m_coOwners[1].lastName.str()), QStringLiteral("Tremblay"));
    QCOMPARE(twin.m_areaA[0].classNumber.value(), 8.0);
}

// What is each spouse's own stays with the twin: name and SIN, the whole first
// partner row (the other spouse), 9951, 9974, Part 6, the home, the review box
// and the supporting amounts. The EPOP total is the twin's rows' sum.
void TestT2042::twinKeepsWhatIsItsOwn()
{
    TaxData_T2042New changed, twin;
    changed.fld_percentowner = 60.0;
    changed.fld_name = "Mira Quill";
    changed.fld_9951 = 200.0;
    changed.fld_9974 = 500.0;
    changed.m_partnershipDeductions[0].text = "Union dues";
    changed.m_partnershipDeductions[0].amount = 1000.0;
    changed.fld_usehome_1 = 1200.0;
    changed.fld_bReviewSupportFld = 1;
    changed.fld_5345 = 700.0;
    changed.fld_6810 = 30.0;
    changed.m_coOwners[0].firstName = "Odo";
    changed.m_coOwners[0].postcode = "S4P3Y2";
    changed.m_coOwners[0].province = int(PROV_SK);
    changed.m_coOwners[0].netIncome = 4000.0;
    changed.m_epops[0].percent = 30.0;
    changed.m_epops[1].percent = 20.0;
    changed.fld_epop_pcnt_total = 99.0;  // stale
    twin.fld_name = "Odo Quill";
    twin.fld_9974 = 80.0;
    twin.fld_usehome_1 = 900.0;
    twin.m_coOwners[0].firstName = "Mira";
    twin.m_coOwners[0].postcode = "K1A0B1";
    twin.m_coOwners[0].percent = 60.0;
    twin.SyncSharedData(&changed);
    QCOMPARE(twin.fld_percentowner.value(), 40.0);
    QCOMPARE(QString(twin.fld_name.str()), QStringLiteral("Odo Quill"));
    QCOMPARE(twin.fld_9951.value(), 0.0);
    QCOMPARE(twin.fld_9974.value(), 80.0);
    QVERIFY(QString(twin.m_partnershipDeductions[0].text.str()).isEmpty());
    QCOMPARE(twin.m_partnershipDeductions[0].amount.value(), 0.0);
    QCOMPARE(twin.fld_usehome_1.value(), 900.0);
    QCOMPARE(twin.fld_bReviewSupportFld.value(), 0);
    QCOMPARE(twin.fld_5345.value(), 0.0);
    QCOMPARE(twin.fld_6810.value(), 0.0);
    QCOMPARE(QString(twin.m_coOwners[0].firstName.str()), QStringLiteral("Mira"));
    QCOMPARE(QString(twin.m_coOwners[0].postcode.str()), QStringLiteral("K1A0B1"));
    QCOMPARE(twin.m_coOwners[0].province.value(), 0);
    QCOMPARE(twin.m_coOwners[0].netIncome.value(), 0.0);
    QCOMPARE(twin.m_coOwners[0].percent.value(), 60.0);
    QCOMPARE(twin.fld_epop_pcnt_total.value(), 50.0);
}

// With the share box ticked on the changed statement, the twin keeps its own share.
void TestT2042::twinKeepsOwnShare()
{
    TaxData_T2042New changed, twin;
    changed.fld_percentowner = 60.0;
    changed.m_keepOwnShare = 1;
    twin.fld_percentowner = 55.0;
    twin.SyncSharedData(&changed);
    QCOMPARE(twin.fld_percentowner.value(), 55.0);
}

QTEST_MAIN(TestT2042)
#include "tst_t2042.moc"
