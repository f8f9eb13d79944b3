// Employment expenses as the user meets them in the return view: T777 and TL2
// added from the Forms list (the T777 twice), their pages opened from the form
// tree, an edit on a page recalculating the return and the pages showing it.
#include "FormReturnView.h"
#include "Form_Return.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "ViewSteps.h"
#include "t777/TaxData_T777New.h"
#include "tl2/TaxData_TL2_New.h"
#include "widgets/DoubleLineEdit.h"
#include "widgets/StringLineEdit.h"
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

template <class W> W* shownWidget(Form_Return& view, const char* name)
{
    for (int tab = 0; tab < view.tabForm()->count(); ++tab)
        if (auto* w = view.tabForm()->widget(tab)->findChild<W*>(QLatin1String(name)))
            return w;
    return nullptr;
}

QStringList tabTitles(Form_Return& view)
{
    QStringList titles;
    for (int tab = 0; tab < view.tabForm()->count(); ++tab)
        titles << view.tabForm()->tabText(tab);
    return titles;
}

// Types the amount into the shown box and leaves it, as the user does.
bool typeInto(Form_Return& view, const char* box, const QString& text)
{
    auto* edit = shownWidget<DoubleLineEdit>(view, box);
    if (!edit || edit->isReadOnly() || !edit->isEnabled())
        return false;
    edit->setText(text);
    edit->setModified(true);
    emit edit->editingFinished();
    return true;
}

QString shownText(Form_Return& view, const char* box)
{
    auto* edit = shownWidget<StringLineEdit>(view, box);
    return edit ? edit->text() : QStringLiteral("no box");
}

template <class T> std::vector<T*> formsOf(IndividualTaxData& person, ENUMTYPE_FORM type)
{
    std::list<STRUCT_FORMDATA_ITEM_2004*> items;
    person.GetFormDataList(type, items);
    std::vector<T*> out;
    for (STRUCT_FORMDATA_ITEM_2004* item : items)
        out.push_back(dynamic_cast<T*>(item->data));
    return out;
}

} // namespace

class TestEmploymentView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ScriptedPrompts* m_prompts = nullptr;

private slots:
    void init() { m_prompts = new ScriptedPrompts; }
    void cleanup() { delete m_prompts; }

    // Two T777: the second opens with its two pages; supplies of 640.00 typed
    // on page 1 make its line 17 640.00 and line 22900 640.00 higher. Line 51
    // shows the T4's box 14, 50,000.00.
    void t777PagesTakeAnEdit()
    {
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &path);
        QVERIFY(family);
        FormReturnView owner(family, path, 1, 10, nullptr);
        Form_Return& view = *owner.form();
        IndividualTaxData& me = *family->primary();
        ViewSteps::addFromTheList(view, QStringLiteral("T777"), FORM_T777);
        ViewSteps::addFromTheList(view, QStringLiteral("T777"), FORM_T777);
        const std::vector<TaxData_T777New*> t777s = formsOf<TaxData_T777New>(me, FORM_T777);
        QCOMPARE(int(t777s.size()), 2);
        QVERIFY(t777s[1]);
        const double line22900 = me.t1()->fld_229;
        ViewSteps::showForm(view, me.t1());
        ViewSteps::showForm(view, t777s[1]);
        QCOMPARE(view.currentObject(), t777s[1]);
        QCOMPARE(tabTitles(view), (QStringList{"Page 1", "Page 2"}));
        QVERIFY(typeInto(view, "fld_7", QStringLiteral("640")));
        QCOMPARE(t777s[1]->fld_9368.value(), 640.0);
        QCOMPARE(shownWidget<DoubleLineEdit>(view, "fld_9368")->text(), QStringLiteral("640.00"));
        QCOMPARE(shownWidget<DoubleLineEdit>(view, "fld_home_11")->text(), QStringLiteral("50,000.00"));
        QCOMPARE(me.t1()->fld_229.value(), line22900 + 640.0);
        // A line the calculation fills takes no typing.
        QVERIFY(!typeInto(view, "fld_9368", QStringLiteral("1")));
        QVERIFY(m_prompts->shown.isEmpty());
    }

    // The TL2 shows the return's names and S.I.N., read-only; a meal of 100.00
    // on its first trip row is line 3 50.00 on the claim page, and line 22900
    // is 50.00 higher.
    void tl2PagesShowTheReturnsNames()
    {
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &path);
        QVERIFY(family);
        FormReturnView owner(family, path, 1, 10, nullptr);
        Form_Return& view = *owner.form();
        IndividualTaxData& me = *family->primary();
        ViewSteps::addFromTheList(view, QStringLiteral("TL2"), FORM_TL2);
        auto* tl2 = dynamic_cast<TaxData_TL2_New*>(me.GetFormData(FORM_TL2, 0, false));
        QVERIFY(tl2);
        const double line22900 = me.t1()->fld_229;
        ViewSteps::showForm(view, me.t1());
        ViewSteps::showForm(view, tl2);
        QCOMPARE(tabTitles(view), (QStringList{"Page 1", "Page 2", "Page 3"}));
        QCOMPARE(shownText(view, "fld_lastname"), QStringLiteral("Tremblay"));
        QCOMPARE(shownText(view, "fld_firstname"), QStringLiteral("Jean"));
        QCOMPARE(shownText(view, "fld_SIN"), QStringLiteral("046454286"));
        for (const char* name : {"fld_lastname", "fld_firstname", "fld_SIN"})
            QVERIFY2(shownWidget<StringLineEdit>(view, name)->isReadOnly(), name);
        QVERIFY(typeInto(view, "fld_meal_1", QStringLiteral("100")));
        QCOMPARE(shownWidget<DoubleLineEdit>(view, "fld_meal1")->text(), QStringLiteral("50.00"));
        QCOMPARE(shownWidget<DoubleLineEdit>(view, "fld_total")->text(), QStringLiteral("50.00"));
        QCOMPARE(me.t1()->fld_229.value(), line22900 + 50.0);
    }
};

QTEST_MAIN(TestEmploymentView)
#include "tst_employment_view.moc"
