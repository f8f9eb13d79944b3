/*
 * Drives the new-return wizard without a user. Each test describes its answers, installs a runner
 * through WizardBase::setTestRunner and then triggers actionNew; the runner has finished by the
 * time trigger() comes back, so the checks follow directly. The runner must be in place before the
 * trigger. What it saw on the way is left in members of the test class, and the return that came
 * out is read from the window's front view. A rejected wizard shows up as no return at all.
 */
#include "MainWindowCase.h"
#include "CT1ComboBox.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "NewReturnBasic_Spouse.h"
#include "NewReturnBasic_tab1.h"
#include "WizardBase.h"
#include "DocTypes.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

// The "Create a new tax return" wizard behind the main window's New Return
// command, answered page by page as a user would, with the real Ontario plug-in.
class TestNewReturnWizard : public QObject, private AppTest::MainWindowCase
{
    Q_OBJECT

    struct Script
    {
        // The defaults describe a single-page taxpayer entry that passes: a last name and Ontario,
        // with no status clicked. A test sets just the answers it is about.
        QString last = QStringLiteral("Smith");
        int province = PROV_ON;
        int status = -1;        // radio button to click; -1 none
        QString spouseFirst, spouseLast;
        int spouseProvince = 0; // 0: leave the taxpayer's
        bool coupled = false;
        QStringList boxes;      // form check boxes to tick
    };

private:
    // Page ids in the order they were reached. A page that refuses Next is still in the list, as
    // its last entry.
    QList<int> m_visited;
    QStringList m_offered; // the form check boxes the last page showed

    // As typed by the user and left (the wizard is never shown, so no key reaches it).
    static void type(QWidget* page, const char* name, const QString& text)
    {
        // QVERIFY leaves this helper only, so after a missing field the test is marked failed but
        // the runner goes on to its next step.
        auto* edit = page->findChild<QLineEdit*>(QLatin1String(name));
        QVERIFY(edit);
        edit->setText(text);
        // setText clears the modified flag and does not emit editingFinished, so both are supplied
        // by hand, in this order: a slot on editingFinished can then already see the field as
        // edited.
        edit->setModified(true);
        emit edit->editingFinished();
    }

