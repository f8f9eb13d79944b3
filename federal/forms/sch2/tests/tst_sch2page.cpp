// The Schedule 2 page: transfers from the spouse, their totals, and the
// spouse's figures shown only when the spouse's own return gives them.
#include "PageChecks.h"
#include "schedules/TaxData_Sch2.h"
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(CTaxData_Form*)

using namespace PageChecks;

class TestSch2Page : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CTaxData_Form*>("CTaxData_Form*"); }

    // Every box is bound; lines 11 and 12 are shown again, disabled, beside
    // the column they are taken from.
    void everyBoxIsBound()
    {
        TaxData_Sch2 sch2;
        sch2.fld_before_351 = 1234.5;
        sch2.fld_351 = 678.9;
        Pages pages = pagesOf(sch2);
        QCOMPARE(classNames(pages), QStringList{"TaxForm_Sch2_tab1"});
        const BaseTaxPage& p = *pages.front();
        QCOMPARE(unbound(p, sch2), QStringList());
        QCOMPARE(p.m_mapFloatEditToField.size(), 14);
        QCOMPARE(p.m_mapFloatShowToField.size(), 2);
        QCOMPARE(p.m_mapCheckBoxToField.size(), 2);
        for (const char* copy : {"fld_before_351_1", "fld_351_1"}) {
            auto* box = p.findChild<DoubleLineEdit*>(QLatin1String(copy));
            QVERIFY(!box->isEnabled());
            QCOMPARE(box->text(), p.findChild<DoubleLineEdit*>(QLatin1String(copy).chopped(2))->text());
        }
    }

    // In a return coupled with the spouse's, that return gives lines 1 to 4
    // and 8 to 10: they are shown, not typed; otherwise the preparer types them.
    void spouseLinesFollowTheCoupledReturn_data()
    {
        QTest::addColumn<bool>("coupled");
        QTest::newRow("own return") << false;
        QTest::newRow("coupled") << true;
    }
    void spouseLinesFollowTheCoupledReturn()
    {
        QFETCH(bool, coupled);
        TaxData_Sch2 sch2;
        sch2.m_bFilledFromSpouse = coupled;
        Pages pages = pagesOf(sch2);
        for (const char* box : {"fld_35200", "fld_35300", "fld_355", "fld_357", "fld_SpF30000", "fld_SpLine24",
                                "fld_SpF32300"})
            QCOMPARE(amountBox(pages, QLatin1String(box))->isReadOnly(), coupled);
        QCOMPARE(pages.front()->findChild<QCheckBox*>(QStringLiteral("fld_overwrite_353"))->isEnabled(), !coupled);
        QVERIFY(!amountBox(pages, QStringLiteral("fld_360"))->isReadOnly());
        for (const char* line : {"fld_5", "fld_SpTaxInc", "fld_tax_inc", "fld_before_351", "fld_351", "fld_after_351"})
            QVERIFY(amountBox(pages, QLatin1String(line))->isReadOnly());
    }
};

QTEST_MAIN(TestSch2Page)
#include "tst_sch2page.moc"
