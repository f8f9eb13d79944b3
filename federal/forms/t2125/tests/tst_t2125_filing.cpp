#include "Netfile.h"
#include "t2125/TaxData_T2125_New.h"
#include <QtTest>

namespace {
QString record(TaxData_T2125_New& f)
{
    NetfileGenObjParamStru block;
    block.xmlMode = true;
    f.WriteNetfile(0, block);
    return block.xml;
}

void identify(TaxData_T2125_New& f)
{
    f.fld_GSTNumber = "123456789RT0001";
    f.fld_industrycode = "541510";
    f.fld_businessname = "Pine & <Oak>";
    f.fld_businessaddr = "  12 Main St ";
    f.fld_town = "Ottawa";
    f.fld_postcode = "k1a 0b1";
}
} // namespace

// The selected financial data record and the barcode lines of a statement.
class TestT2125Filing : public QObject
{
    Q_OBJECT

private slots:
    void businessRecord();
    void professionalAndPartners();
    void commissionAccountingMethod();
    void websites();
};

void TestT2125Filing::businessRecord()
{
    TaxData_T2125_New f{ENUMTYPE_FORM(FORM_T2125)};
    identify(f);
    f.fld_IsBusiOrProf = 0;
    f.fld_accountmethod = 1;
    f.m_wsBusiness.fld_ws_a = 50000.0;
    f.fld_busi_gst = 2000.0;
    f.fld_exp_8521 = 1000.0;
    f.fld_exp_8810 = 500.0;
    f.fld_8320 = 100.0;
    f.Calculate01();
    // 8299 = 48,000; 8518 = 100; 8519 = 47,900; 9368 = 1,500; 9369 = 9946 = 46,400.
    const QString expected = QStringLiteral(
        "<sfd:BusinessActivityData>\n"
        "<sfd:AccountingMethodCode>1</sfd:AccountingMethodCode>\n"
        "<sfd:BusinessNumber>123456789RT0001</sfd:BusinessNumber>\n"
        "<sfd:NAICSCode>541510</sfd:NAICSCode>\n"
        "<sfd:BusinessName>Pine &amp; &lt;Oak&gt;</sfd:BusinessName>\n"
        "<sfd:PartnershipNumber></sfd:PartnershipNumber>\n"
        "<sfd:TaxShelterNumber></sfd:TaxShelterNumber>\n"
        "<sfd:BusinessAddress>\n"
        "<comm:BusinessAddressStreetText>12 Main St Ottawa</comm:BusinessAddressStreetText>\n"
        "<comm:AddressPostalCode>K1A0B1</comm:AddressPostalCode>\n"
        "</sfd:BusinessAddress>\n"
        "<sfd:FiscalPeriodStartDate>2024-01-01</sfd:FiscalPeriodStartDate>\n"
        "<sfd:FiscalPeriodEndDate>2024-12-31</sfd:FiscalPeriodEndDate>\n"
        "<_08000>48000</_08000>\n"
        "<_08299>48000</_08299>\n"
        "<_08320>100</_08320>\n"
        "<_08518>100</_08518>\n"
        "<_08519>47900</_08519>\n"
        "<_08521>1000</_08521>\n"
        "<_08810>500</_08810>\n"
        "<_09368>1500</_09368>\n"
        "<_09369>46400</_09369>\n"
        "<_09946>46400</_09946>\n"
        "</sfd:BusinessActivityData>\n");
    QCOMPARE(record(f), expected);
}

