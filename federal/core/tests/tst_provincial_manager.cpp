#include "CProvincialTaxManager.h"
#include "ScriptedPrompts.h"
#include <QFileInfo>
#include <QLibrary>
#include <QtTest>
#include <memory>

namespace {

// The loading convention as the program follows it: absolute path only; a
// library that does not load is reported with its path and gives no manager;
// a library without the entry is unloaded again.
CProvincialTaxManager* loadTaxManager(const QString& path, QLibrary& lib)
{
    if (!QFileInfo(path).isAbsolute()) {
        PromptService::instance().ask(PromptService::Warning, QStringLiteral("file path"), path, nullptr);
        return nullptr;
    }
    lib.setFileName(path);
    if (!lib.load()) {
        PromptService::instance().ask(PromptService::Warning, QStringLiteral("file path"), path, nullptr);
        return nullptr;
    }
    auto entry = reinterpret_cast<GetTaxManagerFunc>(lib.resolve(kGetTaxManagerSymbol));
    if (!entry) {
        lib.unload();
        return nullptr;
    }
    return entry();
}

// A manager that fills two brackets, as every real plug-in does in initTaxStairs.
class BracketManager : public CProvincialTaxManager
{
public:
    BracketManager() : CProvincialTaxManager(PROV_YT) {}
    void initTaxStairs() override
    {
        ++initCalls;
        m_provTaxStairs.clear();
        m_provTaxStairs.addLevel(0, 0.10, 0);
        m_provTaxStairs.addLevel(50000, 0.20, 5000);
    }
    int initCalls = 0;
};
}

class TestProvincialManager : public QObject
{
    Q_OBJECT
private slots:
    void pluginAnswersTheBaseDefaults();
    void missingPluginGivesNullAndNamesThePath_data();
    void missingPluginGivesNullAndNamesThePath();
    void libraryWithoutEntryIsUnloaded();
    void setDepInfoStoresThenFillsBrackets();
    void emptyBracketsAddNoThreshold();
    void defaultsLeaveOutParametersUntouched();
};

void TestProvincialManager::pluginAnswersTheBaseDefaults()
{
    ScriptedPrompts prompts;
    QLibrary lib;
    const QString path = QStringLiteral(QL_PLAIN_PLUGIN);
    QVERIFY(QFileInfo(path).isAbsolute());
    std::unique_ptr<CProvincialTaxManager> mgr(loadTaxManager(path, lib));
    QVERIFY(mgr);
    QVERIFY(lib.isLoaded());
    QVERIFY(prompts.shown.isEmpty());

    auto liveManagers = reinterpret_cast<int (*)()>(lib.resolve("TestLiveManagers"));
    QVERIFY(liveManagers);
    QCOMPARE(liveManagers(), 1);

    QCOMPARE(mgr->getProvince(), PROV_NT);
    QVERIFY(!mgr->taxT1());
    QVERIFY(!mgr->taxSch5());
    QVERIFY(!mgr->depInfo());
    QCOMPARE(mgr->NewFormData(ENUMTYPE_FORM(81), true), nullptr);
    QVERIFY(!mgr->FreeFormData(nullptr, true));
    std::list<BaseTaxPage*> pages;
    QCOMPARE(mgr->ActivateForm(ENUMTYPE_FORM(81), nullptr, pages), 0);
    QCOMPARE(mgr->FindRelatedForm1(FORM_SCH2), FORM_NONE);
    QCOMPARE(mgr->FindRelatedForm1(ENUMTYPE_FORM(11)), FORM_NONE);
    QCOMPARE(mgr->NewWizardData(), nullptr);
    QVERIFY(!mgr->FreeWizardData());
    QCOMPARE(mgr->IsEligibleForElectronicFile(), 0);
    QCOMPARE(mgr->beforeCalcFormData(174, nullptr), 0);
    QCOMPARE(mgr->afterCalcFormData(173, nullptr), 0);
    QVERIFY(!mgr->setProvAmountClaimed(63855, 100.0));
    QVERIFY(mgr->IsNonRefTaxCreditAllUsed());
    QVERIFY(!mgr->existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(nullptr, 1e9));

    std::list<CString> messages{CString("kept")};
    mgr->Validate(messages, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    mgr->ValidateWithCoupled(messages, nullptr);
    QVERIFY(!mgr->AnyMsgBeforeNetfile(nullptr, nullptr, messages));
    QCOMPARE(messages.size(), size_t(1));

    mgr->setDepInfo(nullptr);
    std::list<double> thresholds;
    mgr->GetIncomeThresholds(thresholds);
    QVERIFY(thresholds.empty());
    double spouseTax = -1;
    QCOMPARE(mgr->CalcSpouseTaxIncForS2(40000, spouseTax), 0.0);

    // The caller deletes through the virtual destructor, then unloads.
    mgr.reset();
    QCOMPARE(liveManagers(), 0);
    QVERIFY(lib.unload());
    QVERIFY(!lib.isLoaded());
}

void TestProvincialManager::missingPluginGivesNullAndNamesThePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("absent file") << QStringLiteral(QL_PLUGIN_DIR_FOR_TESTS "/libProvZZ.so");
    QTest::newRow("not a library") << QStringLiteral(QL_PLUGIN_DIR_FOR_TESTS);
    QTest::newRow("relative path") << QStringLiteral("libProvNT.so");
}

