#include "FormChecks.h"
#include "t2125/TaxData_T2125_New.h"
#include <QtTest>

namespace {
double amount(const CTaxData_Form& f, const QString& name)
{
    auto* field = dynamic_cast<CFloatField*>(f.findField(name));
    return field ? field->value() : -999999.0;
}

using FormChecks::streamed;
} // namespace

// T2125 data and form operations: the record, streaming, copy, new year,
// the spouse's twin and the display name.
class TestT2125 : public QObject
{
    Q_OBJECT

private slots:
    void record_data();
    void record();
    void oldNames();
    void roundTrip();
    void olderFileLacksLaterFields();
    void extraCcaFlagFollowsCount_data();
    void extraCcaFlagFollowsCount();
    void copyKeepsOwnRegistry();
    void newYear();
    void shared_data();
    void shared();
    void twinSync_data();
    void twinSync();
    void displayName();
};

void TestT2125::record_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("business") << int(FORM_T2125);
    QTest::newRow("commission") << int(FORM_T2125_COMMISSION);
}

// Both types hold the same fields in the same order with the same starting values.
void TestT2125::record()
{
    QFETCH(int, type);
    TaxData_T2125_New f{ENUMTYPE_FORM(type)};
    // The sharable base's two fields, the statement's 894, the 18 "no property
    // left" switches of the CCA classes, the four calculated lines.
    QCOMPARE(int(f.fields().size()), 2 + 894 + 18 + 4);
    QCOMPARE(QString(f.fields()[2]->name()), QStringLiteral("fld_bPlacementAgencyIncome"));
    QCOMPARE(QString(f.fields()[2 + 893]->name()), QStringLiteral("fld_5_k"));
    QCOMPARE(QString(f.fields()[2 + 894 + 17]->name()), QStringLiteral("fld_ws_noPropertyLeft_18"));
    QCOMPARE(QString(f.fields().back()->name()), QStringLiteral("fld_9270_total"));
    QCOMPARE(f.fld_beginperiod.date(), QDate(2024, 1, 1));
    QCOMPARE(f.fld_endperiod.date(), QDate(2024, 12, 31));
    QCOMPARE(f.fld_percentowner.value(), 100.0);
    QCOMPARE(f.fld_accountmethod.value(), 0);
    QCOMPARE(f.fld_IsBusiOrProf.value(), -1);
    QCOMPARE(f.fld_elect_105.value(), -1);
    QCOMPARE(f.fld_ws_printMoreCCA.value(), 0);
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(amount(f, QStringLiteral("fld_GSTPSTHSTpercent_%1").arg(n)), 13.0);
        // The 2024 limits: 37,000 / 0.85, 1,050 a month, 37,000.
        QCOMPARE(amount(f, QStringLiteral("fld_ws_chartC_baseamt5_%1").arg(n)), 43529.0);
        QCOMPARE(amount(f, QStringLiteral("fld_ws_chartC_baseamt6_%1").arg(n)), 1050.0);
        QCOMPARE(amount(f, QStringLiteral("fld_ws_chartC_baseamt7_%1").arg(n)), 37000.0);
    }
    QCOMPARE(int(f.worksheets().size()), 2);
    QCOMPARE(QString(f.worksheets()[0]->name()), QStringLiteral("fld_ws_busi_sales"));
    QCOMPARE(QString(f.worksheets()[1]->name()), QStringLiteral("fld_ws_prof_fee"));
    QVERIFY(f.findField("fld_ws_busi_sales.fld_ws_6765"));
    // Names in the middle of the repeated groups.
    for (const char* name : {"fld_a_AdjHalfY_18", "fld_e_5_8", "fld_9928_forprint", "fld_epop_pcnt_8",
                             "fld_chartC_8_3", "fld_coowner_percent_4", "fld_deduct_partnership_spec_5"})
        QVERIFY2(f.findField(name), name);
}

