#include "TaxData_RC269.h"
#include "CppEiPageFigures.h"
#include "PageTabs.h"
#include "FederalFigures.h"
#include "Money.h"
#include "Netfile.h"
#include "PageFigures.h"
#include "TaxForm_RC269_tab1.h"
#include "TaxForm_RC269_tab2.h"
#include <algorithm>

using namespace FederalFigures::ForeignPension;
namespace CppEi = FederalFigures::CppEi;

TaxData_RC269::TaxData_RC269() : CTaxData_Form(ENUMTYPE_FORM(FORM_RC269))
{
    addField(fld_cpp_months, "fld_cpp_months");
    addField(fld_YAMPE, "fld_YAMPE");
    addField(fld_YMPE, "fld_YMPE");
    addField(fld_BasicExempt, "fld_BasicExempt");
    addField(fld_cpp_earning, "fld_cpp_earning");
    addField(fld_51180, "fld_51180");
    addField(fld_total_earning, "fld_total_earning");
    addField(fld_pension_earning, "fld_pension_earning");
    addField(fld_YMPE1, "fld_YMPE1");
    addField(fld_IncSubj2ndCPP, "fld_IncSubj2ndCPP");
    addField(fld_Line7, "fld_Line7");
    addField(fld_cpp_exempt, "fld_cpp_exempt");
    addField(fld_IncSubj1stCPP, "fld_IncSubj1stCPP");
    addField(fld_Line9_1, "fld_Line9_1");
    addField(fld_BaseCPP, "fld_BaseCPP");
    addField(fld_Line9_2, "fld_Line9_2");
    addField(fld_EnhCPP, "fld_EnhCPP");
    addField(fld_Line6_1, "fld_Line6_1");
    addField(fld_2ndCPP, "fld_2ndCPP");
    addField(fld_AddnCPP, "fld_AddnCPP");
    addField(fld_From10, "fld_From10");
    addField(fld_F30800, "fld_F30800");
    addField(fld_Line16, "fld_Line16");
    addField(fld_From13, "fld_From13");
    addField(fld_F22215, "fld_F22215");
    addField(fld_Line19, "fld_Line19");
    addField(fld_5119, "fld_5119");
    addField(fld_51200, "fld_51200");
    addField(fld_Line22, "fld_Line22");
    addField(fld_51201, "fld_51201");
    addField(fld_Line24, "fld_Line24");
    addField(fld_5121, "fld_5121");
    addField(fld_Line20PartA, "fld_Line20PartA");
    addField(fld_Line24PartA, "fld_Line24PartA");
    addField(fld_partB_2, "fld_partB_2");
    addField(fld_partB_3, "fld_partB_3");
    addField(fld_5122, "fld_5122");
    addField(fld_partB_4, "fld_partB_4");
    addField(fld_partB_5, "fld_partB_5");
    addField(fld_partB_6, "fld_partB_6");
    addField(fld_partC_1, "fld_partC_1");
    addField(fld_purchase_limit, "fld_purchase_limit");
    addField(fld_5123, "fld_5123");
    fld_cpp_months = kMonthsInYear;
    addFieldOldName("fld_51180", "fld_5118");
    addFieldOldName("fld_51200", "fld_5120");
    setStandardName("RC269");
}

void TaxData_RC269::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_RC269_tab1>(1, this);
    tabs.add<TaxForm_RC269_tab2>(2, this);
    setPageFigures(type(), [](QWidget* page) {
        fillCppEiPageFigures(page);
        fillPageFigures(page, {{"moneyPurchaseLimit", FederalFigures::ForeignPension::kMoneyPurchaseLimit},
                               {"foreignPlanRate", FederalFigures::ForeignPension::kForeignPlanRate},
                               {"pensionAdjustmentRate", FederalFigures::ForeignPension::kPensionAdjustmentRate}});
    });
}

