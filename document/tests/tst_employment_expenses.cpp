#include "BarcodeSection.h"
#include "CalcFixture.h"
#include "EmploymentExpenseScenario.h"
#include "FormCatalog.h"
#include "PriorYearImport.h"
#include "ReturnFiling.h"
#include "ScriptedPrompts.h"
#include "ValidationRecord.h"
#include <QTemporaryDir>

using namespace CalcTest;

namespace {
template <class T> T* addForm(IndividualTaxData& person, ENUMTYPE_FORM type)
{
    STRUCT_FORMDATA_ITEM_2004* item = person.NewFormDataItem(type, person.GetNextUniqueID(), true, 0, true);
    return item ? dynamic_cast<T*>(item->data) : nullptr;
}

// The worked example: T4 box 14 72,000.00, one T777 and one TL2.
struct Example
{
    std::unique_ptr<CFamilyTaxData> family = newFamily(false);
    IndividualTaxData& me = *family->primary();
    TaxData_T777New* t777 = nullptr;
    TaxData_TL2_New* tl2 = nullptr;

    Example()
    {
        addT4(me)->box_14 = EmploymentExpenseScenario::kT4Box14;
        me.t1()->fld_SinNum = "130692544";  // a number the barcode takes
        t777 = addForm<TaxData_T777New>(me, FORM_T777);
        tl2 = addForm<TaxData_TL2_New>(me, FORM_TL2);
        if (t777)
            EmploymentExpenseScenario::fillT777(*t777);
        if (tl2)
            EmploymentExpenseScenario::fillTl2(*tl2);
        family->Calculate(FROM_NONE, nullptr);
    }
};
} // namespace

