// The companion forms as a user meets them in the return view: the summary
// of each spouse behind the Result item and the preparer's invoice.
#include "FormReturnView.h"
#include "Form_Return.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "TaxData_T1New.h"
#include "Netfile.h"
#include "companion/TaxData_T1KSNew.h"
#include "widgets/BaseTaxPage.h"
#include "widgets/DoubleLineEdit.h"
#include "widgets/StyledCheckBox.h"
#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

struct OpenedView
{
    std::unique_ptr<FormReturnView> owner;
    Form_Return* operator->() const { return owner->form(); }
    Form_Return& operator*() const { return *owner->form(); }
};

template <typename W> W* box(Form_Return& view, int tab, const char* name)
{
    return view.tabForm()->widget(tab)->findChild<W*>(QLatin1String(name));
}

QString shown(Form_Return& view, int tab, const char* name)
{
    auto* edit = box<DoubleLineEdit>(view, tab, name);
    return edit ? edit->text() : QStringLiteral("<none>");
}

void typeInto(Form_Return& view, int tab, const char* name, const QString& text)
{
    view.tabForm()->setCurrentIndex(tab);
    auto* edit = box<StringLineEdit>(view, tab, name);
    QVERIFY2(edit, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

} // namespace

class TestCompanionView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ScriptedPrompts* m_prompts = nullptr;

    OpenedView openView()
    {
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &path);
        if (!family)
            return {};
        return {std::make_unique<FormReturnView>(family, path, 1, 10, nullptr)};
    }
    // Typing needs the window active, so that leaving a box ends its edit.
    static void showOnScreen(OpenedView& view)
    {
        view.owner->show();
        QApplication::setActiveWindow(view.owner.get());
        QVERIFY(QTest::qWaitForWindowActive(view.owner.get()));
    }
    // Adds a form of the type to the shown person and opens it from the tree.
    static void addAndShow(Form_Return& view, int type)
    {
        view.family()->getCurIndvTaxData()->GetFormData(ENUMTYPE_FORM(type), 0, true);
        view.folderView()->SyncFromFormData();
        QTreeWidgetItem* forms = view.folderView()->formsItem();
        for (int i = 0; i < forms->childCount(); ++i)
            if (static_cast<TreeItemForm*>(forms->child(i))->getData_FormInfo()->type == type)
                view.folderView()->setCurrentItem(forms->child(i));
    }
    static void showSummary(Form_Return& view)
    {
        view.folderView()->setCurrentItem(view.folderView()->resultItem());
    }

