// The T2125 checks before filing: identification, fiscal period, ownership,
// partners, websites, immediate expensing and the T1139.
#include "Checks.h"
#include "CodeLists.h"
#include "Money.h"
#include "StatementChecks.h"
#include "TaxData_T2125_New.h"

namespace {
constexpr int kMaxBusinessNameLength = 24;
constexpr int kMaxCountedWebsites = 5;

bool isBlank(const CStringField& f) { return f.IsEmptyIfRemoveBlank(); }
} // namespace

int TaxData_T2125_New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    auto add = [&messages](const QString& text) { messages.push_back(text); };

    if (fld_IsBusiOrProf != 0 && fld_IsBusiOrProf != 1)
        add(QStringLiteral("Please choose if it's for business or professional income."));
    if (fld_businessname.str().isEmpty())
        add(QStringLiteral("Please enter the business name."));
    if (fld_businessname.str().length() > kMaxBusinessNameLength)
        add(QStringLiteral("Please shorten the business name to no more than 24 letters."));
    StatementChecks::identificationNumbers(fld_GSTNumber, fld_taxshelter_num, fld_partnerID, messages);
    if (isBlank(fld_businessaddr) || isBlank(fld_town))
        add(QStringLiteral("Please enter the address, city, province and postcode of the business."));
    if (isBlank(fld_postcode) || !CheckCAPostCode(fld_postcode.str().toUtf8().constData()))
        add(QStringLiteral("Postal code should be in format of ANA NAN, leaving a space in the middle."));
    if (!CheckNAICS(fld_industrycode.str().toUtf8().constData()))
        add(QStringLiteral("The industry code %1 is empty or invalid.").arg(fld_industrycode.str()));

    if (!StatementChecks::validPeriod(fld_beginperiod, fld_endperiod))
        add(QStringLiteral("Invalid business period dates were entered in form T2125 or Commission."));
    if (IsZeroAmount(fld_percentowner))
        add(QStringLiteral("Business ownership percentage on page 1 must be greater than zero."));
    if (StatementChecks::holdsInvalidCharacters(
            {&fld_partnerID, &fld_taxshelter_num, &fld_businessname, &fld_businessaddr, &fld_town}))
        add(QStringLiteral("Business name/address, business number, partnership ID and tax shelter ID have invalid characters."));
    CString address = fld_businessaddr.str(), town = fld_town.str();
    if (!CheckAddress(address) || !CheckAddress(town))
        add(QStringLiteral("Business address or city name is invalid."));
    std::vector<StatementChecks::Partner> partners;
    for (const CoOwner& c : m_coOwners)
        partners.push_back({c.firstName, c.lastName, c.percent});
    if (StatementChecks::partnerNamesInvalid(partners))
        add(QStringLiteral("Partner's name have invalid characters."));

    const int websites = int(fld_websites.value());
    int addresses = 0;
    for (const CStringField* f : {&fld_http_1, &fld_http_2, &fld_http_3, &fld_http_4, &fld_http_5})
        addresses += isBlank(*f) ? 0 : 1;
    if (addresses != websites && websites <= kMaxCountedWebsites)
        add(QStringLiteral("Income-related website count is entered incorrectly."));
    if (fld_8000 <= -kMoneyMargin)
        add(QStringLiteral("Field 8000 on page 1 cannot be negative."));
    StatementChecks::partnerShares(fld_percentowner, partners, messages);
    CcaSchedule::checkImmediateExpensing(m_areaA, kAreaARows,
                                         CcaSchedule::immediateExpensingLimit(fld_elect_105 == 0, m_epops[0].percent),
                                         messages);
    if (fld_bT1139.isChecked() && !fld_t1139_sin.GetTrimedString().isEmpty() && !CheckSIN(fld_t1139_sin.str()))
        add(QStringLiteral("The social insurance number on form T1139 is not valid."));
    return int(messages.size() - before);
}
