// The T1163 checks before filing, in the order of the statement: contact,
// farming information, the farm, ownership, codes, review and partners; and
// the questions put before filing.
#include "Checks.h"
#include "CodeLists.h"
#include "DateUtil.h"
#include "Money.h"
#include "StatementChecks.h"
#include "TaxData_T1163New.h"
#include <QRegularExpression>

namespace {
constexpr int kMaxFarmNameLength = 24;
constexpr int kCash = 1;
constexpr int kAccrual = 0;
constexpr int kPartnership = 1;
constexpr int kNo = 1;
// Partner rows the page offers; stored rows beyond count only in the total.
constexpr int kPartnerRowsChecked = 5;
constexpr int kLastProvince = 13;

bool validPin(const CString& pin) { return QRegularExpression(QStringLiteral("^[0-9]{8}$")).match(pin).hasMatch(); }
bool validPhone(const CStringField& phone) { return CheckPhoneFlatEditNumber(phone.str(), true); }
bool isNonZero(double v) { return IsNonZeroAmount(v); }
} // namespace

int TaxData_T1163New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    auto add = [&messages](const QString& text) { messages.push_back(text); };
    const bool contact = fld_hasContact.isChecked();

    if (ChkPhoneStrHasSomething(fld_fax.str()) && !validPhone(fld_fax))
        add(QStringLiteral("Telephone and/or fax number is not correct."));
    if (contact && (fld_contact_fn.IsEmptyIfRemoveBlank() || fld_contact_ln.IsEmptyIfRemoveBlank()))
        add(QStringLiteral("Please complete contact person firstname and lastname."));
    if (contact && fld_iContactProv < 1)
        add(QStringLiteral("The province of contact person is not answered."));
    if (contact && fld_iContactProv > kLastProvince)
        add(QStringLiteral("The province of contact person is not a province or territory."));
    // A contact number left as the empty pattern is not checked.
    auto badContactPhone = [this](const CStringField& phone) {
        return ChkPhoneStrHasSomething(phone.str()) && !validPhone(phone);
    };
    if (contact && (badContactPhone(fld_contact_tel) || badContactPhone(fld_contact_fax)))
        add(QStringLiteral("Contact person's telephone and/or fax number is not correct."));
    if (fld_CompleteCycle < 0)
        add(QStringLiteral("Answer whether a production cycle on at least one of the commodities was completed."));
    if (fld_CompleteCycle == kNo && fld_UnableDisaster == -1)
        add(QStringLiteral("Answer whether you are unable to complete a production cycle due to disaster circumstances."));
    if (fld_bPublicOfficer < 0)
        add(QStringLiteral("Answer whether any current or former federal public office holder or employee of "
                           "Agriculture and Agri-Food Canada participated in the preparation of this form."));
    if (fld_farmsteadprov == 0)
        add(QStringLiteral("Please choose the province of main farmstead on page 1."));
    else if (fld_farmsteadprov < 0 || fld_farmsteadprov > kLastProvince)
        add(QStringLiteral("The province of main farmstead on page 1 is not a province or territory."));
    if (fld_farmname.IsEmptyIfRemoveBlank() || fld_farmname.str().trimmed().length() > kMaxFarmNameLength)
        add(QStringLiteral("Please enter the farm name and make sure the name is less than 24 characters."));
    if (fld_addr.IsEmptyIfRemoveBlank() || fld_postcode.IsEmptyIfRemoveBlank())
        add(QStringLiteral("Please enter the address and postcode of the farm."));
    if (fld_soleowner < 0)
        add(QStringLiteral("Please specify the ownership type on page 2."));
    bool noPartnerPin = true;
    for (int n = 0; n < kPartnerRowsChecked; ++n)
        noPartnerPin = noPartnerPin && m_partners[n].pin.IsEmptyIfRemoveBlank();
    if (fld_soleowner == kPartnership && noPartnerPin)
        add(QStringLiteral("Fill the partnership name, number and partner information on page 4."));
    if (!fld_partnernumber.IsEmptyIfRemoveBlank() && !CheckPartnershipNumber(fld_partnernumber.str()))
        add(QStringLiteral("Invalid partnership number was entered. It should be of format NNNNNNNNN."));
    if (fld_soleowner == kPartnership && fld_partnernumber.IsEmptyIfRemoveBlank())
        add(QStringLiteral("Please enter partnership number on page 4, and make sure it's in format NNNNNNNNN."));
    if (fld_accountmethod != kAccrual && fld_accountmethod != kCash)
        add(QStringLiteral("Select the accounting method on page 2."));
    if (fld_accountmethod != kCash
        && (isNonZero(fld_9937) || isNonZero(fld_9938) || isNonZero(fld_9941) || isNonZero(fld_9942)))
        add(QStringLiteral("Accounting method should be Cash since field 9937, 9938, 9941, and/or 9942 is claimed."));
    // The code as stored goes into the text as an argument, never as a format.
    if (!CheckNAICS(fld_industry_code.str().toUtf8().constData()))
        add(QStringLiteral("The industry code %1 is empty or invalid.").arg(fld_industry_code.str()));
    if (!validPin(fld_NISA_number.str()))
        add(QStringLiteral("AgriStability and AgriInvest PIN is invalid, make sure it's 8 digits."));
    if (!StatementChecks::validPeriod(fld_beginperiod, fld_endperiod))
        add(QStringLiteral("Invalid business period dates were entered."));
    if (!fld_contact_postcode.str().isEmpty() && !CheckCAPostCode(fld_contact_postcode.str().toUtf8().constData()))
        add(QStringLiteral("Postal code should be in format of ANA NAN, leaving a space in the middle."));
    if (!CheckCAPostCode(fld_postcode.str().toUtf8().constData()))
        add(QStringLiteral("Postal code should be in format of ANA NAN, leaving a space in the middle."));
    validateCodes(messages);
    if (!fld_bReviewSupportFld.isChecked())
        add(QStringLiteral("Please review the supporting fields for net farm income. Check the checkbox of reviewing "
                           "supporting fields on page 4."));
    CString farmAddress = fld_addr.str();
    if (StatementChecks::holdsInvalidCharacters({&fld_BusinessNumber, &fld_partnernumber, &fld_farmname, &fld_addr})
        || !CheckAddress(farmAddress))
        add(QStringLiteral("Farm name/address, business number and partnership ID have invalid characters."));
    CString contactAddress = fld_contact_addr.str();
    if (StatementChecks::holdsInvalidCharacters({&fld_contact_fn, &fld_contact_ln, &fld_contact_addr, &fld_contact_city})
        || !CheckAddress(contactAddress))
        add(QStringLiteral("AgriStability and AgriInvest contact person's name, address and city have invalid characters."));
    validatePartners(messages);
    return int(messages.size() - before);
}

