#include "TaxData_UnusedForm.h"

TaxData_UnusedForm::TaxData_UnusedForm(int retiredType)
    : CTaxData_Form(FORM_UNUSED), m_retiredType(retiredType)
{
    addField(fld_separate90_notused, "fld_separate90_notused");
    addField(fld_prison90, "fld_prison90");
    addField(fld_child18, "fld_child18");
    addField(fld_Tax46, "fld_Tax46");
    addField(fld_Tax46_spouse, "fld_Tax46_spouse");
    addField(fld_NonRefCredit, "fld_NonRefCredit");
    addField(fld_NonRefCredit_spouse, "fld_NonRefCredit_spouse");
}
