#pragma once
#include <QDialog>

struct STRUCT_IMPORT_LASTYEAR_PARAM;
class QRadioButton;
class StyledCheckBox;

// What to carry from last year's return into this year's; edits the
// options it is given only when the user presses Import Return.
class DlgImportOption_Info : public QDialog
{
    Q_OBJECT
public:
    DlgImportOption_Info(STRUCT_IMPORT_LASTYEAR_PARAM* param, QWidget* parent);

private slots:
    void on_btnImport_clicked();
    void on_btnCancel_clicked();

private:
    STRUCT_IMPORT_LASTYEAR_PARAM* m_param;
    StyledCheckBox* fld_KeepNotes;
    StyledCheckBox* fld_bIncludeSFD;
    StyledCheckBox* fld_KeepForms;
    QRadioButton* fld_iCopyData_0;
    QRadioButton* fld_iCopyData_1;
    StyledCheckBox* fld_bMakeCoupled;
};
