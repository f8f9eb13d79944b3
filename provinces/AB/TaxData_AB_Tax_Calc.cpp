// AB428's calculation steps, line by line as on the paper form.
#include "Dependants.h"
#include "Prov428Credits.h"
#include "TaxData_AB_Tax.h"
#include <algorithm>

using namespace AlbertaFigures;
using ProvField::atLeastZero;

bool TaxData_AB_Tax::inAlberta() const { return getMainTaxProvince() == PROV_AB; }

// Part A and the credit lines from 58040 to 58480.
void TaxData_AB_Tax::CalculateBeforeS11()
{
    const ProvReturnFacts& f = m_facts;
    calculatePartA();                                                               // lines 2 to 8
    fld_before_6151 = fld_tax_inc_tax.value();                                      // line 52
    fld_after_6151 = fld_before_6151 + fld_6151;                                    // line 54

    calculateBasicAndAgeAmounts();                                                  // lines 9, 10
    calculateSpouseAmount();                                                        // lines 11 to 13
    // Line 14: the base amount, blank without an eligible dependant.
    fld_dep_base_amt = fld_m_iDepIdx > 0 ? f.toCanada(kCredits.dependantBase) : 0.0;
    calculateEligibleDependant();                                                   // lines 15, 16
    fld_5820 = Prov428Credits::dependantWorksheets(fld_5820_dep, 3, kInfirmDependantBase, kInfirmDependantMax,
                                                   fld_m_iDepIdx, fld_5816, f, GetDepInfo());  // line 17
    // Line 24 with the adoption amount of the previous pass: line 23 is worked later.
    fld_after_58330 = fld_5824 + fld_5824_rc269 + fld_5828 + fld_5832 + fld_5829 + fld_5833;
    fld_5840 = Prov428Credits::dependantWorksheets(fld_5840_dep, 3, kCredits.caregiverBase, kCredits.caregiverMax,
                                                   fld_m_iDepIdx, fld_5816, f, GetDepInfo());  // line 28
    calculateDisabilityAmounts();                                                   // lines 30, 31
}

// Line 16: the base less the dependant's net income, never more than the base
// (a dependant's loss does not raise it).
void TaxData_AB_Tax::calculateEligibleDependant()
{
    const DependantInfoStruct* deps = GetDepInfo();
    int index = fld_m_iDepIdx;
    if (index <= 0 || !deps || !deps->ValidateAndCorrectDepIndex(index) || index <= 0) {
        fld_fDependantLine236 = 0.0;
        fld_5816 = 0.0;
        return;
    }
    fld_fDependantLine236 = deps->GetDepNetIncConsideringF185(index - 1);          // line 15
    const double amount = std::min(fld_dep_base_amt.value(), atLeastZero(fld_dep_base_amt - fld_fDependantLine236));
    fld_5816 = m_facts.toPeriod(amount);                                            // line 16
}

// Lines 58330 to 61540 and the tax before minimum tax.
void TaxData_AB_Tax::CalculateLine39()
{
    fld_5833 = inAlberta() ? Prov428Credits::adoption(fld_ws58330, kCredits) : 0.0;  // line 23
    calculateMedicalExpenses();                                                      // lines 40 to 44
    if (!inAlberta())
        ProvField::setZero({&fld_5833, &fld_5836});
    fld_after_58200 = fld_5804 + fld_5808 + fld_5812 + fld_5816 + fld_5820;          // line 18
    fld_b4_58360 = fld_after_58200 + fld_after_58330;                                // line 25
    fld_b4_58360_1 = fld_b4_58360.value();                                           // line 26
    fld_after_58400 = fld_b4_58360_1 + fld_5836 + fld_5840;                          // line 29
    fld_after_58480 = fld_after_58400 + fld_5844 + fld_5848;                         // line 32
    fld_b4_med = fld_after_58480 + fld_5852 + fld_5856 + fld_5864;                   // line 36
    calculateCredits(fld_b4_med);                                                    // lines 45 to 51
    fld_nonref_credit = fld_6150.value();                                            // line 55
    calculateDividendCredit(inAlberta());                                            // line 56
    calculateCreditsAgainstTax(kMinTaxCarryoverRate);                                // lines 57 to 59
}

// Lines 60 and 61: Alberta additional tax for minimum tax purposes.
void TaxData_AB_Tax::CalculateBeforeMineralExplorationTaxCredit()
{
    fld_AB_AMT = atLeastZero(kAdditionalTaxForAMTRate * fld_fromT691);               // line 60
    fld_after_T691 = fld_AB_AMT + fld_before_AMT;                                    // line 61
}

// Lines 63 to 66: after the foreign tax credit, the political contribution
// credit and the Alberta tax.
void TaxData_AB_Tax::CalculateLine48()
{
    // Alberta works no multiple-jurisdiction share on this form.
    ProvField::setZero({&fld_t2203_ab_49, &fld_t2203_line58335836, &fld_t2203_line58335836_credit,
                        &fld_t2203_DivCredit, &fld_t2203_after_DivCredit, &fld_t2203_line_tmp28,
                        &fld_t2203_line_tmp29, &fld_t2203_split_inc, &fld_t2203_split_tax,
                        &fld_t2203_adjusted_inctax});
    fld_t2203_not_on_percent = 0.0;
    fld_after_T2036 = atLeastZero(fld_after_T691 - fld_from_T2036);                  // line 63
    calculatePoliticalCredit();                                                      // line 65
    fld_ABTax = atLeastZero(fld_after_T2036 - fld_polcredit);                        // line 66
}

// Line 65: 75% of the first 200 contributed, 50% of the next 900, 33.33% of
// the next 1,200; at most 1,000.
void TaxData_AB_Tax::calculatePoliticalCredit()
{
    fld_6003.floorAtZero();
    const double contributed = fld_6003;
    if (contributed > kPoliticalFullCreditFrom) {
        fld_polcredit = kPoliticalCreditMax;
        return;
    }
    const PoliticalTier* tier = &kPoliticalTiers.front();
    for (const PoliticalTier& t : kPoliticalTiers)
        if (contributed > t.from)
            tier = &t;
    fld_pol_tier_from = tier->from;
    fld_pol_above = contributed - tier->from;
    fld_pol_rate = tier->rate;
    fld_pol_above_credit = fld_pol_above * fld_pol_rate;
    fld_pol_credit_below = tier->creditBelow;
    fld_pol_credit = fld_pol_above_credit + fld_pol_credit_below;
    fld_polcredit = std::min(kPoliticalCreditMax, fld_pol_credit.value());
}
