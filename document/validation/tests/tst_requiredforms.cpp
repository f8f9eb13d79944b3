#include "ReviewFixture.h"
#include <QtTest>

class TestRequiredForms : public QObject
{
    Q_OBJECT
private slots:
    void needed_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QList<int>>("needed");
        QTest::addColumn<QList<int>>("notNeeded");
        const Setup plain = [](ReturnFixture& f) { f.t1(); };
        QTest::newRow("every return") << plain << QList<int>{1, 93, 96} << QList<int>{159, 148, 150, 23, 210, 9};
        QTest::newRow("province's default form")
            << Setup([](ReturnFixture& f) {
                   f.t1();
                   f.person().province = PROV_ON;
               })
            << QList<int>{24} << QList<int>{60};
        QTest::newRow("re-filed") << Setup([](ReturnFixture& f) { f.t1().fld_ReFile = true; }) << QList<int>{159}
                                  << QList<int>{};
        QTest::newRow("QPP wins over CPP")
            << Setup([](ReturnFixture& f) {
                   f.t1();
                   f.addFederalSlip(SLIP_T4, {{"box_14", 30000.0}, {"box_16", 500.0}, {"box_17", 1.0}, {"box_18", 300.0}});
               })
            << QList<int>{148, 23} << QList<int>{150};
        QTest::newRow("CPP only")
            << Setup([](ReturnFixture& f) {
                   f.t1();
                   f.addFederalSlip(SLIP_T4, {{"box_14", 30000.0}, {"box_16", 500.0}, {"box_18", 300.0}, {"box_46", 25.0}});
               })
            << QList<int>{150, 23, 9} << QList<int>{148};
        QTest::newRow("no T4: no CPP forms whatever else")
            << Setup([](ReturnFixture& f) {
                   f.t1();
                   f.addFederalSlip(SLIP_T4A, {{"box_40", 100.0}});
               })
            << QList<int>{17} << QList<int>{148, 150, 23};
        QTest::newRow("T5 interest share")
            << Setup([](ReturnFixture& f) {
                   f.t1();
                   f.addFederalSlip(SLIP_T5, {{"box_9909", 100.0}, {"box_percent", 50.0}, {"box_curcy_rate", 1.0}});
               })
            << QList<int>{210} << QList<int>{4};
        QTest::newRow("T5 with nothing claimed")
            << Setup([](ReturnFixture& f) {
                   f.t1();
                   f.addFederalSlip(SLIP_T5, {{"box_9909", 100.0}, {"box_percent", 0.0}});
               })
            << QList<int>{} << QList<int>{210};
        QTest::newRow("worksheet D1 for line 11300")
            << Setup([](ReturnFixture& f) { f.t1().fld_113 = 8000.0; }) << QList<int>{210} << QList<int>{};
        QTest::newRow("second T2209 still needed, not a third")
            << Setup([](ReturnFixture& f) {
                   f.t1();
                   f.addFederalSlip(SLIP_T5, {{"box_16", 40.0}, {"box_percent", 100.0}, {"box_curcy_rate", 1.0}});
                   f.addNamed(35);
               })
            << QList<int>{35} << QList<int>{};
        QTest::newRow("two T2209 already")
            << Setup([](ReturnFixture& f) {
                   f.t1();
                   f.addFederalSlip(SLIP_T5, {{"box_16", 40.0}, {"box_percent", 100.0}, {"box_curcy_rate", 1.0}});
                   f.addNamed(35);
                   f.addNamed(35);
               })
            << QList<int>{} << QList<int>{35};
    }
    void needed()
    {
        QFETCH(Setup, setup);
        QFETCH(QList<int>, needed);
        QFETCH(QList<int>, notNeeded);
        ReturnFixture f;
        setup(f);
        for (int type : needed)
            QVERIFY2(f.person().IsFormNeeded(ENUMTYPE_FORM(type)), qPrintable(QString::number(type)));
        for (int type : notNeeded)
            QVERIFY2(!f.person().IsFormNeeded(ENUMTYPE_FORM(type)), qPrintable(QString::number(type)));
    }

    void missingFormsAreCreatedAndSlipsLeftAlone()
    {
        ReturnFixture f;
        f.t1();
        CTaxData_Form* t5 =
            f.addFederalSlip(SLIP_T5, {{"box_13", 850.25}, {"box_percent", 100.0}, {"box_curcy_rate", 1.0}});
        f.addFederalSlip(SLIP_T4A, {{"box_40", 100.0}});
        f.addFederalSlip(SLIP_T4FHSA, {{"box_18", 2000.0}});
        f.person().MakeSureSomeFormsExist(1, PROV_NONE);
        for (int type : {1, 96, 17, 205})
            QVERIFY2(f.person().HasForm(ENUMTYPE_FORM(type)), qPrintable(QString::number(type)));
        QCOMPARE(f.person().GetCountOfForm(ENUMTYPE_FORM(17)), 1);
        f.person().MakeSureSomeFormsExist(1, PROV_NONE);
        QCOMPARE(f.person().GetCountOfForm(ENUMTYPE_FORM(17)), 1);
        // Asking what is needed does not recalculate the slips.
        QCOMPARE(static_cast<CFloatField*>(t5->findField("box_13"))->value(), 850.25);
    }
};

QTEST_MAIN(TestRequiredForms)
#include "tst_requiredforms.moc"
