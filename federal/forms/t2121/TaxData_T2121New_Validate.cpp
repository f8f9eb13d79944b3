// The T2121 checks before filing: identification, fiscal period, the review
// box, ownership, partners and immediate expensing.
#include "Checks.h"
#include "CodeLists.h"
#include "Money.h"
#include "StatementChecks.h"
#include "TaxData_T2121New.h"

namespace {
// What the fishing statement's numbers and names cannot hold.
constexpr const char* kBannedCharacters = "*!";

bool holdsBanned(std::initializer_list<const CStringField*> texts)
{
    for (const CStringField* f : texts)
        if (StringHasChars(f->str(), kBannedCharacters))
            return true;
    return false;
}
} // namespace

int TaxData_T2121New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    auto add = [&messages](const QString& text) { messages.push_back(text); };

    if (fld_boatname.IsEmptyIfRemoveBlank())
        add(QStringLiteral("Please enter the boat name."));
    if (!fld_GSTNumber.IsEmptyIfRemoveBlank() && !CheckGSTAccountNumber(fld_GSTNumber.GetTrimedString()))
        add(QStringLiteral("Business number has the format of 123456789RT0001."));
    if (fld_accountmethod < 0)
        add(QStringLiteral("Please choose the accounting method on page 1."));
    if (!fld_taxshelterID.GetTrimedString().isEmpty() && !CheckTaxShelterNumber(fld_taxshelterID.GetTrimedString()))
        add(QStringLiteral("Tax shelter number has the format of TS999999."));
    if (!fld_partnerID.GetTrimedString().isEmpty() && !CheckPartnershipNumber(fld_partnerID.GetTrimedString()))
        add(QStringLiteral("Partnership ID is a 9 digit number."));
    // The code as stored: a leading blank makes it unknown.
    if (!CheckNAICS(fld_industrycode.str().toUtf8().constData()))
        add(QStringLiteral("The industry code %1 is empty or invalid.").arg(fld_industrycode.str()));
    // The statement reports the fiscal period ending in the tax year.
    if (!StatementChecks::validPeriod(fld_beginperiod, fld_endperiod))
        add(QStringLiteral("Invalid business period dates were entered in form T2121."));
    if (!fld_bReviewSupportFld.isChecked())
        add(QStringLiteral("Please review the supporting fields for net fishing income. Check the checkbox of "
                           "reviewing supporting fields on page 1 of form T2121."));
    if (IsZeroAmount(fld_percentowner))
        add(QStringLiteral("Fishing ownership percentage on page 1 must be greater than zero."));
    if (holdsBanned({&fld_partnerID, &fld_taxshelterID, &fld_boatname}))
        add(QStringLiteral("Boat name, business number and partnership ID have invalid characters."));
    std::vector<StatementChecks::Partner> partners;
    bool bannedInNames = false;
    for (const CoOwner& c : m_coOwners) {
        partners.push_back({c.firstName, c.lastName, c.percent});
        bannedInNames = bannedInNames || holdsBanned({&c.firstName, &c.lastName});
    }
    if (bannedInNames)
        add(QStringLiteral("Partner's name have invalid characters."));
    StatementChecks::partnerShares(fld_percentowner, partners, messages, false);
    CcaSchedule::checkImmediateExpensing(m_areaA, kAreaARows,
                                         CcaSchedule::immediateExpensingLimit(fld_elect_105 == 0, m_epops[0].percent),
                                         messages);
    return int(messages.size() - before);
}