private slots:
    void init() { m_prompts = new ScriptedPrompts; }
    void cleanup() { delete m_prompts; }

    // The fixture couple: employment income of 50,000 and 30,000 (T4 box 14).
    void summaryShowsEachSpousesTotals()
    {
        auto view = openView();
        QVERIFY(view.owner);
        showSummary(*view);
        QCOMPARE(view->tabForm()->count(), 2);
        QCOMPARE(view->tabForm()->tabText(0), QStringLiteral("Tax Result"));
        QCOMPARE(view->tabForm()->tabText(1), QStringLiteral("Invoice"));
        QCOMPARE(shown(*view, 0, "field_101"), DoubleLineEdit::format(50000, 2));
        QCOMPARE(shown(*view, 0, "field_150"), DoubleLineEdit::format(50000, 2));
        const TaxData_T1New& mine = *view->family()->primary()->t1();
        QCOMPARE(shown(*view, 0, "fld_totaltax"), DoubleLineEdit::format(mine.fld_420 + mine.fld_428, 2));

        view->personSelector()->setCurrentIndex(1);
        showSummary(*view);
        QCOMPARE(shown(*view, 0, "field_101"), DoubleLineEdit::format(30000, 2));
        QCOMPARE(shown(*view, 0, "field_150"), DoubleLineEdit::format(30000, 2));
        QVERIFY(box<DoubleLineEdit>(*view, 0, "field_150")->isReadOnly());
    }

    // Rate 13; fee 100 taxed, item 2 of 50 marked "Tax N/A": tax 13, total 163.
    void invoiceIsTotalledAsItIsTyped()
    {
        auto view = openView();
        showOnScreen(view);
        showSummary(*view);
        typeInto(*view, 1, "fld_item_1", QStringLiteral("100"));
        typeInto(*view, 1, "fld_item_spec_2", QStringLiteral("Prior-year adjustment"));
        typeInto(*view, 1, "fld_item_2", QStringLiteral("50"));
        box<StyledCheckBox>(*view, 1, "fld_item_notax_2")->click();
        typeInto(*view, 1, "fld_tax_rate", QStringLiteral("13"));
        QCOMPARE(shown(*view, 1, "fld_sub_total"), DoubleLineEdit::format(150, 2));
        QCOMPARE(shown(*view, 1, "fld_fee_tax"), DoubleLineEdit::format(13, 2));
        QCOMPARE(shown(*view, 1, "fld_fee_total"), DoubleLineEdit::format(163, 2));
        auto* s = view->family()->primary()->summary();
        QCOMPARE(s->fld_item_spec_2.str(), CString("Prior-year adjustment"));
        QCOMPARE(s->fld_fee_total.value(), 163.0);
    }

    void bankNumbersAreFiledOnlyElectronically()
    {
        auto view = openView();
        showOnScreen(view);
        addAndShow(*view, FORM_T1DD);
        QCOMPARE(view->tabForm()->count(), 1);
        typeInto(*view, 0, "fld_460", QStringLiteral(" 12345"));
        typeInto(*view, 0, "fld_461", QStringLiteral("001"));
        typeInto(*view, 0, "fld_462", QStringLiteral("7654321"));
        // The recalculation trims what was typed, and the page shows it.
        QCOMPARE(box<StringLineEdit>(*view, 0, "fld_460")->text(), QStringLiteral("12345"));
        IndividualTaxData* me = view->family()->primary();
        NetfileGenObjParamStru efile, netfile;
        me->WriteNetfile(1, efile);
        me->WriteNetfile(0, netfile);
        QCOMPARE(efile.valueOf(46000), CString("12345"));
        QCOMPARE(efile.valueOf(46100), CString("001"));
        QCOMPARE(efile.valueOf(46200), CString("7654321"));
        QVERIFY(!netfile.has(46000) && !netfile.has(46100) && !netfile.has(46200));
        QVERIFY(netfile.has(10100));
    }

    // Costs of 7,500 (storage 2,000, travel 500, vacant home 6,000 kept at
    // 5,000) against eligible income of 4,000, 45 km closer: line 21900 is
    // 4,000 and 3,500 is carried forward.
    void movingExpensesAsTyped()
    {
        auto view = openView();
        showOnScreen(view);
        addAndShow(*view, FORM_T1M);
        QCOMPARE(view->tabForm()->count(), 2);
        typeInto(*view, 0, "fld_1", QStringLiteral("100"));
        typeInto(*view, 0, "fld_2", QStringLiteral("55"));
        QCOMPARE(shown(*view, 0, "fld_3"), DoubleLineEdit::format(45, 2));
        typeInto(*view, 1, "fld_exp_storage", QStringLiteral("2000"));
        typeInto(*view, 1, "fld_exp_travel", QStringLiteral("500"));
        typeInto(*view, 1, "fld_exp_maintain_old", QStringLiteral("6000"));
        typeInto(*view, 1, "fld_eligible_income", QStringLiteral("4000"));
        QCOMPARE(shown(*view, 1, "fld_exp_maintain_old"), DoubleLineEdit::format(5000, 2));
        QCOMPARE(shown(*view, 1, "fld_total_move_exp"), DoubleLineEdit::format(7500, 2));
        QCOMPARE(shown(*view, 1, "fld_allowable_move_exp"), DoubleLineEdit::format(4000, 2));
        QCOMPARE(shown(*view, 1, "fld_unused_amt"), DoubleLineEdit::format(3500, 2));
        IndividualTaxData* me = view->family()->primary();
        QCOMPARE(me->t1()->fld_219.value(), 4000.0);
        QCOMPARE(me->summary()->fld_T1M_CarryForward.value(), 3500.0);
        // The fixture's employment income of 50,000 less the deduction.
        QCOMPARE(me->t1()->fld_236.value(), 46000.0);
    }
};

QTEST_MAIN(TestCompanionView)
#include "tst_companion_view.moc"
