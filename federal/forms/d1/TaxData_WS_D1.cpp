#include "TaxData_WS_D1.h"
#include "PageTabs.h"
#include "Money.h"
#include "Netfile.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "TaxForm_WS_D1_tab1.h"
#include "TaxForm_WS_D1_tab2.h"
#include "TaxForm_WS_D1_tab3.h"

using namespace FederalFigures;
using namespace FederalFigures::WorksheetD1;

TaxData_WS_D1::TaxData_WS_D1() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    setStandardName(QStringLiteral("Worksheet D1"));
    // The field list is a macro that applies QL_REGISTER_FIELD to its entries, so the fields are
    // named in that list and not here.
    QL_WS_D1_FIELDS(QL_REGISTER_FIELD)
    addWorksheet(m_wsForeignSource, "fld_ws_foreign_source");
    addWorksheet(m_wsOtherInterest, "fld_ws_interest_2");
    addWorksheet(m_wsCarryingCharges, "fld_ws_charge_1");
}

void TaxData_WS_D1::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_WS_D1_tab1>(1, this);
    tabs.add<TaxForm_WS_D1_tab2>(2, this);
    tabs.add<TaxForm_WS_D1_tab3>(3, this);
    // The callback captures nothing, so it does not depend on this record's lifetime. It passes
    // the page the same constants that the calculations use, which keeps the printed rates and the
    // results in step.
    setPageFigures(type(), [](QWidget* page) {
        fillPageFigures(page, {{"eligibleGrossUp", kEligibleDividendGrossUp},
                               {"otherGrossUp", kOtherDividendGrossUp},
                               {"oasRecoveryRate", kOasRecoveryRate},
                               {"t1212Share", kT1212Share},
                               {"line4Factor", kLine4Factor},
                               {"line8Share", kLine8Share}});
    });
}

double TaxData_WS_D1::getF12010() const
{
    return fld_NonElgDivGrossup + fld_OtherNonElgDivGrossup.value();
}

double TaxData_WS_D1::getF12000() const
{
    return fld_DivTotal1 + fld_DivTotal2.value();
}

// Clears the slip amounts, including those kept inside two of the sub-worksheets. Other entries,
// such as fld_OtherElgDiv and fld_12100_Credit, stay, and the totals keep their old values until
// Calculate01 runs again.
void TaxData_WS_D1::resetDivDetailsAmounts()
{
    // A slip amount left out of this list would survive the reset.
    for (CFloatField* f : {&fld_Box32T3, &fld_Box25T4PS, &fld_Box11T5, &fld_Box130T5013, &fld_FromT3,
                           &fld_FromT4PS, &fld_FromT5, &fld_FromT5013, &fld_12100_T3, &fld_12100_T5,
                           &fld_12100_T5013, &m_wsForeignSource.fld_foreginsource_fromslip,
                           &m_wsCarryingCharges.fld_carrycharge_slip})
        *f = 0.0;
}

// Recalculates the sub-worksheet first, then copies its total over the form's field, so a value
// set directly in that field is lost. The next two methods work the same way.
long TaxData_WS_D1::CalculateForeignSourceByWorkSheet()
{
    m_wsForeignSource.Calculate();
    fld_foreign_source = m_wsForeignSource.fld_total.value();
    return 0;
}

long TaxData_WS_D1::CalculateLine121Interest2ByWorkSheet()
{
    m_wsOtherInterest.Calculate();
    fld_interest_2 = m_wsOtherInterest.fld_total.value();
    return 0;
}

long TaxData_WS_D1::CalculateLine221CarryingChargeByWorkSheet()
{
    m_wsCarryingCharges.Calculate();
    fld_charge_1 = m_wsCarryingCharges.fld_total.value();
    return 0;
}

long TaxData_WS_D1::Calculate01()
{
    fld_NonElgDivGrossup = fld_Box32T3 + fld_Box25T4PS + fld_Box11T5 + fld_Box130T5013.value();  // line 5
    fld_DivTotal1 = fld_FromT3 + fld_FromT4PS + fld_FromT5 + fld_FromT5013.value();              // line 10
    fld_OtherElgDivGrossup = fld_OtherElgDiv * kEligibleDividendGrossUp;                          // line 13
    fld_OtherNonElgDivGrossup = fld_OtherNonElgDiv * kOtherDividendGrossUp;                       // line 16
    fld_DivTotal2 = fld_OtherElgDivGrossup + fld_OtherNonElgDivGrossup.value();                   // line 17
    fld_ws_F12000 = getF12000();
    fld_ws_F12010 = getF12010();

    CalculateForeignSourceByWorkSheet();
    CalculateLine121Interest2ByWorkSheet();
    // Floored before the subtotal is taken, so a negative worksheet total cannot reduce the slip
    // interest: -50 beside 200 from slips gives 200, not 150.
    fld_interest_2.floorAtZero();
    fld_foreign_source.floorAtZero();
    fld_interest_SubTotal = fld_12100_T3 + fld_12100_T5 + fld_12100_T5013 + fld_12100_Credit  // line 9
        + fld_12100_FromNOA + fld_foreign_source + fld_interest_2 + fld_interest_Royalty.value();
    // Interest already reported last year comes off, but never below zero: 300 less 500 gives 0.
    fld_interest = fld_interest_SubTotal - fld_interest_LastYear.value();  // line 11
    fld_interest.floorAtZero();

    CalculateLine221CarryingChargeByWorkSheet();
    fld_charge_1.floorAtZero();
    fld_charge_2.floorAtZero();
    fld_charge_3.floorAtZero();
    fld_22100 = fld_charge_1 + fld_charge_2 + fld_charge_3.value();
    return 0;
}

