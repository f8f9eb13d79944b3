/*
 * Gathers the general questions and amounts under field names, shows them on one page and, on
 * calculation, raises negative amounts to 0. The choices and check boxes are left alone there, so
 * an unanswered -1 survives a calculation.
 */
#include "TaxData_Wizard_General.h"
#include "TaxForm_Wizard_General_tab1.h"

TaxData_Wizard_General::TaxData_Wizard_General() : CTaxData_Form(TAXWIZARD_GENERAL)
{
    // A new field must be listed here to be found by name, as findField does.
    addFields({QL_FIELD(fld_language), QL_FIELD(fld_citizen), QL_FIELD(fld_elector), QL_FIELD(fld_foreignprop),
               QL_FIELD(fld_samename), QL_FIELD(fld_otherdonation), QL_FIELD(fld_342), QL_FIELD(fld_uniondue),
               QL_FIELD(fld_taxinstalment), QL_FIELD(fld_StudentLoanInterest), QL_FIELD(fld_bFireFighter),
               QL_FIELD(fld_bRescueVol)});
}

int TaxData_Wizard_General::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Wizard_General_tab1(1, this, parent));
    return 1;
}

long TaxData_Wizard_General::Calculate02()
{
    // Student loan interest too: a negative amount would lower T1 line 31900
    // below what was paid.
    for (CFloatField* amount :
         {&fld_taxinstalment, &fld_otherdonation, &fld_342, &fld_uniondue, &fld_StudentLoanInterest})
        amount->floorAtZero();
    return 0;
}
