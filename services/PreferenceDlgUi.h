#pragma once
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The form of the preferences dialog: four tabs and the Apply/Cancel row.
class Ui_PreferenceDlg
{
public:
    QVBoxLayout* verticalLayout;
    QTabWidget* tabWidget;
    QHBoxLayout* buttonRow;
    QPushButton* btnApply;
    QPushButton* btnCancel;

    QWidget* tabFolders;
    QLabel* label;
    QLineEdit* edtFolderRetFiles;
    QPushButton* btnBrowseRetFilesFolder;
    QLabel* label_5;
    QLineEdit* edtFolderPdfFiles;
    QPushButton* btnBrowsePdfFilesFolder;
    QCheckBox* chkPdfSavedWithRet;

    QWidget* tabEFiler;
    QLabel* label_4;
    QLineEdit* edtBusiName;
    QLabel* label_7;
    QLabel* label_6;
    QLabel* label_9;
    QLineEdit* edtStreetAddr;
    QLineEdit* edtCity;
    QLineEdit* edtPostcode;
    QLabel* label_8;
    QLabel* label_11;
    QLineEdit* edtProv;
    QLineEdit* edtPhone;
    QCheckBox* chkInclClientLetter;
    QCheckBox* chkSaveBakFile;
    QLabel* label_2;
    QLineEdit* edtEFilerID;
    QLabel* label_3;
    QLineEdit* edtEFilerPswd;
    QLabel* label_10;
    QLineEdit* edtDiscounterID;
    QLabel* label_29;
    QRadioButton* rdoPreAssessPreparer;
    QRadioButton* rdoPreAssessTaxPayer;
    QButtonGroup* buttonGroupPreAssess;
    QLabel* label_31;
    QRadioButton* rdoPostAssessPreparer;
    QRadioButton* rdoPostAssessTaxPayer;
    QButtonGroup* buttonGroupPostAssess;

    QWidget* tabT1013;
    QLabel* label_19;
    QLabel* label_16;
    QLineEdit* edtT1013RepID;
    QLabel* label_12;
    QLineEdit* edtT1013FirstName;
    QLabel* label_13;
    QLineEdit* edtT1013LastName;
    QFrame* line_2;
    QLabel* label_14;
    QLineEdit* edtT1013GrpID;
    QLabel* label_15;
    QLineEdit* edtT1013GrpName;
    QFrame* line_3;
    QLabel* label_17;
    QLineEdit* edtT1013BN;
    QLabel* label_18;
    QLineEdit* edtT1013BName;
    QFrame* line;
    QLabel* label_20;
    QLabel* label_21;
    QLineEdit* edtT1013Addr;
    QLabel* label_22;
    QLineEdit* edtT1013Phone;
    QLabel* label_23;
    QLineEdit* edtT1013Fax;

    QWidget* tabSealwick;
    QLabel* label_33;
    QFrame* line_4;
    QLabel* label_27;
    QLabel* label_25;
    QLineEdit* edtUserEmail;
    QLabel* lblPassword;
    QLineEdit* edtUserPswd;
    QCheckBox* chkFilingReport;
    QCheckBox* chkCustomizedClientLetter;
    QLabel* label_30;
    QLabel* label_28;
    QLabel* lblHelpLink;
    QLabel* label_32;
    QLabel* label_26;
    QLineEdit* edtFromEmail;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
