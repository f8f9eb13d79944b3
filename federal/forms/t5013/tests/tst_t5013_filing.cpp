#include "FixedBarcode.h"
#include "Netfile.h"
#include "t5013/TaxData_T5013.h"
#include <QXmlStreamReader>
#include <QtTest>

namespace {
using Entry = CTaxData_T5013::Partnership;

void fill(Entry& p, int type, double share, const char* name)
{
    p.name = name;
    p.address = " 12 Main Street ";
    p.cityprov = "Ottawa ON";
    p.postcode = "k1a 0b1";
    p.begin = QDate(2024, 1, 1);
    p.end = QDate(2024, 12, 31);
    p.partnershipID = "123456789";
    p.industrycode = "111110";
    p.share = share;
    p.GSTNumber = "123456789RT0001";
    p.businesstype = type;
}

QString record(CTaxData_T5013& f, int index)
{
    NetfileGenObjParamStru block;
    block.xmlMode = true;
    f.ConvertToNetfile(0, index, block);
    return block.xml;
}

QStringList elements(const QString& xml)
{
    QStringList names;
    QXmlStreamReader r(QStringLiteral("<r xmlns:sfd=\"s\" xmlns:comm=\"c\">") + xml + QStringLiteral("</r>"));
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && !r.name().startsWith(QLatin1Char('_')))
            names << r.qualifiedName().toString();
    return names.mid(1);
}
} // namespace

// Each partnership of the summary as its own selected financial data record
// and barcode text.
class TestT5013Filing : public QObject
{
    Q_OBJECT

private slots:
    // Entry 2, AgriStability at 100 %: gross 30,000, worksheet -5,000 + 300 =
    // -4,700 after the second pass. No ownership element at 100 %, no name.
    void agriStabilityRecord()
    {
        CTaxData_T5013 f;
        fill(f.entry(1), CTaxData_T5013::AgriStability, 100.0, "Prairie Grain");
        f.entry(1).grossincome = 30000.0;
        f.entry(1).worksheet.fld_ws_9946 = -5000.0;
        f.entry(1).worksheet.fld_ws_9951 = 300.0;
        f.Calculate01();
        f.Calculate01();
        const QString xml = record(f, 1);
        QCOMPARE(elements(xml), (QStringList{"sfd:AgriStabilityAgriInvestProgramFarmingData", "sfd:BusinessNumber",
                                             "sfd:NAICSCode", "sfd:PartnershipNumber", "sfd:TaxShelterNumber",
                                             "sfd:FarmAddress", "comm:BusinessAddressStreetText",
                                             "comm:AddressPostalCode", "sfd:FiscalPeriodStartDate",
                                             "sfd:FiscalPeriodEndDate"}));
        QVERIFY(xml.contains("<comm:BusinessAddressStreetText>12 Main Street Ottawa ON</comm:BusinessAddressStreetText>"));
        QVERIFY(xml.contains("<comm:AddressPostalCode>K1A0B1</comm:AddressPostalCode>"));
        QVERIFY(xml.contains("<sfd:FiscalPeriodEndDate>2024-12-31</sfd:FiscalPeriodEndDate>"));
        NetfileGenObjParamStru block;
        f.WriteFreeData(0, 1, block);
        QCOMPARE(block.valueOf(9959), CString("30000"));
        QCOMPARE(block.valueOf(9946), CString("-4700"));
        QCOMPARE(block.valueOf(9951), CString("300"));
        QVERIFY(!block.has(9952));
        QVERIFY(f.IsThisSFD(1));
        QCOMPARE(f.GetCountOfBarcodeSFDForms(), 0);
        QCOMPARE(f.barcodeStatementCount(), 0);
    }

    // A business partnership: accounting method, name and the rest in the schema's order.
    void businessRecord()
    {
        CTaxData_T5013 f;
        fill(f.entry(0), CTaxData_T5013::Business, 50.0, "A & B <x>");
        f.entry(0).lastyear = 1;
        f.Calculate01();
        const QString xml = record(f, 0);
        QCOMPARE(elements(xml), (QStringList{"sfd:BusinessActivityData", "sfd:AccountingMethodCode",
                                             "sfd:BusinessNumber", "sfd:NAICSCode", "sfd:BusinessName",
                                             "sfd:PartnershipNumber", "sfd:TaxShelterNumber", "sfd:BusinessAddress",
                                             "comm:BusinessAddressStreetText", "comm:AddressPostalCode",
                                             "sfd:FiscalPeriodStartDate", "sfd:FiscalPeriodEndDate",
                                             "sfd:BusinessOwnershipPercent", "sfd:FinalBusinessYearIndicator"}));
        // The name is text of its element, not markup.
        QVERIFY(xml.contains("<sfd:BusinessName>A &amp; B &lt;x&gt;</sfd:BusinessName>"));
        QVERIFY(xml.contains("<sfd:AccountingMethodCode>1</sfd:AccountingMethodCode>"));
        QVERIFY(xml.contains("<sfd:BusinessOwnershipPercent>5000</sfd:BusinessOwnershipPercent>"));
    }

