#include "Form_Return.h"
#include "AppTestSupport.h"
#include "DialogRunner.h"
#include "DlgTDDMain.h"
#include "MainWindow.h"
#include "ReturnView.h"
#include "ViewIntroduction.h"
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolBar>
#include <QStatusBar>
#include "DoubleLineEdit.h"
#include <QToolButton>
#include "FolderView.h"
#include "DesktopOpen.h"
#include <QDesktopServices>
#include "WizardBase.h"
#include "DlgMsgWithLink.h"
#include "DlgFilingResult.h"
#include "slips/TaxData_Slip_T4.h"
#include <QDir>

using namespace AppTest;

// Reads how many slots listen to an action's triggered signal.
// Reaches QObject::receivers (protected) through a member pointer, which may be
// used on any QAction without pretending it is of this type.
struct ActionPeek : QAction
{
    static int listeners(const QAction* action)
    {
        return (action->*(&ActionPeek::receivers))(SIGNAL(triggered(bool)));
    }
};

class TestMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ScriptedPrompts> prompts;
    QTemporaryDir dir;
    QString savePath; // what the save dialog answers

    TaxData_T1New* t1Of(ReturnView* view) { return view->document()->primary()->t1(); }

    ReturnView* newReturn(const QString& first, const QString& last)
    {
        window->setNewReturnAsker([=](NewReturnAnswers& a) {
            a = answersFor(first, last);
            return true;
        });
        window->actionNewReturn();
        return window->currentReturnView();
    }

    QString fixture(const QString& name)
    {
        const QString path = dir.filePath(name);
        if (!writeReturn(path, QStringLiteral("Ann"), name.section('.', 0, 0)))
            return QString();
        return path;
    }

