#pragma once
#include "WSBaseData.h"

// What the Change Tax Province wizard asks: the new province and whether both
// spouses of a couple move. Lives for one run of the command, never stored.
class DataDlgChangeProv : public CWSBaseData
{
public:
    DataDlgChangeProv()
    {
        addField(fld_NewTaxProv, "fld_NewTaxProv");
        addField(fld_ChgBoth, "fld_ChgBoth");
    }
    ~DataDlgChangeProv() = default;

    CIntField fld_NewTaxProv{0, 0, 0}; // ENUMTYPE_PROVINCE; 0 while none is chosen
    CIntField fld_ChgBoth{0, 0};       // 0 both spouses, 1 only the person on view
};