void TaxData_T1163New::validateCodes(std::list<CString>& messages)
{
    InitCAISList();
    if (g_T1163_Commodity_List.empty()) {
        // Without the list no code can be judged: one message, not one per row.
        messages.push_back(QStringLiteral("The list of AgriStability commodity codes could not be read. Please "
                                          "reinstall the program."));
    } else {
        auto invalidCode = [](auto& rows) {
            for (auto& row : rows) {
                CString code = row.code.str();
                if (!IsValidT1163CommodityOrProgramPaymentCode(code))
                    return true;
            }
            return false;
        };
        if (invalidCode(m_sales))
            messages.push_back(QStringLiteral("There is invalid commodity or program payment code in page 2 section 4."));
        if (invalidCode(m_purchases))
            messages.push_back(QStringLiteral("There is invalid commodity or program payment code in page 3 section 5."));
    }
    // Messages in the order of the form: a missing code of either section
    // follows the invalid ones.
    auto missingCode = [](auto& rows, int first) {
        for (int n = first; n < int(std::size(rows)); ++n)
            if (IsNonZeroAmount(rows[n].amount) && rows[n].code.str().isEmpty())
                return true;
        return false;
    };
    if (missingCode(m_sales, 0))
        messages.push_back(QStringLiteral("Some qualifying commodities and program payments code is missing."));
    if (missingCode(m_purchases, 1))  // row 1 is the fixed point-of-sale row
        messages.push_back(QStringLiteral("Some qualifying commodities and repayments of program benefits code is missing."));
}

