#include "PageChecks.h"
#include "TaxData_RC381.h"
#include <QtTest>
#include <set>

using namespace PageChecks;

namespace {

// CPP T4 30000 and Quebec T4 20000 with exactly the required contributions,
// and 20000 of self-employment in Ontario (lines 42100 2321.50, 31000 915.75,
// 22200 1405.75, 30800 2385.45 and 22215 465.00).
void calculateBothPlansWithSelfEmployment(TaxData_RC381& f)
{
    f.setMainTaxProvince(PROV_ON);
    f.m_cppMonths = 12;
    f.m_qppMonths = 12;
    f.m_selfEmpIncomeForCPP = 20000.0;
    f.fld_Part3_CPPPaid = 1660.05;
    f.fld_QPPPaid = 1190.40;
    f.mockCPPQPPMonthIfNeeded();
    f.fld_50339 = 30000.0;
    f.fld_50329 = 20000.0;
    f.Calculate01();
}

} // namespace

class TestRC381Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CField*>(); }

    void tenPagesInTabOrder()
    {
        TaxData_RC381 f;
        Pages pages = pagesOf(f);
        QStringList names;
        for (int tab = 1; tab <= 10; ++tab)
            names << QStringLiteral("TaxForm_RC381_tab%1").arg(tab);
        QCOMPARE(classNames(pages), names);
    }

    // Every box shows the field of its name (a real field named like a copy,
    // such as fld_50339_1, binds as itself); only the answers and months take typing.
    void everyBoxIsBoundAndOnlyTheEntriesTakeTyping()
    {
        TaxData_RC381 f;
        Pages pages = pagesOf(f);
        for (const auto& p : pages)
            QCOMPARE(unbound(*p, f), QStringList());
        QCOMPARE(editableBoxes(pages), (std::set<QString>{"fld_CPT30_Month", "fld_CPT30_Month2", "fld_372",
                                                          "fld_374", "fld_A", "fld_B"}));
        BaseTaxPage* page2 = pageWith(pages, "fld_50339_1");
        QVERIFY(page2->m_mapFloatEditToField.value(amountBox(pages, "fld_50339_1")) == &f.fld_50339_1);
        for (const auto& p : pages)
            for (DoubleLineEdit* box : p->findChildren<DoubleLineEdit*>())
                if (!f.findField(box->objectName()))
                    QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
        QCOMPARE(amountBox(pages, "fld_CPPRate")->decimals(), 5);
    }

    void pagesShowTheCalculation()
    {
        TaxData_RC381 f;
        calculateBothPlansWithSelfEmployment(f);
        Pages pages = pagesOf(f);
        int copies = 0;
        for (const auto& p : pages)
            for (DoubleLineEdit* box : p->findChildren<DoubleLineEdit*>()) {
                if (f.findField(box->objectName()))
                    continue;
                const QString twin = box->objectName().left(box->objectName().size() - 2);
                QCOMPARE(box->text(), amountBox(pages, twin)->text());
                ++copies;
            }
        QCOMPARE(copies, 27);
        QCOMPARE(amountBox(pages, "fld_CPPRate")->text(), QStringLiteral("0.60000"));
        QCOMPARE(amountBox(pages, "fld_Part4_PensionIncCalc")->text(), QStringLiteral("46,500.00"));
        QCOMPARE(amountBox(pages, "fld_Part4_ExtraCntrNeeded")->text(), QStringLiteral("2,321.50"));
        QCOMPARE(amountBox(pages, "fld_Part4_F30800")->text(), QStringLiteral("2,385.45"));
        QCOMPARE(amountBox(pages, "fld_Part4_F22215")->text(), QStringLiteral("465.00"));
        QCOMPARE(amountBox(pages, "fld_Part4_F31000")->text(), QStringLiteral("915.75"));
        QCOMPARE(amountBox(pages, "fld_Part4_F22200")->text(), QStringLiteral("1,405.75"));
    }

    // The answers and months typed on page 1 are stored and reported; the
    // recalculation they ask for shows the months and maxima that follow.
    void editsRecalculate()
    {
        TaxData_RC381 f;
        f.m_cpt30AnswerNeeded = true;
        f.m_field372Allowed = f.m_field374Allowed = true;
        f.mockCPPQPPMonthIfNeeded();
        Pages pages = pagesOf(f);
        for (const auto& p : pages)
            QObject::connect(p.get(), &BaseTaxPage::signalCalc, [&]() {
                f.m_cppMonths = 12;
                f.m_qppMonths = 12;
                f.mockCPPQPPMonthIfNeeded();
                f.Calculate01();
                for (const auto& q : pages)
                    q->GetDataFromDoc();
            });
        QCOMPARE(click(pages, "fld_iCPT30Filed_0"), &f.fld_iCPT30Filed);
        QCOMPARE(typeInto(pages, "fld_CPT30_Month", "5"), &f.fld_CPT30_Month);
        QCOMPARE(amountBox(pages, "fld_A")->text(), QStringLiteral("4"));
        QCOMPARE(amountBox(pages, "fld_YAMPE")->text(), QStringLiteral("24,400.00"));
        QCOMPARE(amountBox(pages, "fld_B")->text(), QStringLiteral("12"));
        QCOMPARE(click(pages, "fld_overwrite_B"), &f.fld_overwrite_B);
        QCOMPARE(typeInto(pages, "fld_B", "6"), &f.fld_B);
        QCOMPARE(amountBox(pages, "fld_YAMPE_QPP")->text(), QStringLiteral("36,600.00"));
        QCOMPARE(click(pages, "fld_iSch8Filed_1"), &f.fld_iSch8Filed);
        QCOMPARE(f.fld_iSch8Filed.value(), 1);
    }
};

QTEST_MAIN(TestRC381Pages)
#include "tst_rc381_pages.moc"