void TestT2125::oldNames()
{
    TaxData_T2125_New f{ENUMTYPE_FORM(FORM_T2125)};
    QCOMPARE(f.findField("fld_a_2_5"), f.findField("fld_a_UCC1_5"));
    QCOMPARE(f.findField("fld_a_10_18"), f.findField("fld_a_End_18"));
    QCOMPARE(f.findField("fld_a_8_3"), f.findField("fld_a_Rate_3"));
    QCOMPARE(f.findField("fld_chartA_3"), f.findField("fld_chartA_3_1"));
    QCOMPARE(f.findField("fld_chartA_14"), f.findField("fld_chartA_14_1"));
    QCOMPARE(f.findField("fld_bOverwritePercentIfShared"), static_cast<CField*>(&f.m_keepOwnShare));
    QVERIFY(f.findField("fld_chartA_3_2"));
    QVERIFY(!f.findField("fld_chartA_11"));
}

void TestT2125::roundTrip()
{
    TaxData_T2125_New f{ENUMTYPE_FORM(FORM_T2125)};
    f.fld_businessname = "Pine & <Oak> Carpentry";
    f.fld_IsBusiOrProf = 0;
    f.m_wsBusiness.fld_ws_a = 50000.0;
    f.m_areaA[17].classNumber = 10.1;
    f.m_areaA[17].uccStart = 1234.56;
    f.m_vehicles[2].businessKm = 1500.5;
    f.fld_busi_ii = 77.0;
    f.fld_exp_9270_spec = "Tools";
    f.fld_5_k = -12.5;
    TaxData_T2125_New back{ENUMTYPE_FORM(FORM_T2125)};
    const QByteArray bytes = streamed(f, kCurrentFileVersion);
    MyDataStream in(bytes);
    back.Serialize(kCurrentFileVersion, gSerializeKey, in);
    QVERIFY(in.ok());
    QVERIFY(!(back != f));
    QCOMPARE(back.m_wsBusiness.fld_ws_a.value(), 50000.0);
    QCOMPARE(back.m_areaA[17].classNumber.value(), 10.1);
}

// A file older than the quick method amounts lacks them and the later fields;
// everything around them reads as usual.
void TestT2125::olderFileLacksLaterFields()
{
    TaxData_T2125_New f{ENUMTYPE_FORM(FORM_T2125)};
    f.fld_busi_gst = 10.0;
    f.fld_busi_ii = 20.0;
    f.fld_prof_iv = 30.0;
    f.fld_8000_busi = 40.0;
    f.fld_ws_printMoreCCA = 1;
    f.fld_exp_9270_spec = "Tools";
    f.fld_9946 = 50.0;
    const QByteArray full = streamed(f, kCurrentFileVersion);
    const QByteArray old = streamed(f, 65986);
    // Six amounts, one int, one text (length and five bytes) and the 18
    // "no property left" switches fewer.
    QCOMPARE(full.size() - old.size(), 6 * 8 + 4 + 4 + 5 + 18 * 4);
    TaxData_T2125_New back{ENUMTYPE_FORM(FORM_T2125)};
    MyDataStream in(old);
    back.Serialize(65986, gSerializeKey, in);
    QVERIFY(in.ok());
    QCOMPARE(back.fld_busi_gst.value(), 10.0);
    QCOMPARE(back.fld_busi_ii.value(), 0.0);
    QCOMPARE(back.fld_prof_iv.value(), 0.0);
    QCOMPARE(back.fld_8000_busi.value(), 40.0);
    QCOMPARE(back.fld_ws_printMoreCCA.value(), 0);
    QCOMPARE(QString(back.fld_exp_9270_spec.str()), QString());
    QCOMPARE(back.fld_9946.value(), 50.0);
}

void TestT2125::extraCcaFlagFollowsCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("flag");
    QTest::newRow("3") << 3 << 1;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-2") << -2 << 0;
}

void TestT2125::extraCcaFlagFollowsCount()
{
    QFETCH(int, count);
    QFETCH(int, flag);
    TaxData_T2125_New f{ENUMTYPE_FORM(FORM_T2125)};
    f.fld_extra_cca_count = count;
    f.fld_extra_cca = 1 - flag;
    const QByteArray bytes = streamed(f, kCurrentFileVersion);
    TaxData_T2125_New back{ENUMTYPE_FORM(FORM_T2125)};
    MyDataStream in(bytes);
    back.Serialize(kCurrentFileVersion, gSerializeKey, in);
    QCOMPARE(back.fld_extra_cca.value(), flag);
    QCOMPARE(f.fld_extra_cca.value(), flag);
}

