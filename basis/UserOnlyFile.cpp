#include "UserOnlyFile.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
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

// umask is the process's: narrowing it for a moment can only make a file
// that another thread creates meanwhile more private, never less.
class PrivateUmask
{
public:
    PrivateUmask() : m_old(::umask(0077)) {}
    ~PrivateUmask() { ::umask(m_old); }
    PrivateUmask(const PrivateUmask&) = delete;
    PrivateUmask& operator=(const PrivateUmask&) = delete;

private:
    mode_t m_old;
};

} // namespace

namespace UserOnlyFile {

bool save(const QString& path, const Writer& write, QString* error)
{
    // The new file takes an existing file's mode: narrow that to its owner's
    // bits first (a read-only file stays read-only and is refused below).
    const QFileInfo target(path);
    if (target.exists() && !target.isDir())
        QFile::setPermissions(path, target.permissions() & kFilePermissions);

    QByteArray bytes;
    const QString why = write(bytes);
    if (!why.isEmpty())
        return failWith(error, why);

    QSaveFile file(path);
    bool opened = false;
    {
        const PrivateUmask privateFiles;
        // Unbuffered: each write reaches the system, which then says why it failed.
        opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    if (!opened)
        return failWith(error, file.errorString());
    file.setPermissions(kFilePermissions);

    // A full disk first takes part of a write without complaint; the next
    // write of the rest is the one that fails with the reason.
    for (qint64 at = 0; at < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + at, bytes.size() - at);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return failWith(error, reason);
        }
        at += n;
    }
    if (!file.commit())
        return failWith(error, file.errorString());
    return syncFolder(QFileInfo(path).absolutePath(), error);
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
