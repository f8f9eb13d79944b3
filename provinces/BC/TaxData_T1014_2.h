#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// T1014-2, British Columbia shipbuilding and ship repair industry tax credit:
// the basic, completion and enhanced credits of one
// apprentice's wages; the total goes to BC479 line 60570.
class TaxData_T1014_2 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_BC_T1014_2;
    TaxData_T1014_2();

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate01();

    ProvField::Work<> fld_BasicTC;              // line 1
    ProvField::Work<> fld_CompletionTC;         // line 2
    ProvField::Work<> fld_EnhancedTC;           // line 3
    ProvField::Work<> fld_TotalTC;              // line 4
    CStringField fld_name{0, "", 80};
    CStringField fld_ITANumber{0, "", 80};
    CStringField fld_ProgName{0, "", 80};
    ProvField::Plain<> fld_part2_Salary;        // line 5, wages of the year
    ProvField::Work<> fld_part2_10;             // line 7
    ProvField::Plain<> fld_part3_salary;        // line 8, wages after level 3
    ProvField::Work<> fld_part3_14;             // line 10
    ProvField::Plain<> fld_part3_salary_level4;  // line 11, wages after level 4
    ProvField::Work<> fld_part3_17;             // line 13
    ProvField::Work<> fld_part3_TC;             // line 14
    ProvField::Check fld_bClaimPart4;           // Part 4 claimed
    ProvField::Work<> fld_part4_line21;         // line 15
    ProvField::Work<> fld_EnhancedBasicTC;      // line 17
    ProvField::Work<> fld_part4_28;             // line 18
    ProvField::Work<> fld_EnhancedCompletionTC;  // line 20
    ProvField::Work<> fld_EnhancedTotalTC;      // line 21
};
