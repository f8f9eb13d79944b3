// What the pages of MB428-A and Schedules MB(S2) and MB(S11) bind beyond their
// names: where the lines the calculation fills come from, and what the count
// boxes take.
#include "ManitobaFigures.h"
#include "PageTables.h"
#include "ProvFormPages.h"
#include "ProvPageEntries.h"
#include "TaxData_MB_Sch2.h"
#include "TaxForm_MB_428A_tab1.h"
#include "TaxForm_MB_Sch11_tab1.h"
#include "TaxForm_MB_Sch2_tab1.h"

using namespace PageTables;

// ---- MB428-A ----

void TaxForm_MB_428A_tab1::AssociateFormData()
{
    ProvPageEntries::acceptOnly(*this, {"fld_60720", "fld_60740", "fld_60760"}, ProvPageEntries::kCount);
    const QString counted = tr("Counted from your dependants; tick \"overwrite\" to keep the number you enter.");
    ui.fld_60740->setToolTip(counted);
    ui.fld_60760->setToolTip(counted);
    ui.fld_60720->setToolTip(tr("At least one when you claim the disability amount on line 31600 of your return."));
    setCalculated(*this, {
        {"fld_basic_reduction", "Calculated: ${basicAmount}, or its part for the days you lived in Canada."},
        {"fld_spouse_reduction", "Calculated: line 1 when line 58120 of your Form MB428 claims the spouse amount."},
        {"fld_dep_reduction", "Calculated: line 1 when line 58160 of your Form MB428 claims an eligible dependant."},
        {"fld_age_reduction", "Calculated: line 1 when you were 65 or older at the end of the year."},
        {"fld_60700", "Calculated: line 1 when Schedule MB(S2) transfers your spouse's age amount."},
        {"fld_60710", "Calculated: ${disabilityAmount} when Schedule MB(S2) transfers your spouse's disability amount."},
        {"fld_60720_credit", "Calculated: ${disabilityAmount} for each claim counted."},
        {"fld_60740_credit", "Calculated: ${disabilityAmount} for each dependant counted."},
        {"fld_60760_credit", "Calculated: ${disabilityAmount} for each child counted."},
        {"fld_beforeline236", "Calculated: lines 1 to 9 together."},
        {"fld_t1_236", "From line 23600 of your return, with the net income after a bankruptcy."},
        {"fld_b4_familyreduction", "Calculated: {reductionRate%} of the net income beside it, for the days you lived in Canada."},
        {"fld_familyreduction", "Calculated: line 10 minus line 11."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- Schedule MB(S2) ----

void TaxForm_MB_Sch2_tab1::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_5", "Calculated: lines 1 to 4 together."},
        {"fld_SpF26000", "Calculated: the Manitoba tax on your spouse's taxable income."},
        {"fld_6", "Calculated from your spouse's taxable income on your return."},
        {"fld_b4F59120", "Calculated: lines 7 to 9 together."},
        {"fld_59120", "Calculated: line 6 minus line 10."},
        {"fld_result", "Calculated: line 5 minus line 11."},
    });
    // The spouse's own Manitoba return, when there is one in the couple's
    // return, gives the spouse's amounts at each calculation.
    const TaxData_MB_Sch2* f = formAs<TaxData_MB_Sch2>();
    if (f && f->m_bFromPartner) {
        setCalculated(*this, {
            {"fld_1", "From your spouse's Form MB428."},
            {"fld_2", "From your spouse's Form MB428."},
            {"fld_3", "From your spouse's Form MB428."},
            {"fld_SpF58040", "From your spouse's Form MB428."},
            {"fld_SpLine24", "From your spouse's Form MB428."},
            {"fld_SpF58560", "From your spouse's Form MB428."},
        });
    } else {
        ui.fld_1->setToolTip(tr("Worked from your spouse's age and net income; tick \"overwrite\" to enter less."));
        setCalculated(*this, {{"fld_2", "From line 35500 of your federal Schedule 2, at most ${pensionMax}."}});
    }
    BaseTaxPage::AssociateFormData();
}

// ---- Schedule MB(S11) ----

void TaxForm_MB_Sch11_tab1::AssociateFormData()
{
    ProvFormPages::bindSchedule11(*this, {"Calculated from line 26000 of your return, or from line 8 of your Form MB428.",
                                          "Calculated: line 36 of your Form MB428.",
                                          ManitobaFigures::kTuitionPartTimeMonth, ManitobaFigures::kTuitionFullTimeMonth,
                                          ManitobaFigures::kTuitionTransferMax});
    BaseTaxPage::AssociateFormData();
}
