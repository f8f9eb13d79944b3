#include "AppTestSupport.h"
#include "DialogRunner.h"
#include "DlgPrintOption_Info.h"
#include "FolderView.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "StyledCheckBox.h"
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

// The print options asked before every print, and what the print command
// makes of them.
class TestPrintOptions : public QObject
{
    Q_OBJECT

    static void tick(QDialog& d, const char* name, bool on = true)
    {
        auto* box = d.findChild<QAbstractButton*>(QLatin1String(name));
        QVERIFY(box);
        box->setChecked(on);
    }
    static void print(QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("btnPrint"))->click(); }

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;

    // A saved Ontario return open in the main window.
    Form_Return* openReturn(const QString& name)
    {
        m_window = std::make_unique<MainWindow>(TabWndApp::getMainApp());
        const QString path = m_dir.filePath(name);
        if (!AppTest::writeReturn(path, QStringLiteral("Pia"), QStringLiteral("Print")) || !m_window->openReturnFile(path))
            return nullptr;
        auto* view = qobject_cast<FormReturnView*>(m_window->stackedWidget()->currentWidget());
        return view ? view->form() : nullptr;
    }

private slots:
    void cleanup() { m_window.reset(); }

    void optionsWord_data()
    {
        QTest::addColumn<bool>("letter");
        QTest::addColumn<bool>("invoice");
        QTest::addColumn<bool>("fullSin");
        QTest::addColumn<int>("word");
        QTest::newRow("nothing") << false << false << false << 0;
        QTest::newRow("client letter is bits 4 and 32") << true << false << false << 36;
        QTest::newRow("invoice") << false << true << false << 8;
        QTest::newRow("unmasked S.I.N.") << false << false << true << 16;
        QTest::newRow("all three") << true << true << true << 60;
    }
    void optionsWord()
    {
        QFETCH(bool, letter);
        QFETCH(bool, invoice);
        QFETCH(bool, fullSin);
        QFETCH(int, word);
        QCOMPARE(DlgPrintOption_Info::optionsWord(letter, invoice, fullSin), word);
    }

    void clientLetterStartsFromTheSetting()
    {
        AppServices* app = AppServices::instance();
        QVERIFY(app);
        for (int setting : {0, 1}) {
            app->config().PrntClientLetter = setting;
            DlgPrintOption_Info dlg(nullptr);
            QCOMPARE(dlg.findChild<QCheckBox*>(QStringLiteral("fld_ClientLetter"))->isChecked(), setting != 0);
            QVERIFY(dlg.findChild<QRadioButton*>(QStringLiteral("fld_PrintOption_0"))->isChecked());
        }
        app->config().PrntClientLetter = 0;
    }

    // The unmasked S.I.N. is asked for each print and kept by nobody.
    void fullSinIsAskedEveryTime()
    {
        {
            DlgPrintOption_Info first(nullptr);
            tick(first, "fld_FullSIN");
            print(first);
            QVERIFY(first.fullSin());
        }
        DlgPrintOption_Info second(nullptr);
        QVERIFY(!second.findChild<StyledCheckBox*>(QStringLiteral("fld_FullSIN"))->isChecked());
        print(second);
        QVERIFY(!second.fullSin());
    }

    void printRequestFollowsTheChoices()
    {
        Form_Return* shown = openReturn(QStringLiteral("req.r24"));
        QVERIFY(shown);
        Form_Return& view = *shown;
        CFamilyTaxData* family = view.family();
        ScriptedPrompts prompts;
        STRUCT_FORMDATA_ITEM_2004* t1 = family->GetFormDataItem(FORM_T1, 0, false);
        view.folderView()->ShowItem(FROM_FORM, t1->id);

        // The client copy of the selected form with every box ticked.
        DlgPrintOption_Info all(nullptr);
        for (const char* box : {"fld_CurFormOnly", "fld_ClientLetter", "fld_Invoice", "fld_FullSIN"})
            tick(all, box);
        print(all);
        Form_Return::PrintRequest request;
        QVERIFY(view.printRequest(all, request));
        QCOMPARE(request.mode, 0);
        QCOMPARE(request.kind, int(FROM_FORM));
        QCOMPARE(request.type, int(FORM_T1));
        QCOMPARE(request.id, t1->id);
        QCOMPARE(request.flags, 60);

        // The barcode print takes nothing else of the dialog.
        DlgPrintOption_Info barcode(nullptr);
        tick(barcode, "fld_PrintOption_1");
        tick(barcode, "fld_Invoice");
        print(barcode);
        QVERIFY(view.printRequest(barcode, request));
        QCOMPARE(request.mode, 1);
        QCOMPARE(request.flags, 0);
        QCOMPARE(request.kind, 0);

        // "The selected form" with nothing selected says so and prints nothing.
        view.folderView()->clearSelection();
        view.folderView()->setCurrentItem(nullptr);
        DlgPrintOption_Info current(nullptr);
        tick(current, "fld_CurFormOnly");
        print(current);
        QVERIFY(!view.printRequest(current, request));
        QCOMPARE(prompts.shown,
                 QStringList{QStringLiteral("Please select a form or slip in the tree first to print it alone.")});
    }

    void cancelPrintsNothing()
    {
        Form_Return* view = openReturn(QStringLiteral("cancel.r24"));
        QVERIFY(view);
        ScriptedPrompts prompts;
        // Every question answered Yes: the review's list is closed, printing goes on.
        bool asked = false;
        DialogRunner::install([&](QDialog& d) {
            if (!qobject_cast<DlgPrintOption_Info*>(&d))
                return int(QDialog::Rejected);
            asked = true;
            d.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
            return d.result();
        });
        view->OnFileCreatePdfFile();
        DialogRunner::install({});
        QVERIFY(asked);
        QVERIFY(QDir(m_dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
        // No print environment was asked for: no message beyond the validation question.
        for (const QString& shown : prompts.shown)
            QVERIFY2(!shown.startsWith(QStringLiteral("Print")), qPrintable(shown));
    }
};

APP_TEST_MAIN(TestPrintOptions)
#include "tst_printoptions.moc"
