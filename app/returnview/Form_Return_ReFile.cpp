// The set-for-re-file command: the return, marked as an amended return, goes
// to a new file beside the one it came from; that file is never written.
#include "DialogRunner.h"
#include "DlgFilingTerm.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "Prompt.h"
#include "TaxData_T1New.h"
#include "companion/TaxData_T1KSNew.h"
#include <QDir>
#include <memory>

namespace {

// What preparing a re-file changes in the person's return, so that a copy
// that could not be written leaves the return as it was: otherwise the next
// save would write the amended return over the original file.
class ReFileUndo
{
public:
    explicit ReFileUndo(IndividualTaxData& person) : m_person(person)
    {
        if (TaxData_T1New* t = person.t1()) {
            m_reFile = t->fld_ReFile.isChecked();
            m_status = t->fld_FileStatus.value();
        }
        if (auto* kept = dynamic_cast<TaxData_T1KSNew*>(person.GetFormData(FORM_T1KS_REFILED, 0, false))) {
            m_kept = std::make_unique<TaxData_T1KSNew>();
            static_cast<CTaxData_Form&>(*m_kept) = static_cast<CTaxData_Form&>(*kept);
        }
    }

    void restore()
    {
        if (TaxData_T1New* t = m_person.t1()) {
            t->fld_ReFile = m_reFile ? 1 : 0;
            t->fld_FileStatus = m_status;
        }
        auto* kept = dynamic_cast<TaxData_T1KSNew*>(m_person.GetFormData(FORM_T1KS_REFILED, 0, false));
        if (kept && m_kept)
            static_cast<CTaxData_Form&>(*kept) = static_cast<CTaxData_Form&>(*m_kept);
        else if (kept)
            m_person.RemoveFormData(kept, true, false);
    }

private:
    IndividualTaxData& m_person;
    bool m_reFile = false;
    int m_status = 0;
    std::unique_ptr<TaxData_T1KSNew> m_kept;  // the kept summary as it was, if any
};

} // namespace

void Form_Return::OnPrepareReFile()
{
    prepareReFile(QDateTime::currentDateTime());
}

void Form_Return::prepareReFile(const QDateTime& now)
{
    if (!m_family || !m_family->getCurIndvTaxData())
        return;
    DlgFilingTerm terms(0, this);
    terms.setMsg(QStringLiteral("I agree to the terms and conditions"), QString(), QStringLiteral("ReFile Restrictions"),
                 ":/net/net/ReFilestmt.txt");
    if (DialogRunner::run(terms) != QDialog::Accepted)
        return;
    if (!isEligibleForReFile())
        return;
    if (!hasFileToSave()) {
        gMsgInformation(QStringLiteral("Please save current return to a file first!"), this);
        return;
    }
    IndividualTaxData& person = *m_family->getCurIndvTaxData();
    ReFileUndo undo(person);
    if (m_family->prepareForReFile() == 0) {
        QString copy, why;
        if (saveReFileCopy(&copy, &why, now) != 0) {
            undo.restore();
            gMsgCritical(QStringLiteral("The amended copy for re-filing could not be written (%1). The return and its "
                                        "file are unchanged.")
                             .arg(why),
                         this);
        }
    }
    refreshCurTabDataFromDoc();
}

void Form_Return::UnsetReFile()
{
    if (!m_family || !m_family->getCurIndvTaxData())
        return;
    m_family->UnsetReFile();
    // What follows the flag (the authorization's copy, the kept summary's
    // need) is worked out again, as after any edit, and the pages show it.
    onSignalCalc(nullptr, nullptr);
}

bool Form_Return::isEligibleForReFile()
{
    std::list<CString> reasons;
    m_family->IsEligibleForReFile(1, reasons);
    if (reasons.empty())
        return true;
    gMsgInformation(reasons.front(), this);
    return false;
}
