#pragma once
#include "CString.h"
#include <QSqlDatabase>
#include <QString>

class ReturnFileEntriesModel;

// An opened or saved return as the history keeps it.
struct _OneHistoryLogEntryStruct
{
    char filePath[1537];
    char name1[128];
    char name2[128];
};

// Owner of the program's main connection to the yearly SQLite database in
// the system folder: creates the tables, keeps the settings table and the
// return history. Every statement is prepared with bound values; no failure
// escapes an operation, each reports it in its result.
class CSqliteDBManager
{
public:
    enum OpenResult { OpenOk = 0, OpenFailed = 99, OpenCannotOpen = 103, OpenDamaged = 104 };
    enum TableState { TableExists, TableMissing, TableCheckFailed };
    enum ParamKind { KindText = 0, KindPath = 1 };
    static constexpr int kFailed = -100;

    // The connection name defaults to Qt's default connection.
    explicit CSqliteDBManager(const QString& connectionName = QString::fromLatin1(QSqlDatabase::defaultConnection));
    virtual ~CSqliteDBManager();

    // Opens or creates the database in the folder; the folder argument then
    // holds the file's full path. 0, 103 (cannot open), 104 (the file is not a
    // database or is damaged; nothing was written to it) or 99 (a table check
    // or the table creation failed, a lock among the causes; nothing was dropped).
    int openDBFile(CString& folder);
    int openDBFile(CString& folder, bool& created);
    static void getDBFilename(CString& name);
    int closeDBFile();
    bool isOpen() const { return m_opened; }
    QSqlDatabase& database() { return m_db; }
    QString lastError() const { return m_lastError; }
    // How long a statement waits for another connection's lock.
    void setBusyTimeoutMs(int ms) { m_busyTimeoutMs = ms; }

    bool tableExists(const char* name);
    TableState checkTable(const QString& name);

    int insertReturnFileItem(const char* name1, const char* name2, const char* path);
    int insertReturnFileItem(_OneHistoryLogEntryStruct& item);
    int removeReturnFileItem(const char* path);
    int removeHistoryItemByIDFromDB(int id);
    int loadAllHistoryItems(ReturnFileEntriesModel& model, const QString& filter);
    int removeNonExistHistoryItems();
    int locateHistoryItemByFilepath(const CString& path);
    // The persons' S.I.N.s (any spacing) link the row to their taxpayer rows,
    // so that the list can be found by S.I.N. as well as by name.
    int updateOrInsertHistoryItem(const CString& name1, const CString& name2, const CString& path,
                                  const QString& sin1 = QString(), const QString& sin2 = QString());
    // The newest listed return file of a person with this S.I.N.; empty when none.
    QString historyPathForSin(const QString& sin);
    // The digits of a S.I.N. typed with blanks or hyphens; empty when the text holds anything else.
    static QString sinDigits(const QString& text);
    static int covertToUnixPath(CString& path);

    // The current (newest) value of a setting: its row id, 0 when the name
    // has no row or the lookup failed (the value is then left as it was).
    int readParameter(const char* name, CString& value, int kind);
    int readParameter(const char* name, int& value);
    // The newest value exactly as stored (no trimming); its row id or 0.
    int readParameterRaw(const char* name, QString& value);
    int readParameter(const char* name, bool& value);
    // Stores a setting: 0 when a row was inserted, 1 when the newest row was
    // updated, -100 on failure. Secret settings are refused (secret store only).
    int saveParameter(const char* name, const CString& value, int kind);
    int saveParameter(const char* name, int value);
    int saveParameter(const char* name, bool value);
    // Deletes every row of a setting; false on failure.
    bool removeParameter(const char* name);

    // Taxpayer rows are kept by the event log; these do nothing.
    int updateTP(int, const CString&, const CString&) { return 0; }
    int insertTP(const CString&, const CString&) { return 0; }
    int findTPByName(const CString&) { return 0; }
    int findTPBySIN(const CString&) { return 0; }

private:
    enum Lookup { Found, NotFound, LookupFailed };
    Lookup lookupParameter(const QString& name, int& id, QString& value);
    bool createSchema(bool& created);
    // OpenOk when the file reads as a sound database, OpenDamaged when it is
    // not one or its pages do not hold together, OpenFailed when it could not be read (busy).
    OpenResult checkIntegrity();
    bool run(const QString& statement);
    // The taxpayer row of a S.I.N., made when missing; 0 without a S.I.N.
    int taxpayerIdForSin(const QString& sin, const QString& name);
    bool linkTaxpayers(int rowId, const QString& name1, const QString& name2, const QString& sin1,
                       const QString& sin2);
    void noteError(const QString& what, const QString& error);

    QString m_connectionName;
    QSqlDatabase m_db;
    bool m_opened = false;
    bool m_ownsConnection = false;
    int m_busyTimeoutMs = 5000;
    QString m_lastError;
};
