#include "MultiProvsTaxMgr.h"
#include "CProvincialTaxManager.h"
#include "FormCatalog.h"
#include "Prompt.h"
#include "t1206/SplitIncomeRates.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString& pluginDirSetting()
{
    static QString dir;
    return dir;
}

// Per thread: the result report reads returns on several at once.
thread_local QString tLastLoadFailure;

void noteLoadFailure(const QString& path, const QString& why)
{
    tLastLoadFailure = QStringLiteral("the plug-in %1 is not loaded: %2").arg(path, why);
}

QString defaultPluginDirectory()
{
    // Installed: a plugins folder next to the program. Build tree: bin/ and
    // plugins/ side by side. Without an application object: the build's folder.
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!appDir.isEmpty()) {
        for (const QString& candidate : {appDir + QStringLiteral("/plugins"), appDir + QStringLiteral("/../plugins")}) {
            const QFileInfo info(candidate);
            if (info.isDir())
                return info.canonicalFilePath();
        }
    }
    return QStringLiteral(QL_PLUGIN_DIR);
}

// Why the plug-in at path must not be loaded; empty when it may be. Whoever
// can write a plug-in or its folder can make the program run their code: the
// file and its folder must belong to this user (or to root, for an installed
// program) and be writable by no other user.
QString untrustedPluginReason(const QString& path)
{
    const uid_t me = ::geteuid();
    auto check = [me](const QString& item, const QString& what) -> QString {
        struct stat st;
        if (::stat(QFile::encodeName(item).constData(), &st) != 0)
            return QString();  // a missing file is reported by the loader
        if (st.st_uid != me && st.st_uid != 0)
            return QStringLiteral("%1 %2 belongs to another user").arg(what, item);
        // Group-writable as much as world-writable: the group may hold others.
        if (st.st_mode & (S_IWOTH | S_IWGRP))
            return QStringLiteral("%1 %2 is writable by other users").arg(what, item);
        return QString();
    };
    const QFileInfo file(path);
    // A link is judged by what it leads to, and by the folder it lies in.
    const QString real = file.canonicalFilePath().isEmpty() ? path : file.canonicalFilePath();
    QStringList folders{file.absolutePath()};
    if (QFileInfo(real).absolutePath() != folders.front())
        folders << QFileInfo(real).absolutePath();
    QString why = check(real, QStringLiteral("the file"));
    for (const QString& folder : folders)
        if (why.isEmpty())
            why = check(folder, QStringLiteral("its folder"));
    // Whoever may rename a folder above can put another folder in its place.
    // An open folder that is sticky (as /tmp) lets no one move what is not
    // theirs, as long as root or this user owns it.
    for (const QString& folder : folders) {
        QString above = QFileInfo(QFileInfo(folder).canonicalFilePath()).absolutePath();
        for (QString below = folder; why.isEmpty() && !above.isEmpty() && above != below;
             below = above, above = QFileInfo(above).absolutePath()) {
            struct stat st;
            if (::stat(QFile::encodeName(above).constData(), &st) != 0)
                break;
            const bool trustedOwner = st.st_uid == me || st.st_uid == 0;
            if (!trustedOwner)
                why = QStringLiteral("the folder %1 above it belongs to another user").arg(above);
            else if ((st.st_mode & (S_IWOTH | S_IWGRP)) && !(st.st_mode & S_ISVTX))
                why = QStringLiteral("the folder %1 above it is writable by other users").arg(above);
        }
    }
    return why;
}

} // namespace

CMultiProvsTaxMgr::CMultiProvsTaxMgr(ENUM_MultiProvsTaxMgrMode mode, DependantInfoStruct* dependants)
    : m_mode(mode), m_dependants(dependants)
{
}

CMultiProvsTaxMgr::~CMultiProvsTaxMgr() { killAll(); }

void CMultiProvsTaxMgr::setPluginDirectory(const QString& absoluteDir)
{
    pluginDirSetting() = absoluteDir;
}

QString CMultiProvsTaxMgr::pluginDirectory()
{
    return pluginDirSetting().isEmpty() ? defaultPluginDirectory() : pluginDirSetting();
}

bool CMultiProvsTaxMgr::getProvLibFilePath(int province, QString& path)
{
    const CString base = FormCatalog::pluginBaseName(province);
    if (base.isEmpty())
        return false;
    const QString dir = pluginDirectory();
    // Never search the library path: a relative folder is refused.
    if (!QDir::isAbsolutePath(dir))
        return false;
    path = QDir(dir).absoluteFilePath(FormCatalog::osLibraryFileName(base));
    return true;
}

