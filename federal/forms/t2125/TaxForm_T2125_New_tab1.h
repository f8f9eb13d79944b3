#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "ui_TaxForm_T2125_New_tab1.h"

// T2125, page 1: identification, Internet business activities, Parts 3A and 3B
// (business or professional income, each opening its income worksheet) and
// Part 3C, gross income. Its buttons copy the T1 mailing address into the
// statement (the return view does it) and pick the industry code from the list.
class NATIONFORMS_EXPORT TaxForm_T2125_New_tab1 : public DesignerPage<Ui_TaxForm_T2125_New_tab1>
{
    Q_OBJECT
public:
    TaxForm_T2125_New_tab1(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
    using BaseTaxPage::getWorksheetEditDlg;
    PpgWizardPage* getWorksheetEditDlg(int id, long param, QString& title) override;

public slots:
    void onCopyT1Address();
    void onFindIndustryCode();
};
