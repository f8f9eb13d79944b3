#include "AppServices.h"
#include "ScrollTaxForm.h"
#include "BaseTaxPage.h"
#include "CNetfileResultDlg.h"
#include "DialogRunner.h"
#include "EfileRequest.h"
#include "SoapFilingResult.h"
#include "DlgPrintOption_Info.h"
#include "DlgValidationMsgs.h"
#include "FamilyTaxData.h"
#include "FilingHistory.h"
#include "FolderView.h"
#include "FormCatalog.h"
#include "Form_Return.h"
#include "InformationDialogs.h"
#include "DesktopOpen.h"
#include "IndividualTaxData.h"
#include "JavaVMEnv.h"
#include "Prompt.h"
#include "ReturnCalc.h"
#include "ReturnViewHost.h"
#include "ViewSettings.h"
#include "Utilities.h"
#include "TaxData_T1New.h"
#include "UserOnlyFile.h"
#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QUrl>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QDir>
#include <QFileInfo>

namespace {
// The first day the agency takes returns of this tax year.
const QDate kFilingSeasonStart = QDate::fromString(QStringLiteral("2025-02-24"), QStringLiteral("yyyy-MM-dd"));
} // namespace

int Form_Return::ValidateTaxReturn(unsigned char flags, bool askWarnings, bool askViewErrors)
{
    if (!m_family)
        return 0;
    std::list<ValidationGroup> first, second;
    QString name1, name2;
    const bool couple = m_family->IsCoupledReturn();
    const bool spouseCurrent = m_family->getCurIndv() == CFamilyTaxData::kSpouse;
    int count = 0;
    if (!couple) {
        count = ReturnCalc::validatePerson(*m_family, flags, false, false, first, name1);
    } else {
        count = ReturnCalc::validatePerson(*m_family, flags, spouseCurrent, true, first, name1);
        count += ReturnCalc::validatePerson(*m_family, flags, !spouseCurrent, false, second, name2);
    }
    if (count <= 0) {
        if (askWarnings
            && gMsgQuestion(tr("This tax return passes validation check, there are no errors found.\n\nDo you want "
                               "to view the warning message?"))
                   == PromptService::Yes) {
            int refile = 0;
            m_family->getCurIndvTaxData()->getFedAmountClaimed(2, refile);
            m_family->AnyMsgBeforeNetfile(1, refile != 0);
        }
        return 0;
    }
    if (askViewErrors
        && gMsgQuestion(tr("This return contains validation errors. Do you want to view the validation errors?"))
               != PromptService::Yes)
        return count;
    DlgValidationMsgs dlg(this);
    dlg.resize(750, 650);
    dlg.loadGroups(name1, first, couple, name2, second);
    DialogRunner::run(dlg);
    if (dlg.target().isValid() && dlg.target().preferences) {
        if (m_host)
            m_host->openPreferences();
    } else if (dlg.target().isValid()) {
        goToValidationTarget(dlg.target().person == 1, dlg.target().kind, dlg.target().type, dlg.target().id,
                             dlg.target().boxes);
    }
    return count;
}

void Form_Return::goToValidationTarget(bool otherPerson, int kind, int type, int id, const QStringList& boxes)
{
    // The second tab lists the person not shown.
    if (otherPerson && m_combo->count() > 1)
        m_combo->setCurrentIndex(m_combo->currentIndex() == 0 ? 1 : 0);
    IndividualTaxData* person = m_family->getCurIndvTaxData();
    if (id <= 0 && person) {
        // Without the record's id, the person's first item of that type.
        if (kind == 2) {
            for (const STRUCT_FORMDATA_ITEM_2004* f : person->forms)
                if (f->type == type) {
                    id = f->id;
                    break;
                }
        } else {
            for (const STRUCT_SLIPDATA_ITEM_2004* sl : person->slips)
                if (sl->type == type) {
                    id = sl->id;
                    break;
                }
        }
    }
    if (id <= 0)
        return;
    m_tree->ShowItem(ENUMTYPE_FROM(kind == 1 ? FROM_SLIP : FROM_FORM), id);
    focusEntry(boxes);
}

