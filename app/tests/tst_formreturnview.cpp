#include "FormReturnView.h"
#include "Form_Return.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

// The program's view of a return keeps the document, its file and snapshot;
// the return view inside it saves and closes through it.
class TestFormReturnView : public QObject
{
    Q_OBJECT

private slots:
    void savesAndClosesThroughTheOwner()
    {
        QTemporaryDir dir;
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(dir.path(), &path);
        QVERIFY(family);
        ScriptedPrompts prompts;
        FormReturnView view(family, path, 1, 10, nullptr);
        Form_Return* form = view.form();
        QVERIFY(form);
        QCOMPARE(form->family(), view.document());
        QCOMPARE(form->getTitle(), QDir::toNativeSeparators(path));
        QVERIFY(!view.isChanged());

        // Edit on the spouse's side, then save from the return view.
        form->personSelector()->setCurrentIndex(1);
        TaxData_T1New* t1 = view.document()->spouse()->t1();
        t1->fld_476 = 250.0;
        form->onSignalCalc(t1, nullptr);
        QVERIFY(view.isChanged());
        QVERIFY(form->isChanged());
        QCOMPARE(form->saveReturnFile(true), 0);
        QVERIFY(!view.isChanged());

        int result = -1;
        std::unique_ptr<CFamilyTaxData> back(CFamilyTaxData::serializeFromFile(path, result));
        QCOMPARE(result, 0);
        QCOMPARE(back->spouse()->t1()->fld_476.value(), 250.0);
        // It reopens on the spouse's side.
        QCOMPARE(back->settings.spouseCurrent, 1);
        back->FreeData();

        // A changed return asks before closing; Cancel keeps it.
        t1->fld_476 = 300.0;
        prompts.choices.push_back(QStringLiteral("Cancel"));
        CString closedPath;
        QCOMPARE(form->onCloseReturn(closedPath), 0);
        QCOMPARE(prompts.shown.size(), 1);
        prompts.choices.push_back(QStringLiteral("Discard"));
        QCOMPARE(form->onCloseReturn(closedPath), 1);
    }

    // Taking the tree apart moves its selection; the going view must not
    // answer that by showing a page on its half-destroyed widgets.
    void goesAwayWithAHeadSelected()
    {
        QTemporaryDir dir;
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(dir.path(), &path);
        QVERIFY(family);
        ScriptedPrompts prompts;
        auto* view = new FormReturnView(family, path, 1, 10, nullptr);
        FolderView* tree = view->form()->folderView();
        tree->setCurrentItem(tree->formsItem());
        QCOMPARE(view->form()->tabForm()->tabText(0), QStringLiteral("Quick Help"));
        tree->setCurrentItem(tree->notesItem());
        delete view;
        QVERIFY(prompts.shown.isEmpty());
    }
};

QTEST_MAIN(TestFormReturnView)
#include "tst_formreturnview.moc"
