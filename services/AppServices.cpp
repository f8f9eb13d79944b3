#include "AppServices.h"
#include "JavaVMEnv.h"
#include "PrintSettingsSource.h"
#include "Prompt.h"
#include "SecretNames.h"
#include "SqlTransaction.h"
#include "UserOnlyFile.h"
#include "DateUtil.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutex>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>
#include <type_traits>
#include <variant>

int AppServices::s_appPurpose = 1;
QString AppServices::s_appTitle;

namespace {
AppServices* gInstance = nullptr;

QMutex gSecretsMutex;
QStringList& logSecrets()
{
    static QStringList secrets;
    return secrets;
}

constexpr QFileDevice::Permissions kUserOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

void appendToFile(const QString& path, const QByteArray& bytes) { UserOnlyFile::append(path, bytes, nullptr); }

// The user's settings that the settings table keeps as they are, read at
// start and saved by the preferences; kind 1 marks a folder path.
struct StoredSetting
{
    const char* name;
    std::variant<CString CT1AppConfig::*, int CT1AppConfig::*, bool CT1AppConfig::*> member;
    int kind = 0;
};

const StoredSetting kStoredSettings[] = {
    {"LeftPaneSize", &CT1AppConfig::LeftPaneSize},
    {"RetPath", &CT1AppConfig::RetPath, 1},
    {"RetPdfPath", &CT1AppConfig::RetPdfPath, 1},
    {"PdfPathSameAsRet", &CT1AppConfig::PdfPathSameAsRet},
    {"BusinessName", &CT1AppConfig::BusinessName},
    {"BusinessAddr", &CT1AppConfig::BusinessAddr},
    {"BusinessCity", &CT1AppConfig::BusinessCity},
    {"BusinessProv", &CT1AppConfig::BusinessProv},
    {"BusinessPostcode", &CT1AppConfig::BusinessPostcode},
    {"BusinessPhone", &CT1AppConfig::BusinessPhone},
    {"DiscounterCode", &CT1AppConfig::DiscounterCode},
    {"PreAssessment", &CT1AppConfig::PreAssessment},
    {"PostAssessment", &CT1AppConfig::PostAssessment},
    {"PrntClientLetter", &CT1AppConfig::PrntClientLetter},
    {"SaveBackup", &CT1AppConfig::SaveBackup},
    {"T1013BusiNumber", &CT1AppConfig::T1013BusiNumber},
    {"T1013BusiName", &CT1AppConfig::T1013BusiName},
    {"T1013GroupID", &CT1AppConfig::T1013GroupID},
    {"T1013GroupName", &CT1AppConfig::T1013GroupName},
    {"T1013RepID", &CT1AppConfig::T1013RepID},
    {"T1013RepFirstName", &CT1AppConfig::T1013RepFirstName},
    {"T1013RepLastName", &CT1AppConfig::T1013RepLastName},
    {"T1013MailAddr", &CT1AppConfig::T1013MailAddr},
    {"T1013Phone", &CT1AppConfig::T1013Phone},
    {"T1013Fax", &CT1AppConfig::T1013Fax},
    {"ShowRelMsg", &CT1AppConfig::ShowRelMsg},
    {"FilingReport", &CT1AppConfig::FilingReport},
    {"CustomizedClientLetter", &CT1AppConfig::CustomizedClientLetter},
    {"SealwickEmail", &CT1AppConfig::SealwickEmail},
    {"SealwickFromEmail", &CT1AppConfig::SealwickFromEmail},
};

template <typename T>
void readStored(CSqliteDBManager& db, const StoredSetting& setting, T& value)
{
    if constexpr (std::is_same_v<T, CString>)
        db.readParameter(setting.name, value, setting.kind);
    else
        db.readParameter(setting.name, value);
}

template <typename T>
void saveStored(CSqliteDBManager& db, const StoredSetting& setting, const T& value)
{
    if constexpr (std::is_same_v<T, CString>)
        db.saveParameter(setting.name, value, setting.kind);
    else
        db.saveParameter(setting.name, value);
}
}

AppServices::AppServices()
    : m_returnEntries(std::make_unique<ReturnFileEntriesModel>()),
      m_sep(QDir::separator()),
      m_docDir(defaultDocumentFolder())
{
    gInstance = this;
    if (s_appTitle.isEmpty())
        s_appTitle = gMsgGetTitle();
    if (QCoreApplication::instance())
        m_appDir = QCoreApplication::applicationDirPath();
}

AppServices::~AppServices()
{
    // The print bridge outlives these settings.
    JavaVMEnv::setSettingsSource({});
    m_db.closeDBFile();
    if (gInstance == this)
        gInstance = nullptr;
}

