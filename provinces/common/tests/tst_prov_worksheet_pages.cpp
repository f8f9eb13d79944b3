// The shared worksheet pages of the provinces' credit lines: a dependant row
// that the user chooses, and one that only shows the dependant the
// calculation chose.
#include "CreditWorksheets.h"
#include "Dependants.h"
#include "ProvCreditWorksheets.h"
#include "ProvWorksheetPages.h"
#include "TaxDataForm.h"
#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A form with two dependants, Ann (record 1) and Ben (record 2).
struct TwoDependants
{
    DependantInfoStruct deps;
    CTaxData_Form form{ENUMTYPE_FORM(24)};
    TwoDependants()
    {
        deps.AllocData(2);
        deps.dependant(1)->setFirstName(QStringLiteral("Ann"));
        deps.dependant(2)->setFirstName(QStringLiteral("Ben"));
        form.SetDepInfo(&deps);
    }
};

} // namespace

class TestProvWorksheetPages : public QObject
{
    Q_OBJECT
private slots:
    void dependantChoice_data();
    void dependantChoice();
    void appendedPagesShowTheDependantOnly();
};

void TestProvWorksheetPages::dependantChoice_data()
{
    QTest::addColumn<bool>("canSelect");
    QTest::newRow("chosen on the page") << true;
    QTest::newRow("chosen by the calculation") << false;
}

// Ben is on the worksheet. Where the page may choose, picking Ann stores her
// and recalculates once; where the calculation chooses, the row shows Ben,
// cannot be changed, says where he comes from, and whatever moves the list
// stores nothing (also when the page is accepted).
void TestProvWorksheetPages::dependantChoice()
{
    QFETCH(bool, canSelect);
    TwoDependants family;
    CWSInfirmDepAmtData ws;
    ws.setDependants(&family.deps);
    ws.fld_depIndex = 2;
    WSInfirmDepAmt_Dep page(&ws, &family.form, nullptr);
    if (!canSelect)
        page.setCanSelDep(false, QStringLiteral("From Schedule 5."));
    page.syncData();
    auto* choice = page.findChild<QComboBox*>(QStringLiteral("fld_depIndex"));
    QVERIFY(choice);
    QVERIFY(choice->currentText().contains(QStringLiteral("Ben")));
    QCOMPARE(choice->isEnabled(), canSelect);
    QCOMPARE(choice->toolTip(), canSelect ? QString() : QStringLiteral("From Schedule 5."));

    QSignalSpy calc(&page, &PpgWizardPage::signalCalc);
    choice->setCurrentIndex(choice->findText(QStringLiteral("Ann"), Qt::MatchContains));
    page.validatePage();
    QCOMPARE(calc.count(), canSelect ? 1 : 0);
    QCOMPARE(ws.fld_depIndex.value(), canSelect ? 1 : 2);
}

// The pages of a line with a worksheet per dependant, appended with the
// calculation's source, all show only; without a source they all choose.
void TestProvWorksheetPages::appendedPagesShowTheDependantOnly()
{
    TwoDependants family;
    CWSDisabilityTransferAmtData worksheets[3];
    BaseTaxPage owner(1, &family.form, nullptr);
    std::list<PpgWizardPage*> pages;
    QCOMPARE(appendWorksheetPages<WS58480_DisabilityDepTransfer_tab1>(&owner, worksheets, pages,
                                                                      QStringLiteral("From line 31800.")),
             3);
    QCOMPARE(appendWorksheetPages<WS58480_DisabilityDepTransfer_tab1>(&owner, worksheets, pages), 6);
    int shownOnly = 0;
    for (PpgWizardPage* p : pages) {
        auto* choice = p->findChild<QComboBox*>(QStringLiteral("fld_depIndex"));
        QVERIFY(choice);
        shownOnly += choice->isEnabled() ? 0 : 1;
        QCOMPARE(p->parent(), &owner);
    }
    QCOMPARE(shownOnly, 3);
    QVERIFY(!pages.front()->findChild<QComboBox*>(QStringLiteral("fld_depIndex"))->isEnabled());
    QVERIFY(pages.back()->findChild<QComboBox*>(QStringLiteral("fld_depIndex"))->isEnabled());
}

QTEST_MAIN(TestProvWorksheetPages)
#include "tst_prov_worksheet_pages.moc"
