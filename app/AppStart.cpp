#include "AppStart.h"
#include "ConsolePrompts.h"
#include "DebugFilingCopy.h"
#include "FilingHistory.h"
#include "FormReturnView.h"
#include "MultiProvsTaxMgr.h"
#include "MainWindow.h"
#include "Prompt.h"
#include "PrintJobData.h"
#include "RunGuard.h"
#include "TabWndApp.h"
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSslSocket>
#include <QTextStream>
#include <cstring>

namespace {
const char* const kUsage = "usage: quillora printresult FOLDER LISTFILE\n"
                           "  Reads each return file FOLDER+line named in LISTFILE, calculates it and\n"
                           "  writes its result to ./taxresult.txt.\n";
}

namespace {

QtMessageHandler gDefaultMessageHandler = nullptr;

// The report's run prints only what went wrong: no debug or information lines.
void reportMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    gDefaultMessageHandler(type, context, text);
}

// Takes QUILLORA_PLUGIN_DIR when it is an absolute folder; a relative one would
// load code from wherever the program happens to be started, so it is refused:
// the returned text says so (empty when there is nothing to say).
QString applyPluginDirectorySetting()
{
    const QString pluginDir = qEnvironmentVariable("QUILLORA_PLUGIN_DIR");
    if (pluginDir.isEmpty())
        return QString();
    if (!QDir::isAbsolutePath(pluginDir))
        return QStringLiteral("The plug-in folder \"%1\" (QUILLORA_PLUGIN_DIR) is not an absolute path and is "
                              "not used; the program's own plug-ins are loaded.")
            .arg(pluginDir);
    CMultiProvsTaxMgr::setPluginDirectory(QDir::cleanPath(pluginDir));
    return QString();
}

} // namespace

bool isPrintResultCommand(int argc, char** argv)
{
    return argc > 1 && QString::fromLocal8Bit(argv[1]).compare(QLatin1String("printresult"), Qt::CaseInsensitive) == 0;
}

void installReturnViews()
{
    ReturnView::factory() = [](CFamilyTaxData* family, const QString& path, int sequence, int fontSize,
                               QWidget* parent) -> ReturnView* {
        return new FormReturnView(family, path, sequence, fontSize, parent);
    };
}

bool secondStartRefused(RunGuard& guard, bool allow2nd)
{
    if (guard.tryToRun()) {
        // The only copy: print jobs of a copy that died while printing are gone.
        PrintJobData::removeStaleFolders();
        return false;
    }
    // A lock that cannot be made at all (the system folder is not writable)
    // is reported by the start-up's own checks.
    if (allow2nd || !guard.isAnotherRunning())
        return false;
    gMsgInformation(QStringLiteral("%1 is already running!").arg(QLatin1String(TabWndApp::kProductTitle)));
    return true;
}

int runQuillora(int argc, char** argv)
{
    const bool printResult = isPrintResultCommand(argc, argv);
    if (printResult && argc != 4) {
        QTextStream(stderr) << kUsage;
        return 2;
    }
    // The report needs no screen.
    if (printResult && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    if (printResult)
        gDefaultMessageHandler = qInstallMessageHandler(reportMessageHandler);

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    TabWndApp* app = TabWndApp::initMainApp(argc, argv);
    // Another plug-in folder (an absolute path) for a program not run from its install folder.
    const QString pluginDirRefused = applyPluginDirectorySetting();

    if (printResult) {
        // Every message of the report, from the first on, goes to the error stream.
        static ConsolePrompts console;
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            PromptService::install(&console);
        // The report runs beside a running copy: it only adds to the run log.
        if (app->initApp(AppServices::StartRole::ExtraCopy) != 0)
            return -1;
        if (!pluginDirRefused.isEmpty())
            gMsgInformation(pluginDirRefused);
        app->WriteRunLogFile(QByteArray("print result " + QByteArray(argv[3])).constData());
        const int code = TabWndApp::CmdlinePrintResult(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        return code; // the report ends here; the user's settings stay as they were
    }

    // The guard comes first: a refused start touches nothing of the running copy's.
    app->prepareFolders();
    RunGuard guard(app->systemFolder());
    if (secondStartRefused(guard, app->settingsFilesAllowSecondCopy()))
        return 0;
    const bool soleCopy = guard.tryToRun();
    if (app->initApp(soleCopy ? AppServices::StartRole::SoleCopy : AppServices::StartRole::ExtraCopy) != 0)
        return -1;
    if (soleCopy)
        DebugFilingCopy::removeLeftIn(app->runFolder());
    if (!pluginDirRefused.isEmpty())
        gMsgInformation(pluginDirRefused);
    if (!QSslSocket::supportsSsl())
        gMsgInformation(QStringLiteral("This system's SSL/TLS (%1/%2), please email these details and OS version for "
                                       "support.")
                            .arg(QSslSocket::sslLibraryBuildVersionString())
                            .arg(QSslSocket::sslLibraryVersionNumber()));

    installReturnViews();
    MainWindow* window = MainWindow::getInstance(nullptr);
    app->setMainWidget(window);
    QRect rect;
    app->getStartRectPos(rect);
    window->setMinimumSize(768, 480);
    const QRect screens = app->screensArea();
    QRect place;
    if (rect.width() > 0 && rect.height() > 0 && (screens.isEmpty() || screens.intersects(rect))) {
        // Kept on the screens: a stored size may reach past their edge.
        place = screens.isEmpty() ? rect : rect.intersected(screens);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // First start, or the stored place is on a screen no longer there.
        const QRect free = screen->availableGeometry();
        window->resize(window->size().boundedTo(free.size()).expandedTo(window->minimumSize()));
        window->move(free.center() - window->rect().center());
    }
    window->showAtPlace(place, app->config().Maximized != 0);

    const int code = app->exec();
    // What the filing history could not write while the database was busy.
    FilingHistory::recordWaiting();
    delete app;
    guard.release();
    return code;
}