// Works out the benefits to repay. The EI benefits and rate, the RDSP repayment, the split income
// deduction and the foreclosure gain are plain members that are only read here, so they must be
// set before the call.
void TaxData_WS_D1::CalculateF23500()
{
    fld_F235_3 = fld_F235_1 + fld_F235_2.value();            // line 3
    fld_F235_5 = fld_F235_3 - fld_F235_20_T4AOAS.value();    // line 5
    fld_F235_5.floorAtZero();
    // Line 7: EI benefits repaid, at the slip's rate, on the lesser of the
    // benefits and the net income above the EI threshold.
    const double aboveEiThreshold = fld_F235_F23400 + fld_F235_F21300 + rdspRepayment - fld_F235_F11700
        - fld_F235_RDSP_income - kEiRepaymentThreshold;
    // The rate is a percentage, hence the division by 100. For example, 4,000 above the threshold,
    // benefits of 3,000 and a rate of 30 give 3,000 x 30 / 100 = 900.
    fld_F235_8_T4E = aboveEiThreshold < 0.0
        ? 0.0 : std::min(aboveEiThreshold, std::max(0.0, eiBenefits)) * eiRepayRate / 100.0;
    // The EI repayment is part of this deduction, so it must be known before the income for the
    // OAS test is worked out.
    fld_F235_UUCB_after = fld_F235_F11700 + fld_F235_8_T4E + fld_F235_RDSP_income.value();     // line 10
    fld_F235_8 = fld_F235_F23400 + splitIncomeDeduction - mortgageForeclosureGain               // line 11
        - fld_F235_UUCB_after.value();
    fld_F235_RDSP_income_repayment_after = fld_F235_F21300 + fld_F235_RDSP_income_repayment.value();  // line 14
    fld_F235_after_line213 = fld_F235_8 + fld_F235_RDSP_income_repayment_after.value();         // line 15
    fld_F235_baseamt = kOasRecoveryThreshold;                                                  // line 16
    fld_F235_10 = fld_F235_after_line213 - fld_F235_baseamt.value();                           // line 17
    fld_F235_10.floorAtZero();
    fld_F235_line18 = fld_F235_10 * kOasRecoveryRate;                                          // line 18
    fld_F235_12 = std::min(fld_F235_5.value(), fld_F235_line18.value());                       // line 19
    fld_F235_line21 = fld_F235_12 + fld_F235_8_T4E.value();                                    // line 21
}

// Adds the T4 amount and a share of fld_65210, scales the sum, takes off the donation part and
// then applies the final share.
void TaxData_WS_D1::CalculateF24901()
{
    fld_F24901_Line2 = fld_65210 * kT1212Share;
    fld_F24901_Line3 = fld_F24901_FromT4 + fld_F24901_Line2.value();
    fld_F24901_Line5 = fld_F24901_Line3 * kLine4Factor;
    // A donation never adds to the deduction: a negative entry counts as none.
    fld_F24901_Line6 = std::max(0.0, fld_F24901_FromF24900 * kDonationFactor);
    fld_F24901_Line7 = fld_F24901_Line5 - fld_F24901_Line6.value();
    fld_F24901_Line7.floorAtZero();
    fld_F24901 = fld_F24901_Line7 * kLine8Share;  // line 9
}

int TaxData_WS_D1::Validate(unsigned char, std::list<CString>& messages)
{
    if (fld_review_221.isChecked() || IsZeroAmount(fld_22100))
        return 0;
    messages.push_back(QStringLiteral("Please review the supporting fields for line 22100, check the review checkbox."));
    return 1;
}

void TaxData_WS_D1::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines w(block);
    w.DV(9909, slipInterest9909 + m_wsOtherInterest.fld_ws_9909_2);
    w.DV(9910, slipInterest9910 + m_wsOtherInterest.fld_ws_9910_2);
    w.DV(9911, slipT3Interest + slipInterest9911 + m_wsOtherInterest.fld_ws_9911_2);
    w.DV(9912, slipInterest9912 + m_wsOtherInterest.fld_ws_9912_2);
    w.D(9913, fld_charge_2);
    w.D(9919, fld_interest_jointacct);
}
