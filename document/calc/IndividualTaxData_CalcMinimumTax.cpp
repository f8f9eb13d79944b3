// The alternative minimum tax (T691) in a person's calculation: the T4 amounts
// in step 1; in step 4 the return's amounts before each of the form's three
// stages, line 40427 (carryover applied) after the first, line 41700 after the
// last; in step 6 the markers of the filed supporting amounts.
#include "AuxAmountForms.h"
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "TaxTypes.h"
#include "Money.h"
#include "SlipTotals.h"
#include "foreigntax/TaxData_T2209_2036.h"
#include "schedules/TaxData_Sch3.h"
#include "t1170/TaxData_T1170.h"
#include "t1206/TaxData_T1206New.h"
#include "t691/TaxData_T691New.h"

namespace {
// Above this line 22100 counts as claimed for the 67820 marker.
constexpr double kCarryingChargesClaimed = 0.99999999;
}

void IndividualTaxData::calcMinimumTaxFromSlips(const STRUCT_SLIPDATA_CALCULATION& s)
{
    auto* t691 = findForm<TaxData_T691New>(FORM_T691);
    if (!t691)
        return;
    t691->fld_T4Box39_91 = s.t4_39 + s.t4_91;  // line 26
    t691->fld_Line35 = s.t4_41 + s.t4_92;      // line 35
}

void IndividualTaxData::calcMinimumTaxBase(TaxData_T1New& t1)
{
    auto* t691 = findForm<TaxData_T691New>(FORM_T691);
    if (!t691) {
        t1.fld_40427 = 0.0;
        return;
    }
    auto* sch3 = findForm<TaxData_Sch3>(FORM_SCH3);
    auto* t1212 = findForm<TaxData_T1212New>(FORM_T1212);
    TaxData_T691New& f = *t691;
    f.t1F12200 = t1.fld_122.value();
    f.t1F22100 = t1.fld_221.value();
    f.t1F23200 = t1.fld_232.value();
    f.sch3CapGainAmount = sch3 ? sch3->fld_19699 + sch3->fld_19700 : 0.0;
    const int province = t1.getMainTaxProvince();
    f.m_surtaxNotWorkedOut = province < PROV_AB || province > kProvinceCount;
    f.fld_1 = t1.m_taxableIncomeUnfloored;
    f.fld_MtgForeClse = sch3 ? sch3->fld_124 + sch3->fld_155 + sch3->fld_10688 + sch3->fld_10696 : 0.0;
    // Gains on gifts of listed securities eligible for the 0% rate (T1170 column 7).
    auto* t1170 = findForm<TaxData_T1170>(FORM_T1170);
    f.fld_FromT1170 = t1170 ? t1170->fld_68215 + t1170->fld_68217 + t1170->fld_68230 + t1170->fld_68250.value() : 0.0;
    f.fld_ResultT1170 = t1170 ? t1170->feedT691Line24() : 0.0;
    f.fld_F12700 = t1.fld_127.value();
    f.fld_B4F67910 = t1212 ? t1212->getF67910() : 0.0;
    f.fld_AfF67918 = t1.fld_24901.value();
    f.fld_F25100 = t1.fld_251.value();
    f.fld_F25200 = t1.fld_252.value();
    f.fld_F21200 = t1.fld_212.value();
    f.fld_F21400 = t1.fld_214.value();
    f.fld_F21500 = t1.fld_215.value();
    f.fld_F21900 = t1.fld_219.value();
    f.fld_F22200 = t1.fld_222.value();
    f.fld_F22215 = t1.fld_22215.value();
    // Line 61 adds back line 22300; the return deducts no PPIP premiums there.
    f.fld_F22300 = 0.0;
    f.fld_F23100 = t1.fld_231.value();
    f.fld_F24400 = t1.fld_244.value();
    f.fld_F25500 = t1.fld_255.value();
    f.fld_F22900 = t1.fld_229.value();
    f.fld_from_F120 = t1.fld_12000.value();
    f.fld_from_F180 = t1.fld_12010.value();
    f.fld_F25395 = t1.fld_25395.value();
    f.fld_F25400 = t1.fld_254.value();
    f.fld_F34900 = t1.fld_349.value();
    f.fld_35000_1 = t1.fld_350.value();
    f.fld_35000_2 = t1.fld_350.value();
    f.fld_LoggingCredit = t1.fld_fed_loggingcredit.value();
    f.fld_part8_6 = t1.fld_fed_loggingcredit.value();
    f.fld_40425 = t1.fld_40425.value();
    f.fld_60 = t1.fld_40400.value();
    f.fld_part8_3 = t1.fld_RecapITC.value();
    // Tax on split income (T1206) after credits, and before them.
    auto* t1206 = findForm<TaxData_T1206New>(FORM_T1206);
    f.fld_Line20T1206 = t1206 ? t1206->fld_tax_aftercredit.value() : 0.0;
    f.fld_FedTaxT1206_1 = t1206 ? t1206->fld_taxonsplitincome.value() : 0.0;
    f.fld_part8_7 = t1.fld_41600.value();
    CalcTrace::note("T691.CalculateToLine65andMinitaxCarryOverAndLine102");
    f.CalculateToLine65andMinitaxCarryOverAndLine102();
    t1.fld_40427 = f.fld_CarryOverApplied.value();
}