void TaxData_T1163New::validatePartners(std::list<CString>& messages)
{
    auto add = [&messages](const QString& text) { messages.push_back(text); };
    bool badCharacters = false;
    std::list<CString> pins;
    for (int n = 0; n < kPartnerRowsChecked; ++n) {
        const Partner& p = m_partners[n];
        badCharacters = badCharacters
                        || StatementChecks::holdsInvalidCharacters({&p.pin, &p.firstName, &p.lastName, &p.businessName});
        if (!p.pin.IsEmptyIfRemoveBlank())
            pins.push_back(p.pin.str());
    }
    pins.push_back(fld_NISA_number.str());
    if (badCharacters)
        add(QStringLiteral("Partner's names and numbers have invalid characters."));
    std::list<CString> ignored;
    if (!CheckIfAllSomeStringsAreSame(pins, ignored))
        add(QStringLiteral("Duplicate partners' PIN. numbers were entered."));
    // Every stored row counts in the total, also the rows the page shows read-only.
    double total = fld_yourshare;
    for (const Partner& p : m_partners)
        total += p.share;
    if ((total < 99.9995 && 99.9995 - total >= kMoneyMargin) || (total > 100.0 && total - 100.0 >= kMoneyMargin))
        add(QStringLiteral("The total of all partners' ownership percentage doesn't equal 100 percent."));
    const QString zeroShare = QStringLiteral("Tax payer's ownership or partner's ownership percentage can NOT be zero.");
    for (int n = 0; n < kPartnerRowsChecked; ++n) {
        const Partner& p = m_partners[n];
        const bool named = !p.firstName.IsEmptyIfRemoveBlank() || !p.lastName.IsEmptyIfRemoveBlank()
                           || !p.businessName.IsEmptyIfRemoveBlank();
        if (named && IsZeroAmount(p.share))
            add(zeroShare);
    }
    if (IsZeroAmount(fld_yourshare))
        add(zeroShare);
    for (int n = 0; n < kPartnerRowsChecked; ++n) {
        const Partner& p = m_partners[n];
        if (p.share < kMoneyMargin)
            continue;
        if (p.businessName.IsEmptyIfRemoveBlank() && (p.firstName.IsEmptyIfRemoveBlank() || p.lastName.IsEmptyIfRemoveBlank()))
            add(QStringLiteral("Partner's firstname or lastname, or business name is missing at row %1.").arg(n + 1));
        if (p.pin.IsEmptyIfRemoveBlank())
            add(QStringLiteral("Partner's PIN at row %1 is empty.").arg(n + 1));
        else if (!validPin(p.pin.str()))
            add(QStringLiteral("Partner's PIN at row %1 invalid").arg(n + 1));
    }
}

void TaxData_T1163New::Warning(std::list<CString>& warnings)
{
    if (fld_NISA_number.str().compare(QLatin1String("00000000"), Qt::CaseInsensitive) == 0)
        warnings.push_back(QStringLiteral("Please confirm you want the AgriStability and AgriInvest PIN entered as 8 "
                                          "zeros on page 1 of form T1163?"));
    // Home capital cost allowance entered both as part of the class claims and
    // among the home expenses comes off line 9936 twice.
    if (IsNonZeroAmount(fld_cca_usehome) && IsNonZeroAmount(fld_areaB_CCA))
        warnings.push_back(QStringLiteral("Form T1163: capital cost allowance for the business use of your home is "
                                          "entered both as the personal part of the claims and among the home "
                                          "expenses, so it is taken off line 9936 twice. Do you want to file it as it "
                                          "is?"));
}
