#include "TaxForm_Sch3_Prd1Page1.h"

QL_SCH3_PERIOD_PAGE_CONSTRUCTORS(TaxForm_Sch3_Prd1Page1, (Layout{0, 0, 2, "For period between Jan. 1 and June 24, 2024"}))
