#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form T1284, a Saskatchewan credit for a person employed in an eligible trade
// occupation: the trade group, the answers that qualify for the
// one-time entry credit and the annual credit, and the employer's
// certification. Nothing in the return reads it and it has no page: a stored
// form is kept, printed and shown, and the answers it lacks are pointed out as
// warnings before filing, which do not stop it.
class CTaxData_T1284 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_SK_T1284;
    CTaxData_T1284();

    void Warning(std::list<CString>& warnings) override;

    CStringField fld_name{0, "", 80, 65536};
    CStringField fld_SIN{0, "", 20, 65536};
    CStringField fld_homeaddr{0, "", 160, 65536};
    CIntField fld_iGroupChoice{0, -1, 0, 0, 65826};  // 0 to 3; -1 none
    CBoolField fld_group1{0, 0, 0, 0, 65536};
    CBoolField fld_group2{0, 0, 0, 0, 65536};
    CBoolField fld_group3{0, 0, 0, 0, 65536};
    CBoolField fld_group4{0, 0, 0, 0, 65536};
    CIntField fld_iUseOneTimeEntryCredit{0, -1, 0, 0, 65536};
    CIntField fld_OneTime_A{0, -1, 0, 0, 65536};
    CIntField fld_OneTime_B{0, -1, 0, 0, 65536};
    CIntField fld_OneTime_C{0, -1, 0, 0, 65536};
    CIntField fld_OneTime_D{0, -1, 0, 0, 65536};
    ProvField::Plain<> fld_OneTimeEntryCredit;
    CIntField fld_AnnualCredit_A{0, -1, 0, 0, 65536};
    CIntField fld_AnnualCredit_B{0, -1, 0, 0, 65536};
    ProvField::Plain<> fld_AnnualCredit;
    CStringField fld_name_1{0, "", 80, 65536};
    CStringField fld_EmployerName{0, "", 80, 65536};
    CStringField fld_BusiAddr{0, "", 160, 65536};
    CStringField fld_duty{0, "", 80, 65536};
    CIntField fld_EmpCond_A{0, -1, 0, 0, 65536};
    CIntField fld_EmpCond_B{0, -1, 0, 0, 65536};
    CIntField fld_EmpCond_C{0, -1, 0, 0, 65536};
    CStringField fld_EmployerName_1{0, "", 80, 65536};
    CStringField fld_AuthPersonName{0, "", 80, 65536};
    CDateField fld_date{QDate(), false, 0, 0, 65536};
    CStringField fld_phone{0, "", 20, 65536};
};
