#include "Netfile.h"
#include "TaxData_T1New.h"
#include <QtTest>
#include <functional>
#include <memory>

namespace {
using Setup = std::function<void(TaxData_T1New&)>;
using Codes = QList<QPair<int, QString>>;

Codes written(const NetfileGenObjParamStru& block)
{
    Codes out;
    for (const auto& e : block.entries)
        out << qMakePair(e.code, QString(e.text));
    return out;
}

// Single Ontario resident aged 44 (born 1980); nothing filled.
std::unique_ptr<TaxData_T1New> emptyReturn()
{
    auto t1 = std::make_unique<TaxData_T1New>();
    t1->setMainTaxProvince(PROV_ON);
    t1->fld_iProvResidence = PROV_ON;
    t1->fld_DOB = QDate(1980, 5, 1);
    t1->fld_nMaritalStatus = 5;
    t1->fld_nForeignProperty = 1;
    return t1;
}
}

Q_DECLARE_METATYPE(Setup)

class TestT1Netfile : public QObject
{
    Q_OBJECT
private slots:
    void filledReturnWritesCodesInOrder();
    void conditionalLines_data();
    void conditionalLines();
    void xmlCarriesTheSameLines();
};

void TestT1Netfile::filledReturnWritesCodesInOrder()
{
    auto t1 = emptyReturn();
    TaxData_T1New& t = *t1;
    t.m_factualResident = true;
    t.fld_101 = 52345.67;          // whole dollars, the cents dropped: 52345
    t.fld_ws_5347 = 120;
    t.fld_104 = 1500;
    t.fld_121 = 250.40;            // 250
    t.fld_122 = 3000;
    t.m_ws12200.fld_5330 = 1;      // tax shelter answer "no": indicator 2
    t.fld_130 = 75;
    t.fld_150 = 57171.07;          // 57171
    t.fld_207 = 4000;              // 20700 without 20600: indicator 9922
    t.fld_208 = 2500;
    t.fld_222 = 1234.56;           // dollars and cents
    t.fld_252 = 5000;              // 5000 - 1000 - 1500 = 2500
    t.m_ws25200.fld_ws_5492 = 1000;
    t.m_ws25200.fld_ws_5496 = 1500;
    t.fld_260 = 45000;
    t.fld_300 = 15705;
    t.fld_30499 = 2;
    t.fld_308 = 3867.5;
    t.fld_310 = 1049.12;
    t.m_line41000Allowed = 75;
    t.fld_433 = 50;                // not written: 43100 is zero
    t.fld_434 = 10;
    t.fld_439 = 0.3;               // 0 whole dollars but positive: "1"
    t.fld_421 = 1133.12;
    t.fld_428 = 2000;
    t.fld_435 = 8000;
    t.fld_437 = 9000;
    t.fld_448 = 100;
    t.fld_483 = -500.25;           // refund
    t.m_amount53440 = 300.6;       // 300
    t.fld_m_bRefundTransfer = 1;
    t.fld_bCPPElection = 1;

    NetfileGenObjParamStru block;
    t.WriteNetfile(1, block);
    const Codes expected = {
        {17700, "5"},      {10100, "52345"},  {53470, "120"},    {10400, "1500"},   {12100, "250"},
        {12200, "3000"},   {53300, "2"},      {13000, "75"},     {15000, "57171"},  {9922, "1"},
        {20700, "4000"},   {20800, "2500"},   {22200, "1234.56"}, {25200, "2500"},  {54920, "1000"},
        {54960, "1500"},   {26000, "45000"},  {30000, "15705"},  {30499, "2"},      {30800, "3867.50"},
        {31000, "1049.12"}, {41000, "75.00"}, {43400, "10.00"},  {43900, "1"},      {42100, "1133.12"},
        {42800, "2000.00"}, {43500, "8000.00"}, {43700, "9000.00"}, {44800, "100.00"}, {48400, "500.25"},
        {53440, "300"},    {48800, "1"},      {26600, "2"},      {9906, "1"},
    };
    QCOMPARE(written(block), expected);
}

