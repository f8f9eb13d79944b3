#include "CCCAClassTable.h"
#include "MyDataStream.h"
#include <QtTest>

class TestCcaTable : public QObject
{
    Q_OBJECT
private slots:
    void rates_data()
    {
        QTest::addColumn<double>("classNumber");
        QTest::addColumn<double>("rate");
        QTest::newRow("8") << 8.0 << 20.0;
        QTest::newRow("8.1") << 8.1 << 33.33;
        QTest::newRow("8.05 none") << 8.05 << 0.0;
        QTest::newRow("1 first row") << 1.0 << 4.0;
        QTest::newRow("53 last row") << 53.0 << 50.0;
        QTest::newRow("43.2") << 43.2 << 50.0;
        QTest::newRow("within margin") << 10.005 << 30.0;
        QTest::newRow("absent 99") << 99.0 << 0.0;
    }

    void rates()
    {
        QFETCH(double, classNumber);
        QFETCH(double, rate);
        QCOMPARE(CCCAClassTable::GetCCARate(classNumber), rate);
    }

    void setRate()
    {
        double rate = 12.5;
        QVERIFY(!CCCAClassTable::SetCCARate(13, false, rate)); // class without a fixed rate
        QCOMPARE(rate, 12.5);
        QVERIFY(!CCCAClassTable::SetCCARate(8, true, rate)); // user's rate stands
        QCOMPARE(rate, 12.5);
        QVERIFY(!CCCAClassTable::SetCCARate(99, false, rate));
        QCOMPARE(rate, 12.5);
        QVERIFY(CCCAClassTable::SetCCARate(8, false, rate));
        QCOMPARE(rate, 20.0);
    }

    void halfYearRule()
    {
        for (double c : {12.0, 13.0, 14.0, 23.0, 24.0, 27.0, 34.0, 52.0})
            QVERIFY2(!CCCAClassTable::HasHalfYearRule(c), qPrintable(QString::number(c)));
        for (double c : {14.1, 99.0, 8.0, 10.1, 1.0})
            QVERIFY2(CCCAClassTable::HasHalfYearRule(c), qPrintable(QString::number(c)));
    }

    // An extra row copies and compares every amount, not only its class.
    void recordCopiesAndComparesEveryAmount()
    {
        CCCAClassTable a(65536), b(65536);
        a.classText = "10.1";
        for (int i = 0; i < CCCAClassTable::kAmounts; ++i)
            a.amount[i] = 100.0 * (i + 1);
        QVERIFY(a != b);
        b = a;
        QVERIFY(!(a != b));
        QCOMPARE(QString(b.classText.str()), QStringLiteral("10.1"));
        for (int i = 0; i < CCCAClassTable::kAmounts; ++i)
            QCOMPARE(b.amount[i].value(), 100.0 * (i + 1));
        b.amount[8] = 1.0;
        QVERIFY(a != b);
        b = a;
        b.classText = "8";
        QVERIFY(a != b);
    }

    void recordStreamsTenFields()
    {
        CCCAClassTable a(65536);
        a.classText = "8";
        a.amount[0] = 1000;
        a.amount[8] = 9.5;
        QByteArray bytes;
        {
            MyDataStream out(&bytes);
            a.Serialize(kCurrentFileVersion, out);
        }
        CCCAClassTable empty(65536);
        QByteArray emptyBytes;
        {
            MyDataStream out(&emptyBytes);
            empty.Serialize(kCurrentFileVersion, out);
        }
        // A text with one character more; the nine amounts take the same room.
        QCOMPARE(bytes.size(), emptyBytes.size() + 1);
        CCCAClassTable b(65536);
        MyDataStream in(bytes);
        b.Serialize(kCurrentFileVersion, in);
        QVERIFY(in.ok());
        QCOMPARE(in.bytesLeft(), qint64(0));
        QVERIFY(!(a != b));
    }
};

QTEST_GUILESS_MAIN(TestCcaTable)
#include "tst_cca_table.moc"
