// The T1's checks before filing: errors that stop electronic filing, and the
// warnings the preparer confirms. They read the return and only append texts.
#include "Checks.h"
#include "DateUtil.h"
#include "Money.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "TaxData_T1New.h"
#include <QDate>

namespace {
constexpr int kYear = kTaxYear;
constexpr const char* kNineZeros = "000000000";
// Line 44800 / 45000 amounts above this deserve a second look at the T4 slips.
constexpr double kOverpaymentReviewLevel = 749.99;
constexpr int kMaxAge = 129;

using Messages = std::list<CString>;

bool blank(const CStringField& f) { return f.IsEmptyIfRemoveBlank(); }
QByteArray utf8(const CStringField& f) { return f.str().toUtf8(); }
bool sameText(const CString& a, const QString& b) { return a.CompareNoCase(b) == 0; }
bool nz(double a) { return IsNonZeroAmount(a); }
bool zero(double a) { return IsZeroAmount(a); }
bool pos(double a) { return IsPositiveAmount(a); }
bool exceeds(double a, double b) { return ExceedsAmount(a, b); }
// A radio answer of yes (0) or no (1); not answered (-1) and anything else fail.
bool answeredYesNo(int v) { return unsigned(v) <= 1u; }
bool validWithYearOtherThan(const CDateField& d, int year) { return d.IsValid() && d.getYear() != year; }

// Fills each "%s" of the format in turn; a "%s" inside an argument (a name
// the preparer typed) stays text.
CString format(const char* fmt, const QString& a, const QString& b = QString())
{
    QString out = QString::fromUtf8(fmt);
    int from = 0;
    for (const QString& arg : {a, b}) {
        const int at = out.indexOf(QLatin1String("%s"), from);
        if (at < 0)
            break;
        out.replace(at, 2, arg);
        from = at + arg.length();
    }
    return out;
}

CString notInTaxYear(const char* what)
{
    return format("The %s is not entered as in the tax year.", QString::fromUtf8(what));
}

// Counts what it appends, so that the caller can return the number.
class MessageSink
{
public:
    explicit MessageSink(Messages& list) : m_list(list) {}
    void add(const CString& text)
    {
        m_list.push_back(text);
        ++m_count;
    }
    void addIf(bool condition, const char* text)
    {
        if (condition)
            add(CString(text));
    }
    void addIf(bool condition, const CString& text)
    {
        if (condition)
            add(text);
    }
    void addCount(long n) { m_count += n; }
    long count() const { return m_count; }

private:
    Messages& m_list;
    long m_count = 0;
};
}

