// The return view's commands for the forms filed on their own: the T1013
// authorization of a representative, the T185 debit agreement and the T1135.
#include "AppServices.h"
#include "CFormFilingDlg.h"
#include "DialogRunner.h"
#include "DlgFilingTerm.h"
#include "DlgValidationMsgs.h"
#include "TaxTypes.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "Prompt.h"
#include "validation/ValidationRecord.h"
#include <QDir>
#include <QFile>
#include <QScopedValueRollback>

static void initTermsResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(filingterms);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace {
constexpr int kNotFiled = 111;
constexpr int kValidationErrors = 118;

// The preparer's EFILE filer number of the live mode.
CString efilerNumber()
{
    AppServices* app = AppServices::instance();
    return app ? app->config().BusinessEFileNum : CString();
}

// A file of the run folder named after the person, which the filing of a
// form must not leave behind: removed only when the name stays inside the folder.
void removeFormXmlFile(CFamilyTaxData* family, const char* suffix)
{
    AppServices* app = AppServices::instance();
    const QString name = QString(family->GetNetfileNameWithoutSuffix()) + QLatin1String(suffix);
    if (!app || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('.')))
        return;
    QFile::remove(QDir(app->runFolder()).filePath(name));
}

struct Taxpayer
{
    CString sin;
    QString name;
};

// Runs the filing dialog over the form's XML. An accepted T1013 or debit
// agreement is saved at once; the T1135's status goes with the next save.
void runFilingDialog(Form_Return& view, ENUMTYPE_FORM form, const CString& xml, const Taxpayer& taxpayer,
                     const CString& note = CString())
{
    CFormFilingDlg dlg(efilerNumber(), form, QString(xml).toUtf8(), view.family(), &view);
    dlg.SetStringInfo(taxpayer.name, taxpayer.sin);
    if (form == FORM_T185)
        dlg.SetLabel3(note);
    DialogRunner::run(dlg);
    if (dlg.m_bFiled && form != FORM_T1135)
        view.saveFiledReturn();
    view.refreshCurTabDataFromDoc();
}

Taxpayer taxpayerOf(const Form_Return& view)
{
    Taxpayer t;
    CString first, last;
    view.getFedStringClaimed(1, t.sin);
    view.getFedStringClaimed(11, first);
    view.getFedStringClaimed(12, last);
    t.name = QString(first) + QLatin1Char(' ') + QString(last);
    return t;
}
} // namespace

int Form_Return::ValidateTaxForm(unsigned char flags, ENUMTYPE_FORM form, bool showPassMessage, bool askFirst)
{
    if (!m_family)
        return 0;
    ValidateRecordList records;
    int count = 0;
    QString title;
    if (form == FORM_T1013) {
        count = m_family->ValidateT1013(flags, records);
        title = tr("E-Auth (T1013)");
    } else if (form == FORM_T1135) {
        count = m_family->ValidateT1135(flags, records);
        title = tr("T1135");
    }
    if (count <= 0) {
        freeValidateRecords(records);
        if (showPassMessage)
            gMsgInformation(tr("Form passes validation check, there are no errors found."));
        return 0;
    }
    if (!askFirst
        || gMsgQuestion(tr("Form contains validation errors. Do you want to view the validation errors?"))
               == PromptService::Yes) {
        DlgValidationMsgs dlg(this);
        dlg.loadValErrors(title, records, false, QString(), ValidateRecordList());
        DialogRunner::run(dlg);
    }
    freeValidateRecords(records);
    return count;
}

int Form_Return::OnFileT1013()
{
    if (!m_family || m_sending)
        return kNotFiled;
    QScopedValueRollback<bool> sending(m_sending, true);
    refreshCurTabDataFromDoc();
    if (!m_family->getCurIndvTaxData()->GetFormData(FORM_T1013, 0, false)) {
        gMsgInformation(tr("Please add E-Auth (T1013) form into tax return first!"));
        return kNotFiled;
    }
    if (ValidateTaxForm(1, FORM_T1013, false, false) > 0)
        return kValidationErrors;
    const Taxpayer taxpayer = taxpayerOf(*this);
    initTermsResources();
    DlgFilingTerm terms(117, this);
    terms.setMsg(QStringLiteral("I agree to the terms and conditions"), QString(),
                 QStringLiteral("Authorizing/Cancelling a Representaive for ") + taxpayer.name,
                 ":/net/net/termt1013.txt");
    if (DialogRunner::run(terms) != QDialog::Accepted)
        return kNotFiled;
    const char* const suffix = "_2024_t1013.xml";
    CString xml;
    const int built = m_family->getT1013XMLContent(xml);
    if (built != 0) {
        if (built == 10)
            gMsgInformation(QStringLiteral("Non-online access authorization of T1013 can NOT be filed online. Please "
                                           "use paper form option."));
        else
            gMsgInformation(QStringLiteral("%1 message creation failed, error code=[%2].").arg("T1013").arg(built));
        removeFormXmlFile(m_family, suffix);
        return kNotFiled;
    }
    runFilingDialog(*this, FORM_T1013, xml, taxpayer);
    removeFormXmlFile(m_family, suffix);
    return 0;
}

int Form_Return::OnFileT183PAD()
{
    if (!m_family || m_sending)
        return -1;
    QScopedValueRollback<bool> sending(m_sending, true);
    refreshCurTabDataFromDoc();
    IndividualTaxData* person = m_family->getCurIndvTaxData();
    if (!person->t1() || !person->GetFormData(FORM_T185, 0, false)) {
        gMsgInformation(QStringLiteral("Make sure that you completed form T185 in the return."));
        return -1;
    }
    ValidateRecordList records;
    if (m_family->ValidateT185PAD(1, records) > 0) {
        DlgValidationMsgs dlg(this);
        dlg.loadValErrors(QStringLiteral("T185 PAD Errors Found"), records, false, QString(), ValidateRecordList());
        DialogRunner::run(dlg);
        freeValidateRecords(records);
        return -10;
    }
    freeValidateRecords(records);
    const Taxpayer taxpayer = taxpayerOf(*this);
    const char* const suffix = "_2024_t183pad.xml";
    CString xml, note;
    const int built = m_family->getT185PADXMLContent(xml, note);
    if (built != 0) {
        gMsgInformation(QStringLiteral("%1 message creation failed, error code=[%2].").arg("T183 PAD").arg(built));
        removeFormXmlFile(m_family, suffix);
        return kNotFiled;
    }
    runFilingDialog(*this, FORM_T185, xml, taxpayer, note);
    removeFormXmlFile(m_family, suffix);
    return 0;
}

int Form_Return::OnFileT1135()
{
    if (!m_family || m_sending)
        return kNotFiled;
    QScopedValueRollback<bool> sending(m_sending, true);
    refreshCurTabDataFromDoc();
    if (!m_family->getCurIndvTaxData()->GetFormData(FORM_T1135, 0, false)) {
        gMsgInformation(tr("Please add form T1135 into tax return first!"));
        return kNotFiled;
    }
    if (ValidateTaxForm(1, FORM_T1135, false, false) > 0)
        return kValidationErrors;
    const Taxpayer taxpayer = taxpayerOf(*this);
    CString xml;
    const int built = m_family->getT1135XMLContent(xml);
    if (built != 0) {
        gMsgInformation(QStringLiteral("%1 message creation failed, error code=[%2].").arg("T1135 Filing").arg(built));
        return kNotFiled;
    }
    runFilingDialog(*this, FORM_T1135, xml, taxpayer);
    return 0;
}
