#include "FormChecks.h"
#include "t2121/TaxData_T2121New.h"
#include <QtTest>

namespace {
// The statement's own fields come after the sharable base's two.
constexpr int kBaseFields = 2;
constexpr int kStoredFields = 770;
// Recapture and line 9600 with it, calculated and never stored.
constexpr int kCalculatedOnly = 2;

QString nameAt(const TaxData_T2121New& f, int position) { return f.fields()[kBaseFields + position - 1]->name(); }

using FormChecks::streamed;
} // namespace

// T2121 data and form operations: the record, streaming, the new year and the
// spouse's twin.
class TestT2121 : public QObject
{
    Q_OBJECT

private slots:
    void record_data();
    void record();
    void startingValues();
    void oldNames();
    void roundTrip_data();
    void roundTrip();
    void olderFileKeepsLaterFieldsAtDefault();
    void newYear_data();
    void newYear();
    void twinSync_data();
    void twinSync();
    void twinKeepsOwnShare();
};

void TestT2121::record_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 1 << "fld_ws_T4SlipIssued";
    QTest::newRow("percentage") << 18 << "fld_percentowner";
    QTest::newRow("websites") << 20 << "fld_websites";
    QTest::newRow("web income") << 26 << "fld_webincome_percent";
    QTest::newRow("9600") << 35 << "fld_9600";
    QTest::newRow("6810") << 42 << "fld_6810";
    QTest::newRow("4A") << 43 << "fld_8299_1";
    QTest::newRow("8963") << 62 << "fld_exp_14";
    QTest::newRow("9946") << 75 << "fld_9946";
    QTest::newRow("Part 6 total") << 86 << "fld_deduct_partnership_6";
    QTest::newRow("home 13 after 11") << 100 << "fld_usehome_13";
    QTest::newRow("home claim") << 106 << "fld_usehome_17";
    QTest::newRow("partner 1") << 107 << "fld_coowner_name_1";
    QTest::newRow("partner 4 percent") << 134 << "fld_coowner_percent_4";
    QTest::newRow("9933") << 137 << "fld_9933";
    QTest::newRow("class of row 1") << 138 << "fld_a_1_1";
    QTest::newRow("immediate expensing total") << 318 << "fld_total_immExp";
    QTest::newRow("second part") << 319 << "fld_a_AdditionAIIP_1";
    QTest::newRow("end of Area A") << 534 << "fld_a_End_18";
    QTest::newRow("extra CCA") << 535 << "fld_extra_cca";
    QTest::newRow("Area B first") << 540 << "fld_b_1_1";
    QTest::newRow("9925") << 560 << "fld_9925";
    QTest::newRow("9925 print copy") << 561 << "fld_9925_forprint";
    QTest::newRow("9928 print copy") << 627 << "fld_9928_forprint";
    QTest::newRow("EPOP answer") << 630 << "fld_elect_105";
    QTest::newRow("EPOP limit") << 656 << "fld_epop_limit";
    QTest::newRow("vehicle 1") << 657 << "fld_chartA_1_1";
    QTest::newRow("vehicle 2") << 695 << "fld_chartA_1_2";
    QTest::newRow("last") << 770 << "fld_chartC_8_3";
}

void TestT2121::record()
{
    QFETCH(int, position);
    TaxData_T2121New f;
    QCOMPARE(int(f.fields().size()), kBaseFields + kStoredFields + kCalculatedOnly);
    QCOMPARE(QString(f.fields()[0]->name()), QStringLiteral("fld_keep_own_share"));
    QTEST(nameAt(f, position), "name");
}

void TestT2121::startingValues()
{
    TaxData_T2121New f;
    QCOMPARE(f.type(), FORM_T2121);
    QCOMPARE(f.fld_beginperiod.date(), QDate(2024, 1, 1));
    QCOMPARE(f.fld_endperiod.date(), QDate(2024, 12, 31));
    QCOMPARE(f.fld_percentowner.value(), 100.0);
    for (CIntField* choice : {&f.fld_accountmethod, &f.fld_extra_cca, &f.fld_extra_cca_count, &f.fld_elect_105})
        QCOMPARE(choice->value(), -1);
    QCOMPARE(f.fld_iProv.value(), 0);
    // A new vehicle has no sales tax rate; the T2125's starts at 13 %.
    for (const MotorVehicleCharts& v : f.m_vehicles)
        QCOMPARE(v.salesTaxRate.value(), 0.0);
    QCOMPARE(f.fld_9946.lineCode(), 9946);
    QCOMPARE(f.fld_9600.lineCode(), 9600);
    QCOMPARE(f.fld_elect_105.lineCode(), 105);
    QCOMPARE(f.m_areaD.total.lineCode(), 9926);
    QCOMPARE(f.fld_SIN.maxLength(), 10);
    QCOMPARE(f.fld_http_5.maxLength(), 256);
}

