#include "AddTaxFormDlg.h"
#include "CNetfileResultDlg.h"
#include "DlgFilingResult.h"
#include "DlgFilingTerm.h"
#include "DialogRunner.h"
#include "DlgMsgWithLink.h"
#include "DebugFilingCopy.h"
#include "EfileReplies.h"
#include "LocalHttpsPeer.h"
#include "TestSupport.h"
#include "DlgChangeFormOrder.h"
#include "DlgValidationMsgs.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "FormLinesPage.h"
#include "FormCatalog.h"
#include "auxforms/AuxFilingForms.h"
#include "StringLineEdit.h"
#include <QLineEdit>
#include "notes/TaxData_TaxNote.h"
#include <QTextBrowser>
#include "LibraryEvents.h"
#include "MyEvent.h"
#include "ReturnViewFixtures.h"
#include "ReturnViewHost.h"
#include "ScriptedPrompts.h"
#include "ScrollTaxForm.h"
#include "SettingsSources.h"
#include "Netfile.h"
#include "validation/ReviewValues.h"
#include "TaxData_T1New.h"
#include "widgets/BaseTaxPage.h"
#include "widgets/DoubleLineEdit.h"
#include "CalcTrace.h"
#include "FamilyCalculation.h"
#include "slips/TaxData_Slip_T4.h"
#include "d1/TaxData_WS_D1.h"
#include "sch6/TaxData_Sch6.h"
#include "slips/TaxData_Slip_T4A.h"
#include "slips/TaxData_Slip_T4AP.h"
#include "t1032/TaxData_T1032_New.h"
#include "foreigntax/TaxData_T2209_2036.h"
#include "widgets/StringLineEdit.h"
#include "widgets/WizardBase.h"
#include "PpgWizardPage.h"
#include <QAction>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QAbstractSpinBox>
#include <QtTest>
#include <memory>

namespace {
// The T1's total income page, after its identification page.
constexpr int kTotalIncomePage = 1;

class RecordingHost : public ReturnViewHost
{
public:
    void showReturnResultInStatus(const QString& status) override { statuses << status; }
    QStringList statuses;
};

// The program's view of a return, which holds the document, its file and its
// saving; the statuses meant for the window go to the recording host.
class RecordingView : public FormReturnView
{
public:
    RecordingView(CFamilyTaxData* family, const QString& path, int sequence, RecordingHost* host)
        : FormReturnView(family, path, sequence, 10, nullptr), m_host(host)
    {
    }
    void showReturnResultInStatus(const QString& status) override { m_host->showReturnResultInStatus(status); }

private:
    RecordingHost* m_host;
};

// An opened return: -> and * reach the return view inside the owner.
struct OpenedView
{
    std::unique_ptr<RecordingView> owner;
    Form_Return* operator->() const { return owner->form(); }
    Form_Return& operator*() const { return *owner->form(); }
    explicit operator bool() const { return owner != nullptr; }
};

QStringList formTexts(FolderView* tree)
{
    QStringList out;
    for (int i = 0; i < tree->formsItem()->childCount(); ++i)
        out << tree->formsItem()->child(i)->text(0);
    return out;
}
} // namespace

