#pragma once
#include "BasisGlobal.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated values (RFC 4180: quoted fields may hold commas, quotes
// and line breaks) read from a file of a sane size. Text is UTF-8, or
// Windows-1252 when the bytes are not UTF-8; blank lines hold no row.
namespace CsvFile {

// Largest file accepted.
constexpr qint64 kMaxBytes = 10 * 1024 * 1024;

enum class Status { Ok, Missing, Unreadable, TooLarge, NotCsv };

// The first maxRows rows of the file (all of them when maxRows < 0); rows
// is left empty unless the whole file is well-formed.
BASIS_EXPORT Status read(const QString& path, QList<QStringList>& rows, int maxRows = -1);
// The same for text already in memory.
BASIS_EXPORT Status parse(const QByteArray& bytes, QList<QStringList>& rows, int maxRows = -1);

} // namespace CsvFile