// Earlier files name four columns of Area A by their old numbers, vehicle 1's
// chart A without its number, and the overwrite box by its old name.
void TestT2121::oldNames()
{
    TaxData_T2121New f;
    QMap<QString, QString> stored;
    stored.insert(QStringLiteral("fld_a_2_5"), QStringLiteral("1234.5"));
    stored.insert(QStringLiteral("fld_a_8_12"), QStringLiteral("30"));
    stored.insert(QStringLiteral("fld_chartA_13"), QStringLiteral("75"));
    stored.insert(QStringLiteral("fld_bOverwritePercentIfShared"), QStringLiteral("1"));
    f.readFromStringMap(stored);
    QCOMPARE(f.m_areaA[4].uccStart.value(), 1234.5);
    QCOMPARE(f.m_areaA[11].rate.value(), 30.0);
    QCOMPARE(f.m_vehicles[0].parking.value(), 75.0);
    QCOMPARE(f.m_vehicles[1].parking.value(), 0.0);
    QVERIFY(f.m_keepOwnShare.isChecked());
}

void TestT2121::roundTrip_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::newRow("first version") << kFirstFileVersion;
    QTest::newRow("current version") << kCurrentFileVersion;
}

void TestT2121::roundTrip()
{
    QFETCH(unsigned, version);
    TaxData_T2121New f;
    f.fld_boatname = "Sea & Sky <1>";
    f.fld_percentowner = 62.5;
    f.fld_inc_1 = 60000.0;
    f.m_coOwners[3].lastName = "Tremblay";
    f.m_areaA[17].classNumber = 10.1;
    f.m_areaA[17].uccStart = 1234.56;
    f.m_areaE.rows[3].details = "Shed";
    f.m_epops[7].id = "123456789";
    f.m_vehicles[2].listPrice = 45000.0;
    f.fld_endperiod = QDate(2024, 6, 30);
    TaxData_T2121New back;
    const QByteArray bytes = streamed(f, version);
    MyDataStream in(bytes);
    back.Serialize(version, gSerializeKey, in);
    QVERIFY(in.ok());
    QVERIFY(!(back != f));
    QCOMPARE(QString(back.fld_boatname.str()), QStringLiteral("Sea & Sky <1>"));
    QCOMPARE(back.m_areaA[17].classNumber.value(), 10.1);
    QCOMPARE(back.m_vehicles[2].listPrice.value(), 45000.0);
    QCOMPARE(back.fld_endperiod.date(), QDate(2024, 6, 30));
}

// A file older than the internet activities and the print copies reads the
// rest in order and leaves those at their defaults.
void TestT2121::olderFileKeepsLaterFieldsAtDefault()
{
    TaxData_T2121New f;
    f.fld_http_1 = "fish.example";
    f.m_areaB.printCopy = 50.0;
    f.fld_9933 = 700.0;
    f.m_vehicles[2].allowable = 99.0;
    TaxData_T2121New back;
    const QByteArray bytes = streamed(f, kFirstFileVersion);
    MyDataStream in(bytes);
    back.Serialize(kFirstFileVersion, gSerializeKey, in);
    QVERIFY(in.ok());
    QVERIFY(QString(back.fld_http_1.str()).isEmpty());
    QCOMPARE(back.m_areaB.printCopy.value(), 0.0);
    QCOMPARE(back.fld_9933.value(), 700.0);
    QCOMPARE(back.m_vehicles[2].allowable.value(), 99.0);
}

void TestT2121::newYear_data()
{
    QTest::addColumn<bool>("keepAll");
    QTest::newRow("new year") << false;
    QTest::newRow("copy self-employment data") << true;
}

