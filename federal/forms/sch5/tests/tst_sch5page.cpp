// The Schedule 5 page: the dependant selectors and the choices the return
// allows.
#include "Dependants.h"
#include "PageChecks.h"
#include "schedules/TaxData_Sch5.h"
#include <QComboBox>
#include <QLabel>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(CTaxData_Form*)

using namespace PageChecks;

namespace {
int bindings(const BaseTaxPage& p)
{
    return p.m_mapFloatEditToField.size() + p.m_mapStringEditToField.size() + p.m_mapCheckBoxToField.size()
        + p.m_mapRadioGroupToField.size() + p.m_mapComboBoxToField.size() + p.m_mapDateEditToField.size();
}
} // namespace

class TestSch5Page : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CTaxData_Form*>("CTaxData_Form*"); }

    // Every entry is bound; a return without dependants offers only "none".
    void everyEntryIsBound()
    {
        TaxData_Sch5 sch5;
        Pages pages = pagesOf(sch5);
        QCOMPARE(classNames(pages), QStringList{"TaxForm_Sch5_tab1"});
        const BaseTaxPage& p = *pages.front();
        QCOMPARE(unbound(p, sch5), QStringList());
        QCOMPARE(unboundTexts(p, sch5), QStringList());
        QCOMPARE(bindings(p), 59);
        for (QComboBox* box : p.findChildren<QComboBox*>())
            QCOMPARE(box->count(), 1);
        for (QRadioButton* b : p.findChildren<QRadioButton*>())
            QVERIFY(!b->isChecked());  // no answer (-1)
    }

    // The page is kept while the return is open: a dependant added since shows
    // in every selector on the next refill, and the one chosen stays chosen.
    void selectorsFollowTheDependants()
    {
        DependantInfoStruct deps;
        deps.AllocData(2);
        deps.dependant(1)->setFirstName(QStringLiteral("Ada"));
        deps.dependant(1)->setLastName(QStringLiteral("Quill"));
        TaxData_Sch5 sch5;
        sch5.SetDepInfo(&deps);
        sch5.fld_idxDep = 1;
        Pages pages = pagesOf(sch5);
        const QStringList names = {"fld_idxDep", "fld_idxInfirmDep1", "fld_idxInfirmDep2", "fld_idxInfirmDep3"};
        for (const QString& name : names)
            QCOMPARE(pages.front()->findChild<QComboBox*>(name)->count(), 2);
        deps.dependant(2)->setFirstName(QStringLiteral("Ben"));
        deps.dependant(2)->setLastName(QStringLiteral("Quill"));
        pages.front()->GetDataFromDoc();
        for (const QString& name : names) {
            auto* box = pages.front()->findChild<QComboBox*>(name);
            QCOMPARE(box->count(), 3);
            QVERIFY2(box->itemText(2).contains(QStringLiteral("Ben")), qPrintable(name));
            QCOMPARE(box->itemData(2).toInt(), 2);
        }
        auto* eligible = pages.front()->findChild<QComboBox*>(QStringLiteral("fld_idxDep"));
        QCOMPARE(eligible->currentIndex(), 1);
        QVERIFY(eligible->currentText().contains(QStringLiteral("Ada")));
        QCOMPARE(sch5.fld_idxDep.value(), 1);
    }

    // The captions that state the caregiver figures read as on the 2024
    // schedule.
    void captionsStateTheCaregiverFigures()
    {
        TaxData_Sch5 sch5;
        Pages pages = pagesOf(sch5);
        QStringList texts;
        for (QLabel* label : pages.front()->findChildren<QLabel*>())
            texts << label->text();
        for (const char* caption : {"(other than your infirm child under 18 years of age), enter $2,616",
                                    "whose net income is between $8,397 and $28,041"})
            QVERIFY2(texts.contains(QString::fromUtf8(caption)), caption);
    }

    // The spouse choices only while a spouse can be claimed; an infirm
    // dependant's claim only with its overwrite ticked.
    void choicesTheReturnAllows_data()
    {
        QTest::addColumn<bool>("canClaimSpouse");
        QTest::addColumn<int>("overwritten");  // the infirm slot overwritten, 0 none
        QTest::newRow("single") << false << 0;
        QTest::newRow("spouse, second claim overwritten") << true << 2;
    }
    void choicesTheReturnAllows()
    {
        QFETCH(bool, canClaimSpouse);
        QFETCH(int, overwritten);
        TaxData_Sch5 sch5;
        sch5.m_bCanClaimSpouse = canClaimSpouse;
        if (overwritten)
            sch5.infirmDep[overwritten - 1].overwrite = 1;
        Pages pages = pagesOf(sch5);
        const BaseTaxPage& p = *pages.front();
        QCOMPARE(p.findChild<QCheckBox*>(QStringLiteral("fld_ws_303_apply"))->isEnabled(), canClaimSpouse);
        QCOMPARE(p.findChild<QCheckBox*>(QStringLiteral("fld_ws_5109_apply"))->isEnabled(), canClaimSpouse);
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(amountBox(pages, QStringLiteral("fld_InfirmDep_claim_%1").arg(k))->isEnabled(), k == overwritten);
    }
};

QTEST_MAIN(TestSch5Page)
#include "tst_sch5page.moc"
