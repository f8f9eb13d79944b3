#include "ReturnViewCommands.h"
#include "AppServices.h"
#include "DialogRunner.h"
#include "DlgFindFiles.h"
#include "DlgTDDMain.h"
#include "Form_Return.h"
#include "InformationDialogs.h"
#include "Prompt.h"
#include "ReturnViewHost.h"
#include "TabWndApp.h"
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

Form_Return* frontReturn(WindowHost* window)
{
    Form_Return* view = window->shownReturn();
    if (view)
        view->saveCurFormDataToDoc();
    return view;
}

QAction* addMenuCommand(WindowHost* window, QMenu* menu, const char* name, const QString& text, bool needsReturn)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    window->addCommand(action, needsReturn);
    return action;
}

void onFront(WindowHost* window, QAction* action, void (*command)(Form_Return&))
{
    QObject::connect(action, &QAction::triggered, window->windowWidget(), [window, command] {
        if (Form_Return* view = frontReturn(window))
            command(*view);
    });
}

namespace {

// The return in front, once the run folder its filing files go to exists.
Form_Return* frontReturnWithRunFolder(WindowHost* window)
{
    Form_Return* view = frontReturn(window);
    if (!view)
        return nullptr;
    AppServices* app = AppServices::instance();
    if (!app || !QDir().mkpath(app->runFolder())) {
        gMsgInformation(QStringLiteral("NetFile/EFile cannot be created and saved into the folder, please check "
                                       "firewall and anti-virus software settings to unblock Quillora."));
        return nullptr;
    }
    return view;
}

// Opens what the search found: this year's returns as they are, earlier years' by import.
class SearchHost : public ReturnViewHost
{
public:
    explicit SearchHost(WindowHost* window) : m_window(window) {}
    void showReturnResultInStatus(const QString& status) override { m_window->showReturnResultInStatus(status); }
    void openReturnFile(QString& path) override { m_window->openReturnFile(path); }
    void importReturnFile(QString& path) override { m_window->importReturnFile(path); }

private:
    WindowHost* m_window;
};

QAction* add(WindowHost* window, QMenu* menu, const char* name, const QString& text, bool needsReturn = true)
{
    return addMenuCommand(window, menu, name, text, needsReturn);
}

// Whether the form tree of the return in front has an item that Remove can take.
bool hasRemovableSelection(WindowHost* window)
{
    Form_Return* view = window->shownReturn();
    if (!view)
        return false;
    int kind = -1, type = 0, id = 0;
    const void* record = view->folderView()->getSelectedData(kind, type, id);
    return record && (kind == FROM_FORM || kind == FROM_SLIP || kind == FROM_NOTE);
}

} // namespace

void addFormsCommands(WindowHost* window, QMenu* forms)
{
    QAction* remove = add(window, forms, "actionRemove_Selected", QStringLiteral("Re&move Selected Form/Schedule"), false);
    // Remove acts on the tree's selection: the menu checks it as it opens.
    QObject::connect(forms, &QMenu::aboutToShow, remove,
                     [window, remove] { remove->setEnabled(hasRemovableSelection(window)); });
    onFront(window, remove, [](Form_Return& v) { v.removeSelected(); });
    onFront(window, add(window, forms, "actionAdd_Form", QStringLiteral("&Add a Tax Form ...")),
            [](Form_Return& v) { v.addTaxForm(); });
    QAction* addSlip = add(window, forms, "actionAdd_Slip", QStringLiteral("Add a Tax &Slip ..."));
    addSlip->setShortcut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_L));
    onFront(window, addSlip, [](Form_Return& v) { v.folderView()->showSlipsMenu(); });
    onFront(window, add(window, forms, "actionArrange_Forms", QStringLiteral("A&rrange Order of Tax Forms ...")),
            [](Form_Return& v) { v.changeFormsOrder(); });
    forms->addSeparator();
    onFront(window, add(window, forms, "actionShare_Form_to_Spouse", QStringLiteral("S&hare form to spouse's return")),
            [](Form_Return& v) { v.shareSelectedForm(); });
    onFront(window,
            add(window, forms, "actionUn_share_form_with_spouse", QStringLiteral("&Un-share form with spouse's return"),
                false),
            [](Form_Return& v) { v.unshareSelectedForm(); });
}

// The forms filed on their own (E-Auth T1013, PAD, T1135), between two separators.
static void addFormFilingCommands(WindowHost* window, QMenu* filing);

