/*
 * Ties six interview answers to the BC479 and BC428 fields that hold the amounts. Calculate02
 * cleans the answers, and answers() gives the table that pairs each one with its form.
 */
#include "CWizData_BC.h"
#include "TaxData_BC_Credit.h"
#include "TaxData_BC_Tax.h"

CWizData_BC::CWizData_BC() : ProvInterviewTable(ENUMTYPE_TAXWIZARD(6)) {}

// Floors all six answers, so a negative entry becomes 0.
long CWizData_BC::Calculate02()
{
    ProvField::floorAtZero({&fld_wizVentureCapital, &fld_wizUnusedVentureCapital, &fld_wizMiningExploration,
                            &fld_wizPoliticalContributions, &fld_wizEmployeeShareOwnership,
                            &fld_wizEmployeeVentureCapital});
    return 0;
}

const std::vector<ProvInterviewAnswer<CWizData_BC>>& CWizData_BC::answers()
{
    // Built once on the first call and kept, so the returned reference stays valid. Form fields
    // are named by text: a field renamed in a form must be renamed here too.
    static const std::vector<ProvInterviewAnswer<CWizData_BC>> rows = {
        {&CWizData_BC::fld_wizVentureCapital, TaxData_BC_Credit::kType, "fld_60490"},
        {&CWizData_BC::fld_wizUnusedVentureCapital, TaxData_BC_Credit::kType, "fld_UnusedVC"},
        {&CWizData_BC::fld_wizMiningExploration, TaxData_BC_Credit::kType, "fld_6051"},
        {&CWizData_BC::fld_wizPoliticalContributions, TaxData_BC_Tax::kType, "fld_6040"},
        {&CWizData_BC::fld_wizEmployeeShareOwnership, TaxData_BC_Tax::kType, "fld_6045"},
        {&CWizData_BC::fld_wizEmployeeVentureCapital, TaxData_BC_Tax::kType, "fld_6047"},
    };
    return rows;
}
