// Placing the amounts either spouse may report so that the family pays least.
#include "FamilyTaxData.h"
#include "FormFieldAccess.h"
#include "NumberStair.h"
#include "SplitSearch.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch9.h"
#include "Money.h"
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <cmath>
#include <algorithm>

using namespace FormFieldAccess;

namespace {


// A wait cursor for the length of the optimisation, when there is a screen.
class WaitCursor
{
public:
    WaitCursor() : m_shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }

private:
    bool m_shown;
};

// Moves up to `amount` of the giver's movable interest, then of its movable
// capital gains, into the receiver's shares; returns what is left to move.
double moveShares(TaxData_T1New& giver, TaxData_T1New& receiver, double interest, double capGain, double amount)
{
    const double movedInterest = std::min(amount, std::max(0.0, interest));
    giver.m_sharedInterest -= movedInterest;
    receiver.m_sharedInterest += movedInterest;
    amount -= movedInterest;
    if (!IsPositiveAmount(amount))
        return 0.0;
    const double movedGain = std::min(amount, std::max(0.0, capGain));
    giver.m_sharedCapGain -= movedGain;
    receiver.m_sharedCapGain += movedGain;
    return amount - movedGain;
}

// What the optimiser moves between the spouses: their shares of the joint
// interest, capital gains and donations, and the pension split elected. A
// move is kept only when calculating shows that it lowers the family balance.
struct Placement
{
    double interest[2] = {};
    double capGain[2] = {};
    double donation[2] = {};
    double split[2] = {};

    static Placement of(CFamilyTaxData& family)
    {
        Placement p;
        IndividualTaxData* persons[] = {family.primary(), family.spouse()};
        for (int i = 0; i < 2; ++i) {
            if (const TaxData_T1New* t1 = persons[i]->t1()) {
                p.interest[i] = t1->m_sharedInterest;
                p.capGain[i] = t1->m_sharedCapGain;
            }
            if (auto* sch9 = dynamic_cast<TaxData_Sch9*>(persons[i]->GetFormData(FORM_SCH9, 0, false)))
                p.donation[i] = sch9->dDonationShare;
            if (CTaxData_Form* election = persons[i]->GetFormData(FORM_T1032, 0, false))
                p.split[i] = number(election, "fld_ElectedSplitAmt");
        }
        return p;
    }
    void applyTo(CFamilyTaxData& family) const
    {
        IndividualTaxData* persons[] = {family.primary(), family.spouse()};
        for (int i = 0; i < 2; ++i) {
            if (TaxData_T1New* t1 = persons[i]->t1()) {
                t1->m_sharedInterest = interest[i];
                t1->m_sharedCapGain = capGain[i];
            }
            if (auto* sch9 = dynamic_cast<TaxData_Sch9*>(persons[i]->GetFormData(FORM_SCH9, 0, false)))
                sch9->dDonationShare = donation[i];
            if (CTaxData_Form* election = persons[i]->GetFormData(FORM_T1032, 0, false))
                setNumber(election, "fld_ElectedSplitAmt", split[i]);
        }
    }
};

// Keeps the move just calculated only when the family pays less with it than
// with `before` (whose balance was `balanceBefore`); otherwise puts `before`
// back and calculates again, so the advice is never worse than the start.
void keepOnlyIfLower(CFamilyTaxData& family, const Placement& before, double balanceBefore)
{
    if (IsPositiveAmount(balanceBefore - family.familyBalance()))
        return;
    before.applyTo(family);
    family.Calculate(FROM_FORM, nullptr);
}

} // namespace

double CFamilyTaxData::familyBalance() const
{
    double own = 0.0, partner = 0.0, family = 0.0;
    GetFamilyReturnStatus(own, partner, family);
    return family;
}

void CFamilyTaxData::DoPensionSplitOpt(double maximum, double& best)
{
    CTaxData_Form* own = primary()->GetFormData(FORM_T1032, 0, true);
    CTaxData_Form* partner = spouse()->GetFormData(FORM_T1032, 0, true);
    best = SplitSearch::search(0.0, maximum, best, familyBalance(), [&](double amount) {
        setNumber(own, "fld_ElectedSplitAmt", amount);
        setNumber(partner, "fld_ElectedSplitAmt", amount);
        Calculate(FROM_FORM, own);
        return familyBalance();
    });
}

void CFamilyTaxData::DoDonationSplitOpt(double low, double high, double joint, double& best)
{
    auto* own = dynamic_cast<TaxData_Sch9*>(primary()->GetFormData(FORM_SCH9, 0, true));
    auto* partner = dynamic_cast<TaxData_Sch9*>(spouse()->GetFormData(FORM_SCH9, 0, true));
    if (!own || !partner)
        return;
    best = SplitSearch::search(low, high, best, familyBalance(), [&](double amount) {
        own->dDonationShare = amount;
        partner->dDonationShare = joint - amount;
        Calculate(FROM_FORM, own);
        return familyBalance();
    });
}

