// The Manitoba manager's checks across the federal and Manitoba forms, between
// the spouses' returns, and the warnings before filing.
#include "CMBTaxManager.h"
#include "Dependants.h"
#include "ManitobaFigures.h"
#include "ProvChecks.h"
#include "ProvSpouseExchange.h"
#include "TaxData_MB_428A.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_MB_Tax.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"
#include "schedules/TaxData_Sch2.h"

using namespace ProvChecks;

namespace {

// Inside the member functions the name mb479 finds the accessor, because class scope is searched
// before namespace scope. This form type therefore serves only the table below.
constexpr int mb479 = TaxData_MB_Credit::kType;

// Credits claimed on a federal and a Manitoba line together.
const PairedClaim kTeachingClaim = {"fld_468", mb479, "fld_61495",
                                    "Field 61495 of MB Credit and Field 46800 of T1 should be claimed at the same time."};

// Disabled dependants whose age in the year is from..to.
int disabledDependantsBetweenAges(const DependantInfoStruct& deps, int from, int to)
{
    int count = 0;
    // Dependants are numbered from 1, so the last one is count() itself.
    for (int n = 1; n <= deps.count(); ++n) {
        const _OneDependantInfoStru* d = deps.dependant(n);
        // The null test must come first, as the other tests read through the pointer. Entries not
        // in use are skipped, and both ends of the age range count.
        if (d && d->isInUse() && d->IsDisabled() && d->age() >= from && d->age() <= to)
            ++count;
    }
    return count;
}

// Line 58326: 500 for each child 16 or younger and each disabled dependant of
// 17 or 18, and 500 more for each disabled dependant 18 or younger.
double childrensArtsLimit(const DependantInfoStruct* deps)
{
    // Without dependant information the limit is 0, so a claim of any size is reported.
    if (!deps)
        return 0.0;
    const int children = deps->GetDepChildrenNumberBetweenAges(0, 16);
    // Starts at 17 because a disabled child of 16 or younger is already among the children; an
    // overlap would grant the first 500 twice.
    const int disabledOlder = disabledDependantsBetweenAges(*deps, 17, 18);
    const int disabled = disabledDependantsBetweenAges(*deps, 0, 18);
    // A child of 12, a disabled child of 10 and a disabled dependant of 17 give children 2,
    // disabledOlder 1 and disabled 2: 500 x 3 + 500 x 2 = 2,500.
    return ManitobaFigures::kArtsPerChild * (children + disabledOlder) + ManitobaFigures::kArtsPerChild * disabled;
}

// Text made up of spaces alone counts as no entry.
bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

} // namespace

// checkFurther reads MB428-A and MB479 without testing them for null, so it relies on this
// condition. Schedule 2 is not required here and is tested where it is used.
bool CMBTaxManager::checksReturn(const TaxData_MB_Tax* f) const { return f && mb428A() && mb479(); }

void CMBTaxManager::checkAfterDisabilityClaim(std::list<CString>& messages, const Checked& in)
{
    if (exceeds(in.f->fld_5841, childrensArtsLimit(m_depInfo)))
        messages.push_back(CString("According to dependant information, Field 58326 in MB tax form exceeds the limit."));
}

void CMBTaxManager::checkFurther(std::list<CString>& messages, const Checked& in)
{
    TaxData_T1New& t1 = in.t1;
    const TaxData_MB_Tax* f = in.f;
    const TaxData_MB_428A* benefit = mb428A();
    const TaxData_MB_Credit* credit = mb479();
    const TaxData_MB_Sch2* s2 = mbSch2();
    // The address in 6089 marks the involuntary separation. A spousal amount below kMargin counts
    // as no entry, so rounding residue does not silence the message.
    if (exceeds(credit->fld_60900, 0.0) && !isBlank(credit->fld_6089.str()) && f->fld_spouse_amount < kMargin)
        messages.push_back(CString("When there is an entry at field 6090 and involuntary separation applies in MB "
                                   "Credit, an entry for spousal amount at line 5812 on page 1 of MB Tax is required."));
    // A missing Schedule 2 is treated like an empty line: either way the spouse's amount that
    // 60700 rests on is not there.
    if (exceeds(benefit->fld_60700, 0.0) && !(s2 && nonZero(s2->fld_1)))
        messages.push_back(CString("Field 60700 of MB-428A requires an amount at field 59020 in MB Schedule 2."));
    if (exceeds(benefit->fld_60710, 0.0) && !(s2 && nonZero(s2->fld_3)))
        messages.push_back(CString("Field 60710 of MB-428A requires an amount at field 59070 in MB Schedule 2."));
    if (nonZero(credit->fld_6131) && !t1.HasSelfEmploymentIncome())
        messages.push_back(CString(
            "CO-OP credit at field 6131 on page 3 of MB Credit can NOT be claimed if there is no self-employment income."));
    // One of the three incomes is enough to support either publishing credit.
    const bool publishingIncome = nonZero(t1.fld_122) || nonZero(t1.fld_162) || nonZero(t1.fld_164);
    if ((nonZero(credit->fld_6143) || nonZero(credit->fld_6148)) && !publishingIncome)
        messages.push_back(
            CString("Field 6143 or 6148 in form MB Credit requires an entry at field 122, 135, or 137 on page 2 of T1."));
    checkPairedClaim(messages, t1, credit, kTeachingClaim);
}

void CMBTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner)
{
    TaxData_MB_Credit* credit = mb479();
    // Without the spouse's manager there is nothing to compare.
    if (!partner || !credit)
        return;
    using ProvSpouseExchange::partnerAmount;
    using ProvSpouseExchange::partnerFlag;
    CString partnerAddress;
    // The text overload fetches the spouse's address under code 6089. The return value is not
    // needed, since an empty string already says there is no address.
    partner->getProvAmountClaimed(6089, partnerAddress);
    // Spouses living apart for medical reasons may both claim.
    const bool apart = !isBlank(credit->fld_6089.str()) && !partnerAddress.isEmpty();
    struct SharedCredit
    {
        // A reference to the field on MB479, so the table reads the live tick box and must not
        // outlive this call.
        const CBoolField& claimed;
        int code;
        const char* message;
    };
    // Each row pairs this person's tick box with the code under which the spouse's manager reports
    // the same claim. A further credit that only one spouse may claim needs just another row.
    const SharedCredit shared[] = {
        {credit->fld_bClaimPersonCredit, 609001,
         "You and your spouse or common-law partner can NOT claim personal tax credit on provincial credit form 479 at "
         "the same time."},
        {credit->fld_bClaimEduCredit, 611001,
         "You and your spouse or common-law partner can NOT claim education property tax credit on provincial credit "
         "form 479 at the same time."},
        {credit->fld_bClaimSchCredit, 612001,
         "You and your spouse or common-law partner can NOT claim school tax credit for homeowners on provincial "
         "credit form 479 at the same time."},
    };
    // A message needs both claims and no separation. If both tick the education credit and only
    // one return has an address in 6089, apart is false and the message is given.
    for (const SharedCredit& c : shared)
        if (c.claimed.isChecked() && partnerFlag(*partner, c.code) != 0 && !apart)
            messages.push_back(CString(c.message));

    checkCoupleAdoption(messages, *this, *partner, ManitobaFigures::kCredits.adoptionMax);
    const double spouseTransfer = partnerAmount(*partner, 5920);
    TaxData_MB_Sch2* s2 = mbSch2();
    // The claim is held against what the spouse's return reports under 5920: 3,000 claimed against
    // 2,500 there brings the message. Without a claim nothing is said, whatever the spouse
    // transfers.
    if (s2 && exceeds(s2->fld_4, 0.0) && exceeds(s2->fld_4, spouseTransfer))
        messages.push_back(CString("To claim an amount in field 59090 of provincial Schedule 2, there has to be an even "
                                   "larger amount in field 59200 of spouse provincial Schedule 11."));
}

void CMBTaxManager::warnBeforeFiling(std::list<CString>& messages, TaxData_T1New*, TaxData_Sch11* sch11)
{
    const TaxData_MB_Tax* f = mb428();
    const TaxData_MB_Credit* credit = mb479();
    // This hook makes its own test for the forms, so a return lacking either one gets none of the
    // warnings below.
    if (!f || !credit)
        return;
    // fillCreditInputs raises 6095 to 1 when both the personal credit and the federal disability
    // worksheet's claim are ticked. This catches a disability amount on MB428 that came without
    // that worksheet tick.
    if (exceeds(f->fld_disability, 0.0) && credit->fld_bClaimPersonCredit.isChecked() && isZero(credit->fld_6095))
        messages.push_back(CString(
            "You claimed disability amount, however field 6095 of disability credit on page 1 of MB479 is zero."));
    // For the spouse it is the missing "no assistance" flag that counts, not a reported benefit.
    // ExchangeCoupledInfoForProvTax_MainlyS2 sets that flag, so a couple whose exchange has not
    // set it is asked to confirm too.
    if (credit->m_bSocialAssistance || (credit->m_bHasSpouse && !credit->m_bSpouseNoSocialAssistance)) {
        // The chosen option decides which statement is to be confirmed: none, the full year or
        // part of it. Other values give no message.
        switch (credit->fld_61255_option) {
        case 0:
            messages.push_back(
                CString("Please confirm that you didn't receive social assistance benefit from Manitoba in tax year."));
            break;
        case 1:
            messages.push_back(CString(
                "Please confirm that you received social assistance benefit from Manitoba for the full tax year."));
            break;
        case 2:
            // asprintf does not convert its arguments, so the value passed for %.2f must stay a
            // double. A fraction of 0.5 is shown as 0.50.
            messages.push_back(CString(QString::asprintf(
                "Please confirm that you received social assistance benefit from Manitoba in tax year, and box 14 of "
                "T5007(MB) slip shows an amount of %.2f as your MB credit fraction.",
                credit->fld_61255.value())));
            break;
        default:
            break;
        }
    }
    warnTuitionTransfers(messages, sch11, mbSch11());
    // Asked only when the education credit is claimed and no advance is entered, since a zero may
    // be either true or forgotten.
    if (exceeds(credit->fld_61120, 0.0) && isZero(credit->fld_61140))
        messages.push_back(CString("Please confirm that tax payer didn't receive Manitoba education property tax credit "
                                   "advance at field 61140 of MB credit."));
}
