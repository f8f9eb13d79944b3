#include "BCResidence.h"
#include "TaxDataForm.h"

int checkBritishColumbiaResidence(const CTaxData_Form& form, std::list<CString>& messages)
{
    if (form.getMainTaxProvince() == PROV_BC)
        return 0;
    messages.push_back(
        CString("This tax form or schedule can not be used if the tax payer's year end residence is not B.C."));
    return 1;
}
