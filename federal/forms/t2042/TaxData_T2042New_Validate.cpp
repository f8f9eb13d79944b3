// The T2042 checks before filing: identification, address, industry code,
// fiscal period, accounting method, the review box, ownership and partners.
#include "Checks.h"
#include "CodeLists.h"
#include "Money.h"
#include "StatementChecks.h"
#include "TaxData_T2042New.h"

namespace {
// The filing's farm name and street text fields are this long.
constexpr int kMaxFarmNameLength = 24;
constexpr int kMaxStreetTextLength = 49;
// fld_accountmethod
constexpr int kCash = 1;
} // namespace

int TaxData_T2042New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    auto add = [&messages](const QString& text) { messages.push_back(text); };

    if (fld_farmname.IsEmptyIfRemoveBlank())
        add(QStringLiteral("Please enter the farm name."));
    if (fld_farmname.str().length() > kMaxFarmNameLength)
        add(QStringLiteral("Farm name is too long, make it shorter than 24 letters including spaces."));
    StatementChecks::identificationNumbers(fld_GSTNumber, fld_taxshelterID, fld_partnerID, messages);
    if (fld_farmaddr.IsEmptyIfRemoveBlank() || fld_town.IsEmptyIfRemoveBlank())
        add(QStringLiteral("Please enter the address, city, province and postcode of the farm business."));
    if (fld_postcode.IsEmptyIfRemoveBlank() || !CheckCAPostCode(fld_postcode.str().toUtf8().constData()))
        add(QStringLiteral("Postal code should be in format of ANA NAN, leaving a space in the middle."));
    if (getEfileFarmAddress().length() > kMaxStreetTextLength)
        add(QStringLiteral("Farm street/city/province address can not be more than 50 characters."));
    // The code as stored: a leading blank makes it unknown.
    if (!CheckNAICS(fld_industrycode.str().toUtf8().constData()))
        add(QStringLiteral("The industry code %1 is empty or invalid.").arg(fld_industrycode.str()));
    // The statement reports the fiscal period ending in the tax year.
    if (!StatementChecks::validPeriod(fld_beginperiod, fld_endperiod))
        add(QStringLiteral("Invalid business period dates were entered in form T2042."));
    if (fld_accountmethod < 0)
        add(QStringLiteral("Please choose the accounting method on page 1."));
    const bool inventoryAdjusted = IsNonZeroAmount(fld_9937) || IsNonZeroAmount(fld_9938)
                                   || IsNonZeroAmount(fld_9941) || IsNonZeroAmount(fld_9942);
    if (fld_accountmethod != kCash && inventoryAdjusted)
        add(QStringLiteral("Accounting method should be Cash since field 9937, 9938, 9941, and/or 9942 is claimed."));
    if (!fld_bReviewSupportFld.isChecked())
        add(QStringLiteral("Please review the supporting fields for net farm income. Check the checkbox of "
                           "reviewing supporting fields on page 1 of form T2042."));
    if (IsZeroAmount(fld_percentowner))
        add(QStringLiteral("Farming ownership percentage on page 1 must be greater than zero."));
    CString address = fld_farmaddr.str();
    CString town = fld_town.str();
    if (StatementChecks::holdsInvalidCharacters({&fld_partnerID, &fld_farmname, &fld_farmaddr, &fld_town})
        || !CheckAddress(address) || !CheckAddress(town))
        add(QStringLiteral("Farm name/address, business number and partnership ID have invalid characters."));
    std::vector<StatementChecks::Partner> partners;
    for (const CoOwner& c : m_coOwners)
        partners.push_back({c.firstName, c.lastName, c.percent});
    if (StatementChecks::partnerNamesInvalid(partners))
        add(QStringLiteral("Partner's name have invalid characters."));
    StatementChecks::partnerShares(fld_percentowner, partners, messages, false);
    // Line 9659 is never below zero: the filed income lines must add up to it.
    if (grossIncomeLines() <= -kMoneyMargin)
        add(QStringLiteral("The income lines of Part 3 add up to less than zero. Gross income (line 9659) cannot "
                           "be negative: please correct the negative amounts."));
    CcaSchedule::checkImmediateExpensing(m_areaA, kAreaARows,
                                         CcaSchedule::immediateExpensingLimit(fld_elect_105 == 0, m_epops[0].percent),
                                         messages);
    return int(messages.size() - before);
}
