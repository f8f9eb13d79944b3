#pragma once

// The totals of one person's information slips that the income and net-income
// steps move into the return, built afresh for each step that needs them.
struct STRUCT_SLIPDATA_CALCULATION
{
    // ---- T4 ----
    int t4Count = 0;
    int t4QppCount = 0;  // slips whose province of employment is Quebec
    double t4_14 = 0, t4_14_quebec = 0, t4_16 = 0, t4_16A = 0, t4_17 = 0, t4_17A = 0, t4_18 = 0,
           t4_20 = 0, t4_22 = 0, t4_taxQuebec = 0, t4_24 = 0, t4_26 = 0, t4_30 = 0,
           t4_31_zoneA = 0, t4_31_zoneB = 0, t4_39 = 0, t4_41 = 0, t4_42 = 0, t4_43 = 0,
           t4_44 = 0, t4_46 = 0, t4_46_government = 0, t4_52 = 0, t4_55 = 0, t4_66 = 0,
           t4_67 = 0, t4_71 = 0, t4_77 = 0, t4_85_claimed = 0, t4_87 = 0, t4_88 = 0, t4_91 = 0,
           t4_92 = 0, t4_code11 = 0, t4_code12 = 0, t4_code13 = 0;
    // box 66 and 67 (each when positive) of slips with tax withheld and no box 14
    double t4_retiringAllowanceWithTax = 0;
    bool t4AllEiExempt = true;
    bool t4IndianAct = false;
    bool t4Fishing = false;
    bool t4PlacementAgency = false;

    // ---- T4A(OAS) ----
    double oas_18 = 0, oas_20 = 0, oas_21 = 0, oas_22 = 0, oas_23 = 0;

    // ---- T4A(P) ----
    double cpp_income = 0;       // box 20 less box 18
    double cpp_16 = 0, cpp_14 = 0, cpp_18 = 0, cpp_22 = 0, cpp_qcTax = 0;
    double cpp_18_withTax = 0;   // box 18 of slips with box 18 or box 22
    double cpp_20_quebec = 0;    // box 20 of slips with Quebec tax
    double cpp_20_indian = 0;    // box 20 exempt under the Indian Act
    double cpp_largest21 = 0, cpp_largest23 = 0;
    // Month values of the slips that are not CPP slips.
    int nonCppLargest21 = 0, nonCppLargest23 = 0;
    bool cppFirstYearRetirement = false;

    // ---- T4E ----
    double ei_7 = 0, ei_17 = 0, ei_33 = 0, ei_net = 0, ei_36 = 0, ei_37 = 0, ei_21 = 0,
           ei_30_notF23210 = 0, ei_30_F23210 = 0, ei_22 = 0, ei_23 = 0, ei_24 = 0,
           ei_net_withQuebecTax = 0, ei_14_withTax = 0, ei_exempt = 0;

    // ---- T4RSP ----
    double rsp_16 = 0, rsp_16_spouseDeath = 0, rsp_other = 0, rsp_30 = 0, rsp_28_negative = 0,
           rsp_spousalPlan = 0;

    // ---- T3 (the person's claimed shares) ----
    double t3_22 = 0, t3_24_business = 0, t3_26_income = 0, t3_26_53650 = 0, t3_31 = 0,
           t3_35 = 0, t3_38 = 0;
};
