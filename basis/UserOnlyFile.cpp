#include "UserOnlyFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool failWith(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

} // namespace

namespace UserOnlyFile {

bool save(const QString& path, const Writer& write, QString* error)
{
    QByteArray bytes;
    const QString why = write(bytes);
    if (!why.isEmpty())
        return failWith(error, why);

    // The path itself is replaced: a link there is replaced too, never
    // followed, and no other file's content or mode is touched.
    const QFileInfo target(path);
    if (target.isDir() && !target.isSymLink())
        return failWith(error, systemError(EISDIR));
    // A file its owner made read-only is not replaced.
    if (target.exists() && !target.isSymLink() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return failWith(error, systemError(errno));
    const QString folder = target.absolutePath();
    QByteArray temporary = QFile::encodeName(QDir(folder).filePath(QLatin1Char('.') + target.fileName()))
                           + ".XXXXXX";
    // mkostemp makes a new 0600 file under a name no one else holds (O_EXCL).
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failWith(error, systemError(errno));
    auto abandon = [&](int code) {
        ::close(fd);
        ::unlink(temporary.constData());
        return failWith(error, systemError(code));
    };
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
        return abandon(errno);
    // A full disk first takes part of a write without complaint; the next
    // write of the rest is the one that fails with the reason.
    for (qint64 at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return abandon(n < 0 ? errno : EIO);
        at += n;
    }
    if (::fsync(fd) != 0)
        return abandon(errno);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return failWith(error, systemError(code));
    }
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return failWith(error, systemError(code));
    }
    return syncFolder(folder, error);
}

bool saveBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    return save(
        path,
        [&bytes](QByteArray& out) {
            out = bytes;
            return QString();
        },
        error);
}

bool openForWriting(QFile& file, const QString& path, QString* error)
{
    const QFileInfo existing(path);
    QFile old(path);
    if ((existing.exists() || existing.isSymLink()) && !old.remove())
        return failWith(error, old.errorString());
    // O_EXCL: a name that someone else put there meanwhile is refused, not followed.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return failWith(error, systemError(errno));
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failWith(error, file.errorString());
    }
    return true;
}

bool syncFolder(const QString& folder, QString* error)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;  // a folder we may write in but not read: nothing more can be done
    const bool synced = ::fsync(fd) == 0;
    const int code = errno;
    ::close(fd);
    // Some file systems cannot sync a folder at all; only a real failure counts.
    if (!synced && code != EINVAL && code != ENOTSUP && code != EROFS)
        return failWith(error, systemError(code));
    return true;
}

} // namespace UserOnlyFile
