#include "T1AppConfig.h"
#include "JavaPrintSettings.h"
#include "ServerDefaults.h"
#include <QDir>
#include <QtGlobal>

namespace {
const TddEndpoints kTddProduction{
    ServerDefaults::kAgencyHost,
    "/ebci/awsc/tdd/ws/",
    "/TaxDataDeliveryService",
    "/NoticeOfAssessmentService",
    ServerDefaults::kAgencySignInHost,
    "/gol-ged/awsc/tdd/auth/start",
    CString(QStringLiteral("https://%1/gol-ged/awsc/tdd/auth/pub/js/cra.js").arg(ServerDefaults::kAgencySignInHost)),
};

const TddEndpoints kTddTest{
    ServerDefaults::kAgencyTestHost,
    "/ebci/awsc/tdd/ws/",
    "/CertTestDeliveryService",
    "/CertTestNOAService",
    ServerDefaults::kAgencyTestHost,
    "/ebci/awsc/tdd/certtest/auth/start",
    CString(QStringLiteral("https://%1/ebci/awsc/tdd/certtest/pub/js/cra.js").arg(ServerDefaults::kAgencyTestHost)),
};
}

CT1AppConfig::CT1AppConfig() { registerKeys(); }

CT1AppConfig::~CT1AppConfig() = default;

void CT1AppConfig::registerKeys()
{
    registerString("EfileSoftwareCode", &EfileSoftwareCode);
    registerString("EfileSoftwareDate", &EfileSoftwareDate);
    registerString("NetfileSoftwareCode", &NetfileSoftwareCode);
    registerString("NetfileSoftwareDate", &NetfileSoftwareDate);
    registerString("EOLSERVER", &EOLSERVER);
    registerString("NETFILESERVER", &NETFILESERVER);
    registerString("T1013SERVER", &T1013SERVER);
    registerString("SealwickServer", &SealwickServer);
    registerString("QuilloraWebServer", &QuilloraWebServer);
    registerString("URL_SEND_RETURN_FILE", &URL_SEND_RETURN_FILE);
    registerString("URL_SEND_COMMENT", &URL_SEND_COMMENT);
    registerString("LeftPaneSize", &LeftPaneSize);
    registerString("PDFPATH", &PDFPATH);
    registerString("XMLPATH", &XMLPATH);
    registerString("JAVACLASSPATH", &JAVACLASSPATH);
    registerString("JAVAPROJPATH", &JAVAPROJPATH);
    registerString("BFORM_XMLPATH", &BFORM_XMLPATH);
    registerString("HTMLPATH", &HTMLPATH);
    registerString("EFILEXML_TEMPLATE_PATH", &EFILEXML_TEMPLATE_PATH);
    registerString("JVMPATH", &JVMPATH);
    registerString("TDDDataFile", &TDDDataFile);
    registerBool("PrintHeader", &PrintHeader);
    registerBool("PrintLogo", &PrintLogo);
    registerBool("PrintTailer", &PrintTailer);
    registerBool("Netfile20", &Netfile20);
    registerBool("FullLog", &FullLog);
    registerBool("Allow2nd", &Allow2nd);
    registerBool("MODEDEBUG", &MODEDEBUG);
    registerBool("NoWarningMsg", &NoWarningMsg);
    registerBool("EnableGenPrint", &EnableGenPrint);
    registerBool("OverwriteStatus", &OverwriteStatus);
}

void CT1AppConfig::setDefaultValue(const CString& appDir, const CString& docDir)
{
    HTMLPATH = appDir + "/help";
    EFILEXML_TEMPLATE_PATH = appDir + "/bin";
    BFORM_XMLPATH = appDir + "/BFormxml";
    QuilloraWebServer = ServerDefaults::kMakerWebHost;
    resourcesDir = QDir::cleanPath(appDir + "/../Resources");
    PDFPATH = QStringLiteral("%1/pdf").arg(resourcesDir);
    XMLPATH = QStringLiteral("%1/xml").arg(resourcesDir);
    JAVACLASSPATH = printEngineClassPath(appDir);
    JVMPATH = defaultJvmLibraryPath();
    RetPath = QDir::toNativeSeparators(docDir + "/data");
    RetPdfPath = RetPath;
    noaDir = QDir::toNativeSeparators(docDir + "/data" + "/noa1");
    PdfPathSameAsRet = 0;
}

