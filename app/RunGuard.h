#pragma once
#include <QLockFile>
#include <QString>

// Marks the running copy of the program for one user: the first copy holds a
// lock file in the user's own system folder; a later copy finds it held. A
// lock left by a copy that died (its process is gone) is taken over.
class RunGuard
{
public:
    explicit RunGuard(const QString& systemFolder);
    ~RunGuard();
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

    bool isAnotherRunning();
    // False when another copy runs or the lock cannot be made.
    bool tryToRun();
    void release();

    static QString lockPath(const QString& systemFolder);

private:
    QLockFile m_lock;
};
