#include "TaxForm_Sch3_Page1.h"

QL_SCH3_PERIOD_PAGE_CONSTRUCTORS(TaxForm_Sch3_Page1, (Layout{1, 0, 2, nullptr}))
