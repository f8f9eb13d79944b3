#include "SqliteDBManager.h"
#include "Money.h"
#include "ReturnFileEntries.h"
#include "SecretNames.h"
#include "SqlTransaction.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtGlobal>
#include <exception>

namespace {
const char* const kCreateConfig[] = {
    "create table tb_config (id integer primary key autoincrement, name text, value text)",
    "create index idx_tb_config_name on tb_config (name)",
};
const char* const kCreateTaxpayers[] = {
    "create table tb_taxpayers (id integer primary key autoincrement, name varchar(200), sin varchar(20), "
    "phone varchar(20), email varchar(80))",
    "create index idx_tb_taxpayer_sin on tb_taxpayers (sin)",
};
const char* const kCreateRetfile[] = {
    "create table tb_retfile (id integer primary key autoincrement, name1 varchar(100), name2 varchar(100), "
    "uid1 integer, uid2 integer, filepath varchar(200), open_time datetime)",
    "create index idx_tb_retfile_filepath on tb_retfile (filepath)",
    "create index idx_tb_retfile_names on tb_retfile (name1, name2)",
    "create index idx_tb_retfile_uid on tb_retfile (uid1, uid2)",
};
const char* const kCreateTaxdata[] = {
    "create table tb_taxdata (id integer primary key autoincrement, uid integer, create_time datetime, "
    "data1 text, html1 text, taxyear integer)",
    "create index idx_tb_taxdata_uid on tb_taxdata (uid)",
};
const char* const kCreateTaxnoa[] = {
    "create table tb_taxnoa (id integer primary key autoincrement, uid integer, create_time datetime, "
    "data1 text, htmlfile varchar(256), taxyear integer)",
    "create index idx_tb_taxnoa_uid on tb_taxnoa (uid)",
};
const char* const kCreateHistory[] = {
    "create table tb_history (id integer primary key autoincrement, uid integer, eventid integer, "
    "msg varchar(200), event_time datetime DEFAULT NULL)",
    "create index idx_tb_history_uid on tb_history (uid)",
};

QString normalised(const QString& value, int kind)
{
    const QString trimmed = value.trimmed();
    return kind == CSqliteDBManager::KindPath ? QDir::toNativeSeparators(trimmed) : trimmed;
}
}

CSqliteDBManager::CSqliteDBManager(const QString& connectionName) : m_connectionName(connectionName) {}

CSqliteDBManager::~CSqliteDBManager() { closeDBFile(); }

void CSqliteDBManager::getDBFilename(CString& name) { name = CString("mydata") + "2024" + "e" + ".db"; }

void CSqliteDBManager::noteError(const QString& what, const QString& error)
{
    m_lastError = what + QStringLiteral(": ") + error;
    qWarning("Database: %s", qUtf8Printable(m_lastError));
}

bool CSqliteDBManager::run(const QString& statement)
{
    QSqlQuery q(m_db);
    if (!q.prepare(statement) || !q.exec()) {
        noteError(statement, q.lastError().text());
        return false;
    }
    return true;
}

int CSqliteDBManager::openDBFile(CString& folder)
{
    bool created = false;
    return openDBFile(folder, created);
}

int CSqliteDBManager::openDBFile(CString& folder, bool& created)
{
    created = false;
    m_opened = false;
    try {
        CString fileName;
        getDBFilename(fileName);
        const QString path = QDir::toNativeSeparators(folder + "/" + fileName);
        folder = path;

        if (m_db.isValid())
            closeDBFile();
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        m_ownsConnection = true;
        m_db.setDatabaseName(path);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
        if (!m_db.open()) {
            noteError(QStringLiteral("open ") + path, m_db.lastError().text());
            return OpenCannotOpen;
        }
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A damaged file is told apart from a busy one before anything is written to it.
        const OpenResult integrity = checkIntegrity();
        if (integrity != OpenOk) {
            m_db.close();
            return integrity;
        }
        // Deleted rows (a moved password among them) must not linger in free pages.
        run(QStringLiteral("pragma secure_delete = on"));
        if (!createSchema(created)) {
            m_db.close();
            return OpenFailed;
        }
        m_opened = true;
        return OpenOk;
    } catch (const std::exception& e) {
        noteError(QStringLiteral("open"), QString::fromUtf8(e.what()));
        return OpenFailed;
    }
}

