#include "AppTestSupport.h"
#include "DialogRunner.h"
#include "DlgImportOption_Info.h"
#include "DlgNewReturn.h"
#include "DlgPrintOption_Info.h"
#include "DlgValidationMsgs.h"
#include "FolderView.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "PreferenceDlg.h"
#include "QuestionListDialog.h"
#include "ReturnView.h"
#include "ViewIntroduction.h"
#include "import/PriorYearImport.h"
#include "validation/ReviewValues.h"
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace AppTest;

namespace {
const char* const kIdMissing = "EFILER ID is missing or invalid in preference settings by menu Start | Preference.";
const char* const kPasswordMissing =
    "EFILER password is missing or invalid in preference settings by menu Start | Preference.";
} // namespace

// What a preparer meets at every return: preferences that reach the returns
// and the filing checks, the new-return checks, finding a return by S.I.N.,
// commands that cannot act being disabled, safe defaults and the keyboard.
class TestPreparerWork : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ScriptedPrompts> prompts;
    QTemporaryDir dir;

    Form_Return* formOf(ReturnView* view) { return qobject_cast<FormReturnView*>(view)->form(); }

    ReturnView* newReturn(const QString& first, const QString& last, const QString& sin = QString())
    {
        window->setNewReturnAsker([=](NewReturnAnswers& a) {
            a = answersFor(first, last);
            a.sin = CString(sin);
            return true;
        });
        window->actionNewReturn();
        return window->currentReturnView();
    }

    // The rows the validation dialog lists for the return in front.
    QStringList validationRows()
    {
        QStringList rows;
        DialogRunner::install([&rows](QDialog& dlg) {
            if (auto* msgs = qobject_cast<DlgValidationMsgs*>(&dlg))
                for (int t = 0; t < msgs->tabs()->count(); ++t)
                    rows << msgs->rowsOfTab(t);
            return int(QDialog::Rejected);
        });
        formOf(window->currentReturnView())->ValidateTaxReturn(1, false, false);
        DialogRunner::install({});
        return rows;
    }

    static bool anyRowContains(const QStringList& rows, const char* text)
    {
        for (const QString& row : rows)
            if (row.contains(QLatin1String(text)))
                return true;
        return false;
    }

    // A return with this S.I.N. opened once (so listed among the recent returns) and closed.
    QString listedReturn(const QString& name, const QString& sin)
    {
        const QString path = dir.filePath(name + QStringLiteral(".r24"));
        if (!writeReturn(path, QStringLiteral("Ann"), name,
                         [&sin](CFamilyTaxData& f) { f.primary()->t1()->fld_SinNum = CString(sin); }))
            return QString();
        if (!window->openReturnFile(path))
            return QString();
        window->actionCloseReturn();
        return path;
    }

