#include "DebugFilingCopy.h"
#include <QFile>
#include <QSaveFile>

bool DebugFilingCopy::write(const QString& path, const QByteArray& data)
{
    remove();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set on the temporary file, so the data is never readable by others.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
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
