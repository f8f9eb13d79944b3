// Step 1 of a person's calculation: slip totals and statements into the income lines.
#include "AuxAmountForms.h"
#include "AuxFilingForms.h"
#include "CalcSupport.h"
#include "CalcTrace.h"
#include "FarmingStatements.h"
#include "FishingStatements.h"
#include "DateUtil.h"
#include "TaxTypes.h"
#include "Money.h"
#include "PreparerInfo.h"
#include "ProvinceTables.h"
#include "SlipTotals.h"
#include "notes/TaxData_TaxNote.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch3.h"
#include "schedules/TaxData_Sch5.h"
#include "t1170/TaxData_T1170.h"
#include "t2091/TaxData_T2091.h"
#include "t2017/TaxData_T2017New.h"
#include <algorithm>

using CalcSupport::setIdentity;

int IndividualTaxData::calcIncome(TaxData_T1New& t1, bool wizardChanged, int changedType, bool firstPass)
{
    CalcTrace::note("step1");
    const ENUMTYPE_PROVINCE prov = ENUMTYPE_PROVINCE(province);
    for (STRUCT_FORMDATA_ITEM_2004* item : forms) {
        item->data->ValidateAndCorrect();
        item->data->setMainTaxProvince(prov);
    }
    for (STRUCT_SLIPDATA_ITEM_2004* item : slips)
        item->data->ValidateAndCorrect();
    for (STRUCT_NOTEDATA_ITEM_2004* item : notes)
        item->data->Calculate02();
    for (STRUCT_WIZDATA_ITEM_2004* item : wizards)
        item->data->Calculate02();
    const char* provinceName = GetProvInfo(province).name;
    if (t1.fld_Province.str() != QLatin1String(provinceName))
        t1.fld_Province = QString::fromUtf8(provinceName);

    // The slips change only between calculations: a later pass takes the
    // totals (and the slips as worked) of the first.
    if (!m_slipTotals)
        m_slipTotals = std::make_unique<STRUCT_SLIPDATA_CALCULATION>();
    STRUCT_SLIPDATA_CALCULATION& totals = *m_slipTotals;
    std::set<int>& calledBySlips = m_formsCalledBySlips;
    if (firstPass || !m_slipTotalsCurrent) {
        totals = STRUCT_SLIPDATA_CALCULATION();
        PrepareSlipsBeforeCalculate(totals);
        calledBySlips.clear();
        FormsCalledForBySlips(calledBySlips);
        m_slipTotalsCurrent = true;
    }
    // A slip entered since the return was opened brings its forms at once.
    int created = CreateFormsCalledForBySlips(calledBySlips);

    if (!t1.CanClaimSpouse() && !t1.canClaimSch2() && !t1.canClaimT1032())
        t1.clearSpouseInfo();

    // Amounts the slips feed start again from nothing.
    t1.m_ws10400.fld_ws_104_fromslip_other = 0.0;
    t1.m_ws10400.fld_ws_104_fromslip_wagelossrep = 0.0;
    t1.m_ws13000.fld_ws_fromslip_130 = 0.0;
    t1.fld_206 = 0.0;
    t1.fld_ws_medexp_fromslip = 0.0;
    t1.m_ws20700.fld_ws_207_fromslip = 0.0;
    t1.m_ws23200.fld_ws_232_otherslips_forms = 0.0;
    t1.m_ws43700.fld_ws437_otherthan_quebec = 0.0;
    t1.m_ws43700.fld_ws_5349 = 0.0;
    t1.m_ws43700.fld_ws_5350 = 0.0;
    t1.fld_ws_6782 = 0.0;
    t1.fld_ws_6783 = 0.0;
    t1.fld_ws_6784 = 0.0;
    t1.fld_ws_6786 = 0.0;
    t1.m_ws11500.fld_ws_115_fromOtherSlip = 0.0;
    t1.m_ws11500.fld_ws_9907 = 0.0;
    t1.m_amount53450 = 0.0;
    t1.m_lpLossCarryForward = 0.0;
    t1.m_amount55070 = 0.0;
    t1.m_amount53650 = 0.0;
    t1.fld_418 = 0.0;
    // Cumulative investment amounts; 68080 is completed by the net-income step.
    t1.m_amount68080 = 0.0;
    t1.m_amount68100 = totals.t4a_24_6810 + totals.t4a_28_6810 + totals.t3_26_6810
                       + t1.m_ws13000.fld_ws_other_130_6810 + t1.m_ws25100.fld_ws_6810_from251;
    t1.m_amount68110 = totals.t4a_28_6811 + t1.m_ws13000.fld_ws_other_130_6811;
    t1.m_amount68150 = 0.0;

    calcIncomeFromT3(t1, totals);
    calcIncomeFromT4(t1, totals);
    calcIncomeFromBenefitSlips(t1, totals);
    created += calcExemptIncomeFromSlips(t1, totals);
    created += calcWorksheetD1Slips(totals, calledBySlips);
    calcSchedule3Slips(totals);
    calcMinimumTaxFromSlips(totals);
    calcNorthernResidentsFromSlips(totals);
    created += calcWorkersBenefitFromSlips(totals) + calcSavingsFromSlips(t1, totals)
               + calcCreditsFromSlips(totals) + calcForeignSlipAmounts(totals);

    if (wizardChanged) {
        for (STRUCT_WIZDATA_ITEM_2004* item : wizards)
            item->data->Calculate02();
        // The edited interview's answers into the forms.
        ReadDataFromWizards(changedType);
    }

    calcIncomeStatements(t1);
    return created + calcCppFormsFromSlips(t1, totals);
}

