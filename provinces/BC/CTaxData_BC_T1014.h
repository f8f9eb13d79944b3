#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// T1014, British Columbia training tax credit for individuals:
// the levels of an apprenticeship program completed in the year, with the
// enhanced credit of Part 3; line 16 goes to BC479 line 60550.
class CTaxData_BC_T1014 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_BC_T1014;
    CTaxData_BC_T1014();

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    void getPageTabs(PageTabs& tabs) override;
    int Calculate01();

    ProvField::Check fld_bPart1CompleteLevel1;
    ProvField::Plain<> fld_Part1Level1;        // line 1
    ProvField::Check fld_bPart1CompleteLevel2;
    ProvField::Plain<> fld_Part1Level2;        // line 2
    ProvField::Plain<63430> fld_6343;          // line 3
    ProvField::Check fld_bPart2CompleteLevel3;
    ProvField::Plain<63440> fld_6344;          // line 4
    ProvField::Check fld_bPart2CompleteLevel4;
    ProvField::Plain<63450> fld_6345;          // line 5
    ProvField::Plain<> fld_after_6345;         // line 6
    ProvField::Check fld_bPart3Yes;            // Part 3, the enhanced credit, applies
    ProvField::Plain<> fld_Part3_FromLine3;    // line 7
    ProvField::Plain<> fld_Part3_FromLine8;    // line 8
    ProvField::Plain<> fld_grant;              // line 9, apprenticeship incentive grant (entered)
    ProvField::Calc<0, 0> fld_Part3Line12;     // line 10
    ProvField::Calc<63460, 0> fld_6346;        // line 12
    ProvField::Calc<0, 0> fld_6343_1;          // line 13
    ProvField::Calc<0, 0> fld_after_6345_1;    // line 14
    ProvField::Calc<0, 0> fld_6346_1;          // line 15
    ProvField::Calc<0, 0> fld_FinalResult;     // line 16
};
