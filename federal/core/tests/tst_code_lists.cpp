#include "CodeLists.h"
#include <QtTest>

namespace {
QString fixture(const char* name)
{
    return qEnvironmentVariable("QL_TEST_DATA") + QLatin1Char('/') + QLatin1String(name);
}

void forgetAgriStabilityLists()
{
    g_T1163_Commodity_List.clear();
    g_T1273_Inventory_List.clear();
    bCAISListInited = false;
}
}

class TestCodeLists : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase() { resetCodeListPaths(); }
    void naicsReadsTheListOnlyWhenNeeded();
    void naicsCodes_data();
    void naicsCodes();
    void commodityCodes_data();
    void commodityCodes();
    void inventoryCodes_data();
    void inventoryCodes();
    void otherInfoCodes_data();
    void otherInfoCodes();
    void repeatedCodesAreStoredOnce();
    void emptyCodeLoadsNothing();
    void missingListsAsEmptySets();
    void rereadingReloads();
    void shippedResources();
};

void TestCodeLists::init()
{
    setCodeListPaths(fixture("commodity-small.txt"), fixture("inventory-small.txt"),
                     QString::fromLatin1(kIndustryCodeListPath));
    forgetAgriStabilityLists();
}

void TestCodeLists::naicsReadsTheListOnlyWhenNeeded()
{
    // Runs first: nothing has read the 2022 list yet.
    QVERIFY(!s_industrycode_list_inited);
    QVERIFY(!CheckNAICS("54131"));
    QVERIFY(!CheckNAICS("5413100"));
    QVERIFY(!CheckNAICS(""));
    QVERIFY(!CheckNAICS(nullptr));
    QVERIFY(!s_industrycode_list_inited);
    QVERIFY(CheckNAICS("541310"));   // built-in table
    QVERIFY(!s_industrycode_list_inited);
    QVERIFY(CheckNAICS("111110"));   // 2022 list only
    QVERIFY(s_industrycode_list_inited);
    QCOMPARE(s_industrycode_list.size(), size_t(923));
}

void TestCodeLists::naicsCodes_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("built-in first row") << QByteArray("541310") << true;
    QTest::newRow("built-in older code") << QByteArray("441100") << true;
    QTest::newRow("built-in empty description") << QByteArray("323113") << true;
    QTest::newRow("2022 list") << QByteArray("111110") << true;
    QTest::newRow("2022 list last line") << QByteArray("919110") << true;
    QTest::newRow("unknown") << QByteArray("999999") << false;
    QTest::newRow("trailing blank") << QByteArray("541310 ") << false;
    QTest::newRow("leading blank") << QByteArray(" 54131") << false;
    QTest::newRow("letters") << QByteArray("ABCDEF") << false;
}

void TestCodeLists::naicsCodes()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, valid);
    QCOMPARE(CheckNAICS(code.constData()), valid);
}

void TestCodeLists::commodityCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("002") << "002" << true;
    QTest::newRow("764") << "764" << true;
    QTest::newRow("100") << "100" << true;
    QTest::newRow("2 without zeros") << "2" << false;
    QTest::newRow("765") << "765" << false;
    QTest::newRow("0002") << "0002" << false;
    QTest::newRow("blank around") << " 002" << false;
}

void TestCodeLists::commodityCodes()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    CString c(code);
    QCOMPARE(IsValidT1163CommodityOrProgramPaymentCode(c), valid);
}

void TestCodeLists::inventoryCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("5170") << "5170" << true;
    QTest::newRow("4980") << "4980" << true;
    QTest::newRow("8972") << "8972" << true;
    QTest::newRow("leading zero") << "05170" << false;
    QTest::newRow("absent") << "5171" << false;
    QTest::newRow("commodity code") << "764" << false;
}

void TestCodeLists::inventoryCodes()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    CString c(code);
    QCOMPARE(IsValidT1273InventoryCode(c), valid);
}

