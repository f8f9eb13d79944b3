#include "TaxForm_Sch3_Page1.h"
#include "PageTabs.h"
#include "TaxForm_Sch3_Page2.h"
#include "TaxForm_Sch3_PrincipalResiDesgn.h"
#include "TaxForm_Sch3_Prd1Page1.h"
#include "TaxForm_Sch3_Prd1Page2.h"
#include "TaxForm_Sch3_TotalGainLoss.h"
#include "schedules/TaxData_Sch3.h"

// The pages of Schedule 3 in tab order.
void TaxData_Sch3::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_Sch3_PrincipalResiDesgn>(1, this);
    tabs.add<TaxForm_Sch3_Prd1Page1>("period 1", this);
    tabs.add<TaxForm_Sch3_Prd1Page2>("period 1 (cont.)", this);
    tabs.add<TaxForm_Sch3_Page1>("period 2", this);
    tabs.add<TaxForm_Sch3_Page2>("period 2 (cont.)", this);
    tabs.add<TaxForm_Sch3_TotalGainLoss>("Total Gain/Loss", this);
}