void IndividualTaxData::calcIncomeFromT3(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s)
{
    t1.m_t3BusinessIncome = s.t3_24_business;
    // The first 10000 of box 35 is not income.
    constexpr double kT3Box35Exempt = 10000.0;
    double other = s.t3_26_income + s.t3_22 + t1.m_ws13000.fld_ws_fromslip_130.value();
    if (ExceedsAmount(s.t3_35, kT3Box35Exempt))
        other += s.t3_35 - kT3Box35Exempt;
    t1.m_ws13000.fld_ws_fromslip_130 = other;
    t1.m_ws11500.fld_ws_115_fromOtherSlip = t1.m_ws11500.fld_ws_115_fromOtherSlip + s.t3_31;
    t1.m_amount53650 += s.t3_26_53650;
    t1.fld_456 = s.t3_38;
}

void IndividualTaxData::calcIncomeFromT4(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s)
{
    t1.m_ws10400.fld_ws_104_box30_t4 = s.t4_30;
    t1.fld_ws_101 = s.t4_14 - s.t4_30;
    t1.fld_102 = s.t4_42;
    t1.m_ws13000.fld_ws_fromslip_130 = t1.m_ws13000.fld_ws_fromslip_130 + s.t4_66 + s.t4_67;
    t1.fld_206 = t1.fld_206 + s.t4_52;
    t1.m_ws20700.fld_ws_207_fromslip = t1.m_ws20700.fld_ws_207_fromslip + s.t4_20;
    t1.m_ws21200.fld_ws_212fromT4 = s.t4_44;
    t1.fld_244 = s.t4_43;
    t1.fld_ws_medexp_fromslip = t1.fld_ws_medexp_fromslip + s.t4_85_claimed;
    t1.m_ws24900.fld_ws_249_from_slip = s.t4_39 + s.t4_41 + s.t4_91 + s.t4_92;
    t1.m_t4Box39And91 = s.t4_39 + s.t4_91;
    t1.m_amount53450 += s.t4_retiringAllowanceWithTax;
    t1.m_ws43700.fld_ws_5349 = t1.m_ws43700.fld_ws_5349 + s.t4_taxQuebec;
    t1.m_ws43700.fld_ws_5350 = t1.m_ws43700.fld_ws_5350 + s.t4_14_quebec;
    t1.m_ws43700.fld_ws437_otherthan_quebec = t1.m_ws43700.fld_ws437_otherthan_quebec + s.t4_22;
    t1.fld_bIndianAct = s.t4IndianAct;
    t1.fld_5378 = 0.0;
    t1.fld_ws_5347 = s.t4_code11 + s.t4_71 + s.t4_code12 + s.t4_code13;
    t1.m_noT4Cpp = !IsPositiveAmount(s.t4_16) && !IsPositiveAmount(s.t4_26);

    if (auto* t1212 = findForm<TaxData_T1212New>(FORM_T1212))
        t1.fld_ws_101 = t1.fld_ws_101 + t1212->fld_deferred_included.value();
    if (t1.fld_ws_b31220.isChecked() || t1.fld_ws_b31240.isChecked())
        t1.fld_ws_101 = t1.fld_ws_101 + s.t4_87;
}

