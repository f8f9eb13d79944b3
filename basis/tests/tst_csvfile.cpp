#include "CsvFile.h"
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

Q_DECLARE_METATYPE(CsvFile::Status)

// Comma-separated values as spreadsheets and brokers write them, and files
// that are none.
class TestCsvFile : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxRows");
        QTest::addColumn<CsvFile::Status>("status");
        QTest::addColumn<QList<QStringList>>("rows");
        using S = CsvFile::Status;
        QTest::newRow("plain rows, CRLF, blank line") << QByteArray("10,ACME,1000\r\n\r\n5,Beta,250\r\n") << -1
                                                      << S::Ok
                                                      << QList<QStringList>{{"10", "ACME", "1000"}, {"5", "Beta", "250"}};
        QTest::newRow("quoted comma, quote and line break")
            << QByteArray("\"Maple, Inc.\",\"say \"\"hi\"\"\",\"two\nlines\"\n") << -1 << S::Ok
            << QList<QStringList>{{"Maple, Inc.", "say \"hi\"", "two\nlines"}};
        QTest::newRow("empty cells and no final line end") << QByteArray("1,,3") << -1 << S::Ok
                                                           << QList<QStringList>{{"1", "", "3"}};
        QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xEF\xBB\xBFSoci\xC3\xA9t\xC3\xA9,1\n") << -1
                                                      << S::Ok << QList<QStringList>{{QString::fromUtf8("Soci\xC3\xA9t\xC3\xA9"), "1"}};
        QTest::newRow("Windows-1252") << QByteArray("Soci\xE9t\xE9,1\n") << -1 << S::Ok
                                      << QList<QStringList>{{QString::fromUtf8("Soci\xC3\xA9t\xC3\xA9"), "1"}};
        QTest::newRow("first rows only") << QByteArray("a\nb\nc\n") << 2 << S::Ok << QList<QStringList>{{"a"}, {"b"}};
        QTest::newRow("binary") << QByteArray("%PDF-1.4\n\x00\x01\x02", 12) << -1 << S::NotCsv << QList<QStringList>{};
        QTest::newRow("quote inside a plain field") << QByteArray("ab\"c,1\n") << -1 << S::NotCsv
                                                    << QList<QStringList>{};
        QTest::newRow("quote never closed") << QByteArray("\"abc,1\n2,3\n") << -1 << S::NotCsv << QList<QStringList>{};
        QTest::newRow("too large") << QByteArray(int(CsvFile::kMaxBytes + 1), 'x') << -1 << S::TooLarge
                                   << QList<QStringList>{};
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxRows);
        QFETCH(CsvFile::Status, status);
        QFETCH(QList<QStringList>, rows);
        QList<QStringList> out{{"left over"}};
        QCOMPARE(CsvFile::parse(bytes, out, maxRows), status);
        QCOMPARE(out, rows);
    }

    void readChecksTheFileFirst()
    {
        QTemporaryDir dir;
        QList<QStringList> rows;
        QCOMPARE(CsvFile::read(dir.filePath("none.csv"), rows), CsvFile::Status::Missing);
        QCOMPARE(CsvFile::read(QString(), rows), CsvFile::Status::Missing);
        QCOMPARE(CsvFile::read(dir.path(), rows), CsvFile::Status::Missing);

        QFile big(dir.filePath("big.csv"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(CsvFile::kMaxBytes + 1));
        big.close();
        QCOMPARE(CsvFile::read(big.fileName(), rows), CsvFile::Status::TooLarge);

        QFile good(dir.filePath("good.csv"));
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write("1,2\n");
        good.close();
        QCOMPARE(CsvFile::read(good.fileName(), rows), CsvFile::Status::Ok);
        QCOMPARE(rows, (QList<QStringList>{{"1", "2"}}));
        if (geteuid() != 0) {  // root reads any file
            QVERIFY(good.setPermissions(QFileDevice::WriteOwner));
            QCOMPARE(CsvFile::read(good.fileName(), rows), CsvFile::Status::Unreadable);
        }
    }
};

QTEST_GUILESS_MAIN(TestCsvFile)
#include "tst_csvfile.moc"
