#include "DoubleLineEdit.h"
#include "PageChecks.h"
#include "T1163Scenario.h"
#include <QtTest>

using namespace PageChecks;

// The T1163 pages built so far: every box bound to its field, calculated
// lines read-only with their sources, edits recalculating.
class TestT1163Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CField*>(); }

    void netIncomePageBindsEveryBox()
    {
        TaxData_T1163New f;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), QStringList({"TaxForm_T1163New_tab4"}));
        for (const auto& p : pages) {
            QCOMPARE(unbound(*p, f), QStringList());
            QCOMPARE(unboundTexts(*p, f), QStringList());
            QCOMPARE(crowdedInputs(*p), QStringList());
        }
        QCOMPARE(readOnlyWithoutSource(pages), QStringList());
        for (const char* calculated : {"fld_9959_1", "fld_9968_1", "fld_9969", "fld_9940_after", "fld_9942_after",
                                       "fld_a", "fld_b", "fld_b4_9944", "fld_9944", "fld_9934", "fld_9946"})
            QVERIFY2(amountBox(pages, calculated) && amountBox(pages, calculated)->isReadOnly(), calculated);
        for (const char* typed : {"fld_9940", "fld_9941", "fld_9951", "fld_9974", "fld_5345", "fld_yourshare",
                                  "fld_partnershare_5"})
            QVERIFY2(amountBox(pages, typed) && !amountBox(pages, typed)->isReadOnly(), typed);
        QVERIFY(!amountBox(pages, "fld_partnershare_6"));  // rows 6 to 8 are not offered
    }

    // The scenario statement: a rebate of 250.00 typed on 9974 gives 9946 of
    // 52,100.00 + 250.00 = 52,350.00.
    void editsRecalculate()
    {
        TaxData_T1163New f;
        fillT1163Scenario(f);
        f.Calculate01();
        Pages pages = pagesOf(f);
        recalculateOnEdit(pages, [&f]() { f.Calculate01(); });
        QCOMPARE(typeInto(pages, "fld_9974", "250"), static_cast<CField*>(&f.fld_9974));
        QCOMPARE(f.fld_9946.value(), 52350.0);
        QCOMPARE(amountBox(pages, "fld_9946")->text(), DoubleLineEdit::format(52350.0, 2));
    }
};

QTEST_MAIN(TestT1163Pages)
#include "tst_t1163_pages.moc"
