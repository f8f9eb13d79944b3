#include "BarcodeSection.h"
#include "CalcFixture.h"
#include "Netfile.h"
#include "ReturnFiling.h"
#include "ScriptedPrompts.h"
#include "T2121Scenario.h"
#include "sch13/TaxData_Sch13.h"
#include <QTemporaryDir>

using namespace CalcTest;

namespace {
TaxData_T2121New* addStatement(IndividualTaxData& person)
{
    return dynamic_cast<TaxData_T2121New*>(person.GetFormData(FORM_T2121, 0, true));
}
} // namespace

// T2121 statements in a return: the T1 lines they feed, the CPP on the
// fishing income, a statement shared by a couple and the return file.
class TestFishingStatements : public QObject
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

    // The single Ontario fisher of T2121Scenario.h: gross 62,000 and net
    // 23,500. Schedule 8 on 23,500: (23,500 - 3,500) x 9.9 % = 1,980.00 base
    // and x 2 % = 400.00 first enhanced; line 22200 = 1,980 / 2 + 400 =
    // 1,390.00; line 31000 = 990.00.
    void singleFisherReachesTheReturn()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        me.t1()->fld_DOB = QDate(1984, 5, 17);  // aged 40
        TaxData_T2121New* s = addStatement(me);
        QVERIFY(s);
        fillT2121Scenario(*s);
        s->fld_5345 = 700.0;
        s->fld_6765 = 300.0;
        s->fld_6808 = 20.0;
        s->fld_6810 = 30.0;
        family->Calculate(FROM_FORM, s);
        TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.fld_170, 62000.0);  // 14299
        QCOMPARE_MONEY(t1.fld_143, 23500.0);  // 14300
        QCOMPARE(t1.m_fishingCount, 1);
        QCOMPARE(QString(s->fld_name.str()), QStringLiteral("Mira Quill"));
        QCOMPARE(QString(s->fld_SIN.str()), QStringLiteral("046454286"));
        QVERIFY(me.HasForm(FORM_SCH8));
        QCOMPARE_MONEY(t1.fld_222, 1390.0);
        QCOMPARE_MONEY(t1.fld_310, 990.0);
        QCOMPARE_MONEY(t1.m_amount53450, 700.0);
        QCOMPARE_MONEY(t1.m_amount67650, 300.0);
        QCOMPARE_MONEY(t1.m_amount68100, 30.0);
        // The earned income for child care counts the net fishing income.
        QCOMPARE_MONEY(me.CalculatedEarnedIncomeForT778(), 23500.0);

        // Two statements add up; calculating again does not double them.
        STRUCT_FORMDATA_ITEM_2004* item = me.NewFormDataItem(FORM_T2121, 0, true, 0, true);
        auto* second = item ? dynamic_cast<TaxData_T2121New*>(item->data) : nullptr;
        QVERIFY(second && second != s);
        second->fld_inc_2 = 1000.0;
        family->Calculate(FROM_FORM, second);
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE_MONEY(t1.fld_170, 63000.0);
        QCOMPARE_MONEY(t1.fld_143, 24500.0);
        QCOMPARE(t1.m_fishingCount, 2);
        QCOMPARE_MONEY(t1.m_amount53450, 700.0);
    }

    // Fishing income for which a T4 slip was issued is insurable employment:
    // Schedule 13 takes it off the self-employment earnings.
    void t4FishingIncomeLeavesScheduleThirteen()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T2121New* s = addStatement(me);
        QVERIFY(s);
        s->fld_inc_1 = 10000.0;
        s->fld_ws_T4SlipIssued = 1;
        auto* sch13 = dynamic_cast<TaxData_Sch13*>(me.GetFormData(FORM_SCH13, 0, true));
        QVERIFY(sch13);
        family->Calculate(FROM_FORM, s);
        QCOMPARE_MONEY(sch13->fld_ws_53550, 10000.0);
        s->fld_ws_T4SlipIssued = 0;
        family->Calculate(FROM_FORM, s);
        QCOMPARE_MONEY(sch13->fld_ws_53550, 0.0);
    }

    // Shared at 60 %: 23,500 is the taxpayer's 60 % share of 9369 less the
    // home claim; the spouse reports 40 % of 25,500 less the same home claim
    // = 10,200 - 2,000 = 8,200, and the statement survives the return file.
    void coupleSharesAndSaves()
    {
        auto family = newFamily(true);
        family->setCurIndv(CFamilyTaxData::kPrimary);
        IndividualTaxData& me = *family->primary();
        IndividualTaxData& partner = *family->spouse();
        TaxData_T2121New* mine = addStatement(me);
        QVERIFY(mine);
        fillT2121Scenario(*mine);
        mine->fld_percentowner = 60.0;
        family->ShareTaxFormWithSpouse(mine);
        QVERIFY(me.GetSharedFormID(mine) > 0);
        family->Calculate(FROM_FORM, mine);
        auto* twin = dynamic_cast<TaxData_T2121New*>(partner.GetFormData(FORM_T2121, 0, false));
        QVERIFY(twin && twin != mine);
        QCOMPARE(twin->fld_percentowner.value(), 40.0);
        // 25,500 x 60 % = 15,300 - 2,000 = 13,300; x 40 % = 10,200 - 2,000 = 8,200.
        QCOMPARE_MONEY(me.t1()->fld_143, 13300.0);
        QCOMPARE_MONEY(partner.t1()->fld_143, 8200.0);
        QCOMPARE_MONEY(partner.t1()->fld_170, 62000.0);

        QTemporaryDir dir;
        const QString path = dir.filePath("fishers.r24");
        QString error;
        QVERIFY2(family->saveToFile(path, &error), qPrintable(error));
        int result = -99;
        std::unique_ptr<CFamilyTaxData> back(CFamilyTaxData::serializeFromFile(path, result));
        QCOMPARE(result, 0);
        QVERIFY(back);
        // The recapture is worked out again, never stored.
        back->Calculate(FROM_NONE, nullptr);
        QVERIFY(!(*back != *family));
        QCOMPARE_MONEY(back->spouse()->t1()->fld_143, 8200.0);
        auto* readTwin = dynamic_cast<TaxData_T2121New*>(back->spouse()->GetFormData(FORM_T2121, 0, false));
        QVERIFY(readTwin);
        QVERIFY(back->spouse()->GetSharedFormID(readTwin) > 0);
        QCOMPARE_MONEY(readTwin->m_vehicles[0].line27, 8362.0);
    }

    // The single fisher's statement filed: one selected financial data record
    // counted "01", and a barcode text of code 04 whose free data lists the
    // scenario's lines by ascending code, then "-EOD".
    void statementIsFiled()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T2121New* s = addStatement(me);
        QVERIFY(s);
        fillT2121Scenario(*s);
        identifyT2121(*s);
        s->fld_boatname = "Sea & Sky <1>";
        family->Calculate(FROM_FORM, s);

        NetfileGenObjParamStru block;
        block.xmlMode = true;
        QCOMPARE(ReturnFiling(me).writeStatementRecords(1, block), 1);
        QVERIFY(block.xml.contains(QStringLiteral("<t1:SelectedFinancialDataRecordCount>01<")));
        QVERIFY(block.xml.contains(QStringLiteral("<sfd:SelectedFinancialData>\n<sfd:FishingActivityData>\n")));
        QVERIFY(block.xml.contains(QStringLiteral("<sfd:BoatName>Sea &amp; Sky &lt;1&gt;</sfd:BoatName>")));
        QVERIFY(block.xml.contains(QStringLiteral("<_09946>23500</_09946>\n</sfd:FishingActivityData>")));

        const std::vector<QByteArray> texts = BarcodeSection(me).statementTexts();
        QCOMPARE(int(texts.size()), 1);
        QCOMPARE(texts[0].left(6), QByteArray("030104"));
        QCOMPARE(texts[0].mid(564), QByteArray("829962000-89632500-91384750-92246000-92818250-936836500-936925500-"
                                               "96002000-993615000-99452000-994623500-EOD"));
    }
};

QTEST_MAIN(TestFishingStatements)
#include "tst_fishing_statements.moc"