bool Form_Return::focusEntry(const QStringList& names)
{
    for (const QString& name : names) {
        // A tab not shown yet is built to be searched: the entry may be on it.
        for (int i = 0; i < m_tabs->count(); ++i) {
            ScrollTaxForm* tab = m_tabs->scrollAt(i);
            auto* page = tab ? qobject_cast<BaseTaxPage*>(tab->page()) : nullptr;
            if (!page)
                continue;
            QWidget* entry = page->findChild<QWidget*>(name);
            // A question's answers are a group of buttons named after its field.
            if (!entry)
                if (auto* group = page->findChild<QButtonGroup*>(name); group && !group->buttons().isEmpty())
                    entry = group->checkedButton() ? group->checkedButton() : group->buttons().first();
            if (!entry)
                entry = page->findChild<QWidget*>(name + QStringLiteral("_0"));
            if (!entry || entry->focusPolicy() == Qt::NoFocus || !entry->isVisibleTo(page))
                continue;
            m_tabs->setCurrentIndex(i);
            tab->ensureWidgetVisible(entry);
            entry->setFocus(Qt::OtherFocusReason);
            // The list of messages that led here has just closed: the keyboard
            // comes back to this window, and so to the box.
            if (!window()->isActiveWindow())
                window()->activateWindow();
            return true;
        }
    }
    return false;
}

void Form_Return::OnFileCreateElectronFile()
{
    fileElectronically(QDate::currentDate());
}

void Form_Return::OnFileCreateNetFile()
{
    fileElectronically(QDate::currentDate(), 0);
}

void Form_Return::fileElectronically(const QDate& today, int mode)
{
    if (!m_family || m_sending || !m_family->getCurIndvTaxData())
        return;
    // Nothing starts a second filing while this one asks its questions or sends.
    QScopedValueRollback<bool> sending(m_sending, true);
    int refile = 0;
    m_family->getCurIndvTaxData()->getFedAmountClaimed(2, refile);
    if (!ViewSettings::debugMode() && today < kFilingSeasonStart) {
        InformationDialogs::show(InformationDialogs::filingSeason(kFilingSeasonStart), this);
        return;
    }
    refreshCurTabDataFromDoc();
    std::list<CString> reasons;
    if (refile != 0 && m_family->IsEligibleForReFile(1, reasons) > 0 && toldWhyNot(reasons))
        return;
    if (m_family->IsEligibleForElectronicFile(1, reasons) > 0 && toldWhyNot(reasons))
        return;
    if (ValidateTaxReturn(1, false, false) > 0)
        return;
    if (refile != 0 && m_family->DoSurveyBeforeReFile(reasons) > 0) {
        gMsgInformation(reasons.front());
        return;
    }
    // The answers go into the filing document, so it is built after them.
    if (!askBeforeFiling(refile != 0, mode))
        return;
    CString xml;
    m_family->CreateElectronicFile(xml, 1);
    const QString folder = filingCopyFolder()();
    const QString copyName = QString(m_family->getCurIndvTaxData()->GetNetfileNameWithoutSuffix()) + QLatin1String(DebugFilingCopy::kNameEnd);
    if (!folder.isEmpty() && !m_filingCopy.write(QDir(folder).filePath(copyName), QString(xml).toUtf8())) {
        gMsgInformation(QStringLiteral("Netfile or EFile can NOT be created. Check firewall program or anti-virus "
                                       "software settings."));
        return;
    }
    transmit(QString(xml).toUtf8(), mode);
    // The copy holds the filer's S.I.N.: it goes once the data is sent.
    m_filingCopy.remove();
}

bool Form_Return::toldWhyNot(const std::list<CString>& reasons)
{
    if (reasons.empty())
        return false;
    // The first reason: once it is mended, filing again tells the next.
    gMsgInformation(reasons.front());
    return true;
}

bool Form_Return::askBeforeFiling(bool refile, int mode)
{
    IndividualTaxData* person = m_family->getCurIndvTaxData();
    // EFile takes several years of one taxpayer; the filing document says so
    // only when the preparer answers Yes (NetFile never asks it).
    bool multiYear = false;
    if (!refile && mode == 1)
        multiYear = gMsgQuestion(tr("<h3>EFile accepts the current year (%1) and up to 7 prior-year returns. If you "
                                    "intend to file one tax payer's multiple-year returns today or within next two "
                                    "days, click 'Yes' button on every return for this tax payer.</h3><br><br>In "
                                    "order to accurately assess your returns, file your returns in order, oldest "
                                    "return first.")
                                     .arg(QStringLiteral("2024")))
            == PromptService::Yes;
    person->setFedAmount(3, multiYear ? 1 : 0, 0);
    if (!ViewSettings::noWarningMsg() && !m_family->AnyMsgBeforeNetfile(1, refile))
        return false;
    if (refile) {
        const QString title = AppServices::s_appTitle.isEmpty() ? gMsgGetTitle() : AppServices::s_appTitle;
        if (PromptService::instance().ask(PromptService::Question, title,
                                          QStringLiteral("Please note that this is an Amended Return for Re-File "
                                                         "purpose."),
                                          this)
            != PromptService::Yes)
            return false;
    }
    return true;
}

void Form_Return::sendElectronicFile(const QByteArray& returnXml, int mode)
{
    if (m_sending || !m_family)
        return;
    QScopedValueRollback<bool> sending(m_sending, true);
    transmit(returnXml, mode);
}

