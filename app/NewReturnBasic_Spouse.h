#pragma once
#include "PpgWizardPage.h"

class DataNewReturnBasic;
class CT1ComboBox;

// The new-return wizard's spouse page: names, coupled return, non-resident,
// S.I.N., birth date and province (which starts as the taxpayer's each time
// the page is entered). Next needs both names and a province.
class NewReturnBasic_Spouse : public PpgWizardPage
{
    Q_OBJECT
public:
    NewReturnBasic_Spouse(DataNewReturnBasic* record, QWidget* parent);
    void initializePage() override;
    bool validatePage() override;
    void AssociateFormData() override;
    CT1ComboBox* provinceList() const { return m_province; }

private:
    CT1ComboBox* m_province;
};