void TestT1Netfile::conditionalLines_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("flags");
    QTest::addColumn<Codes>("present");
    QTest::addColumn<QList<int>>("absent");
    auto row = [](const char* name, Setup s, Codes present, QList<int> absent, int flags = 1) {
        QTest::newRow(name) << s << flags << present << absent;
    };

    row("65 or older without OAS", [](TaxData_T1New& t) { t.fld_DOB = QDate(1959, 1, 1); }, {{9917, "1"}}, {11300});
    row("under 65 without OAS", [](TaxData_T1New&) {}, {}, {9917, 11300});
    row("OAS at 70", [](TaxData_T1New& t) { t.fld_DOB = QDate(1954, 1, 1); t.fld_113 = 8000; },
        {{11300, "8000"}}, {9917});
    row("20700 with 20600", [](TaxData_T1New& t) { t.fld_207 = 100; t.fld_206 = 50; },
        {{20600, "50"}, {20700, "100"}}, {9922});
    row("tax shelter answered yes", [](TaxData_T1New& t) { t.fld_122 = 10; t.m_ws12200.fld_5330 = 0; },
        {{53300, "1"}}, {});
    row("tax shelter unanswered", [](TaxData_T1New& t) { t.fld_122 = 10; }, {{53300, "2"}}, {});
    row("Quebec", [](TaxData_T1New& t) {
            t.setMainTaxProvince(PROV_QC);
            t.m_cppLine30800 = false;
            t.fld_308 = 100;
            t.fld_310 = 200;
            t.fld_421 = 300;
            t.fld_438 = 400;
            t.fld_440 = 500;
            t.m_ws43700.fld_ws_5349 = 600;
            t.m_ws43700.fld_ws_5350 = 700;
            t.m_wsLogging.fld_loggingtax = 10;
            t.m_wsLogging.fld_loggingincome = 90;
        }, {{50310, "100.00"}, {50320, "200.00"}, {43800, "400.00"}, {44000, "500.00"}, {53210, "10.00"}, {53670, "90"}},
        {30800, 31000, 42100, 53490, 53500, 53080, 53350});
    row("British Columbia logging", [](TaxData_T1New& t) {
            t.setMainTaxProvince(PROV_BC);
            t.m_wsLogging.fld_loggingtax = 10;
            t.m_wsLogging.fld_loggingincome = 90;
            t.m_ws43700.fld_ws_5349 = 600;
            t.m_ws43700.fld_ws_5350 = 700;
        }, {{53080, "10.00"}, {53350, "90"}, {53490, "600.00"}, {53500, "700"}}, {53210, 53670});
    row("Yukon", [](TaxData_T1New& t) {
            t.setMainTaxProvince(PROV_YT);
            t.fld_432 = 12;
            t.fld_441 = 34;
        }, {{43200, "12.00"}, {44100, "34.00"}}, {});
    row("Yukon lines elsewhere", [](TaxData_T1New& t) { t.fld_432 = 12; t.fld_441 = 34; }, {}, {43200, 44100});
    row("balance of zero", [](TaxData_T1New& t) { t.fld_483 = 0; }, {}, {48500});
    row("balance owing", [](TaxData_T1New& t) { t.fld_483 = 250; t.fld_465 = 40; }, {{48500, "250.00"}},
        {48400, 46500, 46600});
    row("Ontario refund with 46500", [](TaxData_T1New& t) {
            t.fld_483 = -100;
            t.fld_465 = 40;
            t.fld_466 = 40;
        }, {{48400, "100.00"}, {46500, "40.00"}, {46600, "40.00"}}, {48500});
    row("Ontario refund without 46500", [](TaxData_T1New& t) { t.fld_483 = -100; t.fld_466 = 40; },
        {{48400, "100.00"}}, {46500, 46600});
    row("British Columbia refund with 46500", [](TaxData_T1New& t) {
            t.setMainTaxProvince(PROV_BC);
            t.fld_483 = -100;
            t.fld_465 = 40;
        }, {{48400, "100.00"}}, {46500});
    row("spouse net income -1234.50", [](TaxData_T1New& t) {
            t.m_spouseRelated = true;
            t.m_wsSpouseInc.fld_SpouseIncomeLine236 = -1234.50;
        }, {{51051, "1235"}, {9918, "1"}}, {});
    row("spouse net income 0.40", [](TaxData_T1New& t) {
            t.m_spouseRelated = true;
            t.m_wsSpouseInc.fld_SpouseIncomeLine236 = 0.40;
        }, {{9918, "1"}}, {51051});
    row("spouse net income 0.60", [](TaxData_T1New& t) {
            t.m_spouseRelated = true;
            t.m_wsSpouseInc.fld_SpouseIncomeLine236 = 0.60;
        }, {}, {51051, 9918});
    row("widowed, spouse's loss", [](TaxData_T1New& t) {
            t.fld_nMaritalStatus = 2;
            t.m_wsSpouseInc.fld_SpouseIncomeLine236 = -10;
        }, {{51051, "10"}, {9918, "1"}}, {});
    row("spouse's loss on a single return", [](TaxData_T1New& t) { t.m_wsSpouseInc.fld_SpouseIncomeLine236 = -10; },
        {}, {51051, 9918});
    row("spouse lines when a spouse can be claimed", [](TaxData_T1New& t) {
            t.fld_nMaritalStatus = 1;
            t.m_wsSpouseInc.fld_SpouseIncomeLine236 = 20000;
            t.m_wsSpouseInc.fld_5230 = 100;
            t.m_wsSpouseInc.fld_5368 = 200;
            t.fld_spouse_RDSP_income = 300;
            t.fld_spouse_RDSP_repayment = 400;
        }, {{52300, "100"}, {53680, "200"}, {55370, "300"}, {55380, "400"}}, {51051, 9918});
    row("spouse lines without a spouse", [](TaxData_T1New& t) {
            t.m_wsSpouseInc.fld_5230 = 100;
            t.fld_spouse_RDSP_income = 300;
        }, {}, {52300, 55370});
    row("deceased beneficiary amount, EFILE", [](TaxData_T1New& t) {
            t.fld_DOD = QDate(2024, 6, 1);
            t.fld_ws_bTaxBnfry = 1;
            t.fld_ws_52080 = 1500;
        }, {{52080, "1500"}}, {});
    row("deceased beneficiary amount, not EFILE", [](TaxData_T1New& t) {
            t.fld_DOD = QDate(2024, 6, 1);
            t.fld_ws_bTaxBnfry = 1;
            t.fld_ws_52080 = 1500;
        }, {}, {52080}, 0);
    row("beneficiary amount of a living taxpayer", [](TaxData_T1New& t) {
            t.fld_ws_bTaxBnfry = 1;
            t.fld_ws_52080 = 1500;
        }, {}, {52080});
    row("immigrant non-resident incomes", [](TaxData_T1New& t) {
            t.fld_DOEntry = QDate(2024, 3, 1);
            t.m_ws15000.fld_5292 = 0.3;   // positive, rounds to 0: "1"
            t.m_ws15000.fld_5293 = -50;   // floored at 0: nothing
        }, {{52920, "1"}}, {52930, 52630});
    row("emigrant with spouse incomes", [](TaxData_T1New& t) {
            t.fld_DODepart = QDate(2024, 8, 1);
            t.fld_nMaritalStatus = 0;
            t.m_ws15000.fld_5292 = 1000;
            t.m_wsSpouseInc.fld_5263 = 2000;
            t.m_wsSpouseInc.fld_5267 = 3000;
        }, {{52920, "1000"}, {52630, "2000"}, {52670, "3000"}}, {});
    row("non-resident incomes of a resident", [](TaxData_T1New& t) { t.m_ws15000.fld_5292 = 1000; }, {}, {52920});
    row("foreign property yes", [](TaxData_T1New& t) { t.fld_nForeignProperty = 0; }, {{26600, "1"}}, {});
    row("T1139 amounts", [](TaxData_T1New& t) {
            t.m_t1139 = true;
            t.m_t1139Amount1 = 100;
            t.m_t1139Amount2 = 200;
        }, {{9900, "100"}, {9901, "200"}}, {});
    row("T1139 amounts without the statement", [](TaxData_T1New& t) { t.m_t1139Amount1 = 100; }, {}, {9900});
    row("43300 with 43100", [](TaxData_T1New& t) { t.fld_431 = 20; t.fld_433 = 0.4; },
        {{43100, "20.00"}, {43300, "1"}}, {});
    row("volunteer program", [](TaxData_T1New& t) { t.fld_m_bVolunteerProgram = 1; }, {{48700, "1"}}, {48800});
}

