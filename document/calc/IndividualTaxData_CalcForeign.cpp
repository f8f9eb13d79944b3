// Foreign tax credits (T2209 with T2036, one per country) and foreign pension
// plans (RC267, RC268, RC269): what the calculation steps give these forms and
// take from them.
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "Money.h"
#include "SlipTotals.h"
#include "foreignpension/TaxData_RC267New.h"
#include "foreignpension/TaxData_RC268New.h"
#include "foreignpension/TaxData_RC269.h"
#include "foreigntax/TaxData_T2209_2036.h"
#include "sch7/TaxData_Sch7.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The net income of T2209 line 2: line 23600 with split income, less the
// deductions for income that is not taxed in Canada or is not foreign.
double netIncomeForForeignCredit(const TaxData_T1New& t1)
{
    const DataWST1F25600& ws256 = t1.m_ws25600;
    return t1.fld_236 + t1.m_ws23200.fld_ws_232_6836 - t1.fld_244 - t1.fld_249 - t1.fld_24901 - t1.fld_250
           - t1.fld_253 - t1.fld_25395 - t1.fld_254 - ws256.fld_ws256_from_slipT4Ebox21
           - ws256.fld_ws256_foreignpension - ws256.fld_ws256_15percentUSSecurity
           - ws256.fld_ws256_foreigninc_undertreaty;
}

} // namespace

// ---- step 1: foreign amounts of the slips -------------------------------------------

int IndividualTaxData::calcForeignSlipAmounts(const STRUCT_SLIPDATA_CALCULATION& s)
{
    const double fromSlips[4] = {s.foreignNonBusinessTax, s.foreignNonBusinessIncome, s.foreignBusinessTax,
                                 s.foreignBusinessIncome};
    std::vector<TaxData_T2209_2036*> copies = findForms<TaxData_T2209_2036>(FORM_T2209);
    int created = 0;
    if (copies.empty()) {
        // Slips with foreign amounts bring the form.
        if (std::none_of(std::begin(fromSlips), std::end(fromSlips), IsNonZeroAmount)
            || !GetFormData(FORM_T2209, 0, true))
            return 0;
        created = 1;
        copies = findForms<TaxData_T2209_2036>(FORM_T2209);
    }
    // Every copy but the first keeps the slip amounts the user gave its
    // country; the first takes what the slips report beyond those.
    double others[4] = {};
    for (size_t i = 0; i < copies.size(); ++i) {
        TaxData_T2209_2036& f = *copies[i];
        f.m_copyIndex = int(i);
        f.m_slipAmountsEntered = i > 0;
        f.m_slipAmountsOverclaimed = false;
        if (i > 0)
            for (int k = 0; k < 4; ++k)
                others[k] += *f.slipAmounts()[k];
    }
    TaxData_T2209_2036& first = *copies.front();
    const std::array<CFloatField*, 4> amounts = first.slipAmounts();
    for (int k = 0; k < 4; ++k) {
        double rest = fromSlips[k] - others[k];
        if (IsNonZeroAmount(others[k]) && rest <= -kMoneyMargin) {
            first.m_slipAmountsOverclaimed = true;
            rest = 0.0;
        }
        *amounts[k] = rest;
    }
    return created;
}

// ---- step 2: the 15% rule and the foreign pension plans --------------------------------

void IndividualTaxData::CalculateT2209Adjust15Percent(TaxData_T1New& t1)
{
    CFloatField& deduction = t1.m_ws23200.fld_ws_232_unusedForeignNonBusiTax;
    deduction = 0.0;
    for (TaxData_T2209_2036* f : findForms<TaxData_T2209_2036>(FORM_T2209)) {
        CalcTrace::note("T2209.Adjust15Percent");
        f->Adjust15Percent();
        deduction += f->excessOver15Percent;
    }
}

