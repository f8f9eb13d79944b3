#include "DateUtil.h"
#include "Dependants.h"
#include "Money.h"
#include "ProvinceTables.h"
#include "FederalFigures.h"
#include "TaxData_T1New.h"

using namespace FederalFigures;

namespace {
// Two-letter code of a province number; none for a number outside the table.
CString provinceCode(int province) { return CString(GetProvInfo(province).code); }

int ageFrom(const CDateField& birth) { return birth.IsValid() ? kTaxYear - birth.getYear() : -1; }

enum MaritalStatus { Married = 0, CommonLaw = 1, Widowed = 2, Divorced = 3, Separated = 4, Single = 5 };
}

// ---- ages ----

int TaxData_T1New::GetAge() const { return ageFrom(fld_DOB); }
int TaxData_T1New::GetSpouseAge() const { return ageFrom(fld_DOBSpouse); }
int TaxData_T1New::GetBirthMonth() const { return fld_DOB.getMonth(); }

int TaxData_T1New::GetAgeOnDate(int, int month, int day) const
{
    if (!fld_DOB.IsValid())
        return -1;
    const int bm = fld_DOB.getMonth();
    const int bd = fld_DOB.getDay();
    const bool birthdayLater = bm > month || (bm == month && bd > day);
    return (birthdayLater ? kTaxYear - 1 : kTaxYear) - fld_DOB.getYear();
}

// ---- marital situation ----

bool TaxData_T1New::HasSpouse() const
{
    return fld_nMaritalStatus == Married || fld_nMaritalStatus == CommonLaw;
}

bool TaxData_T1New::HasMaritalChange() const { return fld_m_bMarritalChange.isChecked(); }

bool TaxData_T1New::CanClaimSpouse() const
{
    if (fld_nMaritalStatus == Single)
        return false;
    return HasSpouse() || HasMaritalChange();
}

bool TaxData_T1New::IsWidowedInTaxYear() const
{
    return fld_nMaritalStatus == Widowed && HasMaritalChange();
}

bool TaxData_T1New::canClaimSch2() const
{
    return HasSpouse() || IsWidowedInTaxYear() || fld_m_bSepLess90Days.isChecked();
}

bool TaxData_T1New::canNotOverwriteSpouseAgeAmount() const
{
    if (IsSpouseImmigrant() || IsSpouseEmigrant())
        return isCoupledReturn();
    return true;
}

double TaxData_T1New::getSpouseNetIncForSpouseCredit(bool beforeEntry) const
{
    if (!shouldProrateAsImmigrant())
        return m_spouseNetIncome;
    const double income = beforeEntry ? m_wsSpouseInc.fld_5263.value() : m_spouseNetIncome;
    return std::max(0.0, income);
}

// ---- residency ----

bool TaxData_T1New::IsImmigrant() const { return fld_DOEntry.getYear() == kTaxYear; }
bool TaxData_T1New::IsEmmigrant() const { return fld_DODepart.getYear() == kTaxYear; }
bool TaxData_T1New::IsSpouseImmigrant() const { return fld_SpouseDOEntry.getYear() == kTaxYear; }
bool TaxData_T1New::IsSpouseEmigrant() const { return fld_SpouseDODepart.getYear() == kTaxYear; }

bool TaxData_T1New::shouldProrateAsImmigrant() const
{
    if (!IsImmigrant() && !IsEmmigrant())
        return false;
    const double canadian = m_ws15000.fld_5292;
    const double other = m_ws15000.fld_5293;
    if ((IsZeroAmount(canadian) && IsZeroAmount(other)) || IsZeroAmount(canadian + other))
        return true;
    return canadian / (canadian + other) < kProrateShare;
}

// ---- bankruptcy and death ----

bool TaxData_T1New::IsBankrupt() const
{
    return fld_bBankrupt.isChecked() && fld_BankruptDate.getYear() == kTaxYear;
}

