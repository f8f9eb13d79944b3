// The Nova Scotia plug-in loaded by the document, as in the program, with the
// pages of NS428.
#include "CalcFixture.h"
#include "FamilyCalculation.h"
#include "FamilyTaxData.h"
#include "FormCatalog.h"
#include "HostedPages.h"
#include "PageChecks.h"
#include "PpgWizardPage.h"
#include "ScriptedPrompts.h"
#include "StringLineEdit.h"
#include "credits/TaxData_NSInvestmentCredit.h"
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>

using namespace CalcTest;
using namespace PageChecks;

namespace {

constexpr auto kNS428 = ENUMTYPE_FORM(70);

// A full-year Nova Scotia resident, alone or with a spouse born in 1957 (both
// filing in the one return).
std::unique_ptr<CFamilyTaxData> newNovaScotian(bool couple = false)
{
    NewReturnAnswers a = newReturnAnswers(couple, PROV_NS);
    a.spouseBirthDate = QDate(1957, 2, 2);
    return newFamily(a);
}

// T4: employment income 60,000, CPP 3,361.75, EI 996, tax deducted 9,000.
TaxData_Slip_T4* addEmployment(IndividualTaxData& p)
{
    TaxData_Slip_T4* t4 = addT4(p);
    t4->box_14 = 60000.0;
    t4->box_16 = 3361.75;
    t4->box_18 = 996.0;
    t4->box_22 = 9000.0;
    return t4;
}

// A single Nova Scotian with that T4, calculated once, and the person's NS428.
struct Employed
{
    Employed() : family(newNovaScotian()), person(*family->primary())
    {
        addEmployment(person);
        calculated = calculateFamily(*family);
        ns428 = person.GetFormData(kNS428, 0, false);
    }
    std::unique_ptr<CFamilyTaxData> family;
    IndividualTaxData& person;
    CTaxData_Form* ns428 = nullptr;
    bool calculated = false;
};

double amountOf(CTaxData_Form& form, const char* name)
{
    auto* f = dynamic_cast<CFloatField*>(form.findField(QString::fromLatin1(name)));
    return f ? f->value() : -1.0;
}

} // namespace

class TestNovaScotiaReturn : public QObject
{
    Q_OBJECT
private slots:
    void catalogueLearnsTheFormsFromThePlugin();
    void employmentReturnShowsNovaScotiaTax();
    void coupleTransfersTheSpousesAgeAmount();
    void investmentCreditsReduceTheTaxOnTheirForms();
    void ns428PagesEditAndRecalculate();
    void typedAmountsAreKept();
    void worksheetsAndFormsOpenByLine();
    void chartFillsFromTheDependants();
};

void TestNovaScotiaReturn::catalogueLearnsTheFormsFromThePlugin()
{
    auto family = newNovaScotian();
    IndividualTaxData& p = *family->primary();
    QVERIFY(p.HasForm(kNS428));
    QVERIFY(p.HasForm(ENUMTYPE_FORM(71)));
    QCOMPARE(FormCatalog::formProvince(112), int(PROV_NS));
    QCOMPARE(FormCatalog::provincialSchedule2(PROV_NS), 72);
    QCOMPARE(FormCatalog::provincialSchedule11(PROV_NS), 73);
    QCOMPARE(FormCatalog::formTitle(71), CString("NS479"));
    QCOMPARE(FormCatalog::formListTitle(70), CString("NS428 - Nova Scotia Tax"));
    QCOMPARE(FormCatalog::formListTitle(112), CString("T1285 - Nova Scotia Equity Tax Credit"));
    QVERIFY(FormCatalog::formUsesDependants(70));
}

// Nova Scotia tax worked from the T1 lines the federal part gives:
//   base CPP 3,361.75 x 4.95/5.95 = 2,796.75 (line 30800), first additional
//   565.00 (line 22215), EI 996.00 (line 31200); taxable income 59,435.00
//   Part A: 7,024.67 + 255 x 16.67% (42.5085 -> 42.51) = 7,067.18
//   credits: 9,414.90 (8,481 + 3,000 - 6% x 34,435) + 2,796.75 + 996.00
//   = 13,207.65 x 8.79% = 1,160.95 (1,160.952)
//   Nova Scotia tax 7,067.18 - 1,160.95 = 5,906.23 on line 42800
void TestNovaScotiaReturn::employmentReturnShowsNovaScotiaTax()
{
    Employed e;
    QVERIFY(e.calculated && e.ns428);
    TaxData_T1New* t1 = e.person.t1();
    QCOMPARE_MONEY(t1->fld_308, 2796.75);
    QCOMPARE_MONEY(t1->fld_260, 59435.00);
    CTaxData_Form* ns428 = e.ns428;
    QCOMPARE_MONEY(amountOf(*ns428, "fld_tax_inc_tax"), 7067.18);
    QCOMPARE_MONEY(amountOf(*ns428, "fld_5880"), 13207.65);
    QCOMPARE_MONEY(amountOf(*ns428, "fld_6150"), 1160.95);
    QCOMPARE_MONEY(amountOf(*ns428, "fld_NS_tax"), 5906.23);
    QCOMPARE_MONEY(t1->fld_428, 5906.23);
}

