#pragma once
#include <QByteArray>
#include <QString>

// A multipart/form-data body: form fields and files, in the order added,
// between boundaries drawn at random for each body.
class MultipartBody
{
public:
    MultipartBody();
    void addField(const QString& name, const QString& value);
    // fileName loses any quote or line break; contentType as sent.
    void addFile(const QString& name, const QString& fileName, const QByteArray& contentType, const QByteArray& bytes);
    // "multipart/form-data; boundary=...", for the Content-Type header.
    QByteArray contentType() const;
    // The parts and the closing boundary.
    QByteArray body() const;

private:
    void addPart(const QByteArray& headers, const QByteArray& bytes);
    QByteArray m_boundary;
    QByteArray m_parts;
};
