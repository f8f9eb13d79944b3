#include "FixedBarcode.h"
#include "Netfile.h"
#include "T2121Scenario.h"
#include <QtTest>

namespace {
QString record(TaxData_T2121New& f)
{
    NetfileGenObjParamStru block;
    block.xmlMode = true;
    f.WriteNetfile(0, block);
    return block.xml;
}

// The worked scenario owned at 64.1 % on the boat "Sea & Sky <1>", with a
// partner at 35.9 % and a second one named without a share, in its last year.
void fillPartnership(TaxData_T2121New& f)
{
    fillT2121Scenario(f);
    identifyT2121(f);
    f.fld_SIN = "046454286";
    f.fld_boatname = " Sea & Sky <1> ";
    f.fld_postcode = "K7L 3N6";
    f.fld_bLastYear = 1;
    f.fld_percentowner = 64.1;
    f.m_coOwners[0].firstName = "Bo";
    f.m_coOwners[0].lastName = "A & B <Co>";
    f.m_coOwners[0].percent = 35.9;
    f.m_coOwners[1].lastName = "Nobody";
    f.Calculate01();
}
} // namespace

// The selected financial data record and the barcode record of a fishing statement.
class TestT2121Filing : public QObject
{
    Q_OBJECT

private slots:
    void partnershipRecord();
    void ownershipElements_data();
    void ownershipElements();
    void accountingMethod_data();
    void accountingMethod();
    void barcodeRecord();
};

// The whole business: 8299 = 62,000, 9369 = 25,500 (the scenario). Your
// share 25,500 x 64.1 % = 16,345.50; home 2,000 (below 16,345.50);
// 9946 = 14,345.50, filed as 14,345 (the cents dropped).
void TestT2121Filing::partnershipRecord()
{
    TaxData_T2121New f;
    fillPartnership(f);
    QCOMPARE(f.fld_9946.value(), 14345.5);
    const QString expected = QStringLiteral(
        "<sfd:FishingActivityData>\n"
        "<sfd:AccountingMethodCode>1</sfd:AccountingMethodCode>\n"
        "<sfd:BusinessNumber>123456789RT0001</sfd:BusinessNumber>\n"
        "<sfd:NAICSCode>114113</sfd:NAICSCode>\n"
        "<sfd:BoatName>Sea &amp; Sky &lt;1&gt;</sfd:BoatName>\n"
        "<sfd:PartnershipNumber></sfd:PartnershipNumber>\n"
        "<sfd:TaxShelterNumber></sfd:TaxShelterNumber>\n"
        "<sfd:FiscalPeriodStartDate>2024-01-01</sfd:FiscalPeriodStartDate>\n"
        "<sfd:FiscalPeriodEndDate>2024-12-31</sfd:FiscalPeriodEndDate>\n"
        "<sfd:BusinessOwnershipPercent>6410</sfd:BusinessOwnershipPercent>\n"
        "<sfd:FinalBusinessYearIndicator>1</sfd:FinalBusinessYearIndicator>\n"
        "<sfd:PartnerCoOwnerData>\n"
        "<sfd:PartnerName>\n"
        "<comm:GivenName>Bo</comm:GivenName>\n"
        "<comm:FamilyName>A &amp; B &lt;Co&gt;</comm:FamilyName>\n"
        "</sfd:PartnerName>\n"
        "<sfd:PartnerBusinessOwnershipPercent>359000</sfd:PartnerBusinessOwnershipPercent>\n"
        "</sfd:PartnerCoOwnerData>\n"
        "<_09600>2000</_09600>\n"
        "<_08299>62000</_08299>\n"
        "<_09138>4750</_09138>\n"
        "<_09224>6000</_09224>\n"
        "<_09281>8250</_09281>\n"
        "<_08963>2500</_08963>\n"
        "<_09936>15000</_09936>\n"
        "<_09368>36500</_09368>\n"
        "<_09369>25500</_09369>\n"
        "<_09945>2000</_09945>\n"
        "<_09946>14345</_09946>\n"
        "</sfd:FishingActivityData>\n");
    QCOMPARE(record(f), expected);
}

void TestT2121Filing::ownershipElements_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QVariantList>("partners");
    QTest::addColumn<QString>("ownership");      // empty: no element
    QTest::addColumn<QStringList>("partnerShares");
    QTest::newRow("whole") << 100.0 << QVariantList{30.0} << "" << QStringList();
    QTest::newRow("within the margin of 100") << 99.995 << QVariantList{0.005} << "" << QStringList();
    QTest::newRow("37.5") << 37.5 << QVariantList{62.5} << "3750" << QStringList{"625000"};
    QTest::newRow("12.345 keeps two places") << 12.345 << QVariantList{12.34567} << "1234" << QStringList{"123456"};
    QTest::newRow("64.1 files 6410") << 64.1 << QVariantList{35.9} << "6410" << QStringList{"359000"};
    QTest::newRow("0.5") << 0.5 << QVariantList{100.0} << "0050" << QStringList{"1000000"};
    QTest::newRow("partners 1 and 3") << 50.0 << QVariantList{30.0, 0.0, 20.0, 0.0} << "5000"
                                      << QStringList{"300000", "200000"};
}

