#pragma once
#include <QByteArray>
#include <QFile>

// Replies for the download suites: files of the data folder and SOAP envelopes.
inline QByteArray fixture(const char* name)
{
    QFile f(qEnvironmentVariable("QL_TEST_DATA") + QLatin1Char('/') + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray envelope(const QByteArray& body)
{
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + body
           + "</s:Body></s:Envelope>";
}
