#include "FormChecks.h"
#include "t1163/TaxData_T1163New.h"
#include <QtTest>

namespace {
// The statement's own fields come after the sharable base's two.
constexpr int kBaseFields = 2;
constexpr int kStoredFields = 923;
// Recapture and the described rows of lines 9600 and 9896, calculated and never stored.
constexpr int kCalculatedOnly = 3;

QString nameAt(const TaxData_T1163New& f, int position) { return f.fields()[kBaseFields + position - 1]->name(); }

using FormChecks::streamed;
} // namespace

// T1163 data: the record as the return file stores it, its starting values
// and the names of older files.
class TestT1163 : public QObject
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
    void contactProvinceOnlyInLaterFiles();
    void newYear_data();
    void newYear();
    void twinSync_data();
    void twinSync();
    void twinKeepsWhatIsItsOwn();
};

void TestT1163::record_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 1 << "fld_firstname";
    QTest::newRow("contact province text") << 14 << "fld_contact_prov";
    QTest::newRow("contact province") << 15 << "fld_iContactProv";
    QTest::newRow("PIN") << 20 << "fld_NISA_number";
    QTest::newRow("public office") << 27 << "fld_bPublicOfficer";
    QTest::newRow("farm name") << 28 << "fld_farmname";
    QTest::newRow("period start") << 36 << "fld_beginperiod";
    QTest::newRow("tenant") << 40 << "fld_tenant";
    QTest::newRow("sales row 1") << 41 << "fld_qualifypayment_spec_1";
    QTest::newRow("sales row 29") << 127 << "fld_qualifypayment_sales_29";
    QTest::newRow("Total A") << 128 << "fld_9950";
    QTest::newRow("9575") << 132 << "fld_9575";
    QTest::newRow("9600 row 1") << 141 << "fld_9600_spec_1";
    QTest::newRow("9600 row 5") << 150 << "fld_9600_5";
    QTest::newRow("9959") << 152 << "fld_9959";
    QTest::newRow("purchase row 1") << 153 << "fld_qualifypur_spec_1";
    QTest::newRow("purchase row 15") << 197 << "fld_qualifypur_15";
    QTest::newRow("Total C") << 198 << "fld_9960";
    QTest::newRow("Total D") << 213 << "fld_total_D";
    QTest::newRow("9811") << 226 << "fld_9811";
    QTest::newRow("9936") << 237 << "fld_9936";
    QTest::newRow("9896 row 1") << 241 << "fld_9896";
    QTest::newRow("9896 row 2") << 243 << "fld_9896_2";
    QTest::newRow("Total E") << 264 << "fld_total_E";
    QTest::newRow("9969") << 271 << "fld_9969";
    QTest::newRow("9946") << 285 << "fld_9946";
    QTest::newRow("6810") << 291 << "fld_6810";
    QTest::newRow("share") << 297 << "fld_yourshare";
    QTest::newRow("partner 1") << 298 << "fld_partner_PIN_1";
    QTest::newRow("partner 8 share") << 337 << "fld_partnershare_8";
    QTest::newRow("heat") << 338 << "fld_areaB_heat";
    QTest::newRow("home total") << 348 << "fld_areaB_total";
    QTest::newRow("class row 1") << 349 << "fld_a_1_1";
    QTest::newRow("end of first part") << 528 << "fld_a_AddAfterImmExpDiep_18";
    QTest::newRow("immediate expensing total") << 529 << "fld_total_immExp";
    QTest::newRow("second part") << 530 << "fld_a_AdditionAIIP_1";
    QTest::newRow("end of class rows") << 745 << "fld_a_End_18";
    QTest::newRow("home part of CCA") << 748 << "fld_cca_usehome";
    QTest::newRow("before 1972 row 1") << 751 << "fld_areaA_1972_year_1";
    QTest::newRow("before 1972 total") << 786 << "fld_areaA_1972_CCA_6";
    QTest::newRow("equipment additions") << 787 << "fld_areaC_class_1";
    QTest::newRow("9925") << 822 << "fld_9925";
    QTest::newRow("building additions") << 824 << "fld_areaD_class_1";
    QTest::newRow("9927 print copy") << 840 << "fld_9927_forprint";
    QTest::newRow("equipment dispositions") << 841 << "fld_areaE_class_1";
    QTest::newRow("9926") << 871 << "fld_9926";
    QTest::newRow("building dispositions") << 873 << "fld_areaF_class_1";
    QTest::newRow("9928 print copy") << 889 << "fld_9928_forprint";
    QTest::newRow("9924") << 891 << "fld_9924";
    QTest::newRow("agreement") << 892 << "fld_elect_105";
    QTest::newRow("EPOP 8") << 916 << "fld_epop_pcnt_8";
    QTest::newRow("EPOP total") << 917 << "fld_epop_pcnt_total";
    QTest::newRow("last") << 923 << "fld_9933";
}

