#include "TaxData_T1032_New.h"
#include "PageTabs.h"
#include "DateUtil.h"
#include "FederalFigures.h"
#include "Money.h"
#include "Netfile.h"
#include "PageFigures.h"
#include "TaxForm_T1032_New_tab1.h"
#include "TaxForm_T1032_New_tab2.h"
#include <algorithm>
#include <cmath>

namespace {
using FederalFigures::T1032::kNote2QualifyingIncome;
using FederalFigures::T1032::kQualifyingIncomeCap;
constexpr double kSplitRate = 0.5;                 // line 20
constexpr double kMonthsInYear = 12.0;
constexpr int kLastAgeUnder65 = 64;
constexpr const char* kNoSin = "000000000";
}

TaxData_T1032_New::TaxData_T1032_New() : CTaxData_Form(ENUMTYPE_FORM(FORM_T1032))
{
    addField(fld_TaxYear, "fld_TaxYear");
    addField(fld_IsPensioner, "fld_IsPensioner");
    addField(fld_LastName, "fld_LastName");
    addField(fld_FirstName, "fld_FirstName");
    addField(fld_SIN, "fld_SIN");
    addField(fld_Addr, "fld_Addr");
    addField(fld_Postcode, "fld_Postcode");
    addField(fld_LastName2, "fld_LastName2");
    addField(fld_FirstName2, "fld_FirstName2");
    addField(fld_SIN2, "fld_SIN2");
    addField(fld_Addr2, "fld_Addr2");
    addField(fld_Postcode2, "fld_Postcode2");
    addField(fld_68020, "fld_68020");
    addWorksheet(m_ws68020, "fld_ws_68020");
    addField(fld_68025, "fld_68025");
    addField(fld_after_68025, "fld_after_68025");
    addField(fld_68026, "fld_68026");
    addField(fld_Line6, "fld_Line6");
    addField(fld_Line7, "fld_Line7");
    addField(fld_Line7_1, "fld_Line7_1");
    addField(fld_Line8, "fld_Line8");
    addField(fld_68025_1, "fld_68025_1");
    addField(fld_FromLine3, "fld_FromLine3");
    addField(fld_FromLine8, "fld_FromLine8");
    addField(fld_Line12, "fld_Line12");
    addField(fld_FromLine12, "fld_FromLine12");
    addField(fld_Line15, "fld_Line15");
    addField(fld_Line16, "fld_Line16");
    addField(fld_Line17, "fld_Line17");
    addField(fld_68030, "fld_68030");
    addField(fld_bOverwriteMonth, "fld_bOverwriteMonth");
    addField(fld_LineC_1, "fld_LineC_1");
    addField(fld_Line18_D, "fld_Line18_D");
    addField(fld_FullSplitPension, "fld_FullSplitPension");
    addField(fld_MaxSplitPension, "fld_MaxSplitPension");
    addField(fld_ws_MaxM, "fld_ws_MaxM");
    addField(fld_E_overwrite, "fld_E_overwrite");
    addField(fld_ElectedSplitAmt, "fld_ElectedSplitAmt");
    addField(fld_F68020, "fld_F68020");
    addField(fld_ElectedAmt, "fld_ElectedAmt");
    addField(fld_FromLine8_2, "fld_FromLine8_2");
    addField(fld_FromLine17, "fld_FromLine17");
    addField(fld_Line27, "fld_Line27");
    addField(fld_ElectedAmt_1, "fld_ElectedAmt_1");
    addField(fld_Line29, "fld_Line29");
    addField(fld_Line30_J, "fld_Line30_J");
    addField(fld_PensionIncAmtPensioner, "fld_PensionIncAmtPensioner");
    addField(fld_LineL, "fld_LineL");
    addField(fld_ws_overwrite_line33, "fld_ws_overwrite_line33");
    addField(fld_Line33_M, "fld_Line33_M");
    addField(fld_PensionIncAmtReceivingSpouse, "fld_PensionIncAmtReceivingSpouse");
    addField(fld_LineM_review, "fld_LineM_review");
    addField(fld_6804_overwrite, "fld_6804_overwrite");
    addField(fld_68040, "fld_68040");
    addField(fld_ElectedSplitAmt_1, "fld_ElectedSplitAmt_1");
    addField(fld_68050, "fld_68050");
    addField(fld_LineC_2, "fld_LineC_2");
    addField(fld_TaxPensioner, "fld_TaxPensioner");
    addField(fld_68050_1, "fld_68050_1");
    addField(fld_Line437Pensioner, "fld_Line437Pensioner");
    addField(fld_TaxPensionee, "fld_TaxPensionee");
    addField(fld_68050_2, "fld_68050_2");
    addField(fld_Line437Pensionee, "fld_Line437Pensionee");
    addFieldOldName("fld_68040", "fld_6804");
    fld_Line27.setNDecimalsToSave(4);
    fld_TaxYear = QString::number(kTaxYear);
    fld_SIN = kNoSin;
    fld_SIN2 = kNoSin;
    fld_68030 = kMonthsInYear;
    setStandardName("T1032");
}

