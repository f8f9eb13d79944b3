#include "FixedBarcode.h"
#include "Netfile.h"
#include "T2042Scenario.h"
#include <QtTest>

namespace {
QString record(TaxData_T2042New& f)
{
    NetfileGenObjParamStru block;
    block.xmlMode = true;
    f.WriteNetfile(0, block);
    return block.xml;
}

// The Saskatchewan farmer (T2042Scenario.h) owning 60 %, the other 40 % held
// by a partner whose name would break the record if written unescaped.
void fillPartnership(TaxData_T2042New& f)
{
    fillT2042Scenario(f);
    identifyT2042(f);
    f.fld_SIN = "046454286";
    f.fld_percentowner = 60.0;
    f.m_coOwners[0].firstName = "A</comm:GivenName><x>";
    f.m_coOwners[0].lastName = "Quill & Co";
    f.m_coOwners[0].percent = 40.0;
    f.Calculate01();
}
} // namespace

// The selected financial data record and the barcode record of a farming statement.
class TestT2042Filing : public QObject
{
    Q_OBJECT

private slots:
    void partnershipRecord();
    void ownershipElements_data();
    void ownershipElements();
    void accountingMethod_data();
    void accountingMethod();
    void streetText_data();
    void streetText();
    void barcodeRecord();
};

// 9659 = 91,000; 9898 = 28,000; 9899 = 4C = 63,000; your share 63,000 x 60 %
// = 37,800 = 9946.
void TestT2042Filing::partnershipRecord()
{
    TaxData_T2042New f;
    fillPartnership(f);
    QCOMPARE(f.fld_9946.value(), 37800.0);
    const QString expected = QStringLiteral(
        "<sfd:FarmingActivityData>\n"
        "<sfd:AccountingMethodCode>2</sfd:AccountingMethodCode>\n"
        "<sfd:BusinessNumber>123456789RT0001</sfd:BusinessNumber>\n"
        "<sfd:NAICSCode>111140</sfd:NAICSCode>\n"
        "<sfd:FarmName>Prairie Rose Farm</sfd:FarmName>\n"
        "<sfd:PartnershipNumber></sfd:PartnershipNumber>\n"
        "<sfd:TaxShelterNumber></sfd:TaxShelterNumber>\n"
        "<sfd:FarmAddress>\n"
        "<comm:BusinessAddressStreetText>Box 12, RR 3 Regina</comm:BusinessAddressStreetText>\n"
        "<comm:AddressPostalCode>S4P3Y2</comm:AddressPostalCode>\n"
        "</sfd:FarmAddress>\n"
        "<sfd:FiscalPeriodStartDate>2024-01-01</sfd:FiscalPeriodStartDate>\n"
        "<sfd:FiscalPeriodEndDate>2024-12-31</sfd:FiscalPeriodEndDate>\n"
        "<sfd:BusinessOwnershipPercent>6000</sfd:BusinessOwnershipPercent>\n"
        "<sfd:PartnerCoOwnerData>\n"
        "<sfd:PartnerName>\n"
        "<comm:GivenName>A&lt;/comm:GivenName&gt;&lt;x&gt;</comm:GivenName>\n"
        "<comm:FamilyName>Quill &amp; Co</comm:FamilyName>\n"
        "</sfd:PartnerName>\n"
        "<sfd:PartnerBusinessOwnershipPercent>400000</sfd:PartnerBusinessOwnershipPercent>\n"
        "</sfd:PartnerCoOwnerData>\n"
        "<_09371>90000</_09371>\n"
        "<_09600>1000</_09600>\n"
        "<_09659>91000</_09659>\n"
        "<_09662>12000</_09662>\n"
        "<_09764>6000</_09764>\n"
        "<_09805>3000</_09805>\n"
        "<_09936>7000</_09936>\n"
        "<_09898>28000</_09898>\n"
        "<_09899>63000</_09899>\n"
        "<_09946>37800</_09946>\n"
        "</sfd:FarmingActivityData>\n");
    QCOMPARE(record(f), expected);
}

