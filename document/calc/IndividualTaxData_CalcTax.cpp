// Steps 4 to 6 of a person's calculation: federal and provincial tax, the
// balance, the companion forms and the checks after the calculation.
#include "AuxAmountForms.h"
#include "AuxFilingForms.h"
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "DateUtil.h"
#include "TaxTypes.h"
#include "FederalFigures.h"
#include "Money.h"
#include "PreparerInfo.h"
#include "ProvinceTables.h"
#include "SlipTotals.h"
#include "d1/TaxData_WS_D1.h"
#include "gst370/CTaxData_GST370.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch5.h"
#include <algorithm>
#include <optional>

using CalcSupport::setIdentity;

namespace {
constexpr double kQuebecAbatementRate = 0.165;  // line 44000
}

void IndividualTaxData::calcTaxBeforeExchange(TaxData_T1New& t1)
{
    CalcTrace::note("step4");
    const CalcWorking& w = calcWorking;
    auto* sch2 = findForm<TaxData_Sch2>(FORM_SCH2);
    if (sch2) {
        const double ageAmount = TaxData_T1New::CalculateAgeAmount(
            t1.canClaimSch2() && sch2->m_bSpouseAge65, t1.getSpouseNetIncForSpouseCredit(false),
            w.daysInYear, w.daysInYear, FederalFigures::Sch2::kSpouseAgeAmountMax, FederalFigures::Sch2::kSpouseAgeAmountThreshold,
            FederalFigures::Sch2::kSpouseAgeAmountRate);
        sch2->m_iDaysInYear = w.daysInYear;
        sch2->m_iDaysInCanada = w.residentDays;
        sch2->m_spouseAgeAmount = ageAmount;
        if (t1.canNotOverwriteSpouseAgeAmount())
            sch2->fld_overwrite_353 = 0;
        CalcTrace::note("Sch2.Calculate01");
        sch2->Calculate01();
        t1.fld_326 = sch2->fld_after_351 * (double(w.bankruptDays) / double(w.daysInYear));
    } else {
        t1.fld_326 = 0.0;
    }
    calcDonations(t1);

    t1.m_deceased = t1.IsDeceased();
    t1.m_under18 = t1.IsAgeUnder18();
    t1.m_spouseRelated = isSpouseRelated();
    t1.fld_ws_Line120T1 = t1.fld_12000.value();
    t1.fld_ws_Line180T1 = t1.fld_12010.value();
    t1.fld_T1F23600 = t1.fld_236.value();
    t1.fld_T1F260 = t1.fld_260.value();
    auto* sch5 = findForm<TaxData_Sch5>(FORM_SCH5);
    t1.fld_303 = sch5 ? sch5->fld_30300.value() : 0.0;

    t1.CalculateLine314ChartInputs();
    CalcTrace::note("T1.CalculateLine314ByWorkSheet");
    t1.CalculateLine314ByWorkSheet();
    calcPensionSplitAmounts(t1);

    t1.fld_CAN_emp_amt = t1.fld_101 + t1.fld_104;
    CalcTrace::note("T1.CalculateField338AndField410_414");
    t1.CalculateField338AndField410_414();
    CalcTrace::note("T1.CalculateField350");
    t1.CalculateField350();
    CalcTrace::note("T1.CalculateFedTax1stStep");
    t1.CalculateFedTax1stStep();
    calcSplitIncomeTaxLine(t1);
    CalcTrace::note("T1.CalculateField404");
    t1.CalculateField404();
    calcMinimumTaxBase(t1);
    CalcTrace::note("T1.CalculateField429AndNonResiSurTax");
    t1.CalculateField429AndNonResiSurTax();
    calcWorking.basicFederalTax = quebecAbatementBase(t1);
    t1.fld_440 = t1.getMainTaxProvince() == PROV_QC ? kQuebecAbatementRate * calcWorking.basicFederalTax : 0.0;

    CalculateT2209FedPart(t1);

    provMgr.CalcLoggingCredit(&t1);
    auto* t2038 = findForm<TaxData_T2038New>(FORM_T2038IND);
    if (t2038) {
        CalcTrace::note("T2038.CalculateToLineC");
        t2038->CalculateToLineC();
        t1.fld_RecapITC = t2038->fld_RecapITC.value();
    }
    CalcTrace::note("T1.CalculateField406");
    t1.CalculateField406();
    if (t2038) {
        t2038->fld_406 = t1.fld_406.value();
        t2038->fld_410 = t1.fld_410.value();
        t2038->fld_414 = t1.fld_414.value();
        t2038->fld_tax_otherwise_payable = t1.fld_406.value();
        CalcTrace::note("T2038.CalculateToLineD");
        t2038->CalculateToLineD();
    }
    const bool minimumTax = calcMinimumTaxAgainstRegularTax(t1, t2038);
    if (t2038) {
        t2038->CalculateToEnd(minimumTax);
        t1.fld_412 = t2038->fld_ITCFromT2038.value();
        t1.fld_454 = t2038->fld_refundable.value();
    } else {
        t1.fld_412 = 0.0;
        t1.fld_454 = 0.0;
    }
    CalcTrace::note("T1.CalculateField417");
    t1.CalculateField417(minimumTax);
    calcFederalSplitIncomeTax(t1);
    calcMinimumTaxPayable(t1);
    if (auto* t1172 = findForm<TaxData_T1172New>(FORM_T1172)) {
        setIdentity(*t1172, t1, calcWorking.sin);
        CalcTrace::note("T1172.Calculate01");
        t1172->Calculate01();
        t1.fld_418 = t1.fld_418 + t1172->fld_tax;
    }
    CalcTrace::note("T1.CalculateFedTax");
    t1.CalculateFedTax();
    t1.fld_420 = t1.fld_fedtax.value();

    provMgr.CalcProvTax_BeforeExchData(&t1, ProvinceHookForms::of(*this));
    calcExemptIncome(t1);
    calcWorkersBenefitInputs(t1);
}

