#include "ServerDefaults.h"
#include "T1AppConfig.h"
#include "ScriptedPrompts.h"
#include "TestSupport.h"
#include <QtTest>

using namespace TestSupport;

class TestSettings : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    QString writeIni(const QString& name, const QByteArray& text)
    {
        const QString path = dir.path() + "/" + name;
        writeFile(path, text);
        return path;
    }
    void read(CT1AppConfig& cfg, const QString& path) { cfg.readConfigFile(path.toUtf8().constData()); }

private slots:
    void defaultsWithoutSettingsFiles_data()
    {
        QTest::addColumn<int>("platform");
        QTest::addColumn<QString>("code");
        QTest::newRow("linux") << 3 << "095";
        QTest::newRow("platform 1") << 1 << "097";
        QTest::newRow("platform 2") << 2 << "097";
        QTest::newRow("platform 0") << 0 << "095";
    }
    void defaultsWithoutSettingsFiles()
    {
        QFETCH(int, platform);
        QFETCH(QString, code);
        CT1AppConfig cfg;
        cfg.setPlatformNumber(platform);
        cfg.setDefaultValue("/opt/q/bin", "/home/u/Documents/quillora-efile/2024");
        cfg.finalize();
        QCOMPARE(QString(cfg.EOLSERVER), QString(ServerDefaults::kAgencyHost));
        QCOMPARE(QString(cfg.T1013SERVER), QString(ServerDefaults::kAgencyHost));
        QCOMPARE(QString(cfg.SealwickServer), QString(ServerDefaults::kSealwickHost));
        QCOMPARE(QString(cfg.EfileSoftwareCode), code);
        QCOMPARE(QString(cfg.NetfileSoftwareCode), code);
        QCOMPARE(QString(cfg.LeftPaneSize), QString("270"));
        QCOMPARE(QString(cfg.BKColor), QString("#d0f1ff"));
        QCOMPARE(QString(cfg.FontSize), QString("10"));
        QCOMPARE(QString(cfg.EfileSoftwareDate), QString("2025-06-16"));
        QCOMPARE(QString(cfg.tdd.taxDataPath), QString("/TaxDataDeliveryService"));
        QVERIFY(cfg.PrintHeader);
        QVERIFY(!cfg.MODEDEBUG);
        QCOMPARE(cfg.PreAssessment, -1);
    }

    void folderDefaults()
    {
        CT1AppConfig cfg;
        cfg.setDefaultValue("/opt/q/bin", "/home/u/Documents/quillora-efile/2024");
        QCOMPARE(QString(cfg.resourcesDir), QString("/opt/q/Resources"));
        QCOMPARE(QString(cfg.PDFPATH), QString("/opt/q/Resources/pdf"));
        QCOMPARE(QString(cfg.XMLPATH), QString("/opt/q/Resources/xml"));
        QVERIFY(cfg.JAVACLASSPATH.startsWith("/opt/q/lib/quillora-print.jar:/usr/share/java/pdfbox2.jar:"));
        QCOMPARE(QString(cfg.JVMPATH), QString("/usr/lib/jvm/default-java/lib/server/libjvm.so"));
        QCOMPARE(QString(cfg.BFORM_XMLPATH), QString("/opt/q/bin/BFormxml"));
        QCOMPARE(QString(cfg.RetPath), QString("/home/u/Documents/quillora-efile/2024/data"));
        QCOMPARE(QString(cfg.RetPdfPath), QString(cfg.RetPath));
        QCOMPARE(QString(cfg.noaDir), QString("/home/u/Documents/quillora-efile/2024/data/noa1"));
    }

    void fileValuesSurviveFinalize_data()
    {
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<int>("platform");
        QTest::newRow("production") << false << 1;
        QTest::newRow("test mode") << true << 3;
    }
    void fileValuesSurviveFinalize()
    {
        QFETCH(bool, testMode);
        QFETCH(int, platform);
        CT1AppConfig cfg;
        cfg.setPlatformNumber(platform);
        QByteArray ini = "EOLSERVER=efile.local.test\nEfileSoftwareCode=123\n";
        if (testMode)
            ini += "MODEDEBUG=1\n";
        read(cfg, writeIni("keep.ini", ini));
        cfg.finalize();
        QCOMPARE(QString(cfg.EOLSERVER), QString("efile.local.test"));
        QCOMPARE(QString(cfg.EfileSoftwareCode), QString("123"));
        const char* agency = testMode ? ServerDefaults::kAgencyTestHost : ServerDefaults::kAgencyHost;
        QCOMPARE(QString(cfg.T1013SERVER), QString(agency));
    }

    void keysMatchOnlyInTheirExactCase()
    {
        CT1AppConfig cfg;
        read(cfg, writeIni("case.ini", "modedebug=1\nfulllog=yes\nLeftPaneSize = 300 \n"));
        cfg.finalize();
        QVERIFY(!cfg.MODEDEBUG);
        QVERIFY(!cfg.FullLog);
        QCOMPARE(QString(cfg.LeftPaneSize), QString("300"));
        QCOMPARE(QString(cfg.tdd.taxDataPath), QString("/TaxDataDeliveryService"));
    }

    void fileSyntax_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("printHeader");
        QTest::addColumn<QString>("jvm");
        QTest::newRow("off and quotes") << QByteArray("PrintHeader=off\nJVMPATH=\"/usr/lib/jvm x\"\n") << false << "/usr/lib/jvm x";
        QTest::newRow("comments and sections") << QByteArray("# PrintHeader=0\n[General]\n; JVMPATH=/x\nJVMPATH=/j\n") << true << "/j";
        QTest::newRow("bad boolean leaves default") << QByteArray("PrintHeader=maybe\n") << true << "";
        QTest::newRow("line without key") << QByteArray("=5\nnonsense\nPrintHeader=false\n") << false << "";
    }
    void fileSyntax()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, printHeader);
        QFETCH(QString, jvm);
        CT1AppConfig cfg;
        read(cfg, writeIni("syntax.ini", ini));
        QCOMPARE(cfg.PrintHeader, printHeader);
        QCOMPARE(QString(cfg.JVMPATH), jvm);
    }

    void missingFileIsReportedAndChangesNothing()
    {
        CT1AppConfig cfg;
        QCOMPARE(cfg.readConfigFile((dir.path() + "/none.ini").toUtf8().constData()), -1);
        QCOMPARE(QString(cfg.LeftPaneSize), QString("270"));
    }

    // A settings file in the user's documents names service hosts only in test
    // mode, with a warning; otherwise its hosts are dropped with a warning. The
    // installation's own file may always name them.
    void userFileHostsOnlyInTestMode_data()
    {
        QTest::addColumn<QByteArray>("userFile");
        QTest::addColumn<QByteArray>("appFile");
        QTest::addColumn<QString>("netfile");
        QTest::addColumn<QString>("sealwick");
        QTest::addColumn<QString>("warning");
        QTest::newRow("production: dropped") << QByteArray("NETFILESERVER=evil.example\n") << QByteArray()
                                             << ServerDefaults::kAgencyHost << ServerDefaults::kSealwickHost
                                             << "NETFILESERVER=evil.example in the settings file in the user's "
                                                "documents is ignored";
        QTest::newRow("test mode: kept")
            << QByteArray("MODEDEBUG=1\nSealwickServer=127.0.0.1:8443\n") << QByteArray()
            << ServerDefaults::kAgencyTestHost << "127.0.0.1:8443"
            << "Test mode: the service host SealwickServer=127.0.0.1:8443 is taken";
        QTest::newRow("test mode from the installation's file")
            << QByteArray("NETFILESERVER=nf.local.test\n") << QByteArray("MODEDEBUG=1\n") << "nf.local.test"
            << ServerDefaults::kSealwickTestHost << "Test mode: the service host NETFILESERVER=nf.local.test";
        QTest::newRow("the installation's host wins, no warning")
            << QByteArray("NETFILESERVER=evil.example\n") << QByteArray("NETFILESERVER=nf.installed.test\n")
            << "nf.installed.test" << ServerDefaults::kSealwickHost << "";
    }
    void userFileHostsOnlyInTestMode()
    {
        QFETCH(QByteArray, userFile);
        QFETCH(QByteArray, appFile);
        QFETCH(QString, netfile);
        QFETCH(QString, sealwick);
        QFETCH(QString, warning);
        CT1AppConfig cfg;
        cfg.readUserConfigFile(writeIni("user.ini", userFile).toUtf8().constData());
        read(cfg, writeIni("app.ini", appFile));
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        cfg.finalize();
        QCOMPARE(QString(cfg.NETFILESERVER), netfile);
        QCOMPARE(QString(cfg.SealwickServer), sealwick);
        QCOMPARE(QString(cfg.EOLSERVER), QString(cfg.MODEDEBUG ? ServerDefaults::kAgencyTestHost : ServerDefaults::kAgencyHost));
    }

    // Start-up order: code defaults, run folder's file, application folder's
    // file, finalize, settings table.
    void layeringAtStartUp()
    {
        ScriptedPrompts prompts;
        AppFixture f;
        writeFile(f.docDir() + "/run/gr_path.ini", "MODEDEBUG=1\nLeftPaneSize=111\nJVMPATH=/run/jvm\n");
        writeFile(f.appDir() + "/gr_path.ini", "LeftPaneSize=222\nT1013SERVER=t1013.local.test\n");
        QCOMPARE(f.app->initServices(), 0);
        const CT1AppConfig& cfg = f.app->config();
        QVERIFY(cfg.MODEDEBUG);
        QCOMPARE(QString(cfg.LeftPaneSize), QString("222"));
        QCOMPARE(QString(cfg.JVMPATH), QString("/run/jvm"));
        QCOMPARE(QString(cfg.T1013SERVER), QString("t1013.local.test"));
        QCOMPARE(QString(cfg.EOLSERVER), QString(ServerDefaults::kAgencyTestHost));
        QCOMPARE(QString(cfg.tdd.taxDataPath), QString("/CertTestDeliveryService"));
        QCOMPARE(QString(cfg.tdd.noaPath), QString("/CertTestNOAService"));
        QCOMPARE(QString(cfg.tdd.authStartPath), QString("/ebci/awsc/tdd/certtest/auth/start"));
        QVERIFY(AppServices::s_appTitle.endsWith(" - Testing"));

        // The settings table comes last.
        f.app->dbManager().saveParameter("LeftPaneSize", CString("333"), 0);
        AppServices& again = f.restart();
        QCOMPARE(again.initServices(), 0);
        QCOMPARE(QString(again.config().LeftPaneSize), QString("333"));
        QVERIFY(prompts.shown.isEmpty());
    }

    void serviceKeysComeFromTheKeySourceByMode_data()
    {
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("autoFillKey");
        QTest::newRow("production 095") << false << "095" << "TddServiceKey_AutoFill_095";
        QTest::newRow("production 097") << false << "097" << "TddServiceKey_AutoFill_097";
        QTest::newRow("test 097") << true << "097" << "TddServiceKey_AutoFill_097_Test";
    }
    void serviceKeysComeFromTheKeySourceByMode()
    {
        QFETCH(bool, testMode);
        QFETCH(QString, code);
        QFETCH(QString, autoFillKey);
        CT1AppConfig cfg;
        cfg.MODEDEBUG = testMode;
        cfg.EfileSoftwareCode = code;
        cfg.setServiceKeySource([](const QString& name) { return "value of " + name; });
        cfg.finalize();
        QCOMPARE(cfg.tddServiceKey(0), "value of " + autoFillKey);
        QVERIFY(cfg.tddServiceKey(1).contains("Noa"));
        QVERIFY(cfg.tddServiceKey(2).isEmpty());
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
