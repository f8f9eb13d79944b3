#include "StatementChecks.h"
#include "Checks.h"
#include "DateUtil.h"
#include "Money.h"

namespace {
constexpr int kMaxPeriodMonths = 12;
constexpr int kMaxPartnerNameLength = 30;
constexpr double kFullShare = 100.0;
} // namespace

namespace StatementChecks {

void identificationNumbers(const CStringField& businessNumber, const CStringField& taxShelter,
                           const CStringField& partnership, std::list<CString>& messages)
{
    if (!businessNumber.GetTrimedString().isEmpty() && !CheckGSTAccountNumber(businessNumber.GetTrimedString()))
        messages.push_back(QStringLiteral("Business number has the format of 123456789RT0001."));
    if (!taxShelter.GetTrimedString().isEmpty() && !CheckTaxShelterNumber(taxShelter.GetTrimedString()))
        messages.push_back(QStringLiteral("Tax shelter number has the format of TS999999."));
    if (!partnership.GetTrimedString().isEmpty() && !CheckPartnershipNumber(partnership.GetTrimedString()))
        messages.push_back(QStringLiteral("Partnership ID is a 9 digit number."));
}

bool validPeriod(const CDateField& begin, const CDateField& end)
{
    const int startYear = begin.getYear();
    return (startYear == kTaxYear - 1 || startYear == kTaxYear) && end.getYear() == kTaxYear
           && begin.date() < end.date() && GetMonthsBetween(begin, end) <= kMaxPeriodMonths;
}

bool holdsInvalidCharacters(std::initializer_list<const CStringField*> texts)
{
    for (const CStringField* f : texts)
        if (StringHasChars(f->str(), kInvalidCharacters))
            return true;
    return false;
}

bool partnerNamesInvalid(const std::vector<Partner>& partners)
{
    for (const Partner& p : partners)
        if (holdsInvalidCharacters({&p.firstName, &p.lastName}))
            return true;
    return false;
}

void partnerShares(double ownPercent, const std::vector<Partner>& partners, std::list<CString>& messages,
                   bool limitNameLength)
{
    double total = ownPercent;
    for (const Partner& p : partners)
        total += p.percent;
    if (ExceedsAmount(total, kFullShare))
        messages.push_back(QStringLiteral("The total of partners' ownership percentage is more than 100%."));
    const QString zeroShare = QStringLiteral("Tax payer's ownership or partner's ownership percentage can NOT be zero.");
    for (const Partner& p : partners)
        if ((!p.firstName.IsEmptyIfRemoveBlank() || !p.lastName.IsEmptyIfRemoveBlank()) && IsZeroAmount(p.percent))
            messages.push_back(zeroShare);
    if (IsZeroAmount(ownPercent))
        messages.push_back(zeroShare);
    for (size_t n = 1; n <= partners.size(); ++n) {
        const Partner& p = partners[n - 1];
        if (!IsPositiveAmount(p.percent))
            continue;
        if (p.lastName.IsEmptyIfRemoveBlank())
            messages.push_back(
                QStringLiteral("Partner's firstname or lastname, or business name is missing at row %1.").arg(n));
        if (limitNameLength
            && (p.firstName.str().length() > kMaxPartnerNameLength || p.lastName.str().length() > kMaxPartnerNameLength))
            messages.push_back(
                QStringLiteral("Make sure co-owner %1 first/last name length is less than 30 characters").arg(n));
    }
}

} // namespace StatementChecks