QString CMultiProvsTaxMgr::lastLoadFailure() { return tLastLoadFailure; }

void CMultiProvsTaxMgr::clearLastLoadFailure() { tLastLoadFailure.clear(); }

void CMultiProvsTaxMgr::killAll()
{
    for (int p = 0; p <= kProvinceCount; ++p) {
        delete m_managers[p];
        m_managers[p] = nullptr;
        if (m_libraries[p]) {
            m_libraries[p]->unload();
            delete m_libraries[p];
            m_libraries[p] = nullptr;
        }
    }
}

CProvincialTaxManager* CMultiProvsTaxMgr::getProvMgr(int province, bool unloadOthers)
{
    if (!FormCatalog::isProvinceSupported(province))
        return nullptr;
    if (unloadOthers)
        killAll();
    if (m_managers[province])
        return m_managers[province];
    QString path;
    if (!getProvLibFilePath(province, path))
        return nullptr;
    const QString untrusted = untrustedPluginReason(path);
    if (!untrusted.isEmpty()) {
        noteLoadFailure(path, untrusted);
        PromptService::instance().ask(PromptService::Information, QStringLiteral("Plug-in not loaded"),
                                      QStringLiteral("The plug-in %1 is not loaded: %2.").arg(path, untrusted),
                                      nullptr);
        return nullptr;
    }
    // Only the exact file in the plug-in folder: a missing file must not let
    // the loader fall back to other names or the library search path.
    auto* library = new QLibrary(path);
    if (!QFileInfo(path).isFile() || !library->load()) {
        noteLoadFailure(path, QFileInfo(path).isFile() ? library->errorString() : QStringLiteral("there is no such file"));
        delete library;
        PromptService::instance().ask(PromptService::Information, QStringLiteral("file path"), path, nullptr);
        return nullptr;
    }
    auto entry = reinterpret_cast<GetTaxManagerFunc>(library->resolve(kGetTaxManagerSymbol));
    CProvincialTaxManager* manager = entry ? entry() : nullptr;
    if (!manager) {
        noteLoadFailure(path, entry ? QStringLiteral("it made no tax manager")
                                    : QStringLiteral("it is not a province plug-in (no %1)")
                                          .arg(QLatin1String(kGetTaxManagerSymbol)));
        library->unload();
        delete library;
        return nullptr;
    }
    // The plug-in's split-income row, for the federal T1206 and RC359.
    auto rates = reinterpret_cast<GetSplitIncomeRatesFunc>(library->resolve(kGetSplitIncomeRatesSymbol));
    if (const ProvinceSplitIncomeRates* row = rates ? rates() : nullptr)
        SplitIncomeRates::provide(province, *row);
    manager->setDepInfo(m_dependants);
    std::vector<ProvincialFormInfo> forms;
    manager->describeForms(forms);
    FormCatalog::learnProvinceForms(province, forms);
    m_managers[province] = manager;
    m_libraries[province] = library;
    return manager;
}

void CMultiProvsTaxMgr::GetActiveProvinces(std::list<unsigned>& out) const
{
    for (int p = 0; p <= kProvinceCount; ++p)
        if (m_managers[p])
            out.push_back(unsigned(p));
}

CProvincialTaxManager* CMultiProvsTaxMgr::getModeOneProvMgr() const
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            return m;
    return nullptr;
}

void CMultiProvsTaxMgr::SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->SetTaxReturnDefaultValues(t1, sch5);
}

CTaxData_Form* CMultiProvsTaxMgr::NewFormData(ENUMTYPE_FORM type, bool keep)
{
    CProvincialTaxManager* m = getModeOneProvMgr();
    return m ? m->NewFormData(type, keep) : nullptr;
}

bool CMultiProvsTaxMgr::FreeFormData(CTaxData_Form* form, bool forget)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m && m->FreeFormData(form, forget))
            return true;
    return false;
}

ENUMTYPE_FORM CMultiProvsTaxMgr::FindRelatedForm1(ENUMTYPE_FORM type)
{
    CProvincialTaxManager* m = getModeOneProvMgr();
    return m ? m->FindRelatedForm1(type) : FORM_NONE;
}

CTaxData_Form* CMultiProvsTaxMgr::NewWizardData()
{
    CProvincialTaxManager* m = getModeOneProvMgr();
    return m ? m->NewWizardData() : nullptr;
}

bool CMultiProvsTaxMgr::FreeWizardData()
{
    bool all = true;
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            all = m->FreeWizardData() && all;
    return all;
}

void CMultiProvsTaxMgr::setTaxFormInfo(TaxData_T1New* t1, TaxData_Sch5* sch5)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->setTaxFormInfo(t1, sch5);
}