void IndividualTaxData::calcIncomeFromBenefitSlips(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s)
{
    // T4E
    t1.fld_ws_ei_repay_rate = s.ei_7;
    t1.fld_5065 = s.ei_17;
    t1.fld_5533 = s.ei_33;
    t1.fld_119 = s.ei_net;
    t1.fld_11905 = std::max(t1.fld_11905.value(), s.ei_36 + s.ei_37);
    t1.m_ws25600.fld_ws256_from_slipT4Ebox21 = s.ei_21;
    t1.m_ws23200.fld_ws_232_5479 = s.ei_30_notF23210;
    t1.m_ws43700.fld_ws_5349 = t1.m_ws43700.fld_ws_5349 + s.ei_23;
    t1.m_ws43700.fld_ws437_otherthan_quebec = t1.m_ws43700.fld_ws437_otherthan_quebec + s.ei_22 + s.ei_24;
    t1.m_ws43700.fld_ws_5350 = t1.m_ws43700.fld_ws_5350 + s.ei_net_withQuebecTax;
    t1.m_ws23200.fld_ws_232_otherslips_forms = t1.m_ws23200.fld_ws_232_otherslips_forms + s.ei_30_F23210;
    t1.m_amount53450 += s.ei_14_withTax;
    t1.fld_5378 = t1.fld_5378 + s.ei_exempt;

    // T4RSP
    t1.m_ws12900.fld_ws_9908 = s.rsp_16 + s.rsp_16_spouseDeath;
    constexpr int kPensionAge = 65;
    if (t1.GetAge() < kPensionAge) {
        t1.m_ws31400.fld_ws314_7 = s.rsp_16_spouseDeath;
        t1.m_pensionUnder65Amount = s.rsp_16;
    } else {
        t1.m_ws31400.fld_ws314_7 = s.rsp_16 + s.rsp_16_spouseDeath;
        t1.m_pensionUnder65Amount = 0.0;
    }
    t1.m_ws12900.fld_ws_129_otherslip = s.rsp_other;
    t1.m_ws43700.fld_ws437_otherthan_quebec = t1.m_ws43700.fld_ws437_otherthan_quebec + s.rsp_30;
    t1.m_ws23200.fld_ws_232_otherslips_forms = t1.m_ws23200.fld_ws_232_otherslips_forms + s.rsp_28_negative;
    if (auto* t2205 = findForm<CTaxData_T2205>(FORM_T2205))
        t2205->fld_withdrawn = s.rsp_spousalPlan;

    // T4RIF
    auto& ws130 = t1.m_ws13000.fld_ws_fromslip_130;
    auto& ws437 = t1.m_ws43700.fld_ws437_otherthan_quebec;
    auto& ws232 = t1.m_ws23200.fld_ws_232_otherslips_forms;
    auto& ws104 = t1.m_ws10400.fld_ws_104_fromslip_other;
    ws130 = ws130 + s.rif_16_other + s.rif_18 + s.rif_20_other + s.rif_22;
    t1.m_ws11500.fld_ws_115_fromOtherSlip = t1.m_ws11500.fld_ws_115_fromOtherSlip + s.rif_22_spouseDeath;
    t1.m_ws11500.fld_ws_9907 = t1.m_ws11500.fld_ws_9907 + s.rif_16_pension + s.rif_20_pension;
    ws232 = ws232 + s.rif_22_negative;
    t1.m_ws43700.fld_ws_5349 = t1.m_ws43700.fld_ws_5349 + s.rif_qcTax;
    ws437 = ws437 + s.rif_28;
    t1.m_ws43700.fld_ws_5350 = t1.m_ws43700.fld_ws_5350 + s.rif_16_quebec;
    t1.m_amount53450 += s.rif_excess;

    // T5
    ws104 = ws104 + s.t5_17_work;
    t1.m_ws11500.fld_ws_9907 = t1.m_ws11500.fld_ws_9907 + s.t5_19_pension;

    // PRPP
    t1.fld_20810 = s.prpp_employer;

    // T4A(OAS) and T4A(P)
    t1.fld_113 = s.oas_18;
    t1.m_ws23200.fld_ws_232_5351 = s.oas_20;
    t1.fld_146 = s.oas_21;
    t1.fld_114 = s.cpp_income;
    t1.fld_11410 = s.cpp_16;
    t1.fld_ws_5555 = s.cpp_largest21;
    t1.fld_ws_5540 = s.cpp_largest23;
    t1.fld_ws_5566 = s.cpp_14;
    t1.m_ws13000.fld_ws_fromslip_130 = t1.m_ws13000.fld_ws_fromslip_130 + s.cpp_18;
    t1.m_ws43700.fld_ws437_otherthan_quebec =
        t1.m_ws43700.fld_ws437_otherthan_quebec + s.oas_22 + s.oas_23 + s.cpp_22;
    t1.m_amount53450 += s.cpp_18_withTax;
    t1.m_ws43700.fld_ws_5349 = t1.m_ws43700.fld_ws_5349 + s.cpp_qcTax;
    t1.m_ws43700.fld_ws_5350 = t1.m_ws43700.fld_ws_5350 + s.cpp_20_quebec;
    t1.m_ws23200.fld_ws_232_otherslips_forms = t1.m_ws23200.fld_ws_232_otherslips_forms + s.cpp_20_indian;
    t1.fld_5378 = t1.fld_5378 + s.cpp_20_indian;

    // T4A
    t1.m_ws11500.fld_ws_9907 = t1.m_ws11500.fld_ws_9907 + s.t4a_24_pension;
    t1.m_ws11500.fld_115_box16_t4a = s.t4a_16;
    t1.fld_125 = s.t4a_131;
    t1.m_ws10400.fld_ws_104_fromslip_wagelossrep = t1.m_ws10400.fld_ws_104_fromslip_wagelossrep + s.t4a_107;
    ws104 = ws104 + s.t4a_28_10400 + s.t4a_104_net + s.t4a_118 + s.t4a_119 + s.t4a_127 + s.t4a_132
            + s.t4a_152 + s.t4a_156;
    t1.m_ws11500.fld_ws_115_fromOtherSlip =
        t1.m_ws11500.fld_ws_115_fromOtherSlip + s.t4a_133_pension + s.t4a_194_pension;
    t1.m_ws10400.fld_ws_9916 = s.t4a_9916;
    // Death benefits (box 106) above 10000 are income.
    constexpr double kDeathBenefitExempt = 10000.0;
    ws130 = ws130 + s.t4a_18 + s.t4a_30 + s.t4a_40 + s.t4a_42 + s.t4a_109 + s.t4a_117 + s.t4a_123
            + s.t4a_125 + s.t4a_129 + s.t4a_130 + s.t4a_134 + s.t4a_136 + s.t4a_150 + s.t4a_154
            + s.t4a_198 + s.t4a_199 + s.t4a_200 + s.t4a_202 + s.t4a_204 + s.t4a_205 + s.t4a_211
            + s.t4a_24_other + s.t4a_133_other + s.t4a_194_other + s.t4a_28_other + s.t4a_197
            + s.t4a_203 + std::max(0.0, s.t4a_106 - kDeathBenefitExempt);
    t1.fld_ws_medexp_fromslip = t1.fld_ws_medexp_fromslip + s.t4a_135;
    if (auto* t1172 = findForm<TaxData_T1172New>(FORM_T1172))
        t1172->setPayments(s.t4a_40);
    ws232 = ws232 + s.t4a_201;
    t1.m_ws13000.fld_ws_fromslip_130_crb = s.t4a_202;
    t1.m_ws13000.fld_ws_fromslip_130_crsb = s.t4a_203;
    t1.m_ws13000.fld_ws_fromslip_130_crcb = s.t4a_204;
    t1.fld_13010 = s.t4a_scholarships;
    t1.m_amount53450 += s.t4a_otherWithTax;
    ws437 = ws437 + s.t4a_22;
    t1.fld_206 = t1.fld_206 + s.t4a_34;
    t1.m_ws20700.fld_ws_207_fromslip = t1.m_ws20700.fld_ws_207_fromslip + s.t4a_fnRpp;

    // T4FHSA
    t1.fld_12905 = s.fhsa_22 + s.fhsa_26_holder;
    t1.fld_12906 = s.fhsa_24 + s.fhsa_26_beneficiary + s.fhsa_28;
    if (IsPositiveAmount(s.fhsa_30)) {
        t1.m_amount53450 += s.fhsa_18 + s.fhsa_38 + s.fhsa_32 + s.fhsa_34 + s.fhsa_36 + s.fhsa_20;
        ws437 = ws437 + s.fhsa_30;
    }

    // NR4
    ws130 = ws130 + s.nr4_16 + s.nr4_26;
    ws437 = ws437 + s.nr4_17 + s.nr4_27;

    // T5007, T5006, T4PS and T4A-RCA
    t1.m_ws14400.fld_ws_144_slip = s.t5007_10;
    t1.m_ws14500.fld_ws_145_slip = s.t5007_11;
    t1.fld_5378 = t1.fld_5378 + s.t5007_10_indian;
    t1.m_ws41300.fld_413_fromT5006 = s.t5006_deductible;
    t1.fld_6820 = s.t5006_11;
    t1.fld_418 = t1.fld_418 + s.t5006_11;
    ws104 = ws104 + s.t4ps_35;
    ws437 = ws437 + s.rca_22;
    ws130 = ws130 + s.rca_14 + s.rca_16 + s.rca_18 + s.rca_20;

    // RC62
    t1.m_ws11700.fld_UCCB_FromRC62 = s.rc62_10;
    t1.m_ws21300.fld_ws_213_rc62 = s.rc62_12;

    // T5013: the limited partnership income goes to line 12200 through its worksheet.
    t1.m_ws12200.fld_partnership_specify_1 = "Partnership Income/Loss from T5013 slip";
    t1.m_ws12200.fld_partnership_1 = s.t5013_101 + s.t5013_103 + s.t5013_104 + s.t5013_107;
    t1.m_lpLossCarryForward += s.t5013_108;                                  // 53540
    t1.m_ws25100.fld_251_fromslip = s.t5013_109;
    ws130 = ws130 + s.t5013_114;
    t1.fld_47555 = s.t5013_236;
    ws437 = ws437 + s.t5013_168;
}

