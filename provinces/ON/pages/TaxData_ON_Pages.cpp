// The pages of the Ontario forms: what they bind beyond their names, where the
// lines the calculation fills come from, the boxes that lead to another form,
// and the worksheets ON428's lines open.
#include "DoubleLineEdit.h"
#include "PageTabs.h"
#include "OntarioFigures.h"
#include "OntarioStoredForms.h"
#include "PageTables.h"
#include "ProvWorksheetPages.h"
#include "StringLineEdit.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON479_A.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch12.h"
#include "TaxData_ON_Tax.h"
#include "TaxForm_ON428_A_tab1.h"
#include "TaxForm_ON428_A_tab2.h"
#include "TaxForm_ON479_A_tab1.h"
#include "TaxForm_ON_BEN_tab1.h"
#include "TaxForm_ON_BEN_tab2.h"
#include "TaxForm_ON_Credit_tab1.h"
#include "TaxForm_ON_Credit_tab2.h"
#include "TaxForm_ON_Sch11_tab1.h"
#include "TaxForm_ON_Sch12_tab1.h"
#include "TaxForm_ON_Sch2_tab1.h"
#include "TaxForm_ON_Tax_tab1.h"
#include "TaxForm_ON_Tax_tab2.h"
#include "TaxForm_ON_Tax_tab3.h"
#include "TaxForm_ON_Tax_tab4.h"
#include "TaxForm_T1221_tab1.h"
#include <QRegularExpressionValidator>

using PageTables::setCalculated;

// ---- the forms' pages, as tabs ----

void TaxData_ON_Tax::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_ON_Tax_tab1>(1, this);
    tabs.add<TaxForm_ON_Tax_tab2>(2, this);
    tabs.add<TaxForm_ON_Tax_tab3>(3, this);
    tabs.add<TaxForm_ON_Tax_tab4>(4, this);
}

void TaxData_ON428_A::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_ON428_A_tab1>(1, this);
    tabs.add<TaxForm_ON428_A_tab2>(2, this);
}

void TaxData_ON_Credit::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_ON_Credit_tab1>(1, this);
    tabs.add<TaxForm_ON_Credit_tab2>(2, this);
}

int TaxData_ON479_A::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_ON479_A_tab1(1, this, parent));
    return 1;
}

void TaxData_ON_BEN::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_ON_BEN_tab1>(1, this);
    tabs.add<TaxForm_ON_BEN_tab2>(2, this);
}

int TaxData_ON_Sch2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_ON_Sch2_tab1(1, this, parent));
    return 1;
}

int TaxData_ON_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_ON_Sch11_tab1(1, this, parent));
    return 1;
}

int TaxData_ON_Sch12::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_ON_Sch12_tab1(1, this, parent));
    return 1;
}

int CTaxData_T1221::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1221_tab1(1, this, parent));
    return 1;
}

// ---- ON428 page 1 ----

void TaxForm_ON_Tax_tab1::AssociateFormData()
{
    TaxData_ON_Tax* f = formAs<TaxData_ON_Tax>();
    if (!f)
        return;
    // Line 11 is worked out at every calculation and never stored: it has no name to bind by.
    bindAmount(ui.fld_SpouseBaseAmt, &f->fld_SpouseBaseAmt);
    // Without a spouse the Ontario adoption worksheet takes the federal one's amounts.
    if (!f->m_facts.hasSpouse)
        ui.fld_5833->setToolTip(tr("Please enter adoption expenses from federal field 31300."));
    setCalculated(*this, {
        {"fld_t1_260", "From line 26000 of your return."},
        {"fld_base_inc", "From the Ontario tax brackets for line 1."},
        {"fld_tax_rate", "From the Ontario tax brackets for line 1."},
        {"fld_base_tax", "From the Ontario tax brackets for line 1."},
        {"fld_5804", "Calculated: ${bpa} over the days of the year counted."},
        {"fld_AgeAmount", "Calculated on the worksheet of this line from your age and net income."},
        {"fld_SpouseBaseAmt", "Calculated: ${spouseBase} over the days counted, when Schedule 5 claims the spouse amount."},
        {"fld_Spouse236FromT1", "From your spouse's net income on your return."},
        {"fld_5812", "Calculated: line 11 minus line 12, at most ${spouseMax}."},
        {"fld_dep_base_amt", "Calculated for the eligible dependant claimed on Schedule 5."},
        {"fld_Dep236FromT1", "From the net income of the eligible dependant claimed on Schedule 5."},
        {"fld_5816", "Calculated: line 14 minus line 15, at most ${dependantMax}."},
        {"fld_5819", "Calculated on the worksheet of this line for the dependants of Schedule 5."},
        {"fld_5824", "From line 30800 of your return."},
        {"fld_5828", "From line 31000 of your return."},
        {"fld_5832", "From line 31200 of your return."},
        {"fld_5829", "From line 31217 of your return."},
        {"fld_5833", "Calculated on the worksheet of this line."},
    });
    BaseTaxPage::AssociateFormData();
}