// T777 and TL2 in a return: line 22900, the filing records and barcode
// texts, the return file and the next year.
class TestEmploymentExpenses : public QObject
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

    // Line 22900 = 7,933.57 + 1,142.00 = 9,075.57 (worked in the scenario),
    // and net income falls by as much.
    void workedExampleReachesLine22900()
    {
        auto without = newFamily(false);
        addT4(*without->primary())->box_14 = EmploymentExpenseScenario::kT4Box14;
        without->Calculate(FROM_NONE, nullptr);
        const double netWithout = without->primary()->t1()->fld_236;

        Example e;
        QVERIFY(e.t777 && e.tl2);
        TaxData_T1New& t1 = *e.me.t1();
        QCOMPARE_MONEY(e.t777->fld_9368, EmploymentExpenseScenario::kT777Line17);
        QCOMPARE_MONEY(e.tl2->fld_total, EmploymentExpenseScenario::kTl2Claim);
        QCOMPARE_MONEY(t1.fld_229, EmploymentExpenseScenario::kLine22900);
        QCOMPARE_MONEY(t1.fld_236, netWithout - EmploymentExpenseScenario::kLine22900);
        // The TL2 names the employee as the return does.
        QCOMPARE(QString(e.tl2->fld_firstname.str()), QStringLiteral("Mira"));
        QCOMPARE(QString(e.tl2->fld_lastname.str()), QStringLiteral("Quill"));
        QCOMPARE(QString(e.tl2->fld_SIN.str()), QStringLiteral("130692544"));

        // A second T777 adds its own line 17: supplies 100.00 -> 9,175.57.
        auto* second = addForm<TaxData_T777New>(e.me, FORM_T777);
        QVERIFY(second);
        second->fld_7 = 100.0;
        e.family->Calculate(FROM_FORM, second);
        QCOMPARE_MONEY(t1.fld_229, 9175.57);
    }

    // Two records, counted "02"; with nothing on line 22900 neither is
    // written nor counted.
    void filingRecordsAndCount()
    {
        Example e;
        NetfileGenObjParamStru block;
        block.xmlMode = true;
        QCOMPARE(ReturnFiling(e.me).writeStatementRecords(1, block), 2);
        QVERIFY(block.xml.contains(QStringLiteral("<t1:SelectedFinancialDataRecordCount>02<")));
        QVERIFY(block.xml.contains(QStringLiteral("<sfd:EmploymentExpenseData>")));
        QVERIFY(block.xml.contains(QStringLiteral("<_09368>7933</_09368>")));
        QVERIFY(block.xml.contains(QStringLiteral("<sfd:MealLodgingExpenseData>")));
        QVERIFY(block.xml.contains(QStringLiteral("<_08528>690</_08528>")));

        Example empty;
        for (CField* f : empty.t777->fields())
            f->resetToDefault();
        for (CField* f : empty.tl2->fields())
            f->resetToDefault();
        empty.family->Calculate(FROM_NONE, nullptr);
        QCOMPARE(empty.me.t1()->fld_229.value(), 0.0);
        QCOMPARE(empty.me.GetCountOfSFDForms(), 0);
        NetfileGenObjParamStru none;
        none.xmlMode = true;
        QCOMPARE(ReturnFiling(empty.me).writeStatementRecords(1, none), 0);
        QVERIFY(none.xml.isEmpty());
    }

    // Text 01 is the T777's (code "07"), text 02 the TL2's (code "08").
    void barcodeTexts()
    {
        Example e;
        const std::vector<QByteArray> texts = BarcodeSection(e.me).statementTexts();
        QCOMPARE(int(texts.size()), 2);
        QCOMPARE(texts[0].left(6), QByteArray("030107"));
        QCOMPARE(texts[1].left(6), QByteArray("030208"));
        QCOMPARE(texts[0].mid(15, 9), QByteArray("130692544"));
        QCOMPARE(texts[0].mid(564), QByteArray("8523625-8810640-92816248-93687933-9945420-EOD"));
        QCOMPARE(texts[1].mid(564), QByteArray("8523920-8528690-9200190-EOD"));
    }

    // Add form keeps offering both once the return holds one of each, and a
    // second of each is added beside the first.
    void addFormOffersThemAgain()
    {
        Example e;
        std::list<unsigned> provinces, available;
        e.family->GetActiveProvinces(provinces);
        e.family->GetAvailableTaxForms(provinces, available);
        for (int type : {FORM_T777, FORM_TL2}) {
            QVERIFY(std::find(available.begin(), available.end(), unsigned(type)) != available.end());
            QVERIFY(FormCatalog::isMultipleForm(type));
            QVERIFY(!FormCatalog::isSelfEmploymentStatement(type));
            QVERIFY(e.family->NewFormDataItem(ENUMTYPE_FORM(type), 0, true, 0, true));
            std::list<STRUCT_FORMDATA_ITEM_2004*> forms;
            e.me.GetFormDataList(ENUMTYPE_FORM(type), forms);
            QCOMPARE(int(forms.size()), 2);
        }
    }

    // A recapture on the T777 and a meal above the simplified rate on the TL2
    // are asked before filing, where Yes lets the filing go on; neither is an
    // error the review makes the preparer mend. Class 10: 14,000 - 16,000 =
    // -2,000, a recapture of 2,000.00.
    void recaptureAndFlatRateWarnBeforeFiling()
    {
        Example e;
        e.t777->m_areaA[1].proceeds = 16000.0;
        e.tl2->fld_method = TaxData_TL2_New::Simplified;
        e.family->Calculate(FROM_NONE, nullptr);
        std::list<_STRUCT_FORM_VALIDATE_INFO*> records;
        e.me.Validate(1, records);
        for (_STRUCT_FORM_VALIDATE_INFO* r : records) {
            QVERIFY(r->type != FORM_T777 && r->type != FORM_TL2);
            delete r;
        }
        QVERIFY(e.family->AnyMsgBeforeNetfile(1, false));
        const QString all = prompts->shown.join(QLatin1Char('\n'));
        QVERIFY2(all.contains("Class 10 of Area A on form T777 has a negative undepreciated capital cost: a recapture "
                              "of 2,000.00 must be included in employment income."),
                 qPrintable(all));
        // Part 2B row 1: 690.00 for no meals counted.
        QVERIFY2(all.contains("Row 1 of Part 2B of form TL2: with the simplified method the meals cost at most $23 "
                              "each (0 meals)."),
                 qPrintable(all));
        // Part 2A's rows are at the rate: 25 x 23 = 575.00, 15 x 23 = 345.00.
        QVERIFY(!all.contains("Part 2A of form TL2"));
    }

    // Two T777 and a TL2 with rows 1 and 36 reopen equal, and calculate alike.
    void returnFileKeepsThem()
    {
        Example e;
        auto* second = addForm<TaxData_T777New>(e.me, FORM_T777);
        QVERIFY(second);
        second->m_areaB[2].acquired = QDate(2024, 5, 2);
        second->m_areaB[2].addition = 30000.0;
        second->m_areaB[2].aiip = 1;
        second->m_areaB[2].claim = 9000.0;
        e.tl2->fld_method = TaxData_TL2_New::Detailed;
        e.tl2->fld_bGoods = 0;
        e.family->Calculate(FROM_NONE, nullptr);
        QTemporaryDir dir;
        const QString path = dir.filePath("expenses.r24");
        QString error;
        QVERIFY2(e.family->saveToFile(path, &error), qPrintable(error));
        int result = -99;
        std::unique_ptr<CFamilyTaxData> back(CFamilyTaxData::serializeFromFile(path, result));
        QCOMPARE(result, 0);
        QVERIFY(back);
        QVERIFY(!(*back != *e.family));
        std::list<STRUCT_FORMDATA_ITEM_2004*> t777s;
        back->primary()->GetFormDataList(FORM_T777, t777s);
        QCOMPARE(int(t777s.size()), 2);
        auto* tl2 = dynamic_cast<TaxData_TL2_New*>(back->primary()->GetFormData(FORM_TL2, 0, false));
        QVERIFY(tl2);
        QCOMPARE(tl2->part2A(36).lodgingCost.value(), 190.0);
        QCOMPARE(QString(tl2->part2A(36).homeTerminal.str()), QStringLiteral("Winnipeg"));
        QCOMPARE(tl2->part2A(1).mealCost.value(), 575.0);
        const double line229 = e.me.t1()->fld_229;
        back->Calculate(FROM_NONE, nullptr);
        QCOMPARE_MONEY(back->primary()->t1()->fld_229, line229);
    }

    // Next year the T777 opens with this year's closing UCC, whether or not
    // the self-employment statements are copied whole: it is not one of them.
    void nextYearCarriesTheClosingUcc_data()
    {
        QTest::addColumn<bool>("copySelfEmployment");
        QTest::newRow("carried") << false;
        QTest::newRow("self-employment copied") << true;
    }
    void nextYearCarriesTheClosingUcc()
    {
        QFETCH(bool, copySelfEmployment);
        Example e;
        STRUCT_IMPORT_LASTYEAR_PARAM options;
        options.includeSelfEmployment = copySelfEmployment;
        e.family->Build2003DataTo2004(&options);
        auto* carried = dynamic_cast<TaxData_T777New*>(e.family->primary()->GetFormData(FORM_T777, 0, false));
        QVERIFY(carried);
        QCOMPARE(carried->m_areaA[1].uccStart.value(), 9800.0);
        QCOMPARE(carried->fld_7.value(), 0.0);
    }
};

QTEST_MAIN(TestEmploymentExpenses)
#include "tst_employment_expenses.moc"
