#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// FIN 542, British Columbia logging tax: twelve amounts a return
// file may hold, kept and written back as they are. The logging tax credit of
// BC428 comes from the T1's logging worksheet, not from this form.
class CTaxData_BCFIN_542 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_BC_FIN542;
    CTaxData_BCFIN_542();

    ProvField::Plain<> fld_part1_a;
    ProvField::Plain<> fld_part1_b;
    ProvField::Plain<> fld_part1_c;
    ProvField::Plain<> fld_part1_d;
    ProvField::Plain<> fld_part2_a;
    ProvField::Plain<> fld_part2_b;
    ProvField::Plain<> fld_part2_c;
    ProvField::Plain<> fld_part2_d;
    ProvField::Plain<> fld_part2_e;
    ProvField::Plain<> fld_part2_f;
    ProvField::Plain<> fld_part2_g;
    ProvField::Plain<> fld_part2_h;
};