void Form_Return::transmit(const QByteArray& returnXml, int mode)
{
    IndividualTaxData* person = m_family->getCurIndvTaxData();
    if (!person)
        return;
    CString sin, name, first, second;
    person->getFedStringClaimed(1, sin);
    person->getFedStringClaimed(17, name);
    m_family->getFamilyFullName(first, second);
    const bool spouse = m_family->getCurIndv() == CFamilyTaxData::kSpouse && !second.isEmpty();
    int refile = 0;
    person->getFedAmountClaimed(2, refile);
    const CString status = m_family->GetReturnStatusString(0);
    FilingHistory::recordAttempt(sin, name, status);
    CNetfileResultDlg dlg(mode, m_family, refile, returnXml, this);
    dlg.SetStringInfo(status, spouse ? second : first);
    DialogRunner::run(dlg);
    // Only a read answer changes the return; an unknown outcome changes nothing.
    if (dlg.sendCode != FilingCode::kReplyRead)
        return;
    recordFilingOutcome(dlg.fileSucceeded, dlg.confirmationText);
    if (dlg.fileSucceeded)
        FilingHistory::recordAcceptance(sin, name, dlg.resultMessage);
}

std::function<QString()>& Form_Return::filingCopyFolder()
{
    static std::function<QString()> folder = [] {
        return ViewSettings::debugMode() ? ViewSettings::runFolder() : QString();
    };
    return folder;
}

bool Form_Return::recordFilingOutcome(bool accepted, const CString& resultText)
{
    if (!m_family)
        return false;
    m_family->updateFilingStatus(FORM_T1, accepted ? 1 : -1, resultText);
    const bool saved = !accepted || saveFiledReturn();
    refreshCurTabDataFromDoc();
    return saved;
}

bool Form_Return::saveFiledReturn()
{
    QString why;
    bool saved = true;
    if (!hasFileToSave()) {
        saved = false;
        why = QStringLiteral("the return has no file yet");
    } else if (saveReturnFile(true, &why) != 0) {
        saved = false;
    }
    if (!saved)
        gMsgCritical(QStringLiteral("The filing was accepted, but the return could not be saved (%1). Save it now "
                                    "with Start | Save As, so that it is not filed again.")
                         .arg(why),
                     this);
    return saved;
}

// ---- PDF ------------------------------------------------------------------------------

void Form_Return::OnFileCreatePdfFile()
{
    if (!m_family)
        return;
    // The engine prints the return's file: without one, nothing is asked first.
    if (!hasFileToSave()) {
        tellSaveBeforePrinting();
        return;
    }
    const QString folder = printFolder();
    if (!folder.isEmpty() && !printFolderTakesFiles(folder))
        return;
    if (ValidateTaxReturn(1, false, true) > 0
        && gMsgQuestion(QStringLiteral("Do you still want to generate the printable file? Click 'Yes' button to "
                                       "continue print."))
               != PromptService::Yes)
        return;
    DlgPrintOption_Info options(this);
    if (DialogRunner::run(options) != QDialog::Accepted)
        return;
    PrintRequest request;
    if (!printRequest(options, request))
        return;
    // The customized client letter is checked once per run, before the first print.
    if (AppServices* app = AppServices::instance()) {
        CT1AppConfig& config = app->config();
        if (config.CustomizedClientLetter && !config.clientLetterFetched) {
            if (fetchCustomizedClientLetter(config.PDFPATH, config.XMLPATH) == SealwickClient::kLetterInstalled)
                gMsgInformation(QStringLiteral("Customized client letter is deployed!"), this);
            config.clientLetterFetched = true;
        }
    }
    CString pdf;
    CreatePDF(request.mode, request.kind, request.type, request.id, request.flags, &pdf);
}

void Form_Return::tellSaveBeforePrinting()
{
    gMsgInformation(QStringLiteral("Please save tax return to a tax return file first by menu Start | Save or "
                                   "Start | Save As."));
}

QString Form_Return::printFolder() const
{
    QString path;
    if (hasFileToSave())
        getFilepath(path);
    return ViewSettings::pdfFolder(path.isEmpty() ? QString() : QFileInfo(path).absolutePath());
}

bool Form_Return::printFolderTakesFiles(const QString& folder)
{
    if (UserOnlyFile::makeFolderExists(folder, nullptr))
        return true;
    gMsgInformation(QStringLiteral("Quillora cannot open or create the file folder for printable tax form (.pdf) "
                                   "file."));
    return false;
}

