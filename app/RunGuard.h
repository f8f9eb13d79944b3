#pragma once
#include <QSharedMemory>
#include <QString>

// Marks a running copy of the program for one user: the first copy holds a
// small shared-memory segment; a later copy of the same user finds it.
class RunGuard
{
public:
    explicit RunGuard(const QString& key, QObject* parent = nullptr);
    ~RunGuard();
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

    bool isAnotherRunning();
    // False when another copy runs or the segment cannot be created.
    bool tryToRun();
    void release();

    // The segment's name: the key, "_qlor" and a hash of the user, so that
    // one user's copy never blocks another user's.
    static QString memoryKey(const QString& key);

private:
    QString m_key;
    QString m_memKey;
    QSharedMemory m_memory;
};