void TestT1163::record()
{
    QFETCH(int, position);
    TaxData_T1163New f;
    QCOMPARE(int(f.fields().size()), kBaseFields + kStoredFields + kCalculatedOnly);
    QTEST(nameAt(f, position), "name");
}

void TestT1163::namesAreDistinct()
{
    TaxData_T1163New f;
    QSet<QString> names;
    for (const CField* field : f.fields())
        names.insert(field->name());
    QCOMPARE(names.size(), int(f.fields().size()));
}

void TestT1163::startingValues()
{
    TaxData_T1163New f;
    QCOMPARE(f.type(), FORM_T1163);
    QCOMPARE(f.fld_yourshare.value(), 100.0);
    QVERIFY(!f.IsShared());
    QCOMPARE(f.fld_beginperiod.date(), QDate(2024, 1, 1));
    QCOMPARE(f.fld_endperiod.date(), QDate(2024, 12, 31));
    for (CStringField* phone : {&f.fld_telephone, &f.fld_cellphone, &f.fld_fax, &f.fld_contact_tel,
                                &f.fld_contact_cell, &f.fld_contact_fax})
        QCOMPARE(QString(phone->str()), QStringLiteral("(000)-0000000"));
    for (CIntField* choice : {&f.fld_CompleteCycle, &f.fld_UnableDisaster, &f.fld_bPublicOfficer, &f.fld_soleowner,
                              &f.fld_accountmethod, &f.fld_extra_cca, &f.fld_extra_cca_count, &f.fld_elect_105})
        QCOMPARE(choice->value(), -1);
    QCOMPARE(f.fld_farmsteadprov.value(), 0);
    QCOMPARE(f.fld_iContactProv.value(), 0);
    for (const CcaClassRow& row : f.m_areaA) {
        QCOMPARE(row.classNumber.value(), 0.0);
        QVERIFY(!row.rateOverride.isChecked() && !row.halfYearOverride.isChecked() && !row.claimOverride.isChecked());
    }
    QCOMPARE(f.fld_9946.lineCode(), 9946);
    QCOMPARE(f.fld_9936.lineCode(), 9936);
    QCOMPARE(f.m_otherExpenses[0].amount.lineCode(), 9896);
    QCOMPARE(f.m_otherExpenses[1].amount.lineCode(), 0);
    QCOMPARE(f.m_equipmentDispositions.total.lineCode(), 9926);
    QCOMPARE(f.fld_SIN.maxLength(), 9);
    QCOMPARE(f.fld_postcode.maxLength(), 8);
    QCOMPARE(f.m_sales[0].description.maxLength(), 60);
    QCOMPARE(f.m_purchases[0].description.maxLength(), 40);
    QCOMPARE(f.m_oldProperties[0].dispositionMonth.maxLength(), 3);
    // No farm name: the form's own name; a blank counts as a name.
    CString name;
    f.GetDisplayName(name);
    QCOMPARE(QString(name), QStringLiteral("T1163"));
    f.fld_farmname = " ";
    f.GetDisplayName(name);
    QCOMPARE(QString(name), QStringLiteral(" "));
}

// Earlier files name four columns of the class rows by their old numbers.
void TestT1163::oldNames()
{
    TaxData_T1163New f;
    QCOMPARE(f.findField("fld_a_10_7"), static_cast<CField*>(&f.m_areaA[6].uccEnd));
    QCOMPARE(f.findField("fld_a_8_18"), static_cast<CField*>(&f.m_areaA[17].rate));
    QCOMPARE(f.findField("fld_a_2_1"), static_cast<CField*>(&f.m_areaA[0].uccStart));
    QCOMPARE(f.findField("fld_a_3_3"), static_cast<CField*>(&f.m_areaA[2].additions));
    QCOMPARE(f.findField("fld_a_5_1"), nullptr);
}

