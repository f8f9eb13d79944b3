#pragma once
#include <QDialog>
#include <QSet>
#include <QStandardItemModel>

class QButtonGroup;
class QLabel;
class QListView;
class ReturnViewHost;
class ThreadFindFiles;

// Searches the user's folders for return files of one tax year on a worker
// thread; the files found are kept in a save file from one use to the next.
class DlgFindFiles : public QDialog
{
    Q_OBJECT
public:
    DlgFindFiles(const QString& title, const QString& saveFilePath, ReturnViewHost* host, QWidget* parent = nullptr);
    ~DlgFindFiles() override;

    // The eight folders searched, in order.
    static QStringList defaultRootFolders();
    // Tests search their own folders.
    void setRootFolders(const QStringList& folders) { m_roots = folders; }
    static QStringList suffixesForOption(int option);

    QStandardItemModel& model() { return m_model; }
    QButtonGroup* searchOptions() const { return m_group; }
    QLabel* progressLabel() const { return m_lblSearching; }
    bool isSearching() const { return m_worker != nullptr; }
    ThreadFindFiles* worker() const { return m_worker; }

public slots:
    void on_btnSearch_clicked();
    void on_btnStop_clicked();
    void on_btnClose();
    void on_btnClearResult();
    void on_btnOpenReturn();
    void onProgressChanged(int seconds);
    void onThreadFinished();
    void onFileFound(const QString& path);
    void onStatusChanged(const QString& status);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void addRow(const QString& path);
    bool continueIfSearchStopped();
    void stopAndWait();
    void loadFromSaveFile();
    void saveToSaveFile();

    ReturnViewHost* m_host;
    QStandardItemModel m_model;
    QSet<QString> m_listed; // the rows' files, each once
    QString m_status;
    ThreadFindFiles* m_worker = nullptr;
    QString m_saveFilePath;
    QStringList m_roots;
    QButtonGroup* m_group = nullptr;
    QLabel* m_lblSearching = nullptr;
    QListView* m_listView = nullptr;
};
