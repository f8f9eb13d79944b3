#pragma once
#include <QDialog>
#include <functional>
#include <memory>

class AppServices;
class Ui_PreferenceDlg;

// The user preferences: folders, preparer and EFILE data, default T1013
// representative, e-signature account. Written back only by "Apply Changes".
class PreferenceDlg : public QDialog
{
    Q_OBJECT
public:
    // Chooses a folder: (parent, title, start folder) -> folder, empty when cancelled.
    using FolderChooser = std::function<QString(QWidget*, const QString&, const QString&)>;
    // Replaces the file dialog (tests); null restores it.
    static void setFolderChooser(FolderChooser chooser);

    explicit PreferenceDlg(QWidget* parent, AppServices* app = nullptr);
    ~PreferenceDlg() override;

    Ui_PreferenceDlg& ui() { return *m_ui; }

private slots:
    void on_btnBrowseRetFilesFolder_clicked();
    void on_btnBrowsePdfFilesFolder_clicked();
    void on_btnApply_clicked();
    void on_btnCancel_clicked();

private:
    void fillFromSettings();
    void browseInto(class QLineEdit* edit);

    std::unique_ptr<Ui_PreferenceDlg> m_ui;
    AppServices& m_app;
};
