#include "FormChecks.h"
#include "t776/TaxData_T776New.h"
#include <QtTest>

namespace {
// The statement's own fields come after the sharable base's two.
constexpr int kBaseFields = 2;

QString nameAt(const TaxData_T776New& f, int position) { return f.fields()[kBaseFields + position - 1]->name(); }

using FormChecks::streamed;
} // namespace

// T776 data and form operations: the record, streaming, copy, the new year,
// the spouse's twin and the display name.
class TestT776 : public QObject
{
    Q_OBJECT

private slots:
    void record_data();
    void record();
    void startingValues();
    void oldNames();
    void roundTrip_data();
    void roundTrip();
    void copy();
    void newYear_data();
    void newYear();
    void shared_data();
    void shared();
    void twinSync();
    void displayName();
};

void TestT776::record_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 1 << "fld_name";
    QTest::newRow("percentage") << 16 << "fld_ownership_percent";
    QTest::newRow("co-owner 4 address") << 40 << "fld_coowner_addr_4";
    QTest::newRow("property 4 rents") << 56 << "fld_property_income_4";
    QTest::newRow("personal percentage") << 66 << "fld_pportion_percent";
    QTest::newRow("line 9270 short-term") << 105 << "fld_shortterm_exp_13";
    QTest::newRow("9946") << 126 << "fld_9946";
    QTest::newRow("class of row 1") << 127 << "fld_a_1_1";
    QTest::newRow("class of row 2") << 137 << "fld_a_1_2";
    QTest::newRow("end of first part") << 306 << "fld_a_AddAfterImmExpDiep_18";
    QTest::newRow("immediate expensing total") << 307 << "fld_total_immExp";
    QTest::newRow("second part") << 308 << "fld_a_AdditionAIIP_1";
    QTest::newRow("end of Area A") << 523 << "fld_a_End_18";
    QTest::newRow("no co-owner percentage") << 529 << "fld_dontapplycownerpcnt";
    QTest::newRow("9925") << 550 << "fld_9925";
    QTest::newRow("9928") << 613 << "fld_9928";
    QTest::newRow("EPOP answer") << 616 << "fld_elect_105";
    QTest::newRow("EPOP limit") << 642 << "fld_epop_limit";
    QTest::newRow("Chart A row 1") << 643 << "fld_short_rental_addr_1";
    QTest::newRow("9366 chart total") << 691 << "fld_F9366";
    QTest::newRow("Chart B related") << 694 << "fld_short_rental_cca_area_a_1";
    QTest::newRow("last") << 740 << "fld_F9367";
}

void TestT776::record()
{
    QFETCH(int, position);
    TaxData_T776New f;
    QCOMPARE(int(f.fields().size()), kBaseFields + 740);
    QCOMPARE(QString(f.fields()[0]->name()), QStringLiteral("fld_keep_own_share"));
    QTEST(nameAt(f, position), "name");
}

void TestT776::startingValues()
{
    TaxData_T776New f;
    QCOMPARE(f.fld_begindate.date(), QDate(2024, 1, 1));
    QCOMPARE(f.fld_enddate.date(), QDate(2024, 12, 31));
    QCOMPARE(f.fld_ownership_percent.value(), 100.0);
    for (CIntField* choice : {&f.fld_ownership, &f.fld_extra_cca, &f.fld_extra_cca_count, &f.fld_elect_105})
        QCOMPARE(choice->value(), -1);
    QCOMPARE(f.fld_iprov.value(), 0);
    QCOMPARE(f.fld_iprov_preparer.value(), 0);
    int amounts = 0;
    for (CField* field : f.fields())
        if (auto* a = dynamic_cast<CFloatField*>(field); a && a != &f.fld_ownership_percent) {
            QCOMPARE(a->value(), 0.0);
            ++amounts;
        }
    QCOMPARE(amounts, 501 + 29 + 18 + 26 + 5 + 1 - 1 + 1);  // the base's reserved amount too
    // Class numbers of Area A keep their precision; the personal-use percentage is
    // a plain number; the area rows' class numbers too.
    QVERIFY(!f.m_areaA[0].classNumber.holdsCents());
    QVERIFY(!f.fld_pportion_percent.holdsCents());
    QCOMPARE(f.fld_a_cca.lineCode(), 0);
    QCOMPARE(f.fld_8140.lineCode(), 8140);
    QCOMPARE(f.m_areaC.total.lineCode(), 9927);
    QCOMPARE(f.fld_SIN.maxLength(), 9);
    QCOMPARE(f.m_chartA.rows[7].address.maxLength(), 150);
}

