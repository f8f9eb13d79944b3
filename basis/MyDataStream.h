#pragma once
#include "BasisGlobal.h"
#include "CString.h"
#include <QByteArray>
#include <QDataStream>
#include <QDate>
#include <QDateTime>

class QIODevice;

// The binary stream of the return file and of every form's data.
//
// Byte layout (ours, big-endian throughout):
//   integers      two's complement, their natural width (qint8 .. qint64)
//   bool          one byte, 0 or 1
//   double        IEEE 754 binary64 within the largest amount, kMaxAmount (NaN,
//                 infinity or a number beyond it reads as damage)
//   text          quint32 byte count, then that many bytes of UTF-8 (no NUL, no
//                 lone surrogate: see storableText)
//   bytes         quint32 byte count, then the bytes
//   date          qint16 year, quint8 month, quint8 day; 0/0/0 for "not entered"
//   date-time     date as above, then qint32 milliseconds of the day (-1 when null)
//   counts        quint32, validated by readCount before anything is allocated
//
// Reading never trusts the file: every length and count is checked against the
// bytes left and a sane limit, and the first failure puts the stream into an
// error state in which every further read yields a default value. Callers test
// ok() once at the end and report a damaged file.
class BASIS_EXPORT MyDataStream
{
public:
    enum Status { Ok, ReadPastEnd, ReadCorruptData, WriteFailed };

    // Longest text or byte block accepted on reading.
    static constexpr quint32 kMaxBlockBytes = 16u * 1024u * 1024u;

    // The text as it reads back from the stream: reading stops a text at a NUL
    // and cannot carry half of a surrogate pair, and refuses a block above
    // kMaxBlockBytes. So NULs go, a lone surrogate becomes U+FFFD and the text
    // is cut, on a character boundary, to what fits. Writing applies this, and
    // text fields apply it on entry, so nothing saved comes back changed.
    static QString storableText(const QString& text);

    MyDataStream(QIODevice* device, bool storing);
    // Reads from or appends to a byte buffer (the buffer must outlive the stream).
    // Reading from a buffer decodes the bytes in place: no device, no system call.
    explicit MyDataStream(const QByteArray& readFrom);
    explicit MyDataStream(QByteArray* writeTo);
    ~MyDataStream();
    MyDataStream(const MyDataStream&) = delete;
    MyDataStream& operator=(const MyDataStream&) = delete;

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }
    Status status() const { return m_status; }
    bool ok() const { return m_status == Ok; }
    // Marks the data as corrupt (a value read was out of its allowed range).
    void setCorrupt();
    qint64 bytesLeft() const;

    MyDataStream& operator<<(qint8 v);
    MyDataStream& operator<<(quint8 v);
    MyDataStream& operator<<(qint16 v);
    MyDataStream& operator<<(quint16 v);
    MyDataStream& operator<<(qint32 v);
    MyDataStream& operator<<(quint32 v);
    MyDataStream& operator<<(qint64 v);
    MyDataStream& operator<<(quint64 v);
    MyDataStream& operator<<(bool v);
    MyDataStream& operator<<(double v);
    MyDataStream& operator<<(const QString& v);
    MyDataStream& operator<<(const QByteArray& v);
    MyDataStream& operator<<(const QDate& v);
    MyDataStream& operator<<(const QDateTime& v);

    MyDataStream& operator>>(qint8& v);
    MyDataStream& operator>>(quint8& v);
    MyDataStream& operator>>(qint16& v);
    MyDataStream& operator>>(quint16& v);
    MyDataStream& operator>>(qint32& v);
    MyDataStream& operator>>(quint32& v);
    MyDataStream& operator>>(qint64& v);
    MyDataStream& operator>>(quint64& v);
    MyDataStream& operator>>(bool& v);
    MyDataStream& operator>>(double& v);
    MyDataStream& operator>>(QString& v);
    MyDataStream& operator>>(CString& v);
    MyDataStream& operator>>(QByteArray& v);
    MyDataStream& operator>>(QDate& v);
    MyDataStream& operator>>(QDateTime& v);

    // Writes or reads v, whichever way the stream goes: lets one Serialize
    // describe the layout once for both directions.
    template <typename T>
    MyDataStream& io(T& v)
    {
        if (m_storing)
            *this << v;
        else
            *this >> v;
        return *this;
    }

    // Passes over n bytes without reading them into memory; past the end of
    // the data the stream reports it.
    void skipRaw(quint32 n);
    // A count of items that follow, each at least minBytesEach long.
    void writeCount(quint32 n) { *this << n; }
    // Reads a count; a count above maxCount, or one that cannot fit in the bytes
    // left, marks the stream corrupt and yields 0.
    quint32 readCount(quint32 maxCount, quint32 minBytesEach = 1);
    // Either direction: n is written, or read and validated.
    void ioCount(quint32& n, quint32 maxCount, quint32 minBytesEach = 1);

private:
    bool canRead(qint64 bytes);
    void checkWrite();
    template <typename T> MyDataStream& readRaw(T& v);
    template <typename T> MyDataStream& writeRaw(T v);

    bool readBytes(char* to, qint64 n);

    QDataStream m_ds;
    QIODevice* m_ownedDevice = nullptr;
    // Reading from a buffer: the bytes (kept alive by m_buffer) and the read position.
    QByteArray m_buffer;
    const char* m_data = nullptr;
    qint64 m_size = 0;
    qint64 m_pos = 0;
    bool m_storing;
    Status m_status = Ok;
};
