// The Schedule 1 pages of the T1 return: "Federal Tax and Credits" and "Credits and Net Tax".
#include "PageChecks.h"
#include "ScriptedPrompts.h"
#include "TaxData_T1New.h"
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(CTaxData_Form*)

using namespace PageChecks;

namespace {
enum Page { Credit = 3, Tax = 4 };  // their places among the T1's pages

// One of the T1's pages, bound and filled.
std::unique_ptr<BaseTaxPage> bound(TaxData_T1New& t, Page which)
{
    std::list<BaseTaxPage*> list;
    t.getUIPages(list, nullptr);
    std::unique_ptr<BaseTaxPage> page;
    int i = 0;
    for (BaseTaxPage* p : list) {
        if (i++ == which)
            page.reset(p);
        else
            delete p;
    }
    page->syncData();
    return page;
}
QString shown(const BaseTaxPage& p, const char* name)
{
    return p.findChild<DoubleLineEdit*>(QLatin1String(name))->text();
}
} // namespace

class TestT1SchedulePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CTaxData_Form*>("CTaxData_Form*"); }

    void everyBoxIsBound_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("amounts");
        QTest::addColumn<int>("shownOnly");
        QTest::addColumn<int>("checks");
        QTest::newRow("federal credit") << 0 << 29 << 0 << 1;
        QTest::newRow("federal tax") << 1 << 60 << 4 << 3;
    }
    void everyBoxIsBound()
    {
        QFETCH(int, page);
        QFETCH(int, amounts);
        QFETCH(int, shownOnly);
        QFETCH(int, checks);
        TaxData_T1New t;
        auto p = bound(t, page == 0 ? Credit : Tax);
        QCOMPARE(p->m_mapFloatEditToField.size(), amounts);
        QCOMPARE(p->m_mapFloatShowToField.size(), shownOnly);
        QCOMPARE(p->m_mapCheckBoxToField.size(), checks);
        // The disability claim is the line 31600 worksheet's flag.
        QStringList unboundBoxes = unbound(*p, t);
        unboundBoxes.removeAll(QStringLiteral("fld_ws_31600_fld_ws316_claim"));
        QCOMPARE(unboundBoxes, QStringList());
        for (auto it = p->m_mapFloatShowToField.cbegin(); it != p->m_mapFloatShowToField.cend(); ++it)
            QVERIFY2(!it.key()->isEnabled(), qPrintable(it.key()->objectName()));
    }

    // Taxable income in each bracket fills that column alone. By hand:
    //  55,867.00: column 1; 55,867 x 15% = 8,380.05.
    //  111,733.00: column 2; 111,733 - 55,867 = 55,866; x 20.5% = 11,452.53;
    //    + 8,380.05 = 19,832.58.
    //  300,000.00: column 5; 300,000 - 246,752 = 53,248; x 33% = 17,571.84;
    //    + 57,143.93 = 74,715.77.
    void bracketColumn_data()
    {
        QTest::addColumn<double>("income");
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("above");
        QTest::addColumn<double>("tax");
        QTest::newRow("first bracket's top") << 55867.0 << 1 << 55867.0 << 8380.05;
        QTest::newRow("second bracket's top") << 111733.0 << 2 << 55866.0 << 19832.58;
        QTest::newRow("top bracket") << 300000.0 << 5 << 53248.0 << 74715.77;
    }
    void bracketColumn()
    {
        QFETCH(double, income);
        QFETCH(int, column);
        QFETCH(double, above);
        QFETCH(double, tax);
        TaxData_T1New t;
        t.fld_T1F260 = income;
        t.CalculateFedTax1stStep();
        auto p = bound(t, Credit);
        for (int c = 1; c <= 5; ++c) {
            const QByteArray n = QByteArray::number(c);
            const bool filled = c == column;
            QCOMPARE(shown(*p, "fld_33_" + n), DoubleLineEdit::format(filled ? income : 0.0, 2));
            QCOMPARE(shown(*p, "fld_35_" + n), DoubleLineEdit::format(filled ? above : 0.0, 2));
            QCOMPARE(shown(*p, "fld_39_" + n), DoubleLineEdit::format(filled ? tax : 0.0, 2));
        }
    }

    // The lines Schedule 5 fills lead there; the other schedules' lines too.
    void forwardBoxes_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("form");
        QTest::newRow("30300") << 0 << "fld_303" << 30300 << int(FORM_SCH5);
        QTest::newRow("30450") << 0 << "fld_30450" << 30450 << int(FORM_SCH5);
        QTest::newRow("31217 under 31700") << 1 << "fld_317" << 31700 << int(FORM_SCH13);
        QTest::newRow("32600") << 1 << "fld_326" << 32600 << int(FORM_SCH2);
        QTest::newRow("41500") << 1 << "fld_41500" << 41500 << int(FORM_SCH6);
    }
    void forwardBoxes()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(int, code);
        QFETCH(int, form);
        TaxData_T1New t;
        auto p = bound(t, page == 0 ? Credit : Tax);
        QCOMPARE(p->findChild<StringLineEdit*>(box)->worksheetId(), code);
        QCOMPARE(p->m_mapForward.at(code).targetForm, form);
    }

    // The logging tax credit is a British Columbia and Quebec credit.
    void loggingCreditByProvince_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("none") << int(PROV_NONE) << false;
        QTest::newRow("BC") << int(PROV_BC) << true;
        QTest::newRow("ON") << int(PROV_ON) << false;
        QTest::newRow("QC") << int(PROV_QC) << true;
    }
    void loggingCreditByProvince()
    {
        QFETCH(int, province);
        QFETCH(bool, enabled);
        TaxData_T1New t;
        t.setMainTaxProvince(ENUMTYPE_PROVINCE(province));
        auto p = bound(t, Tax);
        auto* box = p->findChild<DoubleLineEdit*>(QStringLiteral("fld_fed_loggingcredit"));
        QCOMPARE(box->isEnabled(), enabled);
        QCOMPARE(box->worksheetId(), enabled ? 1000 : 0);  // its worksheet
    }

    // The medical lines send the preparer to the wizard, once, and open nothing.
    void medicalLinesShowTheWizardMessage()
    {
        ScriptedPrompts prompts;
        TaxData_T1New t;
        auto p = bound(t, Tax);
        QString title = QStringLiteral("as passed");
        QCOMPARE(p->getWorksheetEditDlg(33099, 0, title), nullptr);
        QCOMPARE(prompts.titles, QStringList{"Medical Expense"});
        QCOMPARE(prompts.shown,
                 QStringList{"Please go to Medical Expense page in Quillora Wizard section to claim medical expenses."});
        QCOMPARE(prompts.kinds, QList<PromptService::Kind>{PromptService::Information});
    }

    // The disability claim box ticks the line 31600 worksheet's claim.
    void disabilityClaimTicksTheWorksheet()
    {
        TaxData_T1New t;
        auto p = bound(t, Tax);
        QSignalSpy calc(p.get(), &BaseTaxPage::signalCalc);
        p->findChild<QCheckBox*>(QStringLiteral("fld_ws_31600_fld_ws316_claim"))->click();
        QVERIFY(t.m_ws31600.fld_ws316_claim.isChecked());
        QCOMPARE(calc.count(), 1);
    }
};

QTEST_MAIN(TestT1SchedulePages)
#include "tst_t1schedulepages.moc"
