#include "CProvincialTaxManager.h"
#include "MultiProvsTaxMgr.h"
#include "ScriptedPrompts.h"
#include "TaxDataForm.h"
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Line codes the answering plug-in understands.
constexpr int kCodeProvince = 100;
constexpr int kCodeEligibility = 900;
constexpr int kCodeMemo = 901;

QStringList texts(const std::list<CString>& list)
{
    QStringList out;
    for (const CString& s : list)
        out << s;
    return out;
}

QList<unsigned> active(const CMultiProvsTaxMgr& mgr)
{
    std::list<unsigned> list;
    mgr.GetActiveProvinces(list);
    return QList<unsigned>(list.begin(), list.end());
}
} // namespace

class TestProvManager : public QObject
{
    Q_OBJECT
private slots:
    void init() { CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral(PROV_TEST_PLUGIN_DIR)); }

    void loadsOnDemandAndKeepsTheManager()
    {
        ScriptedPrompts prompts;
        CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
        std::list<unsigned> untouched{42};
        mgr.GetActiveProvinces(untouched);
        QCOMPARE(untouched, std::list<unsigned>{42});
        QVERIFY(!mgr.getModeOneProvMgr());

        CProvincialTaxManager* on = mgr.getProvMgr(PROV_ON, false);
        QVERIFY(on);
        QCOMPARE(on->getProvince(), PROV_ON);
        QCOMPARE(mgr.getProvMgr(PROV_ON, false), on);
        CProvincialTaxManager* mb = mgr.getProvMgr(PROV_MB, false);
        QVERIFY(mb && mb != on);
        // Ascending province order, appended to what the list held.
        std::list<unsigned> list{42};
        mgr.GetActiveProvinces(list);
        QCOMPARE(list, (std::list<unsigned>{42, PROV_MB, PROV_ON}));
        QCOMPARE(mgr.getModeOneProvMgr(), mb);
        QVERIFY(prompts.shown.isEmpty());
    }

    void unloadFlagStartsAfresh()
    {
        CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
        mgr.setMainProvince(PROV_ON);
        QVERIFY(mgr.getProvMgr(PROV_MB, false));
        QVERIFY(mgr.getProvMgr(PROV_ON, false));
        QVERIFY(mgr.setProvAmountClaimed(kCodeMemo, 17));
        int memo = 0;
        QVERIFY(mgr.getProvAmountClaimed(kCodeMemo, memo));
        QCOMPARE(memo, 17);

        QVERIFY(mgr.getProvMgr(PROV_ON, true));
        QCOMPARE(active(mgr), QList<unsigned>{PROV_ON});
        // A new manager object: the value kept by the old one is gone.
        QVERIFY(mgr.getProvAmountClaimed(kCodeMemo, memo));
        QCOMPARE(memo, 0);

        mgr.killAll();
        QVERIFY(active(mgr).isEmpty());
        QVERIFY(!mgr.getModeOneProvMgr());
        // Loads again after being released.
        QVERIFY(mgr.getProvMgr(PROV_ON, false));
    }

    void provincesWithoutPluginLoadNothing_data()
    {
        QTest::addColumn<int>("province");
        QTest::newRow("none") << int(PROV_NONE);
        QTest::newRow("Quebec") << int(PROV_QC);
        QTest::newRow("past the table") << 14;
        QTest::newRow("negative") << -1;
    }
    void provincesWithoutPluginLoadNothing()
    {
        QFETCH(int, province);
        ScriptedPrompts prompts;
        CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
        QVERIFY(mgr.getProvMgr(PROV_MB, false));
        QVERIFY(!mgr.getProvMgr(province, true));
        // Rejected before anything is unloaded, and without a message.
        QCOMPARE(active(mgr), QList<unsigned>{PROV_MB});
        QVERIFY(prompts.shown.isEmpty());
    }

    void missingPluginIsReportedWithItsPath()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        CMultiProvsTaxMgr::setPluginDirectory(empty.path());
        ScriptedPrompts prompts;
        CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
        QVERIFY(!mgr.getProvMgr(PROV_ON, false));
        QString expected;
        QVERIFY(CMultiProvsTaxMgr::getProvLibFilePath(PROV_ON, expected));
        QVERIFY(QDir::isAbsolutePath(expected));
        QVERIFY(expected.startsWith(QDir(empty.path()).absolutePath() + '/'));
        QCOMPARE(prompts.shown, QStringList{expected});
        QCOMPARE(prompts.kinds, QList<PromptService::Kind>{PromptService::Information});
        QVERIFY(active(mgr).isEmpty());
    }

    // Whoever may write a plug-in or its folder could make the program run
    // their code: such a plug-in is refused, and the message names it.
    void pluginOthersMayChangeIsRefused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");  // empty: the plug-in loads
        QTest::newRow("sound") << "none" << "";
        QTest::newRow("folder writable by all") << "folder o+w" << "its folder <folder> is writable by other users";
        QTest::newRow("file writable by all") << "file o+w" << "the file <file> is writable by other users";
        QTest::newRow("folder writable by its group") << "folder g+w" << "its folder <folder> is writable by other users";
        QTest::newRow("file writable by its group") << "file g+w" << "the file <file> is writable by other users";
        QTest::newRow("file of another user") << "file owner" << "the file <file> belongs to another user";
        QTest::newRow("folder of another user") << "folder owner" << "its folder <folder> belongs to another user";
        QTest::newRow("link to a file in an open folder") << "link" << "its folder <other> is writable by other users";
    }
    void pluginOthersMayChangeIsRefused()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        QTemporaryDir dir, elsewhere;
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        const QString otherFolder = QFileInfo(elsewhere.path()).canonicalFilePath();
        const QString name = QFileInfo(QStringLiteral(PROV_TEST_PLUGIN_DIR "/libProvON.so")).fileName();
        const QString plugin = folder + '/' + name;
        const QString real = change == "link" ? otherFolder + '/' + name : plugin;
        QVERIFY(QFile::copy(QStringLiteral(PROV_TEST_PLUGIN_DIR "/libProvON.so"), real));
        // As installed, whatever the umask: rwxr-xr-x.
        const QFileDevice::Permissions installed = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                   | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                   | QFileDevice::ExeOther;
        for (const QString& made : {real, folder, otherFolder})
            QVERIFY(QFile::setPermissions(made, installed));
        if (change == "link")
            QVERIFY(QFile::link(real, plugin));
        const QFileDevice::Permissions worldWritable = QFileDevice::WriteOther | QFileDevice::ReadOther | QFileDevice::ExeOther;
        if (change == "folder o+w")
            QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | worldWritable));
        if (change == "file o+w")
            QVERIFY(QFile::setPermissions(plugin, QFile::permissions(plugin) | worldWritable));
        if (change == "link")
            QVERIFY(QFile::setPermissions(otherFolder, QFile::permissions(otherFolder) | worldWritable));
        const QFileDevice::Permissions groupWritable = QFileDevice::WriteGroup;
        if (change == "folder g+w")
            QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | groupWritable));
        if (change == "file g+w")
            QVERIFY(QFile::setPermissions(plugin, QFile::permissions(plugin) | groupWritable));
        if (change.endsWith("owner")) {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            QCOMPARE(::chown(QFile::encodeName(change == "file owner" ? plugin : folder).constData(), 65534, 65534), 0);
        }
        CMultiProvsTaxMgr::setPluginDirectory(folder);
        ScriptedPrompts prompts;
        CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
        CProvincialTaxManager* on = mgr.getProvMgr(PROV_ON, false);
        if (reason.isEmpty()) {
            QVERIFY(on);
            QVERIFY(prompts.shown.isEmpty());
            return;
        }
        QVERIFY(!on);
        QVERIFY(active(mgr).isEmpty());
        reason.replace("<file>", real).replace("<folder>", folder).replace("<other>", otherFolder);
        QCOMPARE(prompts.shown, QStringList{QStringLiteral("The plug-in %1 is not loaded: %2.").arg(plugin, reason)});
        if (change == "folder owner")
            ::chown(QFile::encodeName(folder).constData(), ::geteuid(), ::getegid());  // so it can be removed
    }

    // Whoever may rename a folder above the plug-in folder can put another
    // folder, and other code, in its place: the folders up to / are checked.
    void pluginUnderAnOpenFolderIsRefused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");  // empty: the plug-in loads
        QTest::newRow("folders above closed") << "none" << "";
        QTest::newRow("folder above writable by all") << "o+w" << "the folder <above> above it is writable by other users";
        QTest::newRow("folder above writable by its group") << "g+w" << "the folder <above> above it is writable by other users";
        QTest::newRow("folder above open but sticky") << "o+w sticky" << "";
        QTest::newRow("folder above of another user") << "owner" << "the folder <above> above it belongs to another user";
        QTest::newRow("sticky folder above of another user") << "o+w sticky owner"
                                                             << "the folder <above> above it belongs to another user";
    }
    void pluginUnderAnOpenFolderIsRefused()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString above = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/shared");
        const QString folder = above + QStringLiteral("/plugins");
        QVERIFY(QDir().mkpath(folder));
        const QString plugin = folder + '/' + QFileInfo(QStringLiteral(PROV_TEST_PLUGIN_DIR "/libProvON.so")).fileName();
        QVERIFY(QFile::copy(QStringLiteral(PROV_TEST_PLUGIN_DIR "/libProvON.so"), plugin));
        const mode_t closed = 0755;
        for (const QString& made : {plugin, folder, above, QFileInfo(dir.path()).canonicalFilePath()})
            QCOMPARE(::chmod(QFile::encodeName(made).constData(), closed), 0);
        mode_t mode = closed;
        if (change.contains("o+w"))
            mode |= S_IWOTH;
        if (change.contains("g+w"))
            mode |= S_IWGRP;
        if (change.contains("sticky"))
            mode |= S_ISVTX;
        QCOMPARE(::chmod(QFile::encodeName(above).constData(), mode), 0);
        if (change.contains("owner")) {
            if (::geteuid() != 0)
                QSKIP("only root can give a folder to another user");
            QCOMPARE(::chown(QFile::encodeName(above).constData(), 65534, 65534), 0);
        }
        CMultiProvsTaxMgr::setPluginDirectory(folder);
        ScriptedPrompts prompts;
        CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
        CMultiProvsTaxMgr::clearLastLoadFailure();
        CProvincialTaxManager* on = mgr.getProvMgr(PROV_ON, false);
        if (change.contains("owner"))
            ::chown(QFile::encodeName(above).constData(), ::geteuid(), ::getegid());  // so it can be removed
        if (reason.isEmpty()) {
            QVERIFY(on);
            QVERIFY(prompts.shown.isEmpty());
            QCOMPARE(CMultiProvsTaxMgr::lastLoadFailure(), QString());
            return;
        }
        QVERIFY(!on);
        reason.replace("<above>", above);
        QCOMPARE(prompts.shown, QStringList{QStringLiteral("The plug-in %1 is not loaded: %2.").arg(plugin, reason)});
        // The result report names the plug-in and why.
        QCOMPARE(CMultiProvsTaxMgr::lastLoadFailure(), QStringLiteral("the plug-in %1 is not loaded: %2").arg(plugin, reason));
    }

    void defaultFolderIsTheProgramsOwn()
    {
        CMultiProvsTaxMgr::setPluginDirectory(QString());
        const QDir appDir(QCoreApplication::applicationDirPath());
        // Run from the build tree: bin/ and plugins/ side by side, or the build's folder.
        const QString fromBuild = CMultiProvsTaxMgr::pluginDirectory();
        QVERIFY(QDir::isAbsolutePath(fromBuild));
        QVERIFY(fromBuild == QFileInfo(appDir.filePath("../plugins")).canonicalFilePath()
                || fromBuild == QStringLiteral(QL_PLUGIN_DIR));
        // Installed: a plugins folder next to the program comes first.
        const bool made = appDir.mkdir(QStringLiteral("plugins"));
        QCOMPARE(CMultiProvsTaxMgr::pluginDirectory(), QFileInfo(appDir.filePath("plugins")).canonicalFilePath());
        if (made)
            QDir(appDir.filePath("plugins")).removeRecursively();
        QString path;
        QVERIFY(CMultiProvsTaxMgr::getProvLibFilePath(PROV_ON, path));
        QVERIFY(QDir::isAbsolutePath(path));
    }

    void relativeFolderIsNeverSearched()
    {
        CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral("plugins"));
        QString path = QStringLiteral("unchanged");
        QVERIFY(!CMultiProvsTaxMgr::getProvLibFilePath(PROV_ON, path));
        QCOMPARE(path, QStringLiteral("unchanged"));
        ScriptedPrompts prompts;
        CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
        QVERIFY(!mgr.getProvMgr(PROV_ON, false));
    }

    void firstTrueFreesTheFormOnce()
    {
        CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
        QVERIFY(!mgr.NewFormData(ENUMTYPE_FORM(60), true));  // nothing loaded
        QVERIFY(mgr.getProvMgr(PROV_ON, false));
        QVERIFY(mgr.getProvMgr(PROV_MB, false));
        // New forms come from the first manager in province order (Manitoba).
        QVERIFY(!mgr.NewFormData(ENUMTYPE_FORM(24), true));
        CTaxData_Form* form = mgr.NewFormData(ENUMTYPE_FORM(60), true);
        QVERIFY(form);
        QVERIFY(mgr.FreeFormData(form, false));
        CTaxData_Form stranger(ENUMTYPE_FORM(60));
        QVERIFY(!mgr.FreeFormData(&stranger, false));
    }

    void allTrueForWizards()
    {
        CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
        QVERIFY(mgr.FreeWizardData());  // no manager
        QVERIFY(mgr.getProvMgr(PROV_ON, false));
        QVERIFY(mgr.FreeWizardData());
        QVERIFY(mgr.getProvMgr(PROV_MB, false));  // keeps the default answer, false
        QVERIFY(!mgr.FreeWizardData());
    }

    void firstNonZeroEligibility_data()
    {
        QTest::addColumn<int>("manitoba");
        QTest::addColumn<int>("ontario");
        QTest::addColumn<int>("expected");
        QTest::newRow("both eligible") << 0 << 0 << 0;
        QTest::newRow("second objects") << 0 << 7 << 7;
        QTest::newRow("first objects first") << 5 << 7 << 5;
    }
    void firstNonZeroEligibility()
    {
        QFETCH(int, manitoba);
        QFETCH(int, ontario);
        QFETCH(int, expected);
        CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
        QCOMPARE(mgr.IsEligibleForElectronicFile(), 0);
        QVERIFY(mgr.getProvMgr(PROV_ON, false));
        QVERIFY(mgr.getProvMgr(PROV_MB, false));
        mgr.setMainProvince(PROV_MB);
        QVERIFY(mgr.setProvAmountClaimed(kCodeEligibility, manitoba));
        mgr.setMainProvince(PROV_ON);
        QVERIFY(mgr.setProvAmountClaimed(kCodeEligibility, ontario));
        QCOMPARE(mgr.IsEligibleForElectronicFile(), expected);
    }

    void amountsComeFromTheMainProvinceOnly_data()
    {
        QTest::addColumn<int>("mainProvince");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("number");
        QTest::newRow("Ontario") << int(PROV_ON) << true << "ON" << int(PROV_ON);
        QTest::newRow("Manitoba") << int(PROV_MB) << true << "MB" << int(PROV_MB);
        QTest::newRow("not loaded") << int(PROV_AB) << false << "kept" << -5;
    }
    void amountsComeFromTheMainProvinceOnly()
    {
        QFETCH(int, mainProvince);
        QFETCH(bool, answered);
        QFETCH(QString, code);
        QFETCH(int, number);
        CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
        QVERIFY(mgr.getProvMgr(PROV_MB, false));
        QVERIFY(mgr.getProvMgr(PROV_ON, false));
        mgr.setMainProvince(ENUMTYPE_PROVINCE(mainProvince));
        CString text = "kept";
        int value = -5;
        QCOMPARE(mgr.getProvAmountClaimed(kCodeProvince, text), answered);
        QCOMPARE(mgr.getProvAmountClaimed(kCodeProvince, value), answered);
        QCOMPARE(QString(text), code);
        QCOMPARE(value, number);
        QCOMPARE(mgr.setProvAmountClaimed(kCodeMemo, 1), answered);
    }

    void reviewAsksEveryManagerInOrder()
    {
        CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
        std::list<CString> messages{"earlier"};
        mgr.Validate(messages, nullptr, ProvinceHookForms{});
        QCOMPARE(texts(messages), QStringList{"earlier"});
        QVERIFY(mgr.getProvMgr(PROV_ON, false));
        QVERIFY(mgr.getProvMgr(PROV_MB, false));
        mgr.Validate(messages, nullptr, ProvinceHookForms{});
        QCOMPARE(texts(messages), (QStringList{"earlier", "MB review", "ON review"}));
    }

    void coupleReviewPairsTheFirstManagers()
    {
        CMultiProvsTaxMgr own(MULTIPROVS_SINGLE, nullptr), partner(MULTIPROVS_SINGLE, nullptr);
        std::list<CString> messages;
        own.ValidateWithCoupled(messages, &partner);
        QVERIFY(messages.empty());  // this side has no manager
        QVERIFY(own.getProvMgr(PROV_ON, false));
        own.ValidateWithCoupled(messages, &partner);
        own.ValidateWithCoupled(messages, nullptr);
        QVERIFY(partner.getProvMgr(PROV_ON, false));
        QVERIFY(partner.getProvMgr(PROV_MB, false));
        own.ValidateWithCoupled(messages, &partner);
        QCOMPARE(texts(messages), (QStringList{"ON with none", "ON with none", "ON with MB"}));
    }

    void warningsBeforeFilingStopAtTheFirstNo_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{"MB warning 1", "ON warning 1", "ON warning 2", "ON warning 3"};
        QTest::newRow("all accepted") << QList<int>{} << true << all;
        QTest::newRow("first declined") << QList<int>{PromptService::No} << false << QStringList(all.mid(0, 1));
        QTest::newRow("second manager's second declined")
            << QList<int>{PromptService::Yes, PromptService::Yes, PromptService::No} << false << QStringList(all.mid(0, 3));
    }
    void warningsBeforeFilingStopAtTheFirstNo()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, result);
        QFETCH(QStringList, shown);
        ScriptedPrompts prompts;
        for (int a : answers)
            prompts.answers.push_back(PromptService::Answer(a));
        CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
        QVERIFY(mgr.AnyMsgBeforeNetfile(nullptr, ProvinceHookForms{}));  // nothing loaded
        QVERIFY(mgr.getProvMgr(PROV_ON, false));
        QVERIFY(mgr.getProvMgr(PROV_MB, false));
        QCOMPARE(mgr.AnyMsgBeforeNetfile(nullptr, ProvinceHookForms{}), result);
        QCOMPARE(prompts.shown, shown);
    }

    void formsOfAProvinceActivateThroughItsManager()
    {
        CMultiProvsTaxMgr mgr(MULTIPROVS_SINGLE, nullptr);
        std::list<BaseTaxPage*> pages;
        unsigned flags = 0;
        QCOMPARE(mgr.ActivateForm(FORM_T1, &flags, pages), 0);
        QVERIFY(active(mgr).isEmpty());
        // A Manitoba form loads Manitoba's plug-in without unloading others.
        QVERIFY(mgr.getProvMgr(PROV_ON, false));
        QCOMPARE(mgr.ActivateForm(ENUMTYPE_FORM(60), &flags, pages), 0);
        QCOMPARE(active(mgr), (QList<unsigned>{PROV_MB, PROV_ON}));
    }
};

QTEST_MAIN(TestProvManager)
#include "tst_provmanager.moc"
