#include "ViewSettings.h"
#include "AppServices.h"

namespace ViewSettings {

CT1AppConfig* config()
{
    AppServices* app = AppServices::instance();
    return app ? &app->config() : nullptr;
}

QString bkColor()
{
    CT1AppConfig* c = config();
    return c ? QString(c->BKColor) : QStringLiteral("#d0f1ff");
}

int leftPaneSize()
{
    CT1AppConfig* c = config();
    bool ok = false;
    const int size = c ? c->LeftPaneSize.toInt(&ok) : 270;
    return ok || !c ? size : 270;
}

void setLeftPaneSize(int width)
{
    if (CT1AppConfig* c = config())
        c->LeftPaneSize = QString::number(width);
}

bool debugMode()
{
    CT1AppConfig* c = config();
    return c && c->MODEDEBUG;
}

QString runFolder()
{
    AppServices* app = AppServices::instance();
    return app ? app->runFolder() : QString();
}

bool noWarningMsg()
{
    CT1AppConfig* c = config();
    return c && c->NoWarningMsg;
}

QString pdfFolder(const QString& returnFolder)
{
    CT1AppConfig* c = config();
    if (!c || c->PdfPathSameAsRet || c->RetPdfPath.isEmpty())
        return returnFolder;
    return c->RetPdfPath;
}

} // namespace ViewSettings