bool TaxData_T1New::IsPostBankrupt() const
{
    return fld_bPostBankrupt.isChecked() && fld_BankruptDate.getYear() > kTaxYear - 1;
}

int TaxData_T1New::GetBankruptDaysInTaxYear() const
{
    const int daysInYear = GetDaysInYear(kTaxYear);
    const int y = fld_BankruptDate.getYear();
    const int d = GetDaysFromYearStart(fld_BankruptDate.date());
    if (fld_bBankrupt.isChecked()) {
        if (y < kTaxYear)
            return 0;
        return y == kTaxYear ? d - 1 : daysInYear;
    }
    if (fld_bPostBankrupt.isChecked()) {
        if (y == kTaxYear)
            return daysInYear - d + 1;
        return y < kTaxYear ? daysInYear : 0;
    }
    return daysInYear;
}

int TaxData_T1New::GetBankruptMonthsInTaxYear() const
{
    const int y = fld_BankruptDate.getYear();
    const int m = fld_BankruptDate.getMonth();
    if (fld_bBankrupt.isChecked()) {
        if (y != kTaxYear)
            return 0;
        return fld_BankruptDate.getDay() == 1 ? m - 1 : m;
    }
    if (fld_bPostBankrupt.isChecked())
        return y == kTaxYear ? 13 - m : 0;
    return 12;
}

bool TaxData_T1New::KnowDeceasedDate() const { return fld_DOD.getYear() >= 1900; }

bool TaxData_T1New::IsDeceased() const
{
    const int y = fld_DOD.getYear();
    return fld_DOD.IsValid() && y >= 1800 && y <= kTaxYear;
}

bool TaxData_T1New::IsDeceasedForEfileReporting() const
{
    const int y = fld_DOD.getYear();
    return fld_DOD.IsValid() && y >= 1900 && y <= kTaxYear + 1;
}

int TaxData_T1New::getBill51AmountK() const
{
    const int k = fld_DOD.getYear() == kTaxYear ? 12 - fld_DOD.getMonth() : 0;
    const int age = GetAge();
    if (age == 70)
        return std::min(k, 12 - GetBirthMonth());
    if (age >= 71)
        return 12;
    return k;
}

// ---- eligibility ----

bool TaxData_T1New::isCPT30AnswerNeeded(int) const
{
    const int age = GetAge();
    return age >= 65 && age <= 70
        && (IsPositiveAmount(fld_ws_5540) || IsPositiveAmount(fld_ws_5566));
}

bool TaxData_T1New::isDonorInfoNeeded() const
{
    return fld_iTaxProv == PROV_BC || fld_iTaxProv == PROV_NU || fld_iTaxProv == PROV_ON;
}

bool TaxData_T1New::isProvEligibleForCAI() const
{
    switch (fld_iTaxProv.value()) {
    case PROV_AB: case PROV_MB: case PROV_NB: case PROV_NL: case PROV_NS: case PROV_ON:
    case PROV_SK:
        return true;
    default:
        return false;
    }
}

bool TaxData_T1New::isEligibleForCAI() const
{
    if (!isProvEligibleForCAI() || IsDeceased())
        return false;
    if (fld_DOD.getYear() == kTaxYear + 1 && fld_DOD.IsBefore(kTaxYear + 1, 4, 1))
        return false;
    if (HasSpouse())
        return true;
    if (const DependantInfoStruct* deps = GetDepInfo()) {
        if (deps->GetDepNumberBetweenAgesAndRelation(0, 0, 0)
                + deps->GetDepNumberBetweenAgesAndRelation(0, 0, 1)
            > 0)
            return true;
    }
    return GetAge() > 17;
}

