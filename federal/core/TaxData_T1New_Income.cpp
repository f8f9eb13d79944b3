#include "DateUtil.h"
#include "Money.h"
#include "FederalFigures.h"
#include "TaxData_T1New.h"
#include "ProvinceTables.h"

using namespace FederalFigures;


// ---- total income ----

long TaxData_T1New::CalculateTotalIncome(bool keepBeneficiaryAnswers)
{
    // Address abroad: only a US address keeps its (ZIP) code.
    if (!fld_bUseForeignAddr.isChecked()) {
        fld_USAStateCode2 = "";
        fld_CountryCode3 = "CAN";
    } else if (fld_CountryCode3.str().compare(QLatin1String("USA"), Qt::CaseInsensitive) != 0) {
        fld_PostCode = "";
    }

    if (getMainTaxProvince() == PROV_YT) {
        if (fld_iFirstNation < 0 || fld_iFirstNation >= g_FirstNationTotal)
            fld_iFirstNation = 0;
        const FirstNationInfo& row = g_FirstNationInfo[fld_iFirstNation.value()];
        fld_FirstNationID = row.id;
        fld_FirstNationName = row.name;
        m_firstNationFactor = row.factor;
    }

    if (fld_m_bMarritalChange.isChecked()) {
        const QDate d = fld_ws_maritalchg_date.date();
        if (d.isValid())
            fld_ws_maritalchg_date = QDate(kTaxYear, d.month(), std::min(d.day(), QDate(kTaxYear, d.month(), 1).daysInMonth()));
    } else {
        fld_ws_maritalchg_date.setZero();
    }

    if (m_wsTpEmail.fld_bAgreeTPEmail.isChecked())
        fld_TPEmail = m_wsTpEmail.fld_TPEmail1.str();
    else
        fld_TPEmail = "";

    if (!CanClaimSpouse() && !canClaimSch2() && !canClaimT1032()) {
        fld_bSpouseSelfEmp = 0;
        fld_bSpouseNonResident = 0;
    }

    fld_AddrCareOf.removeCOInAddr();
    fld_Addr.removeCOInAddr();
    CString printed;
    GetFullAddressWithoutPostcode(11, printed);
    fld_AddrForPrint = printed;

    fld_iTaxProv = getMainTaxProvince();
    if (fld_iHomeAddrSameAsMailAddr == 0 && !fld_bUseForeignAddr.isChecked())
        fld_iProvOtherThanMailAddr = fld_iProvResidence.value();

    if (HasSpouse())
        fld_m_bSepLess90Days = 0;

    m_wsSpouseInc.Calculate();
    fld_SpouseF236 = m_wsSpouseInc.fld_SpouseIncomeLine236.value();
    fld_ws_DM_ForQC = 0;

    if (fld_bBankrupt.isChecked()) {
        fld_bPostBankrupt = 0;
        fld_m_bRefundTransfer = 0;
    } else {
        fld_PostBankruptNetIncome = 0.0;
        if (!fld_bPostBankrupt.isChecked())
            fld_BankruptDate.setZero();
    }

    if (IsDeceased() && keepBeneficiaryAnswers) {
        if (!fld_ws_bTaxBnfry.isChecked())
            fld_ws_52080 = 0.0;
    } else {
        fld_ws_bTaxBnfry = 0;
        fld_ws_52080 = 0.0;
    }

    // Answers that no longer apply go back to unanswered.
    if (fld_nCitizen != 0)
        fld_nElectoral = -1;
    if (fld_iDeline == 0) {
        fld_iTlicho = -1;
    } else {
        fld_iDelineCitizen = -1;
        if (fld_iTlicho == 0)
            fld_iDeline = -1;
    }
    if (fld_iIsYTFirstNation == 1 || fld_iIsYTFirstNation == 2) {
        fld_iFirstNation = 0;
        fld_iCitizenSelfGov = -1;
    }
    if (!isEligibleForCAI())
        fld_nCliActInc = 0;
    if (!isDonorInfoNeeded())
        fld_nOrganDonor = -1;

    CalculateLine144ByWorkSheet();
    CalculateLine145ByWorkSheet();
    fld_147 = fld_144 + fld_145 + fld_146;  // line 14700

    CalculateLine101ByWorkSheet();
    CalculateLine104ByWorkSheet();
    CalculateLine114ByWorkSheet();
    CalculateLine115ByWorkSheet();
    CalculateLine117ByWorkSheet();
    CalculateLine119ByWorkSheet();
    CalculateLine122ByWorkSheet();
    CalculateLine129ByWorkSheet();
    CalculateLine130ByWorkSheet();

    // Support payments: taxable part (12800) within the total received (12799).
    fld_128.floorAtZero();
    fld_156.floorAtZero();
    fld_128.capAt(fld_156);

    fld_12701 = 0.0;
    fld_afterF12701 = std::max(0.0, fld_127.value());

    fld_after_13010 = fld_101 + fld_104 + fld_113 + fld_114 + fld_115 + fld_PensionSplitInc
        + fld_UUCB + fld_119 + fld_12000 + fld_121 + fld_122 + fld_125 + fld_126
        + fld_afterF12701 + fld_128 + fld_129 + fld_12905 + fld_12906 + fld_130 + fld_13010;
    fld_net_selfinc = fld_135 + fld_137 + fld_139 + fld_141 + fld_143;
    fld_after_selfinc = fld_after_13010 + fld_net_selfinc;
    fld_150 = fld_after_selfinc + fld_147;  // line 15000
    fld_150_1 = fld_150.value();

    const double usSecurityShare = usSecurityDeductiblePart();
    m_ws25600.fld_ws256_15percentUSSecurity = usSecurityShare;
    m_amount53440 = usSecurityShare + m_ws11500.fld_ws_115_IRA + m_pensionUnder65Amount
        + m_ws12900.fld_ws_129_otherslip + m_ws12900.fld_ws_129_fromT2205
        + m_ws12900.fld_ws_129_other + m_splitPensionUnder65Amount;
    return 0;
}

