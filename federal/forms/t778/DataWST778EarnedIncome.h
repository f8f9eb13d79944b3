#pragma once
#include "Fields.h"
#include "Nationforms.h"
#include "WSBaseData.h"

// The earned-income worksheet of T778: the earned income for child care
// purposes (filled by the calculation), the preparer's adjustment and their
// total, which the T778 takes as its earned income (line 6).
class NATIONFORMS_EXPORT DataWST778EarnedIncome : public CWSBaseData
{
public:
    DataWST778EarnedIncome();
    // A negative adjustment becomes 0; the total is the earned income plus it.
    void Calculate() override;

    CFloatField fld_ws_earnincome{true, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_ws_adjustment{0.0, 0};
    CFloatField fld_ws_total{true, 0.0, 0, true, 0, 0, kFirstFileVersion};
};
