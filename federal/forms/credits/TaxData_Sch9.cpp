#include "TaxData_Sch9.h"
#include "PageTabs.h"
#include "Money.h"
#include "Netfile.h"
#include "FederalFigures.h"
#include "TaxForm_Sch9_tab1.h"
#include "TaxForm_Sch9_tab2.h"
#include <algorithm>

namespace {
using FederalFigures::kBrackets;
// Brackets are picked by position, entry 4 for the top rate and entry 3 for the one below, so
// adding or reordering entries in the table would change these figures without an error.
constexpr double kTopBracketThreshold = kBrackets[4].threshold;  // line 18
constexpr double kTopRate = kBrackets[4].rate;                   // 33 %
constexpr double kSecondRate = kBrackets[3].rate;                // 29 %
constexpr double kLowRate = FederalFigures::kCreditRate;          // 15 %
constexpr double kLowRatePart = FederalFigures::kDonationLowRatePart;  // line 13
constexpr double kNetIncomeLimitRate = 0.75;                     // line 6
constexpr double kCapitalGiftLimitRate = 0.25;                   // line 7
} // namespace

TaxData_Sch9::TaxData_Sch9() : CTaxData_Form(ENUMTYPE_FORM(FORM_SCH9))
{
    addFields({QL_FIELD(fld_LastYearAmount), QL_FIELD(fld_ThisYearAmount), QL_FIELD(fld_1)});
    addWorksheet(fld_ws_1, "fld_ws_1");
    addFields({QL_FIELD(fld_329)});
    addWorksheet(fld_ws_32900, "fld_ws_32900");
    addFields({QL_FIELD(fld_333), QL_FIELD(fld_334), QL_FIELD(fld_total_donation), QL_FIELD(fld_236fromT1),
               QL_FIELD(fld_Line7), QL_FIELD(fld_ws_100pcnt), QL_FIELD(fld_337), QL_FIELD(fld_339),
               QL_FIELD(fld_5_a), QL_FIELD(fld_Line11), QL_FIELD(fld_b4_limit), QL_FIELD(fld_donation_limit),
               QL_FIELD(fld_34000), QL_FIELD(fld_34200), QL_FIELD(fld_34200_after), QL_FIELD(fld_Line16),
               QL_FIELD(fld_347), QL_FIELD(fld_34210), QL_FIELD(fld_after_34210), QL_FIELD(fld_TaxInc),
               QL_FIELD(fld_Line25), QL_FIELD(fld_FromLine14), QL_FIELD(fld_Param33Pcnt),
               QL_FIELD(fld_Credit33Pcnt), QL_FIELD(fld_Param29Pcnt), QL_FIELD(fld_Credit29Pcnt),
               QL_FIELD(fld_Param15Pcnt), QL_FIELD(fld_Credit15Pcnt), QL_FIELD(fld_TaxCredit),
               QL_FIELD(fld_bOverwwriteUnused), QL_FIELD(fld_UnusedDonation), QL_FIELD(fld_F33700_Class_1),
               QL_FIELD(fld_F33700_Recap_1), QL_FIELD(fld_F33700_Disp_1), QL_FIELD(fld_F33700_Dona_1),
               QL_FIELD(fld_F33700_4_1), QL_FIELD(fld_F33700_Result_1), QL_FIELD(fld_F33900_1),
               QL_FIELD(fld_F33900_2), QL_FIELD(fld_F33900_3)});
    addFieldOldName("fld_34000", "fld_340");
    addFieldOldName("fld_34200", "fld_342");
    addFieldOldName("fld_34210", "fld_354");
    setStandardName("Schedule 9");
}

void TaxData_Sch9::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_Sch9_tab1>(1, this);
    tabs.add<TaxForm_Sch9_tab2>(2, this);
}

// dDonationShare is not among the fields the constructor registers, so it is copied here by hand.
// A source of another form type leaves the current share as it was.
CTaxData_Form& TaxData_Sch9::operator=(CTaxData_Form& other)
{
    CTaxData_Form::operator=(other);
    if (auto* sch9 = dynamic_cast<TaxData_Sch9*>(&other); sch9 && sch9 != this)
        dDonationShare = sch9->dDonationShare;
    return *this;
}