double IndividualTaxData::quebecAbatementBase(const TaxData_T1New& t1) const
{
    // Under the minimum tax a Quebec resident's abatement is on the tax that it sets.
    auto* t691 = findForm<TaxData_T691New>(FORM_T691);
    if (t1.getMainTaxProvince() == PROV_QC && t691 && t691->minimumTaxApplies())
        return t691->fld_102.value();
    return t1.fld_429.value();
}

bool IndividualTaxData::calcMinimumTaxAgainstRegularTax(TaxData_T1New& t1, TaxData_T2038New* t2038)
{
    auto* t691 = findForm<TaxData_T691New>(FORM_T691);
    if (!t691)
        return false;
    TaxData_T691New& f = *t691;
    // The federal foreign tax credit (line 40500) and, over every T2209, the
    // foreign non-business income and the tax paid on it.
    f.fld_FedFrgnTC = t1.fld_405.value();
    double income = 0.0, taxPaid = 0.0;
    for (const TaxData_T2209_2036* t2209 : findForms<TaxData_T2209_2036>(FORM_T2209)) {
        income += t2209->fld_2a;
        taxPaid += t2209->fld_1;
    }
    f.fld_80 = income;
    f.fld_84_a = taxPaid;
    f.fld_FedPolTC = t1.fld_410.value();
    f.fld_fed_loggingcredit = t1.fld_fed_loggingcredit.value();
    f.fld_RecaptureInvTaxCredit = t2038 ? t2038->fld_RecapITC.value() : 0.0;
    f.fld_ITCFromT2038 = t2038 ? t2038->fld_ITCFromT2038.value() : 0.0;
    f.fld_41400 = t1.fld_414.value();
    CalcTrace::note("T691.CalculateToLine95");
    f.CalculateToLine95();
    return f.minimumTaxApplies();
}

std::vector<double> IndividualTaxData::specialForeignTaxCredits(const std::vector<TaxData_T2209_2036*>& forms) const
{
    auto* t691 = findForm<TaxData_T691New>(FORM_T691);
    if (!t691 || !t691->minimumTaxApplies() || forms.empty())
        return {};
    // One credit for all countries: each takes the share of the non-business
    // tax paid there (equal shares when none was paid), so that the provinces
    // count it once.
    double taxPaid = 0.0;
    for (const TaxData_T2209_2036* f : forms)
        taxPaid += f->fld_1;
    std::vector<double> out;
    for (const TaxData_T2209_2036* f : forms) {
        const double share = IsZeroAmount(taxPaid) ? 1.0 / double(forms.size()) : f->fld_1 / taxPaid;
        out.push_back(RoundToCents(t691->fld_SpclFrgnTC * share));
    }
    return out;
}

void IndividualTaxData::calcMinimumTaxPayable(TaxData_T1New& t1)
{
    auto* t691 = findForm<TaxData_T691New>(FORM_T691);
    if (!t691)
        return;
    TaxData_T691New& f = *t691;
    auto* t1206 = findForm<TaxData_T1206New>(FORM_T1206);
    f.fld_Line24T1206 = t1206 ? t1206->fld_tax_afterforeigncredit.value() : 0.0;
    f.fld_part7_RecapITC = t1.fld_RecapITC.value();
    f.fld_part7_LoggingTC = t1.fld_fed_loggingcredit.value();
    f.fld_F41600 = t1.fld_41600.value();
    CalcTrace::note("T691.CalculateToEnd");
    f.CalculateToEnd();
    if (IsNonZeroAmount(f.fld_NetAdjTaxInc) && IsNonZeroAmount(f.fld_MinAmt) && f.minimumTaxApplies())
        t1.fld_417 = f.fld_67930.value();  // line 41700
}

// The supporting amounts the agency needs when a line of the form is 0 while
// the return claims what the line comes from.
bool IndividualTaxData::calcMinimumTaxMarkers(TaxData_T1New& t1, bool rentalAdjustment)
{
    auto* t691 = findForm<TaxData_T691New>(FORM_T691);
    if (!t691)
        return false;
    if (rentalAdjustment && IsZeroAmount(t691->fld_6783))
        t691->fld_t1con_6783 = 1.0;
    const double carryingCharges = t1.fld_232 - t1.m_ws23200.fld_ws232_RDSP_repayment;
    const bool claimed = IsPositiveAmount(carryingCharges) || t1.fld_221 > kCarryingChargesClaimed;
    if (claimed && IsZeroAmount(t691->fld_6782))
        t691->fld_t1con_6782 = 1.0;
    return true;
}
