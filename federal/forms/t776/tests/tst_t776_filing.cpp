#include "FixedBarcode.h"
#include "Netfile.h"
#include "T776Scenario.h"
#include <QtTest>

namespace {
QString record(TaxData_T776New& f)
{
    NetfileGenObjParamStru block;
    block.xmlMode = true;
    f.WriteNetfile(0, block);
    return block.xml;
}

// The scenario owned at 64.1 %, with a co-owner at 12.5 % and one without a share.
void fillCoOwned(TaxData_T776New& f)
{
    fillT776Scenario(f);
    identifyT776(f);
    f.fld_SIN = "046454286";
    f.fld_businessname = "Elm Street";
    f.fld_ownership = TaxData_T776New::CoOwnership;
    f.fld_ownership_percent = 64.1;
    f.m_coOwners[0].firstName = "Bo";
    f.m_coOwners[0].lastName = "A & B <Co>";
    f.m_coOwners[0].percent = 12.5;
    f.m_coOwners[1].lastName = "Nobody";
    f.Calculate01();
}
} // namespace

// The selected financial data record and the barcode record of a rental statement.
class TestT776Filing : public QObject
{
    Q_OBJECT

private slots:
    void coOwnedRecord();
    void ownershipElements_data();
    void ownershipElements();
    void barcodeRecord();
};

// Amount 2 = 13,000 x 64.1 % = 8,333.00; 9936 = (8,000 - 500) x 64.1 % =
// 4,807.50, filed as 4,807; 9946 = 8,333.00 - 4,807.50 = 3,525.50, filed as 3,525.
void TestT776Filing::coOwnedRecord()
{
    TaxData_T776New f;
    fillCoOwned(f);
    QCOMPARE(f.fld_9936.value(), 4807.5);
    QCOMPARE(f.fld_9946.value(), 3525.5);
    const QString expected = QStringLiteral(
        "<sfd:RealEstateRentalData>\n"
        "<sfd:BusinessNumber>123456789RT0001</sfd:BusinessNumber>\n"
        "<sfd:NAICSCode>531111</sfd:NAICSCode>\n"
        "<sfd:FiscalPeriodStartDate>2024-01-01</sfd:FiscalPeriodStartDate>\n"
        "<sfd:FiscalPeriodEndDate>2024-12-31</sfd:FiscalPeriodEndDate>\n"
        "<sfd:PartnershipNumber></sfd:PartnershipNumber>\n"
        "<sfd:TaxShelterNumber></sfd:TaxShelterNumber>\n"
        "<sfd:BusinessAddress>\n"
        "<comm:BusinessAddressStreetText>12 Elm Street Kingston</comm:BusinessAddressStreetText>\n"
        "<comm:AddressPostalCode>K7L3N6</comm:AddressPostalCode>\n"
        "</sfd:BusinessAddress>\n"
        "<sfd:BusinessOwnershipPercent>6410</sfd:BusinessOwnershipPercent>\n"
        "<sfd:PartnerCoOwnerData>\n"
        "<sfd:PartnerName>\n"
        "<comm:GivenName>Bo</comm:GivenName>\n"
        "<comm:FamilyName>A &amp; B &lt;Co&gt;</comm:FamilyName>\n"
        "</sfd:PartnerName>\n"
        "<sfd:PartnerBusinessOwnershipPercent>125000</sfd:PartnerBusinessOwnershipPercent>\n"
        "</sfd:PartnerCoOwnerData>\n"
        "<_08140>6000</_08140>\n"
        "<_08141>24000</_08141>\n"
        "<_08299>24000</_08299>\n"
        "<_08690>1200</_08690>\n"
        "<_08710>6000</_08710>\n"
        "<_09180>3000</_09180>\n"
        "<_09220>1800</_09220>\n"
        "<_09365>4000</_09365>\n"
        "<_09366>1000</_09366>\n"
        "<_09369>13000</_09369>\n"
        "<_09367>500</_09367>\n"
        "<_09936>4807</_09936>\n"
        "<_09946>3525</_09946>\n"
        "</sfd:RealEstateRentalData>\n");
    QCOMPARE(record(f), expected);
}

