/*
 * Works out BC479 from the top down: sales tax credit, renovation, venture capital, mining and
 * training credits, then the renter's credit and the total. Calculate01 drives the two helper
 * methods. Both credits that depend on income share the adjusted family income, which the sales
 * tax step works out and the renter's step reads, so their order matters. Validate checks entries
 * against each other, and WriteNetfile sends the stored fields as the last calculation left them.
 */
#include "TaxData_BC_Credit.h"
#include "BritishColumbiaFigures.h"
#include "Money.h"
#include "Netfile.h"
#include "ProvChecks.h"
#include <algorithm>

using namespace BritishColumbiaFigures;
using ProvField::atLeastZero;
using ProvField::setZero;

TaxData_BC_Credit::TaxData_BC_Credit() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_t1_236_after_F5230), QL_FIELD(fld_t1_213), QL_FIELD(fld_after_t1_213), QL_FIELD(fld_UCCB),
               QL_FIELD(fld_after_UCCB), QL_FIELD(fld_spouse_t1_236_after_F5230), QL_FIELD(fld_spouse_t1_213),
               QL_FIELD(fld_spouse_after_t1_213), QL_FIELD(fld_spouse_UCCB), QL_FIELD(fld_spouse_after_UCCB),
               QL_FIELD(fld_adjusted_family_inc), QL_FIELD(fld_after_adjusted_family_inc),
               QL_FIELD(fld_inc_forsalecredit), QL_FIELD(fld_bClaimSaleTaxCredit), QL_FIELD(fld_6033),
               QL_FIELD(fld_6035), QL_FIELD(fld_bCannotClaimSpouseCredit), QL_FIELD(fld_bSpouseNonResident),
               QL_FIELD(fld_after_6035), QL_FIELD(fld_inc_forsalecredit_1), QL_FIELD(fld_b4_salestc),
               QL_FIELD(fld_saletc), QL_FIELD(fld_6089), QL_FIELD(fld_6048), QL_FIELD(fld_6048_credit),
               QL_FIELD(fld_Line15), QL_FIELD(fld_Line15_1), QL_FIELD(fld_UnusedVC), QL_FIELD(fld_60490),
               QL_FIELD(fld_60491), QL_FIELD(fld_60495), QL_FIELD(fld_60496), QL_FIELD(fld_vc_credit),
               QL_FIELD(fld_6051), QL_FIELD(fld_6053), QL_FIELD(fld_60545), QL_FIELD(fld_60546),
               QL_FIELD(fld_after_F60546), QL_FIELD(fld_6055), QL_FIELD(fld_6056), QL_FIELD(fld_60570),
               QL_FIELD(fld_AfterF60570), QL_FIELD(fld_Temp32), QL_FIELD(fld_Temp32_1)});
    // Field names count from 1 and the array from 0, so row 0 is registered as fld_RentAddr_1,
    // fld_RentAmt_1 and so on.
    for (int i = 0; i < kRentRows; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        addField(fld_Rent[i].address, ("fld_RentAddr_" + n).constData());
        addField(fld_Rent[i].rent, ("fld_RentAmt_" + n).constData());
        addField(fld_Rent[i].months, ("fld_RentMonth_" + n).constData());
        addField(fld_Rent[i].landlord, ("fld_Landlord_" + n).constData());
    }
    addFields({QL_FIELD(fld_60575), QL_FIELD(fld_AdjFamnetInc), QL_FIELD(fld_AfterBase), QL_FIELD(fld_BeforeF60576),
               QL_FIELD(fld_60576), QL_FIELD(fld_bc_credit)});
}

bool TaxData_BC_Credit::inBritishColumbia() const { return getMainTaxProvince() == PROV_BC; }

// One of the three is enough: a person younger than kAdultAge still qualifies with a spouse or as
// a parent. Both the sales tax and the renter's credit ask this.
bool TaxData_BC_Credit::mayClaimHouseholdCredits() const
{
    return m_age >= kAdultAge || m_hasSpouse || m_isParent;
}