using namespace ProvWorksheets;

const std::vector<ProvWorksheetLine>& TaxForm_ON_Tax_tab1::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WSAgeAmount_tab1, &TaxData_ON_Tax::fld_5808>(58080),
        one<WSAdoptionExpense_tab1, &TaxData_ON_Tax::fld_ws58330>(58330),
        each<WSCaregiverAmt_Dep, &TaxData_ON_Tax::fld_5819_dep>(
            58185, "Chosen on Schedule 5 of your return at each calculation."),
    };
    return lines;
}

// ---- ON428 page 2 ----

void TaxForm_ON_Tax_tab2::AssociateFormData()
{
    TaxData_ON_Tax* f = formAs<TaxData_ON_Tax>();
    if (!f)
        return;
    bindCheckBox(ui.fld_5844_fld_ws5844_claim, &f->fld_5844.fld_ws5844_claim);
    ui.fld_5844_fld_ws5844_claim->setToolTip(tr("Also claims the disability amount on line 31600 of your return."));
    setCalculated(*this, {
        {"fld_5836", "From line 31400 of your return, at most ${pensionMax}."},
        {"fld_DisabilityAmt", "Calculated when the check box claims the disability amount."},
        {"fld_5848", "Calculated from the dependants chosen for line 31800 of your return."},
        {"fld_5852", "From line 31900 of your return."},
        {"fld_5856", "Calculated on Schedule ON(S11)."},
        {"fld_5864", "Calculated on Schedule ON(S2)."},
        {"fld_5868", "From the medical expenses of your return."},
        {"fld_F23600", "From line 23600 of your return."},
        {"fld_5872", "Calculated from the medical expenses of your other dependants."},
        {"fld_345FromS9", "From line 13 of your federal Schedule 9."},
        {"fld_347FromS9", "From line 14 of your federal Schedule 9."},
        {"fld_61510", "From Form T1206."},
        {"fld_61520", "Calculated from the dividends on your return."},
        {"fld_427FromS1", "From line 40427 of your return."},
    });
    BaseTaxPage::AssociateFormData();
}

const std::vector<ProvWorksheetLine>& TaxForm_ON_Tax_tab2::worksheetLines() const
{
    static const std::vector<ProvWorksheetLine> lines = {
        one<WS58440_DisabilitySelf_tab1, &TaxData_ON_Tax::fld_5844>(58440),
        each<WS58480_DisabilityDepTransfer_tab1, &TaxData_ON_Tax::fld_5848_dep>(
            58480, "Chosen on the line-31800 worksheet of your return at each calculation."),
    };
    return lines;
}

// ---- ON428 page 3 ----

void TaxForm_ON_Tax_tab3::AssociateFormData()
{
    TaxData_ON_Tax* f = formAs<TaxData_ON_Tax>();
    if (!f)
        return;
    // The surtax copies of line 65 carry a name of their own.
    bindShownAmount(ui.fld_ForSutax_1, &f->fld_ForSurtax);
    bindShownAmount(ui.fld_ForSutax_2, &f->fld_ForSurtax);
    setCalculated(*this, {
        {"fld_61520_1", "From line 57."},
        {"fld_TaxFromT691", "Calculated from line 95 of Form T691."},
        {"fld_basic_reduction", "Calculated: ${basicReduction} for a resident of Ontario."},
        {"fld_DepChildren_Deduction", "Calculated: ${reductionPerDependant} for each child counted."},
        {"fld_DisabledDep_Deduction", "Calculated: ${reductionPerDependant} for each dependant counted."},
        {"fld_AfterT691_1",
         "From line 73; 0 when you immigrated or emigrated in the year or owe the additional tax of line 72."},
        {"fld_reduction_claimed", "Calculated: line 78 minus line 79; 0 when line 79 is 0."},
        {"fld_CreditFromT2036", "Calculated on Form T2036 of each T2209."},
    });
    const QString counted = tr("Counted from your dependants; tick \"overwrite\" to keep the number you enter.");
    ui.fld_NumOfDepChildren->setToolTip(counted);
    ui.fld_NumOfDisabledDep->setToolTip(counted);
    BaseTaxPage::AssociateFormData();
}

