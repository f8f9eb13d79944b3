#include "AddTaxFormDlg.h"
#include "DebugFilingCopy.h"
#include "DlgChangeFormOrder.h"
#include "DlgValidationMsgs.h"
#include "FormCatalog.h"
#include "Form_Return.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// A record as the document's review hands them over.
struct TestRecord
{
    int kind = 0;
    int type = 0;
    std::list<CString> messages;
    int id = 0;
};

// The add-form, form-order and validation-messages dialogs, the re-file copy's
// name and the debug copy of filing data.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init() { AddTaxFormDlg::s_strFilter.clear(); }

    void addFormFilterAndChoice_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("quick");
        QTest::addColumn<unsigned>("chosen");
        QTest::newRow("no filter: the first form") << "" << "" << 7u;
        QTest::newRow("filter by number") << "11" << "" << 11u;
        QTest::newRow("no match: nothing") << "zzzz" << "" << 0u;
        QTest::newRow("quick button wins over the list") << "11" << "btnAddSch9" << 9u;
        QTest::newRow("quick T2125") << "zzzz" << "btnAddT2125" << 125u;
    }
    void addFormFilterAndChoice()
    {
        QFETCH(QString, filter);
        QFETCH(QString, quick);
        QFETCH(unsigned, chosen);
        std::list<unsigned> available{7, 11, 9};
        AddTaxFormDlg dlg(available);
        dlg.filterEdit()->setText(filter);
        if (!quick.isEmpty()) {
            dlg.findChild<QPushButton*>(quick)->click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        QCOMPARE(dlg.getSelectedForm(), chosen);
    }

    // The list names each form by number and title, sorted as a reader
    // sorts them, and the filter finds forms by either.
    void addFormListsTitlesInOrder()
    {
        std::list<unsigned> available{125, 11, 13, 9, 7, 52};
        AddTaxFormDlg dlg(available);
        QStringList shown;
        for (int i = 0; i < dlg.formList()->count(); ++i)
            shown << dlg.formList()->itemText(i);
        QCOMPARE(shown, (QStringList{
                            "Schedule 7 - RRSP, PRPP and SPP Unused Contributions, Transfers, and HBP or LLP Activities",
                            "Schedule 9 - Donations and Gifts",
                            "Schedule 11 - Federal Tuition, Education, and Textbook Amounts and Canada Training Credit",
                            "T1-DD - Direct Deposit Request", "T778 - Child Care Expenses Deduction",
                            "T2125 - Statement of Business or Professional Activities"}));
    }

    void addFormFilterFindsTitlesAndNumbers_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<unsigned>>("found");
        QTest::addColumn<bool>("hint");
        QTest::newRow("subject") << "child" << QList<unsigned>{13} << false;
        QTest::newRow("part of a word, any case") << "DONATION" << QList<unsigned>{9} << false;
        QTest::newRow("form number") << "t2125" << QList<unsigned>{125, 131} << false;
        QTest::newRow("number without its hyphen") << "T1DD" << QList<unsigned>{52} << false;
        QTest::newRow("abbreviated schedule") << "Sch.9" << QList<unsigned>{9} << false;
        QTest::newRow("words in any place") << "gifts donations" << QList<unsigned>{9} << false;
        QTest::newRow("a slip is no form") << "T4" << QList<unsigned>{} << true;
    }

    void addFormFilterFindsTitlesAndNumbers()
    {
        QFETCH(QString, filter);
        QFETCH(QList<unsigned>, found);
        QFETCH(bool, hint);
        std::list<unsigned> available{125, 131, 11, 13, 9, 7, 52};
        AddTaxFormDlg dlg(available);
        dlg.filterEdit()->setText(filter);
        QList<unsigned> types;
        for (int i = 0; i < dlg.formList()->count(); ++i)
            types << dlg.formList()->itemData(i).toUInt();
        QCOMPARE(types, found);
        QCOMPARE(!dlg.hintLabel()->isHidden(), hint);
        if (hint)
            QVERIFY(dlg.hintLabel()->text().startsWith(QLatin1String("T4 is a tax slip")));
    }

    // Alt and a button's letter presses it, from the filter too, and types
    // nothing there.
    void addFormButtonsAnswerTheirLetters_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<unsigned>("chosen");
        QTest::newRow("Alt+O: OK") << int(Qt::Key_O) << int(QDialog::Accepted) << "11" << 11u;
        QTest::newRow("Alt+C: Cancel") << int(Qt::Key_C) << int(QDialog::Rejected) << "11" << 11u;
        QTest::newRow("Alt+L: Clear") << int(Qt::Key_L) << -1 << "" << 7u;
    }
    void addFormButtonsAnswerTheirLetters()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        QFETCH(QString, filter);
        QFETCH(unsigned, chosen);
        std::list<unsigned> available{7, 11, 9};
        AddTaxFormDlg dlg(available);
        QSignalSpy finished(&dlg, &QDialog::finished);
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.filterEdit()->setFocus();
        QTest::keyClicks(dlg.filterEdit(), QStringLiteral("11"));
        QTest::keyClick(dlg.filterEdit(), Qt::Key(key), Qt::AltModifier);
        // A button's letter clicks it as a short press does.
        if (result < 0) {
            QTRY_COMPARE(dlg.filterEdit()->text(), filter);
            QVERIFY(finished.isEmpty());
        } else {
            QTRY_COMPARE(finished.count(), 1);
            QCOMPARE(finished.at(0).at(0).toInt(), result);
        }
        QCOMPARE(dlg.filterEdit()->text(), filter);
        QCOMPARE(dlg.getSelectedForm(), chosen);
    }

    // Each opening starts with the whole list, whatever was typed before.
    void addFormStartsWithAnEmptyFilter()
    {
        std::list<unsigned> available{7, 11, 9};
        {
            AddTaxFormDlg first(available);
            first.filterEdit()->setText(QStringLiteral("11"));
            QCOMPARE(first.formList()->count(), 1);
            first.findChild<QPushButton*>(QStringLiteral("btnClear"))->click();
            QCOMPARE(first.formList()->count(), 3);
            first.filterEdit()->setText(QStringLiteral("11"));
        }
        AddTaxFormDlg second(available);
        QCOMPARE(second.filterEdit()->text(), QString());
        QCOMPARE(second.formList()->count(), 3);
    }

    // [T1, summary 93, T657, Sch15] with Sch15 moved to the top becomes
    // [Sch15, summary 93, T1, T657]: the summary keeps its place.
    void formOrderKeepsSummaryInPlace()
    {
        RvFixture::usePluginFolder();
        IndividualTaxData person(MULTIPROVS_SINGLE, nullptr);
        auto* t1 = person.NewFormDataItem(FORM_T1, 0, true, 0, false);
        // A stand-in object under the return summary's type.
        auto* summary = person.NewFormDataItem(ENUMTYPE_FORM(2), 0, true, 0, false);
        if (summary)
            summary->type = 93;
        auto* s3 = person.NewFormDataItem(FORM_T657, 0, true, 0, false);
        auto* s11 = person.NewFormDataItem(FORM_SCH15, 0, true, 0, false);
        QVERIFY(t1);
        QVERIFY(summary);
        QVERIFY(s3);
        QVERIFY(s11);
        DlgChangeFormOrder dlg(&person);
        QListWidget* list = dlg.formList();
        QCOMPARE(list->count(), 3);
        auto* up = dlg.findChild<QPushButton*>(QStringLiteral("btnUp"));
        auto* down = dlg.findChild<QPushButton*>(QStringLiteral("btnDown"));
        up->click();  // nothing selected: nothing moves
        list->setCurrentRow(2);
        down->click();  // the last row cannot go down
        QCOMPARE(list->currentRow(), 2);
        up->click();
        up->click();
        up->click();  // the first row cannot go up
        QCOMPARE(list->currentRow(), 0);
        dlg.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        const std::list<STRUCT_FORMDATA_ITEM_2004*> expected{s11, summary, t1, s3};
        QVERIFY(person.forms == expected);
        person.FreeData();
    }

    void formOrderCancelChangesNothing()
    {
        RvFixture::usePluginFolder();
        IndividualTaxData person(MULTIPROVS_SINGLE, nullptr);
        person.NewFormDataItem(FORM_T1, 0, true, 0, false);
        person.NewFormDataItem(FORM_T657, 0, true, 0, false);
        const auto before = person.forms;
        DlgChangeFormOrder dlg(&person);
        dlg.formList()->setCurrentRow(1);
        dlg.findChild<QPushButton*>(QStringLiteral("btnUp"))->click();
        dlg.reject();
        QVERIFY(person.forms == before);
        person.FreeData();
    }

    void validationMessagesTab()
    {
        TestRecord form{2, 1, {"first", "second", "third"}};
        TestRecord slip{1, int(SLIP_T4), {"box 14 missing"}};
        TestRecord form2{2, 4, {"gain"}};
        TestRecord empty{2, 11, {}};
        TestRecord couple{5, 0, {"spouse SIN"}};
        std::list<TestRecord*> mine{&form, &slip, &empty, &form2, &couple};
        std::list<TestRecord*> none;
        DlgValidationMsgs dlg;
        dlg.loadValErrors(QStringLiteral("Jean Tremblay"), mine, true, QStringLiteral("Marie Tremblay"), none);
        QCOMPARE(dlg.tabs()->count(), 2);
        QCOMPARE(dlg.tabs()->tabText(0), QStringLiteral("Jean Tremblay"));
        const QString t1 = FormCatalog::formTitle(1);
        const QStringList expected{
            "------- Tax Forms -------", QStringLiteral("[%1] - 3 errors found").arg(t1), " 1 - first", " 2 - second",
            " 3 - third", "",
            "------- Tax Slips -------", QStringLiteral("[%1] - 1 errors found").arg(FormCatalog::slipTitle(SLIP_T4)),
            " 1 - box 14 missing", "",
            "------- Tax Forms -------", QStringLiteral("[%1] - 1 errors found").arg(FormCatalog::formTitle(4)),
            " 1 - gain", "",
            "------- Spouse-Return Validation -------", " 1 - spouse SIN", ""};
        QCOMPARE(dlg.rowsOfTab(0), expected);
        QCOMPARE(dlg.rowsOfTab(1),
                 QStringList{"There are no validation errors found in this return, Please check spouse's side."});
    }

    // Long messages wrap within the list, the T1's paper pages are named by
    // the tabs the program shows, and a message of the whole return about a
    // T1 line leads to the T1 and that line; one about nothing of the T1 leads nowhere.
    void validationMessagesWrapAndLead()
    {
        const QString longText = QStringLiteral("Line 24400 on page 3 of T1 can NOT be greater than line 10100 on "
                                                "page 2 of T1. Please check the amounts of both lines and the slips "
                                                "they come from before the return is filed.");
        TestRecord t1{2, 1, {CString(longText)}, 7};
        TestRecord whole{4, 0,
                         {"Pre-bankrupt tax return cannot claim EI overpayment at filed 45000 on last page of T1.",
                          "Add form T183 - Information Return of Electronic Filing, to the tax return."}};
        std::list<TestRecord*> mine{&t1, &whole};
        std::list<TestRecord*> none;
        DlgValidationMsgs dlg;
        dlg.resize(750, 650);
        dlg.loadValErrors(QStringLiteral("Jean Tremblay"), mine, false, QString(), none);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QListWidget* list = dlg.listOfTab(0);
        QVERIFY(list);
        QListWidgetItem* wrapped = list->item(2);
        QCOMPARE(wrapped->text(), QStringLiteral(" 1 - Line 24400 on the Net/Taxable Income tab of T1 can NOT be "
                                                 "greater than line 10100 on the Total Income tab of T1. Please check "
                                                 "the amounts of both lines and the slips they come from before the "
                                                 "return is filed."));
        const QRect shown = list->visualItemRect(wrapped);
        QVERIFY2(shown.right() <= list->viewport()->width(), qPrintable(QString::number(shown.width())));
        QVERIFY(shown.height() >= 2 * QFontMetrics(list->font()).height());
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(wrapped->data(Qt::UserRole).toList(),
                 (QVariantList{2, 1, 7, QStringList{"fld_24400", "fld_244", "fld_10100", "fld_101"}}));
        QCOMPARE(list->item(5)->text(), QStringLiteral(" 1 - Pre-bankrupt tax return cannot claim EI overpayment at "
                                                       "filed 45000 on the Refund/Due tab of T1."));
        QCOMPARE(list->item(5)->data(Qt::UserRole).toList(),
                 (QVariantList{2, int(FORM_T1), 0, QStringList{"fld_45000", "fld_450"}}));
        QVERIFY(list->item(6)->text().contains(QStringLiteral("T183")));
        QVERIFY(list->item(6)->data(Qt::UserRole).isNull());
    }

    void reFileCopyName_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("copy");
        QTest::newRow("plain") << "/r/smith.r24" << "/r/smith_RF2503031405.r24";
        QTest::newRow("upper case suffix") << "/r/SMITH.R24" << "/r/SMITH_RF2503031405.r24";
        QTest::newRow("suffix only at the end") << "/r/a.r24.b/x.r24" << "/r/a.r24.b/x_RF2503031405.r24";
        QTest::newRow("name holding .r24") << "/r/old.r24copy.r24" << "/r/old.r24copy_RF2503031405.r24";
        QTest::newRow("no suffix") << "/r/smith" << "/r/smith_RF2503031405.r24";
    }
    void reFileCopyName()
    {
        QFETCH(QString, original);
        QFETCH(QString, copy);
        const QDateTime at(QDate(2025, 3, 3), QTime(14, 5));
        QCOMPARE(Form_Return::reFileCopyPath(original, at), copy);
    }

    void reFileCopyNeverTakesAnExistingName()
    {
        QTemporaryDir dir;
        const QDateTime at(QDate(2025, 3, 3), QTime(14, 5));
        const QString original = dir.filePath(QStringLiteral("smith.r24"));
        QFile taken(dir.filePath(QStringLiteral("smith_RF2503031405.r24")));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();
        QCOMPARE(Form_Return::reFileCopyPath(original, at), dir.filePath(QStringLiteral("smith_RF2503031405_2.r24")));
    }

    void debugFilingCopyIsPrivateAndRemoved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tremblay_2024.xml"));
        {
            DebugFilingCopy copy;
            QVERIFY(copy.write(path, QByteArray("<Return/>")));
            const QFileInfo info(path);
            QVERIFY(info.exists());
            const auto others = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                | QFileDevice::WriteOther;
            QCOMPARE(info.permissions() & others, QFileDevice::Permissions());
            QVERIFY(info.permissions() & QFileDevice::ReadOwner);
        }
        QVERIFY(!QFileInfo::exists(path));
        DebugFilingCopy failed;
        QVERIFY(!failed.write(dir.filePath(QStringLiteral("missing/x.xml")), "x"));
        QCOMPARE(failed.path(), QString());
    }

    // A program killed while filing leaves its debug copy: the next start
    // removes such plain files of this user's, and nothing else.
    void debugFilingCopiesLeftAreRemoved()
    {
        QTemporaryDir dir, elsewhere;
        const QDir run(dir.path());
        const QStringList left{"Ann_Tremblay_2024.xml", "Jean_unknown_2024.xml"};
        const QStringList kept{"Ann_Tremblay_2024_t1013.xml", "Ann_Tremblay_2024.xml.bak", "log2024.txt",
                               "Ann_Tremblay_2023.xml"};
        for (const QString& name : left + kept) {
            QFile f(run.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<Return sin=\"046454286\"/>");
        }
        const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("kept.txt"));
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kept");
        }
        QVERIFY(QFile::link(target, run.filePath(QStringLiteral("Link_Name_2024.xml"))));
        QVERIFY(run.mkdir(QStringLiteral("Folder_Name_2024.xml")));
        DebugFilingCopy::removeLeftIn(dir.path());
        QStringList expected = kept;
        expected << "Link_Name_2024.xml" << "Folder_Name_2024.xml";
        expected.sort();
        QStringList remaining = run.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        remaining.sort();
        QCOMPARE(remaining, expected);
        QVERIFY(QFileInfo::exists(target));
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_returnview_dialogs.moc"
