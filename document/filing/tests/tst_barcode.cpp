// The barcode section of the return file: the T1 text, the free data, the
// statements' texts and their count, byte for byte against golden files, and
// reading it back (bounded, skipped).
#include "FilingFixture.h"
#include "FixedBarcode.h"
#include "t2091/TaxData_T2091.h"
#include "BarcodeSection.h"
#include "Netfile.h"
#include "ScriptedPrompts.h"
#include "t2125/TaxData_T2125_New.h"
#include "t776/TaxData_T776New.h"
#include "T776Scenario.h"
#include <limits>

using FreeDataEntries = std::vector<NetfileGenObjParamStru::Entry>;
Q_DECLARE_METATYPE(FreeDataEntries)

using namespace CalcTest;
using FilingTest::StatementFixture;

namespace {
constexpr int kT776 = 12, kT2125 = 125, kT5013 = 38, kT777 = 59, kT777Covid = 179;

// An eligible taxpayer with a T4 (Ontario unless said), calculated; a bankrupt
// one went bankrupt on 1 April 2024 and earned postBankrupt after that.
std::unique_ptr<CFamilyTaxData> eligibleReturn(ENUMTYPE_PROVINCE province = PROV_ON, bool bankrupt = false,
                                               double postBankrupt = 0.0)
{
    auto family = newFamily(false, province);
    TaxData_T1New* t1 = family->getCurIndvTaxData()->t1();
    t1->fld_SinNum = "130692544";
    t1->fld_Addr = "12 Elm Street";
    t1->fld_LargerCity = "Kingston";
    t1->fld_iProvResidence = province;
    if (bankrupt) {
        t1->fld_bBankrupt = 1;
        t1->fld_BankruptDate = QDate(2024, 4, 1);
        t1->fld_PostBankruptNetIncome = postBankrupt;
    }
    t1->fld_PostCode = "K7L 3N6";
    t1->fld_Phone = "(613) 555-0142";
    t1->fld_nLanguage = 0;
    t1->fld_nCitizen = 0;
    t1->fld_nElectoral = 1;
    t1->fld_iHomeAddrSameAsMailAddr = 0;
    t1->fld_EfilerID = "A1B2C";
    addT4(*family->getCurIndvTaxData())->box_14 = 52000.0;
    if (!calculateFamily(*family))
        return nullptr;
    return family;
}

QByteArray sectionOf(IndividualTaxData& person)
{
    QByteArray bytes;
    {
        MyDataStream ar(&bytes);
        BarcodeSection(person).write(ar);
    }
    return bytes;
}

qint32 intAt(const QByteArray& bytes, int offset)
{
    qint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint8(bytes[offset + i]);
    return v;
}

// The statement texts' count stored after the T1 text.
qint32 storedCount(const QByteArray& section) { return intAt(section, 4 + intAt(section, 0)); }

NetfileGenObjParamStru::Entry entry(int code, int kind, double value, const char* text = "")
{
    return {code, text, kind, value};
}
} // namespace

