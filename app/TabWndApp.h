#pragma once
#include "AppServices.h"
#include <QApplication>

class QTextStream;

// The application object: the Qt application with the program's services.
class TabWndApp : public QApplication, public AppServices
{
public:
    TabWndApp(int& argc, char** argv);
    ~TabWndApp() override;

    static TabWndApp* initMainApp(int& argc, char** argv);
    static TabWndApp* getMainApp() { return s_app; }

    // Folders, run log, database, settings: 0, or 101 when the database cannot be opened.
    int initApp(StartRole role = StartRole::SoleCopy);
    // Stores the last folders and the window's geometry and look, closes the database.
    int ExitInstance();

    // Asks the maker's information service for a newer release (off in debug mode).
    void checkLatestVersion();
    void setUpdateCheckEnabled(bool on) { m_updateCheck = on; }

    // The report of "printresult": one entry per listed return in
    // ./taxresult.txt, in list order, the returns worked on `threads` threads
    // (0: one per core). Returns the exit code: 0 when every listed return
    // was read and calculated, 1 when one was not, 2 when there was no usable list
    // or the report could not be written.
    static int CmdlinePrintResult(const QString& folder, const QString& listFile, int threads = 0);
    // The report line for one return file; ok false when it could not be read or calculated.
    static CString GetTaxResult(const QString& path, bool* ok = nullptr);

    static constexpr const char* kProductTitle = "Quillora 2024 for EFile";
    static constexpr const char* kReleaseDate = "2025-06-16";

private:
    static TabWndApp* s_app;
    bool m_updateCheck = true;
};