void addFilingCommands(WindowHost* window, QMenu* filing)
{
    onFront(window, add(window, filing, "actionValidate_Return", QStringLiteral("&Validate Return")),
            [](Form_Return& v) { v.ValidateTaxReturn(AppServices::s_appPurpose, true, false); });
    QObject::connect(add(window, filing, "actionEFile", QStringLiteral("&EFile to CRA")), &QAction::triggered, window->windowWidget(),
                     [window] {
                         if (Form_Return* view = frontReturnWithRunFolder(window))
                             view->OnFileCreateElectronFile();
                     });
    QObject::connect(add(window, filing, "actionFind_Returns_Not_Filed_Online",
                         QStringLiteral("Find Returns Not-Filed-&Online"), false),
                     &QAction::triggered, window->windowWidget(),
                     [window] { window->on_actionFind_Returns_Not_Filed_Online_triggered(); });
    onFront(window, add(window, filing, "actionCreate_PDF", QStringLiteral("&Generate Print (.pdf) Files")),
            [](Form_Return& v) { v.OnFileCreatePdfFile(); });
    onFront(window, add(window, filing, "actionNetFile", QStringLiteral("&NetFile Return (taxpayer's own filing)")),
            [](Form_Return& v) { v.OnFileCreateNetFile(); });
    // The preference's switch, at hand beside the filing commands.
    QAction* report = add(window, filing, "actionFiling_Report",
                          QStringLiteral("Keep a Filing &Record with the Filing Report Service"), false);
    report->setCheckable(true);
    QObject::connect(filing, &QMenu::aboutToShow, report, [report] {
        if (AppServices* app = AppServices::instance())
            report->setChecked(app->config().FilingReport);
    });
    QObject::connect(report, &QAction::triggered, window->windowWidget(), [window](bool on) {
        AppServices* app = AppServices::instance();
        if (!app)
            return;
        app->config().FilingReport = on;
        if (app->dbManager().saveParameter("FilingReport", on) != 0)
            gMsgInformation(QStringLiteral("The filing report setting could not be saved; it holds until Quillora "
                                           "closes."),
                            window->windowWidget());
    });
    addFormFilingCommands(window, filing);
    onFront(window, add(window, filing, "actionSend_T183_for_E_Signature", QStringLiteral("Send T18&3 for E-Signature")),
            [](Form_Return& v) { v.OnSubmitSealwickForm(FORM_T183); });
    onFront(window,
            add(window, filing, "actionSend_E_Auth_for_E_Signature", QStringLiteral("Send E-Aut&h for E-Signature")),
            [](Form_Return& v) { v.OnSubmitSealwickForm(FORM_T1013); });
}

void addFindReturnFilesCommand(WindowHost* window, QMenu* start)
{
    QAction* find = add(window, start, "actionFind_Return_Files", QStringLiteral("Find Return Fi&les"), false);
    find->setShortcuts(QKeySequence::Find);
    QObject::connect(find, &QAction::triggered, window->windowWidget(), [window] {
        if (window->openReturnCount() >= WindowHost::kMaxOpenReturns) {
            gMsgInformation(QStringLiteral("Please close a return file to proceed!"), window->windowWidget());
            return;
        }
        CString saveFile;
        if (AppServices* app = AppServices::instance())
            app->getTDDLogFilePath(saveFile, 2);
        SearchHost host(window);
        DlgFindFiles dlg(QStringLiteral("Find Return Files"), saveFile, &host, window->windowWidget());
        DialogRunner::run(dlg);
    });
}

void syncViewModeText(WindowHost* window)
{
    QAction* toggle = window->action(QStringLiteral("actionMaximize_View"));
    Form_Return* view = window->shownReturn();
    if (!toggle)
        return;
    const bool maximized = view && view->isViewMaximized();
    toggle->setText(maximized ? QStringLiteral("&Restore View") : QStringLiteral("Ma&ximize View"));
    toggle->setIcon(QIcon::fromTheme(maximized ? QStringLiteral("view-restore") : QStringLiteral("view-fullscreen"),
                                     window->windowWidget()->style()->standardIcon(
                                         maximized ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMaxButton)));
}

void addViewModeCommand(WindowHost* window, QMenu* view)
{
    view->addSeparator();
    QAction* toggle = add(window, view, "actionMaximize_View", QStringLiteral("Ma&ximize View"), false);
    QObject::connect(view, &QMenu::aboutToShow, toggle, [window] { syncViewModeText(window); });
    QObject::connect(toggle, &QAction::triggered, window->windowWidget(), [window] {
        if (Form_Return* front = frontReturn(window))
            front->toggleViewMode();
        syncViewModeText(window);
    });
}

