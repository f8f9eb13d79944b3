// The investment and resource forms in a person's calculation: worksheet D1's
// slip amounts and lines in step 1, the social benefits repayment, line 24901
// and T1229 in step 2.
#include "AuxAmountForms.h"
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "TaxTypes.h"
#include "Money.h"
#include "SlipTotals.h"
#include "d1/TaxData_WS_D1.h"
#include "t1229/TaxData_T1229.h"

int IndividualTaxData::calcWorksheetD1Slips(const STRUCT_SLIPDATA_CALCULATION& s, const std::set<int>& calledBySlips)
{
    // A return with pension or EI benefits (or slips that report investment
    // income) needs the worksheet; it is filled from this pass on.
    int created = 0;
    auto* d1 = CalcSupport::formFor<TaxData_WS_D1>(*this, FORM_WS_D1, IsFormNeeded(FORM_WS_D1, calledBySlips), created);
    if (!d1)
        return created;
    d1->resetDivDetailsAmounts();
    d1->slipT3Interest = s.t3_25;
    d1->fld_12100_T3 = d1->fld_12100_T3 + s.t3_25;
    d1->fld_Box32T3 = s.t3_32;
    d1->fld_FromT3 = s.t3_32 + s.t3_50;

    // Line 24901: for 2024 every gain of the year is included at one half, so
    // T4 boxes 91 and 92 are deducted on line 24900 with boxes 39 and 41, and
    // the T1212 has no line 65210: nothing reaches the chart.
    d1->fld_F24901_FromT4 = 0.0;
    d1->fld_65210 = 0.0;

    d1->fld_Box11T5 = d1->fld_Box11T5 + s.t5_11;
    d1->fld_FromT5 = d1->fld_FromT5 + s.t5_11 + s.t5_25;
    DataWSForeignSource& foreign = d1->m_wsForeignSource;
    foreign.fld_foreginsource_fromslip = foreign.fld_foreginsource_fromslip + s.t5_15;
    d1->fld_12100_T5 = d1->fld_12100_T5 + s.t5_17_royalty;
    d1->slipInterest9909 = s.t5_9909;
    d1->slipInterest9910 = s.t5_9910;
    d1->slipInterest9911 = s.t5_9911;
    d1->slipInterest9912 = s.t5_9912;
    d1->fld_12100_T5 = d1->fld_12100_T5 + s.t5_9909 + s.t5_9910 + s.t5_9911 + s.t5_9912 + s.t5_14 + s.t5_19_other;

    d1->fld_12100_T5013 = d1->fld_12100_T5013 + s.t5013_128 + s.t5013_146_domestic;
    foreign.fld_foreginsource_fromslip = foreign.fld_foreginsource_fromslip + s.t5013_146_foreign + s.t5013_135;
    d1->fld_Box130T5013 = s.t5013_130;
    d1->fld_FromT5013 = s.t5013_130 + s.t5013_133;
    DataWSF22100& charges = d1->m_wsCarryingCharges;
    charges.fld_carrycharge_slip = charges.fld_carrycharge_slip + s.t5013_145 + s.t5013_210;
    d1->fld_Box25T4PS = s.t4ps_31;  // box 31: the taxable other than eligible dividends
    d1->fld_FromT4PS = s.t4ps_25 + s.t4ps_31;
    return created;
}

void IndividualTaxData::calcWorksheetD1(TaxData_T1New& t1)
{
    auto* d1 = findForm<TaxData_WS_D1>(FORM_WS_D1);
    if (!d1) {
        t1.fld_12010 = 0.0;
        t1.fld_12000 = 0.0;
        t1.fld_121 = t1.m_sharedInterest;
        t1.fld_221 = 0.0;
        return;
    }
    CalcTrace::note("D1.Calculate01");
    d1->Calculate01();
    t1.fld_12010 = d1->getF12010();
    t1.fld_12000 = d1->getF12000();
    t1.fld_121 = d1->fld_interest + t1.m_sharedInterest;
    t1.fld_221 = d1->fld_22100.value();
    t1.fld_ws_6782 = t1.fld_ws_6782 + d1->fld_221_6782;
    t1.fld_ws_6784 = t1.fld_ws_6784 + d1->fld_221_6784;
    t1.fld_ws_6786 = t1.fld_ws_6786 + d1->fld_221_6786;
    t1.m_amount67650 += d1->fld_221_6765.value();
}

void IndividualTaxData::calcSocialBenefitsRepayment(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s)
{
    auto* d1 = findForm<TaxData_WS_D1>(FORM_WS_D1);
    if (!d1) {
        t1.fld_235 = 0.0;
        return;
    }
    d1->fld_F235_1 = t1.fld_113.value();
    d1->fld_F235_2 = t1.fld_146.value();
    d1->fld_F235_F23400 = t1.fld_234.value();
    d1->fld_F235_F11700 = t1.fld_UUCB.value();
    d1->fld_F235_RDSP_income = t1.fld_125.value();
    d1->fld_F235_F21300 = t1.fld_213.value();
    d1->fld_F235_RDSP_income_repayment = t1.m_ws23200.fld_ws232_RDSP_repayment.value();
    d1->rdspRepayment = t1.m_ws23200.fld_ws232_RDSP_repayment.value();
    d1->fld_F235_20_T4AOAS = t1.m_ws23200.fld_ws_232_5351_total.value();
    // EI benefits subject to repayment: regular benefits less those repaid.
    d1->eiBenefits = s.ei_15 - s.ei_30;
    d1->eiRepayRate = t1.fld_ws_ei_repay_rate.value();
    d1->splitIncomeDeduction = t1.m_ws23200.fld_ws_232_6836.value();
    d1->mortgageForeclosureGain = t1.m_foreclosureAmount;
    CalcTrace::note("D1.CalculateF23500");
    d1->CalculateF23500();
    t1.fld_235 = d1->getF23500();
}

void IndividualTaxData::calcSecurityOptionsChart(TaxData_T1New& t1)
{
    auto* d1 = findForm<TaxData_WS_D1>(FORM_WS_D1);
    if (!d1) {
        t1.fld_24901 = 0.0;
        return;
    }
    CalcTrace::note("D1.CalculateF24901");
    d1->CalculateF24901();
    t1.fld_24901 = d1->fld_F24901.value();
}

void IndividualTaxData::calcResourceExpenses(TaxData_T1New& t1)
{
    auto* t1229 = findForm<CTaxData_T1229>(FORM_T1229);
    auto* t2038 = findForm<TaxData_T2038New>(FORM_T2038IND);
    if (!t1229) {
        t1.fld_224 = 0.0;
        if (t2038) {
            t2038->fld_t1229_credit = 0.0;
            t2038->fld_t1229_232 = 0.0;
        }
        return;
    }
    CalcTrace::note("T1229.Calculate01");
    t1229->Calculate01();
    t1.fld_224 = t1229->fld_part3_4.value();
    if (t2038) {
        t2038->fld_t1229_credit = t1229->fld_part4_3.value();
        t2038->fld_t1229_232 = t1229->fld_part4_cmetc_3.value();
    }
    t1.m_ws23200.fld_ws_232_otherslips_forms = t1.m_ws23200.fld_ws_232_otherslips_forms + t1229->fld_part5_1;
    t1.fld_ws_6786 = t1.fld_ws_6786 + t1229->fld_F224_6786;
    t1.m_amount67650 += t1229->fld_F224_6765.value();
}