    // Installs a runner that fills each page the wizard shows from the script.
    void answer(const Script& s)
    {
        m_visited.clear();
        // The script is captured by value, so the runner keeps its own copy for the later trigger
        // and does not depend on the caller's variable.
        WizardBase::setTestRunner([this, s](WizardBase& wizard) {
            // The wizard has not been shown, so restart() is what puts it on its first page;
            // currentPage() is read straight afterwards.
            wizard.restart();
            // The longest route is 0, 1, 2, so five rounds are ample. The limit ends the run as
            // rejected if the pages should ever loop.
            for (int guard = 0; guard < 5; ++guard) {
                QWizardPage* page = wizard.currentPage();
                m_visited << wizard.currentId();
                switch (wizard.currentId()) {
                case 0:
                    type(page, "fld_FirstName", QStringLiteral("Ann"));
                    type(page, "fld_LastName", s.last);
                    type(page, "fld_sin", QStringLiteral("046454286"));
                    // The cast is unchecked: it relies on id 0 being the NewReturnBasic_tab1 page.
                    // Id 1 is tied to NewReturnBasic_Spouse in the same way.
                    static_cast<NewReturnBasic_tab1*>(page)->provinceList()->SetCurSelData(s.province);
                    if (s.status >= 0)
                        page->findChild<QRadioButton*>(QStringLiteral("fld_MaritalStatus_%1").arg(s.status))->click();
                    break;
                case 1:
                    type(page, "fld_FirstNameSpouse", s.spouseFirst);
                    type(page, "fld_LastNameSpouse", s.spouseLast);
                    type(page, "fld_sinSpouse", QStringLiteral("130692544"));
                    if (s.coupled)
                        page->findChild<QCheckBox*>(QStringLiteral("fld_Coupled"))->click();
                    if (s.spouseProvince)
                        static_cast<NewReturnBasic_Spouse*>(page)->provinceList()->SetCurSelData(s.spouseProvince);
                    break;
                case 2:
                    m_offered.clear();
                    // findChildren searches the whole page at any depth and does not look at
                    // visibility, so hidden boxes are listed too.
                    for (const QCheckBox* box : page->findChildren<QCheckBox*>())
                        m_offered << box->objectName();
                    for (const QString& box : s.boxes) {
                        // click() toggles, so a named box is expected to start unticked; one that
                        // starts ticked would end up off.
                        page->findChild<QCheckBox*>(box)->click();
                    }
                    // There is no Next from the last page, so its validation is called directly
                    // and decides the dialog result.
                    return wizard.validateCurrentPage() ? int(QDialog::Accepted) : int(QDialog::Rejected);
                }
                // next() stays on the same page when that page does not validate, so an unchanged
                // id is how a refusal is recognised.
                const int before = wizard.currentId();
                wizard.next();
                if (wizard.currentId() == before)
                    return int(QDialog::Rejected); // the page refused Next
            }
            return int(QDialog::Rejected);
        });
    }
    // Null when no return is in front, which is how the tests tell that nothing was created.
    CFamilyTaxData* created() const { return front() ? front()->family() : nullptr; }
    static int count(IndividualTaxData* p, int type) { return p->GetCountOfForm(ENUMTYPE_FORM(type)); }

private slots:
    // Runs before each test and each data row, so a return left by an earlier one cannot satisfy
    // created().
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // The wizard opens with the focus on the first name, and Tab goes through
    // the page in reading order.
    void wizardOpensOnTheFirstName()
    {
        QStringList order;
        WizardBase::setTestRunner([&order](WizardBase& wizard) {
            // Unlike the scripted tests, this one needs a visible, active window, because keyboard
            // focus exists only there. If activation fails, order stays empty and the comparison
            // below fails.
            wizard.show();
            QApplication::setActiveWindow(&wizard);
            if (!QTest::qWaitForWindowActive(&wizard))
                return int(QDialog::Rejected);
            for (int i = 0; i < 4; ++i) {
                QWidget* focus = QApplication::focusWidget();
                // The name is noted before Tab is pressed, so the first entry is the initial focus
                // and the fourth is reached after three Tabs.
                order << (focus ? focus->objectName() : QString());
                QTest::keyClick(focus ? focus : &wizard, Qt::Key_Tab);
            }
            wizard.hide();
            return int(QDialog::Rejected);
        });
        m_window->action(QStringLiteral("actionNew"))->trigger();
        QCOMPARE(order, (QStringList{"fld_FirstName", "fld_LastName", "fld_sin", "fld_dob"}));
    }

