#include "DoubleLineEdit.h"
#include "PageChecks.h"
#include "t777/TaxData_T777New.h"
#include "tl2/TaxData_TL2_New.h"
#include "tl2/TaxForm_TL2_New_tab1.h"
#include "tl2/TaxForm_TL2_New_tab2.h"
#include "tl2/TaxForm_TL2_New_tab3.h"
#include <QLabel>
#include <QtTest>

using namespace PageChecks;

namespace {
QString shown(const Pages& pages, const QString& box)
{
    DoubleLineEdit* b = amountBox(pages, box);
    return b ? b->text() : QStringLiteral("no box");
}

QString money(double v) { return DoubleLineEdit::format(v, 2); }

QString cell(const char* prefix, const char* stem, int row)
{
    return QLatin1String(prefix) + QLatin1String(stem) + QString::number(row);
}
} // namespace

// The three TL2 pages: the two trip logs, each cell bound to its own field,
// and the claim page; the names and S.I.N. copied from the return and every
// calculated line read-only; an edit recalculates once.
class TestTl2Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CField*>(); }

    void pagesBindEveryBox()
    {
        TaxData_TL2_New f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages),
                 QStringList({"TaxForm_TL2_New_tab1", "TaxForm_TL2_New_tab2", "TaxForm_TL2_New_tab3"}));
        for (const auto& p : pages) {
            QCOMPARE(unbound(*p, f), QStringList());
            QCOMPARE(unboundTexts(*p, f), QStringList());
        }
        QCOMPARE(readOnlyWithoutSource(pages), QStringList());
        // Each log: 36 rows of seven amounts and three texts, and its two totals.
        for (int page : {0, 1}) {
            QCOMPARE(pages[page]->m_mapNameToFloatEdit.size(), 36 * 7 + 2);
            QCOMPARE(pages[page]->m_mapNameToStringEdit.size(), 36 * 3 + (page == 0 ? 4 : 0));
        }
        QCOMPARE(pages[0]->m_mapNameToRadioGroup.keys(), QStringList{"fld_method"});
        QCOMPARE(pages[2]->m_mapNameToRadioGroup.size(), 8);
        QCOMPARE(pages[2]->m_mapNameToDateEdit.size(), 2);
        for (int page : {0, 2})
            for (StyledDateEdit* date : pages[page]->m_mapNameToDateEdit)
                QVERIFY(date->calendarPopup());
        QCOMPARE(pages[2]->m_mapFloatShowToField.value(amountBox(pages, "fld_9200_1")), &f.fld_9200);

        // The names and S.I.N. come from the return; the year stays open.
        for (const char* name : {"fld_lastname", "fld_firstname", "fld_SIN"}) {
            auto* box = pages[0]->findChild<StringLineEdit*>(name);
            QVERIFY2(box && box->isReadOnly() && !box->toolTip().isEmpty(), name);
        }
        QVERIFY(!pages[0]->findChild<StringLineEdit*>("fld_year")->isReadOnly());
        // Counts are whole; hours and costs keep cents.
        for (const char* prefix : {"fld_", "fld_part2B_"})
            for (int row : {1, 36}) {
                for (const char* count : {"day_", "trip_", "mealNo_", "lodgeNo_"})
                    QCOMPARE(amountBox(pages, cell(prefix, count, row))->decimals(), 0);
                for (const char* amount : {"avghrs_", "meal_", "lodge_"})
                    QCOMPARE(amountBox(pages, cell(prefix, amount, row))->decimals(), 2);
            }
        std::set<QString> claimEntries = {"fld_after_8523", "fld_after_8528", "fld_before_9200", "fld_EmployeeCost",
                                          "fld_Q6aMealAmount", "fld_Q6aLodgeAmount", "fld_Q6bAmount"};
        Pages claimOnly;
        claimOnly.push_back(std::move(pages[2]));
        QCOMPARE(editableBoxes(claimOnly), claimEntries);

        // The method hint states the year's flat rate.
        auto* hint = pages[0]->findChild<QLabel*>("methodHint");
        QVERIFY(hint);
        QVERIFY2(hint->text().contains("$23 a meal") && hint->text().contains("($69) a day"), qPrintable(hint->text()));
    }

    // By hand: Part 2A meals 575.00 (row 1) + 345.00 (row 36) = (i) 920.00,
    // lodging 190.00 (ii); Part 2B meals 690.00 (iii); line 2 120.00 ->
    // line 3 (920.00 - 120.00) x 50 % = 400.00, line 6 690.00 x 80 % = 552.00,
    // line 11 190.00, line 12 1,142.00.
    void editsRecalculateThePages()
    {
        TaxData_TL2_New f;
        Pages pages = pagesOf(f);
        int runs = 0;
        recalculateOnEdit(pages, [&]() {
            ++runs;
            f.Calculate01();
        });
        QCOMPARE(typeInto(pages, "fld_meal_1", "575"), &f.part2A(1).mealCost);
        QCOMPARE(runs, 1);
        QCOMPARE(shown(pages, "fld_part2B_meal_exp"), money(0.0));
        typeInto(pages, "fld_meal_36", "345");
        typeInto(pages, "fld_lodge_36", "190");
        typeInto(pages, "fld_mealNo_36", "15");
        QCOMPARE(typeInto(pages, "fld_part2B_meal_1", "690"), &f.part2B(1).mealCost);
        typeInto(pages, "fld_after_8523", "120");
        QCOMPARE(runs, 6);
        QCOMPARE(shown(pages, "fld_meal_exp"), money(920.0));
        QCOMPARE(shown(pages, "fld_lodge_exp"), money(190.0));
        QCOMPARE(shown(pages, "fld_part2B_meal_exp"), money(690.0));
        QCOMPARE(shown(pages, "fld_part2B_lodge_exp"), money(0.0));
        QCOMPARE(shown(pages, "fld_8523"), money(920.0));
        QCOMPARE(shown(pages, "fld_3"), money(800.0));
        QCOMPARE(shown(pages, "fld_meal1"), money(400.0));
        QCOMPARE(shown(pages, "fld_meal2"), money(552.0));
        QCOMPARE(shown(pages, "fld_9200"), money(190.0));
        QCOMPARE(shown(pages, "fld_9200_1"), money(190.0));
        QCOMPARE(shown(pages, "fld_total"), money(1142.0));

        QCOMPARE(click(pages, "fld_method_2"), &f.fld_method);
        QCOMPARE(f.fld_method.value(), int(TaxData_TL2_New::Batching));
        QCOMPARE(click(pages, "fld_bQuestion4a_1"), &f.fld_bQuestion4a);
        QCOMPARE(f.fld_bQuestion4a.value(), 1);
        QCOMPARE(runs, 8);
    }

    // A page given another form binds nothing of it.
    void pagesOfAnotherFormBindNothing()
    {
        TaxData_T777New other;
        TaxForm_TL2_New_tab1 first(1, &other, nullptr);
        TaxForm_TL2_New_tab2 second(2, &other, nullptr);
        TaxForm_TL2_New_tab3 third(3, &other, nullptr);
        for (BaseTaxPage* p : std::initializer_list<BaseTaxPage*>{&first, &second, &third}) {
            p->syncData();
            QVERIFY(!p->hasBindings());
        }
    }
};

QTEST_MAIN(TestTl2Pages)
#include "tst_tl2_pages.moc"