class TestBarcode : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { FilingTest::installSettings(); }

    void freeDataText_data()
    {
        QTest::addColumn<FreeDataEntries>("entries");
        QTest::addColumn<QByteArray>("text");
        using K = NetfileGenObjParamStru;
        QTest::newRow("every kind, in code order")
            << FreeDataEntries{entry(61020, K::Numeric, 1), entry(10100, K::Dollars, 50000.75),
                                     entry(58240, K::DollarsAndCents, 1234.56), entry(22100, K::Dollars, -12.3),
                                     entry(48900, K::Text, 0, "A1B2C")}
            << QByteArray("1010050000-22100&12-48900A1B2C-58240123456-610201");
        // Cents are rounded, not cut: 19.99 x 100 is 1998.9999... in binary.
        QTest::newRow("19.99") << FreeDataEntries{entry(58240, K::DollarsAndCents, 19.99)}
                               << QByteArray("582401999");
        QTest::newRow("4.35") << FreeDataEntries{entry(58240, K::DollarsAndCents, 4.35)}
                              << QByteArray("58240435");
        QTest::newRow("0.29") << FreeDataEntries{entry(58240, K::DollarsAndCents, 0.29)}
                              << QByteArray("5824029");
        QTest::newRow("12.50") << FreeDataEntries{entry(58240, K::DollarsAndCents, 12.5)}
                               << QByteArray("582401250");
        QTest::newRow("empty") << FreeDataEntries{} << QByteArray();
    }
    void freeDataText()
    {
        QFETCH(FreeDataEntries, entries);
        NetfileGenObjParamStru block;
        block.entries = entries;
        QTEST(renderFreeData(block), "text");
    }

    void writersKeepKindAndAmount()
    {
        NetfileGenObjParamStru block;
        NETFILE_DOLLARCENT_VALUE_Func(58240, 19.99, block);
        NETFILE_DOLLAR_VALUE_Func(10100, 50000.75, block);  // filed as 50000, the cents dropped
        NETFILE_DOLLAR_VALUE_Func(22100, -12.3, block);
        QCOMPARE(block.valueOf(10100), CString("50000"));
        QCOMPARE(renderFreeData(block), QByteArray("1010050000-22100&12-582401999"));
    }

    // Whole-dollar lines drop the cents (toward zero) in the filing text and
    // in the barcode alike; an amount taken to the cent first, so a sum a
    // hair below a whole dollar is that dollar.
    void wholeDollarsDropTheCents_data()
    {
        QTest::addColumn<bool>("zeroThenOne");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("filed");   // empty: not written
        QTest::addColumn<QByteArray>("barcode");
        QTest::newRow("50000.75") << false << 50000.75 << "50000" << QByteArray("1010050000");
        QTest::newRow("50000.50") << false << 50000.5 << "50000" << QByteArray("1010050000");
        QTest::newRow("50000.49") << false << 50000.49 << "50000" << QByteArray("1010050000");
        QTest::newRow("-12.99") << false << -12.99 << "-12" << QByteArray("10100&12");
        QTest::newRow("a sum just below 20") << false << 19.9999999999 << "20" << QByteArray("1010020");
        QTest::newRow("the largest amount") << false << 999999999999.99 << "999999999999"
                                            << QByteArray("10100999999999999");
        QTest::newRow("0.99") << false << 0.99 << QString() << QByteArray();
        QTest::newRow("0.99, zero then one") << true << 0.99 << "1" << QByteArray("101001");
        QTest::newRow("1.99, zero then one") << true << 1.99 << "1" << QByteArray("101001");
        QTest::newRow("-0.75, zero then one") << true << -0.75 << QString() << QByteArray();
    }
    void wholeDollarsDropTheCents()
    {
        QFETCH(bool, zeroThenOne);
        QFETCH(double, value);
        QFETCH(QString, filed);
        NetfileGenObjParamStru block;
        block.xmlMode = true;
        if (zeroThenOne)
            NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(10100, value, block);
        else
            NETFILE_DOLLAR_VALUE_Func(10100, value, block);
        QCOMPARE(QString(block.valueOf(10100)), filed);
        QCOMPARE(QString(block.xml).contains(QStringLiteral("<_10100>%1</_10100>").arg(filed)), !filed.isEmpty());
        QTEST(renderFreeData(block), "barcode");
        QVERIFY(block.unfilable.empty());
    }

    // A value no filing format can carry is never converted: its code is left
    // out and listed, so the return is not filed with a wrong amount.
    void writersNeverConvertWhatTheyCannotCarry_data()
    {
        QTest::addColumn<int>("writer");  // 0 dollars, 1 dollars if zero then one, 2 dollars and cents, 3 number
        QTest::addColumn<double>("value");
        const double inf = std::numeric_limits<double>::infinity();
        for (int writer = 0; writer < 4; ++writer) {
            QTest::addRow("writer %d, 1e308", writer) << writer << 1e308;
            QTest::addRow("writer %d, -infinity", writer) << writer << -inf;
            QTest::addRow("writer %d, NaN", writer) << writer << std::numeric_limits<double>::quiet_NaN();
            QTest::addRow("writer %d, a trillion", writer) << writer << 1e12;
        }
    }
    void writersNeverConvertWhatTheyCannotCarry()
    {
        QFETCH(int, writer);
        QFETCH(double, value);
        NetfileGenObjParamStru block;
        NETFILE_DOLLAR_VALUE_Func(10100, 100.0, block);
        switch (writer) {
        case 0: NETFILE_DOLLAR_VALUE_Func(15000, value, block); break;
        case 1: NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(15000, value, block); break;
        case 2: NETFILE_DOLLARCENT_VALUE_Func(15000, value, block); break;
        case 3: NETFILE_NUMERIC_VALUE_Func(15000, value, block); break;
        }
        QVERIFY(!block.has(15000));
        QCOMPARE(block.unfilable, std::vector<int>{15000});
        QCOMPARE(renderFreeData(block), QByteArray("10100100"));
        // The largest amount itself is filed.
        NETFILE_DOLLARCENT_VALUE_Func(26000, 999999999999.99, block);
        QCOMPARE(block.valueOf(26000), CString("999999999999.99"));
    }

    void ownershipPercent_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QByteArray>("owner");
        QTest::addColumn<QByteArray>("coOwner");
        QTest::newRow("100") << 100.0 << QByteArray("0000") << QByteArray("000000");
        QTest::newRow("50") << 50.0 << QByteArray("5000") << QByteArray("500000");
        QTest::newRow("12.345") << 12.345 << QByteArray("1234") << QByteArray("123450");
        QTest::newRow("33.3333") << 33.3333 << QByteArray("3333") << QByteArray("333333");
    }
    void ownershipPercent()
    {
        QFETCH(double, percent);
        SFDBarcodeFixedData r;
        r.setOwnership(percent);
        r.setCoOwnerPercent(2, percent);
        QTEST(r.item(14).text(), "owner");
        QTEST(r.item(29).text(), "coOwner");
        QCOMPARE(r.OutputToMemoryBlock().size(), 564);
    }

    void notEligibleStoresOnlyZero_data()
    {
        QTest::addColumn<QString>("sin");
        QTest::addColumn<QDate>("departed");
        QTest::newRow("starting with 0") << "046454286" << QDate();
        QTest::newRow("nine zeros") << "000000000" << QDate();
        QTest::newRow("invalid") << "123456789" << QDate();
        QTest::newRow("empty") << "  " << QDate();
        QTest::newRow("emigrant") << "130692544" << QDate(2024, 8, 1);
    }
    void notEligibleStoresOnlyZero()
    {
        QFETCH(QString, sin);
        QFETCH(QDate, departed);
        auto family = eligibleReturn();
        QVERIFY(family);
        TaxData_T1New* t1 = family->getCurIndvTaxData()->t1();
        t1->fld_SinNum = sin;
        t1->fld_DODepart = departed;
        QCOMPARE(sectionOf(*family->getCurIndvTaxData()), QByteArray(4, '\0'));
        // In the file: the markers around the single 0, twenty bytes.
        const QByteArray marker(8, 'b');
        QVERIFY(DocTest::writeBytes(*family).contains(marker + QByteArray(4, '\0') + marker));
    }

    void sectionMatchesGolden_data()
    {
        QTest::addColumn<QList<int>>("types");  // statement forms in list order
        QTest::addColumn<QString>("golden");
        QTest::addColumn<int>("count");
        QTest::newRow("no statement") << QList<int>{} << "barcode_0.bin" << 0;
        QTest::newRow("one T776") << QList<int>{kT776} << "barcode_1.bin" << 1;
        // Stored in pass order: the rental statement first, whatever the list says.
        QTest::newRow("T2125 and T776") << QList<int>{kT2125, kT776} << "barcode_2.bin" << 2;
        QTest::newRow("three statements") << QList<int>{kT2125, kT2125, kT776} << "barcode_3.bin" << 0;
        QTest::newRow("T5013, two partnerships") << QList<int>{kT5013} << "barcode_t5013.bin" << 2;
        QTest::newRow("T777 and a COVID-19 T777") << QList<int>{kT777, kT777Covid} << "" << 1;
    }
    void sectionMatchesGolden()
    {
        QFETCH(QList<int>, types);
        QFETCH(QString, golden);
        auto family = eligibleReturn();
        QVERIFY(family);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        for (int type : types) {
            if (type == kT777Covid)
                QVERIFY(me.NewFormDataItem(ENUMTYPE_FORM(type), me.GetNextUniqueID(), true, 0, true));
            else
                FilingTest::addForm(me, new StatementFixture(type, 1000.25, type == kT5013 ? 2 : 1));
        }
        const QByteArray section = sectionOf(me);
        QTEST(int(storedCount(section)), "count");
        if (!golden.isEmpty())
            QVERIFY(FilingTest::matchesGolden(section, golden));
    }

    // A business statement's text as the section stores it: the fixed record
    // item by item, its free data and the end mark.
    void t2125StatementText()
    {
        auto family = eligibleReturn();
        QVERIFY(family);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        auto* f = static_cast<TaxData_T2125_New*>(
            FilingTest::addForm(me, new TaxData_T2125_New(ENUMTYPE_FORM(FORM_T2125))));
        f->fld_IsBusiOrProf = 0;
        f->fld_SIN = "130692544";
        f->fld_industrycode = "5415";
        f->fld_businessname = "Pine & Oak";
        f->fld_businessaddr = "12 Main St";
        f->fld_postcode = "k1a 0b1";
        f->fld_percentowner = 50.0;
        f->fld_GSTNumber = "123456789RT0001";
        f->fld_websites = 2.0;
        f->fld_http_1 = "https://a.test";
        f->fld_webincome_percent = 45.0;
        f->m_coOwners[0].firstName = "Ann";
        f->m_coOwners[0].lastName = "Lee";
        f->m_coOwners[0].percent = 50.0;
        f->fld_8000 = 50000.0;
        f->fld_8299 = 48000.0;
        f->fld_9369 = -1200.0;
        const QByteArray blanks30(30, ' ');
        const QByteArray expected = QByteArray("03" "01" "02" "  " "1" "541500" "130692544")
                                    + "Pine & Oak" + QByteArray(20, ' ') + "12 Main St" + QByteArray(20, ' ')
                                    + "K1A0B1" "20240101" "20241231" "000000000" "5000" + QByteArray(8, ' ')
                                    + "2" "123456789RT0001" "2   " + "https://a.test" + QByteArray(82, ' ')
                                    + QByteArray(96, ' ') + " 45"
                                    + "Ann" + QByteArray(27, ' ') + "Lee" + QByteArray(27, ' ') + "00000000" "500000"
                                    + blanks30 + blanks30 + "00000000" "000000"
                                    + blanks30 + blanks30 + "00000000" "000000"
                                    + "800050000-829948000-9369&1200-EOD";
        QCOMPARE(expected.size(), 564 + 33);
        const std::vector<QByteArray> texts = BarcodeSection(me).statementTexts();
        QCOMPARE(int(texts.size()), 1);
        QCOMPARE(texts[0], expected);
        const QByteArray section = sectionOf(me);
        QCOMPARE(int(storedCount(section)), 1);
        QVERIFY(section.endsWith(expected));
        QVERIFY(section == sectionOf(me));
    }

    // A rental statement's text: code 01, the identification of the rental,
    // the free data in code order and the end mark; none for a bankrupt.
    void t776StatementText_data()
    {
        QTest::addColumn<bool>("bankrupt");
        QTest::newRow("filing") << false;
        QTest::newRow("bankrupt") << true;
    }
    void t776StatementText()
    {
        QFETCH(bool, bankrupt);
        auto family = eligibleReturn(PROV_ON, bankrupt);
        QVERIFY(family);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        auto* f = static_cast<TaxData_T776New*>(FilingTest::addForm(me, new TaxData_T776New));
        fillT776Scenario(*f);
        identifyT776(*f);
        f->fld_SIN = "130692544";
        f->fld_businessname = "A & B <Co>";
        f->Calculate01();
        const std::vector<QByteArray> texts = BarcodeSection(me).statementTexts();
        if (bankrupt) {
            QVERIFY(texts.empty());
            return;
        }
        const QByteArray blanks30(30, ' ');
        const QByteArray coOwner = blanks30 + blanks30 + "00000000" "000000";
        // Sole proprietor: 9369 13,000, 9936 7,500, 9946 5,500 (worked in the form's suite).
        const QByteArray expected = QByteArray("03" "01" "01" "  " "0" "531111" "130692544")
                                    + "A & B <Co>" + QByteArray(20, ' ') + "12 Elm Street" + QByteArray(17, ' ')
                                    + "K7L3N6" "20240101" "20241231" "000000000" "0000" + QByteArray(8, ' ')
                                    + "2" "123456789RT0001" + QByteArray(4 + 96 + 96 + 3, ' ') + coOwner + coOwner
                                    + coOwner
                                    + "81406000-814124000-829924000-86901200-87106000-91803000-92201800-93654000-"
                                      "93661000-9367500-936913000-99367500-99465500-EOD";
        QCOMPARE(int(texts.size()), 1);
        QCOMPARE(texts[0].left(564), expected.left(564));
        QCOMPARE(texts[0], expected);
    }

    // Each designation is a statement text of its own, in the order the
    // forms were added: code 11 for a T2091(IND), 12 for a T1255, the
    // non-business items and the three codes as free data.
    void designationStatementTexts()
    {
        auto family = eligibleReturn();
        QVERIFY(family);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        for (int type : {FORM_T2091, FORM_T1255}) {
            auto* f = static_cast<TaxData_T2091*>(FilingTest::addForm(me, new TaxData_T2091(ENUMTYPE_FORM(type))));
            f->fld_9955 = "2012";
            f->fld_9954 = 900000;
            f->fld_year1 = 8;
            f->Calculate01();
        }
        const std::vector<QByteArray> texts = BarcodeSection(me).statementTexts();
        QCOMPARE(int(texts.size()), 2);
        QCOMPARE(texts[0].left(6), QByteArray("030111"));
        QCOMPARE(texts[1].left(6), QByteArray("030212"));
        for (const QByteArray& text : texts) {
            QCOMPARE(text.size(), 564 + int(qstrlen("9954900000-99552012-995608-EOD")));
            QVERIFY(text.endsWith("9954900000-99552012-995608-EOD"));
        }
    }

    // The statement code: a business "02", a profession "03", a commission
    // statement "02" whatever it holds.
    void t2125StatementCode_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("profession");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("business") << int(FORM_T2125) << 0 << QByteArray("02");
        QTest::newRow("profession") << int(FORM_T2125) << 1 << QByteArray("03");
        QTest::newRow("commission") << int(FORM_T2125_COMMISSION) << 1 << QByteArray("02");
    }
    void t2125StatementCode()
    {
        QFETCH(int, type);
        QFETCH(int, profession);
        auto family = eligibleReturn();
        QVERIFY(family);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        auto* f = static_cast<TaxData_T2125_New*>(FilingTest::addForm(me, new TaxData_T2125_New(ENUMTYPE_FORM(type))));
        f->fld_IsBusiOrProf = profession;
        const std::vector<QByteArray> texts = BarcodeSection(me).statementTexts();
        QCOMPARE(int(texts.size()), 1);
        QTEST(texts[0].mid(4, 2), "code");
        QVERIFY(texts[0].endsWith("-EOD"));
    }

    void t1RecordItems()
    {
        auto family = eligibleReturn();
        QVERIFY(family);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        TaxData_T1New* t1 = me.t1();
        t1->fld_Addr = "12 Elm Street   ";
        t1->fld_LargerPOBox = "PO Box 7";
        t1->fld_Addr_RR = "3";
        t1->fld_bBankrupt = 1;
        t1->fld_BankruptDate = QDate(2024, 4, 1);
        t1->fld_PostBankruptNetIncome = 0.0;
        const QByteArray section = sectionOf(me);
        const QByteArray text = section.mid(4, intAt(section, 0));
        // Item 14 from position 136 (60 wide), item 28 at 385, item 29 from 386.
        QCOMPARE(text.mid(135, 60).trimmed(), QByteArray("12 Elm Street PO Box 7 RR 3"));
        QCOMPARE(text.mid(384, 1), QByteArray("1"));
        QCOMPARE(text.mid(385, 9), QByteArray("000000001"));
        // Single: no spouse SIN or name, no spouse amounts.
        QCOMPARE(text.mid(36, 9), QByteArray("000000000"));
        QCOMPARE(text.mid(45, 4), QByteArray("    "));
        QVERIFY(text.endsWith("-EOD"));
        QVERIFY(text.contains("-48900A1B2C-"));
    }

    // Item 30 (from position 395, nine wide): a Manitoba bankrupt's adjusted
    // family income from the Manitoba credit form, by the item 29 rounding.
    void manitobaFamilyIncomeItem_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<bool>("bankrupt");
        QTest::addColumn<QByteArray>("item30");
        // MB479 lines 1 to 6 of a single person: line 23600 52,000.00 + the
        // post-bankruptcy net income 8,000.40 = 60,000.40, sent as 60000.
        QTest::newRow("Manitoba bankrupt") << int(PROV_MB) << true << QByteArray("000060000");
        QTest::newRow("Manitoba, not bankrupt") << int(PROV_MB) << false << QByteArray("000000000");
        QTest::newRow("Ontario bankrupt") << int(PROV_ON) << true << QByteArray("000000000");
    }
    void manitobaFamilyIncomeItem()
    {
        QFETCH(int, province);
        QFETCH(bool, bankrupt);
        auto family = eligibleReturn(ENUMTYPE_PROVINCE(province), bankrupt, 8000.40);
        QVERIFY(family);
        IndividualTaxData& me = *family->getCurIndvTaxData();
        // What the Manitoba plug-in's credit step leaves on the T1 (its own suite
        // checks that); the test plug-ins leave nothing.
        me.t1()->m_manitobaAdjustedFamilyIncome = 60000.40;
        const QByteArray section = sectionOf(me);
        const QByteArray text = section.mid(4, intAt(section, 0));
        QCOMPARE(text.mid(384, 1), QByteArray(bankrupt ? "1" : "0"));
        QTEST(text.mid(394, 9), "item30");
    }

    void savingTwiceGivesTheSameBytesAndLoads()
    {
        auto family = eligibleReturn();
        QVERIFY(family);
        const QByteArray first = DocTest::writeBytes(*family);
        QVERIFY(!first.isEmpty());
        QCOMPARE(DocTest::writeBytes(*family), first);
        int result = 0;
        auto loaded = DocTest::readBytes(first, result);
        QCOMPARE(result, 0);
        QCOMPARE(QString(loaded->getCurIndvTaxData()->t1()->fld_SinNum.str()), QString("130692544"));
    }

    void damagedLengthIsRefusedWithoutAllocating()
    {
        auto family = eligibleReturn();
        QVERIFY(family);
        QByteArray bytes = DocTest::writeBytes(*family);
        const int at = bytes.indexOf(QByteArray(8, 'b') + QByteArray(1, '\0'));
        QVERIFY(at > 0);
        DocTest::putInt(bytes, at + 8, 0x7ffffff0);
        ScriptedPrompts prompts;
        int result = 0;
        DocTest::readBytes(bytes, result);
        QVERIFY(result != 0);
        QCOMPARE(prompts.shown.size(), 1);
    }
};

QTEST_MAIN(TestBarcode)
#include "tst_barcode.moc"
