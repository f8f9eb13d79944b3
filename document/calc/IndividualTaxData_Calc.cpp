// One person's calculation: a common entry, then one branch per step.
#include "AuxAmountForms.h"
#include "AuxFilingForms.h"
#include "CalcTrace.h"
#include "DateUtil.h"
#include "DocTypes.h"
#include "IndividualTaxData.h"
#include "Money.h"
#include "PreparerInfo.h"
#include "ProvinceTables.h"
#include "SlipTotals.h"
#include "schedules/TaxData_Sch2.h"
#include "schedules/TaxData_Sch5.h"
#include "TaxData_T1New.h"
#include <algorithm>

namespace {

constexpr int kSinLength = 9;
constexpr double kInclusionRatePercent = 50.0;        // line 21700 worksheet
constexpr double kQuebecAbatementRate = 0.165;        // line 44000

bool isDigitsOnly(const CString& text, int maxLength)
{
    if (text.size() > maxLength)
        return false;
    for (QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

CString digitsOnly(const CString& text, int maxLength)
{
    QString out;
    out.reserve(maxLength);
    for (QChar c : text) {
        if (out.size() == maxLength)
            break;
        if (c.isDigit())
            out.append(c);
    }
    return out;
}

// Days of 2024 between the date of entry and the date of departure, each
// counted only when it falls in 2024.
int residentDaysIn2024(const CDateField& entry, const CDateField& departure)
{
    const QDate first(kTaxYear, 1, 1);
    const QDate last(kTaxYear, 12, 31);
    const QDate from = entry.getYear() == kTaxYear ? entry.date() : first;
    const QDate to = departure.getYear() == kTaxYear ? departure.date() : last;
    return std::max(0, int(from.daysTo(to)) + 1);
}

// The filer's identity as the further federal forms carry it.
void setIdentity(CAuxIdentityForm& form, const TaxData_T1New& t1, const CString& sin)
{
    form.fld_first_name = t1.fld_FirstName.str();
    form.fld_last_name = t1.fld_LastName.str();
    CString text;
    t1.ConstructFullName(text);
    form.fld_full_name = text;
    form.fld_sin = sin;
    t1.GetFullAddressWithoutPostcode(0, text);
    form.fld_address = text;
    form.fld_province = t1.fld_bUseForeignAddr.isChecked() ? 0 : t1.fld_iProvResidence.value();
    form.fld_year = "2024";
}

} // namespace

template <class T> T* IndividualTaxData::findForm(ENUMTYPE_FORM type) const
{
    for (STRUCT_FORMDATA_ITEM_2004* item : forms)
        if (item->type == type)
            return dynamic_cast<T*>(item->data);
    return nullptr;
}

int IndividualTaxData::Calculate(bool wizardChanged, int changedType, EnumCalculateStep step, bool isSpouse)
{
    TaxData_T1New* t1p = t1();
    if (!t1p || step < STEP_PREPARE || step > STEP_AFTER)
        return 0;
    TaxData_T1New& t1 = *t1p;
    calcCommonEntry(t1);
    switch (step) {
    case STEP_PREPARE:
        return calcPreparation(t1, wizardChanged, changedType);
    case STEP_INCOME:
        return calcIncome(t1, wizardChanged);
    case STEP_NET_TAXABLE:
        calcNetAndTaxableIncome(t1);
        return 0;
    case STEP_CREDITS:
        calcCredits(t1);
        return 0;
    case STEP_TAX_BEFORE_EXCHANGE:
        calcTaxBeforeExchange(t1);
        return 0;
    case STEP_TAX_AFTER_EXCHANGE:
        calcTaxAfterExchange(t1, isSpouse);
        return 0;
    case STEP_AFTER:
        return calcAfter(t1);
    }
    return 0;
}

void IndividualTaxData::calcCommonEntry(TaxData_T1New& t1)
{
    // Normalised once; later steps find nothing to change.
    if (!isDigitsOnly(t1.fld_SinNum.str(), kSinLength))
        t1.fld_SinNum = digitsOnly(t1.fld_SinNum.str(), kSinLength);
    const CString& spouseSin = t1.fld_SinNumOfSpouse.str();
    if (!isDigitsOnly(spouseSin, kSinLength) && !spouseSin.trimmed().isEmpty())
        t1.fld_SinNumOfSpouse = digitsOnly(spouseSin, kSinLength);
    calcWorking.sin = t1.fld_SinNum.str();
    calcWorking.daysInYear = GetDaysInYear(kTaxYear);
    calcWorking.bankruptDays = t1.GetBankruptDaysInTaxYear();
    calcWorking.residentDays = t1.shouldProrateAsImmigrant()
                                   ? residentDaysIn2024(t1.fld_DOEntry, t1.fld_DODepart)
                                   : calcWorking.daysInYear;
}

// ---- step 0: preparation ------------------------------------------------------

int IndividualTaxData::_autoAddOneRelatedForm(ENUMTYPE_FORM federalType)
{
    const ENUMTYPE_FORM related = provMgr.FindRelatedForm1(federalType);
    if (related == FORM_NONE)
        return 0;
    const bool hasFederal = HasForm(federalType);
    const bool hasProvincial = HasForm(related);
    if (hasFederal == hasProvincial)
        return 0;
    return GetFormDataItem(hasFederal ? related : federalType, 0, true) ? 1 : 0;
}

int IndividualTaxData::_autoAddSomeForms()
{
    int added = _autoAddOneRelatedForm(FORM_SCH2);
    added += _autoAddOneRelatedForm(FORM_SCH11);
    // A provincial form alone never brings back the federal T778.
    if (HasForm(FORM_T778)) {
        const ENUMTYPE_FORM related = provMgr.FindRelatedForm1(FORM_T778);
        if (related != FORM_NONE && !HasForm(related) && GetFormDataItem(related, 0, true))
            ++added;
    }
    return added;
}

int IndividualTaxData::calcPreparation(TaxData_T1New& t1, bool wizardChanged, int changedType)
{
    CalcTrace::note("step0");
    const int added = _autoAddSomeForms();

    auto* sch5 = findForm<TaxData_Sch5>(FORM_SCH5);
    // An edit of Schedule 5 itself (not through an interview) carries its
    // date of the marital change to the T1.
    if (sch5 && changedType == FORM_SCH5 && !wizardChanged)
        t1.fld_ws_maritalchg_date = sch5->fld_ws_maritalchange_date.date();
    provMgr.setTaxFormInfo(&t1, sch5);
    provMgr.ExchangeDataBeforeCalc(wizardChanged, changedType, &t1);

    auto* schD = findForm<TaxData_T1248SchD>(ENUMTYPE_FORM(207));
    t1.m_factualResident = schD && schD->isFactualResident();

    // Step 1 refills what T2205 feeds.
    t1.m_ws11500.fld_ws_115_T2205 = 0.0;
    t1.m_ws12900.fld_ws_129_fromT2205 = 0.0;
    t1.m_ws13000.fld_ws_130_T2205 = 0.0;
    if (t1.fld_490.value() != 1)
        t1.fld_490 = 0;

    if (!t1.fld_NotSyncPreparer.isChecked())
        CopyTaxPreparerInfo();

    // The filing authorisations take the preparer's details; the EFILE
    // password never goes into a form: filing reads it from the secret store.
    if (auto* t183 = findForm<TaxData_T183New>(DocForm::T183)) {
        const TaxPreparerInfo preparer = TaxPreparerInfo::current();
        t183->fld_refile = t1.fld_ReFile.value();
        t183->fld_email = t1.fld_TPEmail.str();
        t183->fld_busi_name = preparer.businessName;
        if (t183->fld_efilenum.str().trimmed().isEmpty() && !preparer.efileNumber.isEmpty())
            t183->fld_efilenum = preparer.efileNumber;
    }
    if (auto* t1013 = findForm<TaxData_T1013New>(DocForm::T1013)) {
        t1013->fld_first_name = t1.fld_FirstName.str();
        t1013->fld_last_name = t1.fld_LastName.str();
        t1013->fld_sin = calcWorking.sin;
        t1013->fld_phone = t1.fld_Phone.str();
        t1013->Calculate();
    }
    if (!HasForm(DocForm::T1DD)) {
        t1.fld_ws460 = "";
        t1.fld_ws461 = "";
        t1.fld_ws462 = "";
    }
    if (auto* t1198 = findForm<TaxData_T1198>(ENUMTYPE_FORM(213))) {
        CalcTrace::note("T1198.Calculate01");
        t1198->Calculate01();
    }
    return added;
}

// ---- step 1: income --------------------------------------------------------------

int IndividualTaxData::calcIncome(TaxData_T1New& t1, bool wizardChanged)
{
    CalcTrace::note("step1");
    const ENUMTYPE_PROVINCE prov = ENUMTYPE_PROVINCE(province);
    for (STRUCT_FORMDATA_ITEM_2004* item : forms) {
        item->data->ValidateAndCorrect();
        item->data->setMainTaxProvince(prov);
    }
    for (STRUCT_SLIPDATA_ITEM_2004* item : slips)
        item->data->ValidateAndCorrect();
    for (STRUCT_WIZDATA_ITEM_2004* item : wizards)
        item->data->Calculate02();
    const char* provinceName = GetProvInfo(province).name;
    if (t1.fld_Province.str() != QLatin1String(provinceName))
        t1.fld_Province = QString::fromUtf8(provinceName);

    STRUCT_SLIPDATA_CALCULATION totals;
    PrepareSlipsBeforeCalculate(totals);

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

    calcIncomeFromT3(t1, totals);
    calcIncomeFromT4(t1, totals);
    calcIncomeFromBenefitSlips(t1, totals);

    if (wizardChanged)
        for (STRUCT_WIZDATA_ITEM_2004* item : wizards)
            item->data->Calculate02();

    calcIncomeStatements(t1);
    return 0;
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
    t1.m_amount53450 += s.t4_retiringAllowanceWithTax;
    t1.m_ws43700.fld_ws_5349 = t1.m_ws43700.fld_ws_5349 + s.t4_taxQuebec;
    t1.m_ws43700.fld_ws_5350 = t1.m_ws43700.fld_ws_5350 + s.t4_14_quebec;
    t1.m_ws43700.fld_ws437_otherthan_quebec = t1.m_ws43700.fld_ws437_otherthan_quebec + s.t4_22;
    t1.fld_bIndianAct = s.t4IndianAct;
    t1.fld_5378 = 0.0;
    t1.fld_ws_5347 = s.t4_code11 + s.t4_71 + s.t4_code12 + s.t4_code13;
    t1.m_noT4Cpp = !IsPositiveAmount(s.t4_16) && !IsPositiveAmount(s.t4_26);

    if (auto* t1212 = findForm<TaxData_T1212New>(ENUMTYPE_FORM(18)))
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
    if (auto* t2205 = findForm<CTaxData_T2205>(ENUMTYPE_FORM(124)))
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
    // Research grants above 10000 are income.
    constexpr double kResearchGrantExempt = 10000.0;
    ws130 = ws130 + s.t4a_18 + s.t4a_30 + s.t4a_40 + s.t4a_42 + s.t4a_109 + s.t4a_117 + s.t4a_123
            + s.t4a_125 + s.t4a_129 + s.t4a_130 + s.t4a_134 + s.t4a_136 + s.t4a_150 + s.t4a_154
            + s.t4a_198 + s.t4a_199 + s.t4a_200 + s.t4a_202 + s.t4a_204 + s.t4a_205 + s.t4a_211
            + s.t4a_24_other + s.t4a_133_other + s.t4a_194_other + s.t4a_28_other + s.t4a_197
            + s.t4a_203 + std::max(0.0, s.t4a_106 - kResearchGrantExempt);
    t1.fld_ws_medexp_fromslip = t1.fld_ws_medexp_fromslip + s.t4a_135;
    if (auto* t1172 = findForm<TaxData_T1172New>(ENUMTYPE_FORM(17)))
        t1172->fld_aip_received = s.t4a_40;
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
}

void IndividualTaxData::calcIncomeStatements(TaxData_T1New& t1)
{
    // Discounter.
    t1.fld_DiscounterNumber = "";
    if (auto* rc71 = findForm<CTaxData_RC71>(DocForm::RC71)) {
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

    if (auto* t1212 = findForm<TaxData_T1212New>(ENUMTYPE_FORM(18))) {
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

    // Without Schedule 3 no capital gain reaches line 12700.
    t1.fld_127 = 0.0;
    t1.m_foreclosureAmount = 0.0;

    // Line 12200 worksheet.
    t1.m_lpLossCarryForward += t1.m_ws12200.fld_122_5354.value();
    t1.fld_ws_6784 = t1.fld_ws_6784 + t1.m_ws12200.fld_122_6784;

    // Without worksheet D1 no investment income comes from it.
    t1.fld_12010 = 0.0;
    t1.fld_12000 = 0.0;
    t1.fld_122 = 0.0;
    t1.fld_221 = 0.0;

    if (auto* t2205 = findForm<CTaxData_T2205>(ENUMTYPE_FORM(124))) {
        setIdentity(*t2205, t1, calcWorking.sin);
        t2205->fld_spouse_sin = t1.fld_SinNumOfSpouse.str();
        CalcTrace::note("T2205.Calculate01");
        t2205->Calculate01();
        t1.m_ws12900.fld_ws_129_fromT2205 = -t2205->fld_contributor_income.value();
        if (t1.GetAge() < 65)
            t1.m_ws13000.fld_ws_130_T2205 = t1.m_ws13000.fld_ws_130_T2205 + t2205->fld_annuitant_income;
        else
            t1.m_ws11500.fld_ws_115_T2205 = t1.m_ws11500.fld_ws_115_T2205 + t2205->fld_annuitant_income;
    }
    t1.fld_iProvSelfEmp = HaveSelfBusiness() ? int(t1.getMainTaxProvince()) : 0;
}

// ---- step 2: net and taxable income ----------------------------------------------

void IndividualTaxData::calcNetAndTaxableIncome(TaxData_T1New& t1)
{
    CalcTrace::note("step2");
    STRUCT_SLIPDATA_CALCULATION totals;
    PrepareSlipsBeforeCalculate(totals);
    CalcTrace::note("T1.CalculateTotalIncome");
    t1.CalculateTotalIncome(true);

    t1.fld_208 = 0.0;
    if (auto* sch15 = findForm<TaxData_Sch15>(FORM_SCH15)) {
        sch15->fld_age = t1.GetAge();
        CalcTrace::note("Sch15.Calculate01");
        sch15->Calculate01();
        t1.fld_20805 = sch15->fld_20805.value();
    } else {
        t1.fld_20805 = 0.0;
    }
    t1.fld_215 = 0.0;
    t1.fld_219 = t1.fld_219A.value();
    t1.fld_224 = 0.0;
    t1.fld_ws_229_fromslip = totals.t4_77;
    t1.fld_ws_229_other = 0.0;
    t1.fld_231 = 0.0;
    t1.fld_317 = 0.0;
    t1.fld_42120 = 0.0;

    calcCppAndEi(t1);

    // Spouse-income working amounts.
    t1.m_netIncomeForCredit = t1.fld_236.value();
    t1.m_ws23200.fld_ws_232_6836 = 0.0;
    t1.m_spouseNetIncome = t1.m_wsSpouseInc.fld_SpouseIncomeLine236 + t1.m_wsSpouseInc.fld_5368.value();
    constexpr double kDividendGrossUpRatio = 0.33 / 0.15;
    t1.m_spouse5368Grossed = t1.m_wsSpouseInc.fld_5368 * kDividendGrossUpRatio;

    if (auto* t746 = findForm<TaxData_T746New>(ENUMTYPE_FORM(105))) {
        CalcTrace::note("T746.Calculate01");
        t746->Calculate01();
        t1.m_ws23200.fld_ws_232_otherslips_forms = t1.m_ws23200.fld_ws_232_otherslips_forms + t746->fld_deduction;
    }
    t1.m_ws20700.fld_ws_207_RC267 = 0.0;
    t1.m_ws20700.fld_ws_207_RC268 = 0.0;
    t1.m_ws20700.fld_ws_207_RC269 = 0.0;

    CalcTrace::note("T1.CalculateNetIncomeBeforeF21700");
    t1.CalculateNetIncomeBeforeF21700();
    t1.m_ws21700.fld_ws_217_IR = kInclusionRatePercent;
    CalcTrace::note("T1.CalculateNetIncomeBeforeCCT");
    t1.CalculateNetIncomeBeforeCCT();
    t1.fld_214 = 0.0;
    t1.fld_ws_6782 = t1.fld_ws_6782 + t1.m_ws23200.fld_ws_232_6782;
    t1.fld_ws_6784 = t1.fld_ws_6784 + t1.m_ws23200.fld_ws_232_6784;
    t1.fld_ws_6786 = t1.fld_ws_6786 + t1.m_ws23200.fld_ws_232_6786;
    CalcTrace::note("T1.CalculateNetIncomeBeforeF23500");
    t1.CalculateNetIncomeBeforeF23500();
    t1.fld_235 = 0.0;
    CalcTrace::note("T1.CalculateNetIncomeAfterCCT");
    t1.CalculateNetIncomeAfterCCT(true);

    if (auto* t936 = findForm<TaxData_T936New>(ENUMTYPE_FORM(32))) {
        CalcTrace::note("T936.Calculate01");
        t936->Calculate01();
    }
    t1.m_ws24900.fld_ws_249_from5570 = 0.0;
    t1.fld_24901 = 0.0;
    if (auto* t2048 = findForm<TaxData_T2048>(ENUMTYPE_FORM(212))) {
        CalcTrace::note("T2048.Calculate01");
        t2048->Calculate01();
        t1.fld_25395 = t2048->fld_25395.value();
    } else {
        t1.fld_25395 = 0.0;
    }
    if (auto* t657 = findForm<TaxData_T657New>(FORM_T657)) {
        CalcTrace::note("T657.Calculate01");
        t657->Calculate01();
        t1.fld_254 = t657->fld_25400.value();
    } else {
        t1.fld_254 = 0.0;
    }
    t1.fld_255 = 0.0;
    CalcTrace::note("T1.CalculateTaxableIncome");
    t1.CalculateTaxableIncome(true);
}

// Contribution months come from the CPP forms; until one exists the CPP, QPP
// and EI lines hold nothing from them.
void IndividualTaxData::calcCppAndEi(TaxData_T1New& t1)
{
    CFloatField* cppLines[] = {&t1.fld_308, &t1.fld_310, &t1.fld_448, &t1.fld_222, &t1.fld_22215, &t1.fld_421};
    for (CFloatField* f : cppLines)
        *f = 0.0;
    t1.fld_450 = 0.0;
    t1.fld_312 = 0.0;
}

// ---- step 3: credits -------------------------------------------------------------

void IndividualTaxData::calcCredits(TaxData_T1New& t1)
{
    CalcTrace::note("step3");
    const CalcWorking& w = calcWorking;
    t1.m_residentDays = w.residentDays;
    t1.m_daysInYear = w.daysInYear;
    t1.m_bankruptDays = w.bankruptDays;
    t1.m_creditDays = std::min(w.bankruptDays, w.residentDays);

    if (auto* sch5 = findForm<TaxData_Sch5>(FORM_SCH5)) {
        sch5->m_daysInCanada = w.residentDays;
        sch5->m_daysOfReturn = w.bankruptDays;
        sch5->m_daysProrated = t1.m_creditDays;
        sch5->m_daysInYear = w.daysInYear;
        sch5->m_uccbDesignated = t1.fld_185.value();
        sch5->m_bHasMaritalChange = t1.HasMaritalChange();
        sch5->fld_ws_maritalchange_date = t1.fld_ws_maritalchg_date.date();
        sch5->m_bHasSpouse = t1.HasSpouse();
        sch5->m_bCanClaimSpouse = t1.CanClaimSpouse();
        sch5->fld_SpouseIncomeLine236 = t1.getSpouseNetIncForSpouseCredit(true);
        sch5->m_basicPersonalAmount = t1.m_basicPersonalAmount;
        CalcTrace::note("Sch5.Calculate01");
        sch5->Calculate01();
        t1.fld_30425 = sch5->fld_F304Line5.value();
        t1.fld_30400 = sch5->fld_eqspouse_claim.value();
        t1.fld_30450 = sch5->fld_InfirmDep_claim.value();
    } else {
        t1.fld_30425 = 0.0;
        t1.fld_30400 = 0.0;
        t1.fld_30450 = 0.0;
    }
    t1.fld_323 = 0.0;
    t1.fld_45350 = 0.0;
    t1.fld_31285 = 0.0;

    if (auto* sch2 = findForm<TaxData_Sch2>(FORM_SCH2)) {
        const double spouseIncome = t1.m_wsSpouseInc.fld_SpouseIncomeLine260.value();
        double spouseTax = 0.0;
        TaxData_T1New::m_taxStairs.CalcAlgoForSpouseF260S2(spouseIncome, spouseTax);
        sch2->fld_tax_inc = spouseIncome;
        sch2->fld_SpTaxInc = spouseTax;
        sch2->m_bCanClaimSch2 = t1.canClaimSch2();
        sch2->m_bSpouseAge65 = t1.IsSpouseAgeNotUnder65();
        sch2->m_bSpouseAge18 = t1.IsSpouseAgeNotUnder18();
    }
}

// ---- step 4: federal tax ---------------------------------------------------------

void IndividualTaxData::calcTaxBeforeExchange(TaxData_T1New& t1)
{
    CalcTrace::note("step4");
    const CalcWorking& w = calcWorking;
    auto* sch2 = findForm<TaxData_Sch2>(FORM_SCH2);
    if (sch2) {
        const double ageAmount = TaxData_T1New::CalculateAgeAmount(
            t1.canClaimSch2() && sch2->m_bSpouseAge65, t1.getSpouseNetIncForSpouseCredit(false),
            w.daysInYear, w.daysInYear, kSch2SpouseAgeAmountMax2024, kSch2SpouseAgeAmountThreshold2024,
            kSch2SpouseAgeAmountRate2024);
        sch2->m_iDaysInYear = w.daysInYear;
        sch2->m_iDaysInCanada = w.residentDays;
        sch2->m_spouseAgeAmount = ageAmount;
        if (t1.canNotOverwriteSpouseAgeAmount())
            sch2->fld_overwrite_353 = 0;
        CalcTrace::note("Sch2.Calculate01");
        sch2->Calculate01();
        t1.fld_326 = sch2->fld_after_351 * (double(w.bankruptDays) / double(w.daysInYear));
    } else {
        t1.fld_326 = 0.0;
    }
    t1.fld_349 = 0.0;

    t1.m_deceased = t1.IsDeceased();
    t1.m_under18 = t1.IsAgeUnder18();
    t1.m_spouseRelated = isSpouseRelated();
    t1.fld_ws_Line120T1 = t1.fld_12000.value();
    t1.fld_ws_Line180T1 = t1.fld_12010.value();
    t1.fld_T1F23600 = t1.fld_236.value();
    t1.fld_T1F260 = t1.fld_260.value();
    auto* sch5 = findForm<TaxData_Sch5>(FORM_SCH5);
    t1.fld_303 = sch5 ? sch5->fld_30300.value() : 0.0;

    t1.m_ws31400.fld_ws314_1 = t1.fld_115.value();
    t1.m_ws31400.fld_ws314_2 = t1.m_ws25600.fld_ws256_foreignpension + t1.m_ws25600.fld_ws256_15percentUSSecurity;
    t1.m_ws31400.fld_ws314_3 = t1.m_ws11500.fld_ws_115_IRA.value();
    CalcTrace::note("T1.CalculateLine314ByWorkSheet");
    t1.CalculateLine314ByWorkSheet();
    // No pension split without the election form.
    t1.fld_PensionSplitInc = 0.0;
    t1.fld_PensionSplitDeduction = 0.0;
    t1.m_ws43700.fld_ws437_T1032 = 0.0;
    t1.m_splitPensionUnder65Amount = 0.0;

    t1.fld_CAN_emp_amt = t1.fld_101 + t1.fld_104;
    CalcTrace::note("T1.CalculateField338AndField410_414");
    t1.CalculateField338AndField410_414();
    CalcTrace::note("T1.CalculateField350");
    t1.CalculateField350();
    CalcTrace::note("T1.CalculateFedTax1stStep");
    t1.CalculateFedTax1stStep();
    t1.fld_40424 = 0.0;
    CalcTrace::note("T1.CalculateField404");
    t1.CalculateField404();
    t1.fld_40427 = 0.0;
    CalcTrace::note("T1.CalculateField429AndNonResiSurTax");
    t1.CalculateField429AndNonResiSurTax();
    calcWorking.basicFederalTax = t1.fld_429.value();
    t1.fld_440 = t1.getMainTaxProvince() == PROV_QC ? kQuebecAbatementRate * calcWorking.basicFederalTax : 0.0;

    // No foreign tax credit forms: nothing is claimed.
    t1.fld_405 = 0.0;
    t1.fld_431 = 0.0;
    t1.fld_433 = 0.0;
    t1.fld_434 = 0.0;
    t1.fld_439 = 0.0;

    provMgr.CalcLoggingCredit(&t1);
    auto* t2038 = findForm<TaxData_T2038New>(FORM_T2038IND);
    if (t2038) {
        CalcTrace::note("T2038.CalculateToLineC");
        t2038->CalculateToLineC();
        t1.fld_RecapITC = t2038->fld_RecapITC.value();
    }
    CalcTrace::note("T1.CalculateField406");
    t1.CalculateField406();
    if (t2038) {
        t2038->fld_406 = t1.fld_406.value();
        t2038->fld_410 = t1.fld_410.value();
        t2038->fld_414 = t1.fld_414.value();
        t2038->fld_tax_otherwise_payable = t1.fld_406.value();
        CalcTrace::note("T2038.CalculateToLineD");
        t2038->CalculateToLineD();
        t2038->CalculateToEnd(false);
        t1.fld_412 = t2038->fld_ITCFromT2038.value();
        t1.fld_454 = t2038->fld_refundable.value();
    } else {
        t1.fld_412 = 0.0;
        t1.fld_454 = 0.0;
    }
    CalcTrace::note("T1.CalculateField417");
    t1.CalculateField417(false);
    t1.m_t1206FederalDone = false;
    t1.m_t1206FederalTax = 0.0;
    if (auto* t1172 = findForm<TaxData_T1172New>(ENUMTYPE_FORM(17))) {
        setIdentity(*t1172, t1, calcWorking.sin);
        CalcTrace::note("T1172.Calculate01");
        t1172->Calculate01();
        t1.fld_418 = t1.fld_418 + t1172->fld_tax;
    }
    CalcTrace::note("T1.CalculateFedTax");
    t1.CalculateFedTax();
    t1.fld_420 = t1.fld_fedtax.value();

    static const std::list<TaxData_T2209_2036*> kNoT2209;
    provMgr.CalcProvTax_BeforeExchData(&t1, sch2, kNoT2209);
}

// ---- step 5: provincial tax and balance ------------------------------------------

void IndividualTaxData::calcTaxAfterExchange(TaxData_T1New& t1, bool isSpouse)
{
    CalcTrace::note("step5");
    (void)isSpouse;
    static const std::list<TaxData_T2209_2036*> kNoT2209;
    auto* sch2 = findForm<TaxData_Sch2>(FORM_SCH2);
    t1.fld_428 = 0.0;
    provMgr.CalcProvTax_AfterExchData(&t1, sch2, kNoT2209);
    if (t1.getMainTaxProvince() != PROV_YT) {
        t1.fld_432 = 0.0;
        t1.fld_441 = 0.0;
    }
    t1.fld_479 = 0.0;
    provMgr.CalcProvCredit(&t1, findForm<TaxData_Sch5>(FORM_SCH5), kNoT2209);
    t1.fld_41500 = 0.0;
    t1.fld_453 = 0.0;
    if (auto* sch12 = findForm<TaxData_Sch12_MultigHomeReno>(FORM_SCH12)) {
        CalcTrace::note("Sch12.Calculate01");
        sch12->Calculate01();
        t1.fld_45355 = sch12->fld_45355.value();
    } else {
        t1.fld_45355 = 0.0;
    }
    t1.fld_457 = 0.0;
    CalcTrace::note("T1.CalculateBeforeLine437");
    t1.CalculateBeforeLine437(true);
    t1.fld_450_after = t1.fld_31210.value();
    CalcTrace::note("T1.CalculateBalance");
    t1.CalculateBalance(true);

    if (auto* t5004 = findForm<TaxData_T5004>(ENUMTYPE_FORM(55))) {
        setIdentity(*t5004, t1, calcWorking.sin);
        t5004->fld_address = t1.fld_Addr.str();
        CalcTrace::note("T5004.Calculate01");
        t5004->Calculate01();
    }
    if (auto* t183 = findForm<TaxData_T183New>(DocForm::T183)) {
        setIdentity(*t183, t1, calcWorking.sin);
        t183->fld_150 = t1.fld_150.value();
        t183->fld_260 = t1.fld_260.value();
        t183->fld_350 = t1.fld_350.value();
        t183->fld_484 = t1.fld_484.value();
        t183->fld_485 = t1.fld_485.value();
        CalcTrace::note("T183.Calculate01");
        t183->Calculate01();
        t183->fld_direct_deposit = HasForm(DocForm::T1DD);
    }
    if (auto* t185 = findForm<TaxData_T185>(DocForm::T185)) {
        setIdentity(*t185, t1, calcWorking.sin);
        t185->fld_balance_owing = t1.fld_485.value();
        CalcTrace::note("T185.Calculate01");
        t185->Calculate01();
    }
    if (auto* rc71 = findForm<CTaxData_RC71>(DocForm::RC71)) {
        const TaxPreparerInfo preparer = TaxPreparerInfo::current();
        if (!preparer.discounterCode.isEmpty())
            rc71->fld_discountercode = preparer.discounterCode;
        setIdentity(*rc71, t1, calcWorking.sin);
        rc71->fld_refund_expected = t1.fld_484.value();
        CalcTrace::note("RC71.Calculate01");
        rc71->Calculate01();
    }
    if (auto* adj = findForm<CTaxData_T1ADJ>(DocForm::T1ADJ)) {
        const TaxPreparerInfo preparer = TaxPreparerInfo::current();
        if (!preparer.efileNumber.isEmpty())
            adj->fld_efilenum = preparer.efileNumber;
        setIdentity(*adj, t1, calcWorking.sin);
        adj->fld_full_name = t1.fld_LastName.str() + QStringLiteral(", ") + t1.fld_FirstName.str();
        adj->fld_tax_year = kTaxYear;
        CalcTrace::note("T1ADJ.Calculate01");
        adj->Calculate01();
    }
    if (auto* t1135 = findForm<TaxData_T1135New>(DocForm::T1135)) {
        if (t1135->isIndividual()) {
            t1135->fld_first_name = t1.fld_FirstName.str();
            t1135->fld_last_name = t1.fld_LastName.str();
        }
        t1135->fld_sin = calcWorking.sin;
        t1135->Calculate();
    }
    provMgr.WriteDataToWizards();
    for (STRUCT_WIZDATA_ITEM_2004* item : wizards)
        item->data->Calculate02();
}

// ---- step 6: after the calculation -----------------------------------------------

int IndividualTaxData::calcAfter(TaxData_T1New& t1)
{
    CalcTrace::note("step6");
    CalculateAdjustment(t1);
    return 0;
}

// Marks the rental and carrying-charge adjustments the minimum-tax form asks about.
void IndividualTaxData::CalculateAdjustment(TaxData_T1New& t1)
{
    const double rental = t1.fld_126.value();
    const double grossRents = t1.fld_160.value();
    const bool needed = IsNonZeroAmount(rental) ? rental <= -kMoneyMargin
                                                : IsNonZeroAmount(grossRents);
    if (needed && IsZeroAmount(t1.fld_ws_6783.value()))
        t1.fld_ws_6783 = 1.0;
}