// Earlier files name four columns of Area A by their old numbers, and the
// overwrite box by its old name.
void TestT776::oldNames()
{
    TaxData_T776New f;
    QMap<QString, QString> stored;
    stored.insert(QStringLiteral("fld_a_2_5"), QStringLiteral("1234.5"));
    stored.insert(QStringLiteral("fld_a_8_18"), QStringLiteral("30"));
    stored.insert(QStringLiteral("fld_a_10_1"), QStringLiteral("9800"));
    stored.insert(QStringLiteral("fld_a_3_2"), QStringLiteral("600"));
    stored.insert(QStringLiteral("fld_bOverwritePercentIfShared"), QStringLiteral("1"));
    f.readFromStringMap(stored);
    QCOMPARE(f.m_areaA[4].uccStart.value(), 1234.5);
    QCOMPARE(f.m_areaA[17].rate.value(), 30.0);
    QCOMPARE(f.m_areaA[0].uccEnd.value(), 9800.0);
    QCOMPARE(f.m_areaA[1].additions.value(), 600.0);
    QVERIFY(f.m_keepOwnShare.isChecked());
}

void TestT776::roundTrip_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::newRow("first version") << kFirstFileVersion;
    QTest::newRow("current version") << kCurrentFileVersion;
}

void TestT776::roundTrip()
{
    QFETCH(unsigned, version);
    TaxData_T776New f;
    f.fld_businessname = "A & B <Co>";
    f.fld_ownership = TaxData_T776New::CoOwnership;
    f.fld_ownership_percent = 12.5;
    f.m_coOwners[3].lastName = "Tremblay";
    f.m_areaA[17].classNumber = 10.1;
    f.m_areaA[17].uccStart = 1234.56;
    f.m_areaE.rows[3].details = "Garage";
    f.m_epops[7].id = "123456789";
    f.m_chartB.rows[7].shortTermDays = 40.0;
    f.m_chartB.total = 250.0;
    f.fld_enddate = QDate(2024, 6, 30);
    TaxData_T776New back;
    const QByteArray bytes = streamed(f, version);
    MyDataStream in(bytes);
    back.Serialize(version, gSerializeKey, in);
    QVERIFY(in.ok());
    QVERIFY(!(back != f));
    QCOMPARE(back.m_areaA[17].classNumber.value(), 10.1);
    QCOMPARE(QString(back.fld_businessname.str()), QStringLiteral("A & B <Co>"));
    QCOMPARE(back.fld_enddate.date(), QDate(2024, 6, 30));
}

// Every field, the switches and calculated lines included, and the base's two.
void TestT776::copy()
{
    TaxData_T776New a, b;
    a.m_keepOwnShare = 1;
    a.fld_c_overwrite = 1;
    a.fld_c = 777.0;
    a.m_areaA[3].claimOverride = 1;
    a.fld_9946 = -12.5;
    a.m_coOwners[1].netIncome = 50.0;
    a.fld_elect_105 = 0;
    b = a;
    QVERIFY(!(b != a));
    QVERIFY(b.m_keepOwnShare.isChecked());
    QCOMPARE(b.fld_9946.value(), -12.5);
    b.fld_9946 = 1.0;
    QCOMPARE(a.fld_9946.value(), -12.5);
}

void TestT776::newYear_data()
{
    QTest::addColumn<bool>("keepAll");
    QTest::newRow("new year") << false;
    QTest::newRow("copy self-business data") << true;
}