void IndividualTaxData::calcForeignPensionPlans(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s)
{
    DataWST1F20700& ws207 = t1.m_ws20700;
    if (auto* rc267 = findForm<TaxData_RC267New>(FORM_RC267)) {
        CalcTrace::note("RC267.Calculate");
        rc267->Calculate();
        t1.fld_206 += rc267->fld_5123;
        ws207.fld_ws_207_RC267 = rc267->fld_5124.value();
    } else {
        ws207.fld_ws_207_RC267 = 0.0;
    }
    if (auto* rc268 = findForm<TaxData_RC268New>(FORM_RC268)) {
        auto* sch7 = findForm<TaxData_Sch7>(FORM_SCH7);
        rc268->fld_5 = sch7 ? sch7->fld_after_240.value() : 0.0;
        CalcTrace::note("RC268.Calculate");
        rc268->Calculate();
        t1.fld_206 += rc268->fld_5123;
        ws207.fld_ws_207_RC268 = rc268->fld_F20700.value();
    } else {
        ws207.fld_ws_207_RC268 = 0.0;
    }
    if (auto* rc269 = findForm<TaxData_RC269>(FORM_RC269)) {
        rc269->fld_cpp_earning = s.t4_26;
        rc269->fld_F30800 = t1.fld_308.value();
        rc269->fld_F22215 = t1.fld_22215.value();
        CalcTrace::note("RC269.Calculate01");
        rc269->Calculate01();
        t1.fld_308_rc269 = rc269->fld_51200.value();
        t1.fld_206 += rc269->fld_5123;
        ws207.fld_ws_207_RC269 = rc269->fld_partB_6.value();
    } else {
        t1.fld_308_rc269 = 0.0;
        ws207.fld_ws_207_RC269 = 0.0;
    }
}

void IndividualTaxData::calcForeignPensionNetIncome(TaxData_T1New& t1)
{
    // RC269 line 51201, the enhanced part of the foreign contributions, is deducted.
    if (auto* rc269 = findForm<TaxData_RC269>(FORM_RC269))
        t1.fld_234 -= rc269->fld_51201;
}

// ---- step 4: the federal credit ---------------------------------------------------------

void IndividualTaxData::CalculateT2209FedPart(TaxData_T1New& t1)
{
    const std::vector<TaxData_T2209_2036*> copies = findForms<TaxData_T2209_2036>(FORM_T2209);
    // Basic federal tax as T2209 defines it: line 42900 with the dividend tax
    // credit and the minimum tax carryover added back; for non-business income
    // also less the Quebec and Yukon First Nations abatements.
    const double basicFederalTax = t1.fld_429 + t1.fld_40425 + t1.fld_40427;
    const double netIncome = netIncomeForForeignCredit(t1);
    for (TaxData_T2209_2036* f : copies) {
        if (!f->fld_overwrite_2b.isChecked())
            f->fld_2b = netIncome;
        f->fld_5b = f->fld_2b.value();
        f->creditLimit = t1.fld_429.value();
        f->fld_2c = std::max(0.0, basicFederalTax - t1.fld_440 - t1.m_yukonFirstNationsAbatement);
        f->fld_5c = std::max(0.0, basicFederalTax);
        CalcTrace::note("T2209.Calculate01");
        f->Calculate01();
    }
    for (CFloatField* line : {&t1.fld_405, &t1.fld_431, &t1.fld_433, &t1.fld_434, &t1.fld_439})
        *line = 0.0;
    double credit = 0.0;
    for (TaxData_T2209_2036* f : copies) {
        t1.fld_431 += f->fld_1;
        t1.fld_433 += std::round(f->fld_2a.value());
        t1.fld_434 += f->fld_4;
        t1.fld_439 += std::round(f->fld_5a.value());
        credit += f->fld_ForeignTC;
    }
    t1.fld_405 = std::min(credit, t1.fld_429.value());  // line 40500
}

// ---- step 5: the provincial part ----------------------------------------------------------

void IndividualTaxData::CalculateT2209FromFedToProv()
{
    const std::vector<TaxData_T2209_2036*> forms = findForms<TaxData_T2209_2036>(FORM_T2209);
    const std::vector<double> special = specialForeignTaxCredits(forms);
    for (size_t i = 0; i < forms.size(); ++i) {
        TaxData_T2209_2036* f = forms[i];
        f->fld_t2036_1 = f->fld_1.value();
        f->fld_t2036_2 = special.empty() ? f->fld_3.value() : special[i];
        f->fld_t2036_4a = f->fld_2a.value();
        f->fld_t2036_4b = f->fld_2b.value();
        // No provincial tax until the province plug-in gives its own: a return
        // without one (Quebec) has no T2036 credit.
        f->fld_t2036_4c = 0.0;
        f->CalculateT2036Part();
    }
}
