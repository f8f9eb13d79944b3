#include "PageChecks.h"
#include "TaxData_Sch10.h"
#include <QtTest>
#include <set>

using namespace PageChecks;

class TestSch10 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CField*>(); }

    // Part C: lines 18 and 21 take typing and nothing recomputes the others,
    // which show what the return file holds.
    void pageShowsPartCAndTakesLines18And21()
    {
        TaxData_Sch10 f;
        f.fld_F45000 = 42.5;
        Pages pages = pagesOf(f);
        QCOMPARE(classNames(pages), QStringList{"TaxForm_Sch10_tab2"});
        QCOMPARE(unbound(*pages[0], f), QStringList());
        QCOMPARE(pages[0]->findChildren<DoubleLineEdit*>().size(), 6);
        QCOMPARE(editableBoxes(pages), (std::set<QString>{"fld_EIEarning", "fld_EIPremium"}));
        QCOMPARE(amountBox(pages, "fld_F45000")->text(), QStringLiteral("42.50"));
        QCOMPARE(typeInto(pages, "fld_EIEarning", "30000"), &f.fld_EIEarning);
        QCOMPARE(f.fld_EIEarning.value(), 30000.0);
        QCOMPARE(f.fld_PartCLine20.value(), 0.0);
    }
};

QTEST_MAIN(TestSch10)
#include "tst_sch10.moc"