    // Rental: no name and no method, the period before the numbers; fishing: no address.
    void elementOrderByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("rental") << 0 << QStringList{"sfd:RealEstateRentalData", "sfd:BusinessNumber", "sfd:NAICSCode",
                                                    "sfd:FiscalPeriodStartDate", "sfd:FiscalPeriodEndDate",
                                                    "sfd:PartnershipNumber", "sfd:TaxShelterNumber",
                                                    "sfd:BusinessAddress", "comm:BusinessAddressStreetText",
                                                    "comm:AddressPostalCode", "sfd:BusinessOwnershipPercent"};
        QTest::newRow("fishing") << 6 << QStringList{"sfd:FishingActivityData", "sfd:AccountingMethodCode",
                                                     "sfd:BusinessNumber", "sfd:NAICSCode", "sfd:BoatName",
                                                     "sfd:PartnershipNumber", "sfd:TaxShelterNumber",
                                                     "sfd:FiscalPeriodStartDate", "sfd:FiscalPeriodEndDate",
                                                     "sfd:BusinessOwnershipPercent"};
        QTest::newRow("farming") << 4 << QStringList{"sfd:FarmingActivityData", "sfd:AccountingMethodCode",
                                                     "sfd:BusinessNumber", "sfd:NAICSCode", "sfd:FarmName",
                                                     "sfd:PartnershipNumber", "sfd:TaxShelterNumber",
                                                     "sfd:FarmAddress", "comm:BusinessAddressStreetText",
                                                     "comm:AddressPostalCode", "sfd:FiscalPeriodStartDate",
                                                     "sfd:FiscalPeriodEndDate", "sfd:BusinessOwnershipPercent"};
    }
    void elementOrderByType()
    {
        QFETCH(int, type);
        CTaxData_T5013 f;
        fill(f.entry(0), type, 25.0, "Harbour");
        NetfileGenObjParamStru block;
        block.xmlMode = true;
        f.WriteXmlFileHeader(0, 0, block);
        f.WriteXmlFileTrailer(0, 0, block);
        QTEST(elements(block.xml), "expected");
    }

    // The share in hundredths of a per cent, rounded (64.35 files 6435); none at 100.
    void ownershipPercent_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("filed");
        QTest::newRow("12.5") << 12.5 << "1250";
        QTest::newRow("99.99") << 99.99 << "9999";
        QTest::newRow("0.01") << 0.01 << "0001";
        QTest::newRow("64.35") << 64.35 << "6435";
        QTest::newRow("100") << 100.0 << "";
    }
    void ownershipPercent()
    {
        QFETCH(double, share);
        CTaxData_T5013 f;
        fill(f.entry(0), CTaxData_T5013::Professional, share, "Clinic");
        const QString xml = record(f, 0);
        const QRegularExpression re(QStringLiteral("<sfd:BusinessOwnershipPercent>([0-9]*)</"));
        QTEST(re.match(xml).captured(1), "filed");
    }

    // One test decides a record and one a barcode text: a share, a type and a
    // name; AgriStability partnerships get no barcode text.
    void counts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("withoutRental");
        QTest::addColumn<int>("barcodes");
        QTest::newRow("rental with a share") << 0 << 10.0 << "R" << 1 << 0 << 1;
        QTest::newRow("business, share 0.004") << 2 << 0.004 << "B" << 0 << 0 << 0;
        // One test decides the count and the texts: no name, no barcode text.
        QTest::newRow("business, blank name") << 2 << 50.0 << "  " << 0 << 0 << 0;
        QTest::newRow("business, no share, no name") << 2 << 0.0 << "" << 0 << 0 << 0;
        QTest::newRow("type not set") << -1 << 50.0 << "N" << 0 << 0 << 0;
        QTest::newRow("AgriStability") << 5 << 50.0 << "A" << 1 << 1 << 0;
        QTest::newRow("fishing") << 6 << 50.0 << "F" << 1 << 1 << 1;
    }
    void counts()
    {
        QFETCH(int, type);
        QFETCH(double, share);
        QFETCH(QString, name);
        CTaxData_T5013 f;
        fill(f.entry(2), type, share, "");
        f.entry(2).name = name;
        // The fifth partnership changes nothing.
        fill(f.entry(4), CTaxData_T5013::Business, 50.0, "Fifth");
        QTEST(f.GetCountOfSFDForms(true), "records");
        QTEST(f.statementCount(), "records");
        QTEST(f.GetCountOfSFDForms(false), "withoutRental");
        QTEST(f.GetCountOfBarcodeSFDForms(), "barcodes");
        QCOMPARE(f.IsThisSFD(4), false);
    }

    // Partnerships 1 and 3, a business and a farm: barcode statements 0 and 1.
    void barcodeRecords()
    {
        CTaxData_T5013 f;
        fill(f.entry(0), CTaxData_T5013::Business, 100.0, "Maple");
        f.entry(0).grossincome = 80000.0;
        fill(f.entry(1), CTaxData_T5013::AgriStability, 100.0, "Grain");
        fill(f.entry(2), CTaxData_T5013::Farming, 33.3, "Orchard");
        f.entry(2).accountmethod = CTaxData_T5013::Cash;
        f.entry(2).grossincome = 1200.0;
        f.m_SinNum = "046454286";
        QCOMPARE(f.barcodeStatementCount(), 2);
        SFDBarcodeFixedData first, second;
        f.fillBarcodeRecord(0, first, CString());
        f.fillBarcodeRecord(1, second, CString());
        QCOMPARE(first.item(3).text(), QByteArray("02"));
        QCOMPARE(first.item(14).text(), QByteArray("0000"));
        QCOMPARE(second.item(3).text(), QByteArray("05"));
        QCOMPARE(second.item(5).text(), QByteArray("2"));
        QCOMPARE(second.item(6).text(), QByteArray("111110"));
        QCOMPARE(second.item(7).text(), QByteArray("046454286"));
        QCOMPARE(second.item(14).text(), QByteArray("3330"));
        QCOMPARE(second.item(24).text(), QByteArray("00000000"));
        NetfileGenObjParamStru block;
        block.barcodeData = true;
        f.writeStatement(1, 0, block);
        QVERIFY(block.xml.isEmpty());
        QCOMPARE(renderFreeData(block), QByteArray("96591200"));
    }
};

QTEST_MAIN(TestT5013Filing)
#include "tst_t5013_filing.moc"
