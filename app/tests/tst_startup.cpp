#include "AppStart.h"
#include "AppTestSupport.h"
#include "RunGuard.h"
#include "SqliteDBManager.h"
#include "slips/TaxData_Slip_T4.h"
#include <QProcess>

using namespace AppTest;

// Runs the real program with its own document folder and an update check
// that can only reach this machine.
class TestStartup : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLORA_DOC_DIR"), home.filePath(QStringLiteral("docs/2024")));
        env.insert(QStringLiteral("QUILLORA_KEY_DIR"), home.filePath(QStringLiteral("keys")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUILLORA_PLUGIN_DIR"), QStringLiteral(APP_TEST_PLUGIN_DIR));
        // As on a desktop: without it Qt itself warns on every start.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        return env;
    }

    int runProgram(const QStringList& args, const QString& workDir, QByteArray* err = nullptr,
                   const QProcessEnvironment& env = QProcessEnvironment())
    {
        QProcess p;
        p.setProcessEnvironment(env.isEmpty() ? environment() : env);
        p.setWorkingDirectory(workDir);
        p.start(QStringLiteral(QUILLORA_EXE), args);
        if (!p.waitForFinished(60000))
            return -1000;
        if (err)
            *err = p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1001;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("docs/2024/run"))));
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("runtime"))));
        // A start clears this user's print job folders from the temporary folder:
        // a private one keeps the jobs of suites running beside this one.
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("tmp"))));
        qputenv("TMPDIR", QFile::encodeName(home.filePath(QStringLiteral("tmp"))));
        QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner
                                          | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QFile ini(home.filePath(QStringLiteral("docs/2024/run/gr_path.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("QuilloraWebServer=127.0.0.1:9\n");
    }

    void printResult_data()
    {
        QTest::addColumn<QStringList>("files");     // fixtures written in the folder
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("expected");  // report lines, in order
        const QString longName = QString(140, QLatin1Char('x')) + QStringLiteral(".r24");
        QTest::newRow("all read") << QStringList{"a.r24", longName} << QByteArray("a.r24\n" + longName.toUtf8() + "\n")
                                  << 0 << QStringList{"a.r24", "<ok>", "", longName, "<ok>", ""};
        // Employment income of 50,000.00 (T4 box 14), no deductions: total, net and
        // taxable income are all 50,000.00 once the return is calculated.
        QTest::newRow("calculated") << QStringList{"t4.r24"} << QByteArray("t4.r24\n") << 0
                                    << QStringList{"t4.r24", "<50000>", ""};
        QTest::newRow("one missing") << QStringList{"a.r24"} << QByteArray("a.r24\nmissing.r24")
                                     << 1
                                     << QStringList{"a.r24", "<ok>", "", "missing.r24", "cannot find return file", ""};
        QTest::newRow("damaged") << QStringList{"bad.r24"} << QByteArray("bad.r24\n") << 1
                                 << QStringList{"bad.r24", "<error>", ""};
        QTest::newRow("empty line ends the list")
            << QStringList{"a.r24"} << QByteArray("a.r24\n\nmissing.r24\n") << 0 << QStringList{"a.r24", "<ok>", ""};
        QTest::newRow("blanks kept in the echo only") << QStringList{"a.r24"} << QByteArray("  a.r24  \n") << 0
                                                      << QStringList{"  a.r24  ", "<ok>", ""};
        // A line longer than any path is read in pieces and not taken in whole:
        // its first 4096 bytes are echoed, the rest skipped up to the next line.
        const QByteArray huge(64 * 1024 * 1024, 'y');
        QTest::newRow("line of 64 MB") << QStringList{"a.r24"} << QByteArray(huge + "\na.r24\n") << 1
                                       << QStringList{QString(4096, QLatin1Char('y')), "file name too long", "",
                                                      "a.r24", "<ok>", ""};
    }

    void printResult()
    {
        QFETCH(QStringList, files);
        QFETCH(QByteArray, list);
        QFETCH(int, exitCode);
        QFETCH(QStringList, expected);
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("returns")) + QLatin1Char('/');
        QVERIFY(QDir().mkpath(folder));
        for (const QString& name : files) {
            if (name == QLatin1String("bad.r24")) {
                QFile bad(folder + name);
                QVERIFY(bad.open(QIODevice::WriteOnly));
                bad.write("damaged");
            } else if (name == QLatin1String("t4.r24")) {
                QVERIFY(writeReturn(folder + name, QStringLiteral("Tia"), QStringLiteral("Four"), [](CFamilyTaxData& f) {
                    auto* slip = static_cast<TaxData_Slip_T4*>(f.NewSlipData(ENUMTYPE_SLIP(1), 0, 0)->data);
                    slip->box_14 = 50000.0;
                }));
            } else {
                QVERIFY(writeReturn(folder + name, QStringLiteral("Ann"), QStringLiteral("Report")));
            }
        }
        QFile listFile(work.filePath(QStringLiteral("list.txt")));
        QVERIFY(listFile.open(QIODevice::WriteOnly));
        listFile.write(list);
        listFile.close();

        // An older report that anyone could read is replaced by one only its owner can.
        QFile older(work.filePath(QStringLiteral("taxresult.txt")));
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.setPermissions(older.permissions() | QFileDevice::ReadOther);
        older.close();

        QByteArray err;
        QCOMPARE(runProgram({"PrintResult", folder, listFile.fileName()}, work.path(), &err), exitCode);
        // No debug or information lines: the report is the output (a damaged
        // file's message is the one thing said).
        if (!files.contains(QStringLiteral("bad.r24")))
            QCOMPARE(err, QByteArray());
        QFile report(work.filePath(QStringLiteral("taxresult.txt")));
        QCOMPARE(report.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(report.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList lines = QString::fromUtf8(report.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.takeLast(), QString()); // the report ends with a line end
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < lines.size(); ++i) {
            if (expected[i] == QLatin1String("<ok>"))
                QVERIFY2(lines[i].startsWith(QLatin1String("[Total Income]=")), qPrintable(lines[i]));
            else if (expected[i] == QLatin1String("<50000>"))
                QVERIFY2(lines[i].startsWith(QLatin1String(
                             "[Total Income]=50000.00 [Net Income]=50000.00 [Taxable Income]=50000.00 ")),
                         qPrintable(lines[i]));
            else if (expected[i] == QLatin1String("<error>"))
                QVERIFY2(lines[i].startsWith(QLatin1String("return file read error, read error ")), qPrintable(lines[i]));
            else
                QCOMPARE(lines[i], expected[i]);
        }
    }

    void printResultWithoutUsableList_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reportLine"); // empty: no report at all
        QTest::newRow("no folder, no list") << QStringList{"printresult"} << QString();
        QTest::newRow("no list") << QStringList{"printresult", "/tmp/"} << QString();
        QTest::newRow("too many") << QStringList{"printresult", "/tmp/", "a", "b"} << QString();
        QTest::newRow("list missing") << QStringList{"printresult", "/tmp/", "/nonexistent/list.txt"}
                                      << "====> cannot open input file";
    }

    void printResultWithoutUsableList()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, reportLine);
        QTemporaryDir work;
        QByteArray err;
        QVERIFY(runProgram(args, work.path(), &err) > 0);
        QFile report(work.filePath(QStringLiteral("taxresult.txt")));
        if (reportLine.isEmpty()) {
            QVERIFY(err.contains("usage: quillora printresult FOLDER LISTFILE"));
            QVERIFY(!report.exists());
        } else {
            QVERIFY(report.open(QIODevice::ReadOnly | QIODevice::Text));
            QCOMPARE(QString::fromUtf8(report.readAll()), reportLine + QLatin1Char('\n'));
        }
    }

    void firstStartPreparesTheDocumentFolder()
    {
        const QString docs = home.filePath(QStringLiteral("docs/2024"));
        QVERIFY(QFileInfo::exists(docs + QStringLiteral("/._sys")));
        QFile log(docs + QStringLiteral("/run/log2024.txt"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray entries = log.readAll();
        QVERIFY(entries.contains("Log file created"));
        // Nothing that reads like a fault on a normal start.
        QVERIFY(!entries.contains("Only one instance"));
    }

    // A relative plug-in folder would load code from wherever the program is
    // started: it is refused, with a message, not quietly dropped.
    void relativePluginFolderIsRefusedWithAMessage()
    {
        QTemporaryDir work;
        QFile list(work.filePath(QStringLiteral("list.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("none.r24\n");
        list.close();
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("QUILLORA_PLUGIN_DIR"), QStringLiteral("plugins"));
        QByteArray err;
        QCOMPARE(runProgram({"printresult", work.path() + '/', list.fileName()}, work.path(), &err, env), 1);
        QVERIFY2(err.contains("The plug-in folder \"plugins\" (QUILLORA_PLUGIN_DIR) is not an absolute path and is "
                              "not used"),
                 err.constData());
    }

    // A plug-in refused for its folder: the report names it and why.
    void refusedPluginIsNamedInTheReport()
    {
        QTemporaryDir work;
        const QString plugins = QFileInfo(work.path()).canonicalFilePath() + QStringLiteral("/plugins");
        QVERIFY(QDir().mkpath(plugins));
        const QString plugin = plugins + QStringLiteral("/libProvON.so");
        QVERIFY(QFile::copy(QStringLiteral(APP_TEST_PLUGIN_DIR "/libProvON.so"), plugin));
        QVERIFY(QFile::setPermissions(plugin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(QFile::setPermissions(plugins, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                   | QFileDevice::WriteGroup | QFileDevice::ExeGroup));
        const QString folder = work.filePath(QStringLiteral("returns")) + QLatin1Char('/');
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeReturn(folder + "a.r24", QStringLiteral("Ann"), QStringLiteral("Report")));
        QFile list(work.filePath(QStringLiteral("list.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("a.r24\n");
        list.close();
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("QUILLORA_PLUGIN_DIR"), plugins);
        QCOMPARE(runProgram({"printresult", folder, list.fileName()}, work.path(), nullptr, env), 1);
        QFile report(work.filePath(QStringLiteral("taxresult.txt")));
        QVERIFY(report.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(report.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("a.r24"));
        QCOMPARE(lines.value(1), QStringLiteral("return file read error, read error -3: the plug-in %1 is not loaded: "
                                                "its folder %2 is writable by other users")
                                     .arg(plugin, plugins));
    }

    void secondStartIsRefusedUnlessAllowed()
    {
        ScriptedPrompts prompts;
        QTemporaryDir sys;
        RunGuard first{sys.path()};
        QVERIFY(!secondStartRefused(first, false));
        RunGuard second{sys.path()};
        QVERIFY(secondStartRefused(second, false));
        QCOMPARE(prompts.shown, QStringList{"Quillora 2024 for EFile is already running!"});
        QVERIFY(!secondStartRefused(second, true));
        first.release();
        RunGuard third{sys.path()};
        QVERIFY(!secondStartRefused(third, false));
    }

    // The guard is a lock in the user's own system folder: another temporary
    // folder does not hide the running copy, and a lock whose process is gone
    // is taken over.
    void guardLivesInTheSystemFolder()
    {
        QTemporaryDir sys;
        RunGuard first{sys.path()};
        QVERIFY(first.tryToRun());
        QVERIFY(QFileInfo::exists(RunGuard::lockPath(sys.path())));
        QTemporaryDir otherTemp;
        const QByteArray tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(otherTemp.path()));
        RunGuard second{sys.path()};
        QVERIFY(second.isAnotherRunning());
        QVERIFY(!second.tryToRun());
        qputenv("TMPDIR", tmp);
        first.release();

        // A lock left by a copy that was killed: its process no longer runs.
        QProcess gone;
        gone.start(QStringLiteral("sleep"), {QStringLiteral("0.1")});
        QVERIFY(gone.waitForStarted());
        const qint64 deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QFile left(RunGuard::lockPath(sys.path()));
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write(QByteArray::number(deadPid) + "\nquillora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        left.close();
        RunGuard third{sys.path()};
        QVERIFY(!third.isAnotherRunning());
        QVERIFY(third.tryToRun());
    }

    void theRunningProgramHoldsTheGuard()
    {
        const QString sys = home.filePath(QStringLiteral("docs/2024/._sys"));
        // What a copy killed while filing left is gone once the only copy runs.
        const QString leftCopy = home.filePath(QStringLiteral("docs/2024/run/Ann_Report_2024.xml"));
        {
            QFile f(leftCopy);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<Return sin=\"046454286\"/>");
        }
        QProcess program;
        program.setProcessEnvironment(environment());
        program.start(QStringLiteral(QUILLORA_EXE), QStringList());
        QVERIFY(program.waitForStarted());
        RunGuard probe{sys};
        QTRY_VERIFY_WITH_TIMEOUT(probe.isAnotherRunning(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(leftCopy), 60000);
        program.kill(); // a crash leaves its lock behind ...
        program.waitForFinished();
        QVERIFY(!probe.isAnotherRunning()); // ... which no longer blocks a start
    }

    // A second start, even with a temporary folder of its own, is refused
    // before it touches the running copy's run log.
    void refusedSecondStartLeavesTheRunningCopyAlone()
    {
        const QString sys = home.filePath(QStringLiteral("docs/2024/._sys"));
        const QString logPath = home.filePath(QStringLiteral("docs/2024/run/log2024.txt"));
        // The log of an earlier start must not pass for this one's.
        QFile::remove(logPath);
        QProcess first;
        first.setProcessEnvironment(environment());
        first.start(QStringLiteral(QUILLORA_EXE), QStringList());
        QVERIFY(first.waitForStarted());
        RunGuard probe{sys};
        QTRY_VERIFY_WITH_TIMEOUT(probe.isAnotherRunning(), 60000);
        auto log = [&logPath] {
            QFile f(logPath);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(log().contains("Doc path"), 60000);
        const QByteArray before = log();

        QTemporaryDir otherTemp;
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("TMPDIR"), otherTemp.path());
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(QUILLORA_EXE), QStringList());
        QVERIFY(second.waitForStarted());
        // Refused, it waits on its "already running" box; a copy let through
        // would have begun its own run log by now.
        second.waitForFinished(5000);
        QCOMPARE(log(), before);
        QVERIFY(probe.isAnotherRunning());
        second.kill();
        second.waitForFinished();
        first.kill();
        first.waitForFinished();
    }

    // The report adds its entries to the run log of the copy that may be running.
    void printResultAddsToTheRunLog()
    {
        const QString logPath = home.filePath(QStringLiteral("docs/2024/run/log2024.txt"));
        {
            QFile f(logPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Log file created\nLog: 2025-03-01 10:00:00 the running copy's entry\n");
        }
        QTemporaryDir work;
        QFile list(work.filePath(QStringLiteral("list.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("none.r24\n");
        list.close();
        QCOMPARE(runProgram({"printresult", work.path() + '/', list.fileName()}, work.path()), 1);
        QFile f(logPath);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray entries = f.readAll();
        QVERIFY2(entries.startsWith("Log file created\nLog: 2025-03-01 10:00:00 the running copy's entry\n"),
                 entries.constData());
        QVERIFY2(entries.contains("print result " + QFile::encodeName(list.fileName())), entries.constData());
    }

    // A settings database that is no database, or one cut short: the report
    // says so on the error stream and ends, and leaves the file as it was.
    void printResultWithADamagedDatabase_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("bytes that are no database") << "bytes";
        QTest::newRow("a database cut short") << "cut";
    }
    void printResultWithADamagedDatabase()
    {
        QFETCH(QString, damage);
        QTemporaryDir docs;
        QVERIFY(QDir().mkpath(docs.filePath(QStringLiteral("2024/._sys"))));
        const QString db = docs.filePath(QStringLiteral("2024/._sys/mydata2024e.db"));
        QByteArray damaged(8192, '\0');
        for (int i = 0; i < damaged.size(); ++i)
            damaged[i] = char((i * 131 + 7) & 0xff);
        if (damage == "cut") {
            CSqliteDBManager settings(QStringLiteral("cut-short"));
            CString folder(docs.filePath(QStringLiteral("2024/._sys")));
            QCOMPARE(settings.openDBFile(folder), 0);
            for (int i = 0; i < 300; ++i)
                QCOMPARE(settings.saveParameter(qPrintable(QString("Setting%1").arg(i)), CString(QString(40, 'v')), 0), 0);
            settings.closeDBFile();
            QFile whole(db);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            damaged = whole.readAll();
            damaged.truncate(damaged.size() / 2 + 100);
        }
        QFile file(db);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        QTemporaryDir work;
        QFile list(work.filePath(QStringLiteral("list.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("none.r24\n");
        list.close();
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("QUILLORA_DOC_DIR"), docs.filePath(QStringLiteral("2024")));
        QByteArray err;
        const int code = runProgram({"printresult", work.path() + '/', list.fileName()}, work.path(), &err, env);
        QVERIFY2(code != -1000, "the report waited on a box no one can see");
        QVERIFY(code != 0 && code != -1001);
        QVERIFY2(err.contains("The settings database " + QFile::encodeName(db) + " is damaged"), err.constData());
        QVERIFY2(err.contains("start it with its window"), err.constData());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), damaged);
        QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("taxresult.txt"))));
    }
};

APP_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
