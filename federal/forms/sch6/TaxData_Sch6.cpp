#include "TaxData_Sch6.h"
#include "PageTabs.h"
#include "CwbAmounts.h"
#include "Money.h"
#include "Netfile.h"
#include "TaxForm_Sch6_AB_tab2.h"
#include "TaxForm_Sch6_NU_tab2.h"
#include "TaxForm_Sch6_tab1.h"
#include "TaxForm_Sch6_tab2.h"
#include "TaxForm_Sch6_tab3.h"
#include <algorithm>

namespace {
// T1 marital status without a spouse: divorced, separated, single.
bool withoutSpouse(int status) { return status == 3 || status == 4 || status == 5; }
constexpr int kWidowed = 2;
// A filing answer: 1 for Yes, 2 otherwise.
double filed(const CIntField& answer) { return answer == TaxData_Sch6::kYes ? 1.0 : 2.0; }
} // namespace

TaxData_Sch6::TaxData_Sch6() : CTaxData_Form(ENUMTYPE_FORM(FORM_SCH6))
{
    addField(fld_38100, "fld_38100");
    addField(fld_38101, "fld_38101");
    addField(fld_bEverMarriedAfterJune30, "fld_bEverMarriedAfterJune30");
    addField(fld_38102, "fld_38102");
    addField(fld_38103, "fld_38103");
    addField(fld_38104, "fld_38104");
    addField(fld_38105, "fld_38105");
    addField(fld_student_13weeks, "fld_student_13weeks");
    addField(fld_inprison, "fld_inprison");
    addField(fld_officer, "fld_officer");
    addField(fld_101and104, "fld_101and104");
    addField(fld_spouse_101and104, "fld_spouse_101and104");
    addField(fld_383, "fld_383");
    addField(fld_384, "fld_384");
    addField(fld_overwrite5, "fld_overwrite5");
    addField(fld_selfemp_inc, "fld_selfemp_inc");
    addField(fld_spouse_selfemp_inc, "fld_spouse_selfemp_inc");
    addField(fld_385, "fld_385");
    addField(fld_386, "fld_386");
    addField(fld_after_385, "fld_after_385");
    addField(fld_38108, "fld_38108");
    addField(fld_t1con_38108, "fld_t1con_38108");
    addField(fld_working_inc, "fld_working_inc");
    addField(fld_236, "fld_236");
    addField(fld_spouse_236, "fld_spouse_236");
    addField(fld_388, "fld_388");
    addField(fld_389, "fld_389");
    addField(fld_213, "fld_213");
    addField(fld_spouse_213, "fld_spouse_213");
    addField(fld_after_213, "fld_after_213");
    addField(fld_after_spouse_213, "fld_after_spouse_213");
    addField(fld_117, "fld_117");
    addField(fld_spouse_117, "fld_spouse_117");
    addField(fld_after_117, "fld_after_117");
    addField(fld_38110, "fld_38110");
    addField(fld_total_family_inc, "fld_total_family_inc");
    addField(fld_2nd_earner_exemp, "fld_2nd_earner_exemp");
    addField(fld_adjfamily_inc, "fld_adjfamily_inc");
    addField(fld_temp16, "fld_temp16");
    addField(fld_baseamt_1, "fld_baseamt_1");
    addField(fld_after_baseamt_1, "fld_after_baseamt_1");
    addField(fld_WITB_rate1, "fld_WITB_rate1");
    addField(fld_temp20, "fld_temp20");
    addField(fld_temp21, "fld_temp21");
    addField(fld_temp22, "fld_temp22");
    addField(fld_adjfamily_inc_1, "fld_adjfamily_inc_1");
    addField(fld_baseamt_2, "fld_baseamt_2");
    addField(fld_after_baseamt_2, "fld_after_baseamt_2");
    addField(fld_WITB_rate2, "fld_WITB_rate2");
    addField(fld_temp27, "fld_temp27");
    addField(fld_basicWITB, "fld_basicWITB");
    addField(fld_after_385_1, "fld_after_385_1");
    addField(fld_baseamt_3, "fld_baseamt_3");
    addField(fld_after_baseamt_3, "fld_after_baseamt_3");
    addField(fld_dis_rate1, "fld_dis_rate1");
    addField(fld_after_dis_rate1, "fld_after_dis_rate1");
    addField(fld_temp34, "fld_temp34");
    addField(fld_adjfamily_inc_2, "fld_adjfamily_inc_2");
    addField(fld_baseamt_4, "fld_baseamt_4");
    addField(fld_after_baseamt_4, "fld_after_baseamt_4");
    addField(fld_dis_rate2, "fld_dis_rate2");
    addField(fld_after_dis_rate2, "fld_after_dis_rate2");
    addField(fld_dis_WITB, "fld_dis_WITB");
    addField(fld_WITB, "fld_WITB");
    addField(fld_Line43, "fld_Line43");
    addField(fld_38120, "fld_38120");
    addField(fld_38121, "fld_38121");
    addField(fld_AfterF38121, "fld_AfterF38121");
    addField(fld_38122, "fld_38122");
    addField(fld_AfterF38122, "fld_AfterF38122");
    addField(fld_41500, "fld_41500");
    addFieldOldName("fld_38100", "fld_381");
    addFieldOldName("fld_38101", "fld_382");
    addFieldOldName("fld_38102", "fld_391");
    addFieldOldName("fld_38103", "fld_392");
    addFieldOldName("fld_38104", "fld_394");
    setStandardName("Schedule 6");
}

