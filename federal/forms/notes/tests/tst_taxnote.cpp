/*
 * Tests a note through its page and its listed name: what is typed must reach the matching row,
 * the total must follow, and the name must fall back when cleared.
 */
#include "PageChecks.h"
#include "notes/TaxData_TaxNote.h"
#include <QtTest>

using namespace PageChecks;

class TestTaxNote : public QObject
{
    Q_OBJECT

private slots:
    void newNoteIsEmpty()
    {
        TaxData_TaxNote note;
        Pages pages = pagesOf(note);
        QCOMPARE(classNames(pages), QStringList{"TaxForm_TaxNote_tab1"});
        QCOMPARE(unbound(*pages.front(), note), QStringList());
        QCOMPARE(unboundTexts(*pages.front(), note), QStringList());
        QVERIFY(!pages.front()->findChild<QCheckBox*>("box_ForNextYear")->isChecked());
        QCOMPARE(amountBox(pages, "box_16")->text(), QString("0.00"));
    }

    // 100 + 250.50 - 50 = 300.50: negative rows lower the total.
    void pageTotalsTheRows()
    {
        TaxData_TaxNote note;
        Pages pages = pagesOf(note);
        // Installed before any typing, since the total is checked right after the edits without a
        // direct call to Calculate02.
        recalculateOnEdit(pages, [&note]() { note.Calculate02(); });
        // Box numbers start at 1 and array indexes at 0, so box_1 is element 0 and box_15 element
        // 14.
        QCOMPARE(typeInto(pages, "box_1", "100"), &note.box_amount[0]);
        QCOMPARE(typeInto(pages, "box_2", "250.50"), &note.box_amount[1]);
        QCOMPARE(typeInto(pages, "box_15", "-50"), &note.box_amount[14]);
        QCOMPARE(note.box_16.value(), 300.5);
        QCOMPARE(amountBox(pages, "box_16")->text(), QString("300.50"));
        // The total only shows the sum.
        QVERIFY(!editableBoxes(pages).count("box_16"));
        // Only the fifteen row amounts count as editable.
        QCOMPARE(editableBoxes(pages).size(), size_t(TaxData_TaxNote::kRows));
    }

    void listedByItsName()
    {
        TaxData_TaxNote note;
        CString unnamed;
        // The default name is captured from an unnamed note rather than spelled out, so the test
        // does not depend on its wording.
        note.GetDisplayName(unnamed);
        note.box_name = QStringLiteral("Pharmacy receipts");
        CString named;
        note.GetDisplayName(named);
        QCOMPARE(QString(named), QStringLiteral("Pharmacy receipts"));
        note.box_name = QString();
        CString again;
        note.GetDisplayName(again);
        QCOMPARE(QString(again), QString(unnamed));
    }
};

QTEST_MAIN(TestTaxNote)
#include "tst_taxnote.moc"
