// The Yukon manager's calculation hooks: what the Yukon forms take from the
// federal return, the order they are worked in, and what goes back to T1 lines
// 42800, 43200, 44100 and 47900.
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "ProvSplitIncomeTax.h"
#include "TaxData_T1New.h"
#include "TaxData_YT_Credit.h"
#include "TaxData_YT_NewC1.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_T1232.h"
#include "TaxData_YT_Tax.h"
#include "YTTaxManager.h"
#include "YukonFigures.h"
#include "credits/TaxData_Sch11.h"
#include "d1/TaxData_WS_D1.h"
#include "schedules/TaxData_Sch2.h"
#include "t1206/TaxData_T1206New.h"
#include "t691/TaxData_T691New.h"
#include <algorithm>

using namespace YukonFigures;

namespace {

// Part B takes the federal amounts of the return as they are.
const ProvT1Line kT1Lines[] = {
    {"fld_base_amount", "fld_300"},   {"fld_age_amount", "fld_301"},       {"fld_spouse_amount", "fld_303"},
    {"fld_5814", "fld_30425"},        {"fld_dep_amount", "fld_30400"},     {"fld_5818", "fld_30450"},
    {"fld_5825", "fld_30500"},        {"fld_CanEmp_Amt", "fld_CAN_emp_amt"}, {"fld_Adoption_Exp", "fld_313"},
    {"fld_disability", "fld_316"},    {"fld_fromline427", "fld_40427"},
    {"fld_ws_6152.fld_taxableDividends", "fld_12000"},
};

} // namespace

std::pair<const ProvT1Line*, size_t> YTTaxManager::t1Lines() const { return {kT1Lines, std::size(kT1Lines)}; }

void YTTaxManager::take428Lines(TaxData_YT_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in)
{
    f.m_wsAge.copyFrom(t1.m_ws30100);
    f.fld_ws58330.copyFrom(t1.m_wsAdoption);
    f.fld_pension_inc = std::min(kCredits.pensionMax, t1.fld_314.value());
    // Line 27: the return's line 31800, unless a lower amount is kept by "overwrite".
    if (!f.fld_5848_overwrite.isChecked() || f.fld_5848 > t1.fld_318)
        f.fld_5848 = t1.fld_318.value();
    f.fld_ws_6152.fld_taxableOtherDividends = in.wsD1 ? in.wsD1->getF12010() : 0.0;
    f.m_age = t1.GetAge();
    // The First Nations abatement is figured on the basic federal tax, or on
    // the T691's when minimum tax applies.
    if (TaxData_YT_NewC1* fn = firstNations()) {
        fn->m_basicFedTaxBeforeAMT = t1.fld_429;
        const bool minimumTax = in.t691 && ProvChecks::nonZero(in.t691->fld_95);
        fn->fld_F429Sch1 = minimumTax ? in.t691->fld_102.value() : t1.fld_429.value();
    }
}

void YTTaxManager::fillSchedule11(TaxData_YT_Tax& f, const Prov428BeforeInputs& in)
{
    const TaxData_Sch11* sch11 = in.sch11;
    TaxData_YT_Sch11* s11 = ytSch11();
    if (!s11) {
        f.fld_tuition = 0.0;
        return;
    }
    s11->fld_sch11_line2 = sch11 ? sch11->fld_320.value() : 0.0;
    s11->fld_sch11_line7 = sch11 ? sch11->fld_32001.value() : 0.0;
    // Above the first bracket, the taxable income the lowest rate would tax.
    s11->fld_TaxInc = ProvChecks::exceeds(f.fld_t1_260, kFirstBracketTop) ? f.fld_tax_inc_tax / kLowestRate
                                                                           : f.fld_t1_260.value();
    if (in.t1206)
        s11->fld_TaxInc += in.t1206->fld_ProvTOSITaxInc.value();
    s11->fld_FromYT428 = f.fld_base_amount + f.fld_age_amount + f.fld_spouse_amount + f.fld_5814 + f.fld_dep_amount
                         + f.fld_5818 + f.fld_5825 + f.fld_cpp_emp + f.fld_cpp_emp_rc269 + f.fld_cpp_self + f.fld_ei
                         + f.fld_5829 + f.fld_CanEmp_Amt + f.fld_58326 + f.fld_Adoption_Exp + f.fld_pension_inc
                         + f.fld_disability + f.fld_5848;
    s11->Calculate01();
    f.fld_tuition = s11->fld_TotalClaim.value();
}