void TestT2042Filing::ownershipElements_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QVariantList>("partners");
    QTest::addColumn<QString>("ownership");      // empty: no element
    QTest::addColumn<QStringList>("partnerShares");
    QTest::newRow("whole") << 100.0 << QVariantList{30.0} << "" << QStringList();
    QTest::newRow("within the margin of 100") << 99.995 << QVariantList{0.005} << "" << QStringList();
    QTest::newRow("62.5") << 62.5 << QVariantList{37.5} << "6250" << QStringList{"375000"};
    // Rounded, not cut: 16.4 x 100 is 1639.999... in binary.
    QTest::newRow("16.4 files 1640") << 16.4 << QVariantList{0.57} << "1640" << QStringList{"005700"};
    QTest::newRow("5 files 0500") << 5.0 << QVariantList{12.5} << "0500" << QStringList{"125000"};
    QTest::newRow("partner 2 only") << 50.0 << QVariantList{0.0, 25.0} << "5000" << QStringList{"250000"};
    QTest::newRow("0.005 is no share") << 50.0 << QVariantList{0.005, 20.0} << "5000" << QStringList{"200000"};
}

void TestT2042Filing::ownershipElements()
{
    QFETCH(double, percent);
    QFETCH(QVariantList, partners);
    QFETCH(QString, ownership);
    QFETCH(QStringList, partnerShares);
    TaxData_T2042New f;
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

void TestT2042Filing::accountingMethod_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("filed");
    QTest::newRow("none chosen") << -1 << "1";
    QTest::newRow("accrual") << 0 << "1";
    QTest::newRow("cash") << 1 << "2";
}

// The barcode's item 5 carries the record's accounting method code.
void TestT2042Filing::accountingMethod()
{
    QFETCH(int, method);
    QFETCH(QString, filed);
    TaxData_T2042New f;
    f.fld_accountmethod = method;
    QVERIFY(record(f).contains(QStringLiteral("<sfd:AccountingMethodCode>%1<").arg(filed)));
    SFDBarcodeFixedData r;
    f.fillBarcodeRecord(0, r, CString("130692544"));
    QCOMPARE(QString(r.item(5).text()), filed);
}

void TestT2042Filing::streetText_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("town");
    QTest::addColumn<QString>("street");
    QTest::newRow("address and town") << "Box 12" << "Regina" << "Box 12 Regina";
    QTest::newRow("blanks around, no town") << "  Box 12  " << "  " << "Box 12";
    QTest::newRow("town as stored") << "Box 12" << "Regina " << "Box 12 Regina ";
}

void TestT2042Filing::streetText()
{
    QFETCH(QString, address);
    QFETCH(QString, town);
    TaxData_T2042New f;
    f.fld_farmaddr = address;
    f.fld_town = town;
    QTEST(QString(f.getEfileFarmAddress()), "street");
}

// The barcode record: code 05, the farm's name and address, the owner's and
// partners' shares; the free data takes the lines by code.
void TestT2042Filing::barcodeRecord()
{
    TaxData_T2042New f;
    fillPartnership(f);
    f.fld_taxshelterID = "TS123456";
    SFDBarcodeFixedData r;
    f.fillBarcodeRecord(0, r, CString("130692544"));
    QCOMPARE(r.item(3).text(), QByteArray("05"));
    QCOMPARE(r.item(4).text(), QByteArray("  "));
    QCOMPARE(r.item(5).text(), QByteArray("2"));
    QCOMPARE(r.item(6).text(), QByteArray("111140"));
    QCOMPARE(r.item(7).text(), QByteArray("046454286"));
    QCOMPARE(r.item(8).text().trimmed(), QByteArray("Prairie Rose Farm"));
    QCOMPARE(r.item(9).text().trimmed(), QByteArray("Box 12, RR 3"));
    QCOMPARE(r.item(10).text().trimmed(), QByteArray("S4P3Y2"));
    QCOMPARE(r.item(11).text(), QByteArray("20240101"));
    QCOMPARE(r.item(12).text(), QByteArray("20241231"));
    QCOMPARE(r.item(14).text(), QByteArray("6000"));
    QCOMPARE(r.item(15).text().trimmed(), QByteArray());
    QCOMPARE(r.item(17).text(), QByteArray("123456789RT0001"));
    QCOMPARE(r.item(23).text().trimmed(), QByteArray("Quill & Co"));
    QCOMPARE(r.item(25).text(), QByteArray("400000"));

    NetfileGenObjParamStru block;
    block.barcodeData = true;
    f.writeStatement(0, 0, block);
    QVERIFY(block.xml.isEmpty());
    QCOMPARE(renderFreeData(block), QByteArray("937190000-96001000-965991000-966212000-97646000-98053000-"
                                               "989828000-989963000-99367000-994637800"));
}

QTEST_MAIN(TestT2042Filing)
#include "tst_t2042_filing.moc"