// Class 7 at 100,000 claims 15 % = 15,000 and opens next year at 85,000 with
// its class and rate, however the statement is carried; the home expenses
// not deducted (3,000 against a net income of 1,000: 2,000) carry forward.
void TestT2121::newYear()
{
    QFETCH(bool, keepAll);
    TaxData_T2121New f;
    f.fld_boatname = "Cape Breeze";
    f.m_areaA[0].classNumber = 7.0;
    f.m_areaA[0].uccStart = 100000.0;
    f.fld_inc_1 = 16000.0;  // 16,000 - 15,000 CCA = 1,000
    f.fld_usehome_1 = 3000.0;
    f.Calculate01();
    QCOMPARE(f.m_areaA[0].uccEnd.value(), 85000.0);
    QCOMPARE(f.fld_usehome_16.value(), 2000.0);
    f.ChangeToNewYearData(keepAll);
    QCOMPARE(f.m_areaA[0].uccStart.value(), 85000.0);
    QCOMPARE(f.m_areaA[0].classNumber.value(), 7.0);
    QCOMPARE(f.m_areaA[0].rate.value(), 15.0);
    QCOMPARE(f.fld_usehome_13.value(), 2000.0);
    QCOMPARE(QString(f.fld_boatname.str()), keepAll ? QStringLiteral("Cape Breeze") : QString());
    QCOMPARE(f.fld_inc_1.value(), keepAll ? 16000.0 : 0.0);
    QCOMPARE(f.m_vehicles[0].salesTaxRate.value(), 0.0);
}

void TestT2121::twinSync_data()
{
    QTest::addColumn<double>("changedShare");
    QTest::addColumn<double>("changedAfter");
    QTest::addColumn<double>("twinShare");
    QTest::newRow("60 %") << 60.0 << 60.0 << 40.0;
    QTest::newRow("150 % is all of it") << 150.0 << 100.0 << 0.0;
    QTest::newRow("-20 % is none") << -20.0 << 0.0 << 100.0;
}

// A couple's statement: the twin takes the other spouse's data and the rest of
// the share, and keeps its own name, SIN and first partner row (the other spouse).
void TestT2121::twinSync()
{
    QFETCH(double, changedShare);
    TaxData_T2121New changed, twin;
    changed.fld_percentowner = changedShare;
    changed.fld_name = "Mira Quill";
    changed.fld_SIN = "046454286";
    changed.fld_boatname = "Sea & Sky <1>";
    changed.fld_inc_1 = 60000.0;
    changed.m_coOwners[0].firstName = "Odo";
    changed.m_coOwners[0].address = "1 Wharf Rd";
    changed.m_coOwners[0].percent = 40.0;
    changed.m_coOwners[1].lastName = "Tremblay";
    twin.fld_name = "Odo Quill";
    twin.fld_SIN = "130692544";
    twin.m_coOwners[0].firstName = "Mira";
    twin.m_coOwners[0].address = "2 Harbour St";
    twin.m_coOwners[0].percent = 60.0;

    twin.SyncSharedData(&changed);
    QTEST(changed.fld_percentowner.value(), "changedAfter");
    QTEST(twin.fld_percentowner.value(), "twinShare");
    QCOMPARE(QString(twin.fld_name.str()), QStringLiteral("Odo Quill"));
    QCOMPARE(QString(twin.fld_SIN.str()), QStringLiteral("130692544"));
    QCOMPARE(QString(twin.m_coOwners[0].firstName.str()), QStringLiteral("Mira"));
    QCOMPARE(QString(twin.m_coOwners[0].address.str()), QStringLiteral("2 Harbour St"));
    QCOMPARE(twin.m_coOwners[0].percent.value(), 60.0);
    QCOMPARE(QString(twin.m_coOwners[1].lastName.str()), QStringLiteral("Tremblay"));
    QCOMPARE(QString(twin.fld_boatname.str()), QStringLiteral("Sea & Sky <1>"));
    QCOMPARE(twin.fld_inc_1.value(), 60000.0);
}

// With the share box ticked on the changed statement, the twin keeps its own share.
void TestT2121::twinKeepsOwnShare()
{
    TaxData_T2121New changed, twin;
    changed.fld_percentowner = 60.0;
    changed.m_keepOwnShare = 1;
    twin.fld_percentowner = 30.0;
    twin.SyncSharedData(&changed);
    QCOMPARE(twin.fld_percentowner.value(), 30.0);
}

QTEST_MAIN(TestT2121)
#include "tst_t2121.moc"
