#pragma once
#include <QMutex>
#include <QStringList>
#include <QThread>

// Walks root folders for files with the given suffixes. Reports each find and
// its progress through signals (queued to the dialog); stops at the next entry
// once cancelled.
class ThreadFindFiles : public QThread
{
    Q_OBJECT
public:
    explicit ThreadFindFiles(QObject* parent = nullptr) : QThread(parent) {}

    void setFileSuffixForSearch(const QStringList& folders, const QStringList& suffixes);
    void cancel();
    bool isCancelled();

    static bool checkStrInStrList(const QString& text, const QStringList& list, bool caseSensitive);

signals:
    void progressChanged(int seconds);
    void fileFound(const QString& path);
    void statusChanged(const QString& status);
    void searchFinished();

protected:
    void run() override;

private:
    QMutex m_mutex;
    bool m_cancel = false;
    QStringList m_folders;
    QStringList m_suffixes;
};
