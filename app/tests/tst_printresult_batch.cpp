#include "AppTestSupport.h"
#include "BatchReturns.h"
#include <QProcess>

// The batch report over a table of returns (every province, single and couple,
// a missing and a damaged file among them) is byte for byte the report the
// program wrote when it worked one return after another
// (data/printresult_golden.txt), on one thread and on many.
class TestPrintResultBatch : public QObject
{
    Q_OBJECT

    QTemporaryDir work;
    const QString suiteFolder = QDir::currentPath();
    QString folder;
    QString list;

    static QByteArray goldenReport()
    {
        QFile f(QStringLiteral(APP_TEST_DATA "/printresult_golden.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QByteArray report() const
    {
        QFile f(work.filePath(QStringLiteral("taxresult.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A report unlike the golden one is kept beside the suite to be compared.
    bool same(const QByteArray& actual, const QByteArray& golden, const char* run) const
    {
        if (actual == golden)
            return true;
        QFile out(suiteFolder + QStringLiteral("/printresult_%1.txt").arg(QLatin1String(run)));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
        qWarning("%s report differs from the golden one; written to %s", run, qPrintable(out.fileName()));
        return false;
    }

private slots:
    void initTestCase()
    {
        folder = work.path() + QLatin1Char('/');
        QByteArray names;
        const ENUMTYPE_PROVINCE provinces[] = {PROV_AB, PROV_BC, PROV_MB, PROV_NB, PROV_NL, PROV_NS,
                                               PROV_NT, PROV_NU, PROV_ON, PROV_PE, PROV_SK, PROV_YT};
        int n = 0;
        for (ENUMTYPE_PROVINCE p : provinces) {
            for (bool couple : {false, true}) {
                const QString name = QStringLiteral("p%1%2.r24").arg(int(p)).arg(couple ? "c" : "s");
                // Salaries from 18,000 to 133,000: every bracket of every province is met.
                const double salary = 18000.0 + 5000.0 * n++;
                QVERIFY(BatchReturns::write(folder + name, p, couple, salary, couple ? 4 : 3, 2));
                names += name.toUtf8() + '\n';
                if (n == 5)
                    names += "missing.r24\n";
                if (n == 9)
                    names += "  damaged.r24 \n";
            }
        }
        QFile damaged(folder + QStringLiteral("damaged.r24"));
        QFile whole(folder + QStringLiteral("p1s.r24"));
        QVERIFY(whole.open(QIODevice::ReadOnly) && damaged.open(QIODevice::WriteOnly));
        damaged.write(whole.read(whole.size() / 2));
        damaged.close();
        list = work.filePath(QStringLiteral("list.txt"));
        QFile l(list);
        QVERIFY(l.open(QIODevice::WriteOnly));
        l.write(names);
        QVERIFY(QDir::setCurrent(work.path()));
    }

    void programReportIsTheGoldenOne()
    {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLORA_DOC_DIR"), home.filePath(QStringLiteral("docs/2024")));
        env.insert(QStringLiteral("QUILLORA_KEY_DIR"), home.filePath(QStringLiteral("keys")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUILLORA_PLUGIN_DIR"), QStringLiteral(APP_TEST_PLUGIN_DIR));
        env.insert(QStringLiteral("TMPDIR"), home.path());
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work.path());
        p.start(QStringLiteral(QUILLORA_EXE), {QStringLiteral("printresult"), folder, list});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 1);  // the missing and the damaged file
        // The damaged file's message, once, as a run on one thread gives it.
        QCOMPARE(p.readAllStandardError().count("may be damaged"), 1);
        QVERIFY(same(report(), goldenReport(), "program"));
    }

    void reportIsTheSameOnAnyNumberOfThreads_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
        QTest::newRow("one per core") << 0;
    }

    void reportIsTheSameOnAnyNumberOfThreads()
    {
        QFETCH(int, threads);
        ScriptedPrompts prompts;
        QCOMPARE(TabWndApp::CmdlinePrintResult(folder, list, threads), 1);
        QVERIFY(same(report(), goldenReport(), QTest::currentDataTag()));
        QCOMPARE(prompts.shown.count(QStringLiteral("The file being opened may be damaged, please verify the data "
                                                    "after opening.")),
                 1);
    }
};

APP_TEST_MAIN(TestPrintResultBatch)
#include "tst_printresult_batch.moc"
