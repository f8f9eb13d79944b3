// The farming statement as the user meets it in the return view: added from
// the Forms list, its eight pages opened from the form tree, an edit on a page
// recalculating the return.
#include "FormReturnView.h"
#include "Form_Return.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "ViewSteps.h"
#include "t1163/TaxData_T1163New.h"
#include "t2042/TaxData_T2042New.h"
#include "widgets/StringLineEdit.h"
#include <QAbstractButton>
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

// Types text into the shown text box and leaves it.
bool typeText(Form_Return& view, const char* box, const QString& text)
{
    auto* edit = shownWidget<StringLineEdit>(view, box);
    if (!edit || edit->isReadOnly() || !edit->isEnabled())
        return false;
    edit->setText(text);
    edit->setModified(true);
    emit edit->editingFinished();
    return true;
}

bool clickButton(Form_Return& view, const char* name)
{
    auto* b = shownWidget<QAbstractButton>(view, name);
    if (!b || !b->isEnabled())
        return false;
    b->click();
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

    // The AgriStability statement typed through its six pages: a sole
    // proprietor on the cash method. By hand: Total A 70,000 + 5,000 = 75,000;
    // class 8 base 10,000 + 4,000 / 2 = 12,000 x 20 % = 2,400; class 10
    // 8,000 - 9,000 = -1,000, recapture on 9575; 9959 = 75,000 + 2,000 +
    // 1,000 = 78,000; 9968 = 1,500 + 16,000 + (2,000 + 1,000 + 3,000 + 2,400)
    // = 25,900; 9946 = 78,000 - 25,900 = 52,100.
    void t1163PagesCarryTheStatementToTheReturn()
    {
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &path);
        QVERIFY(family);
        FormReturnView owner(family, path, 1, 10, nullptr);
        Form_Return& view = *owner.form();
        IndividualTaxData& me = *family->primary();
        ViewSteps::addFromTheList(view, QStringLiteral("T1163"), FORM_T1163);
        auto* farm = dynamic_cast<TaxData_T1163New*>(me.GetFormData(FORM_T1163, 0, false));
        QVERIFY(farm);
        const double line14099 = me.t1()->fld_168;
        const double line14100 = me.t1()->fld_141;
        ViewSteps::showForm(view, me.t1());
        ViewSteps::showForm(view, farm);
        QCOMPARE(view.currentObject(), farm);
        QCOMPARE(tabTitles(view),
                 (QStringList{"Page 1", "Page 2", "Page 3", "Page 4", "Page 5", "Page 6"}));
        QVERIFY(clickButton(view, "fld_soleowner_0"));
        QVERIFY(clickButton(view, "fld_accountmethod_1"));
        const struct { const char* box; const char* text; } texts[] = {
            {"fld_qualifypayment_code_1", "010"}, {"fld_qualifypayment_code_2", "060"},
            {"fld_qualifypur_code_2", "010"},
        };
        for (const auto& t : texts)
            QVERIFY2(typeText(view, t.box, QLatin1String(t.text)), t.box);
        const struct { const char* box; const char* amount; } amounts[] = {
            {"fld_qualifypayment_sales_1", "70000"}, {"fld_qualifypayment_sales_2", "5000"}, {"fld_9540", "2000"},
            {"fld_qualifypur_2", "1500"}, {"fld_9662", "12000"}, {"fld_9764", "4000"}, {"fld_9805", "2000"},
            {"fld_9810", "1000"}, {"fld_9811", "3000"}, {"fld_a_1_1", "8"}, {"fld_a_UCC1_1", "10000"},
            {"fld_a_Add_1", "4000"}, {"fld_a_1_2", "10"}, {"fld_a_UCC1_2", "8000"}, {"fld_a_Disp_2", "9000"},
        };
        for (const auto& a : amounts)
            QVERIFY2(typeInto(view, a.box, QLatin1String(a.amount)), a.box);
        QCOMPARE(farm->fld_9950.value(), 75000.0);
        QCOMPARE(farm->m_areaA[0].claim.value(), 2400.0);
        QCOMPARE(farm->fld_9959.value(), 78000.0);
        QCOMPARE(farm->fld_9968.value(), 25900.0);
        QCOMPARE(farm->fld_9946.value(), 52100.0);
        QCOMPARE(me.t1()->fld_168.value(), line14099 + 78000.0);
        QCOMPARE(me.t1()->fld_141.value(), line14100 + 52100.0);
        // The pages show the calculation, and its lines take no typing.
        QCOMPARE(shownWidget<DoubleLineEdit>(view, "fld_9936")->text(), QStringLiteral("2,400.00"));
        QCOMPARE(shownWidget<DoubleLineEdit>(view, "fld_9946")->text(), QStringLiteral("52,100.00"));
        QCOMPARE(shownWidget<StringLineEdit>(view, "fld_qualifypur_spec_1")->text(),
                 QStringLiteral("Point of sale adjustments"));
        QCOMPARE(shownWidget<StringLineEdit>(view, "fld_qualifypur_code_1")->text(), QStringLiteral("575"));
        QVERIFY(!typeText(view, "fld_qualifypur_code_1", QStringLiteral("010")));
        for (const char* calculated : {"fld_9950", "fld_9959", "fld_9960", "fld_total_D", "fld_total_E", "fld_9968"})
            QVERIFY2(!typeInto(view, calculated, QStringLiteral("1")), calculated);
        QVERIFY(m_prompts->shown.isEmpty());
    }
};

QTEST_MAIN(TestFarmingView)
#include "tst_farming_view.moc"
