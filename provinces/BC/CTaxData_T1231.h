#pragma once
#include "ProvFieldKinds.h"
#include "ProvRequest.h"
#include "ProvCarriedCreditForm.h"

// T1231, British Columbia mining flow-through share tax credit:
// 20% of the year's eligible expenditures with the credit carried forward, up
// to the provincial tax; the rest carried back or forward. Line 9 goes to
// BC428 line 68810, line 17 to next year's line 5.
class CTaxData_T1231 : public ProvCarriedCreditForm<CTaxData_T1231>
{
public:
    static constexpr int kType = FORM_BC_T1231;
    CTaxData_T1231();

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate01();

    ProvField::Plain<1> fld_1;             // line 1, eligible expenditures (entered)
    ProvField::Plain<68800> fld_68800;     // line 3, this year's credit
    ProvField::Calc<4, 0> fld_4;           // line 4
    ProvField::Plain<5> fld_5;             // line 5, carried forward from last year
    ProvField::Calc<6, 0> fld_6;           // line 6
    ProvField::Plain<7> fld_7;             // line 7, provincial tax before this credit
    ProvField::Calc<8, 0> fld_8;           // line 8
    ProvField::Check fld_9_overwrite;      // the claim is entered
    ProvField::Plain<9> fld_9;             // line 9, claimed (BC428 line 68810)
    ProvField::Calc<10, 0> fld_10;         // line 10
    ProvField::Calc<11, 0> fld_11;         // line 11
    ProvField::Calc<12, 0> fld_12;         // line 12, available for carryback
    ProvField::Plain<68820> fld_68820;     // line 13, applied to 2023 (allowed from the request)
    ProvField::Plain<68830> fld_68830;     // line 14, applied to 2022
    ProvField::Plain<68840> fld_68840;     // line 15, applied to 2021
    ProvField::Calc<16, 0> fld_16;         // line 16
    ProvField::Calc<17, 0> fld_17;         // line 17, carried forward
    // The amounts typed for the three years back.
    ProvRequest fld_68820_request{fld_68820, kT1231RequestVersion};
    ProvRequest fld_68830_request{fld_68830, kT1231RequestVersion};
    ProvRequest fld_68840_request{fld_68840, kT1231RequestVersion};
    // The unused credit carried to next year's return, and the line there that takes it.
    static constexpr auto kCarriedForward = &CTaxData_T1231::fld_17;
    static constexpr auto kCarriedIn = &CTaxData_T1231::fld_5;
};
