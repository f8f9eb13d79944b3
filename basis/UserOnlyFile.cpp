#include "UserOnlyFile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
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

// Six letters or digits, as mkostemp picks them.
QByteArray randomSuffix()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray out(6, 'A');
    for (char& c : out)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return out;
}

// Writes bytes whole to fd and syncs it: 0, or the system's error.
int writeWhole(int fd, const QByteArray& bytes)
{
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
        return errno;
    // A full disk first takes part of a write without complaint; the next
    // write of the rest is the one that fails with the reason.
    for (qint64 at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        at += n;
    }
    return ::fsync(fd) != 0 ? errno : 0;
}

// Closes fd; then the error given, else close's own.
int closeWith(int fd, int code)
{
    const int closed = ::close(fd) != 0 ? errno : 0;
    return code != 0 ? code : closed;
}

// The bytes in an unnamed file of folder, linked once whole under
// prefix + six letters (*name): 0, the system's error, or ENOTSUP when the
// file system (or a missing /proc) allows no unnamed file.
int unnamedCopy(const QByteArray& folder, const QByteArray& prefix, const QByteArray& bytes, QByteArray* name)
{
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return ENOTSUP;
    if (const int code = writeWhole(fd, bytes))
        return closeWith(fd, code);
    // linkat through /proc needs no privilege (AT_EMPTY_PATH does); the
    // name, like mkostemp's, is one no one else holds.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = prefix + randomSuffix();
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(), AT_SYMLINK_FOLLOW) == 0) {
            const int code = closeWith(fd, 0);
            if (code != 0)
                ::unlink(candidate.constData());
            else
                *name = candidate;
            return code;
        }
        if (errno != EEXIST)
            return closeWith(fd, ENOTSUP);
    }
    return closeWith(fd, EEXIST);
}

// The bytes in a new file prefix + "XXXXXX" (*name): 0 or the system's error.
int namedCopy(const QByteArray& prefix, const QByteArray& bytes, QByteArray* name)
{
    QByteArray temporary = prefix + "XXXXXX";
    // mkostemp makes a new 0600 file under a name no one else holds (O_EXCL).
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int code = closeWith(fd, writeWhole(fd, bytes));
    if (code != 0)
        ::unlink(temporary.constData());
    else
        *name = temporary;
    return code;
}

// A save's temporary copy of name: ".<name>.XXXXXX".
bool isCopyOf(const QString& entry, const QString& name)
{
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    return entry.size() == name.size() + 8 && entry.startsWith(QLatin1Char('.')) &&
           entry.midRef(1, name.size()) == name && suffix.match(entry.mid(name.size() + 1)).hasMatch();
}

} // namespace

namespace UserOnlyFile {

void removeOwnFile(const QString& folder, const QString& entry)
{
    const QByteArray full = QFile::encodeName(QDir(folder).filePath(entry));
    struct stat st;
    if (::lstat(full.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid())
        ::unlink(full.constData());
}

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
    removeStaleCopies(path);
    const QByteArray prefix = QFile::encodeName(QDir(folder).filePath(QLatin1Char('.') + target.fileName())) + '.';
    // The whole new file under a name beside path: one that was unnamed
    // until written and synced where the file system has them (a save killed
    // part way leaves nothing behind), else mkostemp's.
    QByteArray temporary;
    int code = unnamedCopy(QFile::encodeName(folder), prefix, bytes, &temporary);
    if (code == ENOTSUP)
        code = namedCopy(prefix, bytes, &temporary);
    if (code != 0)
        return failWith(error, systemError(code));
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return failWith(error, systemError(code));
    }
    return syncFolder(folder, error);
}

void removeStaleCopies(const QString& path)
{
    const QFileInfo target(path);
    const QString name = target.fileName();
    const QDir folder = target.absoluteDir();
    for (const QString& entry : folder.entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System))
        if (isCopyOf(entry, name))
            removeOwnFile(folder.absolutePath(), entry);
}

void removeStaleCopiesIn(const QString& folder, const QStringList& suffixes)
{
    const QDir dir(folder);
    for (const QString& entry : dir.entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.size() < 9)
            continue;
        const QString name = entry.mid(1, entry.size() - 8);
        if (!isCopyOf(entry, name))
            continue;
        const bool ours = dir.exists(name) || std::any_of(suffixes.begin(), suffixes.end(), [&](const QString& s) {
                              return name.endsWith(s, Qt::CaseInsensitive);
                          });
        if (ours)
            removeOwnFile(folder, entry);
    }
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

bool append(const QString& path, const QByteArray& bytes, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0 && errno == ELOOP) {
        // A link at the name: replaced by a new file of our own.
        if (::unlink(name.constData()) != 0)
            return failWith(error, systemError(errno));
        fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    }
    if (fd < 0)
        return failWith(error, systemError(errno));
    for (qint64 at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int code = n < 0 ? errno : EIO;
            ::close(fd);
            return failWith(error, systemError(code));
        }
        at += n;
    }
    if (::close(fd) != 0)
        return failWith(error, systemError(errno));
    return true;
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

bool makeFolderExists(const QString& folder, QString* error)
{
    if (folder.isEmpty())
        return failWith(error, QStringLiteral("No folder is named."));
    if (!QDir().mkpath(folder))
        return failWith(error, QStringLiteral("%1 is not a folder and cannot be made one.").arg(folder));
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".quillora-XXXXXX")));
    if (!probe.open())
        return failWith(error, probe.errorString());
    return true;
}

} // namespace UserOnlyFile
