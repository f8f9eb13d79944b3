#pragma once
#include "PpgWizardPage.h"

class DataDlgChangeProv;
class CT1ComboBox;

// The one page of the Change Tax Province wizard: the new province and, for a
// couple, whether both returns move. Finish needs a province.
class DlgChangeProv_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    DlgChangeProv_tab1(DataDlgChangeProv* record, QWidget* parent);
    void AssociateFormData() override;
    bool validatePage() override;
    CT1ComboBox* provinceList() const { return m_province; }

private:
    CT1ComboBox* m_province;
};
