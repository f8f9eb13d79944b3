#include "RunGuard.h"
#include <QDir>

QString RunGuard::lockPath(const QString& systemFolder)
{
    return QDir(systemFolder).filePath(QStringLiteral("quillora-running.lock"));
}

RunGuard::RunGuard(const QString& systemFolder) : m_lock(lockPath(systemFolder))
{
    // Never stale by age: a copy may run for days. Only a lock whose process
    // is gone counts as left over.
    m_lock.setStaleLockTime(0);
}

RunGuard::~RunGuard() { release(); }

bool RunGuard::isAnotherRunning()
{
    if (m_lock.isLocked())
        return false;
    if (!m_lock.tryLock(0))
        return m_lock.error() == QLockFile::LockFailedError;
    m_lock.unlock();
    return false;
}

bool RunGuard::tryToRun()
{
    if (m_lock.isLocked())
        return true;
    return m_lock.tryLock(0);
}

void RunGuard::release()
{
    if (m_lock.isLocked())
        m_lock.unlock();
}
