// Totals of a person's slips for the calculation steps.
#include "IndividualTaxData.h"
#include "Money.h"
#include "SlipTotals.h"
#include <algorithm>
#include "slips/CSlipData_T4AOAS.h"
#include "slips/TaxData_Slip_T3.h"
#include "slips/TaxData_Slip_T4AP.h"
#include "slips/TaxData_Slip_T4E.h"
#include "slips/TaxData_Slip_T4RSP.h"
#include "slips/TaxData_Slip_T4.h"

namespace {

void addT4(STRUCT_SLIPDATA_CALCULATION& s, const TaxData_Slip_T4& t4)
{
    ++s.t4Count;
    const bool quebec = t4.box_prov.value() == PROV_QC;
    if (quebec) {
        ++s.t4QppCount;
        s.t4_14_quebec += t4.box_14;
    }
    s.t4_14 += t4.box_14;
    s.t4_16 += t4.box_16;
    s.t4_16A += t4.box_16A;
    s.t4_17 += t4.box_17;
    s.t4_17A += t4.box_17A;
    s.t4_18 += t4.box_18;
    s.t4_20 += t4.box_20;
    s.t4_22 += t4.box_22;
    s.t4_taxQuebec += t4.box_tax_quebec;
    s.t4_24 += t4.box_24;
    s.t4_26 += t4.box_26;
    s.t4_30 += t4.box_30;
    if (t4.box_31_iForZoneAorB.value() == 0)
        s.t4_31_zoneA += t4.box_31;
    else if (t4.box_31_iForZoneAorB.value() == 1)
        s.t4_31_zoneB += t4.box_31;
    s.t4_39 += t4.box_39;
    s.t4_41 += t4.box_41;
    s.t4_42 += t4.box_42;
    s.t4_43 += t4.box_43;
    s.t4_44 += t4.box_44;
    s.t4_46 += t4.box_46;
    s.t4_46_government += t4.box_46_government;
    s.t4_52 += t4.box_52;
    s.t4_55 += t4.box_55;
    s.t4_66 += t4.box_66;
    s.t4_67 += t4.box_67;
    s.t4_71 += t4.box_71;
    s.t4_77 += t4.box_77;
    if (t4.box_85_claimed.isChecked())
        s.t4_85_claimed += t4.box_85;
    s.t4_87 += t4.box_87;
    s.t4_88 += t4.box_88;
    s.t4_91 += t4.box_91;
    s.t4_92 += t4.box_92;
    s.t4_code11 += t4.box_29_code11_grossincome;
    s.t4_code12 += t4.box_29_code12_grossincome;
    s.t4_code13 += t4.box_29_code13_grossincome;
    if (IsPositiveAmount(t4.box_22) && IsZeroAmount(t4.box_14))
        s.t4_retiringAllowanceWithTax += PositivePart(t4.box_66) + PositivePart(t4.box_67);
    s.t4AllEiExempt = s.t4AllEiExempt && t4.box_ei_exempted.isChecked();
    s.t4IndianAct = s.t4IndianAct || t4.containIndianItem();
    s.t4Fishing = s.t4Fishing || t4.box_fisher_related.isChecked();
    const int code = t4.box_29.value();
    s.t4PlacementAgency = s.t4PlacementAgency || code == TaxData_Slip_T4::kCode11
                          || code == TaxData_Slip_T4::kCode12 || code == TaxData_Slip_T4::kCode13;
}

void addT3(STRUCT_SLIPDATA_CALCULATION& s, TaxData_Slip_T3& t3)
{
    t3.Calculate02();  // the claimed shares
    s.t3_22 += t3.box_22_percent;
    if (!t3.box_24_T2125.isChecked())
        s.t3_24_business += t3.box_24_percent;
    if (!t3.box_26_T2125.isChecked())
        s.t3_26_income += std::max(0.0, t3.box_26_percent - t3.box_31_percent.value());
    if (t3.box_26_53650.isChecked())
        s.t3_26_53650 += t3.box_26_percent;
    s.t3_31 += t3.box_31_percent;
    s.t3_35 += t3.box_35_percent;
    s.t3_38 += t3.box_38_percent;
}

void addOas(STRUCT_SLIPDATA_CALCULATION& s, const CSlipData_T4AOAS& oas)
{
    s.oas_18 += oas.box_18;
    s.oas_20 += oas.box_20;
    s.oas_21 += oas.box_21;
    s.oas_22 += oas.box_22;
    s.oas_23 += oas.box_23;
}

void addCpp(STRUCT_SLIPDATA_CALCULATION& s, const TaxData_Slip_T4AP& p)
{
    s.cpp_income += p.box_20 - p.box_18.value();
    s.cpp_16 += p.box_16;
    s.cpp_14 += p.box_14;
    s.cpp_18 += p.box_18;
    s.cpp_22 += p.box_22;
    s.cpp_qcTax += p.box_qc_tax;
    if (IsNonZeroAmount(p.box_18) || IsNonZeroAmount(p.box_22))
        s.cpp_18_withTax += p.box_18;
    if (IsNonZeroAmount(p.box_qc_tax))
        s.cpp_20_quebec += p.box_20;
    if (p.box_IsIndian.isChecked())
        s.cpp_20_indian += p.box_20;
    s.cpp_largest21 = std::max(s.cpp_largest21, p.box_21.value());
    s.cpp_largest23 = std::max(s.cpp_largest23, p.box_23.value());
    if (p.box_IsCPP.value() != TaxData_Slip_T4AP::kPlanCPP) {
        s.nonCppLargest21 = std::max(s.nonCppLargest21, int(p.box_21.value()));
        s.nonCppLargest23 = std::max(s.nonCppLargest23, int(p.box_23.value()));
    }
    s.cppFirstYearRetirement = s.cppFirstYearRetirement || p.box_FirstYearRetirement.isChecked();
}

void addEi(STRUCT_SLIPDATA_CALCULATION& s, const TaxData_Slip_T4E& e)
{
    const double net = std::max(0.0, e.box_14 - e.box_18.value());
    s.ei_7 += e.box_7;
    s.ei_17 += e.box_17;
    s.ei_33 += e.box_33;
    s.ei_net += net;
    s.ei_36 += e.box_36;
    s.ei_37 += e.box_37;
    s.ei_21 += e.box_21;
    if (IsZeroAmount(e.box_30_F23210))
        s.ei_30_notF23210 += e.box_30;
    s.ei_30_F23210 += e.box_30_F23210;
    s.ei_22 += e.box_22;
    s.ei_23 += e.box_23;
    s.ei_24 += e.box_24;
    if (IsPositiveAmount(e.box_23))
        s.ei_net_withQuebecTax += net;
    if (IsPositiveAmount(e.box_22))
        s.ei_14_withTax += e.box_14;
    if (e.box_IsIndian.isChecked())
        s.ei_exempt += e.box_18;
}

void addRsp(STRUCT_SLIPDATA_CALCULATION& s, const TaxData_Slip_T4RSP& r)
{
    if (r.box_bSpouseDeath.isChecked())
        s.rsp_16_spouseDeath += r.box_16;
    else
        s.rsp_16 += r.box_16;
    s.rsp_other += r.box_18 + r.box_20 + r.box_22 + r.box_26 + PositivePart(r.box_28) + r.box_34;
    s.rsp_30 += r.box_30;
    if (!IsPositiveAmount(r.box_28))
        s.rsp_28_negative -= r.box_28;
    if (r.box_bSpouseRRSP.isChecked())
        s.rsp_spousalPlan += r.box_20 + r.box_22 + r.box_26;
}

} // namespace

