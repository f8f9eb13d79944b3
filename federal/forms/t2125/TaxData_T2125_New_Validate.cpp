// The T2125 checks before filing: identification, fiscal period, ownership,
// partners, websites, immediate expensing and the T1139.
#include "Checks.h"
#include "CodeLists.h"
#include "DateUtil.h"
#include "Money.h"
#include "TaxData_T2125_New.h"

namespace {
constexpr int kMaxBusinessNameLength = 24;
constexpr int kMaxPartnerNameLength = 30;
constexpr int kMaxPeriodMonths = 12;
constexpr int kMaxCountedWebsites = 5;
constexpr double kFullShare = 100.0;
const char* const kInvalidCharacters = "|@%^:;\"?~";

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
    if (!fld_GSTNumber.GetTrimedString().isEmpty() && !CheckGSTAccountNumber(fld_GSTNumber.str()))
        add(QStringLiteral("Business number has the format of 123456789RT0001."));
    if (!fld_taxshelter_num.GetTrimedString().isEmpty() && !CheckTaxShelterNumber(fld_taxshelter_num.str()))
        add(QStringLiteral("Tax shelter number has the format of TS999999."));
    if (!fld_partnerID.GetTrimedString().isEmpty() && !CheckPartnershipNumber(fld_partnerID.str()))
        add(QStringLiteral("Partnership ID is a 9 digit number."));
    if (isBlank(fld_businessaddr) || isBlank(fld_town))
        add(QStringLiteral("Please enter the address, city, province and postcode of the business."));
    if (isBlank(fld_postcode) || !CheckCAPostCode(fld_postcode.str().toUtf8().constData()))
        add(QStringLiteral("Postal code should be in format of ANA NAN, leaving a space in the middle."));
    if (!CheckNAICS(fld_industrycode.str().toUtf8().constData()))
        add(QStringLiteral("The industry code %1 is empty or invalid.").arg(fld_industrycode.str()));

    // A 2024 statement covers a fiscal period that ends in 2024.
    const int startYear = fld_beginperiod.getYear();
    if ((startYear != kTaxYear - 1 && startYear != kTaxYear) || fld_endperiod.getYear() != kTaxYear
        || !(fld_beginperiod.date() < fld_endperiod.date())
        || GetMonthsBetween(fld_beginperiod, fld_endperiod) > kMaxPeriodMonths)
        add(QStringLiteral("Invalid business period dates were entered in form T2125 or Commission."));
    if (IsZeroAmount(fld_percentowner))
        add(QStringLiteral("Business ownership percentage on page 1 must be greater than zero."));
    bool invalid = false;
    for (const CStringField* f : {&fld_partnerID, &fld_taxshelter_num, &fld_businessname, &fld_businessaddr, &fld_town})
        invalid = invalid || StringHasChars(f->str(), kInvalidCharacters);
    if (invalid)
        add(QStringLiteral("Business name/address, business number, partnership ID and tax shelter ID have invalid characters."));
    CString address = fld_businessaddr.str(), town = fld_town.str();
    if (!CheckAddress(address) || !CheckAddress(town))
        add(QStringLiteral("Business address or city name is invalid."));
    bool invalidName = false;
    for (const CoOwner& c : m_coOwners)
        invalidName = invalidName || StringHasChars(c.firstName.str(), kInvalidCharacters)
                      || StringHasChars(c.lastName.str(), kInvalidCharacters);
    if (invalidName)
        add(QStringLiteral("Partner's name have invalid characters."));

    const int websites = int(fld_websites.value());
    int addresses = 0;
    for (const CStringField* f : {&fld_http_1, &fld_http_2, &fld_http_3, &fld_http_4, &fld_http_5})
        addresses += isBlank(*f) ? 0 : 1;
    if (addresses != websites && websites <= kMaxCountedWebsites)
        add(QStringLiteral("Income-related website count is entered incorrectly."));
    if (fld_8000 <= -kMoneyMargin)
        add(QStringLiteral("Field 8000 on page 1 cannot be negative."));
    double ownership = fld_percentowner;
    for (const CoOwner& c : m_coOwners)
        ownership += c.percent;
    if (ExceedsAmount(ownership, kFullShare))
        add(QStringLiteral("The total of partners' ownership percentage is more than 100%."));
    const QString zeroShare = QStringLiteral("Tax payer's ownership or partner's ownership percentage can NOT be zero.");
    for (const CoOwner& c : m_coOwners)
        if ((!isBlank(c.firstName) || !isBlank(c.lastName)) && IsZeroAmount(c.percent))
            add(zeroShare);
    if (IsZeroAmount(fld_percentowner))
        add(zeroShare);
    for (int n = 1; n <= kCoOwners; ++n) {
        const CoOwner& c = m_coOwners[n - 1];
        if (!IsPositiveAmount(c.percent))
            continue;
        if (isBlank(c.lastName))
            add(QStringLiteral("Partner's firstname or lastname, or business name is missing at row %1.").arg(n));
        if (c.firstName.str().length() > kMaxPartnerNameLength || c.lastName.str().length() > kMaxPartnerNameLength)
            add(QStringLiteral("Make sure co-owner %1 first/last name length is less than 30 characters").arg(n));
    }
    // Immediate expensing: within the year's limit, and not on the classes the measure leaves out.
    const double expensed = CcaSchedule::totalImmediateExpensing(m_areaA, kAreaARows);
    const double limit = CcaSchedule::immediateExpensingLimit(fld_elect_105 == 0, m_epops[0].percent);
    if (ExceedsAmount(expensed, limit))
        add(QStringLiteral("The immediate expensing claimed in column 9 (%1) is above the limit of %2.")
                .arg(expensed, 0, 'f', 2)
                .arg(limit, 0, 'f', 2));
    for (int n = 1; n <= kAreaARows; ++n) {
        const CcaClassRow& r = m_areaA[n - 1];
        if (IsPositiveAmount(r.immediateExpensing) && CcaSchedule::excludedFromImmediateExpensing(r.classNumber))
            add(QStringLiteral("Immediate expensing (column 9) cannot be claimed for class %1 on row %2 of Area A.")
                    .arg(r.classNumber.value())
                    .arg(n));
    }
    if (fld_bT1139.isChecked() && !fld_t1139_sin.GetTrimedString().isEmpty() && !CheckSIN(fld_t1139_sin.str()))
        add(QStringLiteral("The social insurance number on form T1139 is not valid."));
    return int(messages.size() - before);
}