void TestCodeLists::otherInfoCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("program payment 410") << "410" << true;
    QTest::newRow("program payment 499") << "499" << true;
    QTest::newRow("expense 9661") << "9661" << true;
    QTest::newRow("expense 9953") << "9953" << true;
    QTest::newRow("commodity as written") << "2" << true;
    QTest::newRow("commodity 764") << "764" << true;
    QTest::newRow("commodity padded") << "002" << false;
    QTest::newRow("unknown") << "9999" << false;
    QTest::newRow("inventory code") << "5170" << false;
}

void TestCodeLists::otherInfoCodes()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    CString c(code);
    QCOMPARE(IsValidT1273OtherInfoCode(c), valid);
}

void TestCodeLists::repeatedCodesAreStoredOnce()
{
    InitCAISList();
    QVERIFY(bCAISListInited);
    // Code 2 on three lines, 764 on two, 100 once; headings add nothing.
    QCOMPARE(g_T1163_Commodity_List, (std::set<CString>{CString("100"), CString("2"), CString("764")}));
    QCOMPARE(g_T1273_Inventory_List, (std::set<CString>{CString("4980"), CString("5170"), CString("8972")}));
}

void TestCodeLists::emptyCodeLoadsNothing()
{
    CString empty;
    QVERIFY(IsValidT1163CommodityOrProgramPaymentCode(empty));
    QVERIFY(IsValidT1273InventoryCode(empty));
    QVERIFY(IsValidT1273OtherInfoCode(empty));
    QVERIFY(!bCAISListInited);
    QVERIFY(g_T1163_Commodity_List.empty());
}

void TestCodeLists::missingListsAsEmptySets()
{
    setCodeListPaths(fixture("no-such-list.txt"), fixture("no-such-list.txt"),
                     QString::fromLatin1(kIndustryCodeListPath));
    CString commodity("002"), inventory("5170"), other("12345");
    QVERIFY(!IsValidT1163CommodityOrProgramPaymentCode(commodity));
    QVERIFY(bCAISListInited);  // set even though nothing was read
    QVERIFY(!IsValidT1273InventoryCode(inventory));
    QVERIFY(IsValidT1273OtherInfoCode(other));
}

void TestCodeLists::rereadingReloads()
{
    InitCAISList();
    QCOMPARE(g_T1163_Commodity_List.size(), size_t(3));
    // Later calls of InitCAISList keep the loaded sets...
    setCodeListPaths(fixture("inventory-small.txt"), fixture("commodity-small.txt"),
                     QString::fromLatin1(kIndustryCodeListPath));
    InitCAISList();
    QCOMPARE(g_T1163_Commodity_List.size(), size_t(3));
    // ...while an explicit read replaces the set.
    ReadT1163CommodityList();
    QCOMPARE(g_T1163_Commodity_List, (std::set<CString>{CString("4980"), CString("5170"), CString("8972")}));
}

void TestCodeLists::shippedResources()
{
    // The library ships both AgriStability lists: the commodity codes 2 to 763
    // (the fixed purchase row's 575 among them) and the inventory codes 4980
    // to 8972. Commodity codes compare as three digits.
    resetCodeListPaths();
    forgetAgriStabilityLists();
    CString padded("002"), bare("2"), pointOfSale("575"), wheat("010"), absent("024");
    QVERIFY(IsValidT1163CommodityOrProgramPaymentCode(padded));
    QVERIFY(!IsValidT1163CommodityOrProgramPaymentCode(bare));
    QVERIFY(IsValidT1163CommodityOrProgramPaymentCode(pointOfSale));
    QVERIFY(IsValidT1163CommodityOrProgramPaymentCode(wheat));
    QVERIFY(!IsValidT1163CommodityOrProgramPaymentCode(absent));
    QCOMPARE(g_T1163_Commodity_List.size(), size_t(439));
    QCOMPARE(g_T1273_Inventory_List.size(), size_t(1390));
    QVERIFY(g_T1273_Inventory_List.count(CString("4980")) && g_T1273_Inventory_List.count(CString("8972")));
    CString inventory("4980");
    QVERIFY(IsValidT1273InventoryCode(inventory));
}

QTEST_GUILESS_MAIN(TestCodeLists)
#include "tst_code_lists.moc"