bool TaxData_T1New::isClaimAllowed(ENUMTYPE_PROVINCE, int line) const
{
    const int province = getMainTaxProvince();
    switch (line) {
    case 45350: {
        const int age = GetAge();
        const bool enteredLate = IsImmigrant() && GetDaysFromYearStart(fld_DOEntry.date()) != 1;
        return age >= 26 && age <= 65 && !IsEmmigrant() && !enteredLate;
    }
    case 62140: {
        const bool leftEarly = IsEmmigrant() && !(fld_DODepart.getMonth() == 12
                                                  && fld_DODepart.getDay() == 31);
        return province == PROV_ON && !IsBankrupt() && !IsImmigrant() && !leftEarly;
    }
    case 62410:
        return province == PROV_NS && !IsEmmigrant();
    default:
        return true;
    }
}

bool TaxData_T1New::hasOEPTCDependant() const
{
    const DependantInfoStruct* deps = GetDepInfo();
    if (!deps)
        return false;
    for (int n = 1; n <= deps->count(); ++n) {
        const _OneDependantInfoStru* d = deps->dependant(n);
        if (d && d->birthDate.isValid() && kTaxYear - d->birthDate.year() <= 17)
            return true;
    }
    return false;
}

// ---- self-employment ----

bool TaxData_T1New::HasSelfEmploymentIncome2(int withPartnership) const
{
    if (withPartnership != 0 && IsNonZeroAmount(fld_122))
        return true;
    if (IsNonZeroAmount(m_t3BusinessIncome))
        return true;
    return m_businessCount > 0 || m_professionalCount > 0 || m_farmingCount > 0
        || m_commissionCount > 0 || m_fishingCount > 0;
}

void TaxData_T1New::getSelfEmploymentIncomeForCPP(double& selfEmployed, double& other) const
{
    selfEmployed = fld_135 - fld_ws_PlacementAgency_Income + fld_137 + fld_139 + fld_141 + fld_143;
    if (GetAge() <= 18) {
        other = 0.0;
        selfEmployed += fld_122;
    } else {
        other = fld_122 + m_t5013NetIncome;
        selfEmployed -= m_t5013NetIncome;
    }
}

double TaxData_T1New::getSelfEmploymentIncomeWithoutLoss() const
{
    double total = 0.0;
    for (const CFloatField* f : {&fld_122, &fld_135, &fld_137, &fld_139, &fld_141, &fld_143})
        total += PositivePart(*f);
    return total;
}

namespace {
enum CppStatus { StopElection = 0, Revocation = 1 };

// Lines 372 and 374 share their test; each has its own status that always allows it.
bool cppLineAllowed(const TaxData_T1New& t, int status, CppStatus ownStatus)
{
    if (!t.isCPT30AnswerNeeded() || !t.HasSelfEmploymentIncome())
        return false;
    double selfEmployed = 0.0, other = 0.0;
    t.getSelfEmploymentIncomeForCPP(selfEmployed, other);
    if (selfEmployed + other < kMoneyMargin)
        return false;
    if (status == ownStatus)
        return true;
    return (status == 2 || status == 3) && t.m_noT4Cpp;
}
}

bool TaxData_T1New::isField372Allowed(int status) const
{
    return cppLineAllowed(*this, status, StopElection);
}

bool TaxData_T1New::isField374Allowed(int status) const
{
    return cppLineAllowed(*this, status, Revocation);
}

// ---- texts and writes ----

void TaxData_T1New::ConstructFullName(CString& out) const
{
    out = fld_FirstName.str() + QLatin1Char(' ') + fld_LastName.str();
}

void TaxData_T1New::ConstructCityProvPostCode(CString& out) const
{
    out = fld_LargerCity.str();
    if (!out.isEmpty())
        out += QStringLiteral(", ");
    if (!fld_bUseForeignAddr.isChecked())
        out += provinceCode(fld_iProvResidence);
    if (!out.isEmpty())
        out += QLatin1Char(' ');
    out += fld_PostCode.str();
}

