#include "BarcodeSection.h"
#include "CalcFixture.h"
#include "Netfile.h"
#include "PriorYearImport.h"
#include "ReturnFiling.h"
#include "ScriptedPrompts.h"
#include "T2042Scenario.h"
#include <QTemporaryDir>

using namespace CalcTest;

namespace {
TaxData_T2042New* addStatement(IndividualTaxData& person)
{
    return dynamic_cast<TaxData_T2042New*>(person.GetFormData(FORM_T2042, 0, true));
}

// A single Saskatchewan resident aged 45.
std::unique_ptr<CFamilyTaxData> saskatchewanFarmer()
{
    NewReturnAnswers answers = newReturnAnswers(false, PROV_SK);
    answers.birthDate = QDate(1979, 5, 17);
    return newFamily(answers);
}
} // namespace

// T2042 statements in a return: the T1 lines they feed, the restricted farm
// loss and the return file.
class TestFarmingStatements : public QObject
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

    // The farmer of T2042Scenario.h: gross 91,000, net 63,000. Schedule 8 on
    // 63,000: (63,000 - 3,500) = 59,500 x 11.9 % = 7,080.50 base and x 2 % =
    // 1,190.00 first enhanced. Line 22200 = 7,080.50 / 2 + 1,190.00 / 2 =
    // 3,540.25 + 595.00 = 4,135.25; line 31000 = 59,500 x 4.95 % = 2,945.25.
    void singleFarmerReachesTheReturn()
    {
        auto family = saskatchewanFarmer();
        IndividualTaxData& me = *family->primary();
        TaxData_T2042New* s = addStatement(me);
        QVERIFY(s);
        fillT2042Scenario(*s);
        s->fld_5345 = 700.0;
        s->fld_5507 = 50.0;
        s->fld_6765 = 300.0;
        s->fld_6808 = 20.0;
        s->fld_6810 = 30.0;
        family->Calculate(FROM_FORM, s);
        TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(s->fld_cca, 7000.0);
        QCOMPARE_MONEY(t1.fld_168, 91000.0);  // 14099
        QCOMPARE_MONEY(t1.fld_141, 63000.0);  // 14100
        QCOMPARE_MONEY(t1.m_farmIncome, 63000.0);
        QCOMPARE(t1.m_farmingCount, 1);
        QCOMPARE(QString(s->fld_name.str()), QStringLiteral("Mira Quill"));
        QCOMPARE(QString(s->fld_SIN.str()), QStringLiteral("046454286"));
        QCOMPARE(QString(s->m_strTaxpayerPostCode), QString(t1.fld_PostCode.str()));
        QVERIFY(me.HasForm(FORM_SCH8));
        QCOMPARE_MONEY(t1.fld_222, 4135.25);
        QCOMPARE_MONEY(t1.fld_310, 2945.25);
        QCOMPARE_MONEY(t1.m_amount53450, 700.0);
        QCOMPARE_MONEY(t1.m_amount67650, 300.0);
        QCOMPARE_MONEY(t1.m_amount68100, 30.0);

        // Two statements add up; calculating again does not double them.
        STRUCT_FORMDATA_ITEM_2004* item = me.NewFormDataItem(FORM_T2042, 0, true, 0, true);
        auto* second = item ? dynamic_cast<TaxData_T2042New*>(item->data) : nullptr;
        QVERIFY(second && second != s);
        second->fld_inc_18 = 1000.0;  // 9471 cattle
        family->Calculate(FROM_FORM, second);
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE_MONEY(t1.fld_168, 92000.0);
        QCOMPARE_MONEY(t1.fld_141, 64000.0);
        QCOMPARE(t1.m_farmingCount, 2);
        QCOMPARE_MONEY(t1.m_amount53450, 700.0);
    }

    // With the section 31 box ticked a farm loss is restricted to 2,500 plus
    // half of the loss above 2,500, at most 17,500: a loss of 20,000 gives
    // 2,500 + 17,500 / 2 = 11,250; 40,000 gives the 17,500 limit; a loss of
    // 2,000 is not restricted and clears the box.
    void restrictedFarmLoss_data()
    {
        QTest::addColumn<double>("loss");
        QTest::addColumn<double>("line14100");
        QTest::addColumn<bool>("boxStays");
        QTest::newRow("20,000") << 20000.0 << -11250.0 << true;
        QTest::newRow("40,000") << 40000.0 << -17500.0 << true;
        QTest::newRow("2,000") << 2000.0 << -2000.0 << false;
    }
    void restrictedFarmLoss()
    {
        QFETCH(double, loss);
        auto family = saskatchewanFarmer();
        IndividualTaxData& me = *family->primary();
        TaxData_T2042New* s = addStatement(me);
        QVERIFY(s);
        s->fld_9662 = loss;
        TaxData_T1New& t1 = *me.t1();
        t1.fld_ws141_farmincome_section31 = 1;
        family->Calculate(FROM_FORM, s);
        QCOMPARE_MONEY(s->fld_9946, -loss);
        QCOMPARE_MONEY(t1.m_actualFarmLoss, -loss);
        QTEST(t1.fld_141.value(), "line14100");
        QTEST(t1.fld_ws141_farmincome_section31.isChecked(), "boxStays");
        QCOMPARE_MONEY(t1.fld_168, 0.0);
    }

    // A couple's farm at 60/40: 4C = 63,000; the taxpayer's 5A = 37,800 plus
    // their 9974 rebate of 500 = 38,300; the spouse's 5A = 25,200 plus their
    // own rebate of 80 = 25,280. Both report the gross of 91,000.
    void coupleShares()
    {
        auto family = newFamily(true);
        family->setCurIndv(CFamilyTaxData::kPrimary);
        IndividualTaxData& me = *family->primary();
        IndividualTaxData& partner = *family->spouse();
        TaxData_T2042New* mine = addStatement(me);
        QVERIFY(mine);
        fillT2042Scenario(*mine);
        mine->fld_percentowner = 60.0;
        mine->fld_9974 = 500.0;
        family->ShareTaxFormWithSpouse(mine);
        QVERIFY(me.GetSharedFormID(mine) > 0);
        family->Calculate(FROM_FORM, mine);
        auto* twin = dynamic_cast<TaxData_T2042New*>(partner.GetFormData(FORM_T2042, 0, false));
        QVERIFY(twin && twin != mine);
        twin->fld_9974 = 80.0;
        mine->fld_inc_33 = 1000.0;  // an edit on the taxpayer's copy syncs the twin again
        family->Calculate(FROM_FORM, mine);
        QCOMPARE(twin->fld_percentowner.value(), 40.0);
        QCOMPARE_MONEY(twin->fld_9974, 80.0);
        QCOMPARE_MONEY(mine->fld_9369_yourshare, 37800.0);
        QCOMPARE_MONEY(twin->fld_9369_yourshare, 25200.0);
        QCOMPARE_MONEY(me.t1()->fld_141, 38300.0);
        QCOMPARE_MONEY(partner.t1()->fld_141, 25280.0);
        QCOMPARE_MONEY(partner.t1()->fld_168, 91000.0);
    }

    // Next year opens class 8 at 9,000 and class 10 at 14,000 with their
    // classes and rates, whether or not the self-employment data is copied.
    void nextYearOpensWithTheClosingUcc_data()
    {
        QTest::addColumn<bool>("copySelfEmployment");
        QTest::newRow("carried") << false;
        QTest::newRow("copy self-employment data") << true;
    }
    void nextYearOpensWithTheClosingUcc()
    {
        QFETCH(bool, copySelfEmployment);
        auto family = newFamily(false);
        TaxData_T2042New* s = addStatement(*family->primary());
        QVERIFY(s);
        fillT2042Scenario(*s);
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE_MONEY(s->m_areaA[0].uccEnd, 9000.0);
        QCOMPARE_MONEY(s->m_areaA[1].uccEnd, 14000.0);
        STRUCT_IMPORT_LASTYEAR_PARAM options;
        options.includeSelfEmployment = copySelfEmployment;
        family->Build2003DataTo2004(&options);
        auto* carried = dynamic_cast<TaxData_T2042New*>(family->primary()->GetFormData(FORM_T2042, 0, false));
        QVERIFY(carried);
        QCOMPARE(carried->m_areaA[0].classNumber.value(), 8.0);
        QCOMPARE(carried->m_areaA[0].rate.value(), 20.0);
        QCOMPARE(carried->m_areaA[0].uccStart.value(), 9000.0);
        QCOMPARE(carried->m_areaA[1].classNumber.value(), 10.0);
        QCOMPARE(carried->m_areaA[1].rate.value(), 30.0);
        QCOMPARE(carried->m_areaA[1].uccStart.value(), 14000.0);
        QCOMPARE(carried->m_areaA[0].additions.value(), copySelfEmployment ? 10000.0 : 0.0);
    }

    // The statement survives the return file whole.
    void saveAndReopen()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T2042New* s = addStatement(me);
        QVERIFY(s);
        fillT2042Scenario(*s);
        s->m_vehicles[0].fuel = 1234.56;
        s->m_oldProperties[0].kind = "Granary";
        family->Calculate(FROM_FORM, s);

        QTemporaryDir dir;
        const QString path = dir.filePath("farm.r24");
        QString error;
        QVERIFY2(family->saveToFile(path, &error), qPrintable(error));
        int result = -99;
        std::unique_ptr<CFamilyTaxData> back(CFamilyTaxData::serializeFromFile(path, result));
        QCOMPARE(result, 0);
        QVERIFY(back);
        back->Calculate(FROM_NONE, nullptr);
        QVERIFY(!(*back != *family));
        auto* read = dynamic_cast<TaxData_T2042New*>(back->primary()->GetFormData(FORM_T2042, 0, false));
        QVERIFY(read);
        QCOMPARE(QString(read->m_oldProperties[0].kind.str()), QStringLiteral("Granary"));
        QCOMPARE_MONEY(read->m_vehicles[0].fuel, 1234.56);
        QCOMPARE_MONEY(back->primary()->t1()->fld_141, 63000.0);
    }

    // The farmer's statement filed: one selected financial data record counted
    // "01", and a barcode text of code 05 whose free data lists the lines by
    // ascending code, then "-EOD".
    void statementIsFiled()
    {
        auto family = saskatchewanFarmer();
        IndividualTaxData& me = *family->primary();
        TaxData_T2042New* s = addStatement(me);
        QVERIFY(s);
        fillT2042Scenario(*s);
        identifyT2042(*s);
        s->fld_farmname = "Rose & Thorn <1>";
        family->Calculate(FROM_FORM, s);

        NetfileGenObjParamStru block;
        block.xmlMode = true;
        QCOMPARE(ReturnFiling(me).writeStatementRecords(1, block), 1);
        QVERIFY(block.xml.contains(QStringLiteral("<t1:SelectedFinancialDataRecordCount>01<")));
        QVERIFY(block.xml.contains(QStringLiteral("<sfd:SelectedFinancialData>\n<sfd:FarmingActivityData>\n")));
        QVERIFY(block.xml.contains(QStringLiteral("<sfd:FarmName>Rose &amp; Thorn &lt;1&gt;</sfd:FarmName>")));
        QVERIFY(block.xml.contains(QStringLiteral("<_09946>63000</_09946>\n</sfd:FarmingActivityData>")));

        const std::vector<QByteArray> texts = BarcodeSection(me).statementTexts();
        QCOMPARE(int(texts.size()), 1);
        QCOMPARE(texts[0].left(6), QByteArray("030105"));
        QCOMPARE(texts[0].mid(564), QByteArray("937190000-96001000-965991000-966212000-97646000-98053000-"
                                               "989828000-989963000-99367000-994663000-EOD"));
    }
};

QTEST_MAIN(TestFarmingStatements)
#include "tst_farming_statements.moc"
