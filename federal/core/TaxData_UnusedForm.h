#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// Keeps the records of retired form types (2, 5, 151, 166, 198) readable: their
// seven values are read and written back unchanged, and nothing else uses them.
class NATIONFORMS_EXPORT TaxData_UnusedForm : public CTaxData_Form
{
    Q_OBJECT
public:
    // retiredType: the type the record was stored under; the base type is 200.
    explicit TaxData_UnusedForm(int retiredType = FORM_UNUSED);
    int retiredType() const { return m_retiredType; }
    long Calculate01() { return 0; }

    CIntField fld_separate90_notused{-1, 0};
    CIntField fld_prison90{-1, 0};
    CIntField fld_child18{-1, 0};
    CFloatField fld_Tax46{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Tax46_spouse{0.0, 0};
    CFloatField fld_NonRefCredit{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_NonRefCredit_spouse{true, 0.0, 496, false, 0, 1, 65536};

private:
    int m_retiredType;
};
