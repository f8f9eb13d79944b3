/*
 * Starts a VM whose class path is an empty folder and checks that Init and doJob both report the
 * engine class as absent, then that Release clears the state. The two tests share the JavaVMEnv
 * singleton and rely on Qt Test running slots in the order they are declared: the second releases
 * the VM the first one started.
 */
#include "JavaVMEnv.h"
#include <QTemporaryDir>
#include <QtTest>

// A JVM whose class path lacks the engine. Its own process: a process holds one VM.
class TestPrintEngineMissing : public QObject
{
    Q_OBJECT

private slots:
    void reportsMissingEngineOnEveryAttempt();
    void releaseEndsTheVm();
};

void TestPrintEngineMissing::reportsMissingEngineOnEveryAttempt()
{
    QTemporaryDir empty;
    JavaVMEnv::setSettingsSource([&empty] {
        JavaPrintSettings s;
        s.classPath = empty.path();
        s.jvmPath = defaultJvmLibraryPath();
        s.retPdfPath = empty.path();
        return s;
    });
    JavaVMEnv* env = JavaVMEnv::getInstance();
    const int first = env->Init();
    if (first == JavaVMEnv::ErrNoJre || first == JavaVMEnv::ErrCreateVM)
        QSKIP(qPrintable(QStringLiteral("no JVM can start from %1 (code %2)").arg(defaultJvmLibraryPath()).arg(first)));
    QCOMPARE(first, int(JavaVMEnv::ErrNoEngineClass));
    QVERIFY(!env->isStarted());
    // The VM the first attempt started is reused, not started a second time.
    QCOMPARE(env->Init(), int(JavaVMEnv::ErrNoEngineClass));
    CString pdf;
    QCOMPARE(env->doJob(CString(empty.filePath("r.qtx")), std::vector<CTaxData_Form*>{}, false, 0, 0, 0,
                        0, nullptr, pdf),
             int(JavaVMEnv::ErrNoEngineClass));
    QVERIFY(pdf.isEmpty());
}

void TestPrintEngineMissing::releaseEndsTheVm()
{
    JavaVMEnv* env = JavaVMEnv::getInstance();
    // isStarted() is no help here, since it stays false when the engine class is absent; the
    // loaded library shows that there is a VM to release.
    if (!env->isLibraryLoaded())
        QSKIP("no JVM was started");
    env->Release();
    QVERIFY(!env->isStarted());
    QVERIFY(!env->isLibraryLoaded());
}

QTEST_GUILESS_MAIN(TestPrintEngineMissing)
#include "tst_print_engine_missing.moc"
