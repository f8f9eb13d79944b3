#include "ReturnViewCommands.h"
#include "AppServices.h"
#include "DialogRunner.h"
#include "DlgFindFiles.h"
#include "DlgTDDMain.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "Prompt.h"
#include "ReturnViewHost.h"
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>

namespace {

// The return view in front, its shown page written back into the document.
Form_Return* frontReturn(MainWindow* window)
{
    auto* view = qobject_cast<FormReturnView*>(window->stackedWidget()->currentWidget());
    if (!view)
        return nullptr;
    view->saveCurFormDataToDoc();
    return view->form();
}

// The return in front, once the run folder its filing files go to exists.
Form_Return* frontReturnWithRunFolder(MainWindow* window)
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
    explicit SearchHost(MainWindow* window) : m_window(window) {}
    void showReturnResultInStatus(const QString& status) override { m_window->showReturnResultInStatus(status); }
    void openReturnFile(QString& path) override { m_window->openReturnFile(path); }
    void importReturnFile(QString& path) override { m_window->importReturnFile(path); }

private:
    MainWindow* m_window;
};

QAction* add(MainWindow* window, QMenu* menu, const char* name, const QString& text, bool needsReturn = true)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    window->addCommand(action, needsReturn);
    return action;
}

// Whether the form tree of the return in front has an item that Remove can take.
bool hasRemovableSelection(MainWindow* window)
{
    auto* view = qobject_cast<FormReturnView*>(window->stackedWidget()->currentWidget());
    if (!view || !view->form())
        return false;
    int kind = -1, type = 0, id = 0;
    const void* record = view->form()->folderView()->getSelectedData(kind, type, id);
    return record && (kind == FROM_FORM || kind == FROM_SLIP || kind == FROM_NOTE);
}

} // namespace

void addReturnViewCommands(MainWindow* window, QMenuBar* bar, QMenu* filing)
{
    QMenu* forms = new QMenu(QStringLiteral("F&orms"), bar);
    forms->setObjectName(QStringLiteral("menuForms"));
    bar->insertMenu(filing->menuAction(), forms);
    QObject::connect(add(window, forms, "actionAdd_Form", QStringLiteral("&Add a Tax Form ...")), &QAction::triggered,
                     window, [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->addTaxForm();
                     });
    QAction* addSlip = add(window, forms, "actionAdd_Slip", QStringLiteral("Add a Tax &Slip ..."));
    addSlip->setShortcut(QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_L));
    QObject::connect(addSlip, &QAction::triggered, window, [window] {
        if (Form_Return* view = frontReturn(window))
            view->folderView()->showSlipsMenu();
    });
    QObject::connect(add(window, forms, "actionArrange_Forms", QStringLiteral("A&rrange Order of Tax Forms ...")),
                     &QAction::triggered, window, [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->changeFormsOrder();
                     });
    QAction* remove = add(window, forms, "actionRemove_Selected", QStringLiteral("Re&move Selected Form/Slip/Note"));
    // Remove acts on the tree's selection: the menu checks it as it opens.
    QObject::connect(forms, &QMenu::aboutToShow, remove,
                     [window, remove] { remove->setEnabled(hasRemovableSelection(window)); });
    QObject::connect(remove, &QAction::triggered, window, [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->removeSelected();
                     });

    filing->addSeparator();
    QObject::connect(add(window, filing, "actionValidate_Return", QStringLiteral("&Validate Return")), &QAction::triggered,
                     window, [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->ValidateTaxReturn(AppServices::s_appPurpose, true, false);
                     });
    QObject::connect(add(window, filing, "actionCreate_PDF", QStringLiteral("Create &Printable Return (PDF)")),
                     &QAction::triggered, window, [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->OnFileCreatePdfFile();
                     });
    QObject::connect(add(window, filing, "actionEFile", QStringLiteral("&EFile Return")), &QAction::triggered, window,
                     [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->OnFileCreateElectronFile();
                     });
    QObject::connect(add(window, filing, "actionNetFile", QStringLiteral("&NetFile Return (taxpayer's own filing)")),
                     &QAction::triggered, window, [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->OnFileCreateNetFile();
                     });
    // The preference's switch, at hand beside the filing commands.
    QAction* report = add(window, filing, "actionFiling_Report",
                          QStringLiteral("Keep a Filing &Record with the Filing Report Service"), false);
    report->setCheckable(true);
    QObject::connect(filing, &QMenu::aboutToShow, report, [report] {
        if (AppServices* app = AppServices::instance())
            report->setChecked(app->config().FilingReport);
    });
    QObject::connect(report, &QAction::triggered, window, [window](bool on) {
        AppServices* app = AppServices::instance();
        if (!app)
            return;
        app->config().FilingReport = on;
        if (app->dbManager().saveParameter("FilingReport", on) != 0)
            gMsgInformation(QStringLiteral("The filing report setting could not be saved; it holds until Quillora "
                                           "closes."),
                            window);
    });
    QObject::connect(add(window, filing, "actionSend_T183_for_E_Signature", QStringLiteral("Send T183 for E-Signature")),
                     &QAction::triggered, window, [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->OnSubmitSealwickForm(ENUMTYPE_FORM(96));
                     });
    QObject::connect(add(window, filing, "actionSend_E_Auth_for_E_Signature",
                         QStringLiteral("Send E-Auth for E-Signature")),
                     &QAction::triggered, window, [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->OnSubmitSealwickForm(ENUMTYPE_FORM(117));
                     });
    QObject::connect(add(window, filing, "actionFind_Return_Files", QStringLiteral("&Find Return Files"), false),
                     &QAction::triggered, window, [window] {
                         if (window->openReturnCount() >= MainWindow::kMaxOpenReturns) {
                             gMsgInformation(QStringLiteral("Please close a return file to proceed!"), window);
                             return;
                         }
                         CString saveFile;
                         if (AppServices* app = AppServices::instance())
                             app->getTDDLogFilePath(saveFile, 2);
                         SearchHost host(window);
                         DlgFindFiles dlg(QStringLiteral("Find Return Files"), saveFile, &host, window);
                         DialogRunner::run(dlg);
                     });
}