void IndividualTaxData::PrepareSlipsBeforeCalculate(STRUCT_SLIPDATA_CALCULATION& totals)
{
    for (STRUCT_SLIPDATA_ITEM_2004* item : slips) {
        if (item->type == SLIP_T4) {
            if (auto* t4 = dynamic_cast<TaxData_Slip_T4*>(item->data))
                addT4(totals, *t4);
        } else if (item->type == SLIP_T4AOAS) {
            if (auto* oas = dynamic_cast<CSlipData_T4AOAS*>(item->data))
                addOas(totals, *oas);
        } else if (item->type == SLIP_T4AP) {
            if (auto* p = dynamic_cast<TaxData_Slip_T4AP*>(item->data))
                addCpp(totals, *p);
        } else if (item->type == SLIP_T4E) {
            if (auto* e = dynamic_cast<TaxData_Slip_T4E*>(item->data))
                addEi(totals, *e);
        } else if (item->type == SLIP_T4RSP) {
            if (auto* r = dynamic_cast<TaxData_Slip_T4RSP*>(item->data))
                addRsp(totals, *r);
        } else if (item->type == SLIP_T3) {
            if (auto* t3 = dynamic_cast<TaxData_Slip_T3*>(item->data))
                addT3(totals, *t3);
        }
    }
}