void TestT1Netfile::conditionalLines()
{
    QFETCH(Setup, setup);
    QFETCH(int, flags);
    QFETCH(Codes, present);
    QFETCH(QList<int>, absent);
    auto t1 = emptyReturn();
    setup(*t1);
    NetfileGenObjParamStru block;
    t1->WriteNetfile(static_cast<unsigned char>(flags), block);
    for (const auto& p : present) {
        QVERIFY2(block.has(p.first), qPrintable(QString::number(p.first)));
        QCOMPARE(QString(block.valueOf(p.first)), p.second);
    }
    for (int code : absent)
        QVERIFY2(!block.has(code), qPrintable(QString::number(code)));
    // Every code at most once.
    QSet<int> seen;
    for (const auto& e : block.entries) {
        QVERIFY2(!seen.contains(e.code), qPrintable(QString::number(e.code)));
        seen.insert(e.code);
    }
}

void TestT1Netfile::xmlCarriesTheSameLines()
{
    auto t1 = emptyReturn();
    t1->fld_101 = 1000;
    t1->fld_483 = 25.5;
    NetfileGenObjParamStru block;
    block.xmlMode = true;
    t1->WriteNetfile(1, block);
    QCOMPARE(QString(block.xml), QStringLiteral("<_10100>1000</_10100>\n<_48500>25.50</_48500>\n<_26600>2</_26600>\n"));
}

QTEST_GUILESS_MAIN(TestT1Netfile)
#include "tst_t1_netfile.moc"
