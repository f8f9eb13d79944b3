#include "DoubleLineEdit.h"
#include "EmploymentExpenseScenario.h"
#include "PageChecks.h"
#include "t777/TaxForm_T777New_tab1.h"
#include "t777/TaxForm_T777New_tab2.h"
#include <QtTest>

using namespace PageChecks;

namespace {
QString shown(const Pages& pages, const char* box)
{
    DoubleLineEdit* b = amountBox(pages, box);
    return b ? b->text() : QStringLiteral("no box");
}

QString money(double v) { return DoubleLineEdit::format(v, 2); }
} // namespace

// The two T777 pages: every box bound to its field, only entries take typing,
// an edit recalculates once and the pages show the worked example's lines.
class TestT777Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CField*>(); }

    void pagesBindEveryBox()
    {
        TaxData_T777New f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), QStringList({"TaxForm_T777New_tab1", "TaxForm_T777New_tab2"}));
        // Lines 37 and 39 are carried right by copies of their own names.
        QCOMPARE(unbound(*pages[0], f), QStringList({"fld_labour_5_1", "fld_labour_7_1"}));
        QCOMPARE(pages[0]->m_mapFloatShowToField.value(amountBox(pages, "fld_labour_5_1")), &f.fld_labour_elgbexp);
        QCOMPARE(pages[0]->m_mapFloatShowToField.value(amountBox(pages, "fld_labour_7_1")), &f.fld_labour_Deduction);
        QCOMPARE(pages[0]->m_mapFloatShowToField.value(amountBox(pages, "fld_home_10_1")), &f.fld_home_10);
        QCOMPARE(pages[0]->m_mapFloatShowToField.value(amountBox(pages, "fld_home_13_1")), &f.fld_home_13);
        QCOMPARE(unbound(*pages[1], f), QStringList());
        for (const auto& p : pages)
            QCOMPARE(unboundTexts(*p, f), QStringList());
        QCOMPARE(readOnlyWithoutSource(pages), QStringList());
        // Every stored field of the form has its box.
        QCOMPARE(pages[0]->m_mapNameToCheckBox.size() + pages[1]->m_mapNameToCheckBox.size(), 12);
        QCOMPARE(pages[1]->m_mapNameToDateEdit.size(), TaxData_T777New::kVehicles);
        for (StyledDateEdit* date : pages[1]->m_mapNameToDateEdit)
            QVERIFY(date->calendarPopup());
        for (QCheckBox* box : pages[1]->m_mapNameToCheckBox)
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);

        std::set<QString> entries = {"fld_1", "fld_2", "fld_4a", "fld_5", "fld_6", "fld_7", "fld_8", "fld_1770",
                                     "fld_9", "fld_1776", "fld_9973", "fld_motor_1", "fld_motor_2", "fld_motor_3",
                                     "fld_motor_4", "fld_motor_5", "fld_motor_6", "fld_motor_8", "fld_motor_9",
                                     "fld_motor_10", "fld_motor_13", "fld_labour_reloc", "fld_labour_trans",
                                     "fld_labour_meal", "fld_labour_lodge", "fld_labour_EmpInc", "fld_home_1",
                                     "fld_home_2", "fld_home_3", "fld_home_4", "fld_home_5", "fld_ws_busi_pcnt",
                                     "fld_home_9", "fld_home_12"};
        for (int n = 1; n <= TaxData_T777New::kAreaARows; ++n)
            for (const char* stem : {"fld_partA_2_", "fld_partA_3_", "fld_partA_AdditionAIIP_", "fld_partA_4_",
                                     "fld_partA_AdjAIIP_"})
                entries.insert(QLatin1String(stem) + QString::number(n));
        for (int n = 1; n <= TaxData_T777New::kVehicles; ++n)
            for (const char* stem : {"fld_partB_2_", "fld_partB_4_", "fld_partB_5_", "fld_partB_6_", "fld_partB_9_"})
                entries.insert(QLatin1String(stem) + QString::number(n));
        QCOMPARE(editableBoxes(pages), entries);
        QCOMPARE(amountBox(pages, "fld_mileageRatio")->decimals(), 4);
        for (const char* name : {"fld_partA_1_1", "fld_partB_3_3"}) {
            auto* classBox = pageWith(pages, name)->findChild<StringLineEdit*>(name);
            QVERIFY(classBox->isReadOnly());
        }
    }

    // The worked example typed through the pages (T4 box 14 72,000.00):
    // 9,000 of 14,000 km -> line 20 0.6429; fuel 2,800, repairs 700,
    // insurance 1,900, licence 120 and class 10 CCA 4,200.00 -> line 29
    // 9,720.00, line 30 = line 32 = line 3 6,248.57. Labour: 1,000 + 500 with
    // income 2,000 -> line 37 1,500.00, line 38 1,000.00, line 39 1,000.00,
    // line 40 500.00; both copies show their lines.
    void editsRecalculateThePages()
    {
        TaxData_T777New f;
        f.m_employmentIncome = EmploymentExpenseScenario::kT4Box14;
        Pages pages = pagesOf(f);
        int runs = 0;
        recalculateOnEdit(pages, [&]() {
            ++runs;
            f.Calculate01();
        });
        const struct
        {
            const char* box;
            const char* text;
        } typed[] = {{"fld_motor_1", "9000"}, {"fld_motor_2", "14000"}, {"fld_motor_3", "2800"},
                     {"fld_motor_4", "700"},  {"fld_motor_5", "1900"},  {"fld_motor_6", "120"},
                     {"fld_partA_2_2", "14000"}, {"fld_labour_reloc", "1000"}, {"fld_labour_trans", "500"},
                     {"fld_labour_EmpInc", "2000"}};
        int edits = 0;
        for (const auto& t : typed) {
            QVERIFY2(typeInto(pages, t.box, t.text), t.box);
            QCOMPARE(runs, ++edits);
        }
        QCOMPARE(shown(pages, "fld_mileageRatio"), QStringLiteral("0.6429"));
        QCOMPARE(shown(pages, "fld_partA_9_2"), money(4200.0));
        QCOMPARE(shown(pages, "fld_partA_10_2"), money(9800.0));
        QCOMPARE(shown(pages, "fld_motor_7"), money(4200.0));
        QCOMPARE(shown(pages, "fld_motor_11"), money(9720.0));
        QCOMPARE(shown(pages, "fld_MotorEmpPortion"), money(6248.57));
        QCOMPARE(shown(pages, "fld_3"), money(6248.57));
        QCOMPARE(shown(pages, "fld_labour_elgbexp"), money(1500.0));
        QCOMPARE(shown(pages, "fld_labour_5_1"), money(1500.0));
        QCOMPARE(shown(pages, "fld_labour_Deduction"), money(1000.0));
        QCOMPARE(shown(pages, "fld_labour_7_1"), money(1000.0));
        QCOMPARE(shown(pages, "fld_labour_unused"), money(500.0));
        QCOMPARE(shown(pages, "fld_1771"), money(1000.0));
        // A box of a line the calculation fills takes no typing.
        QVERIFY(amountBox(pages, "fld_3")->isReadOnly());
        QVERIFY(amountBox(pages, "fld_9368")->isReadOnly());
    }

    // Class 10 with 5,000 of additions: column 9 2,500.00 until its box is
    // ticked, which recalculates at once and gives 0; column 12 takes typing
    // only while its own box is ticked; line 51 likewise.
    void boxesRecalculateAtOnce()
    {
        TaxData_T777New f;
        Pages pages = pagesOf(f);
        int runs = 0;
        recalculateOnEdit(pages, [&]() {
            ++runs;
            f.Calculate01();
        });
        typeInto(pages, "fld_partA_3_2", "5000");
        QCOMPARE(shown(pages, "fld_partA_6_2"), money(2500.0));
        QCOMPARE(click(pages, "fld_halfy_overwrite_2"), &f.m_areaA[1].noHalfYear);
        QCOMPARE(runs, 2);
        QCOMPARE(shown(pages, "fld_partA_6_2"), money(0.0));
        QVERIFY(amountBox(pages, "fld_partA_9_2")->isReadOnly());
        QCOMPARE(click(pages, "fld_CCA_overwrite_2"), &f.m_areaA[1].claimEntered);
        QVERIFY(!amountBox(pages, "fld_partA_9_2")->isReadOnly());
        QVERIFY(amountBox(pages, "fld_home_11")->isReadOnly());
        QCOMPARE(click(pages, "fld_ws_overwrite_11"), &f.fld_ws_overwrite_11);
        QVERIFY(!amountBox(pages, "fld_home_11")->isReadOnly());
        QCOMPARE(runs, 4);
    }

    // A page given another form binds nothing of it.
    void pagesOfAnotherFormBindNothing()
    {
        TaxData_TL2_New other;
        TaxForm_T777New_tab1 first(1, &other, nullptr);
        TaxForm_T777New_tab2 second(2, &other, nullptr);
        first.syncData();
        second.syncData();
        QVERIFY(!first.hasBindings());
        QVERIFY(!second.hasBindings());
    }
};

QTEST_MAIN(TestT777Pages)
#include "tst_t777_pages.moc"
