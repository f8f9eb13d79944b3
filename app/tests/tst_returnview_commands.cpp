#include "MainWindowCase.h"
#include "AddTaxFormDlg.h"
#include "DialogRunner.h"
#include "DlgFilingTerm.h"
#include "DlgValidationMsgs.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include "validation/ReviewValues.h"
#include <QListWidget>
#include <QComboBox>
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QStackedWidget>

// The main window's commands reach the return view in front.
class TestReturnViewCommands : public QObject, private AppTest::MainWindowCase
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString fixture(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        return AppTest::writeReturn(path, QStringLiteral("Ann"), name.section('.', 0, 0)) ? path : QString();
    }

    // The filing terms that setting a return for re-filing asks for: agreed to.
    static void agreeToFilingTerms()
    {
        DialogRunner::install([](QDialog& d) {
            auto& terms = dynamic_cast<DlgFilingTerm&>(d);
            terms.setAgreed(true);
            terms.button(QDialogButtonBox::Ok)->click();
            return terms.result();
        });
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void openedReturnShowsItsT1()
    {
        QVERIFY(m_window->openReturnFile(fixture(QStringLiteral("lee.r24"))));
        Form_Return* view = front();
        QVERIFY(view);
        QCOMPARE(view->currentObject(), view->family()->primary()->t1());
        QCOMPARE(view->tabForm()->count(), 6);
        QCOMPARE(view->tabForm()->tabText(0), QStringLiteral("Identification"));
    }

    void addFormCommandAddsToTheFrontReturn()
    {
        QVERIFY(m_window->openReturnFile(fixture(QStringLiteral("kim.r24"))));
        DialogRunner::install([](QDialog& d) {
            auto& dlg = dynamic_cast<AddTaxFormDlg&>(d);
            dlg.formList()->setCurrentIndex(dlg.formList()->findData(40u));
            return int(QDialog::Accepted);
        });
        m_window->findChild<QAction*>(QStringLiteral("actionAdd_Form"))->trigger();
        QCOMPARE(front()->family()->primary()->GetCountOfForm(FORM_T657), 1);
    }

    void validateCommandListsTheMessages()
    {
        QVERIFY(m_window->openReturnFile(fixture(QStringLiteral("roy.r24"))));
        int tabs = -1;
        DialogRunner::install([&](QDialog& d) {
            tabs = dynamic_cast<DlgValidationMsgs&>(d).tabs()->count();
            return int(QDialog::Accepted);
        });
        m_window->findChild<QAction*>(QStringLiteral("actionValidate_Return"))->trigger();
        QCOMPARE(tabs, 1);
    }

    // A message about the preferences (the EFILER ID or password) opens
    // them when activated, and leaves the return's page as it was.
    void preferenceMessageOpensThePreferences_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("EFILER ID") << "EFILER ID is missing";
        QTest::newRow("EFILER password") << "EFILER password is missing";
    }
    void preferenceMessageOpensThePreferences()
    {
        QFETCH(QString, message);
        QVERIFY(m_window->openReturnFile(fixture(QStringLiteral("eve.r24"))));
        Form_Return* view = front();
        QVERIFY(view);
        CTaxData_Form* shown = view->currentObject();
        Review::setEFilerSettingsSource([] { return Review::EFilerSettings{}; });
        QStringList dialogs;
        QString tip;
        DialogRunner::install([&](QDialog& d) {
            dialogs << QString::fromLatin1(d.metaObject()->className());
            if (auto* msgs = qobject_cast<DlgValidationMsgs*>(&d)) {
                QListWidget* list = msgs->listOfTab(0);
                for (int i = 0; list && i < list->count(); ++i)
                    if (list->item(i)->text().contains(message)) {
                        tip = list->item(i)->toolTip();
                        emit list->itemActivated(list->item(i));
                        break;
                    }
            }
            return int(QDialog::Rejected);
        });
        m_window->findChild<QAction*>(QStringLiteral("actionValidate_Return"))->trigger();
        Review::setEFilerSettingsSource({});
        QCOMPARE(dialogs, (QStringList{"DlgValidationMsgs", "PreferenceDlg"}));
        QCOMPARE(tip, QStringLiteral("Double-click to open the preferences"));
        QCOMPARE(front()->currentObject(), shown);
    }

    // A figure typed but not yet left counts as a change when the window closes.
    void closingAsksAboutAFigureStillBeingTyped()
    {
        QVERIFY(m_window->openReturnFile(fixture(QStringLiteral("max.r24"))));
        Form_Return* view = front();
        QVERIFY(view);
        // The total income page, after the identification page.
        view->tabForm()->setCurrentIndex(1);
        auto* edit = view->tabForm()->widget(1)->findChild<QLineEdit*>(QStringLiteral("fld_10105"));
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("1000"));
        m_prompts->choices = {QStringLiteral("Cancel")};
        QVERIFY(!m_window->close());
        QCOMPARE(m_prompts->shown.size(), 1);
        QVERIFY(m_prompts->shown.first().startsWith(QStringLiteral("Do you want to save changed data")));
    }

    // Start | Set Return for ReFile moves the return in front to its amended
    // copy, and the window's title follows.
    void setForReFileMovesToTheCopy()
    {
        const QString original = fixture(QStringLiteral("gill.r24"));
        QVERIFY(m_window->openReturnFile(original));
        agreeToFilingTerms();
        m_window->findChild<QAction*>(QStringLiteral("actionSet_Return_for_ReFile"))->trigger();
        QString now;
        front()->getFilepath(now);
        QVERIFY(now.contains(QStringLiteral("gill_RF")));
        QVERIFY(QFileInfo::exists(now));
        QVERIFY(m_window->windowTitle().contains(QFileInfo(now).fileName()));
        QVERIFY(front()->family()->primary()->t1()->fld_ReFile.isChecked());
    }

    // Start | Un-set Return for ReFile clears the mark of the person shown: the
    // return is an ordinary one again (the authorization's copy follows), it
    // stays on the amended copy's file and counts as changed; the summary
    // kept for the amendment stays. Without a return in front it does nothing.
    void unsetForReFileClearsTheMark()
    {
        QAction* unset = m_window->findChild<QAction*>(QStringLiteral("actionUn_set_Return_for_ReFile"));
        QVERIFY(unset && unset->isEnabled());
        unset->trigger();  // the welcome view: nothing happens
        QVERIFY(m_prompts->shown.isEmpty());

        QVERIFY(m_window->openReturnFile(fixture(QStringLiteral("hal.r24"))));
        agreeToFilingTerms();
        m_window->findChild<QAction*>(QStringLiteral("actionSet_Return_for_ReFile"))->trigger();
        IndividualTaxData& me = *front()->family()->primary();
        QVERIFY(me.t1()->fld_ReFile.isChecked());
        QString copy;
        front()->getFilepath(copy);
        QVERIFY(!front()->isChanged());

        unset->trigger();
        QVERIFY(!me.t1()->fld_ReFile.isChecked());
        if (auto* t183 = me.GetFormData(ENUMTYPE_FORM(96), 0, false))
            QCOMPARE(dynamic_cast<CIntField*>(t183->findField(QStringLiteral("fld_refile")))->value(), 0);
        QVERIFY(me.HasForm(ENUMTYPE_FORM(159)));
        QString now;
        front()->getFilepath(now);
        QCOMPARE(now, copy);
        QVERIFY(front()->isChanged());
    }

    void findFilesRefusedWithTwoReturnsOpen()
    {
        QVERIFY(m_window->openReturnFile(fixture(QStringLiteral("a.r24"))));
        QVERIFY(m_window->openReturnFile(fixture(QStringLiteral("b.r24"))));
        m_window->findChild<QAction*>(QStringLiteral("actionFind_Return_Files"))->trigger();
        QVERIFY(m_prompts->shown.contains(QStringLiteral("Please close a return file to proceed!")));
    }
};

APP_TEST_MAIN(TestReturnViewCommands)
#include "tst_returnview_commands.moc"
