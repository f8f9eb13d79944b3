// The checks between two spouses: amounts only one may claim, ceilings over
// both returns, forms that must be in both or in one.
#include "ReturnReview.h"
#include "IndividualTaxData.h"
#include "ReviewForms.h"
#include "ReviewValues.h"
#include "TaxData_T1New.h"

using namespace Review;

namespace {

// 23600 less the UCCB plus its repayment: the income the UCCB rule compares.
double incomeWithoutUccb(const TaxData_T1New& t1)
{
    return t1.fld_236 - amount(&t1, "fld_UUCB") + amount(&t1, "fld_214");
}

} // namespace

void ReturnReview::reviewCouple(IndividualTaxData& own, IndividualTaxData& partner, std::list<CString>& messages)
{
    TaxData_T1New* ownT1 = own.t1();
    TaxData_T1New* partnerT1 = partner.t1();
    auto add = [&messages](const QString& text) { messages.push_back(text); };
    auto both = [&](const char* name) {
        return atLeastMargin(amount(ownT1, name)) && atLeastMargin(amount(partnerT1, name));
    };

    auto widowedUnmarked = [](const TaxData_T1New* t1) {
        return t1 && t1->fld_nMaritalStatus == MARITAL_WIDOWED && !t1->IsWidowedInTaxYear();
    };
    if (widowedUnmarked(ownT1) || widowedUnmarked(partnerT1))
        add("If you are widowed in the tax year, please check the box under marital status to indicate marital "
            "status changed in the tax year, so spouse related amount can be filed.");

    if (ownT1 && partnerT1 && ownT1->HasSpouse()) {
        const double a = incomeWithoutUccb(*ownT1), b = incomeWithoutUccb(*partnerT1);
        const double ownUccb = amount(ownT1, "fld_UUCB");
        const double spouseUccb = amount(ownT1, "fld_SpouseUUCB");
        if (atLeastMargin(ownUccb)) {
            if (exceeds(a - b, ownUccb))
                add("UCCB must be claimed by your spouse because your spouse has lower net income.");
        } else if (atLeastMargin(spouseUccb) && exceeds(b - a, spouseUccb)) {
            add("UCCB must be claimed by you because you have lower net income.");
        }
    }

    if (both("fld_303"))
        add("Both spouses claimed spouse amount in schedule 5, only one should claim it.");
    if (both("fld_30500"))
        add("You and your spouse can NOT claim the amount at field 30500 at the same time.");

    for (int child = 1; child <= 6; ++child) {
        const QByteArray name = "fld_ws58330.fld_child" + QByteArray::number(child);
        if (exceeds(amount(ownT1, name.constData()) + amount(partnerT1, name.constData()),
                    ReviewLimit::kAdoptionPerChild))
            add(ReviewText::fill("The total of %s in both returns is more than %s.",
                                 {QStringLiteral("field 31300 (adoption) for child %1").arg(child),
                                  QStringLiteral("$%1").arg(ReviewLimit::kAdoptionPerChild, 0, 'f', 2)}));
    }

    // The message's $5,000 is its long-standing text, not the limit: the check
    // compares with the year's ceiling, so the text is not built from it.
    if (exceeds(amount(ownT1, "fld_31270") + amount(partnerT1, "fld_31270"), ReviewLimit::kHomeBuyersCouple))
        add("The total of Home Buyer's Amount in field 31270 in both returns is more than $5,000.");

    CTaxData_Form* ownSch2 = form(own, FORM_SCH2);
    CTaxData_Form* partnerSch11 = form(partner, FORM_SCH11);
    const double line36000 = amount(ownSch2, "fld_360");
    if (ownSch2 && nonZero(line36000)
        && (!partnerSch11 || exceeds(line36000, amount(partnerSch11, "fld_transferamt_used"))))
        add("To claim an amount in field 36000 of Schedule 2, there has to be an even larger amount in field 32700 "
            "of spouse Schedule 11.");

    CTaxData_Form* ownSch6 = form(own, FORM_SCH6);
    CTaxData_Form* partnerSch6 = form(partner, FORM_SCH6);
    if (ownSch6 && partnerSch6 && whole(ownSch6, "fld_38102") == 0 && whole(partnerSch6, "fld_38102") == 0)
        add("Only one person between Married or Common-law couple can claim basic CWB benefit in schedule 6.");

    CTaxData_Form* ownT778 = form(own, FORM_T778);
    CTaxData_Form* partnerT778 = form(partner, FORM_T778);
    if (ownT778 && partnerT778 && flag(ownT778, "fld_bIsHigherIncome") == flag(partnerT778, "fld_bIsHigherIncome"))
        add("One tax return should claim it has higher net income in form T778 for child care expenses.");

    if (hasForm(own, FORM_T1032) != hasForm(partner, FORM_T1032))
        add("Please make sure form T1032 (Election to Split Pension) is presented in both coupled returns.");

    own.provMgr.ValidateWithCoupled(messages, &partner.provMgr);
}