double TaxData_T1New::CalculateLine101ByWorkSheet()
{
    fld_101 = std::max(0.0, fld_ws_101.value());
    return fld_101;
}

double TaxData_T1New::CalculateLine104ByWorkSheet()
{
    m_ws10400.Calculate();
    fld_104 = m_ws10400.fld_ws_104_total.value();
    return fld_104;
}

void TaxData_T1New::CalculateLine114ByWorkSheet()
{
    // Month counts.
    fld_ws_5555.capAt(12.0);
    fld_ws_5540.capAt(12.0);
}

// The part of the US social security benefits on line 11500 that line 25600
// deducts: 50% or 15% as the recipient qualifies.
double TaxData_T1New::usSecurityDeductiblePart() const
{
    return m_ws11500.fld_ws_ussec * (m_ws11500.fld_ussec_50percent.isChecked() ? 0.5 : 0.15);
}

// Lines 1 to 3 of the line-31400 chart from the pension lines as they now
// stand: line 11500, its foreign and US social security part, its IRA part.
void TaxData_T1New::CalculateLine314ChartInputs()
{
    CalculateLine115ByWorkSheet();
    m_ws31400.fld_ws314_1 = fld_115.value();
    m_ws31400.fld_ws314_2 = m_ws25600.fld_ws256_foreignpension + RoundToCents(usSecurityDeductiblePart());
    m_ws31400.fld_ws314_3 = m_ws11500.fld_ws_115_IRA.value();
}

double TaxData_T1New::CalculateLine115ByWorkSheet()
{
    m_ws11500.Calculate();
    fld_115 = m_ws11500.fld_ws_115_total.value();
    return fld_115;
}

double TaxData_T1New::CalculateLine117ByWorkSheet()
{
    m_ws11700.Calculate();
    const double benefit = m_ws11700.fld_ws_11700;
    if (fld_185_apply.isChecked()) {
        fld_UUCB = 0.0;
        fld_185 = benefit;
    } else {
        fld_UUCB = benefit;
        fld_185 = 0.0;
    }
    return benefit;
}

void TaxData_T1New::CalculateLine119ByWorkSheet()
{
    fld_ws_ei_repay_rate.capAt(100.0);
}

double TaxData_T1New::CalculateLine122ByWorkSheet()
{
    m_ws12200.Calculate();
    fld_122 = m_ws12200.fld_ws_12200.value();
    return fld_122;
}

