#pragma once
#include "TddCallbackServer.h"
#include "TddWebService.h"
#include <QDialog>
#include <QMutex>
#include <QStringList>
#include <memory>

class QTimer;
class TddDownload;
namespace Ui {
class DlgTDDProgressWait;
}

// Runs one download for the S.I.N.s the user entered and shows how far it
// has come: the workers post progress codes, a timer shows them once a
// second, and the dialog closes itself a few seconds after the download
// ended. Cancel stops the download at any stage; a worker still running then
// finishes on its own and posts nowhere.
class DlgTDDProgressWait : public QDialog
{
    Q_OBJECT
public:
    // How the download ended, for the download dialog.
    enum Outcome { Running, Stored, Failed, Cancelled };

    // mode: TddWebService::kAutoFill or kNotice. The web service takes the
    // running program's settings and keys.
    DlgTDDProgressWait(short mode, const QStringList& sins, QWidget* parent = nullptr);
    ~DlgTDDProgressWait() override;

    // Before the dialog is shown: other service settings, the port of the
    // local callback (0: any free one), the timer's tick and the pause before
    // the dialog closes itself.
    void setServiceSettings(TddWebService::Settings settings) { m_settings = std::move(settings); }
    void setCallbackPort(quint16 port) { m_port = port; }
    void setTiming(int tickMs, int closePauseMs);

    // Any thread: keeps the code and its status text; the label follows on
    // the GUI thread. Returns 0.
    int PostMessage(int code, int value);

    // After the run: the records stored, the message of each stored notice
    // item that held no notice (S.I.N. masked), how it ended and, when it
    // failed, why.
    int resultCount() const;
    QStringList messages() const;
    Outcome outcome() const { return m_outcome; }
    QString failure() const { return m_failure; }

    int progress() const;
    QString statusText() const;
    // The status text a code and its value give; empty: the text stays.
    static QString statusTextFor(int code, int value);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void timerTimeout();

private:
    void startDownload();
    void readLocalDataFile(const QString& path);
    void onDownloadFinished(int result, const QString& message);
    void fail(const QString& why, int value);
    void closeWhenEnded();
    void showStatus();

    short m_mode;
    const QStringList m_sins;
    std::unique_ptr<Ui::DlgTDDProgressWait> m_ui;
    TddWebService::Settings m_settings;
    quint16 m_port = TddCallbackServer::kCallbackPort;
    int m_closePauseMs = 3000;
    QTimer* m_timer;
    std::unique_ptr<TddWebService> m_service;
    std::unique_ptr<TddDownload> m_download;
    bool m_started = false;
    bool m_closing = false;
    Outcome m_outcome = Running;
    QString m_failure;
    int m_lastShown = -1; // GUI thread only

    mutable QMutex m_lock; // guards the members below
    int m_progress = 0;
    QString m_statusText;
    int m_resultCount = 0;
    QStringList m_messages;
};