// ---- step 5: provincial tax and balance ------------------------------------------

void IndividualTaxData::calcTaxAfterExchange(TaxData_T1New& t1, bool refreshInterviews)
{
    CalcTrace::note("step5");
    CalculateT2209FromFedToProv();
    const ProvinceHookForms hookForms = ProvinceHookForms::of(*this);
    t1.fld_428 = 0.0;
    provMgr.CalcProvTax_AfterExchData(&t1, hookForms);
    if (t1.getMainTaxProvince() != PROV_YT) {
        t1.fld_432 = 0.0;
        t1.fld_441 = 0.0;
        t1.m_yukonFirstNationsAbatement = 0.0;
    }
    t1.fld_479 = 0.0;
    t1.m_manitobaAdjustedFamilyIncome = 0.0;
    calcNovaScotiaCredits(t1);
    provMgr.CalcProvCredit(&t1, hookForms);
    calcWorkersBenefit(t1);
    if (auto* sch12 = findForm<TaxData_Sch12_MultigHomeReno>(FORM_SCH12)) {
        CalcTrace::note("Sch12.Calculate01");
        sch12->Calculate01();
        t1.fld_45355 = sch12->fld_45355.value();
    } else {
        t1.fld_45355 = 0.0;
    }
    if (auto* gst370 = findForm<CTaxData_GST370>(FORM_GST370)) {
        gst370->fld_lasname = t1.fld_LastName.str();
        gst370->fld_firstname = t1.fld_FirstName.str();
        gst370->fld_SIN = t1.fld_SinNum.str();
        gst370->fld_taxyear = QString::number(kTaxYear);
        CalcTrace::note("GST370.Calculate01");
        gst370->Calculate01();
        t1.fld_457 = gst370->fld_457.value();
    } else {
        t1.fld_457 = 0.0;
    }
    CalcTrace::note("T1.CalculateBeforeLine437");
    t1.CalculateBeforeLine437(true);
    calcPensionSplitTaxDeducted(t1);
    t1.fld_450_after = t1.fld_31210.value();
    CalcTrace::note("T1.CalculateBalance");
    t1.CalculateBalance(true);
    calcLossCarryBack(t1);

    auto identify = [&](CAuxIdentityForm& form) { setIdentity(form, t1, calcWorking.sin); };
    if (auto* t5004 = findForm<TaxData_T5004>(FORM_T5004)) {
        identify(*t5004);
        t5004->fld_address = t1.fld_Addr.str();
        CalcTrace::note("T5004.Calculate01");
        t5004->Calculate01();
    }
    if (auto* t183 = findForm<TaxData_T183New>(FORM_T183)) {
        identify(*t183);
        t183->fld_150 = t1.fld_150.value();
        t183->fld_260 = t1.fld_260.value();
        t183->fld_350 = t1.fld_350.value();
        t183->fld_484 = t1.fld_484.value();
        t183->fld_485 = t1.fld_485.value();
        CalcTrace::note("T183.Calculate01");
        t183->Calculate01();
        t183->fld_direct_deposit = HasForm(FORM_T1DD);
    }
    if (auto* t185 = findForm<TaxData_T185>(FORM_T185)) {
        identify(*t185);
        t185->fld_balance_owing = t1.fld_485.value();
        CalcTrace::note("T185.Calculate01");
        t185->Calculate01();
    }
    if (auto* rc71 = findForm<CTaxData_RC71>(FORM_RC71)) {
        const TaxPreparerInfo preparer = TaxPreparerInfo::current();
        if (!preparer.discounterCode.isEmpty())
            rc71->fld_discountercode = preparer.discounterCode;
        identify(*rc71);
        rc71->fld_refund_expected = t1.fld_484.value();
        CalcTrace::note("RC71.Calculate01");
        rc71->Calculate01();
    }
    if (auto* adj = findForm<CTaxData_T1ADJ>(FORM_T1ADJ)) {
        const TaxPreparerInfo preparer = TaxPreparerInfo::current();
        if (!preparer.efileNumber.isEmpty())
            adj->fld_efilenum = preparer.efileNumber;
        identify(*adj);
        adj->fld_full_name = t1.fld_LastName.str() + QStringLiteral(", ") + t1.fld_FirstName.str();
        adj->fld_tax_year = kTaxYear;
        CalcTrace::note("T1ADJ.Calculate01");
        adj->Calculate01();
    }
    calcDirectDeposit(t1);
    if (auto* t1135 = findForm<TaxData_T1135New>(FORM_T1135)) {
        if (t1135->isIndividual()) {
            t1135->fld_first_name = t1.fld_FirstName.str();
            t1135->fld_last_name = t1.fld_LastName.str();
        }
        t1135->fld_sin = calcWorking.sin;
        t1135->Calculate();
    }
    calcDiscounterForm(t1);
    if (!refreshInterviews)
        return;
    // Every interview shows what the forms now hold.
    WriteDataToWizards(false);
    for (STRUCT_WIZDATA_ITEM_2004* item : wizards)
        item->data->Calculate02();
}

