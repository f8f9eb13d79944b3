// A fishing statement as the user meets it in the return view: added from the
// Forms list, its eight pages opened from the form tree, an edit on a page
// recalculating the return and the pages showing it.
#include "FormReturnView.h"
#include "Form_Return.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "ViewSteps.h"
#include "t2121/TaxData_T2121New.h"
#include "widgets/DoubleLineEdit.h"
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

DoubleLineEdit* shownBox(Form_Return& view, const char* name)
{
    for (int tab = 0; tab < view.tabForm()->count(); ++tab)
        if (auto* w = view.tabForm()->widget(tab)->findChild<DoubleLineEdit*>(QLatin1String(name)))
            return w;
    return nullptr;
}

// Types the amount into the shown box and leaves it, as the user does.
bool typeInto(Form_Return& view, const char* box, const QString& text)
{
    DoubleLineEdit* edit = shownBox(view, box);
    if (!edit || edit->isReadOnly() || !edit->isEnabled())
        return false;
    edit->setText(text);
    edit->setModified(true);
    emit edit->editingFinished();
    return true;
}

} // namespace

class TestFishingView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ScriptedPrompts* m_prompts = nullptr;

private slots:
    void init() { m_prompts = new ScriptedPrompts; }
    void cleanup() { delete m_prompts; }

    // Fish products of 60,000.00 typed on page 1 make line 8299 60,000.00 and
    // line 14299 60,000.00 higher; bait of 4,750.00 on page 2 makes line 9369
    // 55,250.00. The calculated lines take no typing.
    void statementPagesTakeAnEdit()
    {
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &path);
        QVERIFY(family);
        FormReturnView owner(family, path, 1, 10, nullptr);
        Form_Return& view = *owner.form();
        IndividualTaxData& me = *family->primary();
        ViewSteps::addFromTheList(view, QStringLiteral("T2121"), FORM_T2121);
        auto* statement = dynamic_cast<TaxData_T2121New*>(me.GetFormData(FORM_T2121, 0, false));
        QVERIFY(statement);
        const double line14299 = me.t1()->fld_170;
        ViewSteps::showForm(view, me.t1());
        ViewSteps::showForm(view, statement);
        QCOMPARE(view.currentObject(), statement);
        QStringList titles;
        for (int tab = 0; tab < view.tabForm()->count(); ++tab)
            titles << view.tabForm()->tabText(tab);
        QCOMPARE(titles, (QStringList{"Page 1", "Page 2", "Page 3", "Page 4", "Page 5", "Vehicle 1", "Vehicle 2",
                                      "Vehicle 3"}));
        QVERIFY(typeInto(view, "fld_inc_1", QStringLiteral("60000")));
        QCOMPARE(shownBox(view, "fld_inc_a")->text(), QStringLiteral("60,000.00"));
        QCOMPARE(me.t1()->fld_170.value(), line14299 + 60000.0);
        QVERIFY(typeInto(view, "fld_exp_1", QStringLiteral("4750")));
        QCOMPARE(shownBox(view, "fld_9369")->text(), QStringLiteral("55,250.00"));
        for (const char* line : {"fld_inc_a", "fld_9369", "fld_9946", "fld_exp_9", "fld_exp_17"})
            QVERIFY2(!typeInto(view, line, QStringLiteral("1")), line);
        QVERIFY(m_prompts->shown.isEmpty());
    }
};

QTEST_MAIN(TestFishingView)
#include "tst_fishing_view.moc"