void IndividualTaxData::calcIncomeStatements(TaxData_T1New& t1)
{
    // Discounter.
    t1.fld_DiscounterNumber = "";
    if (auto* rc71 = findForm<CTaxData_RC71>(FORM_RC71)) {
        const TaxPreparerInfo preparer = TaxPreparerInfo::current();
        if (!preparer.discounterCode.isEmpty())
            rc71->fld_discountercode = preparer.discounterCode;
        t1.fld_DiscounterNumber = QStringLiteral("Discounter: ") + rc71->fld_discountercode.str();
    }

    // Self-employment lines start from nothing; business income from T3 slips.
    CFloatField* cleared[] = {&t1.fld_160, &t1.fld_126, &t1.fld_ws_PlacementAgency_Income,
                              &t1.fld_164, &t1.fld_137, &t1.fld_166, &t1.fld_139,
                              &t1.fld_168, &t1.fld_141, &t1.fld_170, &t1.fld_143};
    for (CFloatField* f : cleared)
        *f = 0.0;
    t1.m_farmIncome = 0.0;
    t1.fld_162 = t1.m_t3BusinessIncome;
    t1.fld_135 = t1.m_t3BusinessIncome;
    CalcTrace::note("T1.CalculateLine213ByWorkSheet");
    t1.CalculateLine213ByWorkSheet();
    t1.m_rentalCount = t1.m_businessCount = t1.m_professionalCount = 0;
    t1.m_farmingCount = t1.m_commissionCount = t1.m_fishingCount = 0;
    t1.m_t5013NetIncome = 0.0;
    // Tax shelter losses: the T5003 slips and line 23200's, then the statements'.
    t1.m_amount67650 = (m_slipTotals ? m_slipTotals->t5003_11 : 0.0) + t1.m_ws23200.fld_ws_232_6765.value();
    calcPartnershipStatements(t1);
    calcFarmingStatements(*this, t1);
    calcRestrictedFarmLoss(t1);
    calcBusinessStatements(t1);
    calcFishingStatements(*this, t1);
    calcRentalStatements(t1);

    if (auto* t1212 = findForm<TaxData_T1212New>(FORM_T1212)) {
        CalcTrace::note("T1212.Calculate01");
        t1212->Calculate01();
        t1.m_ws24900.fld_ws_249_from_T1212 = t1212->getF67910();
    } else {
        t1.m_ws24900.fld_ws_249_from_T1212 = 0.0;
    }
    if (auto* t2043 = findForm<TaxData_T2043>(FORM_T2043)) {
        CalcTrace::note("T2043.Calculate01");
        t2043->Calculate01();
        t1.fld_47556 = t2043->fld_47556.value();
    } else {
        t1.fld_47556 = 0.0;
    }

    calcSchedule3(t1);

    // Line 12200 worksheet.
    t1.m_lpLossCarryForward += t1.m_ws12200.fld_122_5354.value();
    t1.m_amount67650 += t1.m_ws12200.fld_122_6765.value();
    t1.fld_ws_6784 = t1.fld_ws_6784 + t1.m_ws12200.fld_122_6784;

    t1.fld_122 = 0.0;
    calcWorksheetD1(t1);

    if (auto* t2205 = findForm<CTaxData_T2205>(FORM_T2205)) {
        setIdentity(*t2205, t1, calcWorking.sin);
        t2205->fld_spouse_sin = t1.fld_SinNumOfSpouse.str();
        CalcTrace::note("T2205.Calculate01");
        t2205->Calculate01();
        // The holder's part stays on line 12900 through the slip; only the
        // contributor's part moves, to the spouse.
        t1.m_ws12900.fld_ws_129_fromT2205 = -t2205->fld_contributor_income.value();
    }
    t1.fld_iProvSelfEmp = HaveSelfBusiness() ? int(t1.getMainTaxProvince()) : 0;
}

