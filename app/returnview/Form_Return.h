#pragma once
#include "CString.h"
#include "DebugFilingCopy.h"
#include "FolderView.h"
#include "FormTabs.h"
#include "KeptPages.h"
#include "PrintJobData.h"
#include "SealwickClient.h"
#include "TaxTypes.h"
#include <QAction>
#include <QDate>
#include <QDateTime>
#include <QItemSelection>
#include <QWidget>
#include <functional>
#include <list>
#include <vector>

class BaseTaxPage;
class CField;
class CFamilyTaxData;
class CTaxData_Form;
class DataAFR;
class Form_Return;
class IndividualTaxData;
class PageTabs;
class QComboBox;
class QFileInfo;
class QLabel;
class QSplitter;
class ReturnDocumentOwner;
class ReturnViewHost;

// The menu entry that brings one return view to the front.
class ActionShowReturn : public QAction
{
    Q_OBJECT
public:
    ActionShowReturn(const QString& text, QObject* parent) : QAction(text, parent) {}
    Form_Return* view = nullptr;
};

// One open return: the person selector, the form tree and the result lines on
// the left, the pages of the selected form on the right. Every edit on a page
// recalculates the family and refreshes the pages, the tree and the status.
// The owner keeps the family document, its file and snapshot: this view shows
// and edits the document and asks the owner to save, compare and close.
class DlgPrintOption_Info;

class Form_Return : public QWidget, public FolderViewMenuHost
{
    Q_OBJECT
public:
    // owner must outlive the view; it frees the family after the view is gone.
    Form_Return(CFamilyTaxData* family, ReturnDocumentOwner* owner, ReturnViewHost* host, QWidget* parent,
                int sequence, int fontSize);
    ~Form_Return() override;

    // ---- showing ----
    // Pages shown; 0 for a null object, -1 (as unsigned) when it has none.
    unsigned showTaxForm(int unused, CTaxData_Form* object);
    // Closes the pages shown; they are deleted once the event loop runs again,
    // since the edit or click that closes them may still be on their stack.
    void destroyFormTabs();
    // Closes the pages and deletes them at once: for commands from the menu
    // after which a plug-in whose code the pages run may be unloaded.
    void destroyFormTabsNow();
    void refreshCurTabDataFromDoc();
    void saveCurFormDataToDoc();
    void syncFolderView(bool forms, bool slips);
    void refreshReturnStatus(QString& status);
    bool getFedStringClaimed(int code, CString& out) const;
    int showHtml(const QString& title, const QString& url);
    int setLeftpaneWidth(int width);
    // Hides the form tree so the pages take the whole view, or shows it
    // again; true when the tree is shown afterwards.
    bool toggleViewMode();
    bool isViewMaximized() const;
    void saveLeftPaneSize();
    void setFolderViewBKColor(const QString& color, int fontSize);
    void refreshViewForColorFontSize();
    void changeFontSize(int size);

    // ---- commands ----
    void addTaxForm();
    void addTaxSlip(ENUMTYPE_SLIP type);
    void addTaxNote();
    int shareSelectedForm();
    int unshareSelectedForm();
    int shareSelectedSlip();
    int unshareSelectedSlip();
    // Removes the form, slip or note selected in the tree; a form only after
    // the user confirmed (removeFormQuestion).
    void removeSelected();
    static QString removeFormQuestion(int type);
    void forwardTaxFormThere(ENUMTYPE_FORM type);
    // Shows the dependants interview of the person on view, adding it when missing.
    void showDependantsInterview();
    // After the user agrees, copies the children and payments of the shown
    // person's T778 into the spouse's, and recalculates.
    void copyChildCareToSpouse();
    int changeFormsOrder();
    // Moves the person on view (or both spouses) to another province; tells the user to save.
    void taxReturnChangeProvince();
    // Keeps one person of a couple's return; the view forgets its file so the
    // single return is saved as a new file.
    void deCoupleReturn();
    // Applies a stored download (the reply item's XML) to the person on view
    // with the user's choices, then recalculates and rebuilds the tree. The
    // pages are closed first, since an earlier auto-fill's slips are freed.
    // False, with the reason and nothing changed, when the download cannot
    // be read or is another taxpayer's.
    bool autoFillReturn(const QByteArray& storedItem, int taxYear, const DataAFR& options, QString* error);
    // Names the couple's shareable amounts, shows the optimiser's pension
    // split on a working copy and, when the user sets it, writes it into
    // both T1032 of the return.
    void optimizeReturn();
    // The what-if dialog over a working copy; the return is left as it was.
    void taxPlanning();
    // Writes the shown person's slip totals to slipSummaryPath() and shows
    // where; 0, or -1 (after telling the user) when it could not be written.
    int getSlipSummary();
    // The returns folder's "<first>_<last>_SlipSummary.html" of the person shown.
    QString slipSummaryPath() const;

