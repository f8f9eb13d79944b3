#pragma once
#include "AppConfig.h"
#include <QStringList>
#include <functional>
#include <vector>

// The tax-data service endpoints of one mode (production or test).
struct TddEndpoints
{
    CString host;
    CString deliveryPathPrefix;
    CString taxDataPath;
    CString noaPath;
    CString authHost;
    CString authStartPath;
    CString authScriptUrl;
};

// The program's one settings object: code defaults, then the settings files,
// then finalize(), then the user's settings from the settings table.
// Members carry the names of their keys.
class CT1AppConfig : public CAppConfig
{
public:
    CT1AppConfig();
    ~CT1AppConfig() override;

    void setDefaultValue(const CString& appDir, const CString& docDir);
    // Reads the settings file in the user's documents. Anyone who can drop a
    // file there could send passwords and returns elsewhere, so the service
    // hosts it names (hostSettingNames) count only in test mode (MODEDEBUG,
    // known once every file is read): finalize() keeps them with a warning in
    // test mode and otherwise drops them with a warning.
    int readUserConfigFile(const char* path);
    static const QStringList& hostSettingNames();
    void finalize();

    // Where finalize() takes the tax-data service keys from (protected
    // storage); by name, empty when unknown. Without a source the keys stay empty.
    using KeySource = std::function<QString(const QString& name)>;
    void setServiceKeySource(KeySource source) { m_keySource = std::move(source); }
    // The service key of a service (0 auto-fill, 1 notice of assessment) for
    // the current software code; settled by finalize().
    QString tddServiceKey(int service) const;
    // Protected-storage names of the eight keys: service 0/1, code "095"/other, test mode.
    static QString serviceKeyName(int service, bool code097, bool testMode);

    // File settings.
    CString EfileSoftwareCode;
    CString EfileSoftwareDate{"2025-06-16"};
    CString NetfileSoftwareCode;
    CString NetfileSoftwareDate{"2025-06-16"};
    CString EOLSERVER;
    CString NETFILESERVER;
    CString T1013SERVER;
    CString SealwickServer;
    CString QuilloraWebServer;
    CString URL_SEND_RETURN_FILE{"/fileupload.php"};
    CString URL_SEND_COMMENT{"/commentupload.php"};
    CString LeftPaneSize{"270"};
    CString PDFPATH;
    CString XMLPATH;
    CString JAVACLASSPATH;
    CString JAVAPROJPATH;
    CString BFORM_XMLPATH;
    CString HTMLPATH;
    CString EFILEXML_TEMPLATE_PATH;
    CString JVMPATH;
    CString TDDDataFile;
    bool PrintHeader = true;
    bool PrintLogo = true;
    bool PrintTailer = true;
    bool Netfile20 = true;
    bool FullLog = false;
    bool Allow2nd = false;
    bool MODEDEBUG = false;
    bool NoWarningMsg = false;
    bool EnableGenPrint = false;
    bool OverwriteStatus = false;

    // User settings (settings table).
    CString BKColor{"#d0f1ff"};
    CString FontSize{"10"};
    int LeftX = 0;
    int LeftY = 0;
    int Width = 0;
    int Height = 0;
    int Maximized = 0;  // the main window was maximized when the program closed
    CString RetPath;
    CString RetPdfPath;
    int PdfPathSameAsRet = 0;
    CString BusinessName;
    CString BusinessAddr;
    CString BusinessCity;
    CString BusinessProv;
    CString BusinessPostcode;
    CString BusinessPhone;
    CString BusinessEFileNum;
    CString BusinessEFilePassword; // secret: never in the settings table or a log
    CString DiscounterCode;
    int PreAssessment = -1;
    int PostAssessment = -1;
    int PrntClientLetter = 0;
    int SaveBackup = 0;
    CString T1013BusiNumber;
    CString T1013BusiName;
    CString T1013GroupID;
    CString T1013GroupName;
    CString T1013RepID;
    CString T1013RepFirstName;
    CString T1013RepLastName;
    CString T1013MailAddr;
    CString T1013Phone;
    CString T1013Fax;
    CString ShowRelMsg;
    bool FilingReport = false;
    bool CustomizedClientLetter = false;
    int CustomizedClientLetter_Ver = 0;
    CString SealwickEmail;
    CString SealwickPswd; // secret: never in the settings table or a log
    CString SealwickFromEmail;

    // Derived values.
    CString resourcesDir;
    CString noaDir;
    bool clientLetterFetched = false;
    TddEndpoints tdd;

protected:
    void afterReadConfigFile() override;

private:
    void registerKeys();
    void settleUserHostOverrides();
    KeySource m_keySource;
    struct HostOverride
    {
        std::string key;
        CString before;
        CString value;
    };
    std::vector<HostOverride> m_userHostOverrides;
    QString m_serviceKeys[2][2]; // [service][code 097], of the settled mode
};
