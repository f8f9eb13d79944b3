#pragma once
#include "WSBaseData.h"

struct NewReturnAnswers;

// What the new-return wizard's pages fill in: the taxpayer, the spouse and
// the forms to start with. Lives for one run of the wizard, never stored.
class DataNewReturnBasic : public CWSBaseData
{
public:
    DataNewReturnBasic();
    ~DataNewReturnBasic() = default;

    // Married or common-law: the spouse page is asked.
    bool shouldAskSpouseInfo() const { return unsigned(int(fld_MaritalStatus)) <= 1; }
    // The answers the return document builds the new return from.
    void toAnswers(NewReturnAnswers& answers) const;

    CStringField fld_FirstName{"", 50};
    CStringField fld_LastName{"", 50};
    CStringField fld_sin{"", 50};
    CDateField fld_dob;
    CIntField fld_TaxPronv{0, 0, 0};
    CIntField fld_MaritalStatus{0, -1, 0}; // -1 none chosen
    CStringField fld_FirstNameSpouse{"", 50};
    CStringField fld_LastNameSpouse{"", 50};
    CBoolField fld_Coupled;
    CBoolField fld_SpouseNonResident;
    CStringField fld_sinSpouse{"", 50};
    CDateField fld_dobSpouse;
    CIntField fld_TaxPronvSpouse{0, 0, 0};
    CBoolField fld_bSch3;
    CBoolField fld_bSch4; // worksheet D1
    CBoolField fld_bSch6;
    CBoolField fld_bSch7;
    CBoolField fld_bSch9;
    CBoolField fld_bSch11;
    CBoolField fld_bSch15;
    CBoolField fld_bT776;
    CBoolField fld_bT2125;
    CBoolField fld_bT1DD;
};
