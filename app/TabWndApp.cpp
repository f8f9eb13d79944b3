#include "TabWndApp.h"
#include "EntryEventFilter.h"
#include "BasicEvent.h"
#include "FamilyCalculation.h"
#include "FamilyTaxData.h"
#include "MultiProvsTaxMgr.h"
#include "PrintResultBatch.h"
#include "SettingsSources.h"
#include "UserOnlyFile.h"
#include "WebInfoUtil.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QWidget>
#include <list>
#include <vector>

TabWndApp* TabWndApp::s_app = nullptr;

TabWndApp::TabWndApp(int& argc, char** argv) : QApplication(argc, argv)
{
    s_appPurpose = 1;
    // The wheel and clicks behave alike in every entry of every page and dialog.
    EntryEventFilter::install();
}

TabWndApp::~TabWndApp()
{
    removeDocumentSettingsSources();
    ExitInstance();
    if (s_app == this)
        s_app = nullptr;
}

TabWndApp* TabWndApp::initMainApp(int& argc, char** argv)
{
    if (!s_app)
        s_app = new TabWndApp(argc, argv);
    return s_app;
}

int TabWndApp::initApp(StartRole role)
{
    const int result = initServices(role);
    if (result != 0)
        return result;
    installDocumentSettingsSources(*this);

    QSqlDatabase& db = dbManager().database();
    std::list<_STRUCT_EVENT_MSG_> events;
    if (CBasicEvent::findByEventID(db, CBasicEvent::EventFirstStart, events) == 0) {
        const CString started(QString::number(QDateTime::currentSecsSinceEpoch()));
        CBasicEvent::saveUniqueEvent(db, 0, CBasicEvent::EventFirstStart, started, false, false, false);
    }
    const QString folders = QStringLiteral("Doc path : %1\nAppLocal Version path: %1 \ndb path : %2")
                                .arg(documentFolder(), systemFolder());
    WriteRunLogFile(folders.toUtf8().constData());
    return 0;
}

int TabWndApp::ExitInstance()
{
    if (!dbManager().isOpen())
        return 0;
    qInfo("app closing");
    CSqliteDBManager& db = dbManager();
    CT1AppConfig& c = config();
    db.saveParameter("LastOpenPath", lastOpenPath, 1);
    db.saveParameter("LastImportPath", lastImportPath, 1);
    db.saveParameter("LeftPaneSize", c.LeftPaneSize, 0);
    // The main window put its place and state into the settings as it closed.
    db.saveParameter("LeftX", c.LeftX);
    db.saveParameter("LeftY", c.LeftY);
    db.saveParameter("Width", c.Width);
    db.saveParameter("Height", c.Height);
    db.saveParameter("Maximized", c.Maximized);
    db.saveParameter("BKColor", c.BKColor, 0);
    db.saveParameter("FontSize", c.FontSize, 0);
    db.closeDBFile();
    return 0;
}

void TabWndApp::checkLatestVersion()
{
    if (!m_updateCheck || config().MODEDEBUG || config().QuilloraWebServer.isEmpty())
        return;
    CWebInfoUtil info(QString(config().QuilloraWebServer));
    info.setTimeoutMs(5000);
    CString answer;
    info.getInfoByTwoKeyWords("QT1E-2024", "latest", answer);
    if (!answer.isEmpty() && answer.Compare(QStringLiteral("20250616")) > 0)
        gAppInformation(QStringLiteral("There is a new version of Quillora 2024. "
                                       "Please visit our web site to download and install the program again."));
}

CString TabWndApp::GetTaxResult(const QString& path, bool* ok)
{
    if (ok)
        *ok = false;
    if (!QFileInfo(path).isFile())
        return CString("cannot find return file");
    int code = 0;
    CMultiProvsTaxMgr::clearLastLoadFailure();
    CFamilyTaxData* family = CFamilyTaxData::serializeFromFile(CString(path), code, s_appPurpose);
    if (code != 0 || !family) {
        if (family) {
            family->FreeData();
            delete family;
        }
        // A province plug-in refused is named with its reason, not left as a number.
        const QString plugin = CMultiProvsTaxMgr::lastLoadFailure();
        return CString(QStringLiteral("return file read error, read error %1").arg(code)
                       + (plugin.isEmpty() ? QString() : QStringLiteral(": ") + plugin));
    }
    QString error;
    CString line;
    if (calculateFamily(*family, &error)) {
        line = family->GetReturnStatusString(0);
        if (ok)
            *ok = true;
    } else {
        line = CString(QStringLiteral("calculation failed: %1").arg(error));
    }
    family->FreeData();
    delete family;
    return line;
}

namespace {

// Longest list line taken as a file name (a path cannot be longer); the rest of
// a longer line is read in pieces of this size and dropped.
constexpr qint64 kMaxListLine = 4096;

// The next line of the list, at most kMaxListLine bytes of it; tooLong when
// more followed before the line end.
QByteArray readListLine(QIODevice& list, bool& tooLong)
{
    // readLine(n) takes at most n - 1 bytes.
    QByteArray line = list.readLine(kMaxListLine + 1);
    tooLong = false;
    while (!line.endsWith('\n') && !list.atEnd()) {
        const QByteArray rest = list.readLine(kMaxListLine + 1);
        if (rest.isEmpty())
            break;
        tooLong = tooLong || (rest != "\n" && rest != "\r\n");
        if (rest.endsWith('\n'))
            break;
    }
    return line;
}

} // namespace

int TabWndApp::CmdlinePrintResult(const QString& folder, const QString& listFile, int threads)
{
    // The report names the returns and their amounts: it is the user's alone.
    QFile report;
    QString why;
    if (!UserOnlyFile::openForWriting(report, QStringLiteral("./taxresult.txt"), &why)) {
        QTextStream(stderr) << "cannot write ./taxresult.txt: " << why << '\n';
        return 2;
    }
    QTextStream out(&report);
    out.setCodec("UTF-8");
    if (listFile.isEmpty()) {
        out << "====> no input file\n";
        return 2;
    }
    QFile list(listFile);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        out << "====> cannot open input file\n";
        return 2;
    }
    struct Entry
    {
        QString line;
        QString path;
        bool tooLong;
    };
    std::vector<Entry> entries;
    while (!list.atEnd()) {
        bool tooLong = false;
        const QByteArray raw = readListLine(list, tooLong);
        if (raw.size() < 3)
            break; // an empty or one-character line ends the list
        QString line = QString::fromUtf8(raw);
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Blanks around the name are not part of it.
        const QString path = folder + line.trimmed();
        entries.push_back({line, path, tooLong});
    }
    list.close();

    int exitCode = 0;
    PrintResultBatch::run(
        int(entries.size()), threads,
        [&entries](int i, bool* ok) {
            const Entry& e = entries[size_t(i)];
            return e.tooLong ? CString("file name too long") : GetTaxResult(e.path, ok);
        },
        [&](int i, const CString& result, bool ok) {
            if (!ok)
                exitCode = 1;
            out << entries[size_t(i)].line << '\n' << QString(result) << "\n\n";
            out.flush();
        });
    if (out.status() != QTextStream::Ok || report.error() != QFile::NoError)
        return 2;
    return exitCode;
}