double TaxData_T1New::CalculateLine129ByWorkSheet()
{
    if (IsBankrupt()) {
        m_ws12900.fld_ws_5508 = 0.0;
        m_ws12900.fld_ws_5511 = 0.0;
    } else {
        m_ws12900.fld_ws_5508.floorAtZero();
        m_ws12900.fld_ws_5511.floorAtZero();
    }
    m_ws12900.Calculate();
    fld_129 = m_ws12900.fld_ws_12900.value();
    return fld_129;
}

double TaxData_T1New::CalculateLine130ByWorkSheet()
{
    m_ws13000.Calculate();
    fld_130 = m_ws13000.fld_ws_130_total.value();
    return fld_130;
}

double TaxData_T1New::CalculateLine144ByWorkSheet()
{
    m_ws14400.Calculate();
    fld_144 = m_ws14400.fld_ws_144_total.value();
    return fld_144;
}

double TaxData_T1New::CalculateLine145ByWorkSheet()
{
    m_ws14500.Calculate();
    fld_145 = m_ws14500.fld_ws_145_total.value();
    return fld_145;
}

// ---- net income ----

double TaxData_T1New::CalculateLine207ByWorkSheet()
{
    m_ws20700.Calculate();
    fld_207 = m_ws20700.fld_ws_207.value();
    return fld_207;
}

double TaxData_T1New::CalculateLine212ByWorkSheet()
{
    m_ws21200.Calculate();
    fld_212 = m_ws21200.fld_ws_212.value();
    return fld_212;
}

double TaxData_T1New::CalculateLine213ByWorkSheet()
{
    m_ws21300.Calculate();
    fld_213 = m_ws21300.fld_ws_213.value();
    return fld_213;
}

double TaxData_T1New::CalculateLine217ByWorkSheet()
{
    m_ws21700.fld_21698 = fld_21698.floorAtZero();
    m_ws21700.fld_21699 = fld_21699.floorAtZero();
    m_ws21700.Calculate();
    fld_21700 = m_ws21700.fld_21700.value();
    return fld_21700;
}

double TaxData_T1New::CalculateLine229ByWorkSheet()
{
    fld_229 = fld_ws_229_fromslip + fld_ws_229_other;
    return fld_229;
}

double TaxData_T1New::CalculateLine232ByWorkSheet()
{
    m_ws23200.Calculate();
    fld_232 = m_ws23200.fld_ws_23200.value();
    return fld_232;
}

void TaxData_T1New::CalculateNetIncomeBeforeF21700()
{
    CalculateLine207ByWorkSheet();
    CalculateLine212ByWorkSheet();
}

namespace {
// Deductions of line 23300 other than child care expenses (line 21400).
double deductionsWithoutChildCare(const TaxData_T1New& t)
{
    return t.fld_207 + t.fld_208 + t.fld_20805 + t.fld_PensionSplitDeduction + t.fld_212
        + t.fld_213 + t.fld_215 + t.fld_21700 + t.fld_219 + t.fld_220 + t.fld_221 + t.fld_222
        + t.fld_22215 + t.fld_224 + t.fld_229 + t.fld_231 + t.fld_232;
}
}

void TaxData_T1New::CalculateNetIncomeBeforeCCT()
{
    CalculateLine217ByWorkSheet();
    CalculateLine229ByWorkSheet();
    fld_219.floorAtZero();
    fld_220.floorAtZero();
    fld_220.capAt(fld_21999);
    CalculateLine232ByWorkSheet();
    fld_233 = deductionsWithoutChildCare(*this);  // line 23300, provisional
    fld_234 = fld_150 - fld_233;                  // line 23400
    fld_236 = fld_234.value();                    // line 23600, provisional
}

void TaxData_T1New::CalculateNetIncomeBeforeF23500()
{
    fld_233 = deductionsWithoutChildCare(*this) + fld_214;  // line 23300
    fld_234 = fld_150 - fld_233;                            // line 23400
}

void TaxData_T1New::CalculateNetIncomeAfterCCT(bool)
{
    fld_236 = fld_234 - fld_235;  // line 23600; may be negative
    fld_236_1 = fld_236.value();
    m_netIncome = fld_236;
}

