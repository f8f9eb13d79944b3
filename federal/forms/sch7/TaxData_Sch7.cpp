#include "TaxData_Sch7.h"
#include "PageTabs.h"
#include "Money.h"
#include "Netfile.h"
#include "TaxForm_Sch7_tab1.h"
#include "TaxForm_Sch7_tab2.h"
#include "TaxForm_Sch7_tab3.h"
#include <algorithm>

namespace {
// Above this, line 1 is more likely the deduction limit typed in the wrong box.
constexpr double kUnusedWarningAmount = 2000.0;
}

TaxData_Sch7::TaxData_Sch7() : CTaxData_Form(ENUMTYPE_FORM(FORM_SCH7))
{
    addField(fld_1, "fld_1");
    addField(fld_ws_2, "fld_ws_2");
    addField(fld_ws_prpp_2, "fld_ws_prpp_2");
    addField(fld_ws_spouse_2, "fld_ws_spouse_2");
    addField(fld_2_total, "fld_2_total");
    addField(fld_ws_3, "fld_ws_3");
    addField(fld_ws_prpp_3, "fld_ws_prpp_3");
    addField(fld_ws_spouse_3, "fld_ws_spouse_3");
    addField(fld_3_total, "fld_3_total");
    addField(fld_245, "fld_245");
    addField(fld_5, "fld_5");
    addField(fld_TotalContr, "fld_TotalContr");
    addField(fld_246, "fld_246");
    addField(fld_262, "fld_262");
    addField(fld_TotalRepayment, "fld_TotalRepayment");
    addField(fld_ContriAvail, "fld_ContriAvail");
    addField(fld_10, "fld_10");
    addField(fld_PRPPAmt, "fld_PRPPAmt");
    addField(fld_After_PRPPAmt, "fld_After_PRPPAmt");
    addField(fld_rrsp_avail1, "fld_rrsp_avail1");
    addField(fld_240, "fld_240");
    addField(fld_rrsp_avail2, "fld_rrsp_avail2");
    addField(fld_rrsp_avail3, "fld_rrsp_avail3");
    addField(fld_after_240, "fld_after_240");
    addField(fld_overwrite_13, "fld_overwrite_13");
    addField(fld_b4_20800, "fld_b4_20800");
    addField(fld_208, "fld_208");
    addField(fld_cont_avail, "fld_cont_avail");
    addField(fld_rrsp_dedt, "fld_rrsp_dedt");
    addField(fld_Unused, "fld_Unused");
    addField(fld_247, "fld_247");
    addField(fld_259, "fld_259");
    addField(fld_263, "fld_263");
    addField(fld_264, "fld_264");
    addField(fld_267, "fld_267");
    addFieldOldName("fld_ws_2", "fld_2");
    addFieldOldName("fld_ws_prpp_2", "fld_prpp_2");
    addFieldOldName("fld_ws_spouse_2", "fld_spouse_2");
    addFieldOldName("fld_ws_3", "fld_3");
    addFieldOldName("fld_ws_prpp_3", "fld_prpp_3");
    addFieldOldName("fld_ws_spouse_3", "fld_spouse_3");
    setStandardName("Schedule 7");
}

void TaxData_Sch7::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_Sch7_tab1>(1, this);
    tabs.add<TaxForm_Sch7_tab2>(2, this);
    tabs.add<TaxForm_Sch7_tab3>(3, this);
}

bool TaxData_Sch7::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return IsPositiveAmount(fld_Unused);
}

void TaxData_Sch7::ChangeToNewYearData(bool keepAll)
{
    const double unused = fld_Unused.value();
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        fld_1 = unused;
}