CSqliteDBManager::OpenResult CSqliteDBManager::checkIntegrity()
{
    // SQLite's primary result codes for a file that is not a database, or a damaged one.
    constexpr int kCorrupt = 11, kNotADatabase = 26;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("pragma quick_check"))) {
        noteError(QStringLiteral("check"), q.lastError().text());
        const int code = q.lastError().nativeErrorCode().toInt() & 0xff;
        return code == kCorrupt || code == kNotADatabase ? OpenDamaged : OpenFailed;
    }
    if (!q.next() || q.value(0).toString() != QLatin1String("ok")) {
        noteError(QStringLiteral("check"), q.value(0).toString());
        return OpenDamaged;
    }
    return OpenOk;
}

bool CSqliteDBManager::createSchema(bool& created)
{
    // Every check must give a real answer before anything is changed: a
    // locked or damaged file is an error, never a missing table.
    const QStringList names{"tb_config", "tb_taxpayers", "tb_retfile", "tb_taxdata", "tb_taxnoa", "tb_history"};
    QMap<QString, TableState> state;
    for (const QString& name : names) {
        state[name] = checkTable(name);
        if (state[name] == TableCheckFailed)
            return false;
    }

    SqlTransaction tx(m_db);
    if (!tx.active()) {
        noteError(QStringLiteral("begin"), m_db.lastError().text());
        return false;
    }
    auto runAll = [this](const auto& statements) {
        for (const char* s : statements)
            if (!run(QString::fromLatin1(s)))
                return false;
        return true;
    };

    const bool newSettings = state["tb_config"] == TableMissing;
    if (newSettings && !runAll(kCreateConfig))
        return false;
    if (state["tb_taxpayers"] == TableMissing || newSettings) {
        if (!run("drop table if exists tb_taxpayers") || !run("drop table if exists tb_retfile")
            || !runAll(kCreateTaxpayers) || !runAll(kCreateRetfile))
            return false;
    } else if (state["tb_retfile"] == TableMissing && !runAll(kCreateRetfile)) {
        return false;
    }
    if (state["tb_taxdata"] == TableMissing || newSettings) {
        if (!run("drop table if exists tb_taxdata") || !runAll(kCreateTaxdata)
            || !run("drop table if exists tb_taxnoa") || !runAll(kCreateTaxnoa))
            return false;
    } else if (state["tb_taxnoa"] == TableMissing && !runAll(kCreateTaxnoa)) {
        return false;
    }
    if (state["tb_history"] == TableMissing && !runAll(kCreateHistory))
        return false;
    if (!tx.commit()) {
        noteError(QStringLiteral("commit"), m_db.lastError().text());
        return false;
    }
    created = newSettings;
    return true;
}

int CSqliteDBManager::closeDBFile()
{
    if (!m_ownsConnection)
        return 0;
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
    m_ownsConnection = false;
    m_opened = false;
    return 0;
}

CSqliteDBManager::TableState CSqliteDBManager::checkTable(const QString& name)
{
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("select count(*) from sqlite_master where type='table' and name=:name"))) {
        noteError(QStringLiteral("check ") + name, q.lastError().text());
        return TableCheckFailed;
    }
    q.bindValue(QStringLiteral(":name"), name);
    if (!q.exec() || !q.next()) {
        noteError(QStringLiteral("check ") + name, q.lastError().text());
        return TableCheckFailed;
    }
    return q.value(0).toInt() > 0 ? TableExists : TableMissing;
}

bool CSqliteDBManager::tableExists(const char* name) { return checkTable(QString::fromUtf8(name)) == TableExists; }