    void ontarioCoupleThroughTheWizard()
    {
        Script s;
        s.status = MARITAL_MARRIED;
        s.spouseFirst = QStringLiteral("Bo");
        s.spouseLast = QStringLiteral("Smith");
        s.coupled = true;
        s.boxes = QStringList{QStringLiteral("fld_bSch3"),  QStringLiteral("fld_bSch6"),  QStringLiteral("fld_bSch7"),
                              QStringLiteral("fld_bSch11"), QStringLiteral("fld_bT2125"), QStringLiteral("fld_bT1DD")};
        answer(s);
        m_window->findChild<QAction*>(QStringLiteral("actionNew"))->trigger();
        QCOMPARE(m_visited, (QList<int>{0, 1, 2}));
        CFamilyTaxData* family = created();
        QVERIFY(family);
        QVERIFY(family->IsCoupledReturn());
        IndividualTaxData* me = family->primary();
        IndividualTaxData* sp = family->spouse();
        // The script leaves the spouse's province alone, so Ontario here comes from the taxpayer's
        // page.
        QCOMPARE(sp->province, int(PROV_ON));
        QCOMPARE(QString(sp->t1()->fld_FirstName.str()), QStringLiteral("Bo"));
        // The link runs both ways: the spouse's T1 carries the number typed on the taxpayer's
        // page.
        QCOMPARE(QString(sp->t1()->fld_SinNumOfSpouse.str()), QStringLiteral("046454286"));
        // The script enters no birth date, so this is the date the return holds when the field is
        // left untouched.
        QCOMPARE(sp->t1()->fld_DOB.date(), QDate(1980, 1, 1));
        // Ticked forms: Schedule 3, T2125 and T1DD for the taxpayer only; Schedules 7,
        // 11 and 6 for both, and Schedule 2 for both as a couple.
        for (int type : {4, 125, 52}) {
            QCOMPARE(count(me, type), 1);
            QCOMPARE(count(sp, type), 0);
        }
        // Form type numbers are not schedule numbers: type 3 is Schedule 2, while Schedule 3 is
        // type 4 in the loop above.
        for (int type : {7, 11, 3, 119}) {
            QCOMPARE(count(me, type), 1);
            QCOMPARE(count(sp, type), 1);
        }
    }

    void businessStatementThroughTheWizard()
    {
        Script s;
        s.boxes = QStringList{QStringLiteral("fld_bT2125")};
        answer(s);
        m_window->findChild<QAction*>(QStringLiteral("actionNew"))->trigger();
        CFamilyTaxData* family = created();
        QVERIFY(family);
        QCOMPARE(count(family->primary(), FORM_T2125), 1);
        // The box must add the plain statement only, not the commission variant as well.
        QCOMPARE(count(family->primary(), FORM_T2125_COMMISSION), 0);
        QCOMPARE(count(family->primary(), FORM_T776), 0);
        QVERIFY(m_offered.contains(QStringLiteral("fld_bT2125")));
        QVERIFY(m_offered.contains(QStringLiteral("fld_bT776")));
    }

    // A couple's return with the rental box: a rental statement for each spouse.
    void rentalStatementThroughTheWizard()
    {
        Script s;
        s.status = MARITAL_MARRIED;
        s.spouseFirst = QStringLiteral("Bo");
        s.spouseLast = QStringLiteral("Smith");
        s.coupled = true;
        s.boxes = QStringList{QStringLiteral("fld_bT776")};
        answer(s);
        m_window->findChild<QAction*>(QStringLiteral("actionNew"))->trigger();
        CFamilyTaxData* family = created();
        QVERIFY(family);
        QCOMPARE(count(family->primary(), FORM_T776), 1);
        QCOMPARE(count(family->spouse(), FORM_T776), 1);
        QCOMPARE(count(family->primary(), FORM_T2125), 0);
    }

