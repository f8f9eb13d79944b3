#include "BarcodeSection.h"
#include "CalcFixture.h"
#include "Netfile.h"
#include "ReturnFiling.h"
#include "ScriptedPrompts.h"
#include "schedules/TaxData_Sch3.h"
#include "t5013/TaxData_Slip_T5013.h"
#include "t5013/TaxData_T5013.h"
#include <QTemporaryDir>

using namespace CalcTest;

namespace {
CTaxData_T5013* addSummary(IndividualTaxData& person)
{
    return dynamic_cast<CTaxData_T5013*>(person.GetFormData(ENUMTYPE_FORM(CTaxData_T5013::kType), 0, true));
}

TaxData_Slip_T5013* addT5013Slip(IndividualTaxData& person)
{
    return dynamic_cast<TaxData_Slip_T5013*>(addSlip(person, TaxData_Slip_T5013::kType));
}

void identify(CTaxData_T5013::Partnership& p, const char* name, int type, double share)
{
    p.name = name;
    p.begin = QDate(2024, 1, 1);
    p.end = QDate(2024, 12, 31);
    p.partnershipID = "123456789";
    p.industrycode = "111110";
    p.businesstype = type;
    p.share = share;
}
} // namespace

// Partnership summaries and T5013 slips in a return: the T1 lines they feed,
// the forms the slips call for, the statements filed, a slip a couple shares,
// and the return file.
class TestPartnerships : public QObject
{
    Q_OBJECT

private:
    ScriptedPrompts* prompts = nullptr;

private slots:
    void init() { prompts = new ScriptedPrompts; }
    void cleanup()
    {
        delete prompts;
        prompts = nullptr;
    }

    // A business partnership at 50 %: gross 80,000 and worksheet net 20,000
    // reach 13499 and 13500 as they stand (the amounts are the partner's), on
    // the accrual method. A slip at 100 %: box 128 400 is interest (12100);
    // box 104 3,000 is limited partnership income (12200); box 151 2,000 is a
    // capital gain on Schedule 3 line 17399, of which half, 1,000, is taxable
    // (12700).
    void summaryAndSlipReachTheReturn()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        CTaxData_T5013* summary = addSummary(me);
        QVERIFY(summary);
        CTaxData_T5013::Partnership& p = summary->entry(0);
        identify(p, "Maple Services", CTaxData_T5013::Business, 50.0);
        p.accountmethod = CTaxData_T5013::Cash;
        p.grossincome = 80000.0;
        p.worksheet.fld_ws_9946 = 20000.0;
        p.worksheet.fld_ws_6765 = 150.0;
        p.worksheet.fld_ws_5507 = 75.0;
        TaxData_Slip_T5013* slip = addT5013Slip(me);
        QVERIFY(slip);
        slip->box_percent = 100.0;
        slip->box_128 = 400.0;
        slip->box_104 = 3000.0;
        slip->box_151 = 2000.0;
        family->Calculate(FROM_NONE, nullptr);

        TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.fld_162, 80000.0);  // 13499
        QCOMPARE_MONEY(t1.fld_135, 20000.0);  // 13500
        QCOMPARE(p.accountmethod.value(), int(CTaxData_T5013::Accrual));
        QCOMPARE_MONEY(t1.m_t5013NetIncome, 20000.0);
        QCOMPARE_MONEY(t1.m_amount67650, 150.0);
        QCOMPARE_MONEY(t1.m_amount55070, 75.0);
        QCOMPARE(t1.m_businessCount, 1);
        QCOMPARE_MONEY(t1.fld_121, 400.0);    // 12100
        QCOMPARE_MONEY(t1.fld_122, 3000.0);   // 12200
        auto* sch3 = dynamic_cast<TaxData_Sch3*>(me.GetFormData(ENUMTYPE_FORM(4), 0, false));
        QVERIFY(sch3);
        QCOMPARE_MONEY(sch3->fld_17399, 2000.0);
        QCOMPARE_MONEY(t1.fld_127, 1000.0);   // 12700
        QVERIFY(me.HaveBusinessIncome());
        QVERIFY(me.HaveSelfBusiness());
        QVERIFY(!me.HaveRentalIncome());
        QCOMPARE_MONEY(me.CalculatedSelfEmpIncomeForF5532(), 20000.0);
        QCOMPARE(me.GetCountOfSFDForms(), 1);
    }

    // AgriStability at 100 %: gross 30,000 (14099), worksheet -5,000 + 300 =
    // -4,700 (14100, no section 31 claim). Filed as its own record, with no
    // barcode text; a partnership with a share and no name is neither.
    void agriStabilityIsFiledWithoutBarcode()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        CTaxData_T5013* summary = addSummary(me);
        CTaxData_T5013::Partnership& p = summary->entry(1);
        identify(p, "Prairie Grain", CTaxData_T5013::AgriStability, 100.0);
        p.grossincome = 30000.0;
        p.worksheet.fld_ws_9946 = -5000.0;
        p.worksheet.fld_ws_9951 = 300.0;
        identify(summary->entry(2), "", CTaxData_T5013::Business, 40.0);
        family->Calculate(FROM_NONE, nullptr);

        TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.fld_168, 30000.0);  // 14099
        QCOMPARE_MONEY(t1.fld_141, -4700.0);  // 14100
        QVERIFY(me.HaveFarmIncome());
        QCOMPARE(me.GetCountOfSFDForms(), 1);
        NetfileGenObjParamStru block;
        block.xmlMode = true;
        QCOMPARE(ReturnFiling(me).writeStatementRecords(0, block), 1);
        QVERIFY(block.xml.contains("<sfd:AgriStabilityAgriInvestProgramFarmingData>"));
        QVERIFY(!block.xml.contains("BusinessActivityData"));
        QVERIFY(BarcodeSection(me).statementTexts().empty());
    }

    // Partnerships 1 and 3, a business and a farm: two barcode texts numbered
    // 01 and 02 with the statement codes 02 and 05, each with its own amounts.
    void barcodeTextPerPartnership()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        CTaxData_T5013* summary = addSummary(me);
        identify(summary->entry(0), "Maple Services", CTaxData_T5013::Business, 50.0);
        summary->entry(0).grossincome = 80000.0;
        identify(summary->entry(2), "Orchard", CTaxData_T5013::Farming, 20.0);
        summary->entry(2).grossincome = 1200.0;
        family->Calculate(FROM_NONE, nullptr);
        const std::vector<QByteArray> texts = BarcodeSection(me).statementTexts();
        QCOMPARE(int(texts.size()), 2);
        QCOMPARE(texts[0].mid(2, 4), QByteArray("0102"));
        QCOMPARE(texts[1].mid(2, 4), QByteArray("0205"));
        QVERIFY(texts[0].endsWith("829980000-EOD"));
        QVERIFY(texts[1].endsWith("96591200-EOD"));
        QCOMPARE(me.GetCountOfSFDForms(), 2);
    }

    // Farm loss 40,000 with the section 31 claim: 2,500 + (32,500 - 2,500) / 2
    // = 17,500 at most; a loss of 10,000: 2,500 + 7,500 / 2 = 6,250.
    void restrictedFarmLoss_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("line14100");
        QTest::newRow("40,000 loss") << -40000.0 << -17500.0;
        QTest::newRow("10,000 loss") << -10000.0 << -6250.0;
        QTest::newRow("2,000 loss") << -2000.0 << -2000.0;
    }
    void restrictedFarmLoss()
    {
        QFETCH(double, net);
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        CTaxData_T5013::Partnership& p = addSummary(me)->entry(0);
        identify(p, "Orchard", CTaxData_T5013::Farming, 100.0);
        p.worksheet.fld_ws_9946 = net;
        // As on the T1 page: the claim is offered once the loss shows.
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(me.t1()->fld_141.value(), net);
        me.t1()->fld_ws141_farmincome_section31 = 1;
        family->Calculate(FROM_FORM, me.t1());
        QTEST(me.t1()->fld_141.value(), "line14100");
        QCOMPARE(me.t1()->m_actualFarmLoss, net);
    }

    // Shared at 30 %: 400 x 30 % = 120.00 and 400 x 70 % = 280.00 of interest.
    // A claim of 120 typed is held at 100: the twin claims 0 and is asked for it.
    void coupleSharesASlip()
    {
        auto family = newFamily(true);
        family->setCurIndv(CFamilyTaxData::kPrimary);
        IndividualTaxData& me = *family->primary();
        IndividualTaxData& partner = *family->spouse();
        TaxData_Slip_T5013* mine = addT5013Slip(me);
        mine->box_name = "Maple LP";
        mine->box_128 = 400.0;
        mine->box_percent = 30.0;
        family->ShareTaxSlipWithSpouse(mine);
        QVERIFY(me.GetSharedSlipID(mine) > 0);
        family->Calculate(FROM_SLIP, mine);
        TaxData_Slip_T5013* twin = nullptr;
        for (STRUCT_SLIPDATA_ITEM_2004* item : partner.slips)
            if (item->type == TaxData_Slip_T5013::kType)
                twin = dynamic_cast<TaxData_Slip_T5013*>(item->data);
        QVERIFY(twin && twin != mine);
        QCOMPARE(twin->box_percent.value(), 70.0);
        QCOMPARE_MONEY(me.t1()->fld_121, 120.0);
        QCOMPARE_MONEY(partner.t1()->fld_121, 280.0);

        mine->box_percent = 120.0;
        family->Calculate(FROM_SLIP, mine);
        QCOMPARE(mine->box_percent.value(), 100.0);
        QCOMPARE(twin->box_percent.value(), 0.0);
        QCOMPARE_MONEY(me.t1()->fld_121, 400.0);
        QCOMPARE_MONEY(partner.t1()->fld_121, 0.0);
        std::list<CString> messages;
        QCOMPARE(twin->Validate(0, messages), 1);
        QCOMPARE(QString(messages.front()), QStringLiteral("One tax slip has a shared percentage of zero."));
    }

    // The return file keeps the summary's five partnerships, their worksheets and the slip.
    void returnFileKeepsEverything()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        CTaxData_T5013* summary = addSummary(me);
        for (int i = 0; i < CTaxData_T5013::kStored; ++i) {
            identify(summary->entry(i), "Partner", i, 10.0 * (i + 1));
            summary->entry(i).GSTNumber = "123456789RT0001";
            summary->entry(i).lastyear = 1;
            summary->entry(i).worksheet.fld_ws_5495 = 100.0 + i;
        }
        TaxData_Slip_T5013* slip = addT5013Slip(me);
        slip->box_taxshelterID = "TS123456";
        slip->box_percent = 33.3333;
        slip->box_109 = 55.0;
        family->Calculate(FROM_NONE, nullptr);

        QTemporaryDir dir;
        const QString path = dir.filePath("partnerships.r24");
        QString error;
        QVERIFY2(family->saveToFile(path, &error), qPrintable(error));
        int result = -99;
        std::unique_ptr<CFamilyTaxData> back(CFamilyTaxData::serializeFromFile(path, result));
        QCOMPARE(result, 0);
        QVERIFY(back);
        QVERIFY(!(*back != *family));
        auto* read = dynamic_cast<CTaxData_T5013*>(
            back->primary()->GetFormData(ENUMTYPE_FORM(CTaxData_T5013::kType), 0, false));
        QVERIFY(read);
        QCOMPARE(read->entry(4).worksheet.fld_ws_5495.value(), 104.0);
        QCOMPARE(QString(read->entry(4).GSTNumber.str()), QStringLiteral("123456789RT0001"));
    }
};

QTEST_MAIN(TestPartnerships)
#include "tst_partnerships.moc"
