#include "CCCAClassTable.h"
#include "MyDataStream.h"
#include <QtTest>

class TestCCAClassTable : public QObject
{
    Q_OBJECT
private slots:
    void rateOfClass_data();
    void rateOfClass();
    void setRate_data();
    void setRate();
    void halfYearRule_data();
    void halfYearRule();
    void tableIsInClassOrder();
    void recordStreamsTenFields();
    void recordCopiesOnlyTheClassText();
};

void TestCCAClassTable::rateOfClass_data()
{
    QTest::addColumn<double>("classNumber");
    QTest::addColumn<double>("rate");
    QTest::newRow("first row") << 1.0 << 4.0;
    QTest::newRow("8") << 8.0 << 20.0;
    QTest::newRow("8.1") << 8.1 << 33.33;
    QTest::newRow("8.05 matches nothing") << 8.05 << 0.0;
    QTest::newRow("10.1") << 10.1 << 30.0;
    QTest::newRow("14.1") << 14.1 << 5.0;
    QTest::newRow("13 has no fixed rate") << 13.0 << 0.0;
    QTest::newRow("43.2") << 43.2 << 50.0;
    QTest::newRow("within margin of 50") << 50.008 << 55.0;
    QTest::newRow("outside margin of 50") << 50.009 << 0.0;
    QTest::newRow("last row") << 53.0 << 50.0;
    QTest::newRow("absent 54") << 54.0 << 0.0;
    QTest::newRow("absent 0") << 0.0 << 0.0;
    QTest::newRow("absent 99") << 99.0 << 0.0;
}

void TestCCAClassTable::rateOfClass()
{
    QFETCH(double, classNumber);
    QFETCH(double, rate);
    QCOMPARE(CCCAClassTable::GetCCARate(classNumber), rate);
}

void TestCCAClassTable::setRate_data()
{
    QTest::addColumn<double>("classNumber");
    QTest::addColumn<bool>("userOverrides");
    QTest::addColumn<bool>("written");
    QTest::addColumn<double>("rateAfter");
    // The schedule's rate is 17 before each call.
    QTest::newRow("known class") << 10.0 << false << true << 30.0;
    QTest::newRow("sub-class 8.1") << 8.1 << false << true << 33.33;
    QTest::newRow("user override keeps entry") << 10.0 << true << false << 17.0;
    QTest::newRow("class 13 keeps entry") << 13.0 << false << false << 17.0;
    QTest::newRow("absent class keeps entry") << 99.0 << false << false << 17.0;
    QTest::newRow("class 8.05 keeps entry") << 8.05 << false << false << 17.0;
}

void TestCCAClassTable::setRate()
{
    QFETCH(double, classNumber);
    QFETCH(bool, userOverrides);
    QFETCH(bool, written);
    QFETCH(double, rateAfter);
    double rate = 17.0;
    QCOMPARE(CCCAClassTable::SetCCARate(classNumber, userOverrides, rate), written);
    QCOMPARE(rate, rateAfter);
}

void TestCCAClassTable::halfYearRule_data()
{
    QTest::addColumn<double>("classNumber");
    QTest::addColumn<bool>("applies");
    for (double c : {12.0, 13.0, 14.0, 23.0, 24.0, 27.0, 34.0, 52.0})
        QTest::newRow(qPrintable(QStringLiteral("exempt %1").arg(c))) << c << false;
    QTest::newRow("within margin of 52") << 52.005 << false;
    QTest::newRow("14.1") << 14.1 << true;
    QTest::newRow("8") << 8.0 << true;
    QTest::newRow("absent 99") << 99.0 << true;
    QTest::newRow("12.01") << 12.01 << true;
}

void TestCCAClassTable::halfYearRule()
{
    QFETCH(double, classNumber);
    QFETCH(bool, applies);
    QCOMPARE(CCCAClassTable::HasHalfYearRule(classNumber), applies);
}

void TestCCAClassTable::tableIsInClassOrder()
{
    // Rows ascend strictly and lie further apart than the lookup margin, so the
    // first match is the only match.
    for (int i = 1; i < kCCATableRows; ++i)
        QVERIFY2(gb_static_CCA_table[i][0] - gb_static_CCA_table[i - 1][0] > 0.05, qPrintable(QString::number(i)));
    QCOMPARE(gb_static_CCA_table[8][0], 8.1);
    QCOMPARE(gb_static_CCA_table[8][1], 33.33);
    QCOMPARE(gb_static_CCA_table[kCCATableRows - 1][0], 53.0);
}

void TestCCAClassTable::recordStreamsTenFields()
{
    QByteArray bytes;
    {
        CCCAClassTable empty(65536);
        MyDataStream out(&bytes);
        empty.Serialize(66098, out);
        QVERIFY(out.ok());
    }
    // Empty text (4-byte length) + nine doubles.
    QCOMPARE(bytes.size(), 4 + 9 * 8);

    CCCAClassTable filled(65536);
    filled.m_classText = "10.1";
    for (int i = 0; i < 9; ++i)
        filled.m_amount[i] = 100.0 * (i + 1);
    QByteArray filledBytes;
    {
        MyDataStream out(&filledBytes);
        filled.Serialize(66098, out);
    }
    QCOMPARE(filledBytes.size(), 4 + 4 + 9 * 8);

    CCCAClassTable back(65536);
    MyDataStream in(filledBytes);
    back.Serialize(66098, in);
    QVERIFY(in.ok());
    QCOMPARE(QString(back.m_classText.str()), QStringLiteral("10.1"));
    QCOMPARE(back.m_amount[0].value(), 100.0);
    QCOMPARE(back.m_amount[8].value(), 900.0);

    // A file older than the record's version carries none of it.
    CCCAClassTable later(66000);
    QByteArray none;
    {
        MyDataStream out(&none);
        later.Serialize(65900, out);
    }
    QVERIFY(none.isEmpty());
}

void TestCCAClassTable::recordCopiesOnlyTheClassText()
{
    CCCAClassTable a(65536), b(65536);
    b.m_classText = "8";
    b.m_amount[3] = 55.0;
    a.m_amount[3] = 1.0;
    a = b;
    QCOMPARE(QString(a.m_classText.str()), QStringLiteral("8"));
    QCOMPARE(a.m_amount[3].value(), 1.0);
    QVERIFY(!(a != b));
}

QTEST_GUILESS_MAIN(TestCCAClassTable)
#include "tst_cca_table.moc"
