// The alternative minimum tax as a user meets it in the return view: T691
// added from the Forms list, its pages, and the T1 page that shows the tax.
#include "FormReturnView.h"
#include "Form_Return.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "ViewSteps.h"
#include "schedules/TaxData_Sch3.h"
#include "t691/TaxData_T691New.h"
#include "widgets/BaseTaxPage.h"
#include "widgets/DoubleLineEdit.h"
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

QString shown(Form_Return& view, const char* box)
{
    for (int tab = 0; tab < view.tabForm()->count(); ++tab)
        if (auto* edit = view.tabForm()->widget(tab)->findChild<DoubleLineEdit*>(QLatin1String(box)))
            return edit->text();
    return QStringLiteral("<none>");
}

// Adds the form of that type through the Forms list, as the user picks it.
void addFromTheList(Form_Return& view, unsigned type) { ViewSteps::addFromTheList(view, QStringLiteral("T691"), type); }

} // namespace

class TestMinimumTaxView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ScriptedPrompts* m_prompts = nullptr;

private slots:
    void init() { m_prompts = new ScriptedPrompts; }
    void cleanup() { delete m_prompts; }

    // Jean, with no other income this time, sold shares at a gain of 400,000.
    // T691 line 15 shows the gain, line 21 the 200,000 taxed on line 12700,
    // line 23 the other 200,000. By hand (as in the document's suite): tax on
    // 200,000 is 43,585.85, credits 2,271.10, so 41,314.75 without T691; the
    // minimum amount is 20.5% x (400,000 - 173,205) = 46,492.98 less 50% of
    // 2,271.10 = 45,357.43, which line 41700 and line 42000 then show.
    void capitalGainsShowMinimumTaxOnT691AndTheT1()
    {
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &path);
        QVERIFY(family);
        IndividualTaxData& jean = *family->primary();
        static_cast<TaxData_Slip_T4*>(jean.slips.front()->data)->box_14 = 0.0;
        auto* sch3 = dynamic_cast<TaxData_Sch3*>(jean.GetFormData(FORM_SCH3, 0, true));
        Sch3Row& sale = sch3->rows[TaxData_Sch3::kPeriod1][TaxData_Sch3::kPublicShares][0];
        sale.disposition = 450000.0;
        sale.costbase = 50000.0;
        ReturnCalc::calculate(*family, FROM_NONE, nullptr);  // as opening a return does
        FormReturnView owner(family, path, 1, 10, nullptr);
        Form_Return& view = *owner.form();
        ViewSteps::showForm(view, jean.t1());
        QCOMPARE(jean.t1()->fld_127.value(), 200000.0);
        QCOMPARE(jean.t1()->fld_417.value(), 41314.75);

        addFromTheList(view, FORM_T691);
        auto* t691 = dynamic_cast<TaxData_T691New*>(jean.GetFormData(FORM_T691, 0, false));
        QVERIFY(t691);
        ViewSteps::showForm(view, t691);
        QCOMPARE(view.currentObject(), t691);
        QCOMPARE(view.tabForm()->count(), 8);
        QCOMPARE(shown(view, "fld_CapGain"), QStringLiteral("400,000.00"));
        QCOMPARE(shown(view, "fld_F12700"), QStringLiteral("200,000.00"));
        QCOMPARE(shown(view, "fld_AfF12700"), QStringLiteral("200,000.00"));
        QCOMPARE(shown(view, "fld_CapGainPart"), QStringLiteral("200,000.00"));
        QCOMPARE(shown(view, "fld_Line33"), DoubleLineEdit::format(t691->fld_1 + 200000.0, 2));

        QCOMPARE(t691->fld_MinAmt.value(), 45357.43);
        QCOMPARE(shown(view, "fld_MinAmt"), QStringLiteral("45,357.43"));
        QCOMPARE(jean.t1()->fld_417.value(), 45357.43);
        ViewSteps::showForm(view, jean.t1());
        QCOMPARE(shown(view, "fld_420"), QStringLiteral("45,357.43"));
        QVERIFY(m_prompts->shown.isEmpty());
    }

    // Marie, with employment income of 30,000: T691 added shows no minimum
    // amount, and her tax does not change.
    void lowIncomeShowsNone()
    {
        QString path;
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &path);
        QVERIFY(family);
        FormReturnView owner(family, path, 1, 10, nullptr);
        Form_Return& view = *owner.form();
        view.personSelector()->setCurrentIndex(1);
        IndividualTaxData& marie = *family->spouse();
        const double before = marie.t1()->fld_420.value();
        addFromTheList(view, FORM_T691);
        auto* t691 = dynamic_cast<TaxData_T691New*>(marie.GetFormData(FORM_T691, 0, false));
        QVERIFY(t691);
        ViewSteps::showForm(view, t691);
        QCOMPARE(view.tabForm()->count(), 8);
        QCOMPARE(shown(view, "fld_1"), QStringLiteral("30,000.00"));
        QCOMPARE(t691->fld_MinAmt.value(), 0.0);
        QVERIFY(!t691->minimumTaxApplies());
        QCOMPARE(marie.t1()->fld_420.value(), before);
    }
};

QTEST_MAIN(TestMinimumTaxView)
#include "tst_minimumtax_view.moc"
