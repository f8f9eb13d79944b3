#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T2125, page 5: the capital cost allowance schedule's Areas C to E
// (building additions, equipment and building dispositions), Area F (land)
// and the agreement among associated eligible persons or partnerships that
// shares the immediate expensing limit.
class NATIONFORMS_EXPORT TaxForm_T2125_New_tab5 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T2125_New_tab5(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    // Printed when any of its areas holds an entry or the agreement is answered.
    bool inUse() const override;
};
