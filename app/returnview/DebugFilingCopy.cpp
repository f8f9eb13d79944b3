#include "DebugFilingCopy.h"
#include "UserOnlyFile.h"
#include <QDir>
#include <QFile>

bool DebugFilingCopy::write(const QString& path, const QByteArray& data)
{
    remove();
    // The data holds S.I.N.s: a user-only file that replaces whatever is at path.
    if (!UserOnlyFile::saveBytes(path, data, nullptr))
        return false;
    m_path = path;
    return true;
}

void DebugFilingCopy::remove()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
    m_path.clear();
}

void DebugFilingCopy::removeLeftIn(const QString& folder)
{
    const QDir dir(folder);
    const QString pattern = QLatin1Char('*') + QLatin1String(kNameEnd);
    for (const QString& entry : dir.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System))
        UserOnlyFile::removeOwnFile(folder, entry);
}
