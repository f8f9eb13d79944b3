#include "TddDataFiles.h"
#include "UserOnlyFile.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("TddDataFiles", text);
}

QString outsideMessage()
{
    return tr("The stored file lies outside the folder of downloaded data, or is missing; it was not used.");
}

} // namespace

QString TddDataFiles::noticeFileName(int taxYear, int taxpayerId)
{
    return QStringLiteral("noa%1_%2.html").arg(taxYear).arg(taxpayerId);
}

bool TddDataFiles::write(const QString& folder, const QString& fileName, const QByteArray& bytes, QString* path,
                         QString* error)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName == QLatin1String(".") || fileName == QLatin1String("..")) {
        if (error)
            *error = tr("The file name \"%1\" is not a plain name; nothing was written.").arg(fileName);
        return false;
    }
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, UserOnlyFile::kFolderPermissions)) {
            if (error)
                *error = tr("The folder of downloaded data cannot be made: %1").arg(folder);
            return false;
        }
    }
    const QString full = QDir(folder).filePath(fileName);
    if (!UserOnlyFile::save(
            full, [&bytes](QByteArray& out) { out = bytes; return QString(); }, error))
        return false;
    if (path)
        *path = full;
    return true;
}

QString TddDataFiles::confined(const QString& folder, const QString& storedPath)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty() || storedPath.isEmpty() || QDir::isRelativePath(storedPath))
        return QString();
    const QFileInfo file(storedPath);
    const QString real = file.canonicalFilePath();
    if (real.isEmpty() || !QFileInfo(real).isFile())
        return QString();
    return real.startsWith(root + QLatin1Char('/')) ? real : QString();
}

bool TddDataFiles::read(const QString& folder, const QString& storedPath, QByteArray* bytes, QString* error)
{
    const QString real = confined(folder, storedPath);
    QFile file(real);
    if (real.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = real.isEmpty() ? outsideMessage() : file.errorString();
        return false;
    }
    *bytes = file.readAll();
    return true;
}

bool TddDataFiles::remove(const QString& folder, const QString& storedPath, QString* error)
{
    const QString real = confined(folder, storedPath);
    QFile file(real);
    if (real.isEmpty() || !file.remove()) {
        if (error)
            *error = real.isEmpty() ? outsideMessage() : file.errorString();
        return false;
    }
    return true;
}