bool Form_Return::printRequest(const DlgPrintOption_Info& options, PrintRequest& request)
{
    request = PrintRequest();
    if (DlgPrintOption_Info::m_iPrintOption == 1) {
        // The condensed barcode print takes nothing else of the dialog.
        request.mode = 1;
        return true;
    }
    request.flags = DlgPrintOption_Info::optionsWord(DlgPrintOption_Info::m_iPrintClientLetter != 0,
                                                     DlgPrintOption_Info::m_iPrintReceipt != 0, options.fullSin());
    if (DlgPrintOption_Info::m_iPrintCurForm) {
        int kind = -1, type = 0, id = 0;
        const void* selected = m_tree->getSelectedData(kind, type, id);
        if (!selected || (kind != FROM_FORM && kind != FROM_SLIP)) {
            gMsgInformation(QStringLiteral("Please select a form or slip in the tree first to print it alone."), this);
            return false;
        }
        request.kind = kind;
        request.type = type;
        request.id = kind == FROM_FORM ? id : 0;
    }
    return true;
}

std::vector<PrintForm> Form_Return::printItems(const IndividualTaxData& person)
{
    // The engine picks a single form by the id the form tree shows it under;
    // each prints under the title the preparer knows it by.
    std::vector<PrintForm> items;
    // The return summary prints as the tree's "Tax Result", not under its code.
    for (const STRUCT_FORMDATA_ITEM_2004* f : person.forms)
        if (f->data)
            items.push_back(PrintForm{f->data, f->id,
                                      f->type == FORM_T1KS ? QString() : QString(FormCatalog::formListTitle(f->type))});
    for (STRUCT_SLIPDATA_ITEM_2004* s : person.slips)
        if (s->data)
            items.push_back(PrintForm{s->data, s->id, FolderView::slipDisplayName(false, s)});
    return items;
}

int Form_Return::CreatePDF(int mode, int kind, int type, int formId, int flags, CString* pdfPath)
{
    if (!m_family)
        return 99;
    JavaVMEnv* env = JavaVMEnv::getInstance();
    {
        MyWaitCursor wait;
        const int code = env->Init();
        if (code != 0) {
            QApplication::restoreOverrideCursor();
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            gMsgInformation(QStringLiteral("Print environment error, error code is %1.").arg(code));
            return code;
        }
    }
    if (!hasFileToSave()) {
        tellSaveBeforePrinting();
        return 98;
    }
    // The printed return and its file must agree: unsaved changes are saved
    // first, and the user is told so with the PDF's place.
    CString returnPath;
    const bool saved = isChanged();
    if (saved) {
        QString why;
        if (saveReturnFile(returnPath, true, &why) != 0) {
            gMsgInformation(QStringLiteral("The return could not be saved: %1").arg(why), this);
            return 97;
        }
    } else {
        QString path;
        getFilepath(path);
        returnPath = path;
    }
    const QString folder = ViewSettings::pdfFolder(QFileInfo(QString(returnPath)).absolutePath());
    if (!printFolderTakesFiles(folder))
        return 96;
    const std::vector<PrintForm> forms = printItems(*m_family->getCurIndvTaxData());
    CString pdf;
    int result = 0;
    {
        MyWaitCursor wait;
        result = env->doJob(returnPath, forms, m_family->getCurIndv() == CFamilyTaxData::kSpouse, mode, kind,
                            mode == 0 ? formId : 0, flags, folder.toUtf8().constData(), pdf);
    }
    if (result != 0) {
        QString text = QStringLiteral("Print error happend");
        if (result == JavaVMEnv::ErrReadFailed)
            text = QStringLiteral("Quillora cannot generate .pdf file, check if output folder pathname contains "
                                  "non-English characters.");
        else if (result == JavaVMEnv::ErrWriteFailed)
            text = QStringLiteral("The output PDF file is now opened by another application, e.g. Acrobat Reader. "
                                  "Please close the PDF file and try generate PDF file again.\nor anti-virus "
                                  "software blocks pdf file generation.");
        gMsgInformation(QStringLiteral("%1, error code is %2.").arg(text).arg(result), this);
        return result;
    }
    const QFileInfo out(pdf);
    if (!out.exists() || out.size() == 0) {
        gMsgInformation(QStringLiteral("PDF file is created with zero content, usually it means anti-virus software "
                                       "blocks file generation."));
        return 95;
    }
    if (pdfPath)
        *pdfPath = QDir::toNativeSeparators(pdf);
    QString told;
    if (saved)
        told = QStringLiteral("The return's changes were saved to %1 first, so that the file and the printout "
                              "agree.\n\n")
                   .arg(QDir::toNativeSeparators(QString(returnPath)));
    offerPdf(type, formId, pdf, told);
    return 0;
}

std::function<void(const QString&)>& Form_Return::pdfOpener()
{
    static std::function<void(const QString&)> open = [](const QString& path) { DesktopOpen::showFile(path); };
    return open;
}
