#pragma once
#include "Nationforms.h"
#include "WSBaseData.h"

// The business income worksheet of a T2125 statement: the gross income of
// line 3A (or 3H) and the parts of it the return files on its own lines
// (income with tax withheld 53450, RRSP earned income 55070, tax shelter loss
// or deduction 67650). The parts are entered; nothing adds or checks them.
class NATIONFORMS_EXPORT DataWST2125Busi : public CWSBaseData
{
public:
    DataWST2125Busi();

    CFloatField fld_ws_a{0.0, 0};
    CFloatField fld_ws_5345{0.0, 0};
    CFloatField fld_ws_5507{0.0, 0};
    CFloatField fld_ws_6765{0.0, 0};
};
