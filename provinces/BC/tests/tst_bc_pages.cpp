// The pages of the British Columbia forms on returns of the document with the
// plug-in loaded, used as the user uses them.
#include "CalcFixture.h"
#include "FamilyCalculation.h"
#include "FamilyTaxData.h"
#include "HostedPages.h"
#include "PageChecks.h"
#include "PpgWizardPage.h"
#include "ProvCreditWorksheets.h"
#include "ScriptedPrompts.h"
#include <QComboBox>

using namespace CalcTest;
using namespace PageChecks;

namespace {

// A full-year British Columbia resident born in 1980, alone or with a spouse
// of the province who files a return of their own.
std::unique_ptr<CFamilyTaxData> newBritishColumbian(bool married = false)
{
    NewReturnAnswers a = newReturnAnswers(married, PROV_BC);
    a.coupleReturn = false;
    return newFamily(a);
}

// The read-only amount boxes of the pages that do not say where their amount
// comes from.
QStringList silentCalculatedBoxes(const Pages& pages)
{
    QStringList out;
    for (const auto& page : pages)
        for (DoubleLineEdit* box : page->findChildren<DoubleLineEdit*>())
            if (box->isReadOnly() && box->toolTip().isEmpty())
                out << box->objectName();
    return out;
}

} // namespace

class TestBCPages : public QObject
{
    Q_OBJECT
private slots:
    void everyPageOpensBound_data();
    void everyPageOpensBound();
    void bc428OnTheEmploymentReturn();
    void worksheetsOpenByLine();
};

void TestBCPages::everyPageOpensBound_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QStringList>("explicitlyBound");
    QTest::newRow("BC428") << 41 << QStringList{"TaxForm_BC_Tax_tab1"} << QStringList{};
}

// Every box is bound to the field its name gives, but for the bindings the
// page makes itself; every box the calculation fills says where from.
void TestBCPages::everyPageOpensBound()
{
    QFETCH(int, type);
    QFETCH(QStringList, classes);
    QFETCH(QStringList, explicitlyBound);
    ScriptedPrompts prompts;
    auto family = newBritishColumbian();
    IndividualTaxData& p = *family->primary();
    CTaxData_Form* form = p.GetFormData(ENUMTYPE_FORM(type), 0, true);
    QVERIFY(form);
    QVERIFY(calculateFamily(*family));
    Pages pages = pagesOf(*form);
    QCOMPARE(classNames(pages), classes);
    QStringList loose;
    for (auto& page : pages)
        loose << unbound(*page, *form) << unboundTexts(*page, *form);
    QCOMPARE(loose, explicitlyBound);
    QCOMPARE(silentCalculatedBoxes(pages), QStringList());
}

// The T4 return of 60,000 (see tst_bc_return): taxable income 59,435.00;
// 2,425.61 + (59,435 - 47,937) x 7.7% = 2,425.61 + 885.35 (885.346) = 3,310.96.
void TestBCPages::bc428OnTheEmploymentReturn()
{
    ScriptedPrompts prompts;
    auto family = newBritishColumbian();
    IndividualTaxData& p = *family->primary();
    addEmploymentT4(p);
    QVERIFY(calculateFamily(*family));
    HostedPages host(*family, *p.GetFormData(ENUMTYPE_FORM(41), 0, false));
    QCOMPARE(host.box("fld_t1_260")->text(), QString("59,435.00"));
    QCOMPARE(host.box("fld_rate")->text(), QString("0.0770"));
    QCOMPARE(host.box("fld_total_tax")->text(), QString("3,310.96"));
    QCOMPARE(host.box("fld_base_amount")->text(), QString("12,580.00"));
    QCOMPARE(host.box("fld_after_58160")->text(), QString("12,580.00"));
    QVERIFY(host.box("fld_base_amount")->isReadOnly());
    QVERIFY(!host.box("fld_spouse_amount_1")->isEnabled());
}

void TestBCPages::worksheetsOpenByLine()
{
    auto family = newBritishColumbian();
    CTaxData_Form* bc428 = family->primary()->GetFormData(ENUMTYPE_FORM(41), 0, false);
    Pages pages = pagesOf(*bc428);
    QCOMPARE(pages[0]->findChild<DoubleLineEdit*>("fld_age_amount")->worksheetId(), 58080);
    QCOMPARE(pages[0]->findChild<DoubleLineEdit*>("fld_5817")->worksheetId(), 58175);
    QString title = "kept";
    std::unique_ptr<PpgWizardPage> age(pages[0]->getWorksheetEditDlg(58080, 0, title));
    QVERIFY(age);
    QCOMPARE(title, QString("BC Age Amount Details"));
    title = "kept";
    QVERIFY(!pages[0]->getWorksheetEditDlg(58175, 0, title));
    QVERIFY(!pages[0]->getWorksheetEditDlg(58330, 0, title));
    QCOMPARE(title, QString("kept"));

    // The caregiver amount: four worksheets, the first of which may be for the spouse.
    std::list<PpgWizardPage*> list;
    QCOMPARE(pages[0]->getWorksheetEditDlg(58080, 0, title, list), 0);
    QCOMPARE(pages[0]->getWorksheetEditDlg(58175, 0, title, list), 4);
    std::vector<std::unique_ptr<PpgWizardPage>> owned(list.begin(), list.end());
    auto* first = owned[0]->findChild<QComboBox*>("fld_depIndex");
    auto* second = owned[1]->findChild<QComboBox*>("fld_depIndex");
    QVERIFY(first && second);
    QCOMPARE(first->findData(CWSInfirmDepAmtData::kSpouse), first->count() - 1);
    QCOMPARE(first->itemText(first->count() - 1), QString("Spouse or common-law partner"));
    QCOMPARE(second->findData(CWSInfirmDepAmtData::kSpouse), -1);
    // Schedule 5 chooses them: the choices only show.
    QVERIFY(!first->isEnabled() && !second->isEnabled());
    QCOMPARE(first->toolTip(), QString("Chosen on Schedule 5."));
    owned[0]->syncData();
    QCOMPARE(owned[0]->m_mapComboBoxToField.value(first), bc428->findField("fld_5817_dep0.fld_depIndex"));
}

QTEST_MAIN(TestBCPages)
#include "tst_bc_pages.moc"