    void statusDecidesTheSpousePage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<int>("schedule2");
        QTest::newRow("none chosen") << -1 << QList<int>{0, 2} << 0;
        QTest::newRow("single") << int(MARITAL_SINGLE) << QList<int>{0, 2} << 0;
        // A spouse can be described without a joint return: page 1 is visited and Schedule 2
        // added, but the Coupled box stays unticked.
        QTest::newRow("common-law, not coupled") << int(MARITAL_COMMONLAW) << QList<int>{0, 1, 2} << 1;
    }
    void statusDecidesTheSpousePage()
    {
        QFETCH(int, status);
        QFETCH(QList<int>, pages);
        QFETCH(int, schedule2);
        Script s;
        s.status = status;
        s.spouseFirst = QStringLiteral("Cy");
        s.spouseLast = QStringLiteral("Lee");
        answer(s);
        m_window->findChild<QAction*>(QStringLiteral("actionNew"))->trigger();
        QCOMPARE(m_visited, pages);
        CFamilyTaxData* family = created();
        QVERIFY(family);
        QVERIFY(!family->IsCoupledReturn());
        TaxData_T1New* t1 = family->primary()->t1();
        // With no button clicked the stored status must remain -1, the same value the script uses
        // for none.
        QCOMPARE(int(t1->fld_nMaritalStatus), status);
        QCOMPARE(count(family->primary(), 3), schedule2);
        // Every row scripts the name Lee, but it is typed only if page 1 comes up. For a single
        // taxpayer the route is 0, 2 and the field stays empty.
        QCOMPARE(QString(t1->fld_LastNameOfSpouse.str()), schedule2 ? QStringLiteral("Lee") : QString());
    }

    void pagesRefuseIncompleteEntries_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("province");
        QTest::addColumn<QString>("spouseLast");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("last name of blanks") << QStringLiteral("   ") << int(PROV_ON) << QString() << QList<int>{0};
        QTest::newRow("no province") << QStringLiteral("Smith") << 0 << QString() << QList<int>{0};
        QTest::newRow("spouse without last name") << QStringLiteral("Smith") << int(PROV_ON) << QString()
                                                  << QList<int>{0, 1};
    }
    void pagesRefuseIncompleteEntries()
    {
        QFETCH(QString, last);
        QFETCH(int, province);
        QFETCH(QString, spouseLast);
        QFETCH(QList<int>, pages);
        Script s;
        s.last = last;
        s.province = province;
        // Married in every row, so that page 1 follows once page 0 accepts; the third row needs
        // this to be refused there, giving 0, 1.
        s.status = MARITAL_MARRIED;
        s.spouseFirst = QStringLiteral("Di");
        s.spouseLast = spouseLast;
        answer(s);
        m_window->findChild<QAction*>(QStringLiteral("actionNew"))->trigger();
        QCOMPARE(m_visited, pages);
        QVERIFY(!created());
        // These refusals are silent, unlike the unsupported province, which raises a message.
        QVERIFY(m_prompts->shown.isEmpty());
    }

    void spouseProvinceStartsAsTheTaxpayers()
    {
        // Stays -1 if the runner never gets to page 1, so the comparison fails instead of passing
        // by chance.
        int shown = -1;
        WizardBase::setTestRunner([&](WizardBase& wizard) {
            wizard.restart();
            type(wizard.currentPage(), "fld_LastName", QStringLiteral("Smith"));
            type(wizard.currentPage(), "fld_sin", QStringLiteral("046454286"));
            static_cast<NewReturnBasic_tab1*>(wizard.currentPage())->provinceList()->SetCurSelData(PROV_AB);
            // A status that brings up the spouse page is needed; with none chosen the wizard goes
            // from 0 to 2.
            wizard.currentPage()->findChild<QRadioButton*>(QStringLiteral("fld_MaritalStatus_0"))->click();
            wizard.next();
            if (wizard.currentId() != 1)
                return int(QDialog::Rejected);
            // Read before anything on the page is touched, so it is the preset value. Rejecting
            // afterwards is enough, since no return is needed.
            shown = static_cast<NewReturnBasic_Spouse*>(wizard.currentPage())->provinceList()->currentData().toInt();
            return int(QDialog::Rejected);
        });
        m_window->findChild<QAction*>(QStringLiteral("actionNew"))->trigger();
        QCOMPARE(shown, int(PROV_AB));
    }

    void quebecSpouseIsRefused()
    {
        Script s;
        s.status = MARITAL_MARRIED;
        s.spouseFirst = QStringLiteral("Fe");
        s.spouseLast = QStringLiteral("Smith");
        s.coupled = true;
        s.spouseProvince = PROV_QC;
        answer(s);
        m_window->findChild<QAction*>(QStringLiteral("actionNew"))->trigger();
        QVERIFY(!created());
        // Comparing the whole list also proves that the message appears exactly once.
        QCOMPARE(m_prompts->shown, QStringList{QStringLiteral("Tax Province is not supported!")});
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
APP_TEST_MAIN(TestNewReturnWizard)
#include "tst_newreturnwizard.moc"