// ---- taxable income ----

double TaxData_T1New::CalculateLine249ByWorkSheet()
{
    m_ws24900.Calculate();
    fld_249 = m_ws24900.fld_ws_249_total.value();
    return fld_249;
}

double TaxData_T1New::CalculateLine251ByWorkSheet()
{
    m_ws25100.Calculate();
    fld_251 = m_ws25100.fld_ws_251.value();
    return fld_251;
}

double TaxData_T1New::CalculateLine252ByWorkSheet()
{
    m_ws25200.Calculate(fld_Section31FarmLoss_LYA);
    fld_252 = m_ws25200.fld_ws_25200.value();
    return fld_252;
}

double TaxData_T1New::CalculateLine256ByWorkSheet()
{
    m_ws25600.Calculate();
    fld_256 = m_ws25600.fld_ws256_total.value();
    return fld_256;
}

bool TaxData_T1New::CalculateLine250IfEqLine14700() const
{
    if (IsZeroAmount(fld_146))
        return true;
    const double x = fld_234 - (fld_UUCB + fld_125) + (fld_213 + m_ws23200.fld_ws232_RDSP_repayment);
    if (x > kLine25000IncomeCeiling)
        return x - kLine25000IncomeCeiling < kMoneyMargin;
    return true;
}

void TaxData_T1New::CalculateTaxableIncome(bool)
{
    CalculateLine249ByWorkSheet();
    CalculateLine251ByWorkSheet();
    CalculateLine252ByWorkSheet();
    CalculateLine256ByWorkSheet();

    if (CalculateLine250IfEqLine14700())
        fld_250 = fld_147.value();
    else
        fld_250.capAt(fld_147);
    fld_250.floorAtZero();

    if (!IsDeceased())
        fld_253.capAt(fld_127);
    fld_253.floorAtZero();
    if (IsPositiveAmount(fld_NetCapitalLoss_LYA))
        fld_253.capAt(fld_NetCapitalLoss_LYA);

    fld_257 = fld_244 + CalculateDefaultForSchAAmtB4F16900();  // line 25700
    fld_AfterF25700 = fld_236 - fld_257;
    fld_25999 = 0.0;
    fld_260 = std::max(0.0, fld_AfterF25700 + fld_25999);  // line 26000
    m_taxableIncomeUnfloored = m_netIncome - fld_257 + fld_25999;
    adjustSomeLossCarryforwardAmounts();
}

double TaxData_T1New::CalculateDefaultForSchAAmtB4F16900() const
{
    return fld_249 + fld_24901 + fld_250 + fld_251 + fld_252 + fld_253 + fld_25395 + fld_254
        + fld_255 + fld_256;
}

void TaxData_T1New::adjustSomeLossCarryforwardAmounts()
{
    // Raise the two prior-year loss claims towards what is left of them, together
    // never by more than the taxable income they offset.
    double room = fld_260;
    if (room < kMoneyMargin)
        return;

    CFloatField& farmClaim = m_ws25200.fld_ws_5496;
    const double farmBefore = farmClaim;
    const double farmLeft = fld_Section31FarmLoss_LYA;
    if (ExceedsAmount(farmLeft, farmBefore)) {
        farmClaim = farmBefore + std::min(farmLeft - farmBefore, room);
        farmClaim.capAt(fld_141);
        farmClaim.floorAtZero();
        room -= std::max(0.0, farmClaim - farmBefore);
    }

    const double capitalBefore = fld_253;
    const double capitalLeft = fld_NetCapitalLoss_LYA;
    if (room >= kMoneyMargin && ExceedsAmount(capitalLeft, capitalBefore)) {
        fld_253 = capitalBefore + std::min(capitalLeft - capitalBefore, room);
        fld_253.capAt(fld_127);
        fld_253.floorAtZero();
    }
}

double TaxData_T1New::getNetIncForCredit(int) const
{
    double income = m_netIncomeForCredit - m_foreclosureAmount;
    if (IsBankrupt())
        income += fld_PostBankruptNetIncome;
    return std::max(0.0, income);
}

void resetBoolArray(bool* flags, int count)
{
    for (int i = 0; flags && i < count; ++i)
        flags[i] = false;
}