void TestT2125::copyKeepsOwnRegistry()
{
    TaxData_T2125_New a{ENUMTYPE_FORM(FORM_T2125)}, b{ENUMTYPE_FORM(FORM_T2125)};
    a.m_wsProfessional.fld_ws_5507 = 700.0;
    a.m_coOwners[3].lastName = "Tremblay";
    a.m_postcode = "K1A 0B1";
    static_cast<CTaxData_Form&>(b) = a;
    QCOMPARE(b.m_wsProfessional.fld_ws_5507.value(), 700.0);
    QCOMPARE(QString(b.m_coOwners[3].lastName.str()), QStringLiteral("Tremblay"));
    QCOMPARE(QString(b.m_postcode), QStringLiteral("K1A 0B1"));
    b.m_wsProfessional.fld_ws_5507 = 1.0;
    QCOMPARE(a.m_wsProfessional.fld_ws_5507.value(), 700.0);
    QCOMPARE(b.findField("fld_ws_prof_fee.fld_ws_5507"), static_cast<CField*>(&b.m_wsProfessional.fld_ws_5507));
}

// Last year's closing UCC opens each class, which keeps its number and rate;
// home expenses not deducted carry forward. Keeping every amount carries the
// same.
void TestT2125::newYear()
{
    TaxData_T2125_New f{ENUMTYPE_FORM(FORM_T2125)};
    f.m_areaA[0].classNumber = 8.0;
    f.m_areaA[0].uccStart = 999.0;
    f.m_areaA[0].additions = 600.0;
    f.m_areaA[0].uccEnd = 8000.0;
    f.m_areaA[17].classNumber = 13.0;
    f.m_areaA[17].rateOverride = 1;
    f.m_areaA[17].rate = 7.0;
    f.m_areaA[17].uccEnd = 17000.0;
    f.fld_usehome_16 = 450.0;
    f.ChangeToNewYearData(false);
    QCOMPARE(f.m_areaA[0].uccStart.value(), 8000.0);
    QCOMPARE(f.m_areaA[0].classNumber.value(), 8.0);
    QCOMPARE(f.m_areaA[0].additions.value(), 0.0);
    QCOMPARE(f.m_areaA[5].uccStart.value(), 0.0);
    QCOMPARE(f.m_areaA[17].uccStart.value(), 17000.0);
    QCOMPARE(f.m_areaA[17].classNumber.value(), 13.0);
    QCOMPARE(f.m_areaA[17].rate.value(), 7.0);
    QVERIFY(f.m_areaA[17].rateOverride.isChecked());
    QCOMPARE(f.fld_usehome_13.value(), 450.0);
    QCOMPARE(f.fld_percentowner.value(), 100.0);

    TaxData_T2125_New kept{ENUMTYPE_FORM(FORM_T2125)};
    kept.m_areaA[0].classNumber = 10.0;
    kept.m_areaA[0].uccStart = 5.0;
    kept.m_areaA[0].additions = 600.0;
    kept.m_areaA[0].uccEnd = 8000.0;
    kept.fld_usehome_16 = 300.0;
    kept.ChangeToNewYearData(true);
    QCOMPARE(kept.m_areaA[0].uccStart.value(), 8000.0);
    QCOMPARE(kept.m_areaA[0].classNumber.value(), 10.0);
    QCOMPARE(kept.m_areaA[0].additions.value(), 600.0);
    QCOMPARE(kept.fld_usehome_13.value(), 300.0);
    QVERIFY(kept.ShouldBeImported(0, PROV_ON));
}

void TestT2125::shared_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<bool>("isShared");
    QTest::newRow("100") << 100.0 << false;
    QTest::newRow("99.995") << 99.995 << false;
    QTest::newRow("120") << 120.0 << false;
    QTest::newRow("99.99") << 99.99 << true;
    QTest::newRow("50") << 50.0 << true;
}

void TestT2125::shared()
{
    QFETCH(double, percent);
    QFETCH(bool, isShared);
    TaxData_T2125_New f{ENUMTYPE_FORM(FORM_T2125)};
    f.fld_percentowner = percent;
    QCOMPARE(f.IsShared(), isShared);
}

void TestT2125::twinSync_data()
{
    QTest::addColumn<double>("changedPercent");
    QTest::addColumn<bool>("changedKeepsOwn");
    QTest::addColumn<bool>("twinKeptOwn");
    QTest::addColumn<double>("twinPercent");
    QTest::newRow("30 gives 70") << 30.0 << false << true << 70.0;
    QTest::newRow("0 gives 100") << 0.0 << false << false << 100.0;
    QTest::newRow("kept even above 100 in all") << 80.0 << true << false << 45.0;
}