// Both spouses in Nova Scotia; the spouse (67) has no income. The spouse's
// NS428: basic 8,481 + 3,000 = 11,481; age 4,141 + 1,465 = 5,606.
// The taxpayer's Nova Scotia Schedule 2: line 1 = the spouse's 5,606; the
// spouse's taxable income 0, less the spouse's 11,481 of credits, is 0
// (line 59120); 5,606.00 transferred to line 58640.
// The taxpayer's NS428: spouse amount 8,481 + 933.90 = 9,414.90;
// line 42 = 13,207.65 + 9,414.90 + 5,606.00 = 28,228.55 x 8.79% = 2,481.29
// (2,481.2895); Nova Scotia tax 7,067.18 - 2,481.29 = 4,585.89.
void TestNovaScotiaReturn::coupleTransfersTheSpousesAgeAmount()
{
    auto family = newNovaScotian(true);
    IndividualTaxData& me = *family->primary();
    IndividualTaxData& spouse = *family->spouse();
    addEmployment(me);
    QVERIFY(me.GetFormData(ENUMTYPE_FORM(72), 0, true));
    QVERIFY(calculateFamily(*family));
    CTaxData_Form* spouse428 = spouse.GetFormData(kNS428, 0, false);
    QCOMPARE_MONEY(amountOf(*spouse428, "fld_base_amount"), 11481.0);
    QCOMPARE_MONEY(amountOf(*spouse428, "fld_age_amount"), 5606.0);
    CTaxData_Form* s2 = me.GetFormData(ENUMTYPE_FORM(72), 0, false);
    QCOMPARE_MONEY(amountOf(*s2, "fld_1"), 5606.0);
    QCOMPARE_MONEY(amountOf(*s2, "fld_SpF58040"), 11481.0);
    QCOMPARE_MONEY(amountOf(*s2, "fld_59120"), 0.0);
    QCOMPARE_MONEY(amountOf(*s2, "fld_result"), 5606.0);
    CTaxData_Form* mine = me.GetFormData(kNS428, 0, false);
    QCOMPARE_MONEY(amountOf(*mine, "fld_spouse_transfer"), 5606.0);
    QCOMPARE_MONEY(amountOf(*mine, "fld_spouse_amount"), 9414.90);
    QCOMPARE_MONEY(amountOf(*mine, "fld_5880"), 28228.55);
    QCOMPARE_MONEY(me.t1()->fld_428, 4585.89);

    // As the preparer sees it: page 2 of NS428 shows the transfer on line 32.
    HostedPages host(*family, *mine);
    QCOMPARE(host.box("fld_spouse_transfer")->text(), QString("5,606.00"));
    QVERIFY(host.box("fld_spouse_transfer")->isReadOnly());
    QCOMPARE(host.box("fld_NS_tax")->text(), QString("4,585.89"));
}

