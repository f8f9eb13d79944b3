#pragma once
#include <QByteArray>
#include <QString>

// Files of downloaded data (the rendered notices) in their data folder:
// user-only, written whole, and opened or deleted only inside that folder,
// whatever path the database hands back.
namespace TddDataFiles {

// The notice file of one taxpayer row and tax year: unique per taxpayer and
// free of any part of the S.I.N.
QString noticeFileName(int taxYear, int taxpayerId);

// Writes fileName (a plain name, no folder part) whole into folder, which is
// made user-only when missing; path gets the file's full path. False with a
// clear error otherwise, the earlier file then unchanged.
bool write(const QString& folder, const QString& fileName, const QByteArray& bytes, QString* path, QString* error);

// The full path of storedPath when it names an existing file inside folder
// (links resolved); empty otherwise.
QString confined(const QString& folder, const QString& storedPath);

// Reads or deletes a stored path, refused with a clear error when it does
// not lie inside folder.
bool read(const QString& folder, const QString& storedPath, QByteArray* bytes, QString* error);
bool remove(const QString& folder, const QString& storedPath, QString* error);

} // namespace TddDataFiles
