#include "MultipartBody.h"
#include <QRandomGenerator>

MultipartBody::MultipartBody()
{
    quint32 words[6];
    QRandomGenerator::system()->fillRange(words);
    m_boundary = "boundary_.oOo._" +
                 QByteArray(reinterpret_cast<const char*>(words), sizeof words).toBase64(QByteArray::Base64UrlEncoding);
}

namespace {
QByteArray headerSafe(QString text)
{
    text.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return text.toUtf8();
}
} // namespace

void MultipartBody::addField(const QString& name, const QString& value)
{
    addPart("Content-Disposition: form-data; name=\"" + headerSafe(name) + "\"\r\n", value.toUtf8());
}

void MultipartBody::addFile(const QString& name, const QString& fileName, const QByteArray& contentType,
                            const QByteArray& bytes)
{
    addPart("Content-Disposition: form-data; name=\"" + headerSafe(name) + "\"; filename=\"" + headerSafe(fileName) +
                "\"\r\nContent-Type: " + headerSafe(QString::fromLatin1(contentType)) + "\r\n",
            bytes);
}

void MultipartBody::addPart(const QByteArray& headers, const QByteArray& bytes)
{
    m_parts += "--" + m_boundary + "\r\n" + headers + "\r\n" + bytes + "\r\n";
}

QByteArray MultipartBody::contentType() const { return "multipart/form-data; boundary=" + m_boundary; }

QByteArray MultipartBody::body() const { return m_parts + "--" + m_boundary + "--\r\n"; }