void TaxData_Sch6::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_Sch6_tab1>(1, this);
    switch (getMainTaxProvince()) {
    case PROV_AB: tabs.add<TaxForm_Sch6_AB_tab2>(2, this); break;
    case PROV_NU: tabs.add<TaxForm_Sch6_NU_tab2>(2, this); break;
    default: tabs.add<TaxForm_Sch6_tab2>(2, this); break;
    }
    tabs.add<TaxForm_Sch6_tab3>(3, this);
}

void TaxData_Sch6::setACWBAmounts(double basicPaid, double disabilityPaid)
{
    m_dBasicACWBPaid = basicPaid;
    if (fld_38102 == kYes)
        fld_38120 = basicPaid;
    if (fld_38103 == kYes)
        fld_38122 = disabilityPaid;
}

bool TaxData_Sch6::isFirstPartInNetfile() const
{
    return fld_basicWITB >= kMoneyMargin || fld_WITB >= kMoneyMargin || fld_41500 >= kMoneyMargin;
}

// A student without an eligible dependant, an inmate of 90 days or more, or a
// foreign officer not paying tax cannot claim.
bool TaxData_Sch6::isEligibleForCWB() const
{
    if (fld_student_13weeks == kYes && fld_38100 == kNo)
        return false;
    return fld_inprison != kYes && fld_officer != kYes;
}

// The family amounts apply with an eligible spouse or an eligible dependant;
// a question not yet answered is no such person.
bool TaxData_Sch6::isFamily() const
{
    return fld_38100 == kYes || fld_38101 == kYes;
}

void TaxData_Sch6::clearSpouseColumn()
{
    for (CFloatField* f : {&fld_spouse_101and104, &fld_384, &fld_spouse_selfemp_inc, &fld_386, &fld_38108,
                           &fld_spouse_236, &fld_389, &fld_spouse_213, &fld_spouse_117, &fld_38110})
        *f = 0.0;
    fld_38104 = kNo;
}