AppServices* AppServices::instance() { return gInstance; }

QString AppServices::defaultDocumentFolder()
{
    const QString fromEnv = qEnvironmentVariable("QUILLORA_DOC_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString sep = QDir::separator();
    return QDir::homePath() + sep + "Documents" + sep + "quillora-efile" + sep + "2024";
}

void AppServices::setSecretStore(const QString& folder, SecretStore::Backend backend)
{
    m_secrets = std::make_unique<SecretStore>(folder, backend);
}

SecretStore& AppServices::secretStore()
{
    if (!m_secrets) {
        QString folder = qEnvironmentVariable("QUILLORA_KEY_DIR");
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/quillora";
        m_secrets = std::make_unique<SecretStore>(folder, SecretStore::Backend::Auto);
    }
    return *m_secrets;
}

void AppServices::createUserOnlyFolder(const QString& path)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, kUserOnlyFolder);
}

void AppServices::prepareFolders()
{
    m_runDir = m_docDir + m_sep + "run";
    m_sysDir = m_docDir + m_sep + "._sys";
    createUserOnlyFolder(m_docDir);
    createUserOnlyFolder(m_runDir);
    createUserOnlyFolder(m_sysDir);
    m_runLogPath = m_runDir + m_sep + "log2024.txt";
}

bool AppServices::settingsFilesAllowSecondCopy() const
{
    CT1AppConfig files;
    files.setDefaultValue(m_appDir, m_docDir);
    files.readUserConfigFile((m_docDir + m_sep + "run" + m_sep + "gr_path.ini").toUtf8().constData());
    files.readConfigFile((m_appDir + m_sep + "gr_path.ini").toUtf8().constData());
    return files.Allow2nd;
}

int AppServices::initServices(StartRole role)
{
    prepareFolders();
    if (role == StartRole::SoleCopy) {
        // Copies that saves killed part way left (a return's carries its S.I.N.s);
        // while another copy runs, they may be its saves in progress.
        for (const QString& folder : {m_docDir, m_runDir})
            UserOnlyFile::removeStaleCopiesIn(folder, {QStringLiteral(".r24")});
        InitRunLogFile();
    } else if (!QFileInfo::exists(m_runLogPath)) {
        // Otherwise the running copy's log goes on, this start's entries after its own.
        InitRunLogFile();
    }

    if (openDatabase(role) != 0)
        return 101;
    m_db.removeNonExistHistoryItems();

    m_screens = QRect();
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        for (QScreen* screen : QGuiApplication::screens())
            m_screens = m_screens.united(screen->geometry());

    m_config.setServiceKeySource([this](const QString& name) {
        QString key;
        if (secretStore().read(name, &key) != SecretStore::Result::Found)
            return QString();
        addLogSecret(key);
        return key;
    });
    m_config.setDefaultValue(m_appDir, m_docDir);
    m_config.readUserConfigFile((m_runDir + m_sep + "gr_path.ini").toUtf8().constData());
    m_config.readConfigFile((m_appDir + m_sep + "gr_path.ini").toUtf8().constData());
    m_config.finalize();
    readConfigDB();
    installPrintSettingsSource(m_config);
    if (m_config.MODEDEBUG && !s_appTitle.endsWith(QLatin1String(" - Testing")))
        s_appTitle += QStringLiteral(" - Testing");
    // Return files hold names and S.I.N.s: their folder is the user's alone, as
    // the others are. A folder of the user's own choice is created so, not changed.
    const QString returns = QDir::cleanPath(QString(m_config.RetPath));
    if (returns == QDir::cleanPath(m_docDir + m_sep + "data") || (!returns.isEmpty() && !QFileInfo::exists(returns)))
        createUserOnlyFolder(returns);
    return 0;
}