static void addFormFilingCommands(WindowHost* window, QMenu* filing)
{
    // Each files a form of the person shown.
    const auto fileForm = [window](int (Form_Return::*command)()) {
        if (Form_Return* view = frontReturnWithRunFolder(window))
            (view->*command)();
    };
    filing->addSeparator();
    QObject::connect(add(window, filing, "actionSubmit_E_Auth_former_T1013", QStringLiteral("EFile E-&Auth (former T1013)")),
                     &QAction::triggered, window->windowWidget(), [fileForm] { fileForm(&Form_Return::OnFileT1013); });
    QObject::connect(add(window, filing, "actionSubmit_PAD_Pre_authorized_Debit",
                         QStringLiteral("EFile &PAD (Pre-authorized Debit)")),
                     &QAction::triggered, window->windowWidget(), [fileForm] { fileForm(&Form_Return::OnFileT183PAD); });
    QObject::connect(add(window, filing, "actionFile_T1135_Online", QStringLiteral("File &T1135 Online")),
                     &QAction::triggered, window->windowWidget(), [fileForm] { fileForm(&Form_Return::OnFileT1135); });
    filing->addSeparator();
}

void addReFileCommands(WindowHost* window, QMenu* start)
{
    QObject::connect(add(window, start, "actionSet_Return_for_ReFile", QStringLiteral("S&et Return for ReFile")),
                     &QAction::triggered, window->windowWidget(), [window] {
                         Form_Return* view = frontReturnWithRunFolder(window);
                         if (!view)
                             return;
                         view->OnPrepareReFile();
                         // The view may now be on the amended copy.
                         window->syncWndTitleAndStatus();
                     });
    // Always enabled: without a return in front it does nothing.
    QObject::connect(add(window, start, "actionUn_set_Return_for_ReFile", QStringLiteral("Un-se&t Return for ReFile"),
                         false),
                     &QAction::triggered, window->windowWidget(), [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->UnsetReFile();
                     });
}

void addReturnShapeCommands(WindowHost* window, QMenu* start)
{
    QObject::connect(add(window, start, "actionChange_Tax_Province", QStringLiteral("Change Tax &Province"), false),
                     &QAction::triggered, window->windowWidget(), [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->taxReturnChangeProvince();
                     });
    QObject::connect(add(window, start, "actionCouple_Returns_2to1", QStringLiteral("Co&uple Returns (2to1)"), false),
                     &QAction::triggered, window->windowWidget(),
                     [window] { window->on_actionCouple_Returns_2to1_triggered(); });
    QObject::connect(add(window, start, "actionDe_Couple_Return_1to2", QStringLiteral("&De-Couple Return")),
                     &QAction::triggered, window->windowWidget(), [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->deCoupleReturn();
                         // The single return is a new file: the title bar says so.
                         window->syncWndTitleAndStatus();
                     });
}

void openTaxDataDownload(WindowHost* window, bool autoFill)
{
    Form_Return* view = frontReturn(window);
    CString sin;
    if (view)
        view->getFedStringClaimed(1, sin);
    AppServices* app = AppServices::instance();
    if (!app)
        return;
    DlgTDDMain dlg(autoFill ? 1 : 2, app->dbManager().database(), sin, view, window->windowWidget());
    DialogRunner::run(dlg);
    if (autoFill)
        window->syncWndTitleAndStatus();
}

void addDownloadCommands(WindowHost* window, QMenu* start)
{
    start->addSeparator();
    QObject::connect(add(window, start, "actionAuto_Fill_AFR", QStringLiteral("Auto-&Fill (AFR)"), false),
                     &QAction::triggered, window->windowWidget(), [window] { openTaxDataDownload(window, true); });
    QObject::connect(add(window, start, "actionExpress_NOA", QStringLiteral("&View NOA"), false), &QAction::triggered,
                     window->windowWidget(), [window] { openTaxDataDownload(window, false); });
    start->addSeparator();
}

void addPlanningCommands(WindowHost* window, QMenu* planning)
{
    onFront(window, add(window, planning, "actionTax_Planning", QStringLiteral("&Tax Planning")),
            [](Form_Return& v) { v.taxPlanning(); });
    onFront(window, add(window, planning, "actionOptimize", QStringLiteral("&Optimize")),
            [](Form_Return& v) { v.optimizeReturn(); });
}

void addInformationCommands(WindowHost* window, QMenu* help)
{
    QObject::connect(add(window, help, "actionFind_Industry_Code", QStringLiteral("Find &Industry Code"), false),
                     &QAction::triggered, window->windowWidget(), [window] { InformationDialogs::showIndustryCode(window->windowWidget()); });
    QObject::connect(add(window, help, "actionDirect_deposit_form", QStringLiteral("&Direct deposit form"), false),
                     &QAction::triggered, window->windowWidget(),
                     [window] {
                         InformationDialogs::show(InformationDialogs::directDeposit(), window->windowWidget());
                     });
}

void addUpdateCommand(WindowHost* window, QMenu* help)
{
    QObject::connect(add(window, help, "actionUpdate_Quillora", QStringLiteral("&Update Quillora"), false),
                     &QAction::triggered, window->windowWidget(), [window] {
                         InformationDialogs::show(InformationDialogs::update(QLatin1String(TabWndApp::kProductTitle)),
                                                  window->windowWidget());
                     });
}
