/*
 * Registers the contribution fields, supplies their single page and totals the four contribution
 * lines.
 */
#include "TaxData_RRSPContrib.h"
#include "TaxForm_RRSPContrib_tab1.h"

TaxData_RRSPContrib::TaxData_RRSPContrib() : CTaxData_Form(TAXWIZARD_RRSP)
{
    addFields({QL_FIELD(fld_2), QL_FIELD(fld_spouse_2), QL_FIELD(fld_3), QL_FIELD(fld_spouse_3), QL_FIELD(fld_245),
               QL_FIELD(fld_RRSP_limit), QL_FIELD(fld_RRSP_Unused)});
}

int TaxData_RRSPContrib::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_RRSPContrib_tab1(1, this, parent));
    return 1;
}

long TaxData_RRSPContrib::Calculate02()
{
    // Replaces the total each time, so repeated runs do not accumulate; a negative contribution
    // lowers it.
    fld_245 = fld_2 + fld_spouse_2 + fld_3 + fld_spouse_3;
    return 0;
}
