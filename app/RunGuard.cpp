#include "RunGuard.h"
#include <QCryptographicHash>
#include <QDir>
#include <unistd.h>

QString RunGuard::memoryKey(const QString& key)
{
    const QByteArray user = QByteArray::number(qulonglong(::getuid())) + '|' + QDir::homePath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(user, QCryptographicHash::Sha256).toHex().left(16);
    return key + QStringLiteral("_qlor_") + QString::fromLatin1(hash);
}

RunGuard::RunGuard(const QString& key, QObject* parent)
    : m_key(key), m_memKey(memoryKey(key)), m_memory(m_memKey, parent)
{
}

RunGuard::~RunGuard() { release(); }

namespace {
// A segment left by a copy that crashed has no attachment left; attaching
// and detaching once lets the system remove it.
void dropStaleSegment(const QString& key)
{
    QSharedMemory stale(key);
    if (stale.attach(QSharedMemory::ReadOnly))
        stale.detach();
}
}

bool RunGuard::isAnotherRunning()
{
    if (m_memory.isAttached())
        return false;
    dropStaleSegment(m_memKey);
    QSharedMemory probe(m_memKey);
    const bool found = probe.attach(QSharedMemory::ReadOnly);
    if (found)
        probe.detach();
    return found;
}

bool RunGuard::tryToRun()
{
    if (isAnotherRunning())
        return false;
    return m_memory.create(8, QSharedMemory::ReadWrite);
}

void RunGuard::release()
{
    if (m_memory.isAttached())
        m_memory.detach();
}
