#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form ON479, Ontario credits: the CARE credit of ON479-A, the
// seniors care at home credit, the seniors' public transit credit, the
// political contribution credit, the focused flow-through share credit and the
// co-operative education credit. Line 20 goes to T1 line 47900.
class TaxData_ON_Credit : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_ON479;
    TaxData_ON_Credit();
    void getPageTabs(PageTabs& tabs) override;

    void ChangeToNewYearData(bool keepAll) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();
    int CalculatePolCredit();
    // The political contribution credit on a contribution.
    static double politicalCredit(double contribution);

    ProvField::Input<63050, 3> fld_63050;       // line 1, CARE credit
    ProvField::Plain<> fld_F58769;              // line 2, medical expenses of ON428 line 58769
    ProvField::Plain<> fld_MaxSeniorCare;       // line 4
    ProvField::Plain<> fld_F23600;              // line 5
    ProvField::Plain<> fld_F23600Spouse;        // line 6
    ProvField::Work<> fld_FamilyNetInc;         // line 7
    ProvField::Work<> fld_Line11;               // line 9
    ProvField::Plain<> fld_b4_63095;            // line 11
    ProvField::Input<63095, 3> fld_63095;       // line 12, seniors care at home
    ProvField::Input<63100> fld_63100;          // public transit paid
    ProvField::Work<> fld_63100_credit;         // line 13
    ProvField::Work<> fld_after_631000;         // line 14
    ProvField::Work<> fld_after_631000_1;       // line 15
    ProvField::Input<63110> fld_63110;          // political contributions
    ProvField::Work<> fld_polcredit;            // line 17
    ProvField::Input<63220> fld_63220;          // flow-through expenses (T1221)
    ProvField::Work<> fld_flowthru_credit;      // line 18
    ProvField::Input<63260> fld_63260;          // work placements
    CIntField fld_63265{63265, -1, 0, 1, 65536};  // from a partnership: -1 not answered, 0 yes, 1 no
    CStringField fld_63270{63270, "", 9, 65536};  // partnership's business number
    ProvField::Input<63300, 3> fld_6320;        // line 19, co-operative education credit
    ProvField::Work<> fld_OnCredit;             // line 20

    // Set by the manager before each calculation, not stored.
    bool m_bDeceased = false;
    bool m_bBankrupt = false;
    int m_age = -1;
    bool m_bSeniorsCareEligible = false;
};