long TaxData_Sch6::Calculate01()
{
    if (!m_bCommunalMember)
        fld_overwrite5 = 0;
    const CwbAmounts& c = cwbAmounts(m_nMainTaxProvince);
    if (withoutSpouse(m_nMaritalStatus) || m_bSpouseNonResident)
        fld_38101 = kNo;
    if (fld_38101 == kNo)
        clearSpouseColumn();
    if (fld_overwrite5.isChecked())
        fld_selfemp_inc = 0.0;

    // Part A. Tax-exempt working income counts only when chosen, within its limit.
    if (fld_38105 == kYes) {
        fld_385.capAt(std::max(0.0, m_dExemptWorkIncomeLimit));
        fld_385.floorAtZero();
        fld_386.floorAtZero();
    } else {
        fld_385 = 0.0;
        fld_386 = 0.0;
    }
    fld_after_385 = fld_101and104 + fld_383 + fld_selfemp_inc + fld_385;                  // line 5
    fld_38108 = fld_spouse_101and104 + fld_384 + fld_spouse_selfemp_inc + fld_386;
    fld_t1con_38108 = hasEligibleSpouse() && IsZeroAmount(fld_38108) ? 1.0 : fld_38108.value();
    fld_working_inc = fld_38108 + fld_after_385;                                           // line 6

    // Part B
    if (fld_38105 == kYes) {
        fld_388.capAt(std::max(0.0, m_dExemptNetIncomeLimit));
        fld_388.floorAtZero();
        fld_389.floorAtZero();
    } else {
        fld_388 = 0.0;
        fld_389 = 0.0;
    }
    fld_after_213 = fld_388 + fld_236 + fld_213;                                           // line 10
    fld_after_spouse_213 = fld_spouse_236 + fld_389 + fld_spouse_213;
    fld_after_117 = fld_after_213 - fld_117;                                               // line 12
    fld_after_117.floorAtZero();
    fld_38110 = fld_after_spouse_213 - fld_spouse_117;
    fld_38110.floorAtZero();
    fld_total_family_inc = fld_38110 + fld_after_117;                                      // line 13
    // Line 14: the lower earner's working income or net income, at most the year's exemption.
    if (!hasEligibleSpouse())
        fld_2nd_earner_exemp = 0.0;
    else if (ExceedsAmount(fld_38108, fld_after_385))
        fld_2nd_earner_exemp = std::min(fld_after_385.value(), fld_after_117.value());
    else
        fld_2nd_earner_exemp = std::min(fld_38108.value(), fld_38110.value());
    fld_2nd_earner_exemp.capAt(FederalFigures::Cwb::kSecondaryEarnerExemptionMax);
    fld_adjfamily_inc = fld_total_family_inc - fld_2nd_earner_exemp;                       // line 15
    fld_adjfamily_inc.floorAtZero();

    // Step 2, the basic benefit
    const bool family = isFamily();
    fld_temp16 = fld_working_inc.value();                                                  // line 16
    fld_baseamt_1 = c.workThreshold;                                                       // line 17
    fld_after_baseamt_1 = fld_working_inc - fld_baseamt_1;                                 // line 18
    fld_after_baseamt_1.floorAtZero();
    fld_WITB_rate1 = c.phaseInRate;                                                        // line 19
    fld_temp20 = fld_after_baseamt_1 * fld_WITB_rate1;                                     // line 20
    fld_temp21 = family ? c.maxFamily : c.maxSingle;                                       // line 21
    fld_baseamt_2 = family ? c.phaseOutFamily : c.phaseOutSingle;                          // line 24
    fld_baseamt_4 = family ? c.disabilityPhaseOutFamily : c.disabilityPhaseOutSingle;      // line 36
    fld_temp22 = std::min(fld_temp20.value(), fld_temp21.value());                         // line 22
    fld_adjfamily_inc_1 = fld_adjfamily_inc.value();                                       // line 23
    fld_after_baseamt_2 = fld_adjfamily_inc - fld_baseamt_2;                               // line 25
    fld_after_baseamt_2.floorAtZero();
    fld_WITB_rate2 = family ? c.phaseOutRateFamily : c.phaseOutRateSingle;                 // line 26
    fld_temp27 = fld_after_baseamt_2 * fld_WITB_rate2;                                     // line 27
    if (fld_38102 == kYes) {                                                               // line 28
        fld_basicWITB = fld_temp22 - fld_temp27;
        fld_basicWITB.floorAtZero();
    } else {
        fld_basicWITB = 0.0;
    }
    if (!isEligibleForCWB())
        fld_basicWITB = 0.0;

    // Step 3, the disability supplement
    fld_after_385_1 = fld_after_385.value();                                               // line 29
    fld_baseamt_3 = c.disabilityThreshold;                                                 // line 30
    fld_after_baseamt_3 = fld_after_385 - fld_baseamt_3;                                   // line 31
    fld_after_baseamt_3.floorAtZero();
    fld_dis_rate1 = c.disabilityRate;                                                      // line 32
    fld_after_dis_rate1 = fld_after_baseamt_3 * fld_dis_rate1;                             // line 33
    fld_temp34 = std::min(c.disabilityMax, fld_after_dis_rate1.value());                   // line 34
    fld_adjfamily_inc_2 = fld_adjfamily_inc.value();                                       // line 35
    fld_after_baseamt_4 = fld_adjfamily_inc - fld_baseamt_4;                               // line 37
    fld_after_baseamt_4.floorAtZero();
    const bool bothSupplements = hasEligibleSpouse() && fld_38104 == kYes;
    fld_dis_rate2 = bothSupplements ? c.disabilityPhaseOutRateBoth : c.disabilityPhaseOutRate;  // line 38
    fld_after_dis_rate2 = fld_after_baseamt_4 * fld_dis_rate2;                             // line 39
    if (fld_38103 == kYes) {                                                               // line 40
        fld_dis_WITB = fld_temp34 - fld_after_dis_rate2;
        fld_dis_WITB.floorAtZero();
    } else {
        fld_temp34 = 0.0;
        fld_after_dis_rate2 = 0.0;
        fld_dis_WITB = 0.0;
    }
    if (!isEligibleForCWB())
        fld_dis_WITB = 0.0;
    fld_WITB = (fld_38102 == kYes ? fld_basicWITB.value() : 0.0)                           // line 42
               + (fld_38103 == kYes ? fld_dis_WITB.value() : 0.0);

    // Step 4, advance payments
    fld_Line43 = std::max(fld_WITB.value(), fld_basicWITB.value());                        // line 43
    fld_AfterF38121 = fld_38120 + fld_38121;                                               // line 46
    fld_AfterF38122 = fld_AfterF38121 + fld_38122;                                         // line 48
    fld_41500 = std::min(fld_AfterF38122.value(), fld_Line43.value());                     // line 49
    return 0;
}

