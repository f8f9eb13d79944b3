#pragma once
#include "PpgWizardPage.h"

class CFamilyTaxData;
class DataShareAmtDlg;
class QLabel;

// The one page of the "Identify Shareable Amounts" wizard: per kind of
// amount, what each spouse claims, may share, and what neither claims yet.
class ShareAmtDlg_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    ShareAmtDlg_tab1(DataShareAmtDlg* record, CFamilyTaxData* family, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    CFamilyTaxData* m_family;
    QLabel* m_name1;
    QLabel* m_name2;
};