void TaxData_T1032_New::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_T1032_New_tab1>(1, this);
    tabs.add<TaxForm_T1032_New_tab2>(2, this);
    setPageFigures(type(), [](QWidget* page) {
        fillPageFigures(page, {{"qualifyingIncomeCap", FederalFigures::T1032::kQualifyingIncomeCap},
                               {"pensionMax", FederalFigures::kPensionAmountCap},
                               {"qualifyingPension", FederalFigures::T1032::kNote2QualifyingIncome}});
    });
}

// The transferee's and the pensioner's ages, whichever spouse holds the form.
int TaxData_T1032_New::transfereeAge() const { return isPensioner() ? m_nSpouseAge : m_nAge; }
int TaxData_T1032_New::pensionerAge() const { return isTransferee() ? m_nSpouseAge : m_nAge; }

long TaxData_T1032_New::CalculateMaxSplitInc()
{
    // Months married or living common-law: 12 unless overwritten, never
    // more than 12 nor below none.
    if (!fld_bOverwriteMonth.isChecked())
        fld_68030 = kMonthsInYear;
    fld_68030 = std::clamp(fld_68030.value(), 0.0, kMonthsInYear);
    m_ws68020.Calculate();
    fld_68020 = m_ws68020.fld_6802.value();                              // line 1
    fld_after_68025 = fld_68020 - fld_68025;                              // line 3
    fld_after_68025.floorAtZero();
    fld_Line6 = fld_after_68025.value();                                  // line 6
    fld_Line7 = kQualifyingIncomeCap - fld_Line6;                         // line 7
    fld_Line7.floorAtZero();
    fld_Line7_1 = fld_Line7.value();
    fld_Line8 = std::min(fld_Line7.value(), fld_68026.value());           // line 8
    fld_68025_1 = fld_68025.value();                                      // line 9
    fld_FromLine3 = fld_after_68025.value();                              // line 10
    fld_FromLine8 = fld_Line8.value();                                    // line 11
    fld_Line12 = fld_FromLine3 + fld_FromLine8;                           // line 12
    fld_FromLine12 = fld_Line12.value();                                  // line 14
    fld_Line15 = kQualifyingIncomeCap - fld_FromLine12;                   // line 15
    fld_Line15.floorAtZero();
    fld_Line16 = std::min(fld_Line15.value(), fld_68025_1.value());       // line 16
    fld_Line17 = fld_after_68025 + fld_Line8 + fld_Line16;                // line 17
    fld_LineC_1 = fld_Line17.value();
    fld_LineC_2 = fld_Line17.value();
    fld_Line18_D = fld_68030 / kMonthsInYear * fld_Line17;                // line 18
    fld_FullSplitPension = fld_Line18_D.value();                          // line 19
    fld_MaxSplitPension = fld_FullSplitPension * kSplitRate;              // line 21
    // Line 22: the line-21 maximum unless an amount is elected; never negative.
    if (!fld_E_overwrite.isChecked())
        fld_ElectedSplitAmt = fld_MaxSplitPension.value();
    fld_ElectedSplitAmt.capAt(fld_MaxSplitPension);
    fld_ElectedSplitAmt.floorAtZero();

    // Ceiling of line 33 for a transferee under 65 (Note 2): with less than
    // 4,000 of pension income that qualifies at any age, only the split of
    // that income counts.
    fld_ws_MaxM = fld_ElectedSplitAmt.value();
    const double ineligible = m_ws68020.fld_IneligiblePensionIncome.value();
    if (IsNonZeroAmount(ineligible)) {
        const double qualifying = std::max(0.0, fld_68020 - ineligible);
        if (qualifying < kNote2QualifyingIncome)
            fld_ws_MaxM.capAt(fld_68030 / kMonthsInYear * qualifying * kSplitRate);
    }
    return 0;
}

