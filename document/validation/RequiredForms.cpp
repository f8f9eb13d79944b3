// Which forms a person's return must hold: those every return has, the re-filed
// summary, and those the slips call for.
#include "FormCatalog.h"
#include "IndividualTaxData.h"
#include "ReviewValues.h"
#include "SlipTotals.h"
#include "TaxData_T1New.h"
#include "slips/SmallSlips.h"
#include "slips/TaxData_Slip_T3.h"
#include "slips/TaxData_Slip_T4.h"
#include "slips/TaxData_Slip_T5.h"
#include "t5013/TaxData_Slip_T5013.h"
#include <set>

using namespace Review;

namespace {

constexpr int kMaxT2209 = 2;

// Every return holds these (T183 only for electronic filing, which is what this program does).
constexpr int kMandatoryFederal[] = {FORM_T1, FORM_T1KS, FORM_T183};

double boxTotal(const IndividualTaxData& person, int slipType, std::initializer_list<const char*> boxes)
{
    double total = 0.0;
    for (STRUCT_SLIPDATA_ITEM_2004* item : person.slips)
        if (item->type == slipType)
            for (const char* box : boxes)
                total += std::fabs(amount(item->data, box));
    return total;
}

// The person's claimed part of an amount of a T3 or T5 slip in its currency.
double share(const CInvestmentSlip& slip, double amount)
{
    const double rate = slip.box_curcy_rate.value() > 0.0 ? slip.box_curcy_rate.value() : 1.0;
    return amount * rate * slip.box_percent.value() / 100.0;
}

bool isMandatory(int province, int type)
{
    for (int t : kMandatoryFederal)
        if (t == type)
            return true;
    for (const FormCatalog::ProvinceFormRow& row : FormCatalog::provinceForms(province))
        if (row.type == type && row.createdByDefault)
            return true;
    return false;
}

} // namespace

void IndividualTaxData::FormsCalledForBySlips(std::set<int>& types)
{
    if (slips.empty())
        return;
    // Read from the slips as they stand: asking must not change them.
    const TaxData_T1New* t = t1();
    const bool under65 = !t || !t->IsAgeNotUnder65();
    auto when = [&types](bool condition, int type) {
        if (condition)
            types.insert(type);
    };

    using T3 = TaxData_Slip_T3;
    when(nonZero(slipTotal<T3>(*this, SLIP_T3, [](const T3& s) { return share(s, s.box_21 + s.box_30 + s.box_37); })),
         FORM_SCH3);
    when(nonZero(slipTotal<T3>(*this, SLIP_T3, [](const T3& s) { return share(s, s.box_25 + s.box_32 + s.box_50); })),
         FORM_WS_D1);
    when(nonZero(slipTotal<T3>(*this, SLIP_T3, [](const T3& s) { return share(s, s.box_33 + s.box_34); })), FORM_T2209);

    using T4 = TaxData_Slip_T4;
    if (GetCountOfSlip(SLIP_T4) > 0) {
        const double qpp = slipTotal<T4>(*this, SLIP_T4, [](const T4& s) {
            return s.box_17 + s.box_17A + (s.box_prov == PROV_QC ? s.box_26.value() : 0.0); });
        const double cpp = slipTotal<T4>(*this, SLIP_T4, [](const T4& s) {
            return s.box_16 + s.box_16A + (s.box_prov != PROV_QC ? s.box_26.value() : 0.0); });
        if (atLeastMargin(qpp))
            types.insert(FORM_RC381);
        else
            when(atLeastMargin(cpp), FORM_SCH8);
        when(atLeastMargin(slipTotal<T4>(*this, SLIP_T4, [](const T4& s) { return s.box_18 + s.box_24 + s.box_55.value(); })),
             FORM_T2204);
    }
    when(nonZero(slipTotal<T4>(*this, SLIP_T4, [](const T4& s) { return s.box_46.value(); })), FORM_SCH9);

    using T5 = TaxData_Slip_T5;
    when(nonZero(slipTotal<T5>(*this, SLIP_T5, [under65](const T5& s) {
             // Box 13 is the sum of its four interest parts.
             double v = s.box_9909 + s.box_9910 + s.box_9911 + s.box_9912 + s.box_11 + s.box_25 + s.box_14
                        + s.box_15.value();
             if (!s.box_17_workorinvention.isChecked())
                 v += s.box_17;
             if (under65 && !s.box_spousedeceased.isChecked())
                 v += s.box_19;
             return share(s, v); })),
         FORM_WS_D1);
    when(nonZero(slipTotal<T5>(*this, SLIP_T5, [](const T5& s) { return share(s, s.box_18); })), FORM_SCH3);
    // Taxable dividends of profit-sharing plans go to lines 12000 and 12010 through the worksheet too.
    when(nonZero(boxTotal(*this, SLIP_T4PS, {"box_25", "box_31"})), FORM_WS_D1);
    when(nonZero(slipTotal<T5>(*this, SLIP_T5, [](const T5& s) { return share(s, s.box_16); })), FORM_T2209);

    using T5013 = TaxData_Slip_T5013;
    auto t5013Total = [this](CFloatField T5013::*box) {
        return slipTotal<T5013>(*this, T5013::kType, [box](const T5013& s) { return s.claimed(s.*box); });
    };
    when(nonZero(t5013Total(&T5013::box_151)), FORM_SCH3);
    for (CFloatField T5013::*box : {&T5013::box_101, &T5013::box_103, &T5013::box_128, &T5013::box_130,
                                    &T5013::box_133, &T5013::box_135, &T5013::box_145, &T5013::box_146,
                                    &T5013::box_210})
        when(nonZero(t5013Total(box)), FORM_WS_D1);

    when(nonZero(boxTotal(*this, SLIP_RC210, {"box_10", "box_11"})), FORM_SCH6);
    when(nonZero(boxTotal(*this, SLIP_T4RSP, {"box_25", "box_27"})), FORM_SCH7);
    using PRPP = TaxData_Slip_PRPP;
    when(atLeastMargin(slipTotal<PRPP>(*this, SLIP_PRPP, [](const PRPP& s) { return s.box_EmployeeAmtPriorYear.value(); }))
             || atLeastMargin(slipTotal<PRPP>(*this, SLIP_PRPP, [](const PRPP& s) { return s.box_EmployeeAmtCurYear.value(); })),
         FORM_SCH7);
    when(atLeastMargin(slipTotal<PRPP>(*this, SLIP_PRPP, [](const PRPP& s) { return s.box_EmployeeAmtExemptIncPriorYear.value(); }))
             || atLeastMargin(slipTotal<PRPP>(*this, SLIP_PRPP, [](const PRPP& s) { return s.box_EmployeeAmtExemptIncCurYear.value(); })),
         FORM_RC383);
    when(nonZero(boxTotal(*this, SLIP_T4A, {"box_40"})), FORM_T1172);
    when(nonZero(boxTotal(*this, SLIP_T4A, {"box_46"})), FORM_SCH9);
    when(nonZero(boxTotal(*this, SLIP_T4FHSA, {"box_18"})), FORM_SCH15);
    when(!SlipsCallingForT90().isEmpty(), FORM_T90);
}

