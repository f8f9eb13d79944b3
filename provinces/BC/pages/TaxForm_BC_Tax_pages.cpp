// What BC428's pages bind beyond their names: where the lines the calculation
// fills come from, and the worksheets the lines open.
#include "DoubleLineEdit.h"
#include "PageTables.h"
#include "ProvWorksheetPages.h"
#include "TaxData_BC_Tax.h"
#include "TaxForm_BC_Tax_tab1.h"

using namespace PageTables;

// ---- page 1 ----

void TaxForm_BC_Tax_tab1::AssociateFormData()
{
    setWorksheetIds(*this, {{"fld_age_amount", 58080}, {"fld_5817", 58175}});
    setCalculated(*this, {
        {"fld_t1_260", "From line 26000 of your return."},
        {"fld_t1_260_again", "Calculated: line 1."},
        {"fld_basic_inc", "Calculated from the British Columbia tax brackets."},
        {"fld_margin_inc", "Calculated: line 2 minus line 3."},
        {"fld_rate", "Calculated from the British Columbia tax brackets."},
        {"fld_margin_tax", "Calculated: line 4 times line 5."},
        {"fld_base_tax", "Calculated from the British Columbia tax brackets."},
        {"fld_total_tax", "Calculated: lines 6 and 7 together."},
        {"fld_base_amount", "Calculated: $12,580 over the days of the year counted."},
        {"fld_age_amount", "Calculated from your age and net income."},
        {"fld_11_a", "Calculated when Schedule 5 claims the spouse amount."},
        {"fld_Spouse236FromT1", "From your spouse's net income on your return."},
        {"fld_spouse_amount", "Calculated: line 18 minus line 19, at most $10,772."},
        {"fld_dep_base_amt", "Calculated for the eligible dependant claimed on Schedule 5."},
        {"fld_Dep236FromT1", "From the eligible dependant's net income."},
        {"fld_dep_amount", "Calculated: line 21 minus line 22, at most $10,772."},
        {"fld_5817", "Calculated from the spouse and dependants chosen on Schedule 5."},
        {"fld_after_58160", "Calculated: lines 16, 17, 20, 23 and 24 together."},
    });
    BaseTaxPage::AssociateFormData();
}

PpgWizardPage* TaxForm_BC_Tax_tab1::getWorksheetEditDlg(int id, long, QString& title)
{
    TaxData_BC_Tax* f = formAs<TaxData_BC_Tax>();
    if (!f || id != 58080)
        return nullptr;
    title = tr("BC Age Amount Details");
    return new WSAgeAmount_tab1(&f->m_wsAge, f, this);
}

// The caregiver amount: the first worksheet may be for the spouse. Schedule 5
// chooses the spouse and dependants again on every calculation.
int TaxForm_BC_Tax_tab1::getWorksheetEditDlg(int id, long, QString&, std::list<PpgWizardPage*>& pages)
{
    TaxData_BC_Tax* f = formAs<TaxData_BC_Tax>();
    if (!f || id != 58175)
        return int(pages.size());
    for (int i = 0; i < 4; ++i) {
        ProvWorksheetPage* ws = nullptr;
        if (i == 0)
            ws = new WSCaregiverAmt_SpouseDep(&f->fld_5817_dep[i], f, this);
        else
            ws = new WSCaregiverAmt_Dep(&f->fld_5817_dep[i], f, this);
        ws->setCanSelDep(false, tr("Chosen on Schedule 5."));
        pages.push_back(ws);
    }
    return int(pages.size());
}