// ---- ON428 page 4 ----

void TaxForm_ON_Tax_tab4::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_62140", "Calculated on Schedule ON428-A."},
        {"fld_inc_260", "Calculated: line 1 with the split income of Form T1206."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- Schedule ON428-A ----

void TaxForm_ON428_A_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_Line10100", "From line 10100 of your return."},
        {"fld_Line10400", "From line 10400 of your return."},
        {"fld_Line23600", "From your net income on your return."},
        {"fld_Line21300", "From line 21300 of your return."},
        {"fld_Line11700", "From line 11700 of your return."},
    });
    BaseTaxPage::AssociateFormData();
}

void TaxForm_ON428_A_tab2::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_SpouseLine23600", "From your spouse's net income on your return."},
        {"fld_SpouseLine21300", "From your spouse's amounts on your return."},
        {"fld_SpouseLine23200", "From your spouse's amounts on your return."},
        {"fld_SpouseLine11700", "From your spouse's amounts on your return."},
        {"fld_SpouseLine12500", "From your spouse's amounts on your return."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- ON479 ----

void TaxForm_ON_Credit_tab1::AssociateFormData()
{
    PageTables::addForwardBoxes(*this, {{"fld_63050", 63050, TaxData_ON479_A::kType, 1}});
    setCalculated(*this, {
        {"fld_63050", "Calculated on Schedule ON479-A."},
        {"fld_F58769", "From line 58769 of your Form ON428 when you or your spouse were 70 or older."},
        {"fld_F23600", "From your net income on your return."},
        {"fld_F23600Spouse", "From your spouse's net income on your return."},
    });
    BaseTaxPage::AssociateFormData();
}

void TaxForm_ON_Credit_tab2::AssociateFormData()
{
    PageTables::addForwardBoxes(*this, {{"fld_63220", 63220, CTaxData_T1221::kType, 1}});
    // The partnership's business number: nine digits, typed from wherever the cursor is.
    ui.fld_63270->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), ui.fld_63270));
    setCalculated(*this, {
        {"fld_63220", "Calculated on Form T1221."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- Schedule ON479-A ----

void TaxForm_ON479_A_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_23600", "From your net income on your return, with split income."},
        {"fld_21400", "From line 21400 of your return."},
        {"fld_23500", "From line 23500 of your return."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- ON-BEN page 2 ----

void TaxForm_ON_BEN_tab2::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_6110", "Calculated: the rent of the table above."},
        {"fld_6112", "Calculated: the property tax of the table above."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- Schedule ON(S2) ----

void TaxForm_ON_Sch2_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_SpF26000", "Calculated: the Ontario tax on your spouse's taxable income."},
        {"fld_6", "Calculated from your spouse's taxable income on your return."},
    });
    // In a couple's return the spouse's own return gives the spouse's amounts.
    if (CTaxData_Form* f = getForm(); f && f->isCoupledReturn()) {
        ui.fld_1->setToolTip(QString());
        setCalculated(*this, {
            {"fld_1", "From your spouse's Form ON428."},
            {"fld_2", "From your spouse's Form ON428."},
            {"fld_3", "From your spouse's Form ON428."},
            {"fld_SpF58040", "From your spouse's Form ON428."},
            {"fld_SpLine24", "From your spouse's Form ON428."},
            {"fld_SpF58560", "From your spouse's Form ON428."},
        });
    } else {
        setCalculated(*this, {{"fld_2", "From your federal Schedule 2, at most ${pensionMax}."}});
    }
    BaseTaxPage::AssociateFormData();
}

// ---- Schedule ON(S11) ----

void TaxForm_ON_Sch11_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_7", "Calculated from line 26000 of your return, or from line 8 of your Form ON428."},
        {"fld_8", "Calculated: line 31 of your Form ON428."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- T1221 ----

void TaxForm_T1221_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_name", "From the identification of your return."},
        {"fld_SIN", "From the identification of your return."},
        {"fld_address", "From the identification of your return."},
        {"fld_year", "The year of the return."},
    });
    BaseTaxPage::AssociateFormData();
}