void TaxData_T1New::GetFullAddressWithoutPostcode(int mode, CString& out) const
{
    auto appendSpaced = [&out](const QString& part) {
        if (!out.isEmpty())
            out += QLatin1Char(' ');
        out += part;
    };
    out.Empty();
    if (mode != 10 && !fld_AddrCareOf.IsEmptyIfRemoveBlank())
        out += QStringLiteral("c/o ") + fld_AddrCareOf.str() + QLatin1Char(',');
    if (mode == 11) {
        if (!fld_Addr.str().isEmpty())
            appendSpaced(fld_Addr.str());
    } else {
        if (!fld_Addr_RR.IsEmptyIfRemoveBlank())
            out += QStringLiteral(" RR ") + fld_Addr_RR.str();
        if (!fld_LargerPOBox.IsEmptyIfRemoveBlank())
            out += QStringLiteral(" PO Box ") + fld_LargerPOBox.str();
        if (!fld_Addr.str().isEmpty())
            appendSpaced(fld_Addr.str());
        if (mode >= 0 && mode <= 9) {
            CString cityLine;
            ConstructCityProvPostCode(cityLine);
            if (!out.isEmpty())
                out += QStringLiteral(", ");
            out += cityLine;
        }
    }
    out = out.simplified();
}

std::array<const QString*, 8> TaxData_T1New::identityParts() const
{
    // Every text ConstructFullName and GetFullAddressWithoutPostcode(0) read.
    return {&fld_FirstName.str(), &fld_LastName.str(), &fld_AddrCareOf.str(), &fld_Addr_RR.str(),
            &fld_LargerPOBox.str(), &fld_Addr.str(), &fld_LargerCity.str(), &fld_PostCode.str()};
}

const TaxData_T1New::IdentityTexts& TaxData_T1New::identityTexts() const
{
    // Mostly the very texts of the last time: compared without copying them.
    const std::array<const QString*, 8> parts = identityParts();
    bool same = m_identityBuilt && m_identityBuiltFrom.province == fld_iProvResidence.value()
                && m_identityBuiltFrom.abroad == fld_bUseForeignAddr.isChecked();
    for (size_t i = 0; same && i < parts.size(); ++i)
        same = parts[i]->isSharedWith(m_identityBuiltFrom.texts[i]) || *parts[i] == m_identityBuiltFrom.texts[i];
    if (!same) {
        ConstructFullName(m_identityTexts.fullName);
        GetFullAddressWithoutPostcode(0, m_identityTexts.address);
        for (size_t i = 0; i < parts.size(); ++i)
            m_identityBuiltFrom.texts[i] = *parts[i];
        m_identityBuiltFrom.province = fld_iProvResidence.value();
        m_identityBuiltFrom.abroad = fld_bUseForeignAddr.isChecked();
        m_identityBuilt = true;
    }
    return m_identityTexts;
}

void TaxData_T1New::clearSpouseInfo()
{
    fld_SinNumOfSpouse = "";
    fld_FirstNameOfSpouse = "";
    fld_LastNameOfSpouse = "";
    fld_DOBSpouse.setZero();
    fld_SpouseDOEntry.setZero();
    m_wsSpouseInc.fld_SpouseIncomeLine236 = 0.0;
    m_wsSpouseInc.fld_5368 = 0.0;
    m_wsSpouseInc.fld_SpouseIncomeLine260 = 0.0;
    fld_SpouseUUCB = 0.0;
    fld_SpouseUCCBRepayment = 0.0;
    m_spouseNetIncome = 0.0;
    m_spouse5368Grossed = 0.0;
}

int TaxData_T1New::SyncWithSpouseMailingAddr(TaxData_T1New* from)
{
    if (!from || from == this)
        return 0;
    fld_Addr = from->fld_Addr;
    fld_AddrCareOf = from->fld_AddrCareOf;
    fld_Addr_RR = from->fld_Addr_RR;
    fld_LargerPOBox = from->fld_LargerPOBox;
    fld_LargerCity = from->fld_LargerCity;
    fld_Province = from->fld_Province;
    fld_bUseForeignAddr = from->fld_bUseForeignAddr;
    fld_iProvResidence = from->fld_iProvResidence;
    fld_PostCode = from->fld_PostCode;
    fld_Phone = from->fld_Phone;
    return 0;
}
