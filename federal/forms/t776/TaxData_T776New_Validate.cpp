// The T776 checks before filing: identification, fiscal period, ownership,
// co-owners and immediate expensing.
#include "Checks.h"
#include "CodeLists.h"
#include "Money.h"
#include "StatementChecks.h"
#include "TaxData_T776New.h"

int TaxData_T776New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    auto add = [&messages](const QString& text) { messages.push_back(text); };

    StatementChecks::identificationNumbers(fld_GSTNumber, fld_taxshelter_ID, fld_partnership_ID, messages);
    if (fld_addr.IsEmptyIfRemoveBlank() || fld_postcode.IsEmptyIfRemoveBlank() || fld_cityprov.IsEmptyIfRemoveBlank())
        add(QStringLiteral("Please enter the address, city, province and postcode of the rental business."));
    if (!CheckNAICS(fld_industrycode.str().toUtf8().constData()))
        add(QStringLiteral("The industry code %1 is empty or invalid.").arg(fld_industrycode.str()));
    if (!CheckCAPostCode(fld_postcode.str().toUtf8().constData()))
        add(QStringLiteral("Postal code should be in format of ANA NAN, leaving a space in the middle."));
    // Rental properties have a December 31 year-end.
    if (!StatementChecks::validPeriod(fld_begindate, fld_enddate))
        add(QStringLiteral("Invalid business period dates were entered in form T776."));
    if (!fld_bReviewSupportFld.isChecked())
        add(QStringLiteral("Please review the supporting field for net rental income. Check the checkbox of "
                           "reviewing supporting fields on page 1 of form T776."));
    CString address = fld_addr.str(), city = fld_cityprov.str();
    if (StatementChecks::holdsInvalidCharacters(
            {&fld_partnership_ID, &fld_taxshelter_ID, &fld_businessname, &fld_addr, &fld_cityprov})
        || !CheckAddress(address) || !CheckAddress(city))
        add(QStringLiteral("Business name/address, business number, partnership ID and tax shelter ID have invalid "
                           "characters."));
    std::vector<StatementChecks::Partner> coOwners;
    for (const CoOwner& c : m_coOwners)
        coOwners.push_back({c.firstName, c.lastName, c.percent});
    if (StatementChecks::partnerNamesInvalid(coOwners))
        add(QStringLiteral("Co-owner's name have invalid characters."));
    if (IsZeroAmount(fld_ownership_percent))
        add(QStringLiteral("Rental ownership percentage on page 1 must be greater than zero."));
    StatementChecks::partnerShares(fld_ownership_percent, coOwners, messages);
    CcaSchedule::checkImmediateExpensing(m_areaA, kAreaARows, fld_epop_limit, messages);
    return int(messages.size() - before);
}