void TestT1163::roundTrip_data()
{
    QTest::addColumn<unsigned>("version");
    QTest::newRow("contact province version") << kT1163ContactProvinceVersion;
    QTest::newRow("current version") << kCurrentFileVersion;
}

void TestT1163::roundTrip()
{
    QFETCH(unsigned, version);
    TaxData_T1163New f;
    f.fld_farmname = "Mac & Sons <farm>";
    f.fld_iContactProv = 9;
    f.fld_yourshare = 62.5;
    f.m_sales[28].code = "763";
    f.m_sales[28].amount = 123.45;
    f.m_otherExpenses[11].description = "Dues";
    f.m_partners[7].businessName = "Prairie Ltd";
    f.m_areaA[17].classNumber = 10.1;
    f.m_areaA[17].uccStart = 1234.56;
    f.m_oldProperties[4].year = "1968";
    f.m_buildingDispositions.rows[2].details = "Barn";
    f.m_epops[7].id = "123456789";
    f.fld_9933 = 321.0;
    f.fld_endperiod = QDate(2024, 6, 30);
    TaxData_T1163New back;
    const QByteArray bytes = streamed(f, version);
    MyDataStream in(bytes);
    back.Serialize(version, gSerializeKey, in);
    QVERIFY(in.ok());
    QVERIFY(!(back != f));
    QCOMPARE(QString(back.fld_farmname.str()), QStringLiteral("Mac & Sons <farm>"));
    QCOMPARE(back.fld_iContactProv.value(), 9);
    QCOMPARE(back.m_sales[28].amount.value(), 123.45);
    QCOMPARE(back.m_areaA[17].classNumber.value(), 10.1);
    QCOMPARE(QString(back.m_buildingDispositions.rows[2].details.str()), QStringLiteral("Barn"));
    QCOMPARE(back.fld_9933.value(), 321.0);
}

// A file written before the contact's province was stored as a number reads
// every other field in place and leaves that one at 0.
void TestT1163::contactProvinceOnlyInLaterFiles()
{
    const unsigned older = kT1163ContactProvinceVersion - 1;
    TaxData_T1163New f;
    f.fld_contact_prov = "AB";
    f.fld_iContactProv = 1;
    f.fld_contact_postcode = "T2P 1J9";
    f.fld_9933 = 55.0;
    const QByteArray withIt = streamed(f, kT1163ContactProvinceVersion);
    const QByteArray without = streamed(f, older);
    QVERIFY(without.size() < withIt.size());
    TaxData_T1163New back;
    MyDataStream in(without);
    back.Serialize(older, gSerializeKey, in);
    QVERIFY(in.ok());
    QCOMPARE(back.fld_iContactProv.value(), 0);
    QCOMPARE(QString(back.fld_contact_prov.str()), QStringLiteral("AB"));
    QCOMPARE(QString(back.fld_contact_postcode.str()), QStringLiteral("T2P 1J9"));
    QCOMPARE(back.fld_9933.value(), 55.0);
}

void TestT1163::newYear_data()
{
    QTest::addColumn<bool>("keepAll");
    QTest::newRow("new year") << false;
    QTest::newRow("copy self-employment data") << true;
}

