// The farming statement as the user meets it in the return view: added from
// the Forms list, its eight pages opened from the form tree, an edit on a page
// recalculating the return.
#include "FormReturnView.h"
#include "Form_Return.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "ViewSteps.h"
#include "t2042/TaxData_T2042New.h"
#include "widgets/DoubleLineEdit.h"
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

} // namespace

class TestFarmingView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ScriptedPrompts* m_prompts = nullptr;

private slots:
    void init() { m_prompts = new ScriptedPrompts; }
    void cleanup() { delete m_prompts; }

    // A T2042 opens with its eight pages; wheat of 5,000.00 typed on page 1
    // is line 14099 5,000.00 higher and shows as gross income 5,000.00.
    void t2042PagesTakeAnEdit()
    {
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &path);
        QVERIFY(family);
        FormReturnView owner(family, path, 1, 10, nullptr);
        Form_Return& view = *owner.form();
        IndividualTaxData& me = *family->primary();
        ViewSteps::addFromTheList(view, QStringLiteral("T2042"), FORM_T2042);
        auto* farm = dynamic_cast<TaxData_T2042New*>(me.GetFormData(FORM_T2042, 0, false));
        QVERIFY(farm);
        const double line14099 = me.t1()->fld_168;
        ViewSteps::showForm(view, me.t1());
        ViewSteps::showForm(view, farm);
        QCOMPARE(view.currentObject(), farm);
        QCOMPARE(tabTitles(view), (QStringList{"Page 1", "Page 2", "Page 3", "Page 4", "Page 5", "Vehicle 1",
                                               "Vehicle 2", "Vehicle 3"}));
        QVERIFY(typeInto(view, "fld_inc_1", QStringLiteral("5000")));
        QCOMPARE(farm->fld_inc_34.value(), 5000.0);
        QCOMPARE(shownWidget<DoubleLineEdit>(view, "fld_inc_34")->text(), QStringLiteral("5,000.00"));
        QCOMPARE(me.t1()->fld_168.value(), line14099 + 5000.0);
        // A line the calculation fills takes no typing.
        QVERIFY(!typeInto(view, "fld_9946", QStringLiteral("1")));
        QVERIFY(m_prompts->shown.isEmpty());
    }
};

QTEST_MAIN(TestFarmingView)
#include "tst_farming_view.moc"