int TaxData_BC_Credit::Calculate01()
{
    calculateSalesTaxCredit();                                         // lines 1 to 13

    // Home renovation credit, line 14
    if (inBritishColumbia()) {
        // The limit is applied to the expense field itself, so the rate below and the amount filed
        // both use the capped figure.
        fld_6048.capAt(kRenovationExpenseMax);
        fld_6048_credit = kRenovationRate * fld_6048;
    } else {
        // Outside British Columbia the expense is cleared along with its credit, so it must be
        // entered again if the province changes back.
        setZero({&fld_6048, &fld_6048_credit});
    }
    fld_Line15 = fld_saletc + fld_6048_credit;                         // line 15
    fld_Line15_1 = fld_Line15.value();                                 // line 16

    fld_60490.floorAtZero();                                           // line 18
    fld_60495.floorAtZero();                                           // line 20
    fld_UnusedVC.floorAtZero();                                        // line 17
    // One maximum covers the unused credit of earlier years and both new amounts together, not
    // each. The parts are floored above, so a negative one cannot make room for the others.
    fld_vc_credit = std::min(kVentureCapitalMax, fld_UnusedVC + (fld_60490 + fld_60495));  // line 22
    fld_6051.floorAtZero();                                            // line 23
    fld_6053.capAt(fld_6051);                                          // line 24
    if (!inBritishColumbia())
        setZero({&fld_6051, &fld_6053, &fld_6055, &fld_6056, &fld_60570});
    fld_after_F60546 = fld_60545 + fld_60546;                          // line 27
    fld_AfterF60570 = fld_6055 + fld_6056 + fld_60570;                 // line 31
    fld_Temp32 = fld_Line15 + fld_vc_credit + fld_6051 + fld_after_F60546 + fld_AfterF60570;  // line 32
    fld_Temp32_1 = fld_Temp32.value();                                 // line 33

    calculateRenterCredit();                                           // lines 34 to 41
    fld_bc_credit = fld_60576 + fld_Temp32;                            // line 42
    return 0;
}

// Settles the spouse and the right to claim first, then the family income, and the credit last.
// The income lines are worked out even when nothing is claimed.
void TaxData_BC_Credit::calculateSalesTaxCredit()
{
    // Without a spouse the spouse's ticks and income are dropped before the family income is
    // worked out, so nothing from an earlier spouse remains in it.
    if (!m_hasSpouse) {
        fld_6089 = false;
        fld_bCannotClaimSpouseCredit = false;
        leaveOutSpouseIncome();
    } else if (fld_bSpouseNonResident.isChecked()) {
        fld_bCannotClaimSpouseCredit = true;
        setZero({&fld_spouse_t1_213, &fld_spouse_UCCB});
    }
    // The tick itself is removed, so the test below needs to look at nothing else.
    if (!inBritishColumbia() || !mayClaimHouseholdCredits())
        fld_bClaimSaleTaxCredit = false;

    // Kept ahead of the early return because the renter's credit uses this income even if the
    // sales tax credit is not claimed.
    workOutFamilyIncome();                                                                   // lines 3, 5 and 6
    fld_after_adjusted_family_inc = m_hasSpouse ? kSalesTaxFamilyThreshold : kSalesTaxSingleThreshold;  // line 7
    fld_inc_forsalecredit = atLeastZero(fld_adjusted_family_inc - fld_after_adjusted_family_inc);       // line 8
    fld_inc_forsalecredit_1 = fld_inc_forsalecredit.value();

    if (!fld_bClaimSaleTaxCredit.isChecked()) {
        // The income lines above are left as they are; only the credit lines are cleared.
        setZero({&fld_6033, &fld_6035, &fld_after_6035, &fld_b4_salestc, &fld_saletc});
        return;
    }
    const bool forSpouse = m_hasSpouse && !fld_bCannotClaimSpouseCredit.isChecked();
    fld_6033 = kSalesTaxCreditPerPerson;                                                     // line 9
    fld_6035 = forSpouse ? kSalesTaxCreditPerPerson : 0.0;                                   // line 10
    fld_after_6035 = fld_6033 + fld_6035;                                                    // line 11
    fld_b4_salestc = kSalesTaxReductionRate * fld_inc_forsalecredit;                         // line 12
    // The reduction can use up the credit but not turn it negative: 150 less 60 leaves 90, while
    // 150 less 200 gives 0.
    fld_saletc = atLeastZero(fld_after_6035 - fld_b4_salestc);                               // line 13
}

