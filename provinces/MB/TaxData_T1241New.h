#pragma once
#include "ProvCarriedCreditForm.h"
#include "ProvFieldKinds.h"

// Form T1241, Manitoba mineral exploration tax credit: 30% of
// the eligible amounts of the slips plus last year's unused credit, claimed
// against the Manitoba tax left (MB428 line 60920); the user may claim less.
class TaxData_T1241New : public ProvCarriedCreditForm<TaxData_T1241New>
{
public:
    static constexpr int kType = FORM_MB_T1241;
    TaxData_T1241New();
    void getPageTabs(PageTabs& tabs) override;

    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    ProvField::Plain<> fld_carryforward;     // line 1, unused credit from last year
    ProvField::Plain<> fld_box144;           // line 2, eligible amounts of slips T101 and T5013
    ProvField::Rate<> fld_creditrate;        // line 3
    ProvField::Calc<68850, 0> fld_68850;     // line 4
    ProvField::Work<> fld_creditavailable;   // line 5
    ProvField::Work<> fld_line69from428;     // line 6, Manitoba tax left before MB428 line 60920
    ProvField::Work<> fld_maxclaim;          // line 7
    ProvField::Check fld_ovewrite_claim;     // the user enters line 8
    ProvField::Plain<> fld_currentclaim;     // line 8, claimed (MB428 line 60920)
    ProvField::Work<> fld_unused;            // line 11, carried forward
    CDateField fld_SignDate{0, 0};
    // The unused credit carried to next year's return, and the line there that takes it.
    static constexpr auto kCarriedForward = &TaxData_T1241New::fld_unused;
    static constexpr auto kCarriedIn = &TaxData_T1241New::fld_carryforward;
};
