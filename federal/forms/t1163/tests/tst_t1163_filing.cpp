#include "Netfile.h"
#include "T1163Scenario.h"
#include <QtTest>

namespace {
QString filed(TaxData_T1163New& s)
{
    NetfileGenObjParamStru block;
    block.xmlMode = true;
    s.writeStatement(0, 1, block);
    return block.xml;
}
} // namespace

// The statement's selected financial data record.
class TestT1163Filing : public QObject
{
    Q_OBJECT

private slots:
    void soleProprietor();
    void share_data();
    void share();
};

// The scenario statement: recapture of 1,000 files on line 9575; the names
// are escaped; a sole proprietor files no share, no partners and no barcode.
void TestT1163Filing::soleProprietor()
{
    TaxData_T1163New s;
    fillT1163Scenario(s);
    s.fld_farmname = "Mac & Sons";
    s.fld_farmsteadprov = 1;
    s.fld_NISA_number = "12345678";
    s.fld_CompleteCycle = 0;
    s.fld_lastyear = 1;
    s.Calculate01();
    const QString xml = filed(s);
    QVERIFY(xml.startsWith(QStringLiteral("<sfd:AgriStabilityAgriInvestProgramFarmingData>\n"
                                          "<sfd:MainFarmsteadProvinceCode>AB</sfd:MainFarmsteadProvinceCode>\n"
                                          "<sfd:AccountingMethodCode>2</sfd:AccountingMethodCode>\n")));
    QVERIFY(xml.contains(QStringLiteral("<sfd:FarmName>Mac &amp; Sons</sfd:FarmName>")));
    QVERIFY(!xml.contains(QStringLiteral("BusinessOwnershipPercent")));
    QVERIFY(!xml.contains(QStringLiteral("PartnerCoOwnerData")));
    QVERIFY(xml.contains(QStringLiteral("<sfd:FinalBusinessYearIndicator>1</sfd:FinalBusinessYearIndicator>\n"
                                        "<sfd:ContactData>\n<sfd:ContactPersonIndicator>2</sfd:ContactPersonIndicator>\n"
                                        "</sfd:ContactData>\n")));
    QVERIFY(xml.contains(QStringLiteral("<sfd:ProductionCycleCompletionIndicator>1</sfd:ProductionCycleCompletionIndicator>\n"
                                        "<sfd:CommodityTotalReturnLine>\n<_09950>75000</_09950>\n")));
    QVERIFY(!xml.contains(QStringLiteral("ProductionCycleDisasterIndicator")));
    QVERIFY(xml.contains(QStringLiteral("<sfd:CommodityCode>010</sfd:CommodityCode>\n"
                                        "<sfd:CommodityAmount>70000</sfd:CommodityAmount>")));
    QVERIFY(xml.contains(QStringLiteral("<_09960>1500</_09960>\n<sfd:CommodityReturnLine>\n"
                                        "<sfd:CommodityCode>010</sfd:CommodityCode>\n")));
    QVERIFY(xml.contains(QStringLiteral("<_09540>2000</_09540>\n<_09575>1000</_09575>\n")));
    QVERIFY(xml.contains(QStringLiteral("<_09936>2400</_09936>")));
    QVERIFY(xml.contains(QStringLiteral("<_09959>78000</_09959>\n<_09968>25900</_09968>\n<_09969>52100</_09969>\n")));
    QVERIFY(xml.endsWith(QStringLiteral("<_09946>52100</_09946>\n</sfd:AgriStabilityAgriInvestProgramFarmingData>\n")));
    QCOMPARE(s.barcodeStatementCount(), 0);
}

void TestT1163Filing::share_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("percent");
    QTest::newRow("8.2") << 8.2 << "0820";
    QTest::newRow("99.99") << 99.99 << "9999";
    QTest::newRow("50") << 50.0 << "5000";
    QTest::newRow("0.5") << 0.5 << "0050";
}

// A partnership files the share in hundredths of a per cent and each partner
// of rows 1 to 5 with a share, in ten-thousandths.
void TestT1163Filing::share()
{
    QFETCH(double, share);
    TaxData_T1163New s;
    s.fld_soleowner = 1;
    s.fld_yourshare = share;
    s.m_partners[0].firstName = "Al";
    s.m_partners[0].lastName = "Roy & Co";
    s.m_partners[0].pin = "87654321";
    s.m_partners[0].share = 30.0;
    s.m_partners[1].lastName = "Nobody";
    s.m_partners[1].share = 0.005;
    s.m_partners[5].lastName = "Row six";
    s.m_partners[5].share = 10.0;
    s.Calculate01();
    const QString xml = filed(s);
    QFETCH(QString, percent);
    QVERIFY(xml.contains(QStringLiteral("<sfd:BusinessOwnershipPercent>%1</sfd:BusinessOwnershipPercent>").arg(percent)));
    QVERIFY(xml.contains(QStringLiteral("<sfd:PartnerCoOwnerData>\n<sfd:PartnerName>\n<comm:GivenName>Al</comm:GivenName>\n"
                                        "<comm:FamilyName>Roy &amp; Co</comm:FamilyName>\n</sfd:PartnerName>\n"
                                        "<sfd:PartnerPIN>87654321</sfd:PartnerPIN>\n"
                                        "<sfd:PartnerBusinessOwnershipPercent>300000</sfd:PartnerBusinessOwnershipPercent>\n")));
    QCOMPARE(xml.count(QStringLiteral("<sfd:PartnerCoOwnerData>")), 1);
    QVERIFY(!xml.contains(QStringLiteral("CommodityTotalReturnLine")));
}

QTEST_MAIN(TestT1163Filing)
#include "tst_t1163_filing.moc"
