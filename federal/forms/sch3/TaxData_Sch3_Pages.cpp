#include "TaxForm_Sch3_PrincipalResiDesgn.h"
#include "TaxForm_Sch3_TotalGainLoss.h"
#include "schedules/TaxData_Sch3.h"

// The pages of Schedule 3 in tab order; the caller owns them. The pages of the
// two periods ("period 1", "period 1 (cont.)", "period 2", "period 2 (cont.)")
// go between these two, as each of them is built.
int TaxData_Sch3::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch3_PrincipalResiDesgn(1, this, parent));
    pages.push_back(new TaxForm_Sch3_TotalGainLoss("Total Gain/Loss", this, parent));
    return 1;
}
