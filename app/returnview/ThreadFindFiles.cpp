#include "ThreadFindFiles.h"
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMutexLocker>

void ThreadFindFiles::setFileSuffixForSearch(const QStringList& folders, const QStringList& suffixes)
{
    m_folders = folders;
    m_suffixes = suffixes;
}

void ThreadFindFiles::cancel()
{
    QMutexLocker lock(&m_mutex);
    m_cancel = true;
}

bool ThreadFindFiles::isCancelled()
{
    QMutexLocker lock(&m_mutex);
    return m_cancel;
}

bool ThreadFindFiles::checkStrInStrList(const QString& text, const QStringList& list, bool caseSensitive)
{
    return list.contains(text, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

void ThreadFindFiles::run()
{
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
    qint64 lastReport = t0;
    int seconds = 0;
    for (const QString& root : m_folders) {
        emit statusChanged(QStringLiteral("search ") + m_suffixes.join(QLatin1Char(',')) + QStringLiteral(" from ")
                           + m_folders.join(QLatin1Char(',')));
        emit progressChanged(seconds);
        // Files only; links are neither listed nor followed, hidden entries skipped.
        QDirIterator it(root, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            if (isCancelled()) {
                emit searchFinished();
                return;
            }
            const QString path = it.next();
            const QFileInfo info = it.fileInfo();
            if (!info.isFile())
                continue;
            if (checkStrInStrList(info.suffix(), m_suffixes, false))
                emit fileFound(path);
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            if (now - lastReport > 4999) {
                seconds = int((now - t0) / 1000);
                emit statusChanged(QStringLiteral("looking ") + path);
                emit progressChanged(seconds);
                lastReport = now;
            }
        }
    }
    emit searchFinished();
}
