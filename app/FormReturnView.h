#pragma once
#include "ReturnDocumentOwner.h"
#include "ReturnView.h"
#include "ReturnViewHost.h"

class Form_Return;

// The program's view of one open return: the return view with its form tree
// and pages, over the document this view owns, saves and closes.
class FormReturnView : public ReturnView, public ReturnDocumentOwner, public ReturnViewHost
{
    Q_OBJECT
public:
    FormReturnView(CFamilyTaxData* family, const QString& filePath, int sequence, int fontSize, QWidget* parent);
    ~FormReturnView() override;

    Form_Return* form() const override { return m_form; }

    void saveCurFormDataToDoc() override;
    void refreshView() override;
    void changeFontSize(int points) override;
    void destroyFormTabs() override;

    // ReturnDocumentOwner
    bool ownerHasFile() const override { return hasFileToSave(); }
    QString ownerFilePath() const override { return getFilepath(); }
    void ownerSetFilePath(const QString& path) override { setFilepath(path); }
    bool ownerIsChanged() override { return isChanged(); }
    bool ownerSave(bool backup, QString* error) override { return saveReturnFile(backup, error); }
    bool ownerClose() override { return onCloseReturn(); }

    // ReturnViewHost
    void showReturnResultInStatus(const QString& status) override;
    void openReturnFile(QString& path) override;
    void openPreferences() override;

private:
    Form_Return* m_form = nullptr;
};
