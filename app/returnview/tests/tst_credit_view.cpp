// The credit schedules as a user meets them in the return view: donations
// typed on Schedule 9's line 1 worksheet, tuition from a T2202 slip, the
// GST/HST rebate reached from T1 line 45700.
#include "FormReturnView.h"
#include "Form_Return.h"
#include "ReturnViewFixtures.h"
#include "ScriptedPrompts.h"
#include "TaxData_T1New.h"
#include "credits/TaxData_Sch11.h"
#include "credits/TaxData_Sch9.h"
#include "gst370/CTaxData_GST370.h"
#include "slips/TaxData_Slip_T2202.h"
#include "widgets/DoubleLineEdit.h"
#include "widgets/WizardBase.h"
#include <QAction>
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

QString shown(Form_Return& view, int tab, const char* name)
{
    auto* edit = view.tabForm()->widget(tab)->findChild<DoubleLineEdit*>(QLatin1String(name));
    return edit ? edit->text() : QStringLiteral("<none>");
}

// The T1's refund page (its sixth tab, after identification, total income,
// net income, federal credit and federal tax) as the user reads it.
constexpr int kRefundPage = 5;

} // namespace

class TestCreditView : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ScriptedPrompts* m_prompts = nullptr;

    OpenedView open(CFamilyTaxData* family, const QString& path)
    {
        return {std::make_unique<FormReturnView>(family, path, 1, 10, nullptr)};
    }
    static void showOnScreen(OpenedView& view)
    {
        view.owner->show();
        QApplication::setActiveWindow(view.owner.get());
        QVERIFY(QTest::qWaitForWindowActive(view.owner.get()));
    }