int CSqliteDBManager::insertReturnFileItem(const char* name1, const char* name2, const char* path)
{
    try {
        QSqlQuery q(m_db);
        if (!q.prepare(QStringLiteral("insert into tb_retfile (name1, name2, filepath, open_time) "
                                      "values (:name1, :name2, :path, datetime('now','localtime'))")))
            return 0;
        q.bindValue(QStringLiteral(":name1"), QString::fromUtf8(name1));
        q.bindValue(QStringLiteral(":name2"), QString::fromUtf8(name2));
        q.bindValue(QStringLiteral(":path"), QString::fromUtf8(path));
        if (!q.exec()) {
            noteError(QStringLiteral("insert history"), q.lastError().text());
            return 0;
        }
        return q.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}

int CSqliteDBManager::insertReturnFileItem(_OneHistoryLogEntryStruct& item)
{
    item.filePath[sizeof item.filePath - 1] = '\0';
    item.name1[sizeof item.name1 - 1] = '\0';
    item.name2[sizeof item.name2 - 1] = '\0';
    return insertReturnFileItem(item.name1, item.name2, item.filePath);
}

int CSqliteDBManager::removeReturnFileItem(const char* path)
{
    try {
        QSqlQuery q(m_db);
        if (!q.prepare(QStringLiteral("delete from tb_retfile where filepath=:path")))
            return -1;
        q.bindValue(QStringLiteral(":path"), QString::fromUtf8(path));
        if (!q.exec()) {
            noteError(QStringLiteral("remove history"), q.lastError().text());
            return -1;
        }
        return 0;
    } catch (...) {
        return -1;
    }
}

int CSqliteDBManager::removeHistoryItemByIDFromDB(int id)
{
    try {
        QSqlQuery q(m_db);
        if (q.prepare(QStringLiteral("delete from tb_retfile where id=:id"))) {
            q.bindValue(QStringLiteral(":id"), id);
            if (!q.exec())
                noteError(QStringLiteral("remove history row"), q.lastError().text());
        }
    } catch (...) {
    }
    return 1;
}

int CSqliteDBManager::loadAllHistoryItems(ReturnFileEntriesModel& model, const QString& filter)
{
    model.clear();
    try {
        QSqlQuery q(m_db);
        QString sql = QStringLiteral("select id, name1, name2, filepath, open_time from tb_retfile");
        if (!filter.isEmpty())
            sql += QStringLiteral(" where name1 like :f1 escape '\\' or name2 like :f2 escape '\\'");
        // A S.I.N., in any spacing, finds the returns of that person.
        const QString sin = sinDigits(filter);
        if (!sin.isEmpty())
            sql += QStringLiteral(" or uid1 in (select id from tb_taxpayers where sin like :s1)"
                                  " or uid2 in (select id from tb_taxpayers where sin like :s2)");
        sql += QStringLiteral(" order by open_time desc, id asc");
        if (!q.prepare(sql))
            return 0;
        if (!filter.isEmpty()) {
            // The filter is plain text: its % and _ are no wildcards.
            QString text = filter;
            text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                .replace(QLatin1Char('%'), QLatin1String("\\%"))
                .replace(QLatin1Char('_'), QLatin1String("\\_"));
            const QString pattern = QStringLiteral("%") + text + QStringLiteral("%");
            q.bindValue(QStringLiteral(":f1"), pattern);
            q.bindValue(QStringLiteral(":f2"), pattern);
        }
        if (!sin.isEmpty()) {
            q.bindValue(QStringLiteral(":s1"), QStringLiteral("%") + sin + QStringLiteral("%"));
            q.bindValue(QStringLiteral(":s2"), QStringLiteral("%") + sin + QStringLiteral("%"));
        }
        if (!q.exec()) {
            noteError(QStringLiteral("load history"), q.lastError().text());
            return 0;
        }
        int count = 0;
        while (q.next()) {
            QString name = q.value(1).toString();
            const QString name2 = q.value(2).toString();
            if (!name2.isEmpty())
                name += QStringLiteral(" & ") + name2;
            model.append(new ReturnFileEntry(q.value(0).toInt(), name, q.value(4).toString(), q.value(3).toString()));
            ++count;
        }
        return count;
    } catch (...) {
        return 0;
    }
}

int CSqliteDBManager::removeNonExistHistoryItems()
{
    try {
        QSqlQuery q(m_db);
        if (!q.prepare(QStringLiteral("select id, filepath from tb_retfile")) || !q.exec()) {
            noteError(QStringLiteral("scan history"), q.lastError().text());
            return 0;
        }
        QList<int> gone;
        while (q.next()) {
            CString path(q.value(1).toString());
            covertToUnixPath(path);
            const QFileInfo info(path);
            if (!info.exists() || !info.isFile())
                gone << q.value(0).toInt();
        }
        q.finish();
        for (int id : gone)
            removeHistoryItemByIDFromDB(id);
        return gone.size();
    } catch (...) {
        return 0;
    }
}

int CSqliteDBManager::covertToUnixPath(CString& path)
{
    const int at = path.indexOf(QStringLiteral("Documents\\"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return 0;
    QString rest = path.mid(at);
    rest.replace('\\', '/');
    path = QStringLiteral("%1/%2").arg(QDir::homePath(), rest);
    return 1;
}

int CSqliteDBManager::locateHistoryItemByFilepath(const CString& path)
{
    try {
        QSqlQuery q(m_db);
        if (!q.prepare(QStringLiteral("select id from tb_retfile where filepath=:path order by open_time desc, id desc")))
            return 0;
        q.bindValue(QStringLiteral(":path"), QString(path));
        if (!q.exec())
            return 0;
        QList<int> ids;
        while (q.next())
            ids << q.value(0).toInt();
        q.finish();
        if (ids.isEmpty())
            return 0;
        for (int i = 1; i < ids.size(); ++i)
            removeHistoryItemByIDFromDB(ids[i]);
        return ids.first();
    } catch (...) {
        return 0;
    }
}

QString CSqliteDBManager::sinDigits(const QString& text)
{
    QString digits = text;
    digits.remove(QRegularExpression(QStringLiteral("[\\s-]")));
    static const QRegularExpression onlyDigits(QStringLiteral("^[0-9]+$"));
    return onlyDigits.match(digits).hasMatch() ? digits : QString();
}

int CSqliteDBManager::taxpayerIdForSin(const QString& sin, const QString& name)
{
    const QString digits = sinDigits(sin);
    if (digits.isEmpty())
        return 0;
    QSqlQuery find(m_db);
    if (!find.prepare(QStringLiteral("select id from tb_taxpayers where sin=:sin order by id desc")))
        return 0;
    find.bindValue(QStringLiteral(":sin"), digits);
    if (!find.exec())
        return 0;
    if (find.next())
        return find.value(0).toInt();
    find.finish();
    QSqlQuery add(m_db);
    if (!add.prepare(QStringLiteral("insert into tb_taxpayers (name, sin) values (:name, :sin)")))
        return 0;
    add.bindValue(QStringLiteral(":name"), name);
    add.bindValue(QStringLiteral(":sin"), digits);
    if (!add.exec()) {
        noteError(QStringLiteral("insert taxpayer"), add.lastError().text());
        return 0;
    }
    return add.lastInsertId().toInt();
}

bool CSqliteDBManager::linkTaxpayers(int rowId, const QString& name1, const QString& name2, const QString& sin1,
                                     const QString& sin2)
{
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("update tb_retfile set uid1=:uid1, uid2=:uid2 where id=:id")))
        return false;
    q.bindValue(QStringLiteral(":uid1"), taxpayerIdForSin(sin1, name1));
    q.bindValue(QStringLiteral(":uid2"), taxpayerIdForSin(sin2, name2));
    q.bindValue(QStringLiteral(":id"), rowId);
    if (!q.exec()) {
        noteError(QStringLiteral("link history"), q.lastError().text());
        return false;
    }
    return true;
}

QString CSqliteDBManager::historyPathForSin(const QString& sin)
{
    const QString digits = sinDigits(sin);
    if (digits.isEmpty())
        return QString();
    try {
        QSqlQuery q(m_db);
        if (!q.prepare(QStringLiteral("select filepath from tb_retfile where uid1 in (select id from tb_taxpayers "
                                      "where sin=:s1) or uid2 in (select id from tb_taxpayers where sin=:s2) "
                                      "order by open_time desc, id desc")))
            return QString();
        q.bindValue(QStringLiteral(":s1"), digits);
        q.bindValue(QStringLiteral(":s2"), digits);
        if (!q.exec() || !q.next())
            return QString();
        return q.value(0).toString();
    } catch (...) {
        return QString();
    }
}

int CSqliteDBManager::updateOrInsertHistoryItem(const CString& name1, const CString& name2, const CString& path,
                                                const QString& sin1, const QString& sin2)
{
    try {
        SqlTransaction tx(m_db);
        if (!tx.active())
            return 0;
        const int id = locateHistoryItemByFilepath(path);
        int result = 0;
        if (id > 0) {
            QSqlQuery q(m_db);
            if (!q.prepare(QStringLiteral("update tb_retfile set name1=:name1, name2=:name2, filepath=:path, "
                                          "open_time=datetime('now','localtime') where id=:id")))
                return 0;
            q.bindValue(QStringLiteral(":name1"), QString(name1));
            q.bindValue(QStringLiteral(":name2"), QString(name2));
            q.bindValue(QStringLiteral(":path"), QString(path));
            q.bindValue(QStringLiteral(":id"), id);
            if (!q.exec()) {
                noteError(QStringLiteral("update history"), q.lastError().text());
                return 0;
            }
            result = id;
        } else {
            result = insertReturnFileItem(name1.toUtf8().constData(), name2.toUtf8().constData(),
                                          path.toUtf8().constData());
        }
        if (result == 0 || !linkTaxpayers(result, name1, name2, sin1, sin2) || !tx.commit())
            return 0;
        return result;
    } catch (...) {
        return 0;
    }
}

CSqliteDBManager::Lookup CSqliteDBManager::lookupParameter(const QString& name, int& id, QString& value)
{
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral("select id, value from tb_config where name=:name order by id desc"))) {
        noteError(QStringLiteral("read setting"), q.lastError().text());
        return LookupFailed;
    }
    q.bindValue(QStringLiteral(":name"), name);
    if (!q.exec()) {
        noteError(QStringLiteral("read setting"), q.lastError().text());
        return LookupFailed;
    }
    if (!q.next())
        return NotFound;
    id = q.value(0).toInt();
    value = q.value(1).toString();
    return Found;
}