long TaxData_RC269::Calculate01()
{
    // Part 1: the limits of the months CPP applied (lines A to D)
    fld_cpp_months = std::clamp(fld_cpp_months.value(), 0.0, kMonthsInYear);   // line A
    const double share = fld_cpp_months / kMonthsInYear;
    fld_YAMPE = CppEi::kYampe * share;                        // line B
    fld_YMPE = CppEi::kYmpe * share;                                   // line C
    fld_BasicExempt = CppEi::kBasicExemption * share;                                    // line D
    fld_total_earning = fld_cpp_earning + fld_51180;                              // line 3
    fld_pension_earning = std::min(fld_total_earning.value(), fld_YAMPE.value()); // line 4
    fld_YMPE1 = fld_YMPE.value();                                                 // line 5
    fld_IncSubj2ndCPP = fld_pension_earning - fld_YMPE1;                          // line 6
    fld_IncSubj2ndCPP.floorAtZero();
    fld_Line7 = fld_pension_earning - fld_IncSubj2ndCPP;                          // line 7
    fld_cpp_exempt = fld_BasicExempt.value();                                     // line 8
    fld_IncSubj1stCPP = fld_Line7 - fld_cpp_exempt;                               // line 9
    fld_IncSubj1stCPP.floorAtZero();
    // Contribution limits
    fld_Line9_1 = fld_IncSubj1stCPP.value();
    fld_BaseCPP = CppEi::kCppBaseRate * fld_Line9_1;                            // line 10
    fld_Line9_2 = fld_IncSubj1stCPP.value();
    fld_EnhCPP = CppEi::kFirstAdditionalRate * fld_Line9_2;                              // line 11
    fld_Line6_1 = fld_IncSubj2ndCPP.value();
    fld_2ndCPP = CppEi::kSecondAdditionalRate * fld_Line6_1;                             // line 12
    fld_AddnCPP = fld_EnhCPP + fld_2ndCPP;                                        // line 13
    fld_From10 = fld_BaseCPP.value();                                             // line 14
    fld_Line16 = fld_From10 - fld_F30800;                                         // line 16
    fld_Line16.floorAtZero();
    fld_From13 = fld_AddnCPP.value();                                             // line 17
    fld_Line19 = fld_From13 - fld_F22215;                                         // line 19
    fld_Line19.floorAtZero();
    // Non-refundable credit and deduction
    fld_5119.capAt(fld_51180);                                                    // line 20
    fld_51200 = std::min(fld_Line16.value(), fld_5119.value());                   // line 21
    fld_Line22 = fld_5119 - fld_51200;                                            // line 22
    fld_51201 = std::min(fld_Line19.value(), fld_Line22.value());                 // line 23
    fld_Line24 = fld_51200 + fld_51201;                                           // line 24

    // Part 2: the deduction for the foreign employer plan
    fld_Line20PartA = fld_5119.value();                                           // line 2
    fld_Line24PartA = fld_Line24.value();                                         // line 3
    fld_partB_2 = fld_Line20PartA - fld_Line24PartA;                              // line 4
    fld_partB_2.floorAtZero();
    fld_partB_3 = fld_5121 + fld_partB_2;                                         // line 5
    fld_partB_4 = kForeignPlanRate * fld_5122;                                    // line 8
    fld_partB_5 = kForeignPlanLimit;                                              // line 9
    fld_partB_6 = std::min({fld_partB_3.value(), fld_partB_4.value(), fld_partB_5.value()});  // line 10
    // Pension adjustment
    fld_partC_1 = kPensionAdjustmentRate * fld_5122;                              // line 13
    fld_purchase_limit = kMoneyPurchaseLimit;                                     // line 14
    fld_5123 = std::min(fld_partC_1.value(), fld_purchase_limit.value());         // line 15
    return 0;
}

int TaxData_RC269::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (IsNonZeroAmount(fld_51180) != IsNonZeroAmount(fld_5119))
        messages.push_back("Field 51180 requires an amount in field 51190, and vice versa.");
    const bool contributions = IsNonZeroAmount(fld_5119) || IsNonZeroAmount(fld_5121);
    if (IsZeroAmount(fld_5122) && (ExceedsAmount(fld_5119, fld_51200) || IsNonZeroAmount(fld_5121)))
        messages.push_back("Field 51220 is required if there is a claim in field 51210, or field 51190 is greater "
                           "than field 51200.");
    if (IsNonZeroAmount(fld_5122) && !contributions)
        messages.push_back("Field 51220 requires an amount in field 51190 or field 51210.");
    if (IsNonZeroAmount(fld_5123) && !contributions)
        messages.push_back("Field 51230 requires an amount in field 51190 or field 51210.");
    return int(messages.size() - before);
}

void TaxData_RC269::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    const std::pair<int, const CFloatField*> lines[] = {
        {51180, &fld_51180}, {51190, &fld_5119}, {51200, &fld_51200}, {51201, &fld_51201},
        {51210, &fld_5121},  {51220, &fld_5122}, {51230, &fld_5123}};
    for (const auto& [code, field] : lines)
        NETFILE_DOLLAR_FIELD_Func(code, *field, block);
}
