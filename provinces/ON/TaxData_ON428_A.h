#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Schedule ON428-A, the low-income individuals and families tax credit:
// 5.05% of employment income, at most 875, reduced by 5% of the
// adjusted net income above 32,500 (single) or of the larger of that excess and
// the family's adjusted net income above 65,000. Its result is ON428 line 62140.
class TaxData_ON428_A : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_ON428_A;
    TaxData_ON428_A();
    void getPageTabs(PageTabs& tabs) override;

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    int Calculate01();
    // Line 20 for a single person, else line 41.
    double GetResult() const { return m_bSingle ? fld_Line20 : fld_Line41; }

    ProvField::Question fld_beInPrison;     // confined to a prison on 31 December last year and 179 days of this year
    ProvField::Work<> fld_Line10100;        // line 1
    ProvField::Work<> fld_Line10400;        // line 2
    ProvField::Work<> fld_Line3;
    ProvField::Work<> fld_MaxCredit;        // line 5
    ProvField::Work<> fld_Line23600;        // line 6
    ProvField::Work<> fld_Line21300;        // line 7
    ProvField::Plain<> fld_Line23200;       // line 8
    ProvField::Work<> fld_after_Line23200;  // line 9
    ProvField::Plain<> fld_Line11700;       // line 10
    ProvField::Plain<> fld_Line12500;       // line 11
    ProvField::Work<> fld_Line12;
    ProvField::Work<> fld_AdjNetInc;        // line 13
    // Part A, single person
    ProvField::Work<> fld_MaxCredit_1;      // line 14
    ProvField::Work<> fld_Line15;
    ProvField::Work<> fld_Line17;
    ProvField::Work<> fld_Line19;
    ProvField::Work<> fld_Line20;
    // Part B, person with a spouse or common-law partner
    ProvField::Plain<> fld_SpouseLine23600;  // line 21
    ProvField::Plain<> fld_SpouseLine21300;  // line 22
    ProvField::Plain<> fld_SpouseLine23200;  // line 23
    ProvField::Work<> fld_Line24;
    ProvField::Plain<> fld_SpouseLine11700;  // line 25
    ProvField::Plain<> fld_SpouseLine12500;  // line 26
    ProvField::Work<> fld_Line27;
    ProvField::Work<> fld_SpouseAdjNetInc;   // line 28
    ProvField::Work<> fld_MaxCredit_2;       // line 29
    ProvField::Work<> fld_AdjNetInc_2;       // line 30
    ProvField::Work<> fld_Line32;
    ProvField::Work<> fld_AdjNetInc_3;       // line 33
    ProvField::Work<> fld_SpouseAdjNetInc_1;  // line 34
    ProvField::Work<> fld_FamAdjNetInc;      // line 35
    ProvField::Work<> fld_Line37;
    ProvField::Work<> fld_Line38;
    ProvField::Work<> fld_Line40;
    ProvField::Work<> fld_Line41;

    // Set by the manager before each calculation, not stored.
    bool m_bEligible = true;
    bool m_bSingle = true;
};
