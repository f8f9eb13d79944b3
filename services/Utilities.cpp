#include "Utilities.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>

namespace {
// top: the destination's own folder, never copied into itself when it lies
// inside the source (a relative destination always does).
void copyContent(const QDir& from, const QDir& to, const QString& top)
{
    for (const QString& sub : from.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (QDir::cleanPath(from.absoluteFilePath(sub)) == top)
            continue;
        to.mkpath(sub);
        copyContent(QDir(from.filePath(sub)), QDir(to.filePath(sub)), top);
    }
    for (const QString& file : from.entryList(QDir::Files, QDir::Unsorted))
        QFile::copy(from.filePath(file), to.filePath(file));
}
}

bool copyPath(QString source, QString destination, bool overwrite)
{
    const QDir from(source);
    if (!from.exists())
        return false;
    QDir to(from.absoluteFilePath(destination));
    if (to.exists()) {
        if (!overwrite)
            return false;
        to.removeRecursively();
    }
    from.mkpath(destination);
    copyContent(from, to, QDir::cleanPath(to.absolutePath()));
    QFileInfo info(to.absolutePath());
    info.refresh();
    return info.exists() && info.isDir();
}

std::vector<std::string> explode(const std::string& delimiter, const std::string& text)
{
    std::vector<std::string> pieces;
    if (delimiter.empty())
        return pieces;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos + delimiter.size() <= text.size()) {
        if (text.compare(pos, delimiter.size(), delimiter) == 0) {
            pieces.push_back(text.substr(start, pos - start));
            pos += delimiter.size();
            start = pos;
        } else {
            ++pos;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

MyWaitCursor::MyWaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

MyWaitCursor::~MyWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
