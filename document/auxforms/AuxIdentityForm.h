#pragma once
#include "TaxDataForm.h"

// Base of the further federal forms that carry the filer's identity: the
// calculation copies it from the T1 before the form is calculated or printed.
class CAuxIdentityForm : public CTaxData_Form
{
    Q_OBJECT
public:
    CStringField fld_first_name{0, "", 30, 65536};
    CStringField fld_last_name{0, "", 30, 65536};
    CStringField fld_full_name{0, "", 80, 65536};
    CStringField fld_sin{0, "", 12, 65536};
    CStringField fld_address{0, "", 240, 65536};
    CIntField fld_province{0, 0, 0};
    CStringField fld_year{0, "2024", 4, 65536};

protected:
    explicit CAuxIdentityForm(ENUMTYPE_FORM type) : CTaxData_Form(type)
    {
        addField(fld_first_name, "fld_first_name");
        addField(fld_last_name, "fld_last_name");
        addField(fld_full_name, "fld_full_name");
        addField(fld_sin, "fld_sin");
        addField(fld_address, "fld_address");
        addField(fld_province, "fld_province");
        addField(fld_year, "fld_year");
    }
};