// The renter's credit: six months or more of rent in the year, by a person
// resident in British Columbia at the end of the year who may claim it.
void TaxData_BC_Credit::calculateRenterCredit()
{
    double months = 0.0;
    for (const RentRow& row : fld_Rent)
        months += row.months;
    // The months of all rows are added before the limit applies, so several short tenancies can
    // together reach the minimum.
    fld_60575 = std::min(kRenterMaxMonths, months);                    // line 34
    fld_AdjFamnetInc = fld_adjusted_family_inc.value();                // line 36
    fld_AfterBase = atLeastZero(fld_AdjFamnetInc - kRenterThreshold);  // line 38
    fld_BeforeF60576 = kRenterReductionRate * fld_AfterBase;           // line 40
    // The arguments are turned round on purpose of the test: it asks whether the minimum exceeds
    // the months, so five months are too few and exactly six are enough.
    const bool tooFewMonths = ProvChecks::exceeds(kRenterMinMonths, fld_60575);
    if (tooFewMonths || m_deceased || m_bankrupt || !inBritishColumbia() || !mayClaimHouseholdCredits()) {
        setZero({&fld_60575, &fld_60576});
        return;
    }
    fld_60576 = atLeastZero(kRenterCredit - fld_BeforeF60576);         // line 41
}

namespace {

// A venture capital amount and its certificate: both or neither, the number nine digits.
bool certificateMissing(double amount, const CStringField& certificate)
{
    // With no amount, a certificate number left in the field is reported as well.
    if (ProvChecks::isZero(amount))
        return !certificate.IsEmptyIfRemoveBlank();
    const CString number = certificate.str();
    // The length is that of the text as typed: "123 456 789" has eleven characters and is refused.
    if (certificate.IsEmptyIfRemoveBlank() || number.size() != 9)
        return true;
    // Compares with 0 to 9 directly because QChar's isDigit would also accept digits of other
    // scripts.
    return !std::all_of(number.begin(), number.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

// Returns how many messages this call added. The list may already hold others: 3 before and 5
// after gives 2.
int TaxData_BC_Credit::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (certificateMissing(fld_60490, fld_60491))
        messages.push_back(CString("Enter certificate number into field 60491, make sure it's 9 digits and enter "
                                   "credit amount into field 60490."));
    if (certificateMissing(fld_60495, fld_60496))
        messages.push_back(CString("Enter certificate number into field 60496, make sure it's 9 digits and enter "
                                   "credit amount into field 60495."));
    if (ProvChecks::exceeds(fld_6053, fld_6051))
        messages.push_back(CString("BC mining exploration tax credit field 6053 cannot be greater than field 6051."));
    if (ProvChecks::nonZero(fld_6056) && ProvChecks::nonZero(fld_60570))
        messages.push_back(CString("Field 60560 and 60570 cannot be claimed at the same time."));
    return int(messages.size() - before);
}

void TaxData_BC_Credit::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines out{block};
    // The tick is sent as 1 when set and left out otherwise.
    if (fld_6089.isChecked())
        out.N(60890, 1);
    out.D(60330, fld_6033);
    out.D(60350, fld_6035);
    out.D(60480, fld_6048);
    // A certificate goes out only with a positive amount, just ahead of that amount; the same
    // holds for 60496 below.
    if (IsPositiveAmount(fld_60490))
        out.S(60491, fld_60491.str(), 9);
    out.C(60490, fld_60490);
    if (IsPositiveAmount(fld_60495))
        out.S(60496, fld_60496.str(), 9);
    out.C(60495, fld_60495);
    out.C(60510, fld_6051);
    out.D(60530, fld_6053);
    out.C(60545, fld_60545);
    out.C(60546, fld_60546);
    out.D(60550, fld_6055);
    out.C(60560, fld_6056);
    out.C(60570, fld_60570);
    out.N(60575, fld_60575);
    out.C(60576, fld_60576);
}