// The return view over a fixture couple: showing, switching, editing,
// commands, closing, validation and the filing outcome.
class TestFormReturn : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;
    ScriptedPrompts* m_prompts = nullptr;
    // What the user was told; the questions filing asks before sending left out.
    QStringList messagesTold() const
    {
        QStringList told;
        for (int i = 0; i < m_prompts->shown.size(); ++i)
            if (m_prompts->kinds.value(i) != PromptService::Question)
                told << m_prompts->shown.at(i);
        return told;
    }
    RecordingHost m_host;

    OpenedView openView()
    {
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &m_path);
        if (!family)
            return {};
        return {std::make_unique<RecordingView>(family, m_path, 1, &m_host)};
    }
    // The couple's Jean has a temporary S.I.N. (starting with 0), which EFile
    // refuses before it validates; a filing that must reach validation gives
    // him a permanent one.
    static void giveFilableSin(Form_Return& view)
    {
        view.family()->primary()->t1()->fld_SinNum = QStringLiteral("123456782");
    }
    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Types an amount into a box of the shown page and leaves the box.
    static void typeInto(Form_Return& view, int tab, const char* box, const QString& text)
    {
        view.tabForm()->setCurrentIndex(tab);
        auto* edit = view.tabForm()->widget(tab)->findChild<DoubleLineEdit*>(QLatin1String(box));
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // Clicks a check box or answer button of the shown page.
    static void clickOn(Form_Return& view, int tab, const char* button)
    {
        view.tabForm()->setCurrentIndex(tab);
        auto* b = view.tabForm()->widget(tab)->findChild<QAbstractButton*>(QLatin1String(button));
        QVERIFY2(b, button);
        b->click();
    }
    // Presses the button of a line's box, answering Yes to going to its form.
    void openLineDetails(Form_Return& view, int tab, const char* box)
    {
        view.tabForm()->setCurrentIndex(tab);
        auto* edit = view.tabForm()->widget(tab)->findChild<DoubleLineEdit*>(QLatin1String(box));
        QVERIFY(edit);
        auto* button = edit->findChild<QAction*>(QStringLiteral("openWorksheet"));
        QVERIFY2(button && button->isVisible(), box);
        m_prompts->answers.push_back(PromptService::Yes);
        button->trigger();
    }
    static QString shown(Form_Return& view, int tab, const char* box)
    {
        auto* edit = view.tabForm()->widget(tab)->findChild<DoubleLineEdit*>(QLatin1String(box));
        return edit ? edit->text() : QStringLiteral("<none>");
    }

private slots:
    void init()
    {
        m_prompts = new ScriptedPrompts;
        m_host.statuses.clear();
    }
    void cleanup()
    {
        DialogRunner::install({});
        delete m_prompts;
    }

    void opensOnTheT1OfThePrimary()
    {
        auto view = openView();
        QVERIFY(view);
        QCOMPARE(view->personSelector()->count(), 2);
        QCOMPARE(view->family()->getCurIndv(), CFamilyTaxData::kPrimary);
        QCOMPARE(view->currentObject(), view->family()->primary()->t1());
        QCOMPARE(view->tabForm()->count(), 6);
        QCOMPARE(view->tabForm()->tabText(0), QStringLiteral("Identification"));
        QCOMPARE(view->action()->text(), QStringLiteral("Return 1 - ") + QDir::toNativeSeparators(m_path));
        QVERIFY(view->resultLine(0)->text().startsWith(QStringLiteral("Jean")));
        QVERIFY(view->resultLine(2)->text().startsWith(QStringLiteral("Family")));
        QVERIFY(!view->isChanged());
        QCOMPARE(formTexts(view->folderView()).size(), RvFixture::listedForms(view->family()->primary()));
    }

    void switchingPersonsComesBackToTheItemLeft()
    {
        auto view = openView();
        FolderView* tree = view->folderView();
        const int lastForm = tree->formsItem()->childCount() - 1;
        QVERIFY(lastForm > 0);
        tree->setCurrentItem(tree->formsItem()->child(lastForm));
        CTaxData_Form* leftOn = view->currentObject();
        QVERIFY(leftOn && leftOn != view->family()->primary()->t1());

        view->personSelector()->setCurrentIndex(1);
        QCOMPARE(view->family()->getCurIndv(), CFamilyTaxData::kSpouse);
        QCOMPARE(formTexts(tree).size(), RvFixture::listedForms(view->family()->spouse()));
        auto* spouseFirst = static_cast<TreeItemForm*>(tree->formsItem()->child(0))->getData_FormInfo();
        QCOMPARE(static_cast<void*>(spouseFirst), static_cast<void*>(RvFixture::firstListedForm(view->family()->spouse())));
        QCOMPARE(view->currentObject(), spouseFirst->data);
        QVERIFY(!m_host.statuses.isEmpty());

        view->personSelector()->setCurrentIndex(0);
        QCOMPARE(view->family()->getCurIndv(), CFamilyTaxData::kPrimary);
        QCOMPARE(view->currentObject(), leftOn);
    }

    void treeSelectionShowsFormsAndHelp()
    {
        auto view = openView();
        FolderView* tree = view->folderView();
        tree->setCurrentItem(tree->formsItem()->child(0));
        auto* first = static_cast<TreeItemForm*>(tree->formsItem()->child(0))->getData_FormInfo();
        QCOMPARE(view->currentObject(), first->data);
        tree->setCurrentItem(tree->formsItem());
        QCOMPARE(view->currentObject(), nullptr);
        QCOMPARE(view->tabForm()->count(), 1);
        QCOMPARE(view->tabForm()->tabText(0), QStringLiteral("Quick Help"));
        // Each section's quick help has its text.
        for (QTreeWidgetItem* head : {tree->startItem(), tree->slipsItem(), tree->wizardsItem(), tree->formsItem()}) {
            tree->setCurrentItem(head);
            auto* help = view->tabForm()->widget(0)->findChild<QTextBrowser*>();
            QVERIFY(help);
            QVERIFY2(help->toPlainText().size() > 40, qPrintable(head->text(0)));
        }
        // The notes head shows the notes page.
        tree->setCurrentItem(tree->notesItem());
        QVERIFY(dynamic_cast<TaxData_TaxNote*>(view->currentObject()));
        QVERIFY(view->tabForm()->count() > 0);
    }

    // By hand: employment income 50,000 (fixture) + interest 1,000 = total
    // income 51,000.00. The interest is typed as a user does: the button of
    // line 12100 leads to worksheet D1, whose line 4 takes the amount; the
    // recalculated T1 shows it on line 12100 and in its totals and status.
    void editRecalculatesPageTreeAndStatus()
    {
        auto view = openView();
        view.owner->show();
        QApplication::setActiveWindow(view.owner.get());
        QVERIFY(QTest::qWaitForWindowActive(view.owner.get()));
        openLineDetails(*view, kTotalIncomePage, "fld_121");
        QCOMPARE(m_prompts->shown.value(0), QStringLiteral("Do you want to go to form [Worksheet D1]"));
        CTaxData_Form* d1 = view->family()->primary()->GetFormData(FORM_WS_D1, 0, false);
        QVERIFY(d1);
        QCOMPARE(view->currentObject(), d1);
        QCOMPARE(view->tabForm()->count(), 3);
        typeInto(*view, 0, "fld_12100_Credit", QStringLiteral("1000"));
        QCOMPARE(shown(*view, 0, "fld_interest"), QStringLiteral("1,000.00"));
        QCOMPARE(view->family()->primary()->t1()->fld_121.value(), 1000.0);
        QCOMPARE(view->family()->primary()->t1()->fld_150.value(), 51000.0);
        QVERIFY(!m_host.statuses.isEmpty());
        QVERIFY2(m_host.statuses.last().contains(QStringLiteral("[Total Income]=51000.00")),
                 qPrintable(m_host.statuses.last()));
        QVERIFY(view->isChanged());
        view->forwardTaxFormThere(FORM_T1);
        QCOMPARE(shown(*view, kTotalIncomePage, "fld_121"), QStringLiteral("1,000.00"));
        QCOMPARE(shown(*view, kTotalIncomePage, "fld_150"), QStringLiteral("51,000.00"));
        // The spouse's return is untouched: 30,000.
        QCOMPARE(view->family()->spouse()->t1()->fld_150.value(), 30000.0);
    }

    // The dividend button of line 12000 leads to worksheet D1 too: eligible
    // dividends of 1,000 received without a slip are 1,380.00 at 138% on line
    // 12000. An edit recalculates once: refreshing the pages afterwards (here
    // the review box, ticked in the document behind the page) starts none.
    void dividendButtonOpensWorksheetD1()
    {
        auto view = openView();
        view.owner->show();
        QApplication::setActiveWindow(view.owner.get());
        QVERIFY(QTest::qWaitForWindowActive(view.owner.get()));
        openLineDetails(*view, kTotalIncomePage, "fld_12000");
        auto* d1 = dynamic_cast<TaxData_WS_D1*>(view->currentObject());
        QVERIFY(d1);
        QPointer<QCheckBox> review = view->tabForm()->widget(1)->findChild<QCheckBox*>(QStringLiteral("fld_review_221"));
        d1->fld_review_221 = 1;
        QVERIFY(review && !review->isChecked());
        QSignalSpy flipped(review.data(), &QCheckBox::stateChanged);
        int passes = 0;
        CalcTrace::setSink([](void* n, const char* what) {
            if (qstrcmp(what, "step0") == 0)
                ++*static_cast<int*>(n);
        }, &passes);
        typeInto(*view, 0, "fld_OtherElgDiv", QStringLiteral("1000"));
        CalcTrace::setSink(nullptr, nullptr);
        QCOMPARE(passes, 4);  // one family calculation: two passes over both spouses
        QVERIFY(review && review->isChecked());
        QCOMPARE(flipped.count(), 0);  // filled with its signals blocked
        QCOMPARE(shown(*view, 0, "fld_ws_F12000"), QStringLiteral("1,380.00"));
        view->forwardTaxFormThere(FORM_T1);
        QCOMPARE(shown(*view, kTotalIncomePage, "fld_12000"), QStringLiteral("1,380.00"));
        QCOMPARE(shown(*view, kTotalIncomePage, "fld_12010"), QStringLiteral("0.00"));
    }

    // Schedule 7 reached from line 20800: 5,000 contributed with 20,000 of room
    // is Jean's RRSP deduction, on the schedule and on the T1.
    void rrspPagesRecalculateTheReturn()
    {
        auto view = openView();
        view.owner->show();
        QApplication::setActiveWindow(view.owner.get());
        QVERIFY(QTest::qWaitForWindowActive(view.owner.get()));
        view->forwardTaxFormThere(FORM_SCH7);
        CTaxData_Form* sch7 = view->family()->primary()->GetFormData(FORM_SCH7, 0, false);
        QVERIFY(sch7);
        QCOMPARE(view->currentObject(), sch7);
        QCOMPARE(view->tabForm()->count(), 3);
        typeInto(*view, 1, "fld_10", QStringLiteral("20000"));
        typeInto(*view, 0, "fld_ws_2", QStringLiteral("5000"));
        QCOMPARE(view->family()->primary()->t1()->fld_208.value(), 5000.0);
        QCOMPARE(shown(*view, 0, "fld_5"), QStringLiteral("5,000.00"));
        QCOMPARE(shown(*view, 1, "fld_208"), QStringLiteral("5,000.00"));
        QCOMPARE(shown(*view, 2, "fld_Unused"), QStringLiteral("0.00"));
    }

    // Jean's Schedule 6 answered on its first page: working income 50,000 +
    // Marie's 30,000 = 80,000 on line 16; adjusted family net income 80,000 -
    // 15,955 = 64,045 is past 48,093, so no benefit. An advance typed on page 3
    // reaches line 46.
    void workersBenefitPagesRecalculate()
    {
        auto view = openView();
        view.owner->show();
        QApplication::setActiveWindow(view.owner.get());
        QVERIFY(QTest::qWaitForWindowActive(view.owner.get()));
        view->forwardTaxFormThere(FORM_SCH6);
        auto* sch6 = dynamic_cast<TaxData_Sch6*>(view->currentObject());
        QVERIFY(sch6);
        clickOn(*view, 0, "fld_38102_0");
        QCOMPARE(sch6->fld_38102.value(), int(TaxData_Sch6::kYes));
        QCOMPARE(shown(*view, 1, "fld_temp16"), QStringLiteral("80,000.00"));
        QCOMPARE(shown(*view, 0, "fld_2nd_earner_exemp"), QStringLiteral("15,955.00"));
        QCOMPARE(shown(*view, 1, "fld_WITB"), QStringLiteral("0.00"));
        typeInto(*view, 2, "fld_38121", QStringLiteral("100"));
        QCOMPARE(shown(*view, 2, "fld_AfterF38121"), QStringLiteral("100.00"));
        QCOMPARE(view->family()->primary()->t1()->fld_453.value(), 0.0);
    }

    // Jean at 66 draws his CPP pension all year (T4A(P) box 23: 12 months)
    // and works: a T4 of 50,000 with (50,000 - 3,500) x 5.95% = 2,766.75
    // deducted needs it all: 30800 = 46,500 x 4.95% = 2,301.75, 22215 =
    // 465.00. Answering on Schedule 8 that his CPT30 stopped contributions
    // from July leaves 6 months: earnings up to 68,500 x 6/12 = 34,250 less
    // 3,500 x 6/12 = 32,500 need 1,933.75 (30800 = 32,500 x 4.95% = 1,608.75,
    // 325.00 enhanced), and those from 34,250 up to 73,200 x 6/12 = 36,600 need
    // 2,350 x 4% = 94.00 of second contributions, paid out of the excess:
    // 22215 = 325.00 + 94.00 = 419.00, and 2,766.75 - 1,933.75 - 94.00 =
    // 739.00 overpaid (line 44800).
    void cppPagesRecalculateTheReturn()
    {
        auto view = openView();
        IndividualTaxData& jean = *view->family()->primary();
        jean.t1()->fld_DOB = QDate(1958, 1, 15);
        auto* t4 = static_cast<TaxData_Slip_T4*>(jean.slips.front()->data);
        t4->box_16 = 2766.75;
        auto* t4ap = static_cast<TaxData_Slip_T4AP*>(RvFixture::addSlip(&jean, SLIP_T4AP)->data);
        t4ap->box_14 = 10000.0;
        t4ap->box_23 = 12.0;
        view->onSignalCalc(t4, nullptr);
        view.owner->show();
        QApplication::setActiveWindow(view.owner.get());
        QVERIFY(QTest::qWaitForWindowActive(view.owner.get()));
        view->forwardTaxFormThere(FORM_SCH8);
        QCOMPARE(view->currentObject(), jean.GetFormData(FORM_SCH8, 0, false));
        QCOMPARE(view->tabForm()->count(), 8);
        QCOMPARE(jean.t1()->fld_308.value(), 2301.75);
        QCOMPARE(jean.t1()->fld_22215.value(), 465.0);
        QCOMPARE(jean.t1()->fld_448.value(), 0.0);
        clickOn(*view, 0, "fld_iCPT30Filed_0");
        typeInto(*view, 0, "fld_CPT30_Month", QStringLiteral("7"));
        QCOMPARE(shown(*view, 1, "fld_A"), QStringLiteral("6"));
        QCOMPARE(jean.t1()->fld_308.value(), 1608.75);
        QCOMPARE(jean.t1()->fld_22215.value(), 419.0);
        QCOMPARE(jean.t1()->fld_448.value(), 739.0);
        QCOMPARE(shown(*view, 2, "fld_part3a_ovrpmt"), QStringLiteral("739.00"));
        QCOMPARE(shown(*view, 2, "fld_part3a_F30800"), QStringLiteral("1,608.75"));
    }

    // Jean (70) splits his 40,000 RPP pension with Marie: the election made on
    // his T1032 is Marie's too; 20,000 each way, then 12,000 elected by hand.
    void pensionSplitPagesRecalculate()
    {
        auto view = openView();
        view->family()->primary()->t1()->fld_DOB = QDate(1954, 3, 1);
        auto* t4a = static_cast<TaxData_Slip_T4A*>(RvFixture::addSlip(view->family()->primary(), SLIP_T4A)->data);
        t4a->box_16 = 40000.0;
        view.owner->show();
        QApplication::setActiveWindow(view.owner.get());
        QVERIFY(QTest::qWaitForWindowActive(view.owner.get()));
        view->forwardTaxFormThere(FORM_T1032);
        auto* mine = dynamic_cast<TaxData_T1032_New*>(view->currentObject());
        QVERIFY(mine);
        auto* hers = dynamic_cast<TaxData_T1032_New*>(view->family()->spouse()->GetFormData(FORM_T1032, 0, false));
        QVERIFY(hers);
        clickOn(*view, 0, "fld_IsPensioner_0");
        QCOMPARE(hers->fld_IsPensioner.value(), int(TaxData_T1032_New::kTransferee));
        QCOMPARE(view->family()->primary()->t1()->fld_PensionSplitDeduction.value(), 20000.0);
        QCOMPARE(view->family()->spouse()->t1()->fld_PensionSplitInc.value(), 20000.0);
        QCOMPARE(shown(*view, 0, "fld_MaxSplitPension"), QStringLiteral("20,000.00"));
        clickOn(*view, 0, "fld_E_overwrite");
        typeInto(*view, 0, "fld_ElectedSplitAmt", QStringLiteral("12000"));
        QCOMPARE(view->family()->primary()->t1()->fld_PensionSplitDeduction.value(), 12000.0);
        QCOMPARE(view->family()->spouse()->t1()->fld_PensionSplitInc.value(), 12000.0);
        QCOMPARE(shown(*view, 1, "fld_Line30_J"), QStringLiteral("12,000.00"));
    }

    // Jean's T2209 for France: the tax and income typed on the worksheets of
    // lines 43100 and 43300 reach the page, the T1 and the T2036 page; the tree
    // names the country.
    void foreignTaxCreditPagesRecalculate()
    {
        auto view = openView();
        view.owner->show();
        QApplication::setActiveWindow(view.owner.get());
        QVERIFY(QTest::qWaitForWindowActive(view.owner.get()));
        view->forwardTaxFormThere(FORM_T2209);
        auto* f = dynamic_cast<TaxData_T2209_2036*>(view->currentObject());
        QVERIFY(f);
        QCOMPARE(view->tabForm()->count(), 2);
        auto enterOnWorksheet = [&view](const char* line, const char* box, const char* amount) {
            WizardBase::setTestRunner([box, amount](WizardBase& dlg) {
                auto* edit = dlg.page(dlg.startId())->findChild<DoubleLineEdit*>(QLatin1String(box));
                if (!edit)
                    return int(QDialog::Rejected);
                edit->setText(QLatin1String(amount));
                edit->setModified(true);
                emit edit->editingFinished();
                return int(QDialog::Accepted);
            });
            view->tabForm()->setCurrentIndex(0);
            auto* opener = view->tabForm()->widget(0)->findChild<DoubleLineEdit*>(QLatin1String(line));
            QVERIFY(opener && opener->isReadOnly());
            opener->findChild<QAction*>(QStringLiteral("openWorksheet"))->trigger();
            WizardBase::setTestRunner({});
        };
        enterOnWorksheet("fld_1", "fld_ws_1_other", "300");
        enterOnWorksheet("fld_2a", "fld_ws_nbincome_other", "2000");
        QCOMPARE(f->fld_1.value(), 300.0);
        QCOMPARE(shown(*view, 0, "fld_1"), QStringLiteral("300.00"));
        QCOMPARE(shown(*view, 0, "fld_2a"), QStringLiteral("2,000.00"));
        const TaxData_T1New& t1 = *view->family()->primary()->t1();
        QVERIFY(t1.fld_405.value() > 0.0);
        QCOMPARE(t1.fld_405.value(), f->fld_ForeignTC.value());
        QCOMPARE(shown(*view, 0, "fld_ForeignTC"), DoubleLineEdit::format(t1.fld_405.value(), 2));
        QCOMPARE(shown(*view, 1, "fld_t2036_1"), QStringLiteral("300.00"));
        auto* country = view->tabForm()->widget(0)->findChild<StringLineEdit*>(QStringLiteral("fld_Country"));
        QVERIFY(country);
        view->tabForm()->setCurrentIndex(0);
        country->setFocus();
        QTest::keyClicks(country, QStringLiteral("France"));
        QTest::keyClick(country, Qt::Key_Tab);
        QCOMPARE(f->fld_Country.str(), CString("France"));
        QVERIFY(formTexts(view->folderView()).filter(QStringLiteral("T2209 - France")).size() == 1);
    }

    // The Result: titled "Tax Result", each line under its caption, with the
    // tax deducted and the refund or the balance owing (whichever applies).
    void resultPageNamesItsLines()
    {
        auto view = openView();
        FolderView* tree = view->folderView();
        tree->setCurrentItem(tree->resultItem());
        QCOMPARE(view->formDescription()->text(), QStringLiteral("Tax Result"));
        QCOMPARE(view->tabForm()->tabText(0), QStringLiteral("Tax Result"));
        QWidget* page = view->tabForm()->widget(0);
        for (QLabel* label : page->findChildren<QLabel*>())
            QVERIFY2(!label->text().startsWith(QLatin1String("Field ")), qPrintable(label->text()));
        TaxData_T1New* t1 = view->family()->primary()->t1();
        const bool owing = t1->fld_485.value() > 0.0;
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("TaxBalanceDue"))->isVisibleTo(page), owing);
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("TaxRefund"))->isVisibleTo(page), !owing);
        QVERIFY(page->findChild<QWidget*>(QStringLiteral("field_437"))->isVisibleTo(page));
        QVERIFY(page->findChild<QLabel*>(QStringLiteral("lblTaxDeducted"))->text().contains(QLatin1String("43700")));
        // Owing once the tax deducted is gone.
        for (auto* item : view->family()->primary()->slips)
            if (auto* t4 = dynamic_cast<TaxData_Slip_T4*>(item->data))
                t4->box_22 = 0.0;
        view->onSignalCalc(nullptr, nullptr);
        tree->setCurrentItem(tree->formsItem());
        tree->setCurrentItem(tree->resultItem());
        page = view->tabForm()->widget(0);
        QCOMPARE(page->findChild<QWidget*>(QStringLiteral("TaxBalanceDue"))->isVisibleTo(page),
                 view->family()->primary()->t1()->fld_485.value() > 0.0);
    }

    // T183 has a page: the DCN, the authorization and the consents take
    // entries, the e-signature status is only shown.
    void t183PageTakesTheDcn()
    {
        auto view = openView();
        IndividualTaxData* me = view->family()->primary();
        auto* t183 = dynamic_cast<TaxData_T183New*>(me->GetFormData(ENUMTYPE_FORM(96), 0, true));
        QVERIFY(t183);
        QCOMPARE(int(view->showTaxForm(0, t183)), 1);
        QWidget* page = view->tabForm()->widget(0);
        auto* dcn = page->findChild<StringLineEdit*>(QStringLiteral("fld_dcn"));
        QVERIFY(dcn && dcn->isEnabled());
        dcn->setText(QStringLiteral("A1B2C3"));
        dcn->setModified(true);
        emit dcn->editingFinished();
        CString stored;
        t183->getDCN(stored);
        QCOMPARE(QString(stored), QStringLiteral("A1B2C3"));
        for (const char* entry : {"fld_preparer_authorized", "fld_authorization_expiry", "fld_noa_retrieval"})
            QVERIFY2(page->findChild<QWidget*>(QLatin1String(entry))->isEnabled(), entry);
        // Shown only: read-only boxes, a disabled check box.
        QVERIFY(!page->findChild<QWidget*>(QStringLiteral("fld_esigned"))->isEnabled());
        QVERIFY(page->findChild<QAbstractSpinBox*>(QStringLiteral("fld_esign_time"))->isReadOnly());
        QVERIFY(page->findChild<QLineEdit*>(QStringLiteral("fld_485"))->isReadOnly());
    }

    // A form without a page of its own shows its title, what becomes of its
    // lines, and its filled lines read-only.
    void formWithoutAPageShowsItsLines()
    {
        auto view = openView();
        IndividualTaxData* me = view->family()->primary();
        CTaxData_Form* pageless = nullptr;
        for (int type = 2; type < 256 && !pageless; ++type) {
            std::unique_ptr<CTaxData_Form> probe(me->AllocFedFormData(ENUMTYPE_FORM(type)));
            std::list<BaseTaxPage*> pages;
            if (!probe || probe->getUIPages(pages, nullptr) != 0 || !pages.empty()) {
                qDeleteAll(pages);
                continue;
            }
            pageless = me->GetFormData(ENUMTYPE_FORM(type), 0, true);
        }
        QVERIFY(pageless);
        QCOMPARE(int(view->showTaxForm(0, pageless)), 1);
        QWidget* page = view->tabForm()->widget(0);
        auto* title = page->findChild<QLabel*>(QStringLiteral("lblFormTitle"));
        QVERIFY(title);
        QCOMPARE(title->text(), QString(FormCatalog::formTitle(pageless->type())));
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("lblExplanation"))->text(), FormLinesPage::explanation());
        for (QLineEdit* value : page->findChildren<QLineEdit*>())
            QVERIFY(value->isReadOnly());
    }

    // Ontario's interview has no questions of its own: chosen in the tree,
    // it says so and where its amounts go, instead of an empty page.
    void provincialInterviewWithoutQuestionsSaysSo()
    {
        auto view = openView();
        QVERIFY(view);
        QVERIFY(view->family()->primary()->GetWizData(TAXWIZARD_PROVINCIAL, true));
        view->folderView()->SyncFromReturnData();
        QTreeWidgetItem* interview = nullptr;
        QTreeWidgetItem* wizards = view->folderView()->wizardsItem();
        for (int i = 0; i < wizards->childCount(); ++i)
            if (wizards->child(i)->text(0) == QStringLiteral("Provincial Interview"))
                interview = wizards->child(i);
        QVERIFY(interview);
        view->folderView()->setCurrentItem(interview);
        QCOMPARE(view->tabForm()->count(), 1);
        QCOMPARE(view->tabForm()->tabText(0), QStringLiteral("Provincial Interview"));
        auto* said = view->tabForm()->widget(0)->findChild<QLabel*>(QStringLiteral("lblExplanation"));
        QVERIFY(said);
        QCOMPARE(said->text(), QStringLiteral("Ontario has no provincial interview. Enter its amounts and claims on "
                                              "its own forms under Tax Forms."));
    }

    void addFormThenRefuseASecondCopy()
    {
        auto view = openView();
        DialogRunner::install([](QDialog& d) {
            auto& dlg = dynamic_cast<AddTaxFormDlg&>(d);
            dlg.filterEdit()->setText(QStringLiteral("40"));
            const int row = dlg.formList()->findData(40u);
            dlg.formList()->setCurrentIndex(row);
            return row >= 0 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        const int before = RvFixture::listedForms(view->family()->primary());
        view->addTaxForm();
        QCOMPARE(view->family()->primary()->GetCountOfForm(FORM_T657), 1);
        QCOMPARE(view->folderView()->formsItem()->childCount(), before + 1);
        QVERIFY(m_prompts->shown.isEmpty());
        // The added form is on view at once.
        QCOMPARE(view->currentObject(), view->family()->primary()->GetFormData(FORM_T657, 0, false));
        view->addTaxForm();
        QCOMPARE(m_prompts->shown, QStringList{"This tax form already exists in the tax return."});
        QCOMPARE(view->family()->primary()->GetCountOfForm(FORM_T657), 1);
    }

    // T1206 added from the form list shows its three parts; split income
    // typed on page 1 is deducted on the T1 and taxed on pages 2 and 3.
    // By hand: 10,000 x 33% = 3,300.00; Ontario rate 20.53%: 2,053.00.
    void splitIncomeFormEnteredInTheView()
    {
        auto view = openView();
        view.owner->show();
        QApplication::setActiveWindow(view.owner.get());
        QVERIFY(QTest::qWaitForWindowActive(view.owner.get()));
        DialogRunner::install([](QDialog& d) {
            auto& dlg = dynamic_cast<AddTaxFormDlg&>(d);
            dlg.filterEdit()->setText(QStringLiteral("T1206"));
            const int row = dlg.formList()->findData(29u);
            dlg.formList()->setCurrentIndex(row);
            return row >= 0 ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        view->addTaxForm();
        IndividualTaxData* me = view->family()->primary();
        CTaxData_Form* t1206 = me->GetFormData(FORM_T1206, 0, false);
        QVERIFY(t1206);
        FolderView* tree = view->folderView();
        for (int i = 0; i < tree->formsItem()->childCount(); ++i)
            if (static_cast<TreeItemForm*>(tree->formsItem()->child(i))->getData_FormInfo()->data == t1206)
                tree->setCurrentItem(tree->formsItem()->child(i));
        QCOMPARE(view->currentObject(), t1206);
        QCOMPARE(view->tabForm()->count(), 3);
        typeInto(*view, 0, "fld_other_split_income", QStringLiteral("10000"));
        QCOMPARE(me->t1()->fld_232.value(), 10000.0);
        QCOMPARE(shown(*view, 0, "fld_6836"), QStringLiteral("10,000.00"));
        QCOMPARE(shown(*view, 0, "fld_NetInc"), QStringLiteral("40,000.00"));
        QCOMPARE(shown(*view, 1, "fld_taxonsplitincome"), QStringLiteral("3,300.00"));
        QCOMPARE(shown(*view, 2, "fld_prov_splittax_b4_credit"), QStringLiteral("2,053.00"));
        QVERIFY(view->isChanged());
    }

    // A T4 turned into a Quebec slip with QPP: the calculation drops Schedule 8,
    // which the view was showing; the view lets its pages go instead of reading
    // the freed form.
    void formRemovedByTheCalculationLeavesTheView()
    {
        auto view = openView();
        IndividualTaxData& jean = *view->family()->primary();
        FolderView* tree = view->folderView();
        QTreeWidgetItem* sch8Item = nullptr;
        for (int i = 0; i < tree->formsItem()->childCount(); ++i)
            if (static_cast<TreeItemForm*>(tree->formsItem()->child(i))->getData_FormInfo()->type == FORM_SCH8)
                sch8Item = tree->formsItem()->child(i);
        QVERIFY(sch8Item);
        tree->setCurrentItem(sch8Item);
        CTaxData_Form* sch8 = jean.GetFormData(FORM_SCH8, 0, false);
        QCOMPARE(view->currentObject(), sch8);
        auto* t4 = static_cast<TaxData_Slip_T4*>(jean.slips.front()->data);
        t4->box_prov = PROV_QC;
        t4->box_17 = 3000.0;
        view->onSignalCalc(t4, nullptr);
        QVERIFY(!jean.HasForm(FORM_SCH8));
        // The rebuilt tree shows another of Jean's forms, or none.
        bool held = view->currentObject() == nullptr;
        for (const auto* item : jean.forms)
            held = held || item->data == view->currentObject();
        QVERIFY(held);
        for (BaseTaxPage* page : view->pages())
            QCOMPARE(page->getForm(), view->currentObject());
    }

    // A form's pages are built once: coming back to the T1 shows the very
    // pages left, refilled with what the document holds now (1,234.00 set
    // behind them), on the first tab. A form that goes takes its kept pages
    // with it; the shown ones stay.
    void keptPagesComeBackRefilledAndGoWithTheirForm()
    {
        auto view = openView();
        IndividualTaxData& jean = *view->family()->primary();
        FolderView* tree = view->folderView();
        QCOMPARE(view->currentObject(), jean.t1());
        QPointer<BaseTaxPage> t1Page = view->pages().back();
        view->tabForm()->setCurrentIndex(kTotalIncomePage);
        QTreeWidgetItem* sch8Item = nullptr;
        QTreeWidgetItem* t1Item = nullptr;
        for (int i = 0; i < tree->formsItem()->childCount(); ++i) {
            const int type = static_cast<TreeItemForm*>(tree->formsItem()->child(i))->getData_FormInfo()->type;
            if (type == FORM_SCH8)
                sch8Item = tree->formsItem()->child(i);
            if (type == FORM_T1)
                t1Item = tree->formsItem()->child(i);
        }
        QVERIFY(sch8Item && t1Item);
        tree->setCurrentItem(sch8Item);
        QPointer<BaseTaxPage> sch8Page = view->pages().front();
        jean.t1()->fld_121 = 1234.0;
        tree->setCurrentItem(t1Item);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(t1Page);
        QCOMPARE(view->pages().back(), t1Page.data());
        QCOMPARE(view->tabForm()->currentIndex(), 0);
        QCOMPARE(shown(*view, kTotalIncomePage, "fld_121"), QStringLiteral("1,234.00"));
        QVERIFY(sch8Page);

        auto* t4 = static_cast<TaxData_Slip_T4*>(jean.slips.front()->data);
        t4->box_prov = PROV_QC;
        t4->box_17 = 3000.0;
        view->onSignalCalc(t4, nullptr);
        QVERIFY(!jean.HasForm(FORM_SCH8));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!sch8Page);
        QVERIFY(t1Page);
        QCOMPARE(view->pages().back(), t1Page.data());
    }

    // Opening the return builds the T1's tab on top only, every tab titled.
    // A tab is built the first time it is shown, and kept so; the form comes
    // back with the same tabs built. A jump to a box on a tab not built yet
    // builds that tab, brings it up and focuses the box; the tabs after it
    // stay unbuilt.
    void tabsAreBuiltWhenFirstShown()
    {
        auto view = openView();
        QVERIFY(view);
        FormTabs* tabs = view->tabForm();
        const auto built = [tabs] {
            QList<int> out;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->scrollAt(i)->isBuilt())
                    out << i;
            return out;
        };
        QCOMPARE(tabs->count(), int(TaxData_T1New::PageCount));
        QCOMPARE(built(), QList<int>{0});
        for (int i = 0; i < tabs->count(); ++i)
            QCOMPARE(tabs->tabText(i), TaxData_T1New::pageTitle(TaxData_T1New::Page(i)));

        tabs->setCurrentIndex(kTotalIncomePage);
        QCOMPARE(built(), (QList<int>{0, kTotalIncomePage}));
        QPointer<QWidget> totalIncome = tabs->scrollAt(kTotalIncomePage)->widget();
        QVERIFY(totalIncome);
        tabs->setCurrentIndex(0);
        tabs->setCurrentIndex(kTotalIncomePage);
        QCOMPARE(tabs->scrollAt(kTotalIncomePage)->widget(), totalIncome.data());
        view->family()->primary()->t1()->fld_121 = 1234.0;
        view->refreshCurTabDataFromDoc();
        QCOMPARE(shown(*view, kTotalIncomePage, "fld_121"), QStringLiteral("1,234.00"));

        FolderView* tree = view->folderView();
        QTreeWidgetItem* t1Item = nullptr;
        for (int i = 0; i < tree->formsItem()->childCount(); ++i)
            if (static_cast<TreeItemForm*>(tree->formsItem()->child(i))->getData_FormInfo()->type == FORM_T1)
                t1Item = tree->formsItem()->child(i);
        QVERIFY(t1Item);
        tree->setCurrentItem(tree->formsItem()->child(tree->formsItem()->childCount() - 1));
        QVERIFY(view->currentObject() != view->family()->primary()->t1());
        tree->setCurrentItem(t1Item);
        QCOMPARE(view->currentObject(), view->family()->primary()->t1());
        QCOMPARE(built(), (QList<int>{0, kTotalIncomePage}));
        QCOMPARE(tabs->scrollAt(kTotalIncomePage)->widget(), totalIncome.data());

        // Line 30100 is on the federal tax tab.
        QVERIFY(view->focusEntry({QStringLiteral("fld_301")}));
        QCOMPARE(tabs->currentIndex(), int(TaxData_T1New::FederalTaxTab));
        QWidget* box = tabs->currentWidget()->findChild<QWidget*>(QStringLiteral("fld_301"));
        QVERIFY(box);
        QCOMPARE(box->window()->focusWidget(), box);
        QVERIFY(!tabs->scrollAt(TaxData_T1New::NetTaxTab)->isBuilt());
        QVERIFY(!tabs->scrollAt(TaxData_T1New::RefundTab)->isBuilt());
        // A page built after the first sends its edits like it.
        auto* late = qobject_cast<BaseTaxPage*>(tabs->scrollAt(TaxData_T1New::FederalTaxTab)->widget());
        QVERIFY(late);
        m_host.statuses.clear();
        emit late->signalCalc(view->family()->primary()->t1(), nullptr);
        QVERIFY(!m_host.statuses.isEmpty());
    }

    void reorderMovesTheLastFormToTheTop()
    {
        auto view = openView();
        IndividualTaxData* me = view->family()->primary();
        STRUCT_FORMDATA_ITEM_2004* last = me->forms.back();
        DialogRunner::install([](QDialog& d) {
            auto& dlg = dynamic_cast<DlgChangeFormOrder&>(d);
            QListWidget* list = dlg.formList();
            list->setCurrentRow(list->count() - 1);
            for (int i = 0; i < list->count(); ++i)
                dlg.findChild<QPushButton*>(QStringLiteral("btnUp"))->click();
            dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return dlg.result();
        });
        view->changeFormsOrder();
        // The summary keeps its place in front; the moved form leads the listed ones.
        QCOMPARE(me->forms.front()->type, int(FORM_T1KS));
        QCOMPARE(RvFixture::firstListedForm(me), last);
        auto* top = static_cast<TreeItemForm*>(view->folderView()->formsItem()->child(0))->getData_FormInfo();
        QCOMPARE(top, last);
    }

    void deleteFormButNotTheT1()
    {
        auto view = openView();
        IndividualTaxData* me = view->family()->primary();
        STRUCT_FORMDATA_ITEM_2004* added = view->family()->NewFormDataItem(FORM_T657, 0, true, 0, true);
        view->syncFolderView(true, false);
        FolderView* tree = view->folderView();
        tree->ShowItem(FROM_FORM, added->id);
        QCOMPARE(view->currentObject(), added->data);
        const int before = tree->formsItem()->childCount();
        // Asked first: No keeps the form.
        m_prompts->answers = {PromptService::No};
        view->removeSelected();
        QCOMPARE(me->GetCountOfForm(FORM_T657), 1);
        QCOMPARE(m_prompts->shown, QStringList{Form_Return::removeFormQuestion(FORM_T657)});
        m_prompts->shown.clear();
        view->removeSelected();
        QCOMPARE(me->GetCountOfForm(FORM_T657), 0);
        QCOMPARE(tree->formsItem()->childCount(), before - 1);
        QCOMPARE(view->tabForm()->count(), 0);

        tree->ShowItem(FROM_FORM, me->GetFormDataItem(FORM_T1, 0, false)->id);
        m_prompts->shown.clear();
        view->removeSelected();
        QCOMPARE(m_prompts->shown, QStringList{"This tax form can NOT be removed, because it's mandatory or necessary for other tax slips/forms."});
        QCOMPARE(me->GetCountOfForm(FORM_T1), 1);
    }

    // The T1's deduction lines lead to their forms; the form's pages take an
    // edit and show the recalculated lines. Typed by hand: 1,000 paid for a
    // device (T929 line 1; 50,000 of earned income) is line 21500; 36,000 of
    // clergy income is 12,000 on T1223 line 2.
    void deductionLinesOpenTheirForms_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shownBox");
        QTest::addColumn<QString>("shownText");
        QTest::newRow("21400") << "fld_214" << int(FORM_T778) << 2 << 0 << "fld_kid_exp_1" << "fld_67950" << "1,000.00";
        QTest::newRow("21500") << "fld_215" << int(FORM_T929) << 1 << 0 << "fld_amount_1" << "fld_11" << "1,000.00";
        QTest::newRow("23100") << "fld_231" << int(FORM_T1223) << 2 << 1 << "fld_income" << "fld_income_1third" << "333.33";
    }
    void deductionLinesOpenTheirForms()
    {
        QFETCH(QString, line);
        QFETCH(int, type);
        QFETCH(int, tabs);
        QFETCH(int, tab);
        QFETCH(QString, entry);
        QFETCH(QString, shownBox);
        QFETCH(QString, shownText);
        auto view = openView();
        view.owner->show();
        QApplication::setActiveWindow(view.owner.get());
        QVERIFY(QTest::qWaitForWindowActive(view.owner.get()));
        int t1Tab = -1;
        for (int i = 0; i < view->tabForm()->count() && t1Tab < 0; ++i)
            if (view->tabForm()->widget(i)->findChild<DoubleLineEdit*>(line))
                t1Tab = i;
        QVERIFY(t1Tab >= 0);
        openLineDetails(*view, t1Tab, qPrintable(line));
        CTaxData_Form* form = view->family()->primary()->GetFormData(ENUMTYPE_FORM(type), 0, false);
        QVERIFY(form);
        QCOMPARE(view->currentObject(), form);
        QCOMPARE(view->tabForm()->count(), tabs);
        typeInto(*view, tab, qPrintable(entry), QStringLiteral("1000"));
        QCOMPARE(shown(*view, tab, qPrintable(shownBox)), shownText);
    }

    // A T90 the slips call for cannot be removed; the message names the slips.
    void exemptIncomeFormStaysWhileSlipsNeedIt()
    {
        auto view = openView();
        IndividualTaxData* me = view->family()->primary();
        static_cast<TaxData_Slip_T4*>(RvFixture::addSlip(me, SLIP_T4)->data)->box_71 = 1000.0;
        view->forwardTaxFormThere(FORM_T1);
        QVERIFY(calculateFamily(*view->family()));
        STRUCT_FORMDATA_ITEM_2004* t90 = me->GetFormDataItem(FORM_T90, 0, false);
        QVERIFY(t90);
        view->syncFolderView(true, false);
        view->folderView()->ShowItem(FROM_FORM, t90->id);
        QCOMPARE(view->currentObject(), t90->data);
        view->removeSelected();
        QCOMPARE(m_prompts->shown, QStringList{"This tax form can NOT be removed, because these tax slips need it: T4."});
        QVERIFY(me->HasForm(FORM_T90));
    }

    // T778's buttons: the copy to the spouse's T778 after a Yes, and the
    // dependants interview.
    void childCareButtons()
    {
        auto view = openView();
        CFamilyTaxData* family = view->family();
        auto* mine = family->primary()->GetFormData(FORM_T778, 0, true);
        auto* theirs = family->spouse()->GetFormData(FORM_T778, 0, true);
        QVERIFY(mine && theirs);
        *dynamic_cast<CFloatField*>(mine->findField("fld_kid_exp_2")) = 640.0;
        view->syncFolderView(true, false);
        view->folderView()->ShowItem(FROM_FORM, family->primary()->GetFormDataItem(FORM_T778, 0, false)->id);
        QCOMPARE(view->currentObject(), mine);
        m_prompts->answers.push_back(PromptService::No);
        clickOn(*view, 0, "btnSYNC_CCEXP_INFO");
        QCOMPARE(dynamic_cast<CFloatField*>(theirs->findField("fld_kid_exp_2"))->value(), 0.0);
        m_prompts->answers.push_back(PromptService::Yes);
        clickOn(*view, 0, "btnSYNC_CCEXP_INFO");
        QCOMPARE(dynamic_cast<CFloatField*>(theirs->findField("fld_kid_exp_2"))->value(), 640.0);
        QCOMPARE(m_prompts->shown.last(), QStringLiteral("Child care expenses are copied into your spouse's T778 form."));
        clickOn(*view, 0, "btnEDIT_DEP_INFO");
        QVERIFY(view->currentObject());
        QCOMPARE(view->currentObject(), family->primary()->GetWizData(TAXWIZARD_DEPENDANT, false));
    }

    void sharingRefusals()
    {
        auto view = openView();
        FolderView* tree = view->folderView();
        tree->ShowItem(FROM_FORM, view->family()->GetFormDataItem(FORM_T1, 0, false)->id);
        view->shareSelectedForm();
        view->unshareSelectedForm();  // not shared: nothing, no message
        tree->setCurrentItem(tree->slipsItem()->child(0));
        view->unshareSelectedSlip();  // not shared: nothing, no message
        QCOMPARE(m_prompts->shown, QStringList{"This tax form cannot be shared."});
        QCOMPARE(view->family()->primary()->forms.front()->sharedId, 0);
    }

    void singleReturnCannotShareOrSwitch()
    {
        RvFixture::usePluginFolder();
        auto family = std::make_unique<CFamilyTaxData>();
        NewReturnAnswers a;
        a.firstName = "Ann";
        a.lastName = "Lee";
        a.birthDate = QDate(1980, 1, 1);
        a.province = PROV_ON;
        family->NewData(a);
        RvFixture::addSlip(family->primary(), SLIP_T4);
        RecordingView owner(family.release(), QString(), 1, &m_host);
        Form_Return& view = *owner.form();
        QCOMPARE(view.personSelector()->count(), 1);
        FolderView* tree = view.folderView();
        tree->setCurrentItem(tree->formsItem()->child(0));
        view.unshareSelectedForm();
        QVERIFY(m_prompts->shown.isEmpty());
        view.shareSelectedForm();
        tree->setCurrentItem(tree->slipsItem()->child(0));
        view.unshareSelectedSlip();
        QCOMPARE(m_prompts->shown,
                 QStringList({"Sharing tax form/slip can only be processed in a coupled return file.",
                              "Sharing tax form/slip can only be done in a coupled return file."}));
    }

    void forwardEventGoesToTheForm_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("created");
        QTest::newRow("yes") << int(PromptService::Yes) << 1;
        QTest::newRow("no") << int(PromptService::No) << 0;
    }
    void forwardEventGoesToTheForm()
    {
        QFETCH(int, answer);
        QFETCH(int, created);
        auto view = openView();
        m_prompts->answers.push_back(PromptService::Answer(answer));
        BaseTaxPage* page = view->pages().front();
        EventForwardEdit ev(FORM_T657);
        QVERIFY(page->sendToOwner(ev));
        QVERIFY(m_prompts->shown.value(0).startsWith(QStringLiteral("Do you want to go to form [")));
        QCOMPARE(view->family()->primary()->GetCountOfForm(FORM_T657), created);
        if (created)
            QCOMPARE(view->currentObject(), view->family()->primary()->GetFormData(FORM_T657, 0, false));
    }

    // The T1 page asks its view to copy the mailing address to the spouse.
    void spouseAddressEventCopiesAndSays()
    {
        auto view = openView();
        TaxData_T1New* mine = view->family()->primary()->t1();
        mine->fld_Addr = "12 Rue Principale";
        T1SyncSpouseAddrEvent ev;
        QVERIFY(view->pages().front()->sendToOwner(ev));
        QCOMPARE(m_prompts->shown, QStringList{"Mailing address is copied into spouse's return!"});
        QCOMPARE(QString(view->family()->spouse()->t1()->fld_Addr.str()), QStringLiteral("12 Rue Principale"));
    }

    // The question names its buttons, Cancel the default: Enter keeps the return open.
    void closeAsksAboutChanges_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("choice"); // empty: Enter
        QTest::addColumn<int>("closes");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("questions");
        QTest::newRow("unchanged: no question") << false << "Save" << 1 << false << 0;
        QTest::newRow("changed, Enter") << true << "" << 0 << false << 1;
        QTest::newRow("changed, cancel") << true << "Cancel" << 0 << false << 1;
        QTest::newRow("changed, discard") << true << "Discard" << 1 << false << 1;
        QTest::newRow("changed, save") << true << "Save" << 1 << true << 1;
    }
    void closeAsksAboutChanges()
    {
        QFETCH(bool, edit);
        QFETCH(QString, choice);
        QFETCH(int, closes);
        QFETCH(bool, written);
        QFETCH(int, questions);
        auto view = openView();
        const QByteArray before = fileBytes(m_path);
        if (edit) {
            view->family()->primary()->t1()->fld_476 = 1000.0;
            view->onSignalCalc(view->family()->primary()->t1(), nullptr);
        }
        if (!choice.isEmpty())
            m_prompts->choices.push_back(choice);
        CString path;
        QCOMPARE(view->onCloseReturn(path), closes);
        QCOMPARE(m_prompts->shown.size(), questions);
        if (questions > 0) {
            const QString question = QStringLiteral("Do you want to save changed data to return file before closing?");
            QCOMPARE(m_prompts->shown, QStringList{question});
            QCOMPARE(m_prompts->buttons, (QList<QStringList>{{"Save", "Discard", "Cancel"}}));
            QCOMPARE(m_prompts->defaultChoices.value(question), QStringLiteral("Cancel"));
        }
        QCOMPARE(fileBytes(m_path) != before, written);
        if (written) {
            int result = -1;
            std::unique_ptr<CFamilyTaxData> back(CFamilyTaxData::serializeFromFile(m_path, result));
            QCOMPARE(result, 0);
            QCOMPARE(back->primary()->t1()->fld_476.value(), 1000.0);
            back->FreeData();
            QVERIFY(!view->isChanged());
        }
    }

    void closingAnUnsavedReturnAlwaysAsks()
    {
        auto family = RvFixture::makeCouple();
        RecordingView owner(family.release(), QString(), 2, &m_host);
        Form_Return& view = *owner.form();
        QCOMPARE(view.action()->text(), QStringLiteral("Return 2 - Untitled (unsaved)"));
        m_prompts->answers.push_back(PromptService::No);
        CString path;
        QCOMPARE(view.onCloseReturn(path), 0);
        QCOMPARE(m_prompts->shown.size(), 1);
    }

    // A save that fails keeps the view open and the edits in it.
    void closeWithAFailedSaveKeepsTheView()
    {
        auto view = openView();
        view->family()->primary()->t1()->fld_476 = 1000.0;
        QFileInfo gone(m_dir.filePath(QStringLiteral("no-such-folder/tremblay.r24")));
        view->setFilepath(&gone);
        m_prompts->choices.push_back(QStringLiteral("Save"));
        CString path;
        QCOMPARE(view->onCloseReturn(path), 0);
        QCOMPARE(m_prompts->kinds.last(), PromptService::Critical);
        QVERIFY(view->isChanged());
    }

    // An accepted filing whose save fails is reported, never passed over.
    void acceptedFilingSaveIsChecked()
    {
        auto view = openView();
        QVERIFY(view->recordFilingOutcome(true, QStringLiteral("Accepted 12345")));
        QVERIFY(m_prompts->shown.isEmpty());
        QCOMPARE(view->family()->primary()->t1()->fld_FileStatus.value(), 1);
        QVERIFY(!view->isChanged());

        QFileInfo gone(m_dir.filePath(QStringLiteral("no-such-folder/tremblay.r24")));
        view->setFilepath(&gone);
        QVERIFY(!view->recordFilingOutcome(true, QStringLiteral("Accepted 12346")));
        QCOMPARE(m_prompts->kinds.size(), 1);
        QCOMPARE(m_prompts->kinds.first(), PromptService::Critical);
        QVERIFY(m_prompts->shown.first().contains(QStringLiteral("so that it is not filed again")));
    }

    void reFileCopyLeavesTheOriginal()
    {
        auto view = openView();
        const QByteArray original = fileBytes(m_path);
        QString copy, why;
        QCOMPARE(view->saveReFileCopy(&copy, &why), 0);
        QVERIFY(copy != m_path);
        QVERIFY(copy.endsWith(QStringLiteral(".r24")));
        QVERIFY(QFileInfo::exists(copy));
        QCOMPARE(fileBytes(m_path), original);
        QString now;
        view->getFilepath(now);
        QCOMPARE(now, QDir::toNativeSeparators(copy));
        QFile::remove(copy);
    }

    // Answers the re-file terms (agreed and OK, or Cancel) and records their title and text.
    void answerReFileTerms(bool accept, QStringList* seen = nullptr)
    {
        DialogRunner::install([accept, seen](QDialog& d) {
            auto* terms = qobject_cast<DlgFilingTerm*>(&d);
            if (!terms)
                return int(QDialog::Rejected);
            if (seen)
                *seen << terms->windowTitle() << terms->termsText();
            terms->setAgreed(accept);
            terms->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            return terms->result();
        });
    }
    static QStringList reFileCopies(const QString& folder)
    {
        return QDir(folder).entryList({QStringLiteral("*_RF*.r24")}, QDir::Files);
    }

    // Every way the command stops before writing: the return, its file and
    // the view's path stay as they were.
    void reFilePreparationStops_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("bankrupt");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QString>("message");
        QTest::newRow("terms declined") << false << false << false << QString();
        QTest::newRow("not eligible") << true << true << false
                                      << "Re-File cannot change a return with regard to bankruptcy.";
        QTest::newRow("never saved") << true << false << true << "Please save current return to a file first!";
    }
    void reFilePreparationStops()
    {
        QFETCH(bool, accept);
        QFETCH(bool, bankrupt);
        QFETCH(bool, unsaved);
        QFETCH(QString, message);
        auto view = openView();
        TaxData_T1New* t1 = view->family()->primary()->t1();
        if (bankrupt) {
            t1->fld_bBankrupt = 1;
            t1->fld_BankruptDate = QDate(2024, 8, 1);
        }
        if (unsaved)
            view->setFilepath(nullptr);
        const QByteArray original = fileBytes(m_path);
        QString before;
        view->getFilepath(before);
        answerReFileTerms(accept);
        view->prepareReFile(QDateTime(QDate(2025, 3, 3), QTime(14, 5)));
        QCOMPARE(m_prompts->shown, message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(!t1->fld_ReFile.isChecked());
        QVERIFY(!view->family()->primary()->GetFormData(FORM_T1KS_REFILED, 0, false));
        QCOMPARE(fileBytes(m_path), original);
        QVERIFY(reFileCopies(m_dir.path()).isEmpty());
        QString after;
        view->getFilepath(after);
        QCOMPARE(after, before);
    }

    // The amended copy goes beside the original, named for the time; a name
    // taken already is never overwritten.
    void reFilePreparationWritesACopy_data()
    {
        QTest::addColumn<bool>("nameTaken");
        QTest::addColumn<QString>("copyName");
        QTest::newRow("name free") << false << "_RF2503031405.r24";
        QTest::newRow("name taken") << true << "_RF2503031405_2.r24";
    }
    void reFilePreparationWritesACopy()
    {
        QFETCH(bool, nameTaken);
        QFETCH(QString, copyName);
        auto view = openView();
        const QString stem = m_path.left(m_path.size() - 4);
        const QString copy = stem + copyName;
        const QString taken = stem + QStringLiteral("_RF2503031405.r24");
        if (nameTaken) {
            QFile f(taken);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("someone else's file");
        }
        const QByteArray original = fileBytes(m_path);
        QStringList seen;
        answerReFileTerms(true, &seen);
        view->prepareReFile(QDateTime(QDate(2025, 3, 3), QTime(14, 5)));

        QCOMPARE(seen.value(0), QStringLiteral("ReFile Restrictions"));
        QVERIFY(!seen.value(1).trimmed().isEmpty());
        QCOMPARE(m_prompts->shown,
                 QStringList{QStringLiteral("ReFile copied a new file named [%1] to handle amendment. Original file "
                                            "is untouched.")
                                 .arg(QDir::toNativeSeparators(copy))});
        QCOMPARE(fileBytes(m_path), original);
        if (nameTaken)
            QCOMPARE(fileBytes(taken), QByteArray("someone else's file"));
        QString now;
        view->getFilepath(now);
        QCOMPARE(now, QDir::toNativeSeparators(copy));
        QVERIFY(!view->isChanged());

        // The copy read back is the amended return.
        int result = -1;
        std::unique_ptr<CFamilyTaxData> read(CFamilyTaxData::serializeFromFile(copy, result));
        QVERIFY(read && result == 0);
        TaxData_T1New* t1 = read->primary()->t1();
        QVERIFY(t1->fld_ReFile.isChecked());
        QCOMPARE(t1->fld_FileStatus.value(), 2);
        QVERIFY(read->primary()->GetFormData(FORM_T1KS_REFILED, 0, false));
        for (const QString& name : reFileCopies(m_dir.path()))
            QFile::remove(m_dir.filePath(name));
    }

    // A copy that cannot be written leaves the return as it was, so that a
    // later save cannot put the amended return into the original file.
    void reFileCopyThatFailsChangesNothing()
    {
        auto view = openView();
        QFileInfo gone(m_dir.filePath(QStringLiteral("no-such-folder/tremblay.r24")));
        view->setFilepath(&gone);
        answerReFileTerms(true);
        view->prepareReFile(QDateTime(QDate(2025, 3, 3), QTime(14, 5)));
        QCOMPARE(m_prompts->kinds, QList<PromptService::Kind>{PromptService::Critical});
        QVERIFY(m_prompts->shown.first().contains(QStringLiteral("could not be written")));
        QString now;
        view->getFilepath(now);
        QCOMPARE(now, QDir::toNativeSeparators(gone.absoluteFilePath()));
        TaxData_T1New* t1 = view->family()->primary()->t1();
        QVERIFY(!t1->fld_ReFile.isChecked());
        QVERIFY(t1->fld_FileStatus.value() != 2);
        QVERIFY(!view->family()->primary()->GetFormData(FORM_T1KS_REFILED, 0, false));
    }

    // The fixture's T1 lacks an address, so validation finds messages; the
    // shown person's tab comes first.
    void validationListsTheMessages()
    {
        auto view = openView();
        QStringList rows;
        QString firstTab;
        int tabs = 0;
        DialogRunner::install([&](QDialog& d) {
            auto& dlg = dynamic_cast<DlgValidationMsgs&>(d);
            tabs = dlg.tabs()->count();
            firstTab = dlg.tabs()->tabText(0);
            rows = dlg.rowsOfTab(0);
            return int(QDialog::Accepted);
        });
        const int count = view->ValidateTaxReturn(1, true, false);
        QVERIFY(count > 0);
        QCOMPARE(tabs, 2);
        QCOMPARE(firstTab, QStringLiteral("Jean Tremblay"));
        QVERIFY(rows.value(0).startsWith(QStringLiteral("------- ")));
        QVERIFY(rows.contains(QStringLiteral("------- Tax Forms -------")));
        QVERIFY(!rows.filter(QStringLiteral("errors found")).isEmpty());
        QVERIFY(!rows.filter(QRegularExpression(QStringLiteral("^ 1 - \\S"))).isEmpty());

        // Filing stops at the same messages and sends nothing.
        tabs = 0;
        giveFilableSin(*view);
        view->fileElectronically(QDate(2025, 3, 1));
        QCOMPARE(tabs, 2);
        QVERIFY(m_prompts->shown.isEmpty());
    }

    // A message of a form or slip leads to it when activated, on the person
    // of its tab; the dialog closes.
    void activatingAMessageGoesToItsForm_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("person");
        QTest::newRow("shown person") << 0 << int(CFamilyTaxData::kPrimary);
        QTest::newRow("other person") << 1 << int(CFamilyTaxData::kSpouse);
    }

    void activatingAMessageGoesToItsForm()
    {
        QFETCH(int, tab);
        QFETCH(int, person);
        auto view = openView();
        QVariantList where;
        DialogRunner::install([&](QDialog& d) {
            auto& dlg = dynamic_cast<DlgValidationMsgs&>(d);
            QListWidget* list = dlg.listOfTab(tab);
            for (int i = 0; list && i < list->count(); ++i) {
                where = list->item(i)->data(Qt::UserRole).toList();
                if (!where.isEmpty() && where.value(0).toInt() == 2) {
                    emit list->itemActivated(list->item(i));
                    break;
                }
            }
            return dlg.result();
        });
        view->ValidateTaxReturn(1, false, false);
        QCOMPARE(where.size(), 4);
        QCOMPARE(view->family()->getCurIndv(), person);
        QCOMPARE(view->personSelector()->currentData().toInt(), person);
        int kind = -1, type = 0, id = 0;
        QVERIFY(view->folderView()->getSelectedData(kind, type, id));
        QCOMPARE(kind, int(FROM_FORM));
        QCOMPARE(type, where.value(1).toInt());
        QCOMPARE(id, where.value(2).toInt());
        QVERIFY(view->currentObject());
        QCOMPARE(view->currentObject()->type(), type);
    }

    // A T1 message naming its lines leads to the T1 with the tab of the first
    // line on top and that line's box focused; the message names the tab.
    void activatingAMessageGoesToItsBox()
    {
        auto view = openView();
        QVERIFY(view);
        // Line 25300 above the taxable capital gains of line 12700 (none).
        view->family()->primary()->t1()->fld_253 = 500.0;
        QString activated;
        DialogRunner::install([&](QDialog& d) {
            auto& dlg = dynamic_cast<DlgValidationMsgs&>(d);
            QListWidget* list = dlg.listOfTab(0);
            for (int i = 0; list && i < list->count(); ++i)
                if (list->item(i)->text().contains(QStringLiteral("Field 253"))) {
                    activated = list->item(i)->text();
                    emit list->itemActivated(list->item(i));
                    break;
                }
            return dlg.result();
        });
        view->ValidateTaxReturn(1, false, false);
        QVERIFY2(activated.endsWith(QStringLiteral("Field 253 can NOT be greater than field 127 on the Total Income "
                                                   "tab of T1.")),
                 qPrintable(activated));
        QCOMPARE(view->currentObject(), view->family()->primary()->t1());
        QWidget* tab = view->tabForm()->currentWidget();
        QWidget* box = tab ? tab->findChild<QWidget*>(QStringLiteral("fld_253")) : nullptr;
        QVERIFY2(box, qPrintable(view->tabForm()->tabText(view->tabForm()->currentIndex())));
        QCOMPARE(box->window()->focusWidget(), box);
    }

    // The real list, shown over the view on the screen: once a message is
    // activated and the list gone, the box it names has the keyboard, in view.
    void activatedMessageLeavesItsBoxReadyForTyping()
    {
        auto view = openView();
        QVERIFY(view);
        view.owner->resize(1366, 700);
        view.owner->show();
        QApplication::setActiveWindow(view.owner.get());
        QVERIFY(QTest::qWaitForWindowActive(view.owner.get()));
        view->family()->primary()->t1()->fld_253 = 500.0;
        bool activated = false;
        QTimer::singleShot(0, [&activated] {
            auto* dlg = qobject_cast<DlgValidationMsgs*>(QApplication::activeModalWidget());
            QListWidget* list = dlg ? dlg->listOfTab(0) : nullptr;
            for (int i = 0; list && i < list->count(); ++i)
                if (list->item(i)->text().contains(QStringLiteral("Field 253"))) {
                    activated = true;
                    emit list->itemActivated(list->item(i));
                    return;
                }
            if (dlg)
                dlg->reject();
        });
        view->ValidateTaxReturn(1, false, false);
        QVERIFY(activated);
        QCoreApplication::processEvents();
        auto* tab = qobject_cast<QScrollArea*>(view->tabForm()->currentWidget());
        QVERIFY(tab);
        auto* box = tab->findChild<QWidget*>(QStringLiteral("fld_253"));
        QVERIFY(box);
        QTRY_COMPARE(QApplication::focusWidget(), box);
        const QRect shown(box->mapTo(tab->viewport(), QPoint(0, 0)), box->size());
        QVERIFY2(tab->viewport()->rect().contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(shown.x())
                                                                        .arg(shown.y())
                                                                        .arg(shown.width())
                                                                        .arg(shown.height())));
    }

    // Schedule 3's questions are on its tab "Page 1": the message says so, and
    // activated while the schedule shows another tab it brings that tab up
    // with the question's answers focused.
    void scheduleThreeQuestionLeadsToItsTab()
    {
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &m_path);
        QVERIFY(family);
        STRUCT_FORMDATA_ITEM_2004* sch3 = family->primary()->GetFormDataItem(FORM_SCH3, 0, true);
        QVERIFY(sch3);
        OpenedView view{std::make_unique<RecordingView>(family, m_path, 1, &m_host)};
        view->folderView()->ShowItem(FROM_FORM, sch3->id);
        QCOMPARE(view->currentObject(), sch3->data);
        QTabWidget* tabs = view->tabForm();
        tabs->setCurrentIndex(tabs->count() - 1);
        QString activated;
        DialogRunner::install([&](QDialog& d) {
            auto& dlg = dynamic_cast<DlgValidationMsgs&>(d);
            QListWidget* list = dlg.listOfTab(0);
            for (int i = 0; list && i < list->count(); ++i)
                if (list->item(i)->text().contains(QStringLiteral("field 17905"))) {
                    activated = list->item(i)->text();
                    emit list->itemActivated(list->item(i));
                    break;
                }
            return dlg.result();
        });
        view->ValidateTaxReturn(1, false, false);
        QVERIFY2(activated.endsWith(QStringLiteral("Please answer the question on the Page 1 tab for field 17905.")),
                 qPrintable(activated));
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Page 1"));
        QWidget* focused = tabs->currentWidget()->window()->focusWidget();
        QVERIFY(focused);
        QVERIFY2(focused->objectName().startsWith(QStringLiteral("fld_17905_")), qPrintable(focused->objectName()));
    }

    // A message of the whole return about a field of another form than the
    // T1 leads to that form with the field's entry focused, not to the T1.
    void wholeReturnMessageLeadsToTheFormOfItsField()
    {
        CFamilyTaxData* family = RvFixture::openCouple(m_dir.path(), &m_path);
        QVERIFY(family);
        STRUCT_FORMDATA_ITEM_2004* sch3 = family->primary()->GetFormDataItem(FORM_SCH3, 0, true);
        QVERIFY(sch3);
        QVERIFY(family->primary()->GetFormData(FORM_T2091, 0, true));
        QVERIFY(family->primary()->GetFormData(FORM_T2091, 1, true));
        OpenedView view{std::make_unique<RecordingView>(family, m_path, 1, &m_host)};
        QString activated;
        DialogRunner::install([&](QDialog& d) {
            auto& dlg = dynamic_cast<DlgValidationMsgs&>(d);
            QListWidget* list = dlg.listOfTab(0);
            for (int i = 0; list && i < list->count(); ++i)
                if (list->item(i)->text().contains(QStringLiteral("17900 of Schedule 3"))) {
                    activated = list->item(i)->text();
                    emit list->itemActivated(list->item(i));
                    break;
                }
            return dlg.result();
        });
        view->ValidateTaxReturn(1, false, false);
        QVERIFY(!activated.isEmpty());
        QCOMPARE(view->currentObject(), sch3->data);
        QWidget* focused = view->tabForm()->currentWidget()->window()->focusWidget();
        QVERIFY(focused);
        QVERIFY2(focused->objectName().startsWith(QStringLiteral("fld_179")), qPrintable(focused->objectName()));
    }

    // A return that passes validation and may be filed: EFile builds the filing
    // document; a debug installation keeps a copy named after the filer,
    // readable by the user only, while it is sent, and removes it after.
    // Nothing is sent.
    void efileKeepsADebugCopyOfTheFilingDocument()
    {
        CFamilyTaxData* family = RvFixture::openSingleForFiling(m_dir.path(), &m_path);
        QVERIFY(family);
        QString seen, outcome, copyPath;
        QByteArray xml;
        QFileDevice::Permissions copyPermissions;
        const DebugFilingCopy* copyOf = nullptr;
        DialogRunner::install([&](QDialog& d) {
            if (auto* send = qobject_cast<CNetfileResultDlg*>(&d)) {
                copyPath = copyOf ? copyOf->path() : QString();
                QFile copy(copyPath);
                if (copy.open(QIODevice::ReadOnly)) {
                    xml = copy.readAll();
                    copyPermissions = copy.permissions();
                }
                send->sendButton()->click();
                return 0;
            }
            if (auto* shown = qobject_cast<DlgFilingResult*>(&d))
                outcome += shown->detailsText();
            if (auto* dlg = dynamic_cast<DlgValidationMsgs*>(&d))
                for (int t = 0; t < 2; ++t)
                    if (QListWidget* list = dlg->listOfTab(t))
                        for (int i = 0; i < list->count(); ++i)
                            seen += list->item(i)->text() + QLatin1Char('\n');
            return int(QDialog::Rejected);
        });
        Review::setEFilerSettingsSource([] { return Review::EFilerSettings{"A1B2C", "not-a-real-one"}; });
        QTemporaryDir run;
        Form_Return::filingCopyFolder() = [&run] { return run.path(); };
        {
            OpenedView view{std::make_unique<RecordingView>(family, m_path, 1, &m_host)};
            copyOf = &view->filingCopy();
            view->fileElectronically(QDate(2025, 3, 1));
            QVERIFY2(seen.isEmpty(), qPrintable(seen));
            QVERIFY2(outcome.contains("was not sent"), qPrintable(outcome));
            QVERIFY2(messagesTold().isEmpty(), qPrintable(messagesTold().join("|")));
            QVERIFY2(copyPath.endsWith(QString(view->family()->getCurIndvTaxData()->GetNetfileNameWithoutSuffix())
                                       + QStringLiteral("_2024.xml")),
                     qPrintable(copyPath));
            QVERIFY(!xml.isEmpty());
            QCOMPARE(copyPermissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
            QVERIFY(!QFile::exists(copyPath));
            // Every filing line of the T1 is in the document.
            NetfileGenObjParamStru t1Lines;
            view->family()->getCurIndvTaxData()->t1()->WriteNetfile(1, t1Lines);
            QVERIFY(!t1Lines.entries.empty());
            for (const auto& e : t1Lines.entries)
                QVERIFY2(xml.contains(QStringLiteral("<_%1>%2<").arg(e.code, 5, 10, QLatin1Char('0')).arg(e.text).toUtf8()),
                         qPrintable(QString::number(e.code)));
        }
        Form_Return::filingCopyFolder() = [] { return QString(); };
        Review::setEFilerSettingsSource({});
        QVERIFY(!QFile::exists(copyPath));
    }

    // EFile on a valid return against the local peer, with a second EFile
    // arriving while the first is on its way: sent once; the outcome shown,
    // and recorded only when the agency's answer was read.
    void efileSendsOnceAndShowsTheOutcome_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<int>("fileStatus");
        QTest::addColumn<QString>("confirmation");
        QTest::newRow("accepted") << EfileReplies::accepted() << "The confirmation number is [TN123456]" << 1 << "TN123456";
        QTest::newRow("rejected") << EfileReplies::rejected() << "Line 15000 is missing." << -1 << "code=18";
        QTest::newRow("processing error") << EfileReplies::processingError184() << "Error clue codes are [20250]" << -1 << "code=1840, clue=20250";
        QTest::newRow("peer markup shown as text")
            << EfileReplies::filingResponse("18", "<t1rsp:Rejection><t1rsp:EnglishMessage><t1rsp:MessageText>&lt;b&gt;"
                                                  "Line&lt;/b&gt; 15000 &lt;img src=x&gt;</t1rsp:MessageText>"
                                                  "</t1rsp:EnglishMessage></t1rsp:Rejection>")
            << "<b>Line</b> 15000 <img src=x>" << -1 << "code=18";
        QTest::newRow("malformed answer") << EfileReplies::accepted().left(120) << "it is not known" << -1 << "";
    }

    void efileSendsOnceAndShowsTheOutcome()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, shownText);
        QFETCH(int, fileStatus);
        QFETCH(QString, confirmation);
        const QString password = QStringLiteral("Ef<Pw&4420zz");
        TestSupport::AppFixture app;
        QCOMPARE(app.app->initServices(), 0);
        LocalHttpsPeer peer;
        peer.body = reply;
        LocalHttpsPeer::trustTestCertificate(true);
        app.app->config().EOLSERVER = QStringLiteral("127.0.0.1:%1").arg(peer.serverPort());
        QVERIFY(app.app->secretStore().write(QStringLiteral("BusinessEFilePassword"), password));

        CFamilyTaxData* family = RvFixture::openSingleForFiling(m_dir.path(), &m_path);
        QVERIFY(family);
        // The transmission dialog is sent with its send button; the result
        // dialog's heading and details are what the user reads.
        QStringList results;
        DialogRunner::install([&results](QDialog& d) {
            if (auto* send = qobject_cast<CNetfileResultDlg*>(&d)) {
                send->show();
                send->sendButton()->click();
                return 0;
            }
            if (auto* shown = qobject_cast<DlgFilingResult*>(&d))
                results << shown->heading() + QLatin1Char('\n') + shown->detailsText();
            return int(QDialog::Rejected);
        });
        Review::setEFilerSettingsSource([] { return Review::EFilerSettings{"A1B2C", "not-a-real-one"}; });
        {
            OpenedView view{std::make_unique<RecordingView>(family, m_path, 1, &m_host)};
            Form_Return* v = &*view;
            QTimer::singleShot(0, v, [v] { v->fileElectronically(QDate(2025, 3, 1)); });
            view->fileElectronically(QDate(2025, 3, 1));
            QCoreApplication::processEvents();
            QCOMPARE(peer.requests.size(), 1);
            QVERIFY(peer.requests.first().contains("<ef:PasswordID>Ef&lt;Pw&amp;4420zz</ef:PasswordID>"));
            QVERIFY2(results.size() == 1 && results.first().contains(shownText), qPrintable(results.join("|")));
            QVERIFY2(messagesTold().isEmpty(), qPrintable(messagesTold().join("|")));
            TaxData_T1New* t1 = view->family()->primary()->t1();
            QCOMPARE(t1->fld_FileStatus.value(), fileStatus);
            QCOMPARE(QString(t1->fld_ConfirmCode.str()), confirmation);
            // Accepted: saved; unknown: nothing changed.
            if (fileStatus == 1 || confirmation.isEmpty())
                QVERIFY(!view->isChanged());
            // The filing history of the run folder holds accepted filings only.
            QCOMPARE(TestSupport::readAll(app.app->runFolder() + "/efilelog.txt").contains("Confirmation: TN123456\n"),
                     fileStatus == 1);
        }
        Review::setEFilerSettingsSource({});
        for (const QString& folder : {app.root(), m_dir.path()})
            for (const QString& secret : {password, QStringLiteral("4420zz")})
                QVERIFY2(TestSupport::filesContaining(folder, secret).isEmpty(), qPrintable(secret));
        LocalHttpsPeer::restoreTrust();
    }

    // The transmission dialog shows whose return goes and takes a test case
    // number in debug mode only; Cancel sends nothing. Sent against the local
    // peer, an accepted return with CV indicator 2139 shows the verification
    // sentence, which the filing history does not keep.
    void efileTransmissionDialog_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("testCase");
        QTest::addColumn<bool>("send");
        QTest::addColumn<bool>("testCaseSent");
        QTest::newRow("cancel") << false << "" << false << false;
        QTest::newRow("debug off, test case typed") << false << "7" << true << false;
        QTest::newRow("debug on, no test case") << true << "" << true << false;
        QTest::newRow("debug on, test case 7") << true << "7" << true << true;
    }

    void efileTransmissionDialog()
    {
        QFETCH(bool, debug);
        QFETCH(QString, testCase);
        QFETCH(bool, send);
        QFETCH(bool, testCaseSent);
        TestSupport::AppFixture app;
        QCOMPARE(app.app->initServices(), 0);
        LocalHttpsPeer peer;
        peer.body = EfileReplies::accepted();
        LocalHttpsPeer::trustTestCertificate(true);
        app.app->config().EOLSERVER = QStringLiteral("127.0.0.1:%1").arg(peer.serverPort());
        app.app->config().MODEDEBUG = debug;
        QVERIFY(app.app->secretStore().write(debug ? QStringLiteral("BusinessEFilePasswordDbg")
                                                   : QStringLiteral("BusinessEFilePassword"),
                                             QStringLiteral("Pw-31x")));
        // The filing values follow the live settings, debug mode included.
        installDocumentSettingsSources(*app.app);
        CFamilyTaxData* family = RvFixture::openSingleForFiling(m_dir.path(), &m_path);
        QVERIFY(family);
        CString name, spouse;
        family->getFamilyFullName(name, spouse);
        QStringList seen, results;
        bool sendFieldVisible = !debug;
        CNetfileResultDlg* transmission = nullptr;
        bool closed = false, succeeded = !send;
        QString confirmation, message;
        DialogRunner::install([&](QDialog& d) {
            if (auto* dlg = qobject_cast<CNetfileResultDlg*>(&d)) {
                transmission = dlg;
                dlg->show();
                seen << dlg->windowTitle() << dlg->findChild<QLabel*>("lblResult")->text()
                     << dlg->sendButton()->text() << dlg->findChild<QLabel*>("lblMsg1")->text()
                     << dlg->findChild<QLabel*>("lblResult_2")->text();
                sendFieldVisible = dlg->testCaseField()->isVisible();
                dlg->testCaseField()->setText(testCase);
                (send ? dlg->sendButton() : dlg->cancelButton())->click();
                // What the view reads after the dialog closed.
                closed = !dlg->isVisible();
                succeeded = dlg->fileSucceeded;
                confirmation = dlg->confirmationText;
                message = dlg->resultMessage;
                return 0;
            }
            if (auto* shown = qobject_cast<DlgFilingResult*>(&d))
                results << shown->heading() + QLatin1Char('\n') + shown->detailsText() + QLatin1Char('\n')
                               + shown->bottomLine();
            return int(QDialog::Rejected);
        });
        Review::setEFilerSettingsSource([] { return Review::EFilerSettings{"A1B2C", "not-a-real-one"}; });
        {
            OpenedView view{std::make_unique<RecordingView>(family, m_path, 1, &m_host)};
            view->fileElectronically(QDate(2025, 3, 1));
            QVERIFY(transmission);
            QVERIFY(closed);
            QCOMPARE(succeeded, send);
            QCOMPARE(confirmation, send ? QStringLiteral("TN123456") : QString());
            QCOMPARE(message.contains("(E) 2139 - The CRA is performing"), send);
            QCOMPARE(seen.mid(0, 4), (QStringList{"EFile Tax Return to CRA", "EFile (by Tax Professional)",
                                                  "EFile Return", "This T1 EFile filing is only for " + QString(name)}));
            QVERIFY(!seen.value(4).isEmpty());
            QCOMPARE(sendFieldVisible, debug);
            QCOMPARE(peer.requests.size(), send ? 1 : 0);
            if (send)
                QCOMPARE(peer.requests.first().contains("<comm:TestCaseIdentifier>7</comm:TestCaseIdentifier>"),
                         testCaseSent);
            QCOMPARE(results.size(), send ? 1 : 0);
            TaxData_T1New* t1 = view->family()->primary()->t1();
            QCOMPARE(QString(t1->fld_ConfirmCode.str()), send ? QStringLiteral("TN123456") : QString());
            if (send) {
                QVERIFY2(results.first().startsWith("Efile is submitted successfully. Result code is [0]. The "
                                                    "confirmation number is [TN123456].\n"),
                         qPrintable(results.first()));
                QVERIFY2(results.first().contains("accepted.\n\n(E) 2139 - The CRA is performing pre-assessment"),
                         qPrintable(results.first()));
                QVERIFY(results.first().endsWith("Check filing log file (0)"));
                const QString log = TestSupport::readAll(app.app->runFolder() + "/efilelog.txt");
                QVERIFY(log.contains("Confirmation: TN123456\n"));
                QVERIFY(!log.contains("2139"));
            }
        }
        removeDocumentSettingsSources();
        for (const QString& folder : {app.root(), m_dir.path()})
            QVERIFY(TestSupport::filesContaining(folder, QStringLiteral("Pw-31x")).isEmpty());
        LocalHttpsPeer::restoreTrust();
    }

    // The result dialog opens only https links of the agency's host; the
    // file link names the local file.
    void filingResultLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("agency host") << "https://agency.example/help" << true;
        QTest::newRow("agency sub-host") << "https://www.agency.example/help" << true;
        QTest::newRow("plain http") << "http://agency.example/help" << false;
        QTest::newRow("other host") << "https://agency.example.evil.test/help" << false;
        QTest::newRow("user in address") << "https://me@agency.example/help" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
    }

    void filingResultLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        QList<QUrl> opened;
        auto keep = DlgFilingResult::linkOpener();
        DlgFilingResult::linkOpener() = [&opened](const QUrl& url) { opened << url; };
        DlgFilingResult dlg(QStringLiteral("Efile Filing Result"));
        dlg.setAgencyHost(QStringLiteral("agency.example"));
        dlg.setMsg(QStringLiteral("Heading\nsecond line"), QStringLiteral("<a href=\"%1\">x</a>").arg(link.toHtmlEscaped()),
                   QStringLiteral("Check filing result file"), QStringLiteral("/tmp/run <1>/efileresult.txt"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Efile Filing Result"));
        QCOMPARE(dlg.heading(), QStringLiteral("Heading\nsecond line"));
        QCOMPARE(dlg.followLink(QUrl(link)), opens);
        QCOMPARE(opened, opens ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
        QCOMPARE(dlg.fileLink(), QStringLiteral("<a href=\"file:///tmp/run%20%3C1%3E/efileresult.txt\">"
                                                "/tmp/run &lt;1&gt;/efileresult.txt</a>"));
        DlgFilingResult::linkOpener() = keep;
    }

    void filingSeasonGate_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("day before") << QDate(2025, 2, 23) << true;
        QTest::newRow("first day") << QDate(2025, 2, 24) << false;
    }
    void filingSeasonGate()
    {
        QFETCH(QDate, today);
        QFETCH(bool, stopped);
        auto view = openView();
        giveFilableSin(*view);
        bool validated = false;
        QString season;
        QUrl help;
        DialogRunner::install([&](QDialog& d) {
            if (auto* gate = qobject_cast<DlgMsgWithLink*>(&d)) {
                season = gate->windowTitle() + QLatin1Char('|') + gate->msg1();
                help = gate->link();
                return int(QDialog::Accepted);
            }
            validated = true;
            return int(QDialog::Accepted);
        });
        view->fileElectronically(today);
        QCOMPARE(validated, !stopped);
        QCOMPARE(season.startsWith(QStringLiteral("Quillora 2024|CRA NetFile/EFile for new tax season starts on (2025-02-24).")),
                 stopped);
        QCOMPARE(help.scheme() == QStringLiteral("https"), stopped);
    }

    // The engine prints one form by the id the tree knows it by, whatever
    // the form's place in the list (reordering changes the place only).
    void printItemsCarryTheRecordIds()
    {
        auto family = RvFixture::makeCouple();
        IndividualTaxData* person = family->primary();
        QVERIFY(person->forms.size() > 1);
        person->forms.reverse();
        const std::vector<PrintForm> items = Form_Return::printItems(*person);
        QCOMPARE(items.size(), person->forms.size() + person->slips.size());
        auto item = items.begin();
        for (const STRUCT_FORMDATA_ITEM_2004* f : person->forms) {
            QCOMPARE(item->data, f->data);
            QCOMPARE(item->id, f->id);
            ++item;
        }
        for (const STRUCT_SLIPDATA_ITEM_2004* s : person->slips) {
            QCOMPARE(item->data, s->data);
            QCOMPARE(item->id, s->id);
            ++item;
        }
        family->FreeData();
    }
};

QTEST_MAIN(TestFormReturn)
#include "tst_formreturn.moc"
