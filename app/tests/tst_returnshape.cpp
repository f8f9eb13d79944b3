#include "MainWindowCase.h"
#include "CT1ComboBox.h"
#include "DialogRunner.h"
#include "DocTypes.h"
#include "DlgChangeProv_tab1.h"
#include "DlgCoupleReturn_tab1.h"
#include "DlgDeCoupleReturn.h"
#include "FormCatalog.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "StringLineEdit.h"
#include "WizardBase.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

// Changing a return's province, joining two single returns into a couple's
// and taking a couple's return apart again, through the main window's commands
// and the real Ontario and Alberta plug-ins.
class TestReturnShape : public QObject, private AppTest::MainWindowCase
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString fixture(const QString& name, const QString& first, ENUMTYPE_PROVINCE province = PROV_ON,
                    const std::function<void(CFamilyTaxData&)>& more = {})
    {
        const QString path = m_dir.filePath(name);
        return AppTest::writeReturnIn(province, path, first, name.section('.', 0, 0), more) ? path : QString();
    }
    void trigger(const char* name) { m_window->findChild<QAction*>(QLatin1String(name))->trigger(); }

    // Answers the Change Tax Province wizard: the province, both spouses or not;
    // false from Finish is kept in finished.
    void answerProvince(int province, bool both, bool* finished = nullptr)
    {
        WizardBase::setTestRunner([=](WizardBase& wizard) {
            auto* page = wizard.findChild<DlgChangeProv_tab1*>();
            page->provinceList()->SetCurSelData(province);
            page->findChild<QRadioButton*>(both ? QStringLiteral("fld_ChgBoth_0") : QStringLiteral("fld_ChgBoth_1"))
                ->click();
            const bool ok = wizard.validateCurrentPage();
            if (finished)
                *finished = ok;
            return ok ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    static bool holdsFormOf(IndividualTaxData* person, int province)
    {
        for (const auto* item : person->forms)
            if (FormCatalog::formProvince(item->type) == province)
                return true;
        return false;
    }
    // Couples the two files through the wizard page as the user fills it.
    void coupleThroughWizard(const QString& first, const QString& second)
    {
        WizardBase::setTestRunner([=](WizardBase& wizard) {
            auto* page = wizard.findChild<DlgCoupleReturn_tab1*>();
            page->firstBox()->setText(first);
            page->secondBox()->setText(second);
            return wizard.validateCurrentPage() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        trigger("actionCouple_Returns_2to1");
    }
    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void ontarioReturnMovesToAlberta()
    {
        QVERIFY(m_window->openReturnFile(fixture(QStringLiteral("ann.r24"), QStringLiteral("Ann"))));
        IndividualTaxData* person = front()->family()->primary();
        QVERIFY(holdsFormOf(person, PROV_ON));
        answerProvince(PROV_AB, true);
        trigger("actionChange_Tax_Province");
        person = front()->family()->primary();
        QCOMPARE(person->province, int(PROV_AB));
        QVERIFY(!holdsFormOf(person, PROV_ON));
        QVERIFY(holdsFormOf(person, PROV_AB));
        QVERIFY(m_prompts->shown.contains(
            QStringLiteral("The tax return is moved to the new province. Save the return to keep the change.")));
        // The view shows the moved return again and it counts as changed.
        QCOMPARE(front()->currentObject(), front()->family()->primary()->t1());
        QVERIFY(front()->isChanged());
    }

    // An Ontario return moved to a province, a page of that plug-in's form on
    // screen (its last tab), then moved on: the page closes before the
    // plug-in goes (the saved copy of the return does not hold it) and the T1 shows.
    void provinceChangesWithAProvincialPageShown_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("AB to MB") << int(PROV_AB) << int(PROV_MB);
        QTest::newRow("AB to SK") << int(PROV_AB) << int(PROV_SK);
        QTest::newRow("NS to NB") << int(PROV_NS) << int(PROV_NB);
        QTest::newRow("NB to ON") << int(PROV_NB) << int(PROV_ON);
        QTest::newRow("NL to PE") << int(PROV_NL) << int(PROV_PE);
        QTest::newRow("PE to BC") << int(PROV_PE) << int(PROV_BC);
        QTest::newRow("YT to NT") << int(PROV_YT) << int(PROV_NT);
        QTest::newRow("NT to NU") << int(PROV_NT) << int(PROV_NU);
        QTest::newRow("NU to NL") << int(PROV_NU) << int(PROV_NL);
    }
    void provinceChangesWithAProvincialPageShown()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QVERIFY(m_window->openReturnFile(fixture(QStringLiteral("pat.r24"), QStringLiteral("Pat"))));
        Form_Return* view = front();
        answerProvince(from, true);
        trigger("actionChange_Tax_Province");
        IndividualTaxData* person = view->family()->primary();
        QCOMPARE(person->province, from);
        CTaxData_Form* shown = nullptr;
        for (const auto* item : person->forms) {
            if (FormCatalog::formProvince(item->type) == from && item->data
                && int(view->showTaxForm(0, item->data)) > 0) {
                shown = item->data;
                break;
            }
        }
        QVERIFY2(shown, "no form of the plug-in shows a page");
        view->tabForm()->setCurrentIndex(view->tabForm()->count() - 1);
        answerProvince(to, true);
        trigger("actionChange_Tax_Province");
        // What the event loop would delete next is deleted now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        person = view->family()->primary();
        QCOMPARE(person->province, to);
        QVERIFY(!holdsFormOf(person, from));
        QCOMPARE(view->currentObject(), person->t1());
        QVERIFY(view->tabForm()->count() > 0);
    }

    void refusedProvinceLeavesTheReturnAlone_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<QString>("message");
        QTest::newRow("Quebec has no plug-in") << int(PROV_QC) << QStringLiteral("Tax Province is not supported!");
        QTest::newRow("the same province") << int(PROV_ON) << QStringLiteral("Tax return province is not changed!");
    }
    void refusedProvinceLeavesTheReturnAlone()
    {
        QFETCH(int, province);
        QFETCH(QString, message);
        QVERIFY(m_window->openReturnFile(fixture(QStringLiteral("bob.r24"), QStringLiteral("Bob"))));
        const int forms = int(front()->family()->primary()->forms.size());
        answerProvince(province, true);
        trigger("actionChange_Tax_Province");
        IndividualTaxData* person = front()->family()->primary();
        QCOMPARE(m_prompts->shown, QStringList{message});
        QCOMPARE(person->province, int(PROV_ON));
        QCOMPARE(int(person->forms.size()), forms);
        QVERIFY(holdsFormOf(person, PROV_ON));
        QVERIFY(!front()->isChanged());
    }

    void finishNeedsAProvince()
    {
        QVERIFY(m_window->openReturnFile(fixture(QStringLiteral("cy.r24"), QStringLiteral("Cy"))));
        bool finished = true;
        answerProvince(0, true, &finished);
        trigger("actionChange_Tax_Province");
        QVERIFY(!finished);
        QVERIFY(m_prompts->shown.isEmpty());
        QCOMPARE(front()->family()->primary()->province, int(PROV_ON));
    }

    // Spouses living in different provinces each leave their own province; the
    // move counts as a change although the person on view is there already.
    void bothSpousesMoveFromTheirOwnProvinces()
    {
        const QString on = fixture(QStringLiteral("dan.r24"), QStringLiteral("Dan"));
        const QString ab = fixture(QStringLiteral("eve.r24"), QStringLiteral("Eve"), PROV_AB);
        QVERIFY(m_window->coupleReturnFiles(on, ab));
        Form_Return* view = front();
        view->personSelector()->setCurrentIndex(1);
        QCOMPARE(view->family()->getCurIndvTaxData()->province, int(PROV_AB));
        answerProvince(PROV_AB, true);
        trigger("actionChange_Tax_Province");
        for (IndividualTaxData* p : {view->family()->primary(), view->family()->spouse()}) {
            QCOMPARE(p->province, int(PROV_AB));
            QVERIFY(!holdsFormOf(p, PROV_ON));
            QVERIFY(holdsFormOf(p, PROV_AB));
        }
    }

    void currentOnlyMovesThePersonOnView()
    {
        const QString a = fixture(QStringLiteral("fay.r24"), QStringLiteral("Fay"));
        const QString b = fixture(QStringLiteral("gus.r24"), QStringLiteral("Gus"));
        QVERIFY(m_window->coupleReturnFiles(a, b));
        Form_Return* view = front();
        view->personSelector()->setCurrentIndex(1);
        answerProvince(PROV_AB, false);
        trigger("actionChange_Tax_Province");
        QCOMPARE(view->family()->spouse()->province, int(PROV_AB));
        QCOMPARE(view->family()->primary()->province, int(PROV_ON));
        QVERIFY(holdsFormOf(view->family()->primary(), PROV_ON));
    }

    // Coupled and taken apart again: the files are never written and the
    // person kept has their own data.
    void coupleAndDeCoupleKeepEachFilesData()
    {
        const QString a = fixture(QStringLiteral("hal.r24"), QStringLiteral("Hal"), PROV_ON,
                                  [](CFamilyTaxData& f) { f.primary()->GetFormData(DocForm::Sch7, 0, true); });
        const QString b = fixture(QStringLiteral("ivy.r24"), QStringLiteral("Ivy"), PROV_ON,
                                  [](CFamilyTaxData& f) { f.primary()->GetFormData(DocForm::Sch3, 0, true); });
        const QByteArray beforeA = bytesOf(a), beforeB = bytesOf(b);
        coupleThroughWizard(a, b);
        Form_Return* view = front();
        QVERIFY(view);
        CFamilyTaxData* family = view->family();
        QVERIFY(family->IsCoupledReturn());
        QVERIFY(!view->hasFileToSave());
        CString name;
        family->spouse()->getFedStringClaimed(17, name);
        QCOMPARE(QString(name), QStringLiteral("Ivy ivy"));
        QCOMPARE(family->spouse()->GetCountOfForm(DocForm::Sch3), 1);
        QCOMPARE(family->primary()->GetCountOfForm(DocForm::Sch3), 0);
        QCOMPARE(family->primary()->GetCountOfForm(DocForm::Sch7), 1);
        QCOMPARE(bytesOf(a), beforeA);
        QCOMPARE(bytesOf(b), beforeB);

        // Ivy's Schedule 3 shared with Hal: Ivy's record holds a twin link.
        family->setCurIndv(CFamilyTaxData::kSpouse);
        family->ShareTaxFormWithSpouse(family->GetFormData(DocForm::Sch3, 0, false));
        family->setCurIndv(CFamilyTaxData::kPrimary);
        QVERIFY(family->spouse()->GetFormDataItem(DocForm::Sch3, 0, false)->sharedId > 0);
        DialogRunner::install([](QDialog& d) {
            auto& dlg = dynamic_cast<DlgDeCoupleReturn&>(d);
            dlg.personList()->setCurrentIndex(1);
            dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return dlg.result();
        });
        const ENUM_MultiProvsTaxMgrMode mode = family->mode;
        trigger("actionDe_Couple_Return_1to2");
        family = view->family();
        QVERIFY(!family->IsCoupledReturn());
        QCOMPARE(family->getCurIndv(), int(CFamilyTaxData::kPrimary));
        family->primary()->getFedStringClaimed(17, name);
        QCOMPARE(QString(name), QStringLiteral("Ivy ivy"));
        QCOMPARE(family->primary()->GetCountOfForm(DocForm::Sch3), 1);
        // Hal's twin and his own statement went with him.
        QCOMPARE(family->primary()->GetCountOfForm(DocForm::Sch7), 0);
        QCOMPARE(family->mode, mode);
        for (const auto* item : family->primary()->forms)
            QCOMPARE(item->sharedId, 0);
        for (const auto* item : family->primary()->slips)
            QCOMPARE(item->sharedId, 0);
        QVERIFY(!view->hasFileToSave());
        QCOMPARE(view->personSelector()->count(), 1);
        QCOMPARE(bytesOf(a), beforeA);
    }

    void deCoupleKeepingThePrimaryEmptiesTheSpouse()
    {
        const QString a = fixture(QStringLiteral("jo.r24"), QStringLiteral("Jo"));
        const QString b = fixture(QStringLiteral("ken.r24"), QStringLiteral("Ken"));
        QVERIFY(m_window->coupleReturnFiles(a, b));
        DialogRunner::install([](QDialog& d) {
            d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return d.result();
        });
        trigger("actionDe_Couple_Return_1to2");
        CFamilyTaxData* family = front()->family();
        QVERIFY(!family->IsCoupledReturn());
        CString name;
        family->primary()->getFedStringClaimed(17, name);
        QCOMPARE(QString(name), QStringLiteral("Jo jo"));
        QVERIFY(family->spouse()->forms.empty());
    }

    // A couple's return opened from its file, then taken apart: the title bar
    // no longer names that file, since the single return is saved as a new one.
    void deCoupleRenamesTheWindow()
    {
        const QString path = m_dir.filePath(QStringLiteral("duo.r24"));
        {
            CFamilyTaxData couple;
            NewReturnAnswers answers = AppTest::answersFor(QStringLiteral("Di"), QStringLiteral("Duo"));
            answers.maritalStatus = MARITAL_MARRIED;
            answers.coupleReturn = true;
            answers.spouseFirstName = CString(QStringLiteral("Do"));
            answers.spouseLastName = CString(QStringLiteral("Duo"));
            answers.spouseBirthDate = QDate(1981, 2, 2);
            answers.spouseProvince = PROV_ON;
            couple.NewData(answers);
            QVERIFY(couple.saveToFile(path));
            couple.FreeData();
        }
        QVERIFY(m_window->openReturnFile(path));
        QVERIFY(m_window->windowTitle().contains(QStringLiteral("duo.r24")));
        DialogRunner::install([](QDialog& d) {
            d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return d.result();
        });
        trigger("actionDe_Couple_Return_1to2");
        QVERIFY(!front()->family()->IsCoupledReturn());
        QVERIFY2(!m_window->windowTitle().contains(QStringLiteral("duo.r24")), qPrintable(m_window->windowTitle()));
        QVERIFY(m_window->windowTitle().endsWith(front()->getTitle()));
    }

    void deCoupleCancelledChangesNothing()
    {
        QVERIFY(m_window->coupleReturnFiles(fixture(QStringLiteral("lu.r24"), QStringLiteral("Lu")),
                                            fixture(QStringLiteral("mo.r24"), QStringLiteral("Mo"))));
        DialogRunner::install([](QDialog&) { return int(QDialog::Rejected); });
        trigger("actionDe_Couple_Return_1to2");
        QVERIFY(front()->family()->IsCoupledReturn());
        QCOMPARE(front()->personSelector()->count(), 2);
    }

    void coupleRefusals_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("same file") << QStringLiteral("ned.r24")
                                   << QStringLiteral("The two return files are the same file, Couple return failed.");
        QTest::newRow("already a couple")
            << QStringLiteral("pair.r24")
            << QStringLiteral("Second return file already holds a coupled return, Couple return failed.");
        QTest::newRow("damaged") << QStringLiteral("bad.r24")
                                 << QStringLiteral("Second return file cannot be read properly, Couple return failed.");
    }
    void coupleRefusals()
    {
        QFETCH(QString, second);
        QFETCH(QString, message);
        const QString first = fixture(QStringLiteral("ned.r24"), QStringLiteral("Ned"));
        {
            CFamilyTaxData couple;
            NewReturnAnswers answers = AppTest::answersFor(QStringLiteral("Pa"), QStringLiteral("Pair"));
            answers.maritalStatus = MARITAL_MARRIED;
            answers.coupleReturn = true;
            answers.spouseFirstName = CString(QStringLiteral("Pb"));
            answers.spouseLastName = CString(QStringLiteral("Pair"));
            answers.spouseBirthDate = QDate(1981, 2, 2);
            answers.spouseProvince = PROV_ON;
            couple.NewData(answers);
            QVERIFY(couple.IsCoupledReturn());
            QVERIFY(couple.saveToFile(m_dir.filePath(QStringLiteral("pair.r24"))));
            couple.FreeData();
        }
        QFile bad(m_dir.filePath(QStringLiteral("bad.r24")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(bytesOf(first).left(40));
        bad.close();
        m_prompts->shown.clear();
        QVERIFY(!m_window->coupleReturnFiles(first, m_dir.filePath(second)));
        QVERIFY(!m_prompts->shown.isEmpty());
        QCOMPARE(m_prompts->shown.last(), message);
        QCOMPARE(m_window->openReturnCount(), 0);
    }

    void couplePageNeedsTwoExistingFiles_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("both empty") << QString() << QString();
        QTest::newRow("one empty") << QStringLiteral("q.r24") << QString();
        QTest::newRow("a folder") << QStringLiteral("q.r24") << QStringLiteral(".");
        QTest::newRow("trailing blank") << QStringLiteral("q.r24") << QStringLiteral("q.r24 ");
    }
    void couplePageNeedsTwoExistingFiles()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        fixture(QStringLiteral("q.r24"), QStringLiteral("Q"));
        auto in = [&](const QString& p) { return p.isEmpty() ? p : m_dir.filePath(p); };
        DlgCoupleReturn_tab1 page(nullptr, nullptr);
        page.firstBox()->setText(in(first));
        page.secondBox()->setText(in(second));
        QVERIFY(!page.validatePage());
        QCOMPARE(m_prompts->shown,
                 QStringList{QStringLiteral("Please make sure both return files exist in the given file path")});
    }
};

APP_TEST_MAIN(TestReturnShape)
#include "tst_returnshape.moc"
