#pragma once
#include "TaxDataForm.h"

// Two small data classes standing in for real forms: the print path only
// needs registered fields with names, line codes and values.
class TinyIncomeForm : public CTaxData_Form
{
public:
    TinyIncomeForm() : CTaxData_Form(FORM_T1)
    {
        addField(fld_SIN, "fld_SIN");
        addField(fld_10100, "fld_10100");
        addField(fld_12100, "fld_12100");
        addField(fld_11500, "fld_11500");
    }
    void GetDisplayName(CString& name) override { name = QStringLiteral("Tiny income summary"); }

    CStringField fld_SIN{0, "", 11};
    CFloatField fld_10100{true, 0.0, 10100, true, 0, 0, 65536};
    CFloatField fld_12100{true, 0.0, 12100, true, 0, 0, 65536};
    CFloatField fld_11500{true, 0.0, 11500, true, 0, 0, 65536};
};

class TinySlip : public CTaxData_Form
{
public:
    TinySlip() : CTaxData_Form(SLIP_T4)
    {
        addField(box_14, "box_14");
        addField(box_22, "box_22");
    }
    void GetDisplayName(CString& name) override { name = QStringLiteral("Tiny employment slip"); }

    // Numbered with their boxes, so that they print without a page.
    CFloatField box_14{true, 0.0, 14, true, 0, 0, 65536};
    CFloatField box_22{true, 0.0, 22, true, 0, 0, 65536};
};
