// Principal residence designations as the user meets them in the return view:
// T2091(IND) added twice and T1255 from the Forms list, the four pages opened
// from the form tree, an edit on a page recalculating the return.
#include "FormReturnView.h"
#include "Form_Return.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "ViewSteps.h"
#include "t2091/TaxData_T2091.h"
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

std::vector<TaxData_T2091*> formsOf(IndividualTaxData& person, ENUMTYPE_FORM type)
{
    std::list<STRUCT_FORMDATA_ITEM_2004*> items;
    person.GetFormDataList(type, items);
    std::vector<TaxData_T2091*> out;
    for (STRUCT_FORMDATA_ITEM_2004* item : items)
        out.push_back(dynamic_cast<TaxData_T2091*>(item->data));
    return out;
}

} // namespace

class TestResidenceView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ScriptedPrompts* m_prompts = nullptr;

private slots:
    void init() { m_prompts = new ScriptedPrompts; }
    void cleanup() { delete m_prompts; }

    // The second T2091(IND): bought 2012, 8 years designated, cost 420,000
    // and outlays 30,000; typing 900,000 on line 8 gives line 57
    // 450,000 - 450,000 x 9 / 13 = 138,461.54, and line 12700 grows by half
    // of it, 69,230.77.
    void designationPagesTakeAnEdit()
    {
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &path);
        QVERIFY(family);
        FormReturnView owner(family, path, 1, 10, nullptr);
        Form_Return& view = *owner.form();
        IndividualTaxData& me = *family->primary();
        ViewSteps::addFromTheList(view, QStringLiteral("T2091"), FORM_T2091);
        ViewSteps::addFromTheList(view, QStringLiteral("T2091"), FORM_T2091);
        ViewSteps::addFromTheList(view, QStringLiteral("T1255"), FORM_T1255);
        const std::vector<TaxData_T2091*> homes = formsOf(me, FORM_T2091);
        QCOMPARE(int(homes.size()), 2);
        QCOMPARE(int(formsOf(me, FORM_T1255).size()), 1);
        TaxData_T2091& home = *homes[1];
        home.fld_9955 = "2012";
        home.fld_year1 = 8;
        home.fld_8 = 30000;
        home.fld_9 = 420000;
        const double line12700 = me.t1()->fld_127;
        ViewSteps::showForm(view, me.t1());
        ViewSteps::showForm(view, &home);
        QCOMPARE(view.currentObject(), static_cast<CTaxData_Form*>(&home));
        QCOMPARE(tabTitles(view).size(), 4);
        QVERIFY(typeInto(view, "fld_7", QStringLiteral("900000")));
        QCOMPARE(home.fld_56.value(), 138461.54);
        QCOMPARE(shownWidget<DoubleLineEdit>(view, "fld_56")->text(), QStringLiteral("138,461.54"));
        QCOMPARE(me.t1()->fld_127.value(), line12700 + 69230.77);
        QVERIFY(!typeInto(view, "fld_56", QStringLiteral("1")));
        QVERIFY(m_prompts->shown.isEmpty());
    }
};

QTEST_MAIN(TestResidenceView)
#include "tst_residence_view.moc"