private slots:
    void init() { m_prompts = new ScriptedPrompts; }
    void cleanup()
    {
        WizardBase::setTestRunner({});
        delete m_prompts;
    }

    // Jean (employment income 50,000) gives 1,500 to charities: 200 x 15% +
    // 1,300 x 29% = 30 + 377 = 407 off his net federal tax, shown on the T1's
    // refund page as soon as the worksheet is accepted.
    void donationsLowerTheFederalTax()
    {
        QString path;
        auto view = open(RvFixture::openCouple(m_dir.path(), &path), path);
        showOnScreen(view);
        const double before = view->family()->primary()->t1()->fld_420.value();
        QVERIFY(before > 407.0);
        view->forwardTaxFormThere(FORM_SCH9);
        auto* sch9 = dynamic_cast<TaxData_Sch9*>(view->currentObject());
        QVERIFY(sch9);
        QCOMPARE(view->tabForm()->count(), 2);
        WizardBase::setTestRunner([](WizardBase& dlg) {
            QWizardPage* page = dlg.page(dlg.startId());
            auto* other = page ? page->findChild<DoubleLineEdit*>(QStringLiteral("fld_1_fromother")) : nullptr;
            if (!other)
                return int(QDialog::Rejected);
            other->setText(QStringLiteral("1,500"));
            other->setModified(true);
            emit other->editingFinished();
            return int(QDialog::Accepted);
        });
        view->tabForm()->setCurrentIndex(0);
        auto* line1 = view->tabForm()->widget(0)->findChild<DoubleLineEdit*>(QStringLiteral("fld_1"));
        QVERIFY(line1 && line1->isReadOnly());
        line1->findChild<QAction*>(QStringLiteral("openWorksheet"))->trigger();
        QCOMPARE(shown(*view, 0, "fld_1"), QStringLiteral("1,500.00"));
        QCOMPARE(shown(*view, 0, "fld_TaxCredit"), QStringLiteral("407.00"));
        QCOMPARE(view->family()->primary()->t1()->fld_349.value(), 407.0);

        view->forwardTaxFormThere(FORM_T1);
        QCOMPARE(shown(*view, kRefundPage, "fld_420"), DoubleLineEdit::format(before - 407.0, 2));
    }

    // Jean's T2202 of 2,000 brings Schedule 11, which claims it all (T1 32300);
    // removing the slip from the tree takes the claim away, and 15% of it
    // (300) comes back on his net federal tax.
    void removingTheT2202LowersTheTuitionClaim()
    {
        auto family = RvFixture::makeCouple();
        auto* slip = dynamic_cast<TaxData_Slip_T2202*>(RvFixture::addSlip(family->primary(), SLIP_T2202)->data);
        slip->period[0].fee = 2000.0;
        slip->period[0].monthsFullTime = 8.0;
        ReturnCalc::calculate(*family, FROM_NONE, nullptr);
        const QString path = QDir(m_dir.path()).filePath(QStringLiteral("student.r24"));
        QVERIFY(family->saveToFile(path));
        auto view = open(family.release(), path);
        showOnScreen(view);
        IndividualTaxData* me = view->family()->primary();
        QCOMPARE(me->t1()->fld_323.value(), 2000.0);
        const double before = me->t1()->fld_420.value();

        view->forwardTaxFormThere(FORM_SCH11);
        QCOMPARE(shown(*view, 0, "fld_320_used"), QStringLiteral("2,000.00"));
        QCOMPARE(shown(*view, 0, "fld_educlaim_amt"), QStringLiteral("2,000.00"));
        QCOMPARE(shown(*view, 0, "fld_ColC_Month_used"), QStringLiteral("8"));

        view->folderView()->ShowItem(FROM_SLIP, me->GetSlipID(slip));
        QCOMPARE(view->currentObject(), static_cast<CTaxData_Form*>(slip));
        view->removeSelected();
        QCOMPARE(me->GetCountOfSlip(SLIP_T2202), 0);
        QCOMPARE(me->t1()->fld_323.value(), 0.0);
        view->forwardTaxFormThere(FORM_SCH11);
        QCOMPARE(shown(*view, 0, "fld_320_used"), QStringLiteral("0.00"));
        QCOMPARE(shown(*view, 0, "fld_educlaim_amt"), QStringLiteral("0.00"));
        QCOMPARE(shown(*view, 0, "fld_ColC_Month_used"), QStringLiteral("0"));
        view->forwardTaxFormThere(FORM_T1);
        QCOMPARE(shown(*view, kRefundPage, "fld_420"), DoubleLineEdit::format(before + 300.0, 2));
    }

    // Line 45700 of the T1 leads to a new GST370; its three pages show, and
    // 420 of lodging typed on Chart 1 gives 20.00 (420 x 5/105) on page 1's
    // line 4 and line 15, and on the T1's line 45700.
    void gstRebateFromLine45700()
    {
        QString path;
        auto view = open(RvFixture::openCouple(m_dir.path(), &path), path);
        showOnScreen(view);
        DoubleLineEdit* line45700 = nullptr;
        for (int tab = 0; tab < view->tabForm()->count() && !line45700; ++tab)
            line45700 = view->tabForm()->widget(tab)->findChild<DoubleLineEdit*>(QStringLiteral("fld_457"));
        QVERIFY(line45700);
        QVERIFY(line45700->isReadOnly());
        m_prompts->answers.push_back(PromptService::Yes);
        line45700->findChild<QAction*>(QStringLiteral("openWorksheet"))->trigger();
        auto* gst = dynamic_cast<CTaxData_GST370*>(view->currentObject());
        QVERIFY(gst);
        QCOMPARE(view->tabForm()->count(), 3);
        view->tabForm()->setCurrentIndex(1);
        auto* lodging = view->tabForm()->widget(1)->findChild<DoubleLineEdit*>(QStringLiteral("fld_gst_totalexp_4"));
        QVERIFY(lodging && !lodging->isReadOnly());
        lodging->setText(QStringLiteral("420"));
        lodging->setModified(true);
        emit lodging->editingFinished();
        QCOMPARE(shown(*view, 1, "fld_gst_exp_4"), QStringLiteral("420.00"));
        QCOMPARE(shown(*view, 0, "fld_6485_credit"), QStringLiteral("20.00"));
        QCOMPARE(shown(*view, 0, "fld_457"), QStringLiteral("20.00"));
        QCOMPARE(view->family()->primary()->t1()->fld_457.value(), 20.0);
    }
};

QTEST_MAIN(TestCreditView)
#include "tst_credit_view.moc"