namespace {

// Whether the person's return needs the form, given the forms the slips call
// for (which creating forms does not change: they depend on the slips alone).
bool formNeeded(IndividualTaxData& person, int type, const std::set<int>& called)
{
    if (isMandatory(person.province, type))
        return true;
    const TaxData_T1New* t = person.t1();
    if (type == FORM_T1KS_REFILED)
        return t && t->fld_ReFile.isChecked();
    if (called.count(type))
        return type != FORM_T2209 || person.GetCountOfForm(ENUMTYPE_FORM(type)) < kMaxT2209;
    if (type == FORM_WS_D1)
        return t && (nonZero(t->fld_113) || nonZero(t->fld_119));
    return false;
}

} // namespace

bool IndividualTaxData::IsFormNeeded(ENUMTYPE_FORM type)
{
    std::set<int> called;
    if (!isMandatory(province, type) && type != FORM_T1KS_REFILED)
        FormsCalledForBySlips(called);
    return formNeeded(*this, type, called);
}

bool IndividualTaxData::IsFormNeeded(ENUMTYPE_FORM type, const std::set<int>& calledBySlips)
{
    return formNeeded(*this, type, calledBySlips);
}

int IndividualTaxData::CreateFormsCalledForBySlips()
{
    // The slips are read once: every question below has the same answer from them.
    std::set<int> called;
    FormsCalledForBySlips(called);
    return CreateFormsCalledForBySlips(called);
}

int IndividualTaxData::CreateFormsCalledForBySlips(const std::set<int>& called)
{
    int created = 0;
    auto create = [this, &created](int type) {
        if (!GetFormData(ENUMTYPE_FORM(type), 0, true))
            return false;
        ++created;
        return true;
    };
    for (int type : called) {
        // Created when missing: a return with one T2209 does not get another.
        if (!formNeeded(*this, type, called) || HasForm(ENUMTYPE_FORM(type)))
            continue;
        // The slips' capital gains also need the investment loss chart.
        if (create(type) && type == FORM_SCH3 && !HasForm(FORM_T936))
            create(FORM_T936);
    }
    if (!HasForm(FORM_WS_D1) && formNeeded(*this, FORM_WS_D1, called))
        create(FORM_WS_D1);
    return created;
}