int AppServices::openDatabase(StartRole role)
{
    CString dbPath(m_sysDir);
    int opened = m_db.openDBFile(dbPath);
    m_dbPath = dbPath;
    if (opened == CSqliteDBManager::OpenDamaged && role == StartRole::ExtraCopy) {
        PromptService::instance().ask(
            PromptService::Critical, QStringLiteral("Error"),
            QStringLiteral("The settings database %1 is damaged and cannot be read. Close every other copy of "
                           "Quillora, then start it with its window (not \"printresult\"): it moves the "
                           "damaged database aside and starts with a new one.")
                .arg(m_dbPath),
            m_mainWidget);
        return 101;
    }
    if (opened == CSqliteDBManager::OpenDamaged) {
        // Kept, not deleted: its rows may still be read by hand.
        const QString aside = m_dbPath + QStringLiteral(".damaged-")
                              + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        const bool moved = QFile::rename(m_dbPath, aside);
        if (moved) {
            // A journal left beside it belongs to the damaged file, never to the new one.
            for (const char* suffix : {"-journal", "-wal", "-shm"})
                if (QFile::exists(m_dbPath + QLatin1String(suffix)))
                    QFile::rename(m_dbPath + QLatin1String(suffix), aside + QLatin1String(suffix));
            dbPath = CString(m_sysDir);
            opened = m_db.openDBFile(dbPath);
        }
        if (moved && opened == CSqliteDBManager::OpenOk) {
            qWarning("Damaged settings database moved aside as %s", qUtf8Printable(aside));
            PromptService::instance().ask(
                PromptService::Warning, QStringLiteral("Settings database damaged"),
                QStringLiteral(
                    "The settings database %1 was damaged and could not be read. It was moved aside as %2, and "
                    "Quillora started with a new one.\n\nLost with it: the preferences (the folders for returns "
                    "and PDFs, the business and representative details, the EFile number, the client letter and "
                    "print choices), the window's place, size and colours, the list of recent returns, the record "
                    "of accepted filings, and the tax data and notices of assessment downloaded for your "
                    "clients.\n\nYour return files and the passwords in the secure store are not affected. "
                    "Enter the preferences again under Start | Preference, find your returns with Start | Find "
                    "Return Files, and download what you need again.")
                    .arg(m_dbPath, aside),
                m_mainWidget);
            return 0;
        }
        PromptService::instance().ask(
            PromptService::Critical, QStringLiteral("Error"),
            QStringLiteral("The settings database %1 is damaged and could not be moved aside. Move or delete it "
                           "yourself, then start Quillora again.")
                .arg(m_dbPath),
            m_mainWidget);
        return 101;
    }
    if (opened != CSqliteDBManager::OpenOk) {
        PromptService::instance().ask(PromptService::Critical, QStringLiteral("Error"),
                                      QStringLiteral("Program cannot read/write config file %1.").arg(m_dbPath),
                                      m_mainWidget);
        return 101;
    }
    return 0;
}

int AppServices::gAppInformation(const QString& text, QWidget* parent)
{
    if (!parent && gInstance)
        parent = gInstance->getMainWidget();
    gMsgInformation(text, parent);
    return 1;
}

bool AppServices::gAppQuestion(const QString& text, QWidget* parent)
{
    if (!parent && gInstance)
        parent = gInstance->getMainWidget();
    const auto answer = gMsgQuestion(text, parent);
    return answer == PromptService::Yes || answer == PromptService::Ok;
}

