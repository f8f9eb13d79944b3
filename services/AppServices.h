#pragma once
#include "CString.h"
#include "ReturnFileEntries.h"
#include "SecretStore.h"
#include "SqliteDBManager.h"
#include "T1AppConfig.h"
#include <QMap>
#include <QMessageBox>
#include <QRect>
#include <QSqlDatabase>
#include <memory>

class QWidget;

// The services of the application object: settings and database, message
// helpers, user settings in the settings table, run and exchange logs,
// recent-return entries, extra database connections for worker threads.
// The application class derives from this; exactly one instance is alive.
class AppServices
{
public:
    AppServices();
    virtual ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // The live instance, null when there is none.
    static AppServices* instance();

    // Folders; set before initServices(). The document folder defaults to
    // $QUILLORA_DOC_DIR or ~/Documents/quillora-efile/2024, the secret
    // folder to $QUILLORA_KEY_DIR or the user's configuration folder.
    static QString defaultDocumentFolder();
    void setDocumentFolder(const QString& folder) { m_docDir = folder; }
    void setApplicationFolder(const QString& folder) { m_appDir = folder; }
    void setSecretStore(const QString& folder, SecretStore::Backend backend);
    QString documentFolder() const { return m_docDir; }
    QString applicationFolder() const { return m_appDir; }
    QString runFolder() const { return m_runDir; }
    QString systemFolder() const { return m_sysDir; }
    QString separator() const { return m_sep; }
    QString runLogPath() const { return m_runLogPath; }
    QString databasePath() const { return m_dbPath; }

    // How this start stands beside other copies of the same user's program.
    enum class StartRole {
        SoleCopy,   // holds the run guard: a fresh run log, and what killed copies left is swept
        ExtraCopy,  // a second copy the settings allow, or the result report: the run log goes on
    };
    // Makes the document folder, its run folder and its system folder (user-only).
    void prepareFolders();
    // Whether the settings files (those of the run folder and of the program's
    // folder) let a second copy run; read before anything else is touched.
    bool settingsFilesAllowSecondCopy() const;
    // Start-up of the services: folders (user-only), run log, database,
    // history clean-up, settings (code, files, finalize, table). 0, or 101
    // when the database cannot be opened (after the critical message). A
    // sole copy moves a damaged database aside and starts with a new one
    // (saying what was lost); another copy leaves it and fails.
    int initServices(StartRole role = StartRole::SoleCopy);

    CT1AppConfig& config() { return m_config; }
    const CT1AppConfig& config() const { return m_config; }
    CSqliteDBManager& dbManager() { return m_db; }
    SecretStore& secretStore();
    ReturnFileEntriesModel* returnEntriesModel() { return m_returnEntries.get(); }

    QWidget* getMainWidget() const { return m_mainWidget; }
    void setMainWidget(QWidget* widget) { m_mainWidget = widget; }

    // Messages through the prompt service; a null parent means the main window.
    static int gAppInformation(const QString& text, QWidget* parent = nullptr);
    static bool gAppQuestion(const QString& text, QWidget* parent = nullptr);
    static QMessageBox::StandardButton gAppQuestionReturnBtn(const QString& text, QWidget* parent,
                                                             QMessageBox::StandardButtons buttons);

    // User settings in the settings table; secrets in the secret store.
    int readConfigDB();
    int saveConfigDB();

    void InitRunLogFile();
    void WriteRunLogFile(const char* msg);
    // Appends "Log: yyyy-MM-dd HH:mm:ss <msg>" to the file; known secrets are masked.
    static void WriteLogFile(const CString& file, const char* msg);
    void getFilingLogFilePath(CString& path, int which) const;
    void getT1013LogFilePath(CString& path, int which) const;
    void getTDDLogFilePath(CString& path, int type) const;
    int writeSuccFilingLog(const CString& name, const CString& result, const CString& confirmation, const CString& msg);
    int writeFailFilingLog(const CString& name, const CString& result, const CString& msg);

    // Values that must never reach a log: every log writer masks them.
    static void addLogSecret(const QString& secret);
    static QString maskSecrets(const QString& text);

    bool allow2ndInstance() const { return m_config.Allow2nd; }
    void getStartRectPos(QRect& rect) const;
    QRect screensArea() const { return m_screens; }

    // For a worker thread's own connection (created on that thread under its own name).
    bool openExtraDBHandle(QSqlDatabase& db);
    void closeExtraDBHandle(QSqlDatabase& db);

    ReturnFileEntriesModel* loadReturnEntriesIntoModel(const QString& filter);
    int saveReturnEntry(const CString& name1, const CString& name2, const CString& path,
                        const QString& sin1 = QString(), const QString& sin2 = QString());
    // The newest recent return of a person with this S.I.N.; empty when none.
    QString recentReturnWithSin(const QString& sin) { return m_db.historyPathForSin(sin); }
    // Deletes the return file, its history rows and its model row: 1 done,
    // 0 no such row, -1 the file could not be deleted (nothing changed).
    int removeReturnEntry(QModelIndex index);

    CString lastOpenPath;
    CString lastImportPath;

    static int s_appPurpose;
    static QString s_appTitle;

private:
    void createUserOnlyFolder(const QString& path);
    int openDatabase(StartRole role);
    void migrateClearSecrets();
    void readSecret(const QString& name, CString& target);
    bool saveSecret(const QString& name, const CString& value);

    CT1AppConfig m_config;
    CSqliteDBManager m_db;
    std::unique_ptr<SecretStore> m_secrets;
    std::unique_ptr<ReturnFileEntriesModel> m_returnEntries;
    QWidget* m_mainWidget = nullptr;
    QRect m_screens;
    QString m_sep;
    QString m_appDir;
    QString m_docDir;
    QString m_runDir;
    QString m_sysDir;
    QString m_runLogPath;
    QString m_dbPath;
    QMap<QString, QString> m_unmovedSecrets; // clear values the store could not take yet
};
