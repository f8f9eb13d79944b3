// What MB479's pages bind beyond their names: where the lines the calculation
// fills come from, what the count, day, month and fraction boxes take, and the
// forms the credits of page 6 come from.
#include "CTaxData_T1299.h"
#include "PageTables.h"
#include "ProvFormPages.h"
#include "ProvPageEntries.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1294.h"
#include "TaxForm_MB_Credit_tab1.h"
#include "TaxForm_MB_Credit_tab2.h"
#include "TaxForm_MB_Credit_tab3.h"
#include "TaxForm_MB_Credit_tab4.h"
#include "TaxForm_MB_Credit_tab5.h"
#include "TaxForm_MB_Credit_tab6.h"

using namespace PageTables;
using ProvPageEntries::acceptOnly;

// ---- page 1 ----

void TaxForm_MB_Credit_tab1::AssociateFormData()
{
    acceptOnly(*this, {"fld_6095", "fld_6097", "fld_6099"}, ProvPageEntries::kCount);
    ui.fld_6095->setToolTip(tr("At least one when you claim the disability amount on line 31600 of your return."));
    setCalculated(*this, {
        {"fld_t1_236", "From your net income on your return."},
        {"fld_spouse_t1_236", "From your spouse's net income on your return."},
        {"fld_t1_213", "From lines 21300 and 23200 of your return."},
        {"fld_spouse_t1_213", "From your spouse's amounts on your return."},
        {"fld_after_t1_213", "Calculated: lines 1 and 2 together."},
        {"fld_spouse_after_t1_213", "Calculated: lines 1 and 2 together."},
        {"fld_UCCB", "From lines 11700 and 12500 of your return."},
        {"fld_spouse_UCCB", "From your spouse's amounts on your return."},
        {"fld_after_UCCB", "Calculated: line 3 minus line 4."},
        {"fld_spouse_after_UCCB", "Calculated: line 3 minus line 4."},
        {"fld_adjusted_family_income", "Calculated: line 5 of both columns together."},
        {"fld_basic_credit", "Calculated: ${personalBasicCredit} when you claim the personal tax credit."},
        {"fld_age_credit", "Calculated: ${personalAgeCredit} when you were 65 or older at the end of the year."},
        {"fld_spouse_basic_credit", "Calculated: ${personalBasicCredit} when you can claim it for your spouse."},
        {"fld_spouseage_basic_credit", "Calculated: ${personalAgeCredit} when the check box above claims it."},
        {"fld_disability_spouse_credit", "Calculated: ${personalAgeCredit} when the check box beside it claims it."},
        {"fld_60900", "Calculated: lines 9 to 11 together."},
        {"fld_dependant_credit", "Calculated: ${personalBasicCredit} when Schedule 5 claims an eligible dependant."},
        {"fld_60950_credit", "Calculated: ${personalAgeCredit} for each claim counted."},
        {"fld_60970_credit", "Calculated: ${personalDisabledDepCredit} for each dependant counted."},
        {"fld_60999_credit", "Calculated: ${personalChildCredit} for each child counted."},
        {"fld_61050", "Calculated: lines 7, 8 and 12 to 16 together."},
        {"fld_before_personal_credit_rate", "Calculated: line 6."},
        {"fld_before_personal_credit", "Calculated: {personalReductionRate%} of line 6."},
        {"fld_personal_credit", "Calculated: line 17 minus line 18."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- page 2 ----

void TaxForm_MB_Credit_tab2::AssociateFormData()
{
    acceptOnly(*this, {"fld_days_1", "fld_days_2", "fld_days_3", "fld_days_4"}, ProvPageEntries::kDays);
    // Line 32 already shows under "fld_61140_1": the amount allowed shows under line 21's own name.
    ProvFormPages::bindRequest(*this, "fld_61140", tr("at most ${eduAdvanceMax}; it counts while the check box above claims the credit"),
                               ProvFormPages::AllowedBox::ClaimItself);
    // The typed and allowed boxes sit in a cell of their own, apart from line 21's
    // caption over two rows: they print under its whole text.
    const QString advance = tr("Manitoba education property tax credit advance received on your property tax statement");
    if (auto* typed = findChild<QWidget*>(QStringLiteral("fld_61140_request")))
        typed->setAccessibleName(advance + tr(", as typed"));
    if (auto* allowed = findChild<QWidget*>(QStringLiteral("fld_61140")))
        allowed->setAccessibleName(advance);
    setCalculated(*this, {
        {"fld_61120", "Calculated: the net school taxes of column C together, when you claim the credit."},
        {"fld_61160", "Calculated: lines 20 and 21 together."},
        {"fld_after_61160", "Calculated: {eduOccupancyShare%} of line 22."},
        {"fld_adjusted_family_income_1", "Calculated: line 6."},
        {"fld_27", "Calculated: {eduSeniorReductionRate%} of line 6."},
        {"fld_age65_edu_credit", "Calculated: line 25 minus line 26, when you or your spouse were 65 or older."},
        {"fld_age_edu_credit", "Calculated: ${eduCredit}, or line 27 when it is more."},
        {"fld_61163", "Calculated: the days of column B together, at most 366."},
        {"fld_61163_rate", "Calculated: the days beside it divided by 366."},
        {"fld_after_61163", "Calculated: line 28 times line 29."},
        {"fld_min_25_29", "Calculated: the lesser of lines 24 and 30."},
        {"fld_61140_1", "Calculated: line 21 while you claim the credit."},
        {"fld_edu_credit", "Calculated: line 31 minus line 32."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- page 3 ----

void TaxForm_MB_Credit_tab3::AssociateFormData()
{
    acceptOnly(*this, {"fld_RentMonth_1", "fld_RentMonth_2", "fld_RentMonth_3", "fld_RentMonth_4"},
               ProvPageEntries::kMonths);
    setCalculated(*this, {
        {"fld_b4_61165", "Calculated: line 33."},
        {"fld_61165", "Calculated: the rent of the table above."},
        {"fld_FromLine6", "Calculated: line 6 when you or your spouse were 65 or older."},
        {"fld_Amt37", "Calculated: {rentSeniorReductionRate%} of the amount beside it, at most ${rentSeniorReductionMax}."},
        {"fld_Amt38", "Calculated: line 36 minus line 37."},
        {"fld_Amt40", "Calculated: line 38 divided by line 39."},
        {"fld_Amt41", "Calculated: line 40, at least ${rentMonthly.00}."},
        {"fld_61167", "Calculated: the months of the table above, at most 12."},
        {"fld_Amt43", "Calculated: line 41 times line 42."},
        {"fld_RenterTC", "Calculated: the lesser of lines 35 and 43."},
        {"fld_after_RenterTC", "Calculated: lines 34 and 44 together."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- page 4 ----

void TaxForm_MB_Credit_tab4::AssociateFormData()
{
    setCalculated(*this, {
        {"fld_after_RenterTC_1", "Calculated: line 45."},
        {"fld_after_61170", "Calculated: {seniorRebateShare%} of line 47."},
        {"fld_Amt49", "Calculated: line 31."},
        {"fld_Amt50", "Calculated: line 49 minus line 50, at most ${seniorRebateMax}."},
        {"fld_FamIncome", "Calculated: line 6."},
        {"fld_AfterBaseAmt", "Calculated: line 52 minus line 53."},
        {"fld_B4SeniorSchTaxRebate", "Calculated: line 54 times line 55."},
        {"fld_SeniorSchTaxRebate",
         "Calculated: line 51 minus line 56, when your family income is less than ${seniorRebateIncomeLimit} and you or your spouse "
         "were 65 or older."},
        {"fld_AfterSeniorSchTaxRebate", "Calculated: lines 46 and 57 together."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- page 5 ----

void TaxForm_MB_Credit_tab5::AssociateFormData()
{
    acceptOnly(*this, {"fld_61255"}, ProvPageEntries::kFraction);
    ui.fld_61255->setToolTip(tr("0 to 0.99 with the third answer below; the other answers make it 1 or 0."));
    setCalculated(*this, {
        {"fld_AfterSeniorSchTaxRebate_1", "Calculated: line 58."},
        {"fld_AdjFamInc1", "Calculated: line 6, when you were 55 or older and claim the credit."},
        {"fld_after_AdjFamInc", "Calculated: line 61 minus line 62."},
        {"fld_b4_61200", "Calculated: line 63 times line 64."},
        {"fld_61200", "Calculated: line 60 minus line 65."},
        {"fld_allow_occu_cost", "Calculated: line 24."},
        {"fld_Amt67", "Calculated: line 31."},
        {"fld_Amt68", "Calculated: line 67 minus line 68."},
        {"fld_seniro_rebate1", "Calculated: line 57."},
        {"fld_before_6124", "Calculated: line 69 minus line 70."},
        {"fld_61240", "Calculated: the lesser of lines 66 and 71."},
        {"fld_after_61240", "Calculated: lines 59 and 72 together."},
        {"fld_personal_credit_1", "Calculated: line 19."},
        {"fld_before_61255", "Calculated: lines 73 and 74 together."},
        {"fld_after_61255", "Calculated: line 75 times line 76."},
    });
    BaseTaxPage::AssociateFormData();
}

// ---- page 6 ----

void TaxForm_MB_Credit_tab6::AssociateFormData()
{
    addForwardBoxes(*this, {
        {"fld_61380", 61380, TaxData_T1294::kType, 1},
        {"fld_6143", 61430, CTaxData_T1299::kType, 1},
        {"fld_61484", 61484, TaxData_T1256New::kType, 1},
        {"fld_61490", 61490, TaxData_T1256_2::kType, 1},
    });
    setCalculated(*this, {
        {"fld_b4_61260", "Calculated: line 77."},
        {"fld_61260", "Calculated: ${primaryCaregiverCredit} when the check box claims it."},
        {"fld_after_61260", "Calculated: lines 78 and 79 together."},
        {"fld_61268a", "Calculated: {fertilityRate%} of the expenses beside it, at most ${fertilityCreditMax}."},
        {"fld_after_61268", "Calculated: lines 80 and 81 together."},
        {"fld_after_coop_credit", "Calculated: lines 82 and 83 together."},
        {"fld_b4_61380", "Calculated: lines 84 and 85 together."},
        {"fld_61380", "Calculated on Form T1294."},
        {"fld_after_6139", "Calculated: lines 87 and 88 together."},
        {"fld_b4_6143", "Calculated: lines 86 and 89 together."},
        {"fld_6143", "Calculated on Form T1299."},
        {"fld_after_6143", "Calculated: lines 90 and 91 together."},
        {"fld_6148", "Calculated: {printingRate%} of the revenue beside it."},
        {"fld_b4_6135", "Calculated: lines 92 and 93 together."},
        {"fld_61484", "Calculated on Form T1256."},
        {"fld_b4_6137", "Calculated: lines 94 and 95 together."},
        {"fld_61490", "Calculated on Form T1256-2."},
        {"fld_b4_61495", "Calculated: lines 96 and 97 together."},
        {"fld_61495_credit", "Calculated: {teachingRate%} of the expenses beside it, at most ${teachingExpenseMax} of them."},
        {"fld_mb_credit", "Calculated: lines 98 and 99 together."},
    });
    BaseTaxPage::AssociateFormData();
}
