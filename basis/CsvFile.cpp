#include "CsvFile.h"
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <csv.h>

namespace {

struct Collector
{
    QTextCodec* codec = nullptr;
    int maxRows = -1;
    int rowsSeen = 0;
    QStringList row;
    QList<QStringList>* rows = nullptr;

    static void field(void* data, size_t length, void* self)
    {
        auto* c = static_cast<Collector*>(self);
        c->row << c->codec->toUnicode(static_cast<const char*>(data), int(length));
    }
    static void recordEnd(int, void* self)
    {
        auto* c = static_cast<Collector*>(self);
        if (c->maxRows < 0 || c->rowsSeen < c->maxRows)
            c->rows->append(c->row);
        ++c->rowsSeen;
        c->row.clear();
    }
};

bool isValidUtf8(const QByteArray& bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// Text files hold no control characters but tabs, line ends and form feeds.
bool looksLikeText(const QByteArray& bytes)
{
    for (char ch : bytes) {
        const auto u = static_cast<unsigned char>(ch);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f')
            return false;
    }
    return true;
}

} // namespace

CsvFile::Status CsvFile::parse(const QByteArray& input, QList<QStringList>& rows, int maxRows)
{
    rows.clear();
    if (input.size() > kMaxBytes)
        return Status::TooLarge;
    QByteArray bytes = input;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (!looksLikeText(bytes))
        return Status::NotCsv;

    Collector c;
    c.codec = QTextCodec::codecForName(isValidUtf8(bytes) ? "UTF-8" : "Windows-1252");
    c.maxRows = maxRows;
    c.rows = &rows;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        return Status::Unreadable;
    const size_t parsed = csv_parse(&parser, bytes.constData(), size_t(bytes.size()), &Collector::field,
                                    &Collector::recordEnd, &c);
    const bool whole = parsed == size_t(bytes.size())
                       && csv_fini(&parser, &Collector::field, &Collector::recordEnd, &c) == 0;
    csv_free(&parser);
    if (!whole) {
        rows.clear();
        return Status::NotCsv;
    }
    return Status::Ok;
}

CsvFile::Status CsvFile::read(const QString& path, QList<QStringList>& rows, int maxRows)
{
    rows.clear();
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || !info.exists() || info.isDir())
        return Status::Missing;
    if (info.size() > kMaxBytes)
        return Status::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::Unreadable;
    // Read one byte past the limit: a file that grew since it was looked at is still refused.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Status::Unreadable;
    return parse(bytes, rows, maxRows);
}