void TestProvincialManager::missingPluginGivesNullAndNamesThePath()
{
    QFETCH(QString, path);
    ScriptedPrompts prompts;
    QLibrary lib;
    QCOMPARE(loadTaxManager(path, lib), nullptr);
    QVERIFY(!lib.isLoaded());
    QCOMPARE(prompts.titles, QStringList{QStringLiteral("file path")});
    QCOMPARE(prompts.shown, QStringList{path});
}

void TestProvincialManager::libraryWithoutEntryIsUnloaded()
{
    ScriptedPrompts prompts;
    QLibrary lib;
    QCOMPARE(loadTaxManager(QStringLiteral(QL_NOENTRY_PLUGIN), lib), nullptr);
    QVERIFY(!lib.isLoaded());
    QVERIFY(prompts.shown.isEmpty());
}

void TestProvincialManager::setDepInfoStoresThenFillsBrackets()
{
    BracketManager mgr;
    QVERIFY(mgr.provTaxStairs().levels.empty());
    auto* deps = reinterpret_cast<DependantInfoStruct*>(&mgr);  // any non-null address; never dereferenced
    mgr.setDepInfo(deps);
    QCOMPARE(mgr.depInfo(), deps);
    QCOMPARE(mgr.initCalls, 1);
    QCOMPARE(mgr.provTaxStairs().levels.size(), size_t(2));

    std::list<double> thresholds{1.0};
    mgr.GetIncomeThresholds(thresholds);
    QCOMPARE(thresholds, (std::list<double>{1.0, 50000.0}));

    // Schedule 2 line 7 by the province's brackets: 40000 lies in the first
    // bracket and is itself (tax 4000); 60000 has tax 5000 on the first 50000 +
    // 20% of 10000 = 7000, divided by the lowest rate 10% = 70000.
    double out = 0;
    QCOMPARE(mgr.CalcSpouseTaxIncForS2(40000, out), 40000.0);
    QCOMPARE(out, 4000.0);
    QCOMPARE(mgr.CalcSpouseTaxIncForS2(60000, out), 70000.0);
    QCOMPARE(out, 7000.0);

    mgr.setDepInfo(nullptr);
    QCOMPARE(mgr.depInfo(), nullptr);
    QCOMPARE(mgr.initCalls, 2);

    auto* t1 = reinterpret_cast<TaxData_T1New*>(&out);
    mgr.setTaxFormInfo(t1, nullptr);
    QCOMPARE(mgr.taxT1(), t1);
    QCOMPARE(mgr.taxSch5(), nullptr);
}

void TestProvincialManager::emptyBracketsAddNoThreshold()
{
    CProvincialTaxManager mgr(PROV_ON);
    mgr.setDepInfo(nullptr);
    std::list<double> thresholds{5.0};
    mgr.GetIncomeThresholds(thresholds);
    QCOMPARE(thresholds, std::list<double>{5.0});
    QCOMPARE(mgr.getProvince(), PROV_ON);
}

void TestProvincialManager::defaultsLeaveOutParametersUntouched()
{
    CProvincialTaxManager mgr(PROV_MB);
    double d = 12.5;
    int i = 7;
    CString s("unchanged");
    QVERIFY(!mgr.getProvAmountClaimed(63855, d));
    QVERIFY(!mgr.getProvAmountClaimed(63856, i));
    QVERIFY(!mgr.getProvAmountClaimed(1, s));
    QCOMPARE(d, 12.5);
    QCOMPARE(i, 7);
    QCOMPARE(QString(s), QStringLiteral("unchanged"));
}

QTEST_GUILESS_MAIN(TestProvincialManager)
#include "tst_provincial_manager.moc"
