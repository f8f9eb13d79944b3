#pragma once
#include "FamilyTaxData.h"
#include "MultiProvsTaxMgr.h"
#include "MyDataStream.h"
#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <memory>

namespace DocTest {

inline void usePluginFolder()
{
    CMultiProvsTaxMgr::setPluginDirectory(QStringLiteral(DOC_TEST_PLUGIN_DIR));
}

inline QByteArray writeBytes(CFamilyTaxData& family, unsigned version = kCurrentFileVersion)
{
    QByteArray bytes;
    {
        MyDataStream ar(&bytes);
        const int result = family.serialize(1, ar, version);
        if (result != 0 || !ar.ok())
            return QByteArray();
    }
    return bytes;
}

inline std::unique_ptr<CFamilyTaxData> readBytes(const QByteArray& bytes, int& result)
{
    auto family = std::make_unique<CFamilyTaxData>();
    MyDataStream ar(bytes);
    result = family->serialize(1, ar);
    return family;
}

// A double as the return file holds it (big-endian IEEE 754), any value.
inline QByteArray doubleBytes(double value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    out << value;
    return bytes;
}

// Big-endian int32 at a byte offset.
inline void putInt(QByteArray& bytes, int offset, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((quint32(value) >> (24 - 8 * i)) & 0xff);
}

} // namespace DocTest