void CT1AppConfig::afterReadConfigFile()
{
    CAppConfig::afterReadConfigFile();
    if (MODEDEBUG) {
        qInfo("jclass path %s", qUtf8Printable(JAVACLASSPATH));
        qInfo("jpdf path %s", qUtf8Printable(PDFPATH));
        qInfo("jxml path %s", qUtf8Printable(XMLPATH));
    }
}

QString CT1AppConfig::serviceKeyName(int service, bool code097, bool testMode)
{
    return QStringLiteral("TddServiceKey_%1_%2%3")
        .arg(service == 0 ? QStringLiteral("AutoFill") : QStringLiteral("Noa"))
        .arg(code097 ? QStringLiteral("097") : QStringLiteral("095"))
        .arg(testMode ? QStringLiteral("_Test") : QString());
}

const QStringList& CT1AppConfig::hostSettingNames()
{
    static const QStringList names{QStringLiteral("EOLSERVER"), QStringLiteral("NETFILESERVER"),
                                   QStringLiteral("T1013SERVER"), QStringLiteral("SealwickServer")};
    return names;
}

int CT1AppConfig::readUserConfigFile(const char* path)
{
    std::vector<HostOverride> hosts;
    for (const QString& name : hostSettingNames()) {
        const std::string key = name.toStdString();
        hosts.push_back({key, *m_strings.at(key), CString()});
    }
    const int read = readConfigFile(path);
    for (HostOverride& h : hosts) {
        h.value = *m_strings.at(h.key);
        if (h.value != h.before)
            m_userHostOverrides.push_back(h);
    }
    return read;
}

void CT1AppConfig::settleUserHostOverrides()
{
    for (const HostOverride& h : m_userHostOverrides) {
        CString& setting = *m_strings.at(h.key);
        if (setting != h.value)
            continue; // the installation's own settings file named the host since
        if (MODEDEBUG) {
            qWarning("Test mode: the service host %s=%s is taken from the settings file in the user's documents.",
                     h.key.c_str(), qUtf8Printable(QString(h.value)));
        } else {
            qWarning("The service host %s=%s in the settings file in the user's documents is ignored: hosts are "
                     "changed there only in test mode.",
                     h.key.c_str(), qUtf8Printable(QString(h.value)));
            setting = h.before;
        }
    }
    m_userHostOverrides.clear();
}

void CT1AppConfig::finalize()
{
    settleUserHostOverrides();
    const char* agency = MODEDEBUG ? ServerDefaults::kAgencyTestHost : ServerDefaults::kAgencyHost;
    setStringValIfNotSet(EOLSERVER, agency);
    setStringValIfNotSet(NETFILESERVER, agency);
    setStringValIfNotSet(T1013SERVER, agency);
    setStringValIfNotSet(SealwickServer, MODEDEBUG ? ServerDefaults::kSealwickTestHost : ServerDefaults::kSealwickHost);

    const char* code = (platformNumber() == 1 || platformNumber() == 2) ? "097" : "095";
    setStringValIfNotSet(NetfileSoftwareCode, code);
    setStringValIfNotSet(EfileSoftwareCode, code);

    tdd = MODEDEBUG ? kTddTest : kTddProduction;
    for (int service = 0; service < 2; ++service)
        for (int c097 = 0; c097 < 2; ++c097)
            m_serviceKeys[service][c097] = m_keySource ? m_keySource(serviceKeyName(service, c097, MODEDEBUG)) : QString();
}

QString CT1AppConfig::tddServiceKey(int service) const
{
    if (service < 0 || service > 1)
        return {};
    return m_serviceKeys[service][EfileSoftwareCode == QLatin1String("097") ? 1 : 0];
}
