#include "TaxForm_Sch3_Prd1Page2.h"

QL_SCH3_PERIOD_PAGE_CONSTRUCTORS(TaxForm_Sch3_Prd1Page2, (Layout{0, 3, 8, nullptr}))