int TaxData_T1New::Validate(unsigned char flags, std::list<CString>& messages)
{
    MessageSink m(messages);
    const ENUMTYPE_PROVINCE prov = getMainTaxProvince();
    const bool efile = (flags & 1) != 0;

    // Identification
    m.addIf(blank(fld_LastName), "Please enter the firstname and lastname.");
    m.addIf(!CheckName(utf8(fld_FirstName).constData()) || !CheckName(utf8(fld_LastName).constData()),
            "Please correct the tax payer's name. Name should start and end with an alpha character; no '.', '/', '&' etc.");
    m.addIf(fld_iFirstTimeFiler < 0, "Please answer if the tax payer is a First Time T1 filer? e.g. new immigrant etc.");
    m.addIf(efile && fld_iLastnameChanged < 0, "Please answer if tax payer's last name was changed in tax year on page 1.");
    m.addIf(fld_m_bMarritalChange.isChecked()
                && (!fld_ws_maritalchg_date.IsValid() || fld_ws_maritalchg_date.getYear() != kYear),
            "Marital change date should be in the tax year.");
    m.addIf(blank(fld_Addr) && blank(fld_LargerPOBox) && blank(fld_Addr_RR),
            "Please enter street address, RR, and/or P.O. Box on page 1.");
    m.addIf(blank(fld_LargerCity), "City name in mailing address is empty.");
    if (ChkPhoneStrHasSomething(fld_Phone)) {
        const bool wellFormed = CheckPhoneFlatEditNumber(fld_Phone, true);
        m.addIf(!wellFormed, "Phone number on page 1 is invalid.");
        m.addIf(wellFormed && GetRawPhoneStr(fld_Phone, true).GetAt(0) == QLatin1Char('0'),
                "Area code in phone number on page 1 is invalid.");
    }
    m.addIf(prov == PROV_NL && fld_iLivingInInuit == -1,
            "Answer the question Did you reside on Labrador Inuit lands or in an Inuit community? on page 1.");
    const bool ntBothUnanswered = prov == PROV_NT && fld_iTlicho == -1 && fld_iDeline == -1;
    m.addIf(ntBothUnanswered,
            "Answer the question Did you reside on Tlicho lands or in a Tlicho community at the end of tax year? on page 1 of T1.");
    m.addIf(ntBothUnanswered, "Please answer whether you resided on Deline Settlement Lands at the tax year end on page 1.");
    m.addIf(prov == PROV_NT && !ntBothUnanswered && fld_iDeline == 0 && fld_iDelineCitizen < 0,
            "Please answer whether you are citizen of Deline.");
    m.addIf(prov == PROV_YT && fld_iIsYTFirstNation == -1,
            "Please answer the question Did you reside on the Settlement Land of a Self-Governing Yukon First Nation at the end of tax year?  on page 1 of T1.");
    m.addIf(prov == PROV_YT && fld_iIsYTFirstNation == 0 && fld_iFirstNation == 0,
            "Please specify First Nation Name on page 1 of T1.");
    m.addIf(prov == PROV_YT && fld_iIsYTFirstNation == 0 && !answeredYesNo(fld_iCitizenSelfGov),
            "Please answer whether you are a citizen of Self-Governing First Nation.");
    m.addIf(fld_DateOfMove.IsValid() && !fld_DateOfMove.IsZero()
                && (fld_DateOfMove.getYear() < kYear
                    || (fld_DateOfMove.getYear() > kYear && fld_DateOfMove.date() > QDate::currentDate())),
            "The date of move is not valid.");
    m.addIf(fld_iHomeAddrSameAsMailAddr == 1 && fld_iProvOtherThanMailAddr <= 0,
            "Choose a province if residence province is not same as mailing province.");
    m.addIf(sameText(fld_SinNum, QLatin1String(kNineZeros)) || !CheckSIN(utf8(fld_SinNum).constData()),
            "The SIN (Social Insurance Number) is not valid, it should be 9 digits only, no spaces or dashes.");
    if (fld_nMaritalStatus < 0)
        m.add(format("Please answer %s.", QStringLiteral("the marital status in tax year")));
    m.addIf(m_spouseRelated && !CheckSpouseName(utf8(fld_FirstNameOfSpouse).constData()),
            "Please correct the spouse's name. Name should start and end with an alpha character; no '.', '/', '&', etc.");
    m.addIf(m_spouseRelated
                && (blank(fld_SinNumOfSpouse)
                    || (!sameText(fld_SinNumOfSpouse, QLatin1String(kNineZeros))
                        && !CheckSIN(utf8(fld_SinNumOfSpouse).constData()))),
            "Spouse's or common-law partner's S.I.N. is not valid.");
    m.addIf(m_spouseRelated && sameText(fld_SinNum, fld_SinNumOfSpouse),
            "Your spouse or common-law partner cannot have the same SIN number as yours.");
    m.addIf(GetAge() < 0 || GetAge() > kMaxAge, "Your birthdate is invalid.");
    m.addIf(m_spouseRelated && (GetSpouseAge() < 0 || GetSpouseAge() > kMaxAge), "Spouse birthdate is invalid.");
    const DataWST1SpouseInc& spouse = m_wsSpouseInc;
    m.addIf(m_spouseRelated && pos(spouse.fld_SpouseIncomeLine260)
                && exceeds(spouse.fld_SpouseIncomeLine260, spouse.fld_SpouseIncomeLine236),
            "Spouse's taxable income can not be greater than his/her net income.");
    // The spouse's income is split at the date of entry or of departure alike.
    m.addIf(m_spouseRelated && (IsImmigrant() || IsEmmigrant())
                && nz(spouse.fld_5263 + spouse.fld_5267 - spouse.fld_SpouseIncomeLine236),
            "The sum of field 52630 and 52670 of spouse's income must equal spouse's net income in spouse's income support dialog.");

    // Mailing address
    const bool foreign = fld_bUseForeignAddr.isChecked();
    if (foreign) {
        m.addIf(!isAlphabeticStr(fld_CountryCode3, 3), "Country code should have 3 characters.");
        const bool canada = sameText(fld_CountryCode3, QStringLiteral("CAN"));
        m.addIf(canada, "Country code should not be 'CAN'.");
        m.addIf(!canada && sameText(fld_CountryCode3, QStringLiteral("USA")) && !isAlphabeticStr(fld_USAStateCode2, 2),
                "USA state code should be 2 characters.");
    } else {
        m.addIf(fld_PostCode.str().IsEmpty() || !CheckCAPostCode(utf8(fld_PostCode).constData()),
                "Postal code should be in format of ANA NAN, leaving a space in the middle.");
    }
    CString careOf = fld_AddrCareOf, street = fld_Addr, poBox = fld_LargerPOBox, rr = fld_Addr_RR;
    m.addIf(!CheckAddrCO(careOf), "CareOf field in mailing address is invalid.");
    m.addIf(!CheckAddress(street), "Mailing address must begin/end by an alphabetic letter or digit, please remove special character(s).");
    m.addIf(!CheckAddress(poBox), "P.O. Box in mailing address is invalid.");
    m.addIf(!CheckAddress(rr), "RR field in mailing address is invalid.");
    m.addIf(!CheckCityName(fld_LargerCity), "City name in mailing address is invalid.");
    if (!foreign) {
        m.addIf(fld_iProvResidence == 0, "Enter the province of your residence on page 1.");
        CPostCodeInfo::GetInstance();
        m.addIf(!CPostCodeInfo::IsPostCodeFromProv(fld_PostCode.str().left(3).toUtf8().constData(),
                                                  ENUMTYPE_PROVINCE(int(fld_iProvResidence))),
                "The postal code in mailing address doesn't belong to the residence province selected.");
    }

    // Other page-1 answers and dates
    m.addIf(fld_nLanguage == -1, "Select your language preference on page 1.");
    m.addIf(!blank(fld_TPEmail) && !checkEmail(utf8(fld_TPEmail).constData()),
            "Tax payer's email address on page 1 is not valid.");
    m.addIf(fld_nForeignProperty == -1, "Answer the foreign property status on page 1.");
    m.addIf(fld_m_iSameNameAddrAsLastYear == -1,
            "Answer the question whether CRA has your current name, address, date of birth and direct deposit information? on page 1.");
    if (fld_DOD.IsValid() && fld_DOD.getYear() != kYear && fld_DOD.getYear() != kYear + 1)
        m.add(notInTaxYear("date of Death"));
    if (validWithYearOtherThan(fld_DOEntry, kYear) || validWithYearOtherThan(fld_DODepart, kYear))
        m.add(notInTaxYear("date of Entry or Departure"));
    if (CanClaimSpouse() && validWithYearOtherThan(fld_SpouseDOEntry, kYear))
        m.add(notInTaxYear("date of Spouse's Entry"));

    // Income
    m.addIf(exceeds(fld_102, fld_101), "Field 10120 cannot be greater than field 10100.");
    m.addIf(nz(fld_113) && !IsAgeNotUnder65(),
            "Line 11300 is old age security (OAS) income. Tax payer under age 65 should NOT receive OAS. Please remove T4A(OAS) slips from tax return.");
    const int totalMonths = int(fld_ws_5540 + fld_ws_5555 + 0.0005);
    m.addIf((pos(fld_ws_5555) && zero(fld_11410)) || (zero(fld_ws_5555) && pos(fld_11410) && totalMonths <= 11),
            "Please enter both the disability benefit and the number of months for disability benefit in T4A(P) slip.");
    m.addIf((pos(fld_ws_5540) && zero(fld_ws_5566)) || (zero(fld_ws_5540) && totalMonths <= 11 && pos(fld_ws_5566)),
            "Please enter both the retirement benefit and the number of months for retirement benefit in T4A(P) slip.");
    m.addIf(exceeds(fld_ws_5566, fld_114),
            "Retirement benefit included in field 11400 cannot be greater than field 11400 of T1.");
    m.addIf(exceeds(fld_11410, fld_114), "Field 15200 cannot be greater than field 11400 of T1.");
    m.addIf(totalMonths > 12, "Total months for disability and retirement benefit from T4A(P) slip can NOT exceed 12.");
    m.addIf(pos(fld_SpouseUUCB) && pos(fld_UUCB),
            "Universal Child Care Benefit can only be claimed by the one with lower net income in the family. You reported UCCB benefit from your spouse on page 1 of T1, also from line 117 on page 2 of T1.");
    m.addIf(pos(fld_185) && pos(fld_UUCB), "Field 11701 cannot be claimed when UCCB amount is claimed in field 11700.");
    m.addIf(pos(fld_185) && HasSpouse(),
            "Field 11701 can not be claimed when marital status is married or common-law for the tax year.");
    if (exceeds(fld_11905, fld_119))
        m.add(format("%s cannot be greater than %s.", QStringLiteral("Field 11905"), QStringLiteral("field 11900")));
    m.addIf(nz(fld_122) && !m_ws12200.fld_review_122.isChecked(),
            "Please review the supporting fields for line 12200, check the review checkbox.");
    m.addIf(nz(fld_122) && !answeredYesNo(m_ws12200.fld_5330),
            "Please answer the question below field 12200, if partnership income at field 12200 is a tax shelter or an inactive business.");
    m.addIf(zero(fld_122) && zero(fld_126) && nz(m_lpLossCarryForward),
            "Field 53540 (Limited partnership loss carry forward) requires an entry in line 12200 or 12600 of T1.");
    const bool section31 = fld_ws141_farmincome_section31.isChecked();
    m.addIf(section31 && pos(fld_141), "Please enter a negative amount to claim a farm loss.");
    m.addIf(section31 && !pos(fld_141) && fld_141 < m_farmIncome, "Please enter a loss less than the actual farm loss.");
    m.addIf(nz(fld_146) && GetAge() <= 59, "Tax payer under age 60 should not have an amount at field 14600.");

    // Deductions
    const int rcForms = int(nz(m_ws20700.fld_ws_207_RC267)) + int(nz(m_ws20700.fld_ws_207_RC268))
                        + int(nz(m_ws20700.fld_ws_207_RC269));
    m.addIf(rcForms >= 2, "Field 20700 comes from a combination of RC267/RC268/RC269, it is not allowed.");
    m.addIf(zero(fld_21698) && zero(fld_21699) && nz(fld_21700),
            "Field 21700 cannot be greater than field 21698/21699 in T1.");
    m.addIf(exceeds(m_ws23200.fld_ws_232_6765, fld_232),
            "The supporting field Statement of Tax Shelter Loss or Deduction for field 23200 in T1 cannot be greater than field 23200.");
    m.addIf(exceeds(m_ws23200.fld_ws_232_5337, fld_232),
            "Supporting field CCA on films and/or video tapes for field 23200 in T1 cannot be greater than field 23200.");
    m.addIf(exceeds(fld_250, fld_147),
            "Field 25000 in T1 cannot be greater than the total of fields 14400, 14500, and 14600 of T1.");
    const double farmLossClaimed = m_ws25200.fld_ws_5496;
    m.addIf(nz(farmLossClaimed) && (fld_141 <= -kMoneyMargin || (pos(farmLossClaimed) && exceeds(farmLossClaimed, fld_141))),
            "Restricted farm loss at field 25200 in T1 requires a farming profit in the tax year, and the net farming income cannot be less than the restricted farm loss.");
    m.addIf(pos(fld_Section31FarmLoss_LYA) && exceeds(farmLossClaimed, fld_Section31FarmLoss_LYA),
            "The carryforward amount of section 31 farming loss, entered in field 25200, exceeds the max entered in Last Year Amount wizard.");
    m.addIf(nz(m_ws43700.fld_ws_5349) != nz(m_ws43700.fld_ws_5350),
            "In the supporting fields for field 43700 of T1, Quebec tax deducted and Income on which Quebec tax was withheld should be claimed at the same time.");
    m.addIf(exceeds(fld_220, fld_21999), "Field 22000 cannot be greater than field 21999.");
    m.addIf(exceeds(fld_244, fld_101), "Line 24400 on page 3 of T1 can NOT be greater than line 10100 on page 2 of T1.");
    const char* requiresAlso = "There is an amount in field %s, it requires an amount also in field %s.";
    if (nz(fld_24901) && zero(fld_249))
        m.add(format(requiresAlso, QStringLiteral("24901"), QStringLiteral("24900")));
    m.addIf(exceeds(fld_253, fld_127) && !IsDeceased(), "Field 253 can NOT be greater than field 127 on page 2 of T1.");
    if (nz(fld_25999) && zero(fld_127))
        m.add(format(requiresAlso, QStringLiteral("25999"), QStringLiteral("12700")));
    if (exceeds(fld_25999, fld_12701))
        m.add(format("The amount at field %s cannot be greater than the amount at field %s.",
                     QStringLiteral("25999"), QStringLiteral("12701")));
    m.addCount(ValidateFromSch1(flags, messages));

    // Credits, refund and balance
    m.addIf(prov == PROV_BC && exceeds(fld_ws_5308, fld_ws_5335),
            "BC logging tax cannot be greater than BC logging income, please revise the amount in supporting-field-dialog for logging credit on page 2 of Schedule 1.");
    m.addIf(exceeds(fld_468, FederalFigures::kEducatorSuppliesCap), "Educator supply amount at field 468 exceeds the maximum amount.");
    m.addIf(IsBankrupt() && pos(fld_448),
            "Pre-bankrupt tax return cannot claim CPP overpayment at filed 44800 on last page of T1.");
    m.addIf(IsBankrupt() && pos(fld_450),
            "Pre-bankrupt tax return cannot claim EI overpayment at filed 45000 on last page of T1.");
    m.addIf(IsBankrupt() && pos(fld_452),
            "Pre-bankrupt tax return cannot claim refundable medical expense supplement at field 452 on page 4 of T1.");
    return int(m.count());
}

