#include "FixedBarcode.h"
#include "FormChecks.h"
#include "Netfile.h"
#include "t2091/TaxData_T2091.h"
#include <QXmlStreamReader>
#include <QtTest>

using namespace FormChecks;

namespace {
// 1 Main St, Ottawa, Ontario, "k1a 0b1", bought 2012, 8 years designated,
// proceeds 900,000 on page 1 and line 8.
void complete(TaxData_T2091& f)
{
    f.fld_addr = "1 Main St";
    f.fld_city = "Ottawa";
    f.fld_iprov = 9;
    f.fld_postcode = "k1a 0b1";
    f.fld_9955 = "2012";
    f.fld_9954 = 900000;
    f.fld_7 = 900000;
    f.fld_year1 = 8;
    f.Calculate01();
}

QString recordOf(TaxData_T2091& f)
{
    NetfileGenObjParamStru block;
    block.xmlMode = true;
    f.WriteNetfile(0, block);
    return block.xml;
}

// The text of the first element of that name in a record.
QString elementText(const QString& xml, const QString& name)
{
    QXmlStreamReader r(QStringLiteral("<r>") + xml + QStringLiteral("</r>"));
    r.setNamespaceProcessing(false);
    while (r.readNextStartElement() || !r.atEnd()) {
        if (r.isStartElement() && r.qualifiedName() == name)
            return r.readElementText();
        if (r.hasError())
            return QStringLiteral("<unreadable: %1>").arg(r.errorString());
    }
    return QStringLiteral("<none>");
}
} // namespace

