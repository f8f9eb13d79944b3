#include "PageChecks.h"
#include "TaxData_Sch8_14.h"
#include <QtTest>
#include <set>

using namespace PageChecks;

namespace {

// Schedule 8 of a T4 of 60000 (3361.75 deducted) beside 20000 of self-employment.
void calculate(TaxData_Sch8_14& s)
{
    s.mockCPPQPPMonthIfNeeded();
    s.Calculate01();
}

} // namespace

class TestSch8Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CField*>(); }

    void eightPagesInTabOrder()
    {
        TaxData_Sch8_14 s;
        std::list<BaseTaxPage*> list{nullptr};
        QCOMPARE(s.getUIPages(list, nullptr), 1);
        QCOMPARE(int(list.size()), 9);
        QCOMPARE(list.front(), nullptr);
        list.pop_front();
        for (BaseTaxPage* p : list)
            delete p;
        Pages pages = pagesOf(s);
        QStringList names;
        for (int tab = 1; tab <= 8; ++tab)
            names << QStringLiteral("TaxForm_Sch8_14_tab%1").arg(tab);
        QCOMPARE(classNames(pages), names);
    }

    // Every box shows the field of its name; only the answers and months take
    // typing, every calculated line and every copy refuses it.
    void everyBoxIsBoundAndOnlyTheEntriesTakeTyping()
    {
        TaxData_Sch8_14 s;
        Pages pages = pagesOf(s);
        for (const auto& p : pages)
            QCOMPARE(unbound(*p, s), QStringList());
        QCOMPARE(editableBoxes(pages),
                 (std::set<QString>{"fld_CPT30_Month", "fld_CPT30_Month2", "fld_372", "fld_374", "fld_A"}));
        for (const auto& p : pages)
            for (DoubleLineEdit* box : p->findChildren<DoubleLineEdit*>())
                if (!s.findField(box->objectName()))
                    QVERIFY2(!box->isEnabled() && box->focusPolicy() == Qt::NoFocus, qPrintable(box->objectName()));
        for (const char* month : {"fld_CPT30_Month", "fld_CPT30_Month2", "fld_372", "fld_374", "fld_A"})
            QCOMPARE(amountBox(pages, month)->decimals(), 0);
    }

    // After a calculation each copy shows its line; the T1 amounts appear.
    void copiesShowTheirLine()
    {
        TaxData_Sch8_14 s;
        s.iCPPMonths = 12;
        s.dSelfEmpEarnings = 20000.0;
        s.fld_50340 = 3361.75;
        calculate(s);
        s.fld_50339 = 60000.0;
        s.Calculate01();
        Pages pages = pagesOf(s);
        int copies = 0;
        for (const auto& p : pages)
            for (DoubleLineEdit* box : p->findChildren<DoubleLineEdit*>()) {
                if (s.findField(box->objectName()))
                    continue;
                const QString twin = box->objectName().left(box->objectName().size() - 2);
                QCOMPARE(box->text(), amountBox(pages, twin)->text());
                ++copies;
            }
        QCOMPARE(copies, 18);
        // 42100 1387.50, 31000 420.75, 22200 966.75, 30800 2796.75, 22215 565.00
        QCOMPARE(amountBox(pages, "fld_Part5_F42100")->text(), QStringLiteral("1,387.50"));
        QCOMPARE(amountBox(pages, "fld_Part5_31000")->text(), QStringLiteral("420.75"));
        QCOMPARE(amountBox(pages, "fld_Part5_22200")->text(), QStringLiteral("966.75"));
        QCOMPARE(amountBox(pages, "fld_Part5_30800")->text(), QStringLiteral("2,796.75"));
        QCOMPARE(amountBox(pages, "fld_Part5_F22215")->text(), QStringLiteral("565.00"));
    }

    // The answers and months typed on pages 1 and 2 are stored and reported;
    // the recalculation they ask for shows the months that follow.
    void editsRecalculate()
    {
        TaxData_Sch8_14 s;
        s.iCPPMonths = 12;
        s.bCPT30AnswerNeeded = true;
        calculate(s);
        Pages pages = pagesOf(s);
        for (const auto& p : pages)
            QObject::connect(p.get(), &BaseTaxPage::signalCalc, [&]() {
                s.iCPPMonths = 12;
                calculate(s);
                for (const auto& q : pages)
                    q->GetDataFromDoc();
            });
        // CPT30 stopped contributions from May: January to April.
        QCOMPARE(click(pages, "fld_iCPT30Filed_0"), &s.fld_iCPT30Filed);
        QCOMPARE(s.fld_iCPT30Filed.value(), 0);
        QCOMPARE(typeInto(pages, "fld_CPT30_Month", "5"), &s.fld_CPT30_Month);
        QCOMPARE(amountBox(pages, "fld_A")->text(), QStringLiteral("4"));
        QCOMPARE(amountBox(pages, "fld_YAMPE")->text(), QStringLiteral("24,400.00"));
        // An override of 3 months stands; one of 14 gives way to the 4.
        QCOMPARE(click(pages, "fld_overwrite_A"), &s.fld_overwrite_A);
        QCOMPARE(typeInto(pages, "fld_A", "3"), &s.fld_A);
        QCOMPARE(amountBox(pages, "fld_YAMPE")->text(), QStringLiteral("18,300.00"));
        typeInto(pages, "fld_A", "14");
        QCOMPARE(amountBox(pages, "fld_A")->text(), QStringLiteral("4"));
    }
};

QTEST_MAIN(TestSch8Pages)
#include "tst_sch8_pages.moc"