long TaxData_T1New::ValidateFromSch1(unsigned char, std::list<CString>& messages)
{
    MessageSink m(messages);
    const ENUMTYPE_PROVINCE prov = getMainTaxProvince();
    m.addIf(nz(fld_303) && nz(fld_30400), "Field 30300 and 30400 in Schedule 5 can NOT be claimed at the same time.");
    m.addIf(exceeds(fld_30499, 22), "Field 30499 cannot be greater than 22.");
    m.addIf(nz(fld_31220) && nz(fld_31240), "Field 31220 and 31240 cannot be claimed at the same time.");
    m.addIf(nz(fld_10105) && (nz(fld_31220) || nz(fld_31240)),
            "Field 10105 is claimed, so you cannot claim field 31220 or 31240.");
    // Only the first three transfer worksheets are compared.
    const int d0 = m_ws318Dep[0].fld_depIndex, d1 = m_ws318Dep[1].fld_depIndex, d2 = m_ws318Dep[2].fld_depIndex;
    if ((d0 > 0 && (d0 == d1 || d0 == d2)) || (d1 > 0 && d1 == d2))
        m.add(format("A dependant is claimed twice for %s, please correct it.", QStringLiteral("field 31800")));
    m.addIf(m_medExpInfo.fld_disabled_nodisablityclaim != 0
                && exceeds(m_medExpInfo.fld_medexp_attcare, FederalFigures::kAttendantCareCap)
                && m_ws31600.fld_ws316_claim.isChecked(),
            withFigures(QStringLiteral("Disability amount can not be claimed since tax payer chose to claim more than "
                                       "${attendantCareMax} in attendant care cost."),
                        {{"attendantCareMax", FederalFigures::kAttendantCareCap}}));
    const bool loggingTaxTooHigh = exceeds(m_wsLogging.fld_loggingtax, m_wsLogging.fld_loggingincome);
    m.addIf(prov == PROV_BC && loggingTaxTooHigh,
            "Logging tax can NOT be greater than logging income. Please correct the amount in supporting fields dialog below line 40600.");
    m.addIf(prov == PROV_QC && loggingTaxTooHigh,
            "Logging tax can NOT be greater than logging income. Please correct the amount in supporting fields dialog following line 406 in Schedule 1.");
    return m.count();
}