// What a designation checks before filing, the record it files and its barcode.
class TestT2091Filing : public QObject
{
    Q_OBJECT

private slots:
    void checks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expected");
        const QString repName = QStringLiteral("Please enter the legal representative name.");
        QTest::newRow("complete") << int(FORM_T2091) << "" << QStringList{};
        QTest::newRow("T2091 needs no representative") << int(FORM_T2091) << "rep blank" << QStringList{};
        QTest::newRow("T1255 representative blank") << int(FORM_T1255) << "rep blank" << QStringList{repName};
        QTest::newRow("T1255 representative named") << int(FORM_T1255) << "rep named" << QStringList{};
        QTest::newRow("no city") << int(FORM_T2091) << "no city"
                                 << QStringList{"City in [designated property address] is empty or invalid."};
        QTest::newRow("bad postal code") << int(FORM_T2091) << "postal K1A 0B"
                                         << QStringList{"Postal code in [designated property address] is empty or "
                                                        "invalid."};
        QTest::newRow("US without ZIP") << int(FORM_T2091) << "US 1234"
                                        << QStringList{"ZIP code in [designated property address] is empty or "
                                                       "invalid."};
        QTest::newRow("no country") << int(FORM_T2091) << "country 0"
                                    << QStringList{"Country in [designated property address] is empty or invalid."};
        QTest::newRow("no year") << int(FORM_T2091) << "year "
                                 << QStringList{"Please enter the acquisition year on page 1."};
        QTest::newRow("year after 2024") << int(FORM_T2091) << "year 2026"
                                         << QStringList{"The acquisition year on page 1 (\"2026\") must be a year "
                                                        "no later than 2024."};
        QTest::newRow("year not a number") << int(FORM_T2091) << "year abcd"
                                           << QStringList{"The acquisition year on page 1 (\"abcd\") must be a "
                                                          "year no later than 2024."};
        QTest::newRow("no proceeds") << int(FORM_T2091) << "proceeds 0"
                                     << QStringList{"Please enter the proceeds of disposition on page 1."};
        QTest::newRow("proceeds differ from line 8")
            << int(FORM_T2091) << "proceeds 850000"
            << QStringList{"The proceeds of disposition on page 1 (850,000.00) differ from line 8 (900,000.00): "
                           "please enter the same amount in both."};
        QTest::newRow("no years designated") << int(FORM_T2091) << "years 0"
                                             << QStringList{"Please enter the total years designated (9956) on "
                                                            "page 1."};
    }
    void checks()
    {
        QFETCH(int, type);
        QFETCH(QString, change);
        QFETCH(QStringList, expected);
        TaxData_T2091 f{ENUMTYPE_FORM(type)};
        complete(f);
        const QString value = change.section(QLatin1Char(' '), 1);
        if (change == QLatin1String("rep blank"))
            f.fld_RepName = "   ";
        else if (change == QLatin1String("rep named") || type == FORM_T1255)
            f.fld_RepName = "Jane Roe";
        if (change == QLatin1String("no city"))
            f.fld_city = "";
        else if (change.startsWith(QLatin1String("postal")))
            f.fld_postcode = value;
        else if (change.startsWith(QLatin1String("US"))) {
            f.fld_iCountry = 2;
            f.fld_iprov = 5;
            f.fld_postcode = value;
        } else if (change == QLatin1String("country 0"))
            f.fld_iCountry = 0;
        else if (change == QLatin1String("years 0"))
            f.fld_year1 = 0;
        else if (change.startsWith(QLatin1String("year")))
            f.fld_9955 = value;
        else if (change.startsWith(QLatin1String("proceeds")))
            f.fld_9954 = value.toDouble();
        f.Calculate01();
        QCOMPARE(messagesOf(f), expected);
    }

    // The record of a property in Ottawa: the address escaped, the province,
    // the raw postal code and the country from the tables, then the three codes.
    void recordOfACanadianProperty()
    {
        TaxData_T2091 f;
        complete(f);
        f.fld_addr = "12 Smith & <Sons>";
        const QString xml = recordOf(f);
        const QString expected = QStringLiteral(
            "<sfd:DesignationPropertyPrincipalResidenceData>\n"
            "<sfd:DesignationPropertyAddress>\n"
            "<comm:AddressStreetText>12 Smith &amp; &lt;Sons&gt;</comm:AddressStreetText>\n"
            "<comm:AddressMunicipalityName>Ottawa</comm:AddressMunicipalityName>\n"
            "<sfd:ProvinceTerritoryStateCode>ON</sfd:ProvinceTerritoryStateCode>\n"
            "<sfd:PostalZipCode>K1A0B1</sfd:PostalZipCode>\n"
            "<sfd:CountryCode>CAN</sfd:CountryCode>\n"
            "</sfd:DesignationPropertyAddress>\n"
            "<_09955>2012</_09955>\n"
            "<_09954>900000</_09954>\n"
            "<_09956>08</_09956>\n"
            "</sfd:DesignationPropertyPrincipalResidenceData>\n");
        QCOMPARE(xml, expected);
        QCOMPARE(elementText(xml, QStringLiteral("comm:AddressStreetText")), QStringLiteral("12 Smith & <Sons>"));
    }

    // A T1255 is enclosed in its own element; a US property files its state
    // and ZIP digits; a country outside the table files no code of its own
    // text, and a postal code no check accepts is not sent.
    void recordsByFormAndCountry()
    {
        TaxData_T2091 deceased{ENUMTYPE_FORM(FORM_T1255)};
        complete(deceased);
        QVERIFY(recordOf(deceased).startsWith(QLatin1String("<sfd:DesignationPropertyPrincipalResidenceDeceasedData>\n")));
        QVERIFY(recordOf(deceased).endsWith(QLatin1String("</sfd:DesignationPropertyPrincipalResidenceDeceasedData>\n")));

        TaxData_T2091 us;
        complete(us);
        us.fld_iCountry = 2;
        us.fld_iprov = 33;  // New York
        us.fld_postcode = "10001-1234";
        us.Calculate01();
        QString xml = recordOf(us);
        QCOMPARE(elementText(xml, QStringLiteral("sfd:ProvinceTerritoryStateCode")), QStringLiteral("NY"));
        QCOMPARE(elementText(xml, QStringLiteral("sfd:PostalZipCode")), QStringLiteral("100011234"));
        QCOMPARE(elementText(xml, QStringLiteral("sfd:CountryCode")), QStringLiteral("USA"));

        TaxData_T2091 abroad;
        complete(abroad);
        abroad.fld_iCountry = 34;  // France
        abroad.fld_postcode = "75001";
        abroad.Calculate01();
        xml = recordOf(abroad);
        QCOMPARE(elementText(xml, QStringLiteral("sfd:ProvinceTerritoryStateCode")), QStringLiteral("<none>"));
        QCOMPARE(elementText(xml, QStringLiteral("sfd:PostalZipCode")), QStringLiteral("75001"));
        QCOMPARE(elementText(xml, QStringLiteral("sfd:CountryCode")), QStringLiteral("FRA"));

        TaxData_T2091 forged;
        complete(forged);
        forged.fld_iCountry = 500;
        forged.fld_country = "X</sfd:CountryCode><evil/>";
        forged.fld_postcode = "<evil/>";
        forged.Calculate01();
        xml = recordOf(forged);
        QCOMPARE(elementText(xml, QStringLiteral("sfd:CountryCode")), QStringLiteral("<none>"));
        QCOMPARE(elementText(xml, QStringLiteral("sfd:PostalZipCode")), QStringLiteral("<none>"));
        QVERIFY(!xml.contains(QLatin1String("evil")));
        forged.fld_country = "gbr";
        QCOMPARE(elementText(recordOf(forged), QStringLiteral("sfd:CountryCode")), QStringLiteral("GBR"));
    }

    // Years designated are whole, at least two digits.
    void yearsDesignatedCode_data()
    {
        QTest::addColumn<double>("years");
        QTest::addColumn<QString>("filed");
        QTest::newRow("5") << 5.0 << "05";
        QTest::newRow("5.9") << 5.9 << "05";
        QTest::newRow("12") << 12.0 << "12";
        QTest::newRow("123") << 123.0 << "123";
    }
    void yearsDesignatedCode()
    {
        QFETCH(double, years);
        QFETCH(QString, filed);
        TaxData_T2091 f;
        complete(f);
        f.fld_year1 = years;
        f.Calculate01();
        NetfileGenObjParamStru block;
        f.WriteFreeData(1, block);
        QCOMPARE(QString(block.valueOf(9956)), filed);
    }

    // Barcode: form code "11" (T1255 "12") with the non-business items, and
    // the three codes as free data.
    void barcode()
    {
        for (int type : {FORM_T2091, FORM_T1255}) {
            TaxData_T2091 f{ENUMTYPE_FORM(type)};
            complete(f);
            SFDBarcodeFixedData record;
            f.fillBarcodeRecord(0, record, QStringLiteral("046454286"));
            QCOMPARE(record.item(3).text(), QByteArray(type == FORM_T1255 ? "12" : "11"));
            QCOMPARE(record.item(7).text().right(9), QByteArray("046454286"));
            NetfileGenObjParamStru block;
            block.barcodeData = true;
            f.writeStatement(0, 1, block);
            QCOMPARE(renderFreeData(block), QByteArray("9954900000-99552012-995608"));
        }
    }
};

QTEST_MAIN(TestT2091Filing)
#include "tst_t2091_filing.moc"