// An owner at 50 % with one partner at 50 %; a professional statement files
// no cost of goods sold.
void TestT2125Filing::professionalAndPartners()
{
    TaxData_T2125_New f{ENUMTYPE_FORM(FORM_T2125)};
    identify(f);
    f.fld_town = "";
    f.fld_percentowner = 50.0;
    f.fld_bLastYear = 1;
    f.m_coOwners[0].firstName = "Ann";
    f.m_coOwners[0].lastName = "Lee";
    f.m_coOwners[0].percent = 50.0;
    f.m_coOwners[1].firstName = "Nobody";  // 0 %: left out
    f.fld_8300 = 100.0;
    const QString xml = record(f);
    QVERIFY(xml.startsWith(QStringLiteral("<sfd:ProfessionalActivityData>\n")));
    QVERIFY(xml.contains(QStringLiteral("<comm:BusinessAddressStreetText>12 Main St</comm:BusinessAddressStreetText>")));
    QVERIFY(xml.contains(QStringLiteral("<sfd:BusinessOwnershipPercent>5000</sfd:BusinessOwnershipPercent>\n"
                                        "<sfd:FinalBusinessYearIndicator>1</sfd:FinalBusinessYearIndicator>\n"
                                        "<sfd:PartnerCoOwnerData>\n<sfd:PartnerName>\n"
                                        "<comm:GivenName>Ann</comm:GivenName>\n<comm:FamilyName>Lee</comm:FamilyName>\n"
                                        "</sfd:PartnerName>\n"
                                        "<sfd:PartnerBusinessOwnershipPercent>500000</sfd:PartnerBusinessOwnershipPercent>\n"
                                        "</sfd:PartnerCoOwnerData>\n")));
    QCOMPARE(xml.count(QStringLiteral("<sfd:PartnerCoOwnerData>")), 1);
    QVERIFY(!xml.contains(QStringLiteral("_08300")));
    QVERIFY(xml.endsWith(QStringLiteral("</sfd:ProfessionalActivityData>\n")));

    f.fld_percentowner = 33.335;
    QVERIFY(record(f).contains(QStringLiteral("<sfd:BusinessOwnershipPercent>3333</sfd:BusinessOwnershipPercent>")));
    f.fld_percentowner = 100.0;
    QVERIFY(!record(f).contains(QStringLiteral("PartnerCoOwnerData")));

    // The barcode takes the same lines, by code.
    f.fld_IsBusiOrProf = 0;
    NetfileGenObjParamStru block;
    block.barcodeData = true;
    f.WriteFreeData(1, block);
    QCOMPARE(block.valueOf(8300), CString("100"));
    QVERIFY(block.xml.isEmpty());
}

void TestT2125Filing::commissionAccountingMethod()
{
    TaxData_T2125_New commission{ENUMTYPE_FORM(FORM_T2125_COMMISSION)};
    commission.fld_accountmethod = 1;
    QVERIFY(record(commission).contains(QStringLiteral("<sfd:AccountingMethodCode>2</sfd:AccountingMethodCode>")));
    commission.fld_accountmethod = 0;
    QVERIFY(record(commission).contains(QStringLiteral("<sfd:AccountingMethodCode>1</sfd:AccountingMethodCode>")));
}

void TestT2125Filing::websites()
{
    TaxData_T2125_New f{ENUMTYPE_FORM(FORM_T2125)};
    f.fld_http_1 = " https://example.test/?a=1&b=2 ";
    f.fld_webincome_percent = 40.0;
    QVERIFY(!record(f).contains(QStringLiteral("WebPage")));
    f.fld_websites = 2.0;
    const QString xml = record(f);
    QVERIFY(xml.contains(QStringLiteral("<sfd:IncomeEarnedWebPageCount>2</sfd:IncomeEarnedWebPageCount>\n"
                                        "<sfd:WebPageAddressText>https://example.test/?a=1&amp;b=2</sfd:WebPageAddressText>\n"
                                        "<sfd:InternetGrossIncomePercentage>040</sfd:InternetGrossIncomePercentage>\n")));
    QCOMPARE(xml.count(QStringLiteral("<sfd:WebPageAddressText>")), 1);
    // A control character cannot be carried in XML: it is dropped.
    f.fld_businessname = QStringLiteral("A\x01" "B");
    QVERIFY(record(f).contains(QStringLiteral("<sfd:BusinessName>AB</sfd:BusinessName>")));
}

QTEST_GUILESS_MAIN(TestT2125Filing)
#include "tst_t2125_filing.moc"
