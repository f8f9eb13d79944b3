#pragma once
#include <QString>

class QMenu;

// What the return view and its dialogs need from the main window.
class ReturnViewHost
{
public:
    virtual ~ReturnViewHost() = default;
    virtual void showReturnResultInStatus(const QString& status) = 0;
    // Adds the window's own actions to a form-tree menu (code: see FolderView).
    virtual void setupContextMenu(QMenu* menu, int code) { (void)menu; (void)code; }
    virtual void openReturnFile(QString& path) { (void)path; }
    virtual void importReturnFile(QString& path) { (void)path; }
    // The program's preferences (Start | Preference), where a review message sends the user.
    virtual void openPreferences() {}
};