long TaxData_Sch7::Calculate01()
{
    // Part A. Own and spousal contributions are never negative; the PRPP
    // amounts are the receipts' as they stand.
    for (CFloatField* f : {&fld_1, &fld_ws_2, &fld_ws_spouse_2, &fld_ws_3, &fld_ws_spouse_3})
        f->floorAtZero();
    fld_2_total = fld_ws_2 + fld_ws_prpp_2 + fld_ws_spouse_2;  // line 2
    fld_3_total = fld_ws_3 + fld_ws_prpp_3 + fld_ws_spouse_3;  // line 3
    fld_245 = fld_2_total + fld_3_total;                        // line 4
    fld_5 = fld_1 + fld_245;                                    // line 5
    // Part B
    fld_TotalContr = fld_5.value();                             // line 6
    fld_246.floorAtZero();                                      // line 7
    fld_246.capAt(fld_5);
    fld_262.floorAtZero();                                      // line 8
    fld_262.capAt(fld_5 - fld_246);
    fld_TotalRepayment = fld_246 + fld_262;                     // line 9
    fld_ContriAvail = fld_5 - fld_TotalRepayment;               // line 10
    fld_ContriAvail.floorAtZero();
    // Part C
    fld_10.floorAtZero();                                       // line 11
    fld_After_PRPPAmt = fld_10 - fld_PRPPAmt;                   // line 13
    fld_After_PRPPAmt.floorAtZero();
    fld_rrsp_avail1 = fld_ContriAvail.value();                  // line 14
    fld_240.floorAtZero();                                      // line 15
    fld_rrsp_avail2 = fld_ContriAvail - fld_240;                // line 16
    fld_rrsp_avail2.floorAtZero();
    fld_rrsp_avail3 = std::min(fld_After_PRPPAmt.value(), fld_rrsp_avail2.value());  // line 17
    if (!fld_overwrite_13.isChecked())                          // line 18
        fld_after_240 = fld_rrsp_avail3.value();
    fld_after_240.capAt(fld_rrsp_avail3);
    fld_after_240.floorAtZero();
    fld_b4_20800 = fld_after_240 + fld_240;                     // line 19
    fld_208 = std::max(0.0, std::min(fld_ContriAvail.value(), fld_b4_20800.value()));  // line 20
    // Part D
    fld_cont_avail = fld_ContriAvail.value();                   // line 21
    fld_rrsp_dedt = fld_208.value();                            // line 22
    fld_Unused = fld_ContriAvail - fld_208;                     // line 23
    fld_Unused.floorAtZero();
    return 0;
}

long TaxData_Sch7::adjustHBPLLPRepayment(double, double)
{
    return 0;
}

int TaxData_Sch7::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (ExceedsAmount(fld_240, fld_208))
        messages.push_back("Field 24640 cannot be greater than field 20800.");
    if (ExceedsAmount(fld_TotalRepayment, fld_5))
        messages.push_back("Filed 24600 plus Field 26200 cannot exceed total contribution at line 5.");
    return int(messages.size() - before);
}

void TaxData_Sch7::Warning(std::list<CString>& warnings)
{
    if (ExceedsAmount(fld_1, kUnusedWarningAmount))
        warnings.push_back(QStringLiteral("Please confirm that unused RRSP amount from previous years at line 1 of "
                                          "Schedule 7 is $%1. Unused RRSP is NOT RRSP limit for the tax year.")
                               .arg(fld_1.value(), 0, 'f', 2));
    if (IsPositiveAmount(fld_ContriAvail) && IsZeroAmount(fld_208))
        warnings.push_back("Please confirm RRSP limit at line 11 of schedule 7 is zero, which prevents you claiming "
                           "RRSP deduction at line 208 in T1.");
}

void TaxData_Sch7::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(24500, fld_245, block);
    NETFILE_DOLLAR_FIELD_Func(24600, fld_246, block);
    NETFILE_DOLLAR_FIELD_Func(24620, fld_262, block);
    NETFILE_DOLLAR_FIELD_Func(24640, fld_240, block);
    NETFILE_DOLLAR_FIELD_Func(24700, fld_247, block);
    if (fld_259.isChecked())
        NETFILE_NUMERIC_VALUE_Func(25900, 1, block);
    NETFILE_DOLLAR_FIELD_Func(26300, fld_263, block);
    if (fld_264.isChecked())
        NETFILE_NUMERIC_VALUE_Func(26400, 1, block);
    NETFILE_DOLLAR_FIELD_Func(26700, fld_267, block);
}
