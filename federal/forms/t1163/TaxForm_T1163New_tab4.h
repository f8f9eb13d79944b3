#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T1163, page 4: net income and its adjustments, the supporting amounts, the
// partnership and partners (6 to 8 read-only, kept from older statements).
class NATIONFORMS_EXPORT TaxForm_T1163New_tab4 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T1163New_tab4(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    void GetDataFromDoc() override;

private:
    QWidget* m_storedPartners = nullptr;  // partners 6 to 8, shown when an older statement holds them
};