long TaxData_Sch9::CalculateField1()
{
    fld_ws_1.Calculate();
    fld_1 = fld_ws_1.fld_total + dDonationShare;
    fld_ws_32900.Calculate();
    fld_329 = fld_ws_32900.fld_total.value();
    fld_total_donation = fld_1 + fld_329 + fld_333 + fld_334;  // line 5
    return 0;
}

long TaxData_Sch9::CalculateF337ByWorksheet()
{
    fld_F33700_4_1 = std::min(fld_F33700_Disp_1.value(), fld_F33700_Dona_1.value());     // line 4
    fld_F33700_Result_1 = std::min(fld_F33700_Recap_1.value(), fld_F33700_4_1.value());  // line 5
    fld_337 = fld_F33700_Result_1.value();
    return 0;
}

long TaxData_Sch9::CalculateF339ByWorksheet()
{
    fld_F33900_3 = fld_F33900_1 - fld_F33900_2;  // line 3
    fld_F33900_3.floorAtZero();
    fld_339 = fld_F33900_3.value();
    return 0;
}

long TaxData_Sch9::Calculate01()
{
    CalculateField1();
    CalculateF337ByWorksheet();
    CalculateF339ByWorksheet();
    // Donations limit. 100 % of net income only in the year of death.
    if (!bDeceased)
        fld_ws_100pcnt = 0;
    const bool fullIncome = bDeceased && fld_ws_100pcnt.isChecked();
    fld_Line7 = fullIncome ? fld_236fromT1.value() : fld_236fromT1 * kNetIncomeLimitRate;  // line 6
    fld_Line7.floorAtZero();
    fld_5_a = fld_337 + fld_339;                          // amount D
    fld_Line11 = fld_5_a * kCapitalGiftLimitRate;          // line 7
    fld_b4_limit = fld_Line7 + fld_Line11;                 // line 8
    // The two parts can add up to more than net income. Income of 10,000 gives 7,500, and 12,000
    // of amount D adds 3,000; the sum of 10,500 is then cut to 10,000.
    fld_donation_limit = std::min(fld_b4_limit.value(), fld_236fromT1.value());  // line 9
    fld_donation_limit.floorAtZero();
    // Donations and gifts.
    fld_34000 = std::min(fld_donation_limit.value(), fld_total_donation.value());  // line 10
    fld_34200_after = fld_34000 + fld_34200;                                          // line 12
    fld_Line16 = std::min(kLowRatePart, fld_34200_after.value());                    // line 13
    fld_347 = fld_34200_after - fld_Line16;                                           // line 14
    fld_after_34210 = fld_347 - ecologicalGiftsClaimed();                             // line 16
    fld_after_34210.floorAtZero();
    fld_Line25 = fld_TaxInc - kTopBracketThreshold;                                   // line 19
    fld_Line25.floorAtZero();
    fld_FromLine14 = fld_347.value();                                                 // amount E
    fld_Param33Pcnt = std::min(fld_after_34210.value(), fld_Line25.value());          // amount F
    fld_Credit33Pcnt = fld_Param33Pcnt * kTopRate;                                    // line 20
    fld_Param29Pcnt = fld_347 - fld_Param33Pcnt;                                      // amount G
    fld_Param29Pcnt.floorAtZero();
    fld_Credit29Pcnt = fld_Param29Pcnt * kSecondRate;                                 // line 21
    fld_Param15Pcnt = fld_Line16.value();                                             // amount H
    fld_Credit15Pcnt = fld_Param15Pcnt * kLowRate;                                    // line 22
    fld_TaxCredit = fld_Credit33Pcnt + fld_Credit29Pcnt + fld_Credit15Pcnt;           // line 23
    if (!fld_bOverwwriteUnused.isChecked())
        fld_UnusedDonation = availableToCarry();
    return 0;
}

// Leaves dDonationShare out, and runs the worksheet itself so the answer does not depend on an
// earlier Calculate01.
double TaxData_Sch9::ownLine1Donations()
{
    fld_ws_1.Calculate();
    return fld_ws_1.fld_total.value();
}

double TaxData_Sch9::ecologicalGiftsClaimed() const
{
    // Line 12 can rise later: the entry stays and only the claim is limited.
    return std::min(fld_34210.value(), fld_34200_after.value());
}

