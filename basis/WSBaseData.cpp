#include "WSBaseData.h"
#include <QUrlQuery>

void CWSBaseData::copyFrom(const CWSBaseData& other)
{
    m_fields.copyFrom(other.m_fields);
}

void CWSBaseData::Serialize(unsigned version, MyDataStream& ar)
{
    m_fields.serialize(version, ar);
}

void CWSBaseData::ChangeToNewYearData(bool keepAll)
{
    if (!keepAll)
        m_fields.resetAll();
}

void CWSBaseData::writeToString(CString& out) const
{
    QMap<QString, QString> map;
    m_fields.writeToMap(map);
    QUrlQuery q;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        q.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(it.key())),
                       QString::fromLatin1(QUrl::toPercentEncoding(it.value())));
    out = q.toString(QUrl::FullyEncoded);
}

void CWSBaseData::readFromStringMap(const QMap<QString, QString>& values)
{
    m_fields.readFromMap(values);
}