// ---- Schedule 3 -------------------------------------------------------------

void IndividualTaxData::calcSchedule3Slips(const STRUCT_SLIPDATA_CALCULATION& s)
{
    auto* sch3 = findForm<TaxData_Sch3>(FORM_SCH3);
    if (!sch3)
        return;
    sch3->fld_ws_17399_fromslips = s.capGainSlipsPrd1 + s.t5013_151;
    sch3->fld_ws_174_fromslips = s.capGainSlipsPrd2;
    sch3->fld_17599 = s.t3CapGainPrd1;
    sch3->fld_17600 = s.t3CapGainPrd2;
    sch3->m_bT3GainPrd1 = s.t3HasGainPrd1;
    sch3->m_bT3GainPrd2 = s.t3HasGainPrd2;
}

// Schedule 3 takes each T1170 table's gain eligible for the 50% rate (a loss
// included) and, when there is one, the table's proceeds; the filing reads the
// tables' gains eligible for the 0% rate of the second period.
void IndividualTaxData::fillSchedule3FromT1170(TaxData_Sch3& sch3, TaxData_T1170* t1170)
{
    struct Pair
    {
        CFloatField TaxData_Sch3::*proceeds;
        CFloatField TaxData_Sch3::*gain;
        CFloatField TaxData_T1170::*t1170Proceeds;
        CFloatField TaxData_T1170::*t1170Col8;
    };
    static const Pair kPairs[] = {
        {&TaxData_Sch3::fld_F68214T1170, &TaxData_Sch3::fld_10690_fromT1170, &TaxData_T1170::fld_68214,
         &TaxData_T1170::fld_68215_col8_total},
        {&TaxData_Sch3::fld_F68220T1170, &TaxData_Sch3::fld_13200_fromT1170, &TaxData_T1170::fld_68220,
         &TaxData_T1170::fld_share_col8_total},
        {&TaxData_Sch3::fld_F68216T1170, &TaxData_Sch3::fld_10694_fromT1170, &TaxData_T1170::fld_68216,
         &TaxData_T1170::fld_68217_col8_total},
        {&TaxData_Sch3::fld_F68240T1170, &TaxData_Sch3::fld_15300_fromT1170, &TaxData_T1170::fld_68240,
         &TaxData_T1170::fld_bond_col8_total},
        {&TaxData_Sch3::fld_F68218T1170, &TaxData_Sch3::fld_10692_fromT1170, &TaxData_T1170::fld_68218,
         &TaxData_T1170::fld_68219_col8_total},
        {&TaxData_Sch3::fld_F68251T1170, &TaxData_Sch3::fld_13800_fromT1170, &TaxData_T1170::fld_68251,
         &TaxData_T1170::fld_land_col8_total},
    };
    for (const Pair& p : kPairs) {
        const double col8 = t1170 ? (t1170->*p.t1170Col8).value() : 0.0;
        sch3.*p.proceeds = IsNonZeroAmount(col8) ? (t1170->*p.t1170Proceeds).value() : 0.0;
        sch3.*p.gain = col8;
    }
    sch3.m_dT1170F68230 = t1170 ? t1170->fld_68230.value() : 0.0;
    sch3.m_dT1170F68250 = t1170 ? t1170->fld_68250.value() : 0.0;
    sch3.m_dT1170F68252 = t1170 ? t1170->fld_68252.value() : 0.0;
}