void addFormFilingCommands(MainWindow* window, QMenu* filing)
{
    // Each files a form of the person shown.
    const auto fileForm = [window](int (Form_Return::*command)()) {
        if (Form_Return* view = frontReturnWithRunFolder(window))
            (view->*command)();
    };
    filing->addSeparator();
    QObject::connect(add(window, filing, "actionSubmit_E_Auth_former_T1013", QStringLiteral("EFile E-Auth (former T1013)")),
                     &QAction::triggered, window, [fileForm] { fileForm(&Form_Return::OnFileT1013); });
    QObject::connect(add(window, filing, "actionSubmit_PAD_Pre_authorized_Debit",
                         QStringLiteral("EFile PAD (Pre-authorized Debit)")),
                     &QAction::triggered, window, [fileForm] { fileForm(&Form_Return::OnFileT183PAD); });
    QObject::connect(add(window, filing, "actionFile_T1135_Online", QStringLiteral("File T1135 Online")),
                     &QAction::triggered, window, [fileForm] { fileForm(&Form_Return::OnFileT1135); });
    filing->addSeparator();
}

void addReFileCommands(MainWindow* window, QMenu* start)
{
    QObject::connect(add(window, start, "actionSet_Return_for_ReFile", QStringLiteral("S&et Return for ReFile")),
                     &QAction::triggered, window, [window] {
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
                     &QAction::triggered, window, [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->UnsetReFile();
                     });
}

void addReturnShapeCommands(MainWindow* window, QMenu* start)
{
    QObject::connect(add(window, start, "actionChange_Tax_Province", QStringLiteral("Change Tax &Province")),
                     &QAction::triggered, window, [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->taxReturnChangeProvince();
                     });
    QObject::connect(add(window, start, "actionDe_Couple_Return_1to2", QStringLiteral("&De-Couple Return")),
                     &QAction::triggered, window, [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->deCoupleReturn();
                         // The single return is a new file: the title bar says so.
                         window->syncWndTitleAndStatus();
                     });
}

void openTaxDataDownload(MainWindow* window, bool autoFill)
{
    auto* front = qobject_cast<FormReturnView*>(window->stackedWidget()->currentWidget());
    Form_Return* view = front ? front->form() : nullptr;
    CString sin;
    if (view) {
        front->saveCurFormDataToDoc();
        view->getFedStringClaimed(1, sin);
    }
    AppServices* app = AppServices::instance();
    if (!app)
        return;
    DlgTDDMain dlg(autoFill ? 1 : 2, app->dbManager().database(), sin, view, window);
    DialogRunner::run(dlg);
    if (autoFill)
        window->syncWndTitleAndStatus();
}

void addDownloadCommands(MainWindow* window, QMenu* start)
{
    start->addSeparator();
    QObject::connect(add(window, start, "actionAuto_Fill_AFR", QStringLiteral("Auto-&Fill (AFR)"), false),
                     &QAction::triggered, window, [window] { openTaxDataDownload(window, true); });
    QObject::connect(add(window, start, "actionExpress_NOA", QStringLiteral("&View NOA"), false), &QAction::triggered,
                     window, [window] { openTaxDataDownload(window, false); });
    start->addSeparator();
}

void addPlanningCommands(MainWindow* window, QMenuBar* bar, QMenu* filing)
{
    QMenu* planning = new QMenu(QStringLiteral("&Planning/Optimize"), bar);
    planning->setObjectName(QStringLiteral("menuPlanning_Optimize"));
    bar->insertMenu(filing->menuAction(), planning);
    QObject::connect(add(window, planning, "actionTax_Planning", QStringLiteral("&Tax Planning")), &QAction::triggered,
                     window, [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->taxPlanning();
                     });
    QObject::connect(add(window, planning, "actionOptimize", QStringLiteral("&Optimize")), &QAction::triggered, window,
                     [window] {
                         if (Form_Return* view = frontReturn(window))
                             view->optimizeReturn();
                     });
}