int CSqliteDBManager::readParameter(const char* name, CString& value, int kind)
{
    try {
        int id = 0;
        QString text;
        if (lookupParameter(QString::fromUtf8(name), id, text) != Found)
            return 0;
        value = normalised(text, kind);
        return id;
    } catch (...) {
        return 0;
    }
}

int CSqliteDBManager::readParameterRaw(const char* name, QString& value)
{
    try {
        int id = 0;
        QString text;
        if (lookupParameter(QString::fromUtf8(name), id, text) != Found)
            return 0;
        value = text;
        return id;
    } catch (...) {
        return 0;
    }
}

int CSqliteDBManager::readParameter(const char* name, int& value)
{
    CString text;
    const int id = readParameter(name, text, KindText);
    if (id > 0)
        value = static_cast<int>(myStringToDouble(text));
    return id;
}

int CSqliteDBManager::readParameter(const char* name, bool& value)
{
    int number = 0;
    const int id = readParameter(name, number);
    if (id > 0)
        value = number != 0;
    return id;
}

int CSqliteDBManager::saveParameter(const char* name, const CString& value, int kind)
{
    try {
        const QString key = QString::fromUtf8(name);
        if (SecretNames::isSecretSetting(key) && !value.isEmpty()) {
            qWarning("Database: the setting %s is kept in the secret store only", name);
            return kFailed;
        }
        int id = 0;
        QString old;
        const Lookup found = lookupParameter(key, id, old);
        if (found == LookupFailed)
            return kFailed;
        QSqlQuery q(m_db);
        if (found == NotFound) {
            if (!q.prepare(QStringLiteral("insert into tb_config (name, value) values (:name, :value)")))
                return kFailed;
            q.bindValue(QStringLiteral(":name"), key);
            q.bindValue(QStringLiteral(":value"), normalised(value, kind));
            if (!q.exec()) {
                noteError(QStringLiteral("insert setting"), q.lastError().text());
                return kFailed;
            }
            return 0;
        }
        if (!q.prepare(QStringLiteral("update tb_config set value=:value where id=:id")))
            return kFailed;
        q.bindValue(QStringLiteral(":value"), QString(value));
        q.bindValue(QStringLiteral(":id"), id);
        if (!q.exec()) {
            noteError(QStringLiteral("update setting"), q.lastError().text());
            return kFailed;
        }
        return 1;
    } catch (...) {
        return kFailed;
    }
}

int CSqliteDBManager::saveParameter(const char* name, int value)
{
    return saveParameter(name, CString(QString::asprintf("%d", value)), KindText);
}

int CSqliteDBManager::saveParameter(const char* name, bool value)
{
    return saveParameter(name, CString(value ? "1" : "0"), KindText);
}

bool CSqliteDBManager::removeParameter(const char* name)
{
    try {
        QSqlQuery q(m_db);
        if (!q.prepare(QStringLiteral("delete from tb_config where name=:name")))
            return false;
        q.bindValue(QStringLiteral(":name"), QString::fromUtf8(name));
        if (!q.exec()) {
            noteError(QStringLiteral("remove setting"), q.lastError().text());
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}
