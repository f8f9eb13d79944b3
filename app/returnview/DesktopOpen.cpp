#include "DesktopOpen.h"
#include "Prompt.h"
#include <QDesktopServices>
#include <QDir>

namespace DesktopOpen {

std::function<bool(const QUrl&)>& opener()
{
    static std::function<bool(const QUrl&)> open = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return open;
}

QString noViewerText(const QString& path)
{
    return QStringLiteral("No program to show this file was found on this computer. The file is saved at:\n%1")
        .arg(QDir::toNativeSeparators(path));
}

bool showFile(const QString& path, QWidget* parent)
{
    if (opener() && opener()(QUrl::fromLocalFile(path)))
        return true;
    gMsgInformation(noViewerText(path), parent);
    return false;
}

} // namespace DesktopOpen