    // ---- saving and closing ----
    bool hasFileToSave() const;
    void getFilepath(QString& out) const;
    QString getTitle() const;
    void setFilepath(QFileInfo* file);
    bool isChanged();
    // 0 when the owner wrote the return; otherwise non-zero and the reason in *error.
    int saveReturnFile(CString& path, bool backup, QString* error = nullptr);
    int saveReturnFile(bool backup, QString* error = nullptr);
    // 1 when the view may close, 0 when the user kept it open.
    int onCloseReturn(CString& path);
    // The amended copy's name: ".r24" at the end (any case) becomes
    // "_RF<yyMMddHHmm>.r24"; a name taken already gets "_2", "_3", ...
    static QString reFileCopyPath(const QString& original, const QDateTime& now);
    // Writes the return under reFileCopyPath and switches the view to it; the
    // original file is never written. 0, or non-zero with the reason.
    int saveReFileCopy(QString* newPath, QString* error, const QDateTime& now = QDateTime::currentDateTime());
    // The set-for-re-file command: after the re-file terms and the eligibility
    // check, the return of the person shown is marked amended and saved as a
    // new file (named for the given time); the view moves to it. When that
    // copy cannot be written the return stays as it was.
    void OnPrepareReFile();
    void prepareReFile(const QDateTime& now);
    // Turns the shown person's return back into an ordinary one: the re-file
    // flag is cleared (the kept summary and the file stay); recalculated and shown.
    void UnsetReFile();
    // True when the person shown may be re-filed; otherwise shows the first
    // reason and returns false.
    bool isEligibleForReFile();

    // ---- validation and filing ----
    int ValidateTaxReturn(unsigned char flags, bool askWarnings, bool askViewErrors);
    // Shows the form or slip a validation message names (kind 1 slip, 2 form),
    // on the person shown or the other one, with the tab of the first entry
    // named in boxes (the entries' names) on top and that entry focused.
    void goToValidationTarget(bool otherPerson, int kind, int type, int id, const QStringList& boxes = {});
    // Brings the tab holding the first of the named entries forward and
    // focuses it; false when no page shown has any of them.
    bool focusEntry(const QStringList& names);
    void OnFileCreateElectronFile();
    // The taxpayer's own filing through NETFILE (terms first, then the return).
    void OnFileCreateNetFile();
    // The filing command on a given day (the season gate reads it); mode 1
    // EFILE, any other NETFILE.
    void fileElectronically(const QDate& today, int mode = 1);
    // After the transmission: records the outcome and saves an accepted
    // return; false (after telling the user) when that save failed.
    bool recordFilingOutcome(bool accepted, const CString& resultText);
    // Opens the transmission dialog for the filing document: its send button
    // files once and shows the outcome in the result dialog. Afterwards an
    // accepted return is marked filed with its confirmation and saved, a
    // rejected one records its code; an unknown outcome changes nothing.
    void sendElectronicFile(const QByteArray& returnXml, int mode = 1);
    // The questions before filing, in the order the agency needs them: the
    // multi-year question (EFile, not a re-file), the warnings before filing
    // (unless switched off in the settings) and, for a re-file, the amended
    // return's note. False as soon as one is declined: nothing is sent.
    bool askBeforeFiling(bool refile, int mode);
    // Saves the return after the agency accepted a filing; false (after
    // telling the user) when that failed.
    bool saveFiledReturn();