// A class 8 row that ended last year at 9,800 opens the new year at 9,800
// with its class and rate, in both ways of carrying the statement; the
// period and the percentage start as on a new statement.
void TestT776::newYear()
{
    QFETCH(bool, keepAll);
    TaxData_T776New f;
    f.fld_businessname = "Elm Street";
    f.fld_ownership_percent = 60.0;
    f.m_areaA[0].classNumber = 8.0;
    f.m_areaA[0].uccStart = 10000.0;
    f.m_areaA[0].additions = 2000.0;
    f.Calculate01();
    // 12,000 - half-year 1,000 = 11,000 x 20 % = 2,200; 12,000 - 2,200.
    QCOMPARE(f.m_areaA[0].uccEnd.value(), 9800.0);
    QVERIFY(f.ShouldBeImported(0, PROV_ON));
    f.ChangeToNewYearData(keepAll);
    QCOMPARE(f.m_areaA[0].uccStart.value(), 9800.0);
    QCOMPARE(f.m_areaA[0].classNumber.value(), 8.0);
    QCOMPARE(f.m_areaA[0].rate.value(), 20.0);
    QCOMPARE(f.m_areaA[0].additions.value(), keepAll ? 2000.0 : 0.0);
    QCOMPARE(QString(f.fld_businessname.str()), keepAll ? QStringLiteral("Elm Street") : QString());
    QCOMPARE(f.fld_ownership_percent.value(), keepAll ? 60.0 : 100.0);
    QCOMPARE(f.fld_begindate.date(), QDate(2024, 1, 1));
    QCOMPARE(f.fld_enddate.date(), QDate(2024, 12, 31));
}

void TestT776::shared_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<bool>("shared");
    QTest::newRow("100") << 100.0 << false;
    QTest::newRow("99.995") << 99.995 << false;
    QTest::newRow("99.99") << 99.99 << true;
    QTest::newRow("50") << 50.0 << true;
}

void TestT776::shared()
{
    QFETCH(double, percent);
    TaxData_T776New f;
    f.fld_ownership_percent = percent;
    QTEST(f.IsShared(), "shared");
}

// A couple's statement at 60 % gives the twin 40 %; each spouse keeps the
// first co-owner row (the other spouse), their own name and SIN, and the first
// EPOP row. With "overwrite percentage" ticked the twin keeps its own share.
void TestT776::twinSync()
{
    TaxData_T776New changed, twin;
    changed.fld_ownership = TaxData_T776New::CoOwnership;
    changed.fld_ownership_percent = 60.0;
    changed.fld_name = "Mira Quill";
    changed.fld_SIN = "046454286";
    changed.m_coOwners[0].firstName = "Bo";
    changed.m_coOwners[0].lastName = "Quill";
    changed.m_coOwners[0].percent = 40.0;
    changed.m_coOwners[1].lastName = "Tremblay";
    changed.m_epops[0].name = "Mira Quill";
    changed.m_epops[0].id = "046454286";
    changed.fld_9369 = 13000.0;
    twin.fld_name = "Bo Quill";
    twin.fld_SIN = "130692544";
    twin.m_coOwners[0].firstName = "Mira";
    twin.m_coOwners[0].lastName = "Quill";
    twin.m_coOwners[0].percent = 60.0;
    twin.fld_ownership_percent = 35.0;

    twin.SyncSharedData(&changed);
    QCOMPARE(twin.fld_ownership_percent.value(), 40.0);
    QCOMPARE(QString(twin.m_coOwners[0].firstName.str()), QStringLiteral("Mira"));
    QCOMPARE(twin.m_coOwners[0].percent.value(), 60.0);
    QCOMPARE(QString(twin.m_coOwners[1].lastName.str()), QStringLiteral("Tremblay"));
    QCOMPARE(QString(twin.fld_name.str()), QStringLiteral("Bo Quill"));
    QCOMPARE(QString(twin.fld_SIN.str()), QStringLiteral("130692544"));
    QVERIFY(twin.m_epops[0].id.str().isEmpty());
    QCOMPARE(twin.fld_9369.value(), 13000.0);

    twin.fld_ownership_percent = 35.0;
    changed.m_keepOwnShare = 1;
    twin.SyncSharedData(&changed);
    QCOMPARE(twin.fld_ownership_percent.value(), 35.0);
    QVERIFY(twin.m_keepOwnShare.isChecked());
    // Another kind of form changes nothing.
    TaxData_T776New untouched;
    untouched.SyncSharedData(nullptr);
    QCOMPARE(untouched.fld_ownership_percent.value(), 100.0);
}

void TestT776::displayName()
{
    TaxData_T776New f;
    CString name;
    f.GetDisplayName(name);
    QCOMPARE(QString(name), QStringLiteral("T776"));
    f.fld_businessname = "Elm Street Rentals";
    f.GetDisplayName(name);
    QCOMPARE(QString(name), QStringLiteral("Elm Street Rentals"));
}

QTEST_MAIN(TestT776)
#include "tst_t776.moc"