void TestT776Filing::ownershipElements_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("coOwnerPercent");
    QTest::addColumn<QString>("ownership");  // empty: no element
    QTest::addColumn<QString>("coOwner");    // empty: no group
    QTest::newRow("co-owner, 99.99") << 2 << 99.99 << 0.01 << "9999" << "000100";
    QTest::newRow("co-owner, 99.995") << 2 << 99.995 << 0.005 << "" << "";
    QTest::newRow("partner, 0") << 1 << 0.0 << 100.0 << "0000" << "1000000";
    QTest::newRow("partner, 100") << 1 << 100.0 << 33.3333 << "" << "333333";
    QTest::newRow("sole proprietor") << 0 << 50.0 << 50.0 << "" << "";
    QTest::newRow("no kind chosen") << -1 << 12.5 << 87.5 << "1250" << "875000";
}

void TestT776Filing::ownershipElements()
{
    QFETCH(int, kind);
    QFETCH(double, percent);
    QFETCH(double, coOwnerPercent);
    QFETCH(QString, ownership);
    QFETCH(QString, coOwner);
    TaxData_T776New f;
    f.fld_ownership = kind;
    f.fld_ownership_percent = percent;
    f.m_coOwners[2].percent = coOwnerPercent;
    f.fld_lastyear = 1;
    const QString xml = record(f);
    QCOMPARE(xml.contains(QStringLiteral("<sfd:BusinessOwnershipPercent>%1<").arg(ownership)), !ownership.isEmpty());
    QCOMPARE(xml.contains(QStringLiteral("BusinessOwnershipPercent>")), !ownership.isEmpty() || !coOwner.isEmpty());
    QCOMPARE(xml.count(QStringLiteral("<sfd:PartnerCoOwnerData>")), coOwner.isEmpty() ? 0 : 1);
    if (!coOwner.isEmpty())
        QVERIFY(xml.contains(QStringLiteral("<sfd:PartnerBusinessOwnershipPercent>%1<").arg(coOwner)));
    QVERIFY(xml.contains(QStringLiteral("<sfd:FinalBusinessYearIndicator>1</sfd:FinalBusinessYearIndicator>")));
}

// The barcode record: code 01, the identification, the owner's and
// co-owners' shares; the free data takes the same lines, by code.
void TestT776Filing::barcodeRecord()
{
    TaxData_T776New f;
    fillCoOwned(f);
    SFDBarcodeFixedData r;
    f.fillBarcodeRecord(0, r, CString("130692544"));
    QCOMPARE(r.item(3).text(), QByteArray("01"));
    QCOMPARE(r.item(4).text(), QByteArray("  "));
    QCOMPARE(r.item(5).text(), QByteArray("0"));
    QCOMPARE(r.item(6).text(), QByteArray("531111"));
    QCOMPARE(r.item(7).text(), QByteArray("046454286"));
    QCOMPARE(r.item(8).text(), QByteArray("Elm Street").leftJustified(30));
    QCOMPARE(r.item(10).text(), QByteArray("K7L3N6"));
    QCOMPARE(r.item(11).text(), QByteArray("20240101"));
    QCOMPARE(r.item(12).text(), QByteArray("20241231"));
    QCOMPARE(r.item(13).text(), QByteArray("000000000"));
    QCOMPARE(r.item(14).text(), QByteArray("6410"));
    QCOMPARE(r.item(16).text(), QByteArray("2"));
    QCOMPARE(r.item(17).text(), QByteArray("123456789RT0001"));
    QCOMPARE(r.item(22).text(), QByteArray("Bo").leftJustified(30));
    QCOMPARE(r.item(24).text(), QByteArray("00000000"));
    QCOMPARE(r.item(25).text(), QByteArray("125000"));
    QCOMPARE(r.item(27).text(), QByteArray("Nobody").leftJustified(30));
    QCOMPARE(r.item(29).text(), QByteArray("000000"));
    QCOMPARE(r.OutputToMemoryBlock().size(), 564);

    NetfileGenObjParamStru block;
    block.barcodeData = true;
    f.writeStatement(0, 0, block);
    QVERIFY(block.xml.isEmpty());
    QCOMPARE(renderFreeData(block), QByteArray("81406000-814124000-829924000-86901200-87106000-91803000-92201800-"
                                               "93654000-93661000-9367500-936913000-99364807-99463525"));
}

QTEST_MAIN(TestT776Filing)
#include "tst_t776_filing.moc"
