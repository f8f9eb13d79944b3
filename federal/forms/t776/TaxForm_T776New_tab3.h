#pragma once
#include "BaseTaxPage.h"
#include "Nationforms.h"

// T776, page 3: the capital cost allowance schedule, Area A (one row per
// class) with its totals, the co-owner's choice about the percentage, Areas B
// to E (four rows each), Area F and the agreement among associated persons,
// laid out from the schedule's tables.
class NATIONFORMS_EXPORT TaxForm_T776New_tab3 : public BaseTaxPage
{
    Q_OBJECT
public:
    TaxForm_T776New_tab3(int tab, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
};