    // ---- the forms filed on their own ----
    // Runs the T1013 (117) or T1135 (101) checks and shows their messages at
    // once, or after asking when askFirst; the number of errors.
    int ValidateTaxForm(unsigned char flags, ENUMTYPE_FORM form, bool showPassMessage, bool askFirst);
    // File the current person's T1013 (after its terms), T185 debit agreement
    // or T1135 through the form filing dialog; an accepted T1013 or debit
    // agreement saves the return. 0 when the dialog was shown, else the
    // reason it was not (111, 118, -1, -10).
    int OnFileT1013();
    int OnFileT183PAD();
    int OnFileT1135();
    // Where a debug installation keeps a copy of the filing document while the
    // view is open (empty: no copy); tests replace it.
    static std::function<QString()>& filingCopyFolder();
    const DebugFilingCopy& filingCopy() const { return m_filingCopy; }

    // ---- PDF ----
    // Asks the print options, then prints; first of all the return must have
    // its file (else the user is told to save it, and nothing is asked) and
    // the folder the printable file goes to must take files.
    void OnFileCreatePdfFile();
    // Tells the user that a return is printed from its file, so save it first.
    static void tellSaveBeforePrinting();
    // That folder: the return's own unless the settings name one; empty for a
    // return never saved that prints beside itself.
    QString printFolder() const;
    // What CreatePDF is given for the options of an accepted print dialog.
    struct PrintRequest
    {
        int mode = 0, kind = 0, type = 0, id = 0, flags = 0;
    };
    // False (after telling the user) when "the selected form" is asked but
    // the tree selects none.
    bool printRequest(const DlgPrintOption_Info& options, PrintRequest& request);
    // 0 when the PDF was written; the engine's or our own code otherwise.
    int CreatePDF(int mode, int kind, int type, int formId, int flags, CString* pdfPath);
    // Shows a PDF the user asked to open (the desktop's viewer); tests replace it.
    static std::function<void(const QString&)>& pdfOpener();
    // False (after telling the user) when files cannot be written into folder.
    static bool printFolderTakesFiles(const QString& folder);
    // The person's forms, then slips, for the engine, each under its record id.
    static std::vector<PrintForm> printItems(const IndividualTaxData& person);

    // ---- e-signature service ----
    // True when the service account's e-mail and password are set; otherwise
    // asks the user to enter them in the preferences.
    bool readyToSealwickCA();
    // 0 with the token, 99 login failed (told), 112 account not set (told).
    int loginToSealwickCA(QString& token);
    // Prints that form of the person on view, then offers its e-signature.
    void OnSubmitSealwickForm(ENUMTYPE_FORM type);
    // Sends the PDF of a form for signature, or any other PDF for e-delivery,
    // after the user confirmed; the client opens it with a fresh one-time
    // password that the preparer passes on. No S.I.N. is sent.
    void _SubmitSealwickFormType(ENUMTYPE_FORM type, bool datePosition, const QString& email, const CString& firstName,
                                 const CString& pdfPath);
    void _SubmitDocDelivery(ENUMTYPE_FORM type, const QString& email, const CString& firstName,
                            const CString& pdfPath);
    // Asks the service about the T183's (96) or RC71's (53) signature request;
    // a T183 signed at a readable time records it.
    void OnGetSealwickFormTime(ENUMTYPE_FORM type);
    // The customized client letter into the print engine's folders when the
    // service has a newer one; 100 installed (version recorded), else the code.
    int fetchCustomizedClientLetter(const QString& pdfFolder, const QString& xmlFolder);
    // The account and service used by the e-signature commands; tests replace it.
    static std::function<SealwickAccount()>& sealwickAccount();
    // After an electronic filing of the person on view (FORM_T1 the return,
    // FORM_T1013, FORM_T185 debit agreement, FORM_T1135): when the filing
    // report is switched on, the service keeps a record of it. 0 when off or
    // taken, -1 account not set (told), -99 not taken, -100 not delivered.
    int sendFilingRecord(int formType, bool accepted, const QString& confirmation, const QString& message);