// Class 8 at 10,000 with 4,000 added closes at 11,600 (claim 2,400); class 60
// (a typed rate of 30 kept) at 7,500 claims 2,250 and closes at 5,250. Next
// year opens both there, with their classes and rates, however the
// statement is carried.
void TestT1163::newYear()
{
    QFETCH(bool, keepAll);
    TaxData_T1163New f;
    f.m_areaA[0].classNumber = 8.0;
    f.m_areaA[0].uccStart = 10000.0;
    f.m_areaA[0].additions = 4000.0;
    f.m_areaA[3].classNumber = 60.0;
    f.m_areaA[3].uccStart = 7500.0;
    f.m_areaA[3].rate = 30.0;
    f.m_areaA[3].rateOverride = true;
    f.fld_9662 = 1234.0;
    f.Calculate01();
    QCOMPARE(f.m_areaA[0].uccEnd.value(), 11600.0);
    QCOMPARE(f.m_areaA[3].uccEnd.value(), 5250.0);
    f.ChangeToNewYearData(keepAll);
    QCOMPARE(f.m_areaA[0].classNumber.value(), 8.0);
    QCOMPARE(f.m_areaA[0].uccStart.value(), 11600.0);
    QCOMPARE(f.m_areaA[0].rate.value(), 20.0);
    QCOMPARE(f.m_areaA[3].classNumber.value(), 60.0);
    QCOMPARE(f.m_areaA[3].uccStart.value(), 5250.0);
    QCOMPARE(f.m_areaA[3].rate.value(), 30.0);
    QVERIFY(f.m_areaA[3].rateOverride.isChecked());
    QCOMPARE(f.fld_9662.value(), keepAll ? 1234.0 : 0.0);
    f.Calculate01();
    // 11,600 x 20 %; kept, the 4,000 added count again: (15,600 - 2,000) x 20 %.
    QCOMPARE(f.m_areaA[0].claim.value(), keepAll ? 2720.0 : 2320.0);
    QCOMPARE(f.m_areaA[3].claim.value(), 1575.0);  // 5,250 x 30 %
}

void TestT1163::twinSync_data()
{
    QTest::addColumn<double>("changedShare");
    QTest::addColumn<bool>("keepOwn");
    QTest::addColumn<double>("twinShare");
    QTest::newRow("60 leaves 40") << 60.0 << false << 40.0;
    QTest::newRow("own share kept") << 60.0 << true << 25.0;
    QTest::newRow("150 is 100, leaves 0") << 150.0 << false << 0.0;
}

void TestT1163::twinSync()
{
    QFETCH(double, changedShare);
    QFETCH(bool, keepOwn);
    TaxData_T1163New changed, twin;
    twin.fld_yourshare = 25.0;
    changed.fld_soleowner = 1;
    changed.fld_yourshare = changedShare;
    changed.m_keepOwnShare = keepOwn;
    changed.fld_9662 = 500.0;
    twin.SyncSharedData(&changed);
    QTEST(twin.fld_yourshare.value(), "twinShare");
    QCOMPARE(twin.fld_9662.value(), 500.0);
    QCOMPARE(twin.fld_soleowner.value(), 1);
}

// Each spouse keeps their PIN, the other spouse's partner row, their fuel
// charge credit, rebate, supporting amounts and review; partners 2 to 8 and
// everything else come from the changed statement.
void TestT1163::twinKeepsWhatIsItsOwn()
{
    TaxData_T1163New changed, twin;
    changed.fld_NISA_number = "11111111";
    changed.m_partners[0].firstName = "Odo";
    changed.m_partners[0].share = 40.0;
    changed.m_partners[1].firstName = "Ana";
    changed.fld_9951 = 300.0;
    changed.fld_9974 = 200.0;
    changed.fld_5345 = 100.0;
    changed.fld_6810 = 60.0;
    changed.fld_bReviewSupportFld = 1;
    changed.fld_farmname = "Two Creeks";
    twin.fld_NISA_number = "22222222";
    twin.m_partners[0].firstName = "Mira";
    twin.m_partners[0].share = 60.0;
    twin.fld_9951 = 30.0;
    twin.fld_9974 = 20.0;
    twin.fld_5345 = 10.0;
    twin.fld_6810 = 6.0;
    twin.SyncSharedData(&changed);
    QCOMPARE(QString(twin.fld_NISA_number.str()), QStringLiteral("22222222"));
    QCOMPARE(QString(twin.m_partners[0].firstName.str()), QStringLiteral("Mira"));
    QCOMPARE(twin.m_partners[0].share.value(), 60.0);
    QCOMPARE(twin.fld_9951.value(), 30.0);
    QCOMPARE(twin.fld_9974.value(), 20.0);
    QCOMPARE(twin.fld_5345.value(), 10.0);
    QCOMPARE(twin.fld_6810.value(), 6.0);
    QVERIFY(!twin.fld_bReviewSupportFld.isChecked());
    QCOMPARE(QString(twin.m_partners[1].firstName.str()), QStringLiteral("Ana"));
    QCOMPARE(QString(twin.fld_farmname.str()), QStringLiteral("Two Creeks"));
}

QTEST_MAIN(TestT1163)
#include "tst_t1163.moc"