private slots:
    void init()
    {
        prompts = std::make_unique<ScriptedPrompts>();
        window = std::make_unique<MainWindow>(TabWndApp::getMainApp());
        window->setSaveNameAsker([this](const QString&) { return savePath; });
        window->show();
    }

    void cleanup()
    {
        window.reset();
        prompts.reset();
    }

    void welcomeInFrontDisablesReturnCommands()
    {
        QVERIFY(window->windowTitle().endsWith(QLatin1String(" - Release date: 2025-06-16")));
        QVERIFY(window->resultLabel()->text().isEmpty());
        // Save As has nothing to save either: disabled too.
        for (const char* name : {"actionSave_Return", "actionSave_Return_As", "actionClose_Return",
                                 "actionSend_Return_File_to_Corvanta"})
            QVERIFY2(!window->action(QLatin1String(name))->isEnabled(), name);
        QVERIFY(window->action(QStringLiteral("actionOpen_File"))->isEnabled());
    }

    // The forms filed on their own stand together in the filing menu and
    // need a return: with none open they do nothing.
    void formFilingEntriesNeedAReturn()
    {
        const QStringList names{"actionSubmit_E_Auth_former_T1013", "actionSubmit_PAD_Pre_authorized_Debit",
                                "actionFile_T1135_Online"};
        auto* filing = window->findChild<QMenu*>(QStringLiteral("menuFiling_Print"));
        QVERIFY(filing);
        const QList<QAction*> entries = filing->actions();
        const int first = entries.indexOf(window->action(names.first()));
        QVERIFY(first > 0);
        QVERIFY(entries.value(first - 1)->isSeparator());
        QVERIFY(entries.value(first + names.size())->isSeparator());
        int dialogs = 0;
        DialogRunner::install([&dialogs](QDialog&) {
            ++dialogs;
            return int(QDialog::Rejected);
        });
        for (int i = 0; i < names.size(); ++i) {
            QAction* action = window->action(names[i]);
            QCOMPARE(entries.value(first + i), action);
            QVERIFY(!action->isEnabled());
            action->trigger();
        }
        DialogRunner::install({});
        QCOMPARE(dialogs, 0);
        QVERIFY(prompts->shown.isEmpty());
    }

    void everyMenuEntryRunsSomething()
    {
        for (QAction* menuAction : window->menuBar()->actions())
            for (QAction* entry : menuAction->menu()->actions()) {
                if (entry->isSeparator())
                    continue;
                const bool connected = ActionPeek::listeners(entry) > 0;
                QVERIFY2(connected, qPrintable(entry->text()));
            }
    }

    // Alt+letter opens one thing: the menu bar's menus and the tool bar's
    // buttons have distinct mnemonics, and so have the entries of each menu.
    void mnemonicsAreDistinct()
    {
        QMap<QKeySequence, QString> top;
        auto claim = [](QMap<QKeySequence, QString>& taken, const QString& text) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty())
                return QString();
            if (taken.contains(key))
                return QStringLiteral("%1 and %2").arg(taken.value(key), text);
            taken.insert(key, text);
            return QString();
        };
        for (QAction* menuAction : window->menuBar()->actions()) {
            QVERIFY2(!QKeySequence::mnemonic(menuAction->text()).isEmpty(), qPrintable(menuAction->text()));
            const QString clash = claim(top, menuAction->text());
            QVERIFY2(clash.isEmpty(), qPrintable(clash));
            QMap<QKeySequence, QString> entries;
            for (QAction* entry : menuAction->menu()->actions()) {
                const QString inMenu = claim(entries, entry->text());
                QVERIFY2(inMenu.isEmpty(), qPrintable(inMenu));
            }
        }
        auto* tools = window->findChild<QToolBar*>();
        QVERIFY(tools);
        for (QAction* action : tools->actions()) {
            if (action->isSeparator())
                continue;
            auto* button = qobject_cast<QToolButton*>(tools->widgetForAction(action));
            QVERIFY(button);
            const QString clash = claim(top, button->text());
            QVERIFY2(clash.isEmpty(), qPrintable(clash));
        }
    }

    // Every menu entry has its Alt letter, and the tool bar holds its fourteen
    // commands in order.
    void everyEntryHasAMnemonicAndTheToolBarItsButtons()
    {
        for (QAction* menuAction : window->menuBar()->actions())
            for (QAction* entry : menuAction->menu()->actions())
                if (!entry->isSeparator())
                    QVERIFY2(!QKeySequence::mnemonic(entry->text()).isEmpty(), qPrintable(entry->text()));
        QStringList buttons;
        for (QAction* action : window->findChild<QToolBar*>()->actions())
            buttons << (action->isSeparator() ? QStringLiteral("|") : action->iconText());
        QCOMPARE(buttons, (QStringList{"&New", "Op&en", "I&mport", "Find Ret&urn", "S&ave", "&Close", "&Toggle",
                                       "Optimi&ze", "|", "+&Form", "Vali&date", "EFile Return", "&Generate Print",
                                       "|", "P&reference", "A&bout"}));
        QStringList menus;
        for (QAction* menuAction : window->menuBar()->actions())
            menus << menuAction->text().remove(QLatin1Char('&'));
        QCOMPARE(menus, (QStringList{"Start", "Slips/Notes", "Forms", "View", "Windows", "Planning/Optimize",
                                     "Filing/Print", "Help"}));
    }

    // On a 1366-pixel screen every button shows with its icon and text,
    // none in the tool bar's overflow (icons of the usual size beside the
    // text pushed the last buttons out).
    void toolBarButtonsAllShowOnTheSmallestScreen()
    {
        window->resize(1366, 768);
        auto* tools = window->findChild<QToolBar*>();
        QTRY_COMPARE_WITH_TIMEOUT(window->width(), 1366, 3000);
        QCoreApplication::processEvents();
        for (QAction* action : tools->actions()) {
            if (action->isSeparator())
                continue;
            QWidget* button = tools->widgetForAction(action);
            QVERIFY2(button && button->isVisible(), qPrintable(action->iconText()));
        }
    }

    // Every menu entry and tool-bar button, with the welcome view in front
    // and then with a return: those that act on a return are enabled only
    // with one, the others always; each runs (every question answered No,
    // every dialog closed) without a crash, and the return stays in front.
    void everyCommandRunsInEitherState()
    {
        const QSet<QString> needsReturn{
            "actionSave_Return", "actionSave_Return_As", "actionClose_Return", "actionDe_Couple_Return_1to2",
            "actionSet_Return_for_ReFile", "actionAdd_T3_slip", "actionAdd_T4_slip", "actionAdd_T5_slip",
            "actionShare_Form_to_Spouse", "actionAdd_Form", "actionAdd_Slip", "actionAdd_a_tax_note",
            "actionArrange_Forms", "actionTax_Planning", "actionOptimize", "actionValidate_Return", "actionCreate_PDF",
            "actionEFile", "actionNetFile", "actionSubmit_E_Auth_former_T1013", "actionSubmit_PAD_Pre_authorized_Debit",
            "actionFile_T1135_Online", "actionSend_T183_for_E_Signature", "actionSend_E_Auth_for_E_Signature",
            "actionSend_Return_File_to_Corvanta"};
        // The window's end and the return's close are walked by their own tests.
        const QSet<QString> notRun{"actionQuit", "actionClose_Return"};
        QList<QAction*> all;
        for (QAction* menuAction : window->menuBar()->actions())
            for (QAction* entry : menuAction->menu()->actions())
                if (!entry->isSeparator() && !all.contains(entry))
                    all << entry;
        for (QAction* action : window->findChild<QToolBar*>()->actions())
            QVERIFY2(action->isSeparator() || all.contains(action), qPrintable(action->text()));
        int dialogs = 0;
        DialogRunner::install([&dialogs](QDialog&) {
            ++dialogs;
            return int(QDialog::Rejected);
        });
        WizardBase::setTestRunner([](WizardBase&) { return int(QDialog::Rejected); });
        FolderView::menuRunner() = [](QMenu&, const QPoint&) {};
        const auto savedOpener = DesktopOpen::opener();
        DesktopOpen::opener() = [](const QUrl&) { return true; };
        window->setOpenNameAsker([](const QString&) { return QString(); });
        window->setImportNameAsker([](const QString&) { return QString(); });
        for (const bool withReturn : {false, true}) {
            ReturnView* view = withReturn ? newReturn(QStringLiteral("Walk"), QStringLiteral("Through")) : nullptr;
            window->setNewReturnAsker([](NewReturnAnswers&) { return false; });
            for (QAction* action : all) {
                const QString name = action->objectName();
                if (notRun.contains(name) || name.isEmpty())
                    continue;
                QVERIFY2(action->isEnabled() == (withReturn || !needsReturn.contains(name)), qPrintable(name));
                prompts->answers.assign(20, PromptService::No);
                action->trigger();
                QVERIFY2(window->currentReturnView() == view || name == QLatin1String("actionWelcome"), qPrintable(name));
                if (view && window->currentReturnView() != view)
                    view->showAction()->trigger();
            }
        }
        QVERIFY(dialogs > 0);
        DialogRunner::install({});
        WizardBase::setTestRunner({});
        FolderView::menuRunner() = [](QMenu& menu, const QPoint& at) { menu.exec(at); };
        DesktopOpen::opener() = savedOpener;
    }

    // Slips/Notes | Slip Summary writes the shown person's slip totals beside
    // the returns, readable by the user only, the name from the return as
    // text, and shows where the file is.
    void slipSummaryIsWrittenAndShown()
    {
        ReturnView* view = newReturn(QStringLiteral("Ann<b>"), QStringLiteral("Lee & Co"));
        QVERIFY(view);
        CFamilyTaxData* family = view->document();
        auto* t4 = dynamic_cast<TaxData_Slip_T4*>(family->NewSlipData(SLIP_T4, 0, 0)->data);
        QVERIFY(t4);
        t4->box_14 = 52345.5;
        t4->box_22 = 7000.0;
        QString msg2, link;
        DialogRunner::install([&](QDialog& d) {
            auto& dlg = dynamic_cast<DlgMsgWithLink&>(d);
            msg2 = dlg.msg2();
            link = dlg.link().toString();
            return int(QDialog::Accepted);
        });
        window->action(QStringLiteral("actionSlip_summary"))->trigger();
        DialogRunner::install({});
        const QString path = QDir(QString(TabWndApp::getMainApp()->config().RetPath))
                                 .filePath(QString(family->primary()->GetNetfileNameWithoutSuffix())
                                           + QStringLiteral("_SlipSummary.html"));
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.startsWith(QLatin1String("<html><head>")));
        QVERIFY(html.contains(QLatin1String("<title>Slip Summary</title>")));
        QVERIFY(html.contains(QLatin1String("Ann&lt;b&gt; Lee &amp; Co")));
        QVERIFY(!html.contains(QLatin1String("Ann<b>")));
        QVERIFY(html.contains(QLatin1String("52,345.50")));
        QVERIFY(html.contains(QLatin1String("7,000.00")));
        QVERIFY(html.trimmed().endsWith(QLatin1String("</body></html>")));
        QCOMPARE(msg2, QStringLiteral("Ann<b> Lee & Co"));
        QCOMPARE(link, QUrl::fromLocalFile(path).toString());
    }

    // The information entries show their texts and an https page, which opens
    // only in the desktop's browser when the user follows the link.
    void informationEntriesShowTheirPage_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("path");
        QTest::newRow("industry code") << "actionFind_Industry_Code" << "Find Industry Code"
                                       << "Industry code is a 6-digit code." << "/imdb/p3VD.pl";
        QTest::newRow("direct deposit") << "actionDirect_deposit_form" << "Direct Deposit Form"
                                        << "Canada direct deposit enrolment form"
                                        << "/recgen/form/inscription-enrolment-eng.html";
        QTest::newRow("update") << "actionUpdate_Quillora" << "Update Quillora 2024 for EFile" << ""
                                << "/download24-do.html";
        QTest::newRow("T5008, no slip") << "actionAdd_T5008_slip" << "T5008 Tax Slip Information"
                                        << "T5008 tax slip is NOT used directly in tax return." << "/faq/index.php";
    }
    void informationEntriesShowTheirPage()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        QFETCH(QString, first);
        QFETCH(QString, path);
        ReturnView* view = newReturn(QStringLiteral("Info"), QStringLiteral("Seeker"));
        const int slips = int(view->document()->primary()->slips.size());
        QString shownTitle, shownFirst;
        QUrl link, opened;
        const auto savedOpener = DlgFilingResult::linkOpener();
        DlgFilingResult::linkOpener() = [&opened](const QUrl& url) { opened = url; };
        DialogRunner::install([&](QDialog& d) {
            auto& dlg = dynamic_cast<DlgMsgWithLink&>(d);
            shownTitle = dlg.windowTitle();
            shownFirst = dlg.msg1();
            link = dlg.link();
            emit d.findChild<QLabel*>(QStringLiteral("lblLink"))->linkActivated(link.toString());
            return int(QDialog::Accepted);
        });
        window->action(action)->trigger();
        DialogRunner::install({});
        DlgFilingResult::linkOpener() = savedOpener;
        QCOMPARE(shownTitle, title);
        if (!first.isEmpty())
            QCOMPARE(shownFirst, first);
        QCOMPARE(link.scheme(), QStringLiteral("https"));
        QCOMPARE(link.path(), path);
        QCOMPARE(opened, link);
        QCOMPARE(int(view->document()->primary()->slips.size()), slips);
    }

    // Maximize View hides the form tree and names its way back, and back again.
    void maximizeViewToggles()
    {
        ReturnView* view = newReturn(QStringLiteral("Max"), QStringLiteral("View"));
        QVERIFY(view);
        QAction* toggle = window->action(QStringLiteral("actionMaximize_View"));
        auto* tree = window->findChild<FolderView*>();
        QVERIFY(tree->width() > 10);
        toggle->trigger();
        QCOMPARE(toggle->text(), QStringLiteral("&Restore View"));
        QVERIFY(tree->width() <= 10 || !tree->isVisible());
        toggle->trigger();
        QCOMPARE(toggle->text(), QStringLiteral("Ma&ximize View"));
        QVERIFY(tree->width() > 10);
    }

    // Forms | Add a Tax Slip (Ctrl+Shift+L) offers the slips of the person on
    // view; an Ontario return is not offered the Manitoba shelter benefit slip.
    void addSlipCommandOffersTheSlips()
    {
        newReturn(QStringLiteral("Sam"), QStringLiteral("Slip"));
        QAction* addSlip = window->action(QStringLiteral("actionAdd_Slip"));
        QCOMPARE(addSlip->shortcut(), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_L));
        QStringList offered;
        FolderView::menuRunner() = [&offered](QMenu& menu, const QPoint&) {
            for (QAction* a : menu.actions())
                offered << a->text();
        };
        addSlip->trigger();
        QVERIFY(offered.contains(QStringLiteral("Add T4 slip")));
        QVERIFY(!offered.contains(QStringLiteral("Add Manitoba shelter benefit slip")));
        // Shift+F10 on the tree opens the menu of its current item.
        offered.clear();
        auto* tree = window->findChild<FolderView*>();
        tree->setCurrentItem(tree->formsItem());
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_F10, Qt::ShiftModifier);
        FolderView::menuRunner() = [](QMenu& menu, const QPoint& at) { menu.exec(at); };
        QCOMPARE(offered, QStringList{QStringLiteral("Add a Tax Form ...")});
    }

    // Typing into a line the program fills says in the status line where its
    // amount comes from.
    void typingIntoACalculatedLineNamesItsSource()
    {
        newReturn(QStringLiteral("Cal"), QStringLiteral("Culated"));
        // Every page of the T1, its tabs not shown too.
        window->findChild<Form_Return*>()->pages();
        DoubleLineEdit* calculated = nullptr;
        for (DoubleLineEdit* box : window->findChildren<DoubleLineEdit*>())
            if (box->isReadOnly() && !box->toolTip().isEmpty()) {
                calculated = box;
                break;
            }
        QVERIFY(calculated);
        const QString before = calculated->text();
        QTest::keyClick(calculated, Qt::Key_5);
        QCOMPARE(calculated->text(), before);
        QCOMPARE(window->statusBar()->currentMessage(), calculated->toolTip().simplified());
    }

    // Closing keeps the window's size and whether it was maximized for the
    // next start, which shows it so again.
    void windowPlaceIsKept()
    {
        CT1AppConfig& c = TabWndApp::getMainApp()->config();
        window->showNormal();
        window->setGeometry(QRect(40, 50, 900, 620));
        QVERIFY(window->close());
        QCOMPARE(QRect(c.LeftX, c.LeftY, c.Width, c.Height).size(), QSize(900, 620));
        QCOMPARE(c.Maximized, 0);
        MainWindow again(TabWndApp::getMainApp());
        again.showAtPlace(QRect(40, 50, 900, 620), true);
        QVERIFY(again.isMaximized());
        QVERIFY(again.close());
        QCOMPARE(c.Maximized, 1);
        QCOMPARE(c.Width, 900);
        QCOMPARE(c.Height, 620);
    }

    // Sending the return file for help asks for the client's consent first;
    // without it nothing is asked further and nothing is sent.
    void sendingTheFileAsksForConsent()
    {
        savePath = dir.filePath(QStringLiteral("consent.r24"));
        newReturn(QStringLiteral("Con"), QStringLiteral("Sent"));
        window->action(QStringLiteral("actionSave_Return"))->trigger();
        prompts->shown.clear();
        prompts->answers = {PromptService::No};
        window->action(QStringLiteral("actionSend_Return_File_to_Corvanta"))->trigger();
        QCOMPARE(prompts->shown, QStringList{MainWindow::kSendFileConsent});
        QVERIFY(MainWindow::kSendFileConsent.contains(QLatin1String("S.I.N.")));
    }

    // Where the desktop has no program for a written file, the user is told
    // where the file is.
    void fileWithoutAViewerIsNamed()
    {
        QStringList asked;
        DesktopOpen::opener() = [&asked](const QUrl& url) {
            asked << url.toLocalFile();
            return false;
        };
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        QVERIFY(!DesktopOpen::showFile(path, window.get()));
        DesktopOpen::opener() = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
        QCOMPARE(asked, QStringList{path});
        QCOMPARE(prompts->shown, QStringList{DesktopOpen::noViewerText(path)});
        QVERIFY(prompts->shown.first().contains(QDir::toNativeSeparators(path)));
    }

    void aboutShowsTheVersion()
    {
        window->action(QStringLiteral("actionAbout_Corvanta"))->trigger();
        QCOMPARE(prompts->shown.size(), 1);
        QVERIFY2(prompts->shown.first().contains(QStringLiteral("Version 2024.1")), qPrintable(prompts->shown.first()));
    }

    // Auto-Fill (AFR) and View NOA open the download dialog, with or without
    // a return; with one, over that return and its person's S.I.N.
    void downloadCommandsOpenTheDownloadDialog()
    {
        struct Run
        {
            int mode;
            QString sin;
            bool withView;
        };
        QList<Run> runs;
        DialogRunner::install([&runs](QDialog& d) {
            if (auto* dlg = qobject_cast<DlgTDDMain*>(&d))
                runs << Run{dlg->mode(), dlg->returnSin(), dlg->returnView() != nullptr};
            return int(QDialog::Rejected);
        });
        QAction* autoFill = window->action(QStringLiteral("actionAuto_Fill_AFR"));
        QAction* notice = window->action(QStringLiteral("actionExpress_NOA"));
        QCOMPARE(autoFill->text().remove('&'), QStringLiteral("Auto-Fill (AFR)"));
        QCOMPARE(notice->text().remove('&'), QStringLiteral("View NOA"));
        QVERIFY(autoFill->isEnabled() && notice->isEnabled());
        autoFill->trigger();
        ReturnView* view = newReturn(QStringLiteral("Jane"), QStringLiteral("Doe"));
        t1Of(view)->fld_SinNum = "046 454 286";
        notice->trigger();
        autoFill->trigger();
        DialogRunner::install(nullptr);
        QCOMPARE(runs.size(), 3);
        QCOMPARE(runs[0].mode, 1);
        QVERIFY(runs[0].sin.isEmpty() && !runs[0].withView);
        QCOMPARE(runs[1].mode, 2);
        QCOMPARE(runs[1].sin, QStringLiteral("046454286"));
        QVERIFY(runs[1].withView);
        QCOMPARE(runs[2].mode, 1);
        QVERIFY(runs[2].withView);
    }

    void newReturnSavedThenClosedWithoutQuestions()
    {
        ReturnView* view = newReturn(QStringLiteral("Jane"), QStringLiteral("Doe"));
        QVERIFY(view);
        QCOMPARE(view->showAction()->text(), QStringLiteral("Return 1 - Untitled (unsaved)"));
        QVERIFY(window->windowTitle().endsWith(QLatin1String(" - Untitled (unsaved)")));
        QVERIFY(window->action(QStringLiteral("actionSave_Return"))->isEnabled());
        QVERIFY(view->hasUnsavedChanges());

        savePath = dir.filePath(QStringLiteral("jane.r24"));
        window->actionSaveReturn();
        QVERIFY(QFileInfo::exists(savePath));
        QVERIFY(!view->hasUnsavedChanges());
        QVERIFY(window->windowTitle().endsWith(QDir::toNativeSeparators(savePath)));

        window->actionCloseReturn();
        QCOMPARE(window->openReturnCount(), 0);
        QVERIFY(prompts->shown.isEmpty());
        QCOMPARE(window->stackedWidget()->currentWidget(), static_cast<QWidget*>(window->welcomeView()));
    }

    // The buttons say what they do; Enter (the default) keeps the return open.
    void closingAChangedReturn_data()
    {
        QTest::addColumn<QString>("choice"); // empty: Enter
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("storedAddress");
        QTest::newRow("save saves") << "Save" << true << "1 Main St";
        QTest::newRow("discard discards") << "Discard" << true << "";
        QTest::newRow("cancel keeps") << "Cancel" << false << "";
        QTest::newRow("Enter keeps") << "" << false << "";
    }

    void closingAChangedReturn()
    {
        QFETCH(QString, choice);
        QFETCH(bool, closed);
        QFETCH(QString, storedAddress);
        const QString path = fixture(QStringLiteral("changed.r24"));
        QVERIFY(window->openReturnFile(path));
        ReturnView* view = window->currentReturnView();
        t1Of(view)->fld_Addr = "1 Main St";
        QVERIFY(view->isChanged());

        if (!choice.isEmpty())
            prompts->choices = {choice};
        window->actionCloseReturn();
        const QString question = QStringLiteral("Do you want to save changed data to return file before closing?");
        QCOMPARE(prompts->shown, QStringList{question});
        QCOMPARE(prompts->buttons, (QList<QStringList>{{"Save", "Discard", "Cancel"}}));
        QCOMPARE(prompts->defaultChoices.value(question), QStringLiteral("Cancel"));
        QCOMPARE(window->openReturnCount(), closed ? 0 : 1);

        int code = 0;
        std::unique_ptr<CFamilyTaxData> stored(CFamilyTaxData::serializeFromFile(CString(path), code));
        QCOMPARE(code, 0);
        QCOMPARE(QString(stored->primary()->t1()->fld_Addr.str()), storedAddress);
        stored->FreeData();
    }

    // Closing a return never saved asks with buttons that say what they do,
    // Cancel the default: Enter keeps it, Discard closes it unsaved, Save As...
    // closes it once it is in its file (a name refused keeps it open).
    void closingANeverSavedReturnNamesItsButtons_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Enter: the default") << QStringList{} << "" << false << false;
        QTest::newRow("cancel") << QStringList{"Cancel"} << "" << false << false;
        QTest::newRow("discard") << QStringList{"Discard"} << "" << true << false;
        QTest::newRow("save as") << QStringList{"Save As..."} << "jane.r24" << true << true;
        QTest::newRow("save as, no name given") << QStringList{"Save As..."} << "" << false << false;
    }

    void closingANeverSavedReturnNamesItsButtons()
    {
        QFETCH(QStringList, choices);
        QFETCH(QString, name);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        newReturn(QStringLiteral("Jane"), QStringLiteral("Doe"));
        savePath = name.isEmpty() ? QString() : dir.filePath(name);
        prompts->choices.assign(choices.begin(), choices.end());
        window->actionCloseReturn();
        const QString question =
            QStringLiteral("You haven't saved this return file. Discard it, or save it first?");
        QCOMPARE(prompts->shown, QStringList{question});
        QCOMPARE(prompts->buttons, (QList<QStringList>{{"Discard", "Save As...", "Cancel"}}));
        QCOMPARE(prompts->defaultChoices.value(question), QStringLiteral("Cancel"));
        QCOMPARE(window->openReturnCount(), closed ? 0 : 1);
        QCOMPARE(!name.isEmpty() && QFileInfo::exists(dir.filePath(name)), saved);
        if (saved) {
            int code = -1;
            std::unique_ptr<CFamilyTaxData> stored(CFamilyTaxData::serializeFromFile(CString(savePath), code));
            QCOMPARE(code, 0);
            QCOMPARE(QString(stored->primary()->t1()->fld_FirstName.str()), QStringLiteral("Jane"));
            stored->FreeData();
        }
        if (!closed) {
            prompts->choices = {QStringLiteral("Discard")};
            window->actionCloseReturn();
            QCOMPARE(window->openReturnCount(), 0);
        }
    }

    void quitAndCloseAskAboutEveryUnsavedReturn_data()
    {
        QTest::addColumn<bool>("viaQuit");
        QTest::newRow("quit") << true;
        QTest::newRow("window close") << false;
    }

    void quitAndCloseAskAboutEveryUnsavedReturn()
    {
        QFETCH(bool, viaQuit);
        const QString path = fixture(QStringLiteral("opened.r24"));
        QVERIFY(window->openReturnFile(path));
        t1Of(window->currentReturnView())->fld_Addr = "2 Side Rd";
        newReturn(QStringLiteral("New"), QStringLiteral("Person")); // never saved, in front
        QCOMPARE(window->openReturnCount(), 2);

        // Keeping the first one open stops there: nothing else is asked or closed.
        prompts->choices = {QStringLiteral("Cancel")};
        viaQuit ? window->actionQuit() : void(window->close());
        QCOMPARE(window->openReturnCount(), 2);
        QCOMPARE(prompts->shown.size(), 1);
        QVERIFY(window->isVisible());

        // Discarding both closes both, each asked once.
        prompts->shown.clear();
        prompts->choices = {QStringLiteral("Discard"), QStringLiteral("Discard")};
        viaQuit ? window->actionQuit() : void(window->close());
        QCOMPARE(window->openReturnCount(), 0);
        QCOMPARE(prompts->shown.size(), 2);
    }

    void unchangedReturnsCloseWithTheWindowWithoutQuestions()
    {
        QVERIFY(window->openReturnFile(fixture(QStringLiteral("calm.r24"))));
        QVERIFY(window->close());
        QVERIFY(prompts->shown.isEmpty());
    }

    // With backups on, saving keeps the file as it was before in name_backup.r24.
    void backupHoldsThePreviousFile()
    {
        CT1AppConfig& config = TabWndApp::getMainApp()->config();
        const int wasOn = config.SaveBackup;
        config.SaveBackup = 1;
        const QString path = fixture(QStringLiteral("kept.r24"));
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();
        original.close();
        QVERIFY(window->openReturnFile(path));
        t1Of(window->currentReturnView())->fld_Addr = "5 New St";
        window->actionSaveReturn();
        config.SaveBackup = wasOn;

        QFile backup(dir.filePath(QStringLiteral("kept_backup.r24")));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), before);
        QCOMPARE(backup.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        int code = -1;
        std::unique_ptr<CFamilyTaxData> saved(CFamilyTaxData::serializeFromFile(CString(path), code));
        QCOMPARE(code, 0);
        QCOMPARE(QString(saved->primary()->t1()->fld_Addr.str()), QStringLiteral("5 New St"));
        saved->FreeData();
    }

    // A return opened through a link: the save replaces the link, and no
    // backup is made beside what it pointed to (which stays as it was).
    void savingThroughALinkLeavesItsTargetAlone()
    {
        CT1AppConfig& config = TabWndApp::getMainApp()->config();
        const int wasOn = config.SaveBackup;
        config.SaveBackup = 1;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("elsewhere")));
        const QString target = fixture(QStringLiteral("elsewhere/linked.r24"));
        QVERIFY(!target.isEmpty());
        QFile original(target);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();
        original.close();
        const QString path = dir.filePath(QStringLiteral("linked.r24"));
        QVERIFY(QFile::link(target, path));
        QVERIFY(window->openReturnFile(path));
        t1Of(window->currentReturnView())->fld_Addr = "5 New St";
        window->actionSaveReturn();
        config.SaveBackup = wasOn;

        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere/linked_backup.r24"))));
        QVERIFY(!QFileInfo(path).isSymLink());
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), before);
        int code = -1;
        std::unique_ptr<CFamilyTaxData> saved(CFamilyTaxData::serializeFromFile(CString(path), code));
        QCOMPARE(code, 0);
        QCOMPARE(QString(saved->primary()->t1()->fld_Addr.str()), QStringLiteral("5 New St"));
        saved->FreeData();
    }

    void aFailedSaveIsReportedAndKeepsTheView()
    {
        QTemporaryDir gone;
        const QString path = gone.filePath(QStringLiteral("lost.r24"));
        QVERIFY(writeReturn(path, QStringLiteral("Ann"), QStringLiteral("Lost")));
        QVERIFY(window->openReturnFile(path));
        ReturnView* view = window->currentReturnView();
        t1Of(view)->fld_Addr = "3 Keep St";
        QVERIFY(gone.remove()); // the folder vanished: the save cannot be written

        prompts->choices = {QStringLiteral("Save")};
        window->actionCloseReturn();
        QCOMPARE(window->openReturnCount(), 1);
        QCOMPARE(prompts->kinds.last(), PromptService::Critical);
        QVERIFY(view->isChanged());
        QCOMPARE(QString(t1Of(view)->fld_Addr.str()), QStringLiteral("3 Keep St"));

        // Save As into a missing folder keeps the old name too.
        savePath = gone.filePath(QStringLiteral("other.r24"));
        window->on_actionSave_Return_As_triggered();
        QCOMPARE(view->getFilepath(), QDir::toNativeSeparators(path));
        QCOMPARE(prompts->kinds.last(), PromptService::Critical);
    }

    void openingAnOpenFileBringsItToTheFront()
    {
        const QString a = fixture(QStringLiteral("first.r24"));
        const QString b = fixture(QStringLiteral("second.r24"));
        QVERIFY(window->openReturnFile(a));
        ReturnView* viewA = window->currentReturnView();
        QVERIFY(window->openReturnFile(b));
        QVERIFY(window->openReturnFile(a));
        QCOMPARE(window->openReturnCount(), 2);
        QCOMPARE(window->currentReturnView(), viewA);
        QVERIFY(window->windowTitle().endsWith(QDir::toNativeSeparators(a)));

        // A third return is refused before anything is read.
        QVERIFY(!window->canOpenMoreReturn());
        QVERIFY(prompts->shown.last().startsWith(QLatin1String("Maximum number of returns")));
    }

    void openingFromTheRecentList()
    {
        const QString path = fixture(QStringLiteral("recent.r24"));
        QVERIFY(window->openReturnFile(path)); // opening records it in the history
        window->actionCloseReturn();
        QCOMPARE(window->openReturnCount(), 0);

        ViewIntroduction* welcome = window->welcomeView();
        welcome->reload();
        QTableView* table = welcome->tableView;
        int row = -1;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            if (table->model()->index(r, 2).data().toString() == path)
                row = r;
        QVERIFY(row >= 0);
        table->selectRow(row);
        QTest::mouseClick(welcome->openButton, Qt::LeftButton);
        QCOMPARE(window->openReturnCount(), 1);
        QCOMPARE(window->currentReturnView()->getFilepath(), QDir::toNativeSeparators(path));
    }

    void openingRefusals_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message");
        QTest::newRow("damaged") << QByteArray("not a return") << 2024 << "Open return file failed!";
        QTest::newRow("other year, No") << QByteArray() << 2023
                                       << "This tax return file is for tax year 2023. Do you still want to continue?";
    }

    void openingRefusals()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, year);
        QFETCH(QString, message);
        QString path = dir.filePath(QStringLiteral("refused.r24"));
        if (content.isEmpty()) {
            QVERIFY(writeReturn(path, QStringLiteral("Old"), QStringLiteral("Year")));
            // The first person's record begins with its version and tax year.
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray bytes = f.readAll();
            const int at = bytes.indexOf(QByteArray::fromHex("000007e8"));
            QVERIFY(at >= 0);
            bytes.replace(at, 4, QByteArray::fromHex(QByteArray::number(year, 16).rightJustified(8, '0')));
            QVERIFY(f.seek(0));
            f.write(bytes);
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        prompts->answers = {PromptService::No};
        QVERIFY(!window->openReturnFile(path));
        QCOMPARE(window->openReturnCount(), 0);
        QVERIFY(prompts->shown.contains(message));
    }

    void windowsMenuBringsAReturnToTheFront()
    {
        const QString a = fixture(QStringLiteral("menuA.r24"));
        const QString b = fixture(QStringLiteral("menuB.r24"));
        QVERIFY(window->openReturnFile(a));
        ReturnView* viewA = window->currentReturnView();
        QVERIFY(window->openReturnFile(b));
        QVERIFY(window->windowTitle().endsWith(QDir::toNativeSeparators(b)));
        QCOMPARE(viewA->showAction()->text(), QStringLiteral("Return 1 - ") + QDir::toNativeSeparators(a));

        viewA->showAction()->trigger();
        QCOMPARE(window->currentReturnView(), viewA);
        QVERIFY(window->windowTitle().endsWith(QDir::toNativeSeparators(a)));

        window->action(QStringLiteral("actionWelcome"))->trigger();
        QVERIFY(!window->currentReturnView());
        QVERIFY(!window->action(QStringLiteral("actionClose_Return"))->isEnabled());
        // Nothing is in front to close, so nothing closes.
        window->actionCloseReturn();
        QCOMPARE(window->openReturnCount(), 2);
    }

    void welcomeFilterAndRemove()
    {
        const QString keep = fixture(QStringLiteral("Keepme.r24"));
        const QString drop = fixture(QStringLiteral("Dropme.r24"));
        for (const QString& path : {keep, drop}) {
            QVERIFY(window->openReturnFile(path));
            window->actionCloseReturn();
        }
        ViewIntroduction* welcome = window->welcomeView();
        welcome->edtFilter->setText(QStringLiteral("Dropme"));
        QAbstractItemModel* model = welcome->tableView->model();
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 2).data().toString(), drop);

        // Removing asks, then deletes the file and its row.
        welcome->tableView->selectRow(0);
        prompts->answers = {PromptService::Ok};
        QTest::mouseClick(welcome->delButton, Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(drop));
        QCOMPARE(model->rowCount(), 0);

        welcome->resetFilterButton->click();
        QVERIFY(welcome->edtFilter->text().isEmpty());
        QVERIFY(model->rowCount() >= 1);
        QVERIFY(QFileInfo::exists(keep));
    }

    void anOpenReturnIsNotRemoved()
    {
        const QString path = fixture(QStringLiteral("Busy.r24"));
        QVERIFY(window->openReturnFile(path));
        ViewIntroduction* welcome = window->welcomeView();
        welcome->edtFilter->setText(QStringLiteral("Busy"));
        welcome->tableView->selectRow(0);
        prompts->answers = {PromptService::Ok};
        welcome->delButton->click();
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(window->openReturnCount(), 1);
    }

    void fontSizeIsStoredForTheNextStart()
    {
        // The window started with the default page font, 10 pt.
        window->action(QStringLiteral("actionLarge"))->trigger();
        window->action(QStringLiteral("actionLarge"))->trigger();
        window->action(QStringLiteral("actionSmall"))->trigger();
        QCOMPARE(QString(TabWndApp::getMainApp()->config().FontSize), QStringLiteral("12"));
    }

    void reportOfReturnsNotFiledOnline()
    {
        TabWndApp* app = TabWndApp::getMainApp();
        const QString filed = dir.filePath(QStringLiteral("filed.r24"));
        QVERIFY(writeReturn(filed, QStringLiteral("Fay"), QStringLiteral("Filed"), [](CFamilyTaxData& f) {
            f.updateFilingStatus(ENUMTYPE_FORM(1), 1, CString("accepted"));
        }));
        const QString open = fixture(QStringLiteral("Notyet.r24"));
        const QString gone = fixture(QStringLiteral("Gone.r24"));
        for (const QString& path : {filed, open, gone}) {
            QVERIFY(window->openReturnFile(path));
            window->actionCloseReturn();
        }
        QVERIFY(QFile::remove(gone));

        QString shown;
        window->setReportOpener([&shown](const QString& path) { shown = path; });
        window->action(QStringLiteral("actionFind_Returns_Not_Filed_Online"))->trigger();
        QVERIFY(shown.startsWith(app->runFolder() + QStringLiteral("/filing")));
        QFile report(shown);
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(report.readAll());
        QVERIFY2(text.contains(QStringLiteral(" %1\n===> Ann Notyet: (not filed/unknown)  \n\n").arg(open)),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral(" %1\n===> file open failed\n\n").arg(gone)));
        QVERIFY(!text.contains(filed));
        const int rows = app->returnEntriesModel()->count();
        QVERIFY(text.endsWith(QStringLiteral("Summary: Total files scanned: %1;  Not-filed files: ").arg(rows)
                              + QString::number(text.count(QStringLiteral(": (not filed/unknown)")))
                              + QStringLiteral("\n\n")));
    }
};

APP_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
