/*
 * Builds the interview data object for a type on the heap; the caller owns it and must expect null
 * where no case matches.
 */
#include "Interviews.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_Wizard_General.h"

namespace Interviews {

CTaxData_Form* create(ENUMTYPE_TAXWIZARD type)
{
    switch (type) {
    case TAXWIZARD_GENERAL:
        return new TaxData_Wizard_General;
    case TAXWIZARD_LASTYEAR:
        return new TaxData_LastYearAmounts;
    case TAXWIZARD_RRSP:
        return new TaxData_RRSPContrib;
    default:
        return nullptr;
    }
}

} // namespace Interviews