double TaxData_Sch9::availableToCarry() const
{
    const double received = std::max(dDonationShare, 0.0);
    const double given = std::max(-dDonationShare, 0.0);
    const bool pooled = IsNonZeroAmount(fld_LastYearAmount) || IsNonZeroAmount(fld_ThisYearAmount);
    const double own = pooled ? fld_LastYearAmount + fld_ThisYearAmount : fld_total_donation - dDonationShare;
    // Donations received from the spouse are claimed first; those given are the spouse's to claim.
    const double used = std::max(0.0, fld_34000 - received) + given;
    // Own donations of 2,000 with 600 given and 800 claimed leave 600. With 500 received, own
    // donations of 1,000 and 1,200 claimed, 700 of the claim is the person's own and 300 is left.
    return RoundToCents(std::max(0.0, own - used));
}

// A typed amount is cut to what is really left, without changing the entry. The upper bound cannot
// be negative, because availableToCarry() stops at zero.
double TaxData_Sch9::carriedForward() const
{
    if (!fld_bOverwwriteUnused.isChecked())
        return fld_UnusedDonation.value();
    return std::clamp(fld_UnusedDonation.value(), 0.0, availableToCarry());
}

bool TaxData_Sch9::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return IsPositiveAmount(carriedForward());
}

// The amount is taken before the base class call because it depends on the claim, the share and
// the overwrite box as they stand this year. A nonzero result in fld_LastYearAmount makes
// availableToCarry() use the pool amounts next year.
void TaxData_Sch9::ChangeToNewYearData(bool keepAll)
{
    const double carried = carriedForward();
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        fld_LastYearAmount = carried;
}

void TaxData_Sch9::Warning(std::list<CString>& warnings)
{
    if (fld_bOverwwriteUnused.isChecked() && IsNonZeroAmount(fld_UnusedDonation - carriedForward()))
        warnings.push_back(QStringLiteral("The unused donation amount entered on Schedule 9 is $%1, but only $%2 "
                                          "of donations is left to carry forward; $%2 will be carried forward.")
                               .arg(fld_UnusedDonation.value(), 0, 'f', 2)
                               .arg(carriedForward(), 0, 'f', 2));
}

int TaxData_Sch9::Validate(unsigned char, std::list<CString>& messages)
{
    // The list may already hold messages from elsewhere, so the result counts only those added
    // here.
    const size_t before = messages.size();
    const char* const kGreaterThan = "%s cannot be greater than %s.";
    const bool pooled = IsNonZeroAmount(fld_LastYearAmount) || IsNonZeroAmount(fld_ThisYearAmount);
    // The total is checked against the pool only when a pool amount was entered; otherwise there
    // is nothing to compare it with.
    if (pooled && ExceedsAmount(fld_total_donation, fld_LastYearAmount + fld_ThisYearAmount))
        messages.push_back(QString::asprintf(kGreaterThan, "contribution amount claimed",
                                             "the sum of total contribution available"));
    const bool otherDonations = IsNonZeroAmount(fld_329) || IsNonZeroAmount(fld_333) || IsNonZeroAmount(fld_334);
    if (otherDonations && !IsNonZeroAmount(fld_34000))
        messages.push_back("Field 34000 needs to have an amount.");
    // This tests the amount as typed, so an entry that is too high is reported even though the
    // claim itself is already limited.
    if (ExceedsAmount(fld_34210, fld_34000 + fld_34200))
        messages.push_back(QString::asprintf(kGreaterThan, "Field 34210", "the sum of field 34000 and 34200"));
    return int(messages.size() - before);
}

void TaxData_Sch9::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(32900, fld_329, block);
    NETFILE_DOLLAR_FIELD_Func(33300, fld_333, block);
    NETFILE_DOLLAR_FIELD_Func(33400, fld_334, block);
    NETFILE_DOLLAR_FIELD_Func(33700, fld_337, block);
    NETFILE_DOLLAR_FIELD_Func(33900, fld_339, block);
    NETFILE_DOLLAR_FIELD_Func(34000, fld_34000, block);
    NETFILE_DOLLAR_FIELD_Func(34200, fld_34200, block);
    // Filed through the same method as the credit calculation, so the amount sent matches the
    // amount claimed, not the raw entry.
    NETFILE_DOLLAR_VALUE_Func(34210, ecologicalGiftsClaimed(), block);
}
