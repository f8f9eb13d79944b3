#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// Direct deposit request (T1DD): the bank account for the refund and the
// GST/HST credit, beside the person's identification taken from the T1.
class NATIONFORMS_EXPORT CTaxData_T1DD : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kBranchDigits = 5;
    static constexpr int kInstitutionDigits = 3;
    static constexpr int kAccountMaxDigits = 12;

    CTaxData_T1DD();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // The incomplete-number and digits-only messages; returns how many it added.
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    // Lines 46000 to 46200, in an electronic return only (not in the barcode's data).
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // Trims the three bank numbers.
    long Calculate01();
    // Each number that is all digits in its length, under its line.
    void privWriteNetfile(NetfileGenObjParamStru& block);

    // Identification, copied from the T1 by the calculation.
    CStringField fld_firstname{0, "", 80, kFirstFileVersion};
    CStringField fld_lastname{0, "", 80, kFirstFileVersion};
    CStringField fld_SIN{0, "", 20, kFirstFileVersion};
    CStringField fld_addr{0, "", 160, kFirstFileVersion};
    CStringField fld_pobox{0, "", 40, kFirstFileVersion};
    CStringField fld_city{0, "", 60, kFirstFileVersion};
    CIntField fld_prov{0, 0, 0};
    CStringField fld_postcode{0, "", 12, kFirstFileVersion};
    // The bank account, typed by the user.
    CStringField fld_460{460, "", 10, kFirstFileVersion};  // branch (transit) number
    CStringField fld_461{461, "", 10, kFirstFileVersion};  // institution number
    CStringField fld_462{462, "", 20, kFirstFileVersion};  // account number
};