void TestT2125::twinSync()
{
    QFETCH(double, changedPercent);
    QFETCH(bool, changedKeepsOwn);
    QFETCH(bool, twinKeptOwn);
    QFETCH(double, twinPercent);
    TaxData_T2125_New changed{ENUMTYPE_FORM(FORM_T2125)}, twin{ENUMTYPE_FORM(FORM_T2125)};
    changed.fld_percentowner = changedPercent;
    changed.m_keepOwnShare = changedKeepsOwn ? 1 : 0;
    changed.m_wsBusiness.fld_ws_a = 60000.0;
    changed.m_coOwners[0].firstName = "Ann";
    changed.m_coOwners[0].percent = 70.0;
    changed.m_coOwners[0].postcode = "T2P1A1";
    changed.m_coOwners[1].lastName = "Row two";
    changed.fld_ws_overwrite_homeuse = 1;
    changed.fld_usehome_17 = 100.0;
    twin.fld_percentowner = 45.0;
    twin.m_keepOwnShare = twinKeptOwn ? 1 : 0;
    twin.m_coOwners[0].firstName = "Bob";
    twin.m_coOwners[0].lastName = "Roy";
    twin.m_coOwners[0].percent = 30.0;
    twin.fld_usehome_17 = 250.0;
    // Each partner's own amounts: theirs on the changed copy, others on the twin.
    changed.fld_9974 = 900.0;
    changed.fld_JnlLabTC = 50.0;
    changed.m_partnershipDeductions[0].text = "Interest";
    changed.m_partnershipDeductions[0].amount = 700.0;
    changed.m_wsBusiness.fld_ws_5345 = 1000.0;
    twin.fld_9974 = 120.0;
    twin.m_partnershipDeductions[1].amount = 80.0;
    twin.m_wsProfessional.fld_ws_5507 = 40.0;
    twin.SyncSharedData(&changed);
    QCOMPARE(twin.fld_9974.value(), 120.0);
    QCOMPARE(twin.fld_JnlLabTC.value(), 0.0);
    QCOMPARE(QString(twin.m_partnershipDeductions[0].text.str()), QString());
    QCOMPARE(twin.m_partnershipDeductions[0].amount.value(), 0.0);
    QCOMPARE(twin.m_partnershipDeductions[1].amount.value(), 80.0);
    QCOMPARE(twin.m_wsBusiness.fld_ws_5345.value(), 0.0);
    QCOMPARE(twin.m_wsProfessional.fld_ws_5507.value(), 40.0);
    QCOMPARE(twin.fld_percentowner.value(), twinPercent);
    QCOMPARE(twin.m_keepOwnShare.isChecked(), changedKeepsOwn);
    QCOMPARE(twin.m_wsBusiness.fld_ws_a.value(), 60000.0);
    // Row 1 keeps this spouse's partner but takes the twin's postal code.
    QCOMPARE(QString(twin.m_coOwners[0].firstName.str()), QStringLiteral("Bob"));
    QCOMPARE(QString(twin.m_coOwners[0].lastName.str()), QStringLiteral("Roy"));
    QCOMPARE(twin.m_coOwners[0].percent.value(), 30.0);
    QCOMPARE(QString(twin.m_coOwners[0].postcode.str()), QStringLiteral("T2P1A1"));
    QCOMPARE(QString(twin.m_coOwners[1].lastName.str()), QStringLiteral("Row two"));
    // The claim entered by hand stays this spouse's.
    QCOMPARE(twin.fld_usehome_17.value(), 250.0);
}

void TestT2125::displayName()
{
    TaxData_T2125_New f{ENUMTYPE_FORM(FORM_T2125)};
    CString name;
    f.GetDisplayName(name);
    QCOMPARE(QString(name), QStringLiteral("T2125"));
    f.fld_businessname = " ";
    f.GetDisplayName(name);
    QCOMPARE(QString(name), QStringLiteral(" "));
    f.fld_businessname = "Acme Repairs";
    f.GetDisplayName(name);
    QCOMPARE(QString(name), QStringLiteral("Acme Repairs"));
}

QTEST_GUILESS_MAIN(TestT2125)
#include "tst_t2125.moc"
