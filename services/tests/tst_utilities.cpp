#include "TestSupport.h"
#include "Utilities.h"
#include <QGuiApplication>
#include <QtTest>

using namespace TestSupport;

namespace {
QStringList tree(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(root.size());
    out.sort();
    return out;
}
}

class TestUtilities : public QObject
{
    Q_OBJECT
private slots:
    void copyMissingSourceCreatesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(!copyPath(dir.path() + "/none", dir.path() + "/dest", true));
        QVERIFY(!QFileInfo::exists(dir.path() + "/dest"));
    }

    void copyNestedFolders()
    {
        QTemporaryDir dir;
        const QString src = dir.path() + "/src";
        writeFile(src + "/a.txt", "a");
        writeFile(src + "/one/b.txt", "b");
        writeFile(src + "/one/two/c.txt", "c");
        writeFile(src + "/.hidden", "h");
        QVERIFY(copyPath(src, dir.path() + "/dest", false));
        QCOMPARE(tree(dir.path() + "/dest"),
                 QStringList({"/a.txt", "/one", "/one/b.txt", "/one/two", "/one/two/c.txt"}));
        QCOMPARE(readAll(dir.path() + "/dest/one/two/c.txt"), QByteArray("c"));
    }

    // A relative destination lies inside the source: copied once, not into itself.
    void copyIntoASubfolderOfTheSource()
    {
        QTemporaryDir dir;
        const QString src = dir.path() + "/src";
        writeFile(src + "/a.txt", "a");
        writeFile(src + "/one/b.txt", "b");
        QVERIFY(copyPath(src, "copy", false));
        QCOMPARE(tree(src), QStringList({"/a.txt", "/copy", "/copy/a.txt", "/copy/one", "/copy/one/b.txt", "/one",
                                         "/one/b.txt"}));
    }

    void existingDestination_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced") << true;
    }
    void existingDestination()
    {
        QFETCH(bool, overwrite);
        QTemporaryDir dir;
        const QString src = dir.path() + "/src";
        const QString dest = dir.path() + "/dest";
        writeFile(src + "/a.txt", "new");
        writeFile(dest + "/a.txt", "old");
        writeFile(dest + "/stale.txt", "s");
        QCOMPARE(copyPath(src, dest, overwrite), overwrite);
        QCOMPARE(readAll(dest + "/a.txt"), overwrite ? QByteArray("new") : QByteArray("old"));
        QCOMPARE(QFileInfo::exists(dest + "/stale.txt"), !overwrite);
    }

    void explodePieces_data()
    {
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("empty piece") << "," << "a,,b" << QStringList{"a", "", "b"};
        QTest::newRow("leading") << "," << ",a" << QStringList{"", "a"};
        QTest::newRow("trailing") << "," << "a," << QStringList{"a", ""};
        QTest::newRow("empty text") << "," << "" << QStringList{""};
        QTest::newRow("long delimiter") << "::" << "a::b:c::" << QStringList{"a", "b:c", ""};
        QTest::newRow("delimiter longer than text") << "abc" << "ab" << QStringList{"ab"};
        QTest::newRow("no delimiter") << "" << "abc" << QStringList{};
    }
    void explodePieces()
    {
        QFETCH(QString, delimiter);
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QStringList got;
        for (const std::string& piece : explode(delimiter.toStdString(), text.toStdString()))
            got << QString::fromStdString(piece);
        QCOMPARE(got, pieces);
    }

    void nestedWaitCursors()
    {
        QVERIFY(!QGuiApplication::overrideCursor());
        {
            MyWaitCursor outer;
            {
                MyWaitCursor inner;
                QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            }
            QVERIFY(QGuiApplication::overrideCursor());
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestUtilities)
#include "tst_utilities.moc"
