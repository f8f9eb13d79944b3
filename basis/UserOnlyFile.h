#pragma once
#include "BasisGlobal.h"
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <functional>

class QByteArray;
class QFile;

// Files that hold taxpayers' names, S.I.N.s and amounts: readable and
// writable by their owner only, from the moment they exist.
namespace UserOnlyFile {

constexpr QFileDevice::Permissions kFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kFolderPermissions = kFilePermissions | QFileDevice::ExeOwner;

// Fills the bytes of the file being saved; returns an empty text on success,
// else why not.
using Writer = std::function<QString(QByteArray&)>;

// Replaces path whole or not at all, as a user-only file: write fills a new
// file beside it (unnamed where the file system allows, so that a save killed
// part way leaves no copy), which is synced and renamed over path; then the folder is
// synced, so that a power loss keeps the new file. The name itself is
// replaced: a symbolic link there is replaced by the file, never followed,
// and no other file's content or mode changes. On failure error holds the
// system's reason ("No space left on device") when there is one, else the
// writer's; path is then as it was.
BASIS_EXPORT bool save(const QString& path, const Writer& write, QString* error);
// The same for bytes already at hand.
BASIS_EXPORT bool saveBytes(const QString& path, const QByteArray& bytes, QString* error);

// Removes what saves of path killed part way left beside it: this user's
// plain files named ".<name>.XXXXXX". save() does so before each save.
BASIS_EXPORT void removeStaleCopies(const QString& path);
// The same for every name in folder that exists there or ends in one of
// suffixes (".r24"): at start, for saves of files since removed.
BASIS_EXPORT void removeStaleCopiesIn(const QString& folder, const QStringList& suffixes);

// Removes folder/entry when it is a plain file of this user's (never a link,
// a folder or another user's file).
BASIS_EXPORT void removeOwnFile(const QString& folder, const QString& entry);

// Appends bytes to path, creating it as a user-only file; a link at path is
// replaced by a new file, never followed.
BASIS_EXPORT bool append(const QString& path, const QByteArray& bytes, QString* error);

// Opens path as a new, empty user-only file for writing (an existing file is
// replaced, not reopened, so no one holding it open reads what follows).
BASIS_EXPORT bool openForWriting(QFile& file, const QString& path, QString* error);

// Syncs a folder's entries (a file just created or renamed in it) to disk.
BASIS_EXPORT bool syncFolder(const QString& folder, QString* error);

// Makes sure files can be written into folder: it is made when missing (with
// the folders above it), and a file is created in it and dropped at once, so
// that a folder one may not write in, or a file in its place, is found before
// any work is done for it.
BASIS_EXPORT bool makeFolderExists(const QString& folder, QString* error);

} // namespace UserOnlyFile