// The donations the preparer names as shareable: each spouse's own (already
// on that spouse's line 1) and the unclaimed ones. They go first to the
// spouse with the higher taxable income; when that spouse's credits are then
// not all used, the split with the lowest family balance is searched.
void CFamilyTaxData::optimiseDonations(const ShareableAmounts& shares)
{
    const double own = std::max(0.0, shares.ownDonation);
    const double other = std::max(0.0, shares.spouseDonation);
    const double joint = std::max(0.0, shares.jointDonation);
    if (!IsPositiveAmount(own + other + joint))
        return;
    IndividualTaxData& me = *primary();
    IndividualTaxData& partner = *spouse();
    auto* ownSch9 = dynamic_cast<TaxData_Sch9*>(me.GetFormData(FORM_SCH9, 0, true));
    auto* partnerSch9 = dynamic_cast<TaxData_Sch9*>(partner.GetFormData(FORM_SCH9, 0, true));
    if (!ownSch9 || !partnerSch9)
        return;
    // Giving them all to one spouse can cost the other a credit or reduction
    // that only the donations kept; the placement before stays unless the
    // family pays less.
    const Placement before = Placement::of(*this);
    const double balanceBefore = familyBalance();
    const bool spouseHigher = ExceedsAmount(partner.t1()->fld_260, me.t1()->fld_260);
    ownSch9->dDonationShare = spouseHigher ? -own : other + joint;
    partnerSch9->dDonationShare = spouseHigher ? own + joint : -other;
    Calculate(FROM_FORM, ownSch9);
    if (!(spouseHigher ? partner : me).IsNonrefundableCreditAllUsed()) {
        double best = ownSch9->dDonationShare;
        DoDonationSplitOpt(-own, other + joint, joint, best);
        ownSch9->dDonationShare = best;
        partnerSch9->dDonationShare = joint - best;
        Calculate(FROM_FORM, ownSch9);
    }
    keepOnlyIfLower(*this, before, balanceBefore);
}

void CFamilyTaxData::DoCoupledReturnOptimize(const ShareableAmounts& shares)
{
    if (!IsCoupledReturn())
        return;
    WaitCursor wait;
    IndividualTaxData& me = *primary();
    IndividualTaxData& partner = *spouse();
    TaxData_T1New& myT1 = *me.t1();
    TaxData_T1New& partnerT1 = *partner.t1();

    NumberStair stair;
    std::list<double> thresholds;
    me.GetIncomeThresholds(thresholds);
    for (double t : thresholds)
        stair.AddStepAmt(t);

    // What is held jointly starts in halves; each spouse may give its own
    // amounts and its half.
    myT1.m_sharedInterest = 0.5 * shares.jointInterest;
    partnerT1.m_sharedInterest = shares.jointInterest - myT1.m_sharedInterest;
    myT1.m_sharedCapGain = 0.5 * shares.jointCapGain;
    partnerT1.m_sharedCapGain = shares.jointCapGain - myT1.m_sharedCapGain;
    const double ownInterest = shares.ownInterest + myT1.m_sharedInterest;
    const double partnerInterest = shares.spouseInterest + partnerT1.m_sharedInterest;
    const double ownGain = shares.ownCapGain + myT1.m_sharedCapGain;
    const double partnerGain = shares.spouseCapGain + partnerT1.m_sharedCapGain;
    // The unclaimed donations likewise start in halves.
    if (IsPositiveAmount(shares.jointDonation))
        if (auto* ownSch9 = dynamic_cast<TaxData_Sch9*>(me.GetFormData(FORM_SCH9, 0, true)))
            if (auto* partnerSch9 = dynamic_cast<TaxData_Sch9*>(partner.GetFormData(FORM_SCH9, 0, true))) {
                ownSch9->dDonationShare = 0.5 * shares.jointDonation;
                partnerSch9->dDonationShare = shares.jointDonation - ownSch9->dDonationShare;
            }

    // The pension one of them may split with the other.
    CTaxData_Form* ownElection = me.GetFormData(FORM_T1032, 0, false);
    CTaxData_Form* partnerElection = partner.GetFormData(FORM_T1032, 0, false);
    const bool elections = ownElection && partnerElection;
    double ownPension = 0.0, partnerPension = 0.0;
    if (elections) {
        if (number(ownElection, "fld_IsPensioner") == 0)
            ownPension = number(ownElection, "fld_MaxSplitPension");
        else if (number(partnerElection, "fld_IsPensioner") == 0)
            partnerPension = number(partnerElection, "fld_MaxSplitPension");
        setNumber(ownElection, "fld_E_overwrite", 1);
        setNumber(partnerElection, "fld_E_overwrite", 1);
    }
    Calculate(FROM_FORM, nullptr);
    const Placement start = Placement::of(*this);
    const double startBalance = familyBalance();

    // The transfer that brings their brackets together: interest moves first,
    // then capital gains, then the pension split.
    double largest = 0.0, transfer = 0.0;
    stair.Optimize(PersonalAmt(myT1.fld_260, ownInterest + ownGain + ownPension),
                   PersonalAmt(partnerT1.fld_260, partnerInterest + partnerGain + partnerPension), largest, transfer);
    const bool iGive = transfer > 0.0;
    const double left = iGive ? moveShares(myT1, partnerT1, ownInterest, ownGain, transfer)
                              : moveShares(partnerT1, myT1, partnerInterest, partnerGain, -transfer);
    if (elections && IsPositiveAmount(left)) {
        const double split = std::min(left, iGive ? ownPension : partnerPension);
        setNumber(ownElection, "fld_ElectedSplitAmt", split);
        setNumber(partnerElection, "fld_ElectedSplitAmt", split);
    }
    Calculate(FROM_FORM, nullptr);
    keepOnlyIfLower(*this, start, startBalance);

    if (elections) {
        double best = number(ownElection, "fld_ElectedSplitAmt");
        DoPensionSplitOpt(number(ownElection, "fld_MaxSplitPension"), best);
        setNumber(ownElection, "fld_ElectedSplitAmt", best);
        setNumber(partnerElection, "fld_ElectedSplitAmt", best);
        Calculate(FROM_FORM, ownElection);
    }
    optimiseDonations(shares);
}