    // Copies the T1 mailing address of the person on view into the business
    // statement form (the type is not read): 0 when copied, -1 without a
    // form, -10 without a T1, -100 when the form is no business statement.
    int onSyncAddrToFormData(ENUMTYPE_FORM type, CTaxData_Form* form);

    // ---- access ----
    CFamilyTaxData* family() const { return m_family; }
    CTaxData_Form* currentObject() const { return m_current; }
    // Every page of the shown form in tab order, each built now if it was not.
    std::list<BaseTaxPage*> pages();
    FolderView* folderView() const { return m_tree; }
    QComboBox* personSelector() const { return m_combo; }
    FormTabs* tabForm() const { return m_tabs; }
    QLabel* resultLine(int i) const { return m_result[i]; }
    QLabel* formDescription() const { return m_desc; }
    ActionShowReturn* action() const { return m_action; }
    const QString& viewName() const { return m_name; }
    int lastCalculationResult() const { return m_lastCalc; }

    void setupContextMenu(QMenu* menu, int code) override;

public slots:
    void onFolderViewSelChange(const QItemSelection& selected, const QItemSelection& deselected);
    void onSignalCalc(CTaxData_Form* object, CField* field);
    void on_comboBox_currentIndexChanged(int index);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Shows the reasons against filing; false when there are none.
    bool toldWhyNot(const std::list<CString>& reasons);
    // The taxpayer and the attempt into the filing history, the transmission
    // dialog, then the outcome into the return and, once accepted, the history.
    void transmit(const QByteArray& returnXml, int mode);
    DebugFilingCopy m_filingCopy;
    bool m_sending = false;  // a filing is on its way: EFile does nothing until it ends
    void buildUi();
    // After a PDF was made: the after-print dialog when the e-signature
    // account is set up, else the question whether to open it.
    // The one sending of _SubmitSealwickFormType and _SubmitDocDelivery.
    void sendThroughSealwick(bool signature, ENUMTYPE_FORM type, bool datePosition, const QString& email,
                             const CString& firstName, const CString& pdfPath);
    // told: what the user is told first (the return saved before printing).
    void offerPdf(int type, int formId, const QString& pdf, const QString& told);
    void enableSharing(const QList<QAction*>& actions, int kind);
    void updateActionText();
    int calculate(int kind, CTaxData_Form* object);
    // Whether the shown object is still in the return (a calculation removes
    // the contribution form of the plan that no longer applies).
    bool holdsCurrent() const;
    QString settingBKColor() const;
    // The form's tabs, each page built when its tab is first shown or read.
    void showPages(const PageTabs& tabs);
    void showKeptPages(const KeptPages::Entry& kept);
    // A page just built on its tab: it fills and sends its edits here.
    void placePage(QWidget* page);
    // The pages of the shown form built so far, in tab order.
    std::list<BaseTaxPage*> builtPages() const;
    void describe(const CTaxData_Form* object);
    // Takes the shown pages off the tabs; kept ones wait hidden for the next visit.
    void parkShownPages();
    void closeTabs(bool now);
    // What the return holds: changes whenever a form, slip, note or interview
    // comes or goes, after which no kept page of another form is trusted.
    quint64 itemsSignature() const;
    // After a change of the persons or provinces: calculates, rebuilds the
    // person list and the tree, and shows the T1 of the person on view.
    void reloadWholeReturn();

    QSplitter* m_splitter = nullptr;
    QComboBox* m_combo = nullptr;
    FolderView* m_tree = nullptr;
    QLabel* m_result[3] = {};
    QLabel* m_desc = nullptr;
    FormTabs* m_tabs = nullptr;

    QString m_name;
    CTaxData_Form* m_current = nullptr;
    bool m_busy = false;
    int m_fontSize = 10;
    int m_sequence = 0;
    ActionShowReturn* m_action = nullptr;
    ReturnViewHost* m_host = nullptr;
    ReturnDocumentOwner* m_owner = nullptr;
    CFamilyTaxData* m_family = nullptr;
    KeptPages m_kept;
    quint64 m_keptSignature = 0;
    int m_lastCalc = 0;
};
