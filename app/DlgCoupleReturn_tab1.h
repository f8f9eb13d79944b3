#pragma once
#include "PpgWizardPage.h"

class AppServices;
class StringLineEdit;

// The one page of the Couple Two Returns Together wizard: the two single
// return files to join. It checks only that both name existing files.
class DlgCoupleReturn_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    DlgCoupleReturn_tab1(AppServices* app, QWidget* parent);
    void AssociateFormData() override {}
    bool validatePage() override;
    bool browseToGetFilename(QString& path);

    QString firstPath() const { return m_first; }
    QString secondPath() const { return m_second; }
    StringLineEdit* firstBox() const { return m_box1; }
    StringLineEdit* secondBox() const { return m_box2; }

private slots:
    void on_btnBtn1_clicked();
    void on_btnBtn2_clicked();

private:
    QString m_first;
    QString m_second;
    AppServices* m_app;
    StringLineEdit* m_box1;
    StringLineEdit* m_box2;
};