void TestT2121Filing::ownershipElements()
{
    QFETCH(double, percent);
    QFETCH(QVariantList, partners);
    QFETCH(QString, ownership);
    QFETCH(QStringList, partnerShares);
    TaxData_T2121New f;
    f.fld_percentowner = percent;
    for (int n = 0; n < partners.size(); ++n)
        f.m_coOwners[n].percent = partners[n].toDouble();
    f.fld_bLastYear = 1;
    const QString xml = record(f);
    QCOMPARE(xml.contains(QStringLiteral("<sfd:BusinessOwnershipPercent>%1<").arg(ownership)), !ownership.isEmpty());
    QCOMPARE(xml.contains(QStringLiteral("<sfd:BusinessOwnershipPercent>")), !ownership.isEmpty());
    QStringList written;
    const QRegularExpression share(QStringLiteral("<sfd:PartnerBusinessOwnershipPercent>(\\d+)<"));
    for (auto m = share.globalMatch(xml); m.hasNext();)
        written << m.next().captured(1);
    QCOMPARE(written, partnerShares);
    // The last year is written whatever the share, before the first partner.
    const int last = xml.indexOf(QStringLiteral("<sfd:FinalBusinessYearIndicator>1<"));
    QVERIFY(last > 0);
    if (!partnerShares.isEmpty())
        QVERIFY(last < xml.indexOf(QStringLiteral("<sfd:PartnerCoOwnerData>")));
}

void TestT2121Filing::accountingMethod_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("filed");
    QTest::addColumn<QByteArray>("barcode");
    QTest::newRow("none chosen") << -1 << "1" << QByteArray("0");
    QTest::newRow("accrual") << 0 << "1" << QByteArray("1");
    QTest::newRow("cash") << 1 << "2" << QByteArray("2");
}

void TestT2121Filing::accountingMethod()
{
    QFETCH(int, method);
    QFETCH(QString, filed);
    QFETCH(QByteArray, barcode);
    TaxData_T2121New f;
    f.fld_accountmethod = method;
    QVERIFY(record(f).contains(QStringLiteral("<sfd:AccountingMethodCode>%1<").arg(filed)));
    SFDBarcodeFixedData r;
    f.fillBarcodeRecord(0, r, CString("130692544"));
    QCOMPARE(r.item(5).text(), barcode);
}

// The barcode record: code 04, no business address, the owner's and
// partners' shares; the free data takes the lines by code.
void TestT2121Filing::barcodeRecord()
{
    TaxData_T2121New f;
    fillPartnership(f);
    SFDBarcodeFixedData r;
    f.fillBarcodeRecord(0, r, CString("130692544"));
    QCOMPARE(r.item(3).text(), QByteArray("04"));
    QCOMPARE(r.item(4).text(), QByteArray("  "));
    QCOMPARE(r.item(6).text(), QByteArray("114113"));
    QCOMPARE(r.item(7).text(), QByteArray("046454286"));
    QCOMPARE(r.item(8).text(), QByteArray(" Sea & Sky <1> ").leftJustified(30));
    QCOMPARE(r.item(9).text().trimmed(), QByteArray());
    QCOMPARE(r.item(10).text().trimmed(), QByteArray());
    QCOMPARE(r.item(11).text(), QByteArray("20240101"));
    QCOMPARE(r.item(12).text(), QByteArray("20241231"));
    QCOMPARE(r.item(14).text(), QByteArray("6410"));
    QCOMPARE(r.item(16).text(), QByteArray("1"));
    QCOMPARE(r.item(17).text(), QByteArray("123456789RT0001"));
    QCOMPARE(r.item(22).text(), QByteArray("Bo").leftJustified(30));
    QCOMPARE(r.item(25).text(), QByteArray("359000"));
    QCOMPARE(r.item(27).text(), QByteArray("Nobody").leftJustified(30));
    QCOMPARE(r.item(29).text(), QByteArray("000000"));
    QCOMPARE(r.OutputToMemoryBlock().size(), 564);

    NetfileGenObjParamStru block;
    block.barcodeData = true;
    f.writeStatement(0, 0, block);
    QVERIFY(block.xml.isEmpty());
    QCOMPARE(renderFreeData(block), QByteArray("829962000-89632500-91384750-92246000-92818250-936836500-936925500-"
                                               "96002000-993615000-99452000-994614345"));
}

QTEST_MAIN(TestT2121Filing)
#include "tst_t2121_filing.moc"
