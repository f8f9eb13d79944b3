/*
 * Runs print jobs through a real JVM and compares the return code and the engine's call log with
 * the values each data row expects. initTestCase fills m_settings, installs a source that hands
 * out copies of it and starts the VM; runsTheEngineInOrder then calls doJob once per row on the
 * same JavaVMEnv instance. Because the rows share that VM, their order counts: the last row
 * repeats a plain job after the failing ones. When no JVM can start, the tests skip instead of
 * failing.
 */
#include "JavaVMEnv.h"
#include "PrintTestForms.h"
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The bridge against a scripted engine that logs its calls and fails on cue
// (its flags pick the script). That engine has no "new" and no "a(I)V".
class TestPrintBridge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runsTheEngineInOrder_data();
    void runsTheEngineInOrder();

private:
    QTemporaryDir m_work;
    JavaPrintSettings m_settings;
    // Starts nonzero so that the job rows skip unless Init has stored 0 here.
    int m_initResult = 1;
};

// Passed to doJob as its flags argument and echoed in the log, so ReadNoForms shows up as flags=2.
// The numbers must agree with those the scripted engine's jar acts on.
enum Script {
    Normal = 0,
    ReadSomeSkipped = 1,
    ReadNoForms = 2,
    ReadFails = 3,
    WriteFails = 4,
    ReadThrows = 5,
    InitThrows = 6,
    WriteThrows = 7,
};

void TestPrintBridge::initTestCase()
{
    QVERIFY(m_work.isValid());
    m_settings.classPath = QStringLiteral(QL_SCRIPTED_ENGINE_JAR);
    m_settings.jvmPath = defaultJvmLibraryPath();
    // The accented letter must come back unchanged in the engine's log, so a wrong text conversion
    // on the way to Java fails the compare.
    m_settings.templateFolder = QStringLiteral("/opt/modèles");
    m_settings.descriptionFolder = QStringLiteral("/opt/descriptions");
    m_settings.retPdfPath = QStringLiteral("/srv/pdf");
    // The lambda copies m_settings at the time it is called, so a row can change printHeader
    // without installing a new source.
    JavaVMEnv::setSettingsSource([this] { return m_settings; });
    m_initResult = JavaVMEnv::getInstance()->Init();
    // A JVM that is absent or can't start is a matter of the machine, so it skips. Another nonzero
    // code goes on to the compare and fails.
    if (m_initResult == JavaVMEnv::ErrNoJre || m_initResult == JavaVMEnv::ErrCreateVM)
        QSKIP(qPrintable(QStringLiteral("no JVM can start from %1 (code %2)").arg(m_settings.jvmPath).arg(m_initResult)));
    QCOMPARE(m_initResult, 0);
}

void TestPrintBridge::runsTheEngineInOrder_data()
{
    QTest::addColumn<int>("script");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("printHeader");
    QTest::addColumn<QByteArray>("outFolder");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("calls");

    const QString start = QStringLiteral("template=/opt/modèles description=/opt/descriptions output=%1 flags=%2 begin init layout");
    // Header on and mode 0: "new" and "a(I)V" are neither looked up nor called.
    QTest::newRow("full run") << int(Normal) << 0 << true << QByteArray("/srv/sortie-été") << 0
                              << start.arg("/srv/sortie-été").arg(0) + " read write=1,4,9";
    // constData() of a null QByteArray points to an empty C string, so doJob gets "" here, not a
    // null pointer.
    QTest::newRow("empty folder is RetPdfPath") << int(Normal) << 0 << true << QByteArray() << 0
                                                << start.arg("/srv/pdf").arg(0) + " read write=1,4,9";
    QTest::newRow("read 5167 is success") << int(ReadSomeSkipped) << 0 << true << QByteArray("/o") << 0
                                          << start.arg("/o").arg(1) + " read write=1,4,9";
    QTest::newRow("read 5166 is success") << int(ReadNoForms) << 0 << true << QByteArray("/o") << 0
                                          << start.arg("/o").arg(2) + " read write=1,4,9";
    QTest::newRow("read 1 fails") << int(ReadFails) << 0 << true << QByteArray("/o")
                                  << int(JavaVMEnv::ErrReadFailed) << QString();
    QTest::newRow("write 3 fails") << int(WriteFails) << 0 << true << QByteArray("/o")
                                   << int(JavaVMEnv::ErrWriteFailed) << QString();
    QTest::newRow("read throws") << int(ReadThrows) << 0 << true << QByteArray("/o")
                                 << int(JavaVMEnv::ErrReadFailed) << QString();
    QTest::newRow("init throws") << int(InitThrows) << 0 << true << QByteArray("/o")
                                 << int(JavaVMEnv::ErrNoInitMethod) << QString();
    QTest::newRow("write throws") << int(WriteThrows) << 0 << true << QByteArray("/o")
                                  << int(JavaVMEnv::ErrWriteFailed) << QString();
    QTest::newRow("header off needs new()V") << int(Normal) << 0 << false << QByteArray("/o")
                                             << int(JavaVMEnv::ErrNoHeaderMethod) << QString();
    QTest::newRow("mode 1 needs a(I)V") << int(Normal) << 1 << true << QByteArray("/o")
                                        << int(JavaVMEnv::ErrNoModeMethod) << QString();
    // Failed jobs above left no Java exception behind.
    QTest::newRow("full run after failures") << int(Normal) << 0 << true << QByteArray("/o") << 0
                                             << start.arg("/o").arg(0) + " read write=1,4,9";
}

void TestPrintBridge::runsTheEngineInOrder()
{
    if (m_initResult != 0)
        QSKIP("no JVM");
    QFETCH(int, script);
    QFETCH(int, mode);
    QFETCH(bool, printHeader);
    QFETCH(QByteArray, outFolder);
    QFETCH(int, result);
    QFETCH(QString, calls);

    m_settings.printHeader = printHeader;
    TinyIncomeForm form;
    CString log;
    const int rc = JavaVMEnv::getInstance()->doJob(m_work.filePath(QStringLiteral("r.qtx")), {&form}, true,
                                                   mode, 4, 9, script, outFolder.constData(), log);
    // Put back before the compares, because a failing QCOMPARE returns from the function at once
    // and would leave the header off for the following rows.
    m_settings.printHeader = true;
    QCOMPARE(rc, result);
    QCOMPARE(QString(log), calls);
}

QTEST_GUILESS_MAIN(TestPrintBridge)
#include "tst_print_bridge.moc"
