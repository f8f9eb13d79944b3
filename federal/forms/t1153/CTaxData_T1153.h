#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// T1153, discounter and client information. The return fills it: the
// discounter block from the preparer's settings when the form is added, the
// client block from the T1 on every calculation. It has no page, no
// calculation and no filing codes of its own.
class NATIONFORMS_EXPORT CTaxData_T1153 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1153();

    // Discounter
    CStringField fld_busi_name{"", 160};
    CStringField fld_discountercode{"", 20};
    CStringField fld_busi_addr{"", 160};
    CStringField fld_efilenum{"", 20};
    CStringField fld_busi_city{"", 80};
    CStringField fld_busi_prov{"", 30};
    CStringField fld_busi_postcode{"", 10};
    // Client
    CStringField fld_client_name{"", 160};
    CStringField fld_SIN{"000000000", 20};
    CStringField fld_client_addr{"", 160};
    CDateField fld_DOB{0};
    CStringField fld_client_city{"", 80};
    CStringField fld_client_prov{"", 30};
    CStringField fld_client_postcode{"", 10};
    CStringField fld_retyear{"", 20};  // kept as the file holds it
};
