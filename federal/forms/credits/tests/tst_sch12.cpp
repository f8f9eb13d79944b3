#include "Netfile.h"
#include "PageChecks.h"
#include "StyledDateEdit.h"
#include "credits/TaxData_Sch12_2016.h"
#include <QtTest>

using namespace PageChecks;

// Schedule 12: home accessibility expenses, worked by hand on the 2024 form
// (a yearly limit of 20,000).
class TestSch12 : public QObject
{
    Q_OBJECT

private slots:
    void amount_data()
    {
        QTest::addColumn<QList<double>>("rows");
        QTest::addColumn<double>("line3");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("line2");
        QTest::addColumn<double>("line4");
        // 12,000 + 9,000 = 21,000, limited to 20,000, less 5,000 claimed by others.
        QTest::newRow("two rows") << QList<double>{12000, 9000} << 5000.0 << 21000.0 << 20000.0 << 15000.0;
        QTest::newRow("nothing") << QList<double>{} << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("exactly the limit") << QList<double>{20000} << 0.0 << 20000.0 << 20000.0 << 20000.0;
        QTest::newRow("a cent over") << QList<double>{20000.01} << 0.0 << 20000.01 << 20000.0 << 20000.0;
        QTest::newRow("others claim more") << QList<double>{3000} << 4000.0 << 3000.0 << 3000.0 << 0.0;
        QTest::newRow("a refund row") << QList<double>{5000, -1000} << 0.0 << 4000.0 << 4000.0 << 4000.0;
        QTest::newRow("negative total") << QList<double>{-500} << 0.0 << -500.0 << -500.0 << 0.0;
        // What others claim never raises the amount: a negative line 3 counts as none.
        QTest::newRow("negative line 3") << QList<double>{10000} << -5000.0 << 10000.0 << 10000.0 << 10000.0;
        // Every row counts, the fourteenth too.
        QTest::newRow("all rows") << QVector<double>(14, 100.0).toList() << 0.0 << 1400.0 << 1400.0 << 1400.0;
    }
    void amount()
    {
        QFETCH(QList<double>, rows);
        QFETCH(double, line3);
        QFETCH(double, total);
        QFETCH(double, line2);
        QFETCH(double, line4);
        TaxData_Sch12_2016 s;
        // The index is not checked against the size of expenses, so a data row may hold no more
        // amounts than the schedule has expense rows.
        for (int k = 0; k < rows.size(); ++k)
            s.expenses[k].amount = rows[k];
        s.fld_3 = line3;
        s.fld_2 = 99.0;  // typed over: the calculation's
        s.Calculate01();
        QCOMPARE(s.fld_TotalAmount.value(), total);
        QCOMPARE(s.fld_2.value(), line2);
        QCOMPARE(s.fld_HAEAmount.value(), line4);
    }

    void noMessagesNoFilingFields()
    {
        TaxData_Sch12_2016 s;
        s.expenses[0].amount = 5000.0;
        s.Calculate01();
        std::list<CString> messages;
        QCOMPARE(s.Validate(1, messages), 0);
        QVERIFY(messages.empty());
        NetfileGenObjParamStru block;
        s.WriteNetfile(1, block);
        QVERIFY(block.entries.empty());
    }

    // The order is five fields for each of 14 expenses, then four amounts: 14 x 5 + 4 = 74. The
    // amount is the fifth of its group, so the last one is at 4 + 13 x 5 = 69.
    void fieldsInOrder()
    {
        TaxData_Sch12_2016 s;
        QCOMPARE(int(s.fields().size()), 74);
        QCOMPARE(QString(s.fields()[0]->name()), QStringLiteral("fld_date_1"));
        QCOMPARE(QString(s.fields()[4]->name()), QStringLiteral("fld_Amount_1"));
        QCOMPARE(QString(s.fields()[69]->name()), QStringLiteral("fld_Amount_14"));
        QCOMPARE(QString(s.fields()[73]->name()), QStringLiteral("fld_HAEAmount"));
        // A description that is too long is cut to 80 characters on assignment.
        s.expenses[2].description = QString(100, QLatin1Char('x'));
        QCOMPARE(s.expenses[2].description.str().size(), 80);
    }

    void pageBindsEveryField()
    {
        TaxData_Sch12_2016 s;
        Pages pages = pagesOf(s);
        QCOMPARE(classNames(pages), QStringList{"TaxForm_Sch12_2016_tab1"});
        // A failed QCOMPARE leaves the test, so the class name check above also ensures that
        // pages[0] exists.
        BaseTaxPage& page = *pages[0];
        QCOMPARE(unbound(page, s), QStringList());
        QCOMPARE(page.m_mapDateEditToField.size(), 14);
        QCOMPARE(page.m_mapStringEditToField.size(), 42);
        // An amount box may be in either map, so only the sum is fixed: 14 row amounts and 4
        // totals. With 14 dates and 42 texts that makes the 74 fields.
        QCOMPARE(page.m_mapFloatEditToField.size() + page.m_mapFloatShowToField.size(), 18);
        QVERIFY(!amountBox(pages, "fld_TotalAmount")->isEnabled());
        QVERIFY(!amountBox(pages, "fld_HAEAmount")->isEnabled());
        QCOMPARE(page.findChild<StringLineEdit*>("fld_SupplierName_3")->maxLength(), 40);
        QCOMPARE(page.findChild<StringLineEdit*>("fld_GSTNumber_3")->maxLength(), 20);
        auto* date = page.findChild<StyledDateEdit*>("fld_date_14");
        QVERIFY(date);
        QCOMPARE(date->displayFormat(), QStringLiteral("yyyy/MM/dd"));
        QVERIFY(date->calendarPopup());
    }

    void pageEditRecalculates()
    {
        TaxData_Sch12_2016 s;
        Pages pages = pagesOf(s);
        // Without the refill after the calculation, the boxes would go on showing the old totals.
        QObject::connect(pages[0].get(), &BaseTaxPage::signalCalc, [&]() {
            s.Calculate01();
            pages[0]->GetDataFromDoc();
        });
        // typeInto returns the address of the field behind the box, which proves that the box is
        // bound to this row and not to a neighbour.
        QCOMPARE(typeInto(pages, "fld_Amount_1", "12,000"), &s.expenses[0].amount);
        QCOMPARE(typeInto(pages, "fld_Amount_14", "9,000"), &s.expenses[13].amount);
        QCOMPARE(amountBox(pages, "fld_TotalAmount")->text(), QStringLiteral("21,000.00"));
        QCOMPARE(amountBox(pages, "fld_2")->text(), QStringLiteral("20,000.00"));
        QCOMPARE(typeInto(pages, "fld_3", "5,000"), &s.fld_3);
        QCOMPARE(amountBox(pages, "fld_HAEAmount")->text(), QStringLiteral("15,000.00"));
    }
};

// The page tests create widgets, which need the application object that this macro sets up.
QTEST_MAIN(TestSch12)
#include "tst_sch12.moc"
