#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Holds one JSON object and reads typed values by key; failures set the
// error code (99) and never raise.
class JsonUtil
{
public:
    static constexpr int kError = 99;

    JsonUtil() = default;

    int parseString(const QString& text);
    int getStrParam(const QString& key, QString& value);
    int getIntParam(const QString& key, int& value);
    bool getBoolParam(const QString& key);
    QJsonObject getSubObj(const QString& key) const;
    QJsonArray getSubArray(const QString& key) const;
    int addStringVal(const char* key, const QString& value);
    int outputToQString(QString& text) const;

    int errorCode() const { return m_error; }
    const QJsonObject& object() const { return m_object; }

private:
    QJsonObject m_object;
    int m_error = 0;
};