QMessageBox::StandardButton AppServices::gAppQuestionReturnBtn(const QString& text, QWidget* parent,
                                                               QMessageBox::StandardButtons buttons)
{
    const bool withCancel = buttons.testFlag(QMessageBox::Cancel);
    const bool hasNo = buttons.testFlag(QMessageBox::No);
    const auto kind = withCancel && hasNo ? PromptService::QuestionWithCancel : PromptService::Question;
    const auto answer = PromptService::instance().ask(kind, gMsgGetTitle(), text, parent);
    switch (answer) {
    case PromptService::Yes:
    case PromptService::Ok:
        return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    case PromptService::No:
        return hasNo ? QMessageBox::No : QMessageBox::Cancel;
    case PromptService::Cancel:
        return withCancel ? QMessageBox::Cancel : QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

void AppServices::addLogSecret(const QString& secret)
{
    if (secret.isEmpty())
        return;
    QMutexLocker lock(&gSecretsMutex);
    QStringList& secrets = logSecrets();
    if (secrets.contains(secret))
        return;
    // Longest first: a secret that contains another must be masked whole,
    // not left with the rest of its text beside the shorter one's mask.
    auto at = std::find_if(secrets.begin(), secrets.end(),
                           [&](const QString& known) { return known.size() < secret.size(); });
    secrets.insert(at, secret);
}

QString AppServices::maskSecrets(const QString& text)
{
    QMutexLocker lock(&gSecretsMutex);
    QString masked = text;
    for (const QString& secret : logSecrets())
        masked.replace(secret, QStringLiteral("********"));
    return masked;
}

void AppServices::migrateClearSecrets()
{
    // Earlier releases kept these in the settings table in clear: move each
    // into the secret store, then delete every row of that name.
    for (const QString& name : SecretNames::settingNames()) {
        const QByteArray key = name.toUtf8();
        QString clear;
        if (m_db.readParameterRaw(key.constData(), clear) == 0)
            continue;
        QString stored;
        const auto found = secretStore().read(name, &stored);
        if (found == SecretStore::Result::Failed) {
            qWarning("Secret store unavailable, %s left for a later start: %s", key.constData(),
                     qUtf8Printable(secretStore().errorString()));
            m_unmovedSecrets.insert(name, clear);
            addLogSecret(clear);
            continue;
        }
        if (found == SecretStore::Result::NotFound && !clear.isEmpty() && !secretStore().write(name, clear)) {
            qWarning("Secret store refused %s: %s", key.constData(), qUtf8Printable(secretStore().errorString()));
            m_unmovedSecrets.insert(name, clear);
            addLogSecret(clear);
            continue;
        }
        m_db.removeParameter(key.constData());
    }
}

void AppServices::readSecret(const QString& name, CString& target)
{
    QString value;
    const auto found = secretStore().read(name, &value);
    if (found == SecretStore::Result::Found) {
        target = value;
        addLogSecret(value);
    } else if (m_unmovedSecrets.contains(name)) {
        target = m_unmovedSecrets.value(name);
    } else if (found == SecretStore::Result::Failed) {
        qWarning("Secret store: %s", qUtf8Printable(secretStore().errorString()));
    }
}

bool AppServices::saveSecret(const QString& name, const CString& value)
{
    addLogSecret(value);
    // The clear row goes even when the store fails: the value stays in memory
    // and the user is told.
    const bool ok = secretStore().write(name, value);
    m_db.removeParameter(name.toUtf8().constData());
    m_unmovedSecrets.remove(name);
    return ok;
}

int AppServices::readConfigDB()
{
    m_unmovedSecrets.clear();
    migrateClearSecrets();
    CT1AppConfig& c = m_config;
    CSqliteDBManager& db = m_db;
    for (const StoredSetting& setting : kStoredSettings)
        std::visit([&](auto member) { readStored(db, setting, c.*member); }, setting.member);
    CString color;
    db.readParameter("BKColor", color, 0);
    if (color.length() == 7)
        c.BKColor = color;
    db.readParameter("FontSize", c.FontSize, 0);
    db.readParameter("LeftX", c.LeftX);
    db.readParameter("LeftY", c.LeftY);
    db.readParameter("Width", c.Width);
    db.readParameter("Height", c.Height);
    db.readParameter("Maximized", c.Maximized);
    bool sizeComputed = false;
    if (c.Width == 0 || c.Height == 0) {
        const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                    ? QGuiApplication::primaryScreen()
                                    : nullptr;
        const QSize size = screen ? screen->size() : QSize(1024, 768);
        c.Width = size.width() - 2 * c.LeftX;
        c.Height = size.height() - 2 * c.LeftY;
        sizeComputed = true;
    }
    qInfo("left x: %d", c.LeftX);
    qInfo("left y: %d", c.LeftY);
    if (!m_screens.contains(QPoint(c.LeftX, c.LeftY)) || sizeComputed) {
        c.LeftX = 20;
        c.LeftY = 60;
    }
    qInfo("read leftpanel %s", qUtf8Printable(c.LeftPaneSize));
    qInfo("read fs %s", qUtf8Printable(c.FontSize));
    db.readParameter("LastOpenPath", lastOpenPath, 1);
    db.readParameter("LastImportPath", lastImportPath, 1);
    if (c.MODEDEBUG) {
        db.readParameter("BusinessEFileNumDbg", c.BusinessEFileNum, 0);
        readSecret(QStringLiteral("BusinessEFilePasswordDbg"), c.BusinessEFilePassword);
    } else {
        db.readParameter("BusinessEFileNum", c.BusinessEFileNum, 0);
        readSecret(QStringLiteral("BusinessEFilePassword"), c.BusinessEFilePassword);
    }
    db.readParameter("CustomizedClientLetter_Ver", c.CustomizedClientLetter_Ver);
    readSecret(QStringLiteral("SealwickPswd"), c.SealwickPswd);
    return 0;
}

int AppServices::saveConfigDB()
{
    CT1AppConfig& c = m_config;
    CSqliteDBManager& db = m_db;
    bool secretsSaved = true;
    // All rows or none.
    SqlTransaction tx(db.database());
    for (const StoredSetting& setting : kStoredSettings)
        std::visit([&](auto member) { saveStored(db, setting, c.*member); }, setting.member);
    if (c.MODEDEBUG) {
        db.saveParameter("BusinessEFileNumDbg", c.BusinessEFileNum, 0);
        secretsSaved &= saveSecret(QStringLiteral("BusinessEFilePasswordDbg"), c.BusinessEFilePassword);
    } else {
        db.saveParameter("BusinessEFileNum", c.BusinessEFileNum, 0);
        secretsSaved &= saveSecret(QStringLiteral("BusinessEFilePassword"), c.BusinessEFilePassword);
    }
    secretsSaved &= saveSecret(QStringLiteral("SealwickPswd"), c.SealwickPswd);
    tx.commit();
    if (!secretsSaved)
        gAppInformation(QStringLiteral("The password could not be saved in the secure store: %1")
                            .arg(secretStore().errorString()));
    return 0;
}

void AppServices::InitRunLogFile()
{
    if (!UserOnlyFile::saveBytes(m_runLogPath, QByteArrayLiteral("Log file created\n"), nullptr))
        gAppInformation(QStringLiteral(
            "File folder is read only, please adjust security settings to allow program write access!"));
}

void AppServices::WriteRunLogFile(const char* msg) { WriteLogFile(CString(m_runLogPath), msg); }

void AppServices::WriteLogFile(const CString& file, const char* msg)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss "));
    const QString entry = QStringLiteral("Log: %1%2\n").arg(stamp, maskSecrets(QString::fromUtf8(msg)));
    appendToFile(file, entry.toUtf8());
}

void AppServices::getFilingLogFilePath(CString& path, int which) const
{
    path = m_runDir + (which ? "/efileresult.txt" : "/efilelog.txt");
}

void AppServices::getT1013LogFilePath(CString& path, int which) const
{
    path = m_runDir + (which ? "/efile2result.txt" : "/efile2log.txt");
}

void AppServices::getTDDLogFilePath(CString& path, int type) const
{
    static const char* const names[] = {"tddlog.txt", "tddlog2.txt", "findfiles.csv"};
    const QString name = type >= 0 && type <= 2 ? QString::fromLatin1(names[type]) : QString();
    path = QDir::toNativeSeparators(m_runDir + m_sep + name);
}

int AppServices::writeSuccFilingLog(const CString& name, const CString& result, const CString& confirmation,
                                    const CString& msg)
{
    CString path;
    getFilingLogFilePath(path, 0);
    QString record;
    record += QStringLiteral("Time: %1 \n").arg(GetCurTime());
    record += QStringLiteral("Name: %1\n").arg(name);
    record += QStringLiteral("Result: %1\n").arg(result);
    record += QStringLiteral("Confirmation: %1\n").arg(confirmation);
    record += QStringLiteral("Msg: %1\n\n\n").arg(msg);
    appendToFile(path, maskSecrets(record).toUtf8());
    return 0;
}

int AppServices::writeFailFilingLog(const CString&, const CString&, const CString&) { return 0; }

void AppServices::getStartRectPos(QRect& rect) const
{
    rect.setLeft(m_config.LeftX);
    rect.setTop(m_config.LeftY);
    rect.setRight(m_config.LeftX + m_config.Width - 1);
    rect.setBottom(m_config.LeftY + m_config.Height - 1);
}

bool AppServices::openExtraDBHandle(QSqlDatabase& db)
{
    db.setDatabaseName(m_dbPath);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    return db.open();
}

void AppServices::closeExtraDBHandle(QSqlDatabase& db) { db.close(); }

ReturnFileEntriesModel* AppServices::loadReturnEntriesIntoModel(const QString& filter)
{
    m_db.loadAllHistoryItems(*m_returnEntries, filter);
    return m_returnEntries.get();
}

int AppServices::saveReturnEntry(const CString& name1, const CString& name2, const CString& path,
                                 const QString& sin1, const QString& sin2)
{
    return m_db.updateOrInsertHistoryItem(name1, name2, path, sin1, sin2);
}

int AppServices::removeReturnEntry(QModelIndex index)
{
    const ReturnFileEntry* entry = m_returnEntries->getElementData(index.row());
    if (!entry)
        return 0;
    const QString stored = entry->getFilepath();
    CString onDisk(stored);
    CSqliteDBManager::covertToUnixPath(onDisk);
    // The rows go only together with the file: a file that stays keeps its rows.
    SqlTransaction tx(m_db.database());
    if (!tx.active() || m_db.removeReturnFileItem(stored.toUtf8().constData()) != 0)
        return -1;
    if (QFileInfo::exists(onDisk) && !QFile::remove(onDisk))
        return -1;
    if (!tx.commit())
        return -1;
    m_returnEntries->remove(m_returnEntries->index(index.row(), 0));
    return 1;
}