// T225 and T224 take the Nova Scotia tax left before them as their line 4:
//   T225: credit 1,000 against 5,906.23: 1,000 claimed (NS428 line 90)
//   T224: credit 500 against 5,906.23 - 1,000 = 4,906.23: 500 claimed (line 92)
//   Nova Scotia tax 5,906.23 - 1,000 - 500 = 4,406.23
// Without the T225 the line is 0 again: 5,906.23 - 500 = 5,406.23.
void TestNovaScotiaReturn::investmentCreditsReduceTheTaxOnTheirForms()
{
    Employed e;
    IndividualTaxData& p = e.person;
    CFamilyTaxData* family = e.family.get();
    auto* t225 = dynamic_cast<TaxData_T225*>(p.GetFormData(FORM_T225, 0, true));
    auto* t224 = dynamic_cast<TaxData_T224*>(p.GetFormData(FORM_T224, 0, true));
    QVERIFY(t225 && t224);
    t225->fld_62250 = 1000.0;
    t224->fld_62300 = 500.0;
    QVERIFY(calculateFamily(*family));
    CTaxData_Form* ns428 = e.ns428;
    QCOMPARE_MONEY(t225->fld_line2, 5906.23);
    QCOMPARE_MONEY(t225->fld_Claim, 1000.0);
    QCOMPARE_MONEY(t224->fld_line2, 4906.23);
    QCOMPARE_MONEY(t224->fld_Claim, 500.0);
    QCOMPARE_MONEY(amountOf(*ns428, "fld_T225Credit"), 1000.0);
    QCOMPARE_MONEY(amountOf(*ns428, "fld_T224Credit"), 500.0);
    QCOMPARE_MONEY(p.t1()->fld_428, 4406.23);
    // Line 4 of each is the plug-in's: shown on the page, not typed.
    Pages t225Pages = pagesOf(*t225);
    QVERIFY(amountBox(t225Pages, "fld_line2")->isReadOnly());
    QCOMPARE(amountBox(t225Pages, "fld_line2")->text(), QString("5,906.23"));
    // Calculating again changes nothing.
    QVERIFY(calculateFamily(*family));
    QCOMPARE_MONEY(p.t1()->fld_428, 4406.23);

    p.RemoveFormData(t225, true, false);
    QVERIFY(calculateFamily(*family));
    QCOMPARE_MONEY(amountOf(*ns428, "fld_T225Credit"), 0.0);
    QCOMPARE_MONEY(t224->fld_line2, 5906.23);
    QCOMPARE_MONEY(p.t1()->fld_428, 5406.23);
}

// From the 5,906.23 of the single person at 60,000:
//   six months of young children (line 58229): 600 on line 58230, credits
//   + 600 x 8.79% = 52.74: 5,853.49
//   political contributions of 200: 150 credit: 5,703.49
//   a typed child count is kept only with "Overwrite" ticked
void TestNovaScotiaReturn::ns428PagesEditAndRecalculate()
{
    ScriptedPrompts prompts;
    Employed e;
    CTaxData_Form* ns428 = e.ns428;
    HostedPages host(*e.family, *ns428);
    QCOMPARE(classNames(host.pages), QStringList({"TaxForm_NS_Tax_tab1", "TaxForm_NS_Tax_tab2", "TaxForm_NS_Tax_tab3",
                                                  "TaxForm_NS_Tax_tab4"}));
    // The claim box shows the disability worksheet's flag.
    for (auto& page : host.pages)
        QCOMPARE(unbound(*page, *ns428).filter(QRegularExpression("^(?!fld_5844_fld_ws5844_claim$)")), QStringList());
    QCOMPARE(host.box("fld_t1_260")->text(), QString("59,435.00"));
    QCOMPARE(host.box("fld_rate")->text(), QString("0.1667"));
    QCOMPARE(host.box("fld_after_58305_1")->text(), QString("3,792.75"));
    QVERIFY(!host.box("fld_after_58305_1")->isEnabled());
    QCOMPARE(host.box("fld_NS_tax")->text(), QString("5,906.23"));

    host.type("fld_YoungChild_Months", "6");
    QCOMPARE(host.recalculations, 1);
    QCOMPARE(host.box("fld_YoungChild_Amount")->text(), QString("600.00"));
    QCOMPARE(host.box("fld_NS_tax")->text(), QString("5,853.49"));
    QCOMPARE_MONEY(e.person.t1()->fld_428, 5853.49);

    host.type("fld_Pol_Contribution", "200");
    QCOMPARE(host.box("fld_Pol_Credit")->text(), QString("150.00"));
    QCOMPARE(host.box("fld_NS_tax")->text(), QString("5,703.49"));
    QCOMPARE(host.box("fld_63_1")->text(), host.box("fld_63")->text());

    // A single person always claims the low-income reduction: the box is the calculation's.
    auto* claim = host.widget<QCheckBox>("fld_bClaimLowIncCredit");
    QVERIFY(claim && claim->isChecked() && !claim->isEnabled());
    QVERIFY(host.box("fld_6099")->isReadOnly());
    auto* overwrite = host.widget<QCheckBox>("fld_6099_overwrite");
    QCOMPARE(overwrite->focusPolicy(), Qt::StrongFocus);
    overwrite->click();
    QCOMPARE(host.recalculations, 3);
    QVERIFY(!host.box("fld_6099")->isReadOnly());
    host.type("fld_6099", "2");
    QCOMPARE(host.box("fld_6099")->text(), QString("2"));
    QCOMPARE(host.box("fld_6099_credit")->text(), QString("330.00"));
    // The chart's month over 12 shows 12 after the calculation.
    host.type("fld_month_1", "15");
    QCOMPARE(host.box("fld_month_1")->text(), QString("12"));
    QCOMPARE(host.box("fld_month_total")->text(), QString("12"));
}

