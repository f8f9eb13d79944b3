// The credit schedules in a person's calculation: Schedule 9 takes the slips'
// donations in step 1 and gives the T1 line 34900 in step 4.
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "DocTypes.h"
#include "Money.h"
#include "SlipTotals.h"
#include "credits/TaxData_Sch9.h"

using CalcSupport::formFor;

int IndividualTaxData::calcCreditsFromSlips(const STRUCT_SLIPDATA_CALCULATION& s)
{
    int created = 0;
    // Schedule 9: T4 box 46 less its part given to government bodies, and
    // T4A box 46, are charitable donations; that part is line 32900's.
    const double government = s.t4_46_government;
    const double charities = s.t4_46 - government + s.t4a_46;
    const bool donations = IsNonZeroAmount(s.t4_46) || IsNonZeroAmount(s.t4a_46);
    if (auto* sch9 = formFor<TaxData_Sch9>(*this, DocForm::Sch9, donations, created)) {
        sch9->fld_ws_1.fld_1_fromslip = charities;
        sch9->fld_ws_32900.fld_329_fromslip = government;
    }
    return created;
}

void IndividualTaxData::calcDonations(TaxData_T1New& t1)
{
    auto* sch9 = findForm<TaxData_Sch9>(DocForm::Sch9);
    if (!sch9) {
        t1.fld_349 = 0.0;
        return;
    }
    sch9->fld_236fromT1 = t1.fld_236.value();
    sch9->bDeceased = t1.IsDeceased();
    sch9->fld_TaxInc = t1.fld_260.value();
    CalcTrace::note("Sch9.Calculate01");
    sch9->Calculate01();
    t1.fld_349 = sch9->fld_TaxCredit.value();
}
