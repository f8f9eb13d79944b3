#pragma once
#include "PpgWizardPage.h"

class DataNewReturnBasic;
class CT1ComboBox;

// The new-return wizard's taxpayer page: name, S.I.N., birth date, province
// and marital status. Next needs a last name and a province; a married or
// common-law taxpayer goes on to the spouse page.
class NewReturnBasic_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    NewReturnBasic_tab1(DataNewReturnBasic* record, QWidget* parent);
    bool validatePage() override;
    int nextId() const override;
    void AssociateFormData() override;
    // The page opens with the focus on the first name.
    void initializePage() override;
    CT1ComboBox* provinceList() const { return m_province; }

private:
    CT1ComboBox* m_province;
};
