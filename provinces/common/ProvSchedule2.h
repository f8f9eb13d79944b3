#pragma once
#include "Netfile.h"
#include "ProvChecks.h"
#include "ProvFieldKinds.h"
#include "ProvSpouseExchange.h"
#include "TaxDataForm.h"
#include <algorithm>

class TaxData_Sch2;

// The figures a provincial Schedule 2 limits its lines with, and its ways.
struct ProvSchedule2Rules
{
    ENUMTYPE_PROVINCE province;
    double pensionMax;         // line 2
    double disabilityMax;      // line 3, a spouse 18 or older
    double disabilityUnder18;  // line 3, a spouse under 18 (with the supplement)
    double tuitionMax;         // line 4, tuition designated by the spouse
    // Without a claim the spouse's amounts (lines 7 to 9 and the tax) go too.
    bool clearsSpouseLines = false;
    // Without a claim nothing of the schedule is filed.
    bool filesOnlyWhenClaimed = false;
    // Without a claim line 11 stays as it was, and is filed and questioned all the same.
    bool keepsLine11WithoutClaim = false;
    // Without a claim line 11 is cleared and questioned all the same.
    bool asksLine11WithoutClaim = false;
};

// A provincial Schedule 2, amounts transferred from the spouse or common-law
// partner: the spouse's unused age, pension, disability and tuition amounts
// less the spouse's adjusted taxable income. The province's class registers its
// own fields in its stream order and names its lines as the schedules do:
// fld_overwrite_5902, fld_1 (age) to fld_4 (tuition), fld_5 their total,
// fld_SpTaxInc, fld_SpF58040, fld_SpLine24, fld_SpF58560, fld_b4F59120,
// fld_59120 and fld_result (a schedule without line 4 keeps an unstored
// fld_4 at 0; one that stores a line under another name gives the template's
// name as a reference to it); the manager sets m_facts and m_spouseAgeAmount
// before each calculation and puts fld_result, over the days of the return,
// on the 428's line 58640. Where a province differs, Self hides the hooks
// below: takeFacts, takeAfterExchange, follow428, keepsLine1,
// clearTypedAmounts, workSpouseAmounts, furtherAmounts, clearFurtherAmounts
// and writeAmounts.
template <class Self>
class ProvSchedule2 : public CTaxData_Form
{
public:
    ProvSchedule2(int type, const ProvSchedule2Rules& rules) : CTaxData_Form(ENUMTYPE_FORM(type)), m_rules(rules)
    {
    }

    int Calculate01()
    {
        using ProvField::atLeastZero;
        Self& s = self();
        // Nothing can be transferred: the spouse's adjusted taxable income goes
        // too, so that it is neither filed nor questioned.
        if (!m_facts.canClaim) {
            ProvField::setZero({&s.fld_1, &s.fld_2, &s.fld_3, &s.fld_4, &s.fld_5, &s.fld_SpTaxInc, &s.fld_b4F59120,
                                &s.fld_result});
            s.clearFurtherAmounts();
            if (!m_rules.keepsLine11WithoutClaim)
                s.fld_59120 = 0.0;
            if (m_rules.clearsSpouseLines)
                ProvField::setZero({&s.fld_SpF26000, &s.fld_SpF58040, &s.fld_SpLine24, &s.fld_SpF58560});
            return 0;
        }
        s.workSpouseAmounts();                                                                   // lines 1 to 3
        s.fld_4 = std::min(m_rules.tuitionMax, atLeastZero(s.fld_4));                           // line 4
        const double further = s.furtherAmounts();                                               // the province's own lines
        s.fld_5 = s.fld_1 + s.fld_2 + s.fld_3 + s.fld_4 + further;                               // line 5
        s.fld_SpTaxInc.floorAtZero();                                                            // line 6
        s.fld_b4F59120 = atLeastZero(s.fld_SpF58040 + s.fld_SpLine24 + s.fld_SpF58560);          // line 10
        s.fld_59120 = atLeastZero(s.fld_SpTaxInc - s.fld_b4F59120);                              // line 11
        s.fld_result = atLeastZero(s.fld_5 - s.fld_59120);                                       // line 12
        return 0;
    }

    // Only a schedule that transfers anything asks about its line 11: without
    // a claim the line is cleared (unless the province keeps it or asks all the same).
    void Warning(std::list<CString>& warnings) override
    {
        if (m_facts.canClaim || m_rules.keepsLine11WithoutClaim || m_rules.asksLine11WithoutClaim)
            ProvChecks::warnZeroSpouseIncome(warnings, m_rules.province, self().fld_59120);
    }

    void WriteNetfile(unsigned char, NetfileGenObjParamStru& block) override
    {
        if (m_rules.filesOnlyWhenClaimed && !m_facts.canClaim)
            return;
        NetfileLines out{block};
        self().writeAmounts(out);
        out.DZ(59120, self().fld_59120);
    }

    // The facts from the person's own return (the manager reads them before
    // the couple exchange) and the lines they give: line 2 from the federal
    // Schedule 2, line 6 and the spouse's tax on it.
    void takeFacts(const ProvSpouseExchange::Schedule2Facts& facts, const TaxData_Sch2*)
    {
        Self& s = self();
        m_facts = facts;
        s.fld_2 = facts.line2;
        s.fld_SpTaxInc = facts.line6;
        s.fld_SpF26000 = facts.spouseTax;
    }
    // The lines taken from the federal Schedule 2 after the couple exchange (none here).
    void takeAfterExchange(const TaxData_Sch2*) {}

    // The manager gives the 428's couple status before each calculation.
    void follow428(bool coupled) { setCoupledReturn(coupled); }
    // Line 1 is kept as it stands: a coupled return has the spouse's own age amount.
    bool keepsLine1() const { return isCoupledReturn(); }
    // Where the T1 says the spouse's age amount may not be typed.
    void clearTypedAmounts() { self().fld_overwrite_5902 = false; }

    // Line 1: as the spouse's own return gave it, else the computed age
    // amount, an entered amount standing up to the computed one; lines 2 and 3
    // within the province's limits.
    void workSpouseAmounts()
    {
        using ProvField::atLeastZero;
        Self& s = self();
        if (!s.keepsLine1()) {
            if (s.fld_overwrite_5902.isChecked())
                s.fld_1.capAt(m_spouseAgeAmount);
            else
                s.fld_1 = m_spouseAgeAmount;
        }
        s.fld_2 = std::min(m_rules.pensionMax, atLeastZero(s.fld_2));                           // line 2
        const double disabilityMax = m_facts.spouse18OrOver ? m_rules.disabilityMax : m_rules.disabilityUnder18;
        s.fld_3 = std::min(disabilityMax, atLeastZero(s.fld_3));                                 // line 3
    }
    // Amounts a province adds to lines 1 to 4 (none here): worked and totalled
    // when a claim can be made, cleared otherwise.
    double furtherAmounts() { return 0.0; }
    void clearFurtherAmounts() {}
    // The amounts filed before line 11.
    void writeAmounts(NetfileLines& out)
    {
        Self& s = self();
        out.D(59020, s.fld_1);
        out.D(59050, s.fld_2);
        out.D(59070, s.fld_3);
        out.D(59090, s.fld_4);
    }

    // Set by the manager before each calculation, not stored.
    ProvSpouseExchange::Schedule2Facts m_facts;
    double m_spouseAgeAmount = 0.0;  // line 1 as the age amount gives it, for a return not coupled

private:
    Self& self() { return static_cast<Self&>(*this); }

    ProvSchedule2Rules m_rules;
};