private slots:
    void init()
    {
        prompts = std::make_unique<ScriptedPrompts>();
        window = std::make_unique<MainWindow>(TabWndApp::getMainApp());
        window->show();
    }

    void cleanup()
    {
        window.reset();
        prompts.reset();
    }

    // Set in the preferences, kept over a restart: the filing checks find the
    // EFiler ID and password, and the T1's preparer panel is filled.
    void preferencesReachTheReturnAndTheFilingChecks()
    {
        TabWndApp* app = TabWndApp::getMainApp();
        CT1AppConfig& c = app->config();
        c.BusinessEFileNum = "AB123";
        c.BusinessEFilePassword = "s3cret-pw";
        c.BusinessName = "Lee Tax Services";
        c.BusinessAddr = "1 Bay St";
        c.BusinessCity = "Toronto";
        c.BusinessProv = "ON";
        c.BusinessPostcode = "M5J 2T3";
        c.BusinessPhone = "(416)-5550100";
        app->saveConfigDB();
        // A restart: the settings come back from the settings table and the secret store.
        for (CString* s : {&c.BusinessEFileNum, &c.BusinessEFilePassword, &c.BusinessName, &c.BusinessAddr,
                           &c.BusinessCity, &c.BusinessProv, &c.BusinessPostcode, &c.BusinessPhone})
            *s = CString();
        app->readConfigDB();
        QCOMPARE(QString(c.BusinessEFileNum), QStringLiteral("AB123"));

        ReturnView* view = newReturn(QStringLiteral("Jane"), QStringLiteral("Doe"), QStringLiteral("046454286"));
        QVERIFY(view);
        TaxData_T1New* t1 = view->document()->primary()->t1();
        QCOMPARE(QString(t1->fld_profname.str()), QStringLiteral("Lee Tax Services"));
        QCOMPARE(QString(t1->fld_profaddr1.str()), QStringLiteral("1 Bay St"));
        QCOMPARE(QString(t1->fld_profaddr2.str()), QStringLiteral("Toronto, ON M5J 2T3"));
        QCOMPARE(QString(t1->fld_profphone.str()), QStringLiteral("(416)-5550100"));
        QCOMPARE(QString(t1->fld_EfilerID.str()), QStringLiteral("AB123"));
        QStringList rows = validationRows();
        QVERIFY(!anyRowContains(rows, kIdMissing));
        QVERIFY(!anyRowContains(rows, kPasswordMissing));

        // Cleared in the preferences, the checks say so again.
        c.BusinessEFileNum = CString();
        c.BusinessEFilePassword = CString();
        rows = validationRows();
        QVERIFY(anyRowContains(rows, kIdMissing));
        QVERIFY(anyRowContains(rows, kPasswordMissing));
        prompts->answers = {PromptService::Yes};
        window->actionCloseReturn();
    }

    void newReturnChecksNameAndSin_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("sin");
        QTest::addColumn<QString>("told"); // empty: accepted
        const QString nameMsg = QStringLiteral("Please enter the firstname and lastname.");
        const QString sinMsg =
            QStringLiteral("The SIN (Social Insurance Number) is not valid, it should be 9 digits only, no spaces or dashes.");
        QTest::newRow("no name") << "" << "" << "046454286" << nameMsg;
        QTest::newRow("blank last name") << "Jane" << "   " << "046454286" << nameMsg;
        QTest::newRow("name with a digit") << "Jane2" << "Doe" << "046454286"
                                           << "Please correct the tax payer's name. Name should start and end with an "
                                              "alpha character; no '.', '/', '&' etc.";
        QTest::newRow("no S.I.N.") << "Jane" << "Doe" << "" << sinMsg;
        QTest::newRow("check digit wrong") << "Jane" << "Doe" << "123456789" << sinMsg;
        QTest::newRow("too short") << "Jane" << "Doe" << "04645428" << sinMsg;
        QTest::newRow("accepted") << "Jane" << "O'Neil-Doe" << "046454286" << "";
    }

    void newReturnChecksNameAndSin()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, sin);
        QFETCH(QString, told);
        DlgNewReturn dlg(window.get());
        dlg.findChild<QLineEdit*>(QStringLiteral("edtFirstName"))->setText(first);
        dlg.findChild<QLineEdit*>(QStringLiteral("edtLastName"))->setText(last);
        auto* sinBox = dlg.findChild<QLineEdit*>(QStringLiteral("edtSin"));
        sinBox->setFocus();
        sinBox->home(false);
        QTest::keyClicks(sinBox, sin);
        dlg.accept();
        QCOMPARE(dlg.result(), told.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(prompts->shown, told.isEmpty() ? QStringList() : QStringList{told});
    }

    void aSinAlreadyListedIsAskedAbout()
    {
        const QString path = listedReturn(QStringLiteral("Listed"), QStringLiteral("130692544"));
        QVERIFY(!path.isEmpty());
        for (auto answer : {PromptService::No, PromptService::Yes}) {
            DlgNewReturn dlg(window.get());
            dlg.findChild<QLineEdit*>(QStringLiteral("edtLastName"))->setText(QStringLiteral("Other"));
            auto* sinBox = dlg.findChild<QLineEdit*>(QStringLiteral("edtSin"));
            sinBox->setFocus();
            sinBox->home(false);
            QTest::keyClicks(sinBox, QStringLiteral("130692544"));
            prompts->shown.clear();
            prompts->answers = {answer};
            dlg.accept();
            QCOMPARE(prompts->shown.size(), 1);
            QVERIFY(prompts->shown.first().contains(QDir::toNativeSeparators(path)));
            QCOMPARE(dlg.result(), answer == PromptService::Yes ? int(QDialog::Accepted) : int(QDialog::Rejected));
        }
    }

    void welcomeFilterFindsBySinInAnySpacing_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::newRow("as typed on the slip") << "527 000 129";
        QTest::newRow("with hyphens") << "527-000-129";
        QTest::newRow("digits only") << "527000129";
        QTest::newRow("part of it") << "000 12";
    }

    void welcomeFilterFindsBySinInAnySpacing()
    {
        QFETCH(QString, filter);
        const QString path = listedReturn(QStringLiteral("Sinfind"), QStringLiteral("527000129"));
        QVERIFY(!path.isEmpty());
        QVERIFY(!listedReturn(QStringLiteral("Otherperson"), QStringLiteral("046454286")).isEmpty());
        ViewIntroduction* welcome = window->welcomeView();
        welcome->edtFilter->setText(filter);
        QAbstractItemModel* model = welcome->tableView->model();
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 2).data().toString(), path);
        welcome->edtFilter->setText(QStringLiteral("Sinfind")); // names still work
        QCOMPARE(model->rowCount(), 1);
    }

    // Commands with nothing to act on are disabled rather than silent.
    void commandsWithNothingToActOnAreDisabled()
    {
        const char* const needReturn[] = {"actionSave_Return_As", "actionValidate_Return", "actionAdd_Form",
                                          "actionArrange_Forms", "actionCreate_PDF", "actionEFile", "actionNetFile"};
        for (const char* name : needReturn)
            QVERIFY2(!window->action(QLatin1String(name))->isEnabled(), name);
        QVERIFY(window->action(QStringLiteral("actionFind_Return_Files"))->isEnabled());

        ViewIntroduction* welcome = window->welcomeView();
        QVERIFY(!listedReturn(QStringLiteral("Pickme"), QStringLiteral("046454286")).isEmpty());
        welcome->reload();
        QVERIFY(!welcome->openButton->isEnabled());
        QVERIFY(!welcome->delButton->isEnabled());
        welcome->tableView->selectRow(0);
        QVERIFY(welcome->openButton->isEnabled());
        QVERIFY(welcome->delButton->isEnabled());

        ReturnView* view = newReturn(QStringLiteral("Jane"), QStringLiteral("Doe"), QStringLiteral("046454286"));
        for (const char* name : needReturn)
            QVERIFY2(window->action(QLatin1String(name))->isEnabled(), name);

        // Remove needs a selected form, slip or note.
        QMenu* forms = window->menuBar()->findChild<QMenu*>(QStringLiteral("menuForms"));
        QAction* remove = window->action(QStringLiteral("actionRemove_Selected"));
        FolderView* tree = formOf(view)->folderView();
        tree->clearSelection();
        emit forms->aboutToShow();
        QVERIFY(!remove->isEnabled());
        formOf(view)->addTaxSlip(SLIP_T4); // selects the new slip
        emit forms->aboutToShow();
        QVERIFY(remove->isEnabled());

        // A single return shares nothing: the slip menu offers no sharing.
        int code = -1;
        std::unique_ptr<QMenu> menu(tree->buildContextMenu(code));
        QVERIFY(menu);
        formOf(view)->setupContextMenu(menu.get(), code);
        const QList<QAction*> entries = menu->actions();
        QCOMPARE(entries.at(1)->text(), QStringLiteral("Share slip with spouse"));
        QVERIFY(entries.at(0)->isEnabled());
        QVERIFY(!entries.at(1)->isEnabled());
        QVERIFY(!entries.at(2)->isEnabled());
        prompts->answers = {PromptService::Yes};
        window->actionCloseReturn();
    }

    // Closing a never saved return asks whether to discard it: the box's
    // default (Enter) keeps it.
    // The filing report's switch in the Filing/Print menu is the preference's:
    // it shows the setting and a change is kept in the settings table.
    void filingReportSwitchKeepsTheSetting()
    {
        AppServices* app = AppServices::instance();
        QVERIFY(app);
        app->config().FilingReport = false;
        QAction* report = window->action(QStringLiteral("actionFiling_Report"));
        QVERIFY(report && report->isCheckable() && report->isEnabled());
        QMenu* filing = window->menuBar()->findChild<QMenu*>(QStringLiteral("menuFiling_Print"));
        QVERIFY(filing);
        for (bool on : {true, false}) {
            QMetaObject::invokeMethod(filing, "aboutToShow");
            QCOMPARE(report->isChecked(), !on);
            report->trigger();
            QCOMPARE(app->config().FilingReport, on);
            bool stored = !on;
            QVERIFY(app->dbManager().readParameter("FilingReport", stored) > 0);
            QCOMPARE(stored, on);
        }
    }

    void discardingIsNeverTheDefault()
    {
        newReturn(QStringLiteral("Jane"), QStringLiteral("Doe"), QStringLiteral("046454286"));
        window->actionCloseReturn();
        QCOMPARE(window->openReturnCount(), 1);
        const QString question =
            QStringLiteral("You haven't saved this return file. Discard it, or save it first?");
        QCOMPARE(prompts->shown, QStringList{question});
        QCOMPARE(prompts->defaultChoices.value(question), QStringLiteral("Cancel"));
        prompts->choices = {QStringLiteral("Discard")};
        window->actionCloseReturn();
    }

    void standardKeysAndMenuMnemonics_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        QTest::newRow("new") << "actionNew" << int(QKeySequence::New);
        QTest::newRow("open") << "actionOpen_File" << int(QKeySequence::Open);
        QTest::newRow("save") << "actionSave_Return" << int(QKeySequence::Save);
        QTest::newRow("save as") << "actionSave_Return_As" << int(QKeySequence::SaveAs);
        QTest::newRow("close") << "actionClose_Return" << int(QKeySequence::Close);
        QTest::newRow("print to PDF") << "actionCreate_PDF" << int(QKeySequence::Print);
        QTest::newRow("quit") << "actionQuit" << int(QKeySequence::Quit);
    }

    void standardKeysAndMenuMnemonics()
    {
        QFETCH(QString, action);
        QFETCH(int, key);
        QCOMPARE(window->action(action)->shortcuts(), QKeySequence::keyBindings(QKeySequence::StandardKey(key)));
        // Every menu of the bar opens with Alt and a letter of its own.
        QSet<QChar> letters;
        for (QAction* menu : window->menuBar()->actions()) {
            const QString title = menu->text();
            const int amp = title.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < title.size(), qPrintable(title));
            const QChar letter = title.at(amp + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(title));
            letters.insert(letter);
        }
    }

    // The dialogs a preparer answers from the keyboard: each button, choice
    // and tab named opens with Alt and a letter of its own, and the import
    // options are titled for what they are.
    void dialogsAnswerToAltKeys_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("preferences") << "preferences" << QStringList{"btnApply", "btnCancel", "tab0", "tab1", "tab2", "tab3"};
        QTest::newRow("print options") << "print" << QStringList{"fld_PrintOption_0", "fld_CurFormOnly", "fld_ClientLetter",
                                                                 "fld_Invoice", "fld_FullSIN", "fld_PrintOption_1",
                                                                 "btnPrint", "btnCancel"};
        QTest::newRow("import options") << "import" << QStringList{"fld_KeepNotes", "fld_bIncludeSFD", "fld_KeepForms",
                                                                   "fld_iCopyData_0", "fld_iCopyData_1",
                                                                   "fld_bMakeCoupled", "btnImport", "btnCancel"};
        QTest::newRow("warnings list") << "warnings" << QStringList{"yes_0", "no_0"};
    }

    void dialogsAnswerToAltKeys()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, names);
        STRUCT_IMPORT_LASTYEAR_PARAM options;
        std::unique_ptr<QDialog> d;
        if (dialog == QLatin1String("preferences"))
            d = std::make_unique<PreferenceDlg>(nullptr);
        else if (dialog == QLatin1String("print"))
            d = std::make_unique<DlgPrintOption_Info>(nullptr);
        else if (dialog == QLatin1String("import"))
            d = std::make_unique<DlgImportOption_Info>(&options, nullptr);
        else
            d = std::make_unique<QuestionListDialog>(QStringLiteral("Warnings"), QString(),
                                                     QList<PromptService::ListQuestion>{{QString(), QStringLiteral("File?")}});
        QSet<QChar> letters;
        for (const QString& name : names) {
            QString text;
            if (name.startsWith(QLatin1String("tab"))) {
                auto* tabs = d->findChild<QTabWidget*>();
                QVERIFY(tabs);
                text = tabs->tabText(name.mid(3).toInt());
            } else {
                auto* button = d->findChild<QAbstractButton*>(name);
                QVERIFY2(button, qPrintable(name));
                text = button->text();
            }
            const int amp = text.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
            const QChar letter = text.at(amp + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(text));
            letters.insert(letter);
        }
        QVERIFY(!d->windowTitle().contains(QLatin1String("DlgImportOption_Info")));
    }
};

APP_TEST_MAIN(TestPreparerWork)
#include "tst_preparerwork.moc"
