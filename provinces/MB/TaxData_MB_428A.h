#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form MB428-A, Manitoba family tax benefit: fixed amounts for
// the person, the spouse, the dependants and the disability claims, less 9% of
// the person's net income. The benefit is MB428 line 61470. In a couple only the
// spouse with the higher net income claims lines 8 and 9 (and line 7 unless
// claiming the disability amount for self).
class TaxData_MB_428A : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_MB428_A;
    static constexpr int kChildRows = 5;
    TaxData_MB_428A();
    void getPageTabs(PageTabs& tabs) override;

    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    ProvField::Work<> fld_basic_reduction;    // line 1
    ProvField::Plain<> fld_spouse_reduction;  // line 2
    ProvField::Plain<> fld_dep_reduction;     // line 3
    ProvField::Plain<> fld_age_reduction;     // line 4
    ProvField::Input<60700> fld_60700;        // line 5, spouse's age amount
    ProvField::Input<60710> fld_60710;        // line 6, spouse's disability amount
    ProvField::Input<60720> fld_60720;        // line 7, number of disability claims
    ProvField::Work<> fld_60720_credit;
    ProvField::Check fld_60740_overwrite;
    ProvField::Input<60740> fld_60740;        // line 8, number of disabled dependants 18 or older
    ProvField::Work<> fld_60740_credit;
    ProvField::Check fld_60760_overwrite;
    ProvField::Input<60760> fld_60760;        // line 9, number of dependent children
    ProvField::Work<> fld_60760_credit;
    ProvField::Work<> fld_beforeline236;      // line 10
    ProvField::Plain<> fld_t1_236;            // net income (with the post-bankruptcy part)
    ProvField::Work<> fld_b4_familyreduction;  // line 11
    ProvField::Work<> fld_familyreduction;    // line 12, to MB428 line 61470
    // The chart of dependent children (shown and printed, not calculated).
    struct ChildRow
    {
        CStringField name{0, "", 120, 65536};
        CStringField relation{0, "", 40, 65536};
        CDateField birthDate{0, 0};
        CStringField sin{0, "", 20, 65536};
    };
    ChildRow fld_children[kChildRows];

    // ---- set by the manager before each calculation, not stored ----
    double m_dPeriodDays = 366.0;
    double m_dDaysInYear = 366.0;
    bool m_bHigherIncome = false;
    bool m_bClaimsDisability = false;
    bool m_bHasSpouse = false;
    bool m_bAge65 = false;
    bool m_bSpouseAgeTransfer = false;
    bool m_bSpouseDisabilityTransfer = false;
    int m_nInfirmDeps18 = 0;
    int m_nChildren = 0;
    double m_dDepAmount = 0.0;
    double m_dSpouseAmount = 0.0;

private:
    // The lower-income spouse claims no dependants.
    bool claimsDependants() const { return !m_bHasSpouse || m_bHigherIncome; }
};