void TaxData_T1New::Warning(std::list<CString>& warnings)
{
    MessageSink w(warnings);
    w.addIf(blank(fld_FirstName), "Please confirm that tax payer has no first name.");
    w.addIf(fld_m_bMarritalChange.isChecked(),
            "Since your marital status has changed, your benefit and credit payments may be impacted if you did not previously inform the Canada Revenue Agency (CRA). The CRA will send you a redetermination notice if a recalculation determines that you were paid too much or too little. You can go to the benefits calculator to estimate any potential changes to your payments.");
    if (IsDeceased()) {
        CString fullName;
        ConstructFullName(fullName);
        w.add(format("Please confirm this return is for a deceased. Tax payer's name is [%s], and date of death is [%s].",
                     fullName, GetDateStr(fld_DOD.date(), 2)));
    }
    const bool immigrant = IsImmigrant();
    const bool emigrant = IsEmmigrant();
    w.addIf(immigrant, "Please confirm this is a return for a new immigrant in the tax year.");
    w.addIf(immigrant && zero(m_ws15000.fld_5292),
            "Please confirm your Canadian sourced non-resident income, entered as supporting field 52920 for field 15000 of T1, is zero.");
    w.addIf(immigrant && zero(m_ws15000.fld_5293),
            "Please confirm your foreign sourced non-resident income, entered as supporting field 52930 for field 15000 of T1, is zero.");
    w.addIf(emigrant, "Please confirm this is a return for a departure emigrant in the tax year.");
    const bool residentOnlyIncome = nz(fld_113) || nz(fld_114) || nz(fld_115) || nz(fld_119) || nz(fld_126) || nz(fld_129);
    w.addIf(residentOnlyIncome && immigrant,
            "Since you have indicated that you are an immigrant of Canada, please ensure that only the income earned while living in Canada, after your date of entry, is claimed at field 11300, 11400, 11500, 11900, 12600, or 12900 of T1");
    w.addIf(residentOnlyIncome && !immigrant && emigrant,
            "Since you have indicated that you are an emigrant of Canada, please ensure that only the income earned while living in Canada, before your date of departure, is claimed at field 11300, 11400, 11500, 11900, 12600, or 12900 of T1");
    if ((fld_bBankrupt.isChecked() || fld_bPostBankrupt.isChecked()) && fld_BankruptDate.getYear() != kYear)
        w.add(notInTaxYear("date of Bankruptcy"));
    const bool spouseWhileImmigrant = CanClaimSpouse() && immigrant;
    w.addIf(spouseWhileImmigrant && zero(m_wsSpouseInc.fld_5263),
            "Please confirm, field 52630, your spouse's net income while tax payer is living in Canada is zero.");
    w.addIf(spouseWhileImmigrant && zero(m_wsSpouseInc.fld_5267),
            "Please confirm your spouse's net income while tax payer is living outside of Canada, field 5267, is zero.");
    w.addIf(nz(fld_130),
            "Please confirm field 13000 may contain a recovery of exploration and development expenses (line 12 of Form T936) or other property income (line 11 of Form T936). If so, They are reported properly in form T936.");
    w.addIf(nz(fld_232),
            "There is an entry at line 23200. Please note that if any portion of the amount at line 23200 includes a deduction for Federal COVID-19 benefits received in a prior year and repaid in 2024, the total amount of Federal COVID-19 benefits repaid in 2024 can only be claimed as a deduction on tax payer's 2024 tax return. No amount can be claimed on the return for the year in which the Federal COVID-19 benefits were received.");
    WarningFromSch1(warnings);
    w.addIf(exceeds(fld_448, kOverpaymentReviewLevel) || exceeds(fld_450, kOverpaymentReviewLevel),
            "T1 Field 44800/45000 is greater than $750, please verify T4 slip's amounts are correctly entered.");
}

int TaxData_T1New::WarningFromSch1(std::list<CString>& warnings)
{
    if (m_medExpInfo.fld_disabled_nodisablityclaim == 0)
        return 0;
    warnings.push_back(CString(
        "Please confirm that you are claiming attendant care amount over federal/provincial limit and you are eligible to do so according to CRA tax regulation."));
    return 1;
}

bool isAlphabeticStr(const CString& text, int length)
{
    if (text.length() != length)
        return false;
    for (const QChar c : text)
        if (c.unicode() > 0x7f || !isAlphabetic(char(c.unicode())))
            return false;
    return true;
}