long TaxData_T1032_New::CalculatePensionInc()
{
    fld_F68020 = fld_68020.value();                                       // line 23
    if (fld_Line8 >= kMoneyMargin) {
        fld_ElectedAmt = fld_ElectedSplitAmt.value();                     // line 24
        fld_FromLine8_2 = fld_Line8.value();                              // line 25
        fld_FromLine17 = fld_Line17.value();                              // line 26
        fld_Line27 = div(fld_FromLine8_2, fld_FromLine17);                // line 27
        fld_ElectedAmt_1 = fld_ElectedSplitAmt.value();                   // line 28
        fld_Line29 = fld_Line27 * fld_ElectedAmt_1;                       // line 29
        fld_Line30_J = fld_ElectedAmt - fld_Line29;                       // line 30
    } else {
        CFloatField* const cleared[] = {&fld_ElectedAmt, &fld_FromLine8_2, &fld_FromLine17, &fld_Line27,
                                        &fld_ElectedAmt_1, &fld_Line29};
        for (CFloatField* f : cleared)
            *f = 0.0;
        fld_Line30_J = fld_ElectedSplitAmt.value();
    }
    fld_PensionIncAmtPensioner = fld_F68020 - fld_Line30_J;              // line 31
    fld_PensionIncAmtPensioner.floorAtZero();
    // Line 33: all of line 30 for a transferee of 65 or over; otherwise as
    // Note 2 allows, unless overwritten.
    if (transfereeAge() > kLastAgeUnder65) {
        fld_ws_overwrite_line33 = 0;
        fld_Line33_M = fld_Line30_J.value();
    } else if (!fld_ws_overwrite_line33.isChecked()) {
        fld_Line33_M = std::min({fld_ws_MaxM.value(), fld_ElectedSplitAmt.value(), fld_Line30_J.value()});
    }
    fld_PensionIncAmtReceivingSpouse = fld_Line33_M + fld_LineL;         // line 34
    return 0;
}

double TaxData_T1032_New::getF5344() const
{
    if (IsZeroAmount(m_ws68020.fld_IneligiblePensionIncome) || transfereeAge() > kLastAgeUnder65)
        return 0.0;
    return std::max(0.0, fld_ElectedSplitAmt - fld_Line33_M);
}

long TaxData_T1032_New::CalculateIncomeTax()
{
    fld_ElectedSplitAmt_1 = fld_ElectedSplitAmt.value();
    fld_LineC_2 = fld_Line17.value();
    if (isPensioner() && !fld_6804_overwrite.isChecked())                 // line 35
        fld_68040 = m_dPensionTaxDeducted;
    fld_68040.capAt(fld_Line17);
    fld_68050 = div(fld_ElectedSplitAmt_1, fld_LineC_2) * fld_68040;      // line 36
    fld_68050_1 = fld_68050.value();                                      // line 38
    fld_68050_2 = fld_68050.value();                                      // line 41
    return 0;
}

long TaxData_T1032_New::CalculateIncomeTaxAfterAdjustment()
{
    fld_Line437Pensioner = fld_TaxPensioner - fld_68050;                  // line 39
    fld_Line437Pensioner.floorAtZero();
    fld_Line437Pensionee = fld_TaxPensionee + fld_68050;                  // line 42
    return 0;
}

int TaxData_T1032_New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (IsZeroAmount(fld_Line17) && isPensioner())
        messages.push_back("Tax payer has no pension income to split with spouse. Please remove form T1032.");
    if (IsZeroAmount(fld_ElectedSplitAmt))
        messages.push_back("Remove form T1032 if you don't elect to claim a pension income split on page 1 of T1032.");
    if ((isPensioner() || isTransferee()) && pensionerAge() <= kLastAgeUnder65
        && (fld_68026 >= kMoneyMargin || fld_68025 >= kMoneyMargin))
        messages.push_back("Field 68025/68026 cannot be claimed if the penison transferer is under age 65 in tax year.");
    if (isTransferee() && m_nSpouseAge > kLastAgeUnder65 && m_nAge <= kLastAgeUnder65 && !fld_LineM_review.isChecked())
        messages.push_back("Please review the note in part 2 of page 2, check the review checkbox.");
    if (fld_68040 >= kMoneyMargin
        && std::trunc(fld_68040.value()) == std::trunc(fld_68026 + fld_68020 + fld_68025))
        messages.push_back("Field 68040 cannot have same dollar amount as the sum of field 68020, 68025 and 68026.");
    return int(messages.size() - before);
}

void TaxData_T1032_New::Warning(std::list<CString>& warnings)
{
    if (fld_ElectedSplitAmt >= kMoneyMargin && IsZeroAmount(fld_68040))
        warnings.push_back("Please confirm there is no income tax deducted for eligible pension income in form "
                           "T1032.\n\nDo you want to continue?");
}

void TaxData_T1032_New::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    if (IsZeroAmount(fld_ElectedSplitAmt))
        return;
    NETFILE_DOLLAR_FIELD_Func(68020, fld_68020, block);
    NETFILE_DOLLAR_FIELD_Func(68025, fld_68025, block);
    if (!IsZeroAmount(fld_68030 - kMonthsInYear))
        NETFILE_NUMERIC_VALUE_Func(68030, fld_68030, block);
    NETFILE_DOLLARCENT_VALUE_Func(68040, fld_68040, block);
    NETFILE_DOLLARCENT_VALUE_Func(68050, fld_68050, block);
    NETFILE_DOLLAR_FIELD_Func(68026, fld_68026, block);
}
