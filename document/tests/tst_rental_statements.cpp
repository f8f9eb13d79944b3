#include "CalcFixture.h"
#include "PriorYearImport.h"
#include "ScriptedPrompts.h"
#include "T776Scenario.h"
#include <QTemporaryDir>

using namespace CalcTest;

namespace {
TaxData_T776New* addStatement(IndividualTaxData& person)
{
    return dynamic_cast<TaxData_T776New*>(person.GetFormData(FORM_T776, 0, true));
}
} // namespace

// T776 statements in a return: the T1 lines they feed, a statement shared by
// a couple, the return file and the carry into the next year.
class TestRentalStatements : public QObject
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

    // Gross rents 24,000 and net rental income 5,500 (worked in the form's
    // suite) reach lines 12599 and 12600; the supporting amounts their totals.
    void scenarioReachesTheReturn()
    {
        auto family = newFamily(false);
        IndividualTaxData& me = *family->primary();
        TaxData_T776New* rental = addStatement(me);
        QVERIFY(rental);
        fillT776Scenario(*rental);
        rental->fld_6765 = 300.0;
        rental->fld_5354 = 200.0;
        rental->fld_6783 = 100.0;
        family->Calculate(FROM_NONE, nullptr);
        TaxData_T1New& t1 = *me.t1();
        QCOMPARE_MONEY(t1.fld_160, 24000.0);  // 12599
        QCOMPARE_MONEY(t1.fld_126, 5500.0);   // 12600
        QCOMPARE(QString(rental->fld_name.str()), QStringLiteral("Mira Quill"));
        QCOMPARE(QString(rental->fld_SIN.str()), QStringLiteral("046454286"));
        QCOMPARE_MONEY(t1.m_amount67650, 300.0);
        QCOMPARE_MONEY(t1.m_lpLossCarryForward, 200.0);
        QCOMPARE_MONEY(t1.fld_ws_6783, 100.0);
        QCOMPARE(t1.m_rentalCount, 1);

        // A second statement with a loss of 1,000: 12599 24,000, 12600 4,500.
        TaxData_T776New* second = dynamic_cast<TaxData_T776New*>(
            me.NewFormDataItem(FORM_T776, me.GetNextUniqueID(), true, 0, true)->data);
        QVERIFY(second);
        second->m_expenses[12].total = 1000.0;
        family->Calculate(FROM_FORM, second);
        QCOMPARE_MONEY(t1.fld_160, 24000.0);
        QCOMPARE_MONEY(t1.fld_126, 4500.0);
        QCOMPARE(t1.m_rentalCount, 2);
        QCOMPARE_MONEY(t1.fld_150, 4500.0);  // the only income
    }

    // Shared at 60 %: amount 2 = 13,000 x 60 % = 7,800 less (8,000 - 500) x 60 % =
    // 4,500 gives 3,300; the twin at 40 %: 5,200 - 3,000 = 2,200.
    void coupleSharesAt60()
    {
        auto family = newFamily(true);
        family->setCurIndv(CFamilyTaxData::kPrimary);
        IndividualTaxData& me = *family->primary();
        IndividualTaxData& partner = *family->spouse();
        TaxData_T776New* mine = addStatement(me);
        fillT776Scenario(*mine);
        mine->fld_ownership = TaxData_T776New::CoOwnership;
        mine->fld_ownership_percent = 60.0;
        mine->m_coOwners[0].firstName = "Odo";
        mine->m_coOwners[0].lastName = "Quill";
        mine->m_coOwners[0].percent = 40.0;
        family->ShareTaxFormWithSpouse(mine);
        QVERIFY(me.GetSharedFormID(mine) > 0);
        family->Calculate(FROM_FORM, mine);
        auto* twin = dynamic_cast<TaxData_T776New*>(partner.GetFormData(FORM_T776, 0, false));
        QVERIFY(twin && twin != mine);
        QCOMPARE(twin->fld_ownership_percent.value(), 40.0);
        QCOMPARE(QString(twin->fld_name.str()), QStringLiteral("Odo Quill"));
        QCOMPARE(QString(twin->fld_SIN.str()), QStringLiteral("130692544"));
        QCOMPARE_MONEY(mine->fld_9946, 3300.0);
        QCOMPARE_MONEY(twin->fld_9946, 2200.0);
        QCOMPARE_MONEY(me.t1()->fld_126, 3300.0);
        QCOMPARE_MONEY(partner.t1()->fld_126, 2200.0);

        // The return file keeps both statements, their 740 fields and their link.
        QTemporaryDir dir;
        const QString path = dir.filePath("couple.r24");
        QString error;
        QVERIFY2(family->saveToFile(path, &error), qPrintable(error));
        int result = -99;
        std::unique_ptr<CFamilyTaxData> back(CFamilyTaxData::serializeFromFile(path, result));
        QCOMPARE(result, 0);
        QVERIFY(back);
        QVERIFY(!(*back != *family));
        auto* readTwin = dynamic_cast<TaxData_T776New*>(back->spouse()->GetFormData(FORM_T776, 0, false));
        QVERIFY(readTwin);
        QVERIFY(back->spouse()->GetSharedFormID(readTwin) > 0);
        QCOMPARE_MONEY(readTwin->m_areaA[0].uccEnd, 192000.0);
        back->Calculate(FROM_NONE, nullptr);
        QCOMPARE_MONEY(back->spouse()->t1()->fld_126, 2200.0);
    }

    // Next year a class that ended at 9,800 opens at 9,800, whether or not
    // the self-employment data is copied.
    void nextYearOpensWithTheClosingUcc_data()
    {
        QTest::addColumn<bool>("copySelfEmployment");
        QTest::newRow("carried") << false;
        QTest::newRow("copy self-business data") << true;
    }
    void nextYearOpensWithTheClosingUcc()
    {
        QFETCH(bool, copySelfEmployment);
        auto family = newFamily(false);
        TaxData_T776New* rental = addStatement(*family->primary());
        rental->m_areaA[0].classNumber = 8.0;
        rental->m_areaA[0].uccStart = 10000.0;
        rental->m_areaA[0].additions = 2000.0;
        family->Calculate(FROM_NONE, nullptr);
        QCOMPARE_MONEY(rental->m_areaA[0].uccEnd, 9800.0);
        STRUCT_IMPORT_LASTYEAR_PARAM options;
        options.includeSelfEmployment = copySelfEmployment;
        family->Build2003DataTo2004(&options);
        auto* carried = dynamic_cast<TaxData_T776New*>(family->primary()->GetFormData(FORM_T776, 0, false));
        QVERIFY(carried);
        QCOMPARE(carried->m_areaA[0].uccStart.value(), 9800.0);
        QCOMPARE(carried->m_areaA[0].additions.value(), copySelfEmployment ? 2000.0 : 0.0);
    }
};

QTEST_MAIN(TestRentalStatements)
#include "tst_rental_statements.moc"