// Lines 1, 3, 4 and 8 to 10 of the Yukon Schedule 2 from the spouse's form
// 428, read by the common line codes from a manager of any province. A spouse
// without a manager, or whose manager does not answer a code, gives 0. Lines 2
// and 3 are taken from the federal Schedule 2 after the exchange.
void YTTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* partner)
{
    TaxData_YT_Sch2* s2 = ytSch2();
    if (!s2)
        return;
    using namespace ProvSpouseExchange;
    PartnerCreditAmounts amounts;
    double canadaEmployment = 0.0, childrensArts = 0.0;
    if (partner) {
        amounts = m_t1 ? PartnerCreditAmounts::readFor(*partner, *m_t1, returnFacts())
                       : PartnerCreditAmounts::read(*partner);
        canadaEmployment = partnerAmount(*partner, 5834);
        childrensArts = partnerAmount(*partner, 58326);
    }
    s2->fld_5902 = amounts.age;
    s2->fld_5905 = amounts.pension;
    s2->fld_5907 = amounts.disability;
    s2->fld_SpF58040 = amounts.basicPersonal;
    s2->fld_SpLine24 = amounts.line24 + canadaEmployment + childrensArts;
    s2->fld_SpF58560 = amounts.tuition;
}

void YTTaxManager::takeAfterExchangeLines(TaxData_YT_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in)
{
    f.fld_medexpense = t1.fld_33099.value();
    f.fld_5872 = t1.fld_33199.value();
    f.fld_6151 = ProvSplitIncomeTax::beforeCredits(in.t1206);
    f.fld_fromline117T691 = in.minimumTaxCarryOver();
}

void YTTaxManager::finishTax(TaxData_YT_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs&)
{
    // The program holds no T2203: the whole income is Yukon's.
    f.fld_t2203_yt_percent = 100.0;
    f.CalculateBeforeF63860();
    calculateFirstNationsTax(f, t1);
    f.CalculateTax();
}

// Lines 74 and 75 of YT428 through the First Nations tax form.
void YTTaxManager::calculateFirstNationsTax(TaxData_YT_Tax& f, const TaxData_T1New& t1)
{
    TaxData_YT_NewC1* fn = firstNations();
    if (!fn) {
        f.fld_63860 = 0.0;
        return;
    }
    // The T1 keeps -1 ("not chosen") until its own calculation settles the choice.
    fn->m_isFirstNation = t1.fld_iFirstNation > 0;
    fn->m_abatementRate = fn->m_isFirstNation ? kFirstNationsRate : 0.0;
    fn->CalculateLine441();
    fn->fld_line74_YT428 = f.fld_b4_63860.value();
    fn->CalculateForLine28ofYTCredit();
    fn->CalculateFirstNationTax();
    f.fld_63860 = fn->fld_toF63860.value();
}

// YT479's credits; the First Nations tax and abatement go to T1 lines 43200 and 44100.
double YTTaxManager::creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5*)
{
    TaxData_YT_Credit* credits = yt479();
    if (credits)
        calculateCredits(*credits, t1);
    const TaxData_YT_NewC1* fn = firstNations();
    t1.fld_432 = fn ? fn->fld_432.value() : 0.0;
    t1.fld_441 = fn ? fn->fld_441.value() : 0.0;
    t1.m_yukonFirstNationsAbatement = fn ? fn->getLine441WithoutT691() : 0.0;
    return credits ? credits->fld_YT_credit.value() : 0.0;
}

// YT479: the fitness credit, then the research credit from T1232 and the
// rebates from Schedule 14 (outside Yukon only for a self-employed person).
void YTTaxManager::calculateCredits(TaxData_YT_Credit& credits, TaxData_T1New& t1)
{
    credits.CalculateBeforeF6389();
    if (TaxData_YT_T1232* t = t1232()) {
        copyIdentity(t1, t->fld_name, t->fld_SIN, t->fld_addr);
        t->Calculate01();
        credits.fld_63840 = t->fld_line8.value();
    } else {
        credits.fld_63840 = 0.0;
    }
    if (TaxData_YT_Sch14* s14 = ytSch14()) {
        s14->Calculate01();
        credits.fld_63856 = s14->fld_F63856.value();
        credits.fld_63855 = s14->fld_F63855.value();
    } else {
        ProvField::setZero({&credits.fld_63855, &credits.fld_63856});
    }
    if (t1.getMainTaxProvince() != PROV_YT && !t1.HasSelfEmploymentIncome2(0))
        ProvField::setZero({&credits.fld_63855, &credits.fld_63856});
    credits.CalculateYukonCredit();
}