int TaxData_Sch6::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (fld_38100 < 0 || fld_38101 < 0)
        messages.push_back("Select the option for field 38100 and/or 38101 on page 1.");
    const bool spouseClaimed = fld_38101 == kYes || fld_38104 == kYes;
    if (withoutSpouse(m_nMaritalStatus) && spouseClaimed)
        messages.push_back("Field 38101 and 38104 cannot be answered with 'Yes' because the tax payer doesn't have "
                           "a spouse.");
    else if (m_nMaritalStatus == kWidowed && !fld_bEverMarriedAfterJune30.isChecked() && spouseClaimed)
        messages.push_back("To claim spousal credit at field 38101, tax payer needs to confirm being married or "
                           "living common-law at any time from July 1st to December 31st in the tax year.");
    if (isFirstPartInNetfile() && (fld_student_13weeks < 0 || fld_inprison < 0 || fld_officer < 0))
        messages.push_back("Answer all the questions at the top of part1 on page 1.");
    if (fld_38102 < 0 || fld_38103 < 0 || fld_38104 < 0)
        messages.push_back("Please choose the option for field 38102, 38103, and/or 38104.");
    return int(messages.size() - before);
}

void TaxData_Sch6::Warning(std::list<CString>&) {}

void TaxData_Sch6::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    if (isFirstPartInNetfile()) {
        NETFILE_NUMERIC_VALUE_Func(38100, filed(fld_38100), block);
        NETFILE_NUMERIC_VALUE_Func(38101, filed(fld_38101), block);
        NETFILE_NUMERIC_VALUE_Func(38102, filed(fld_38102), block);
        NETFILE_NUMERIC_VALUE_Func(38103, filed(fld_38103), block);
        if (hasEligibleSpouse())
            NETFILE_NUMERIC_VALUE_Func(38104, filed(fld_38104), block);
        if (fld_38105 == kYes || fld_38105 == kNo)
            NETFILE_NUMERIC_VALUE_Func(38105, filed(fld_38105), block);
        NETFILE_DOLLAR_FIELD_Func(38106, fld_384, block);
        NETFILE_DOLLAR_FIELD_Func(38107, fld_386, block);
        if (hasEligibleSpouse())
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(38108, fld_38108, block);
        NETFILE_DOLLAR_FIELD_Func(38109, fld_389, block);
        if (hasEligibleSpouse())
            NETFILE_DOLLAR_FIELD_Func(38110, fld_38110, block);
    }
    NETFILE_DOLLARCENT_VALUE_Func(38120, fld_38120, block);
    NETFILE_DOLLARCENT_VALUE_Func(38121, fld_38121, block);
    NETFILE_DOLLARCENT_VALUE_Func(38122, fld_38122, block);
}