// ---- step 6: after the calculation -----------------------------------------------

int IndividualTaxData::calcAfter(TaxData_T1New& t1)
{
    CalcTrace::note("step6");
    CalculateAdjustment(t1);
    const int removed = _autoRemoveSomeForms();
    // Without an instalment form the summary keeps the instalments typed on it.
    if (auto* instalments = findForm<TaxData_InstalmentCalc>(FORM_INSTALMENTS)) {
        CalcTrace::note("Instalment.Calculate");
        instalments->Calculate(&t1, summary());
    }
    return removed;
}

// Marks the rental and carrying-charge adjustments the minimum-tax form asks about.
void IndividualTaxData::CalculateAdjustment(TaxData_T1New& t1)
{
    const double rental = t1.fld_126.value();
    const double grossRents = t1.fld_160.value();
    // Net rental income with carrying charges on worksheet D1, a rental loss,
    // or gross rents that net to nothing.
    auto* d1 = findForm<TaxData_WS_D1>(FORM_WS_D1);
    const bool needed = IsNonZeroAmount(rental)
                            ? rental <= -kMoneyMargin || (d1 && IsPositiveAmount(d1->fld_charge_1))
                            : IsNonZeroAmount(grossRents);
    if (!calcMinimumTaxMarkers(t1, needed) && needed && IsZeroAmount(t1.fld_ws_6783.value()))
        t1.fld_ws_6783 = 1.0;
}