// Each principal residence designation (T2091(IND), T1255) with the person's
// name and S.I.N.; its line 57 goes to the period its disposition falls in.
IndividualTaxData::T2091Gains IndividualTaxData::calcPrincipalResidences(const TaxData_T1New& t1)
{
    T2091Gains gains;
    const CString& name = t1.identityTexts().fullName;
    for (ENUMTYPE_FORM type : {ENUMTYPE_FORM(FORM_T2091), ENUMTYPE_FORM(FORM_T1255)})
        for (TaxData_T2091* form : findForms<TaxData_T2091>(type)) {
            form->fld_Name = name;
            form->fld_sin = calcWorking.sin;
            CalcTrace::note(type == FORM_T1255 ? "T1255.Calculate01" : "T2091.Calculate01");
            form->Calculate01();
            (form->fld_ws_bRptPeriod1.isChecked() ? gains.period1 : gains.period2) += form->fld_56.value();
        }
    return gains;
}

void IndividualTaxData::calcSchedule3(TaxData_T1New& t1)
{
    // A capital gain below the money margin goes to line 12700 only for a
    // deceased person (whose net capital loss is claimed there).
    auto line12700 = [&t1](double s) { return IsPositiveAmount(s) || t1.IsDeceased() ? s : 0.0; };
    auto* t2017 = findForm<TaxData_T2017New>(FORM_T2017);
    if (t2017) {
        CalcTrace::note("T2017.Calculate01");
        t2017->Calculate01();
    }
    auto* t1170 = findForm<TaxData_T1170>(FORM_T1170);
    if (t1170) {
        CalcTrace::note("T1170.Calculate01");
        t1170->Calculate01();
    }
    t1.m_t1170Col8Gains = t1170 ? t1170->getF67890() : 0.0;
    const T2091Gains designations = calcPrincipalResidences(t1);
    // A designation with a gain needs a Schedule 3 to reach line 12700.
    if (IsNonZeroAmount(designations.period1 + designations.period2))
        GetFormData(ENUMTYPE_FORM(FORM_SCH3), 0, true);
    auto* sch3 = findForm<TaxData_Sch3>(FORM_SCH3);
    if (!sch3) {
        t1.fld_127 = t1.m_sharedCapGain;
        t1.m_foreclosureAmount = 0.0;
        return;
    }
    sch3->m_bTaxpayerDeceased = t1.IsDeceased();
    sch3->m_dT2091GainPrd1 = designations.period1;
    sch3->m_dT2091GainPrd2 = designations.period2;
    fillSchedule3FromT1170(*sch3, t1170);
    // The reserves brought into income, and those deducted for dispositions after June 24.
    sch3->fld_19199 = t2017 ? t2017->fld_67060.value() : 0.0;
    sch3->fld_19200 = t2017 ? -t2017->fld_67059.value() : 0.0;

    CalcTrace::note("Sch3.CalculateBeforeLine193");
    sch3->CalculateBeforeLine193();
    CalcTrace::note("Sch3.CalculateTaxableCapGain");
    sch3->CalculateTaxableCapGain();
    t1.fld_127 = line12700(sch3->fld_19900 + t1.m_sharedCapGain);
    t1.m_foreclosureAmount = sch3->getMortgageForClosureAndConditionSale();
}
