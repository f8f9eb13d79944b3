#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form T1232, Yukon research and development tax credit: 15%
// of the eligible expenditures, 5% more of what is paid to the Yukon
// University, and the credits allocated from a partnership or a trust. Line 8
// goes to YT479 line 63840. Part 1 (name, social insurance number, address) is
// copied from the return at every calculation and is never logged.
class TaxData_YT_T1232 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_YT_T1232;
    TaxData_YT_T1232();

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char, NetfileGenObjParamStru&) override {}
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate01();

    CStringField fld_name{0, "", 80, 65536};
    CStringField fld_SIN{0, "", 12, 65536};
    CStringField fld_addr{0, "", 120, 65536};
    CStringField fld_year{0, "", 10, 65536};
    ProvField::Plain<> fld_totalexp;  // line 1, eligible expenditures of the year
    ProvField::Work<> fld_line2;      // line 2
    ProvField::Plain<> fld_line2_a;   // "amount from line 1" beside line 2; nothing works it
    ProvField::Work<> fld_line3;      // line 3
    ProvField::Plain<> fld_line3_a;   // the part of line 1 paid to the Yukon University
    ProvField::Work<> fld_line4;      // line 4
    ProvField::Plain<> fld_line5;     // line 5, allocated from a partnership
    ProvField::Plain<> fld_line6;     // line 6, allocated from a trust
    ProvField::Work<> fld_line7;      // line 7
    ProvField::Work<> fld_line8;      // line 8, to YT479 line 63840
};
