// The Planning/Optimize commands. The couple optimiser: the shareable amounts,
// then the optimiser's advice on a working copy; only the pension split it
// shows is written into the return, the rest the preparer enters. Tax
// planning: a what-if on a copy.
#include "DataShareAmtDlg.h"
#include "DialogRunner.h"
#include "DlgOptimizeReturn.h"
#include "DlgTaxPlanning.h"
#include "FamilyTaxData.h"
#include "FormFieldAccess.h"
#include "Money.h"
#include "TaxData_T1New.h"
#include "Form_Return.h"
#include "Prompt.h"
#include "ShareAmtDlg_tab1.h"
#include "Utilities.h"
#include "WizardBase.h"
#include "credits/TaxData_Sch9.h"

using namespace FormFieldAccess;

namespace {

const QString kElected = QStringLiteral("fld_ElectedSplitAmt");

// The pension of line 31400's chart (line A) that the person may split, as
// the last calculation left it.
double eligiblePension(IndividualTaxData* person)
{
    TaxData_T1New* t1 = person ? person->t1() : nullptr;
    return t1 ? t1->m_ws31400.fld_ws314_A.value() : 0.0;
}

// The side each spouse's election takes: the one with the larger eligible
// pension splits it. Null when neither has one.
IndividualTaxData* splittingSpouse(CFamilyTaxData& family)
{
    const double own = eligiblePension(family.primary());
    const double other = eligiblePension(family.spouse());
    if (!IsPositiveAmount(own) && !IsPositiveAmount(other))
        return nullptr;
    return other > own ? family.spouse() : family.primary();
}

// Both spouses' elections with their sides and no split yet.
void makeElections(CFamilyTaxData& family, IndividualTaxData* pensioner)
{
    for (IndividualTaxData* p : {family.primary(), family.spouse()}) {
        CTaxData_Form* f = p->GetFormData(FORM_T1032, 0, true);
        setNumber(f, QStringLiteral("fld_IsPensioner"), p == pensioner ? 0 : 1);
        setNumber(f, QStringLiteral("fld_E_overwrite"), 1);
        setNumber(f, kElected, 0);
    }
}

// Line 1 of the person's Schedule 9; none is created for reading it.
double claimedDonations(IndividualTaxData* person)
{
    auto* sch9 = dynamic_cast<TaxData_Sch9*>(person->GetFormData(FORM_SCH9, 0, false));
    return sch9 ? sch9->fld_1.value() : 0.0;
}

} // namespace

void Form_Return::optimizeReturn()
{
    if (!m_family)
        return;
    if (!m_family->IsCoupledReturn()) {
        gMsgInformation(QStringLiteral("Right now, optimize function is only targeted coupled tax return for "
                                       "married/common-law tax returns."),
                        this);
        return;
    }
    IndividualTaxData* me = m_family->primary();
    IndividualTaxData* partner = m_family->spouse();
    DataShareAmtDlg record;
    record.fld_Donation_1_Claimed = claimedDonations(me);
    record.fld_Donation_2_Claimed = claimedDonations(partner);
    CTaxData_Form* own = me->GetFormData(FORM_T1032, 0, false);
    CTaxData_Form* other = partner->GetFormData(FORM_T1032, 0, false);
    auto pensioner = [](CTaxData_Form* f) { return f && number(f, QStringLiteral("fld_IsPensioner")) == 0; };
    if (own && other && !pensioner(own) && !pensioner(other)) {
        gMsgInformation(QStringLiteral("Please answer who is the pension transferer in form T1032 first."), this);
        return;
    }
    // The split is searched on a working copy of the return as it will be
    // applied. Without the elections the copy gets them: the pension either
    // spouse may split is shareable whether or not T1032 was set up.
    CFamilyTaxData copy(m_family->mode);
    copy = *m_family;
    copy.Calculate(FROM_NONE, nullptr);
    const bool returnHasElections = own && other;
    IndividualTaxData* splitter = nullptr;
    if (!returnHasElections && (splitter = splittingSpouse(copy)) != nullptr) {
        makeElections(copy, splitter);
        copy.Calculate(FROM_NONE, nullptr);
    }
    CTaxData_Form* copyOwn = copy.primary()->GetFormData(FORM_T1032, 0, false);
    CTaxData_Form* copyOther = copy.spouse()->GetFormData(FORM_T1032, 0, false);
    CTaxData_Form* pensionerForm = pensioner(copyOwn) ? copyOwn : pensioner(copyOther) ? copyOther : nullptr;
    if (pensionerForm) {
        record.fld_Pension_1_Claimed = number(pensionerForm, kElected);
        record.fld_Pension_2_Claimed = number(pensionerForm, kElected);
        record.fld_Pension_1 = number(pensionerForm, QStringLiteral("fld_MaxSplitPension"));
        record.fld_Pension_2 = record.fld_Pension_1.value();
    }
    {
        WizardBase wizard(this, QStringLiteral("Identify Shareable Amounts"));
        auto* page = new ShareAmtDlg_tab1(&record, m_family, &wizard);
        wizard.addPage(page);
        wizard.initUI(930, 540);
        wizard.setButtonText(QWizard::FinishButton, tr("&Optimize"));
        page->syncData();
        if (wizard.exec() != QDialog::Accepted) {
            copy.FreeData();
            return;
        }
    }
    record.Calculate();
    const bool elections = copyOwn && copyOther;
    // The optimiser places the interest, capital gains, pension split and
    // donations on the copy; the dialog shows where they went.
    copy.DoCoupledReturnOptimize(record.shares());
    DlgOptimizeReturn dlg(&copy, &record, this);
    dlg.setReturnResults(me->GetReturnStatusString(0), partner->GetReturnStatusString(0),
                         m_family->GetFamilyReturnStatusString());
    const bool accepted = DialogRunner::run(dlg) == QDialog::Accepted;
    const double split = dlg.bestPensionSplit();
    // The side the copy's election gave the return's own person.
    const bool primarySplits = pensioner(copyOwn);
    copy.FreeData();
    if (!accepted)
        return;
    MyWaitCursor wait;
    // Set T1032: the elections the return lacks are made, with the sides the
    // split was found for; without a split none is made.
    if (!returnHasElections && elections && IsPositiveAmount(split)) {
        makeElections(*m_family, primarySplits ? me : partner);
        own = me->GetFormData(FORM_T1032, 0, false);
        other = partner->GetFormData(FORM_T1032, 0, false);
    }
    if (own && other) {
        for (CTaxData_Form* election : {own, other}) {
            setNumber(election, QStringLiteral("fld_E_overwrite"), 1);
            setNumber(election, kElected, split);
        }
    }
    calculate(FROM_NONE, nullptr);
    // The elections just made belong in the tree at once.
    syncFolderView(true, false);
    refreshCurTabDataFromDoc();
    QString status;
    refreshReturnStatus(status);
}

void Form_Return::taxPlanning()
{
    if (!m_family)
        return;
    // The what-if runs on a copy; nothing reaches the return.
    CFamilyTaxData copy(m_family->mode);
    copy = *m_family;
    {
        DlgTaxPlanning dlg(&copy, this);
        DialogRunner::run(dlg);
    }
    copy.FreeData();
}