// Whatever an amount box of an NS428 page lets the user type survives the
// calculation: a line the calculation fills is read-only.
void TestNovaScotiaReturn::typedAmountsAreKept()
{
    ScriptedPrompts prompts;
    Employed e;
    CTaxData_Form* ns428 = e.ns428;
    HostedPages host(*e.family, *ns428);
    // Limited by the form: months are whole, and a month of the chart is at most 12.
    const QStringList limited = {"fld_YoungChild_Months", "fld_month_1", "fld_month_2", "fld_month_3",
                                 "fld_month_4", "fld_month_5", "fld_month_6"};
    QStringList lost = host.typeIntoEveryEntry().lost;
    for (const QString& box : limited)
        lost.removeAll(box);
    QCOMPARE(lost.join(QLatin1Char(' ')), QString());
}

void TestNovaScotiaReturn::worksheetsAndFormsOpenByLine()
{
    auto family = newNovaScotian();
    IndividualTaxData& p = *family->primary();
    CTaxData_Form* ns428 = p.GetFormData(kNS428, 0, false);
    Pages pages = pagesOf(*ns428);
    QString title = QStringLiteral("unchanged");
    for (int id : {58080, 58440}) {
        std::unique_ptr<PpgWizardPage> ws(pages[0]->getWorksheetEditDlg(id, 0, title));
        QVERIFY2(ws, qPrintable(QString::number(id)));
    }
    QVERIFY(!pages[0]->getWorksheetEditDlg(58200, 0, title));
    for (int id : {58200, 58400, 58480}) {
        std::list<PpgWizardPage*> list;
        QCOMPARE(pages[0]->getWorksheetEditDlg(id, 0, title, list), 3);
        QCOMPARE(pages[0]->getWorksheetEditDlg(id, 0, title, list), 6);
        qDeleteAll(list);
    }
    std::list<PpgWizardPage*> none;
    QCOMPARE(pages[0]->getWorksheetEditDlg(58080, 0, title, none), 0);
    std::unique_ptr<PpgWizardPage> transfer(pages[1]->getWorksheetEditDlg(58600, 0, title));
    QVERIFY(transfer);
    QVERIFY(!pages[1]->getWorksheetEditDlg(58560, 0, title));
    QCOMPARE(title, QStringLiteral("unchanged"));
    // Lines 90 and 92 lead to forms T225 and T224.
    QCOMPARE(pages[3]->m_mapForward.at(225).targetForm, int(FORM_T225));
    QCOMPARE(pages[3]->m_mapForward.at(224).targetForm, int(FORM_T224));
    QCOMPARE(amountBox(pages, "fld_T225Credit")->worksheetId(), 225);
}

// The chart's button fills the rows from the dependants under 6.
void TestNovaScotiaReturn::chartFillsFromTheDependants()
{
    auto family = newNovaScotian();
    IndividualTaxData& p = *family->primary();
    DependantInfoStruct* deps = p.t1()->GetDepInfo();
    QVERIFY(deps);
    deps->AllocData(1);
    deps->dependant(1)->setFirstName(QStringLiteral("Ari"));
    deps->dependant(1)->birthDate = QDate(2021, 4, 4);
    QVERIFY(calculateFamily(*family));
    CTaxData_Form* ns428 = p.GetFormData(kNS428, 0, false);
    HostedPages host(*family, *ns428);
    auto* button = host.widget<QPushButton>("btnCOPY_DEP_INFO");
    QVERIFY(button);
    button->click();
    QCOMPARE(host.recalculations, 1);
    QCOMPARE(host.widget<StringLineEdit>("fld_childname_1")->text(), QString("Ari"));
    QCOMPARE(host.widget<StringLineEdit>("fld_relation_1")->text(), QString("Son"));
    QCOMPARE(host.box("fld_month_1")->text(), QString("12"));
    QCOMPARE(host.box("fld_month_total")->text(), QString("12"));
}

QTEST_MAIN(TestNovaScotiaReturn)
#include "tst_novascotia_return.moc"
