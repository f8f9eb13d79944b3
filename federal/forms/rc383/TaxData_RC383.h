#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// RC383: tax-exempt earned income and the PRPP contributions made from it,
// with the part designated as HBP and LLP repayments.
class NATIONFORMS_EXPORT TaxData_RC383 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC383();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // The driver fills lines 1 and 2 from the T4 slips (unless overwritten)
    // and lines 4 and 5 from the PRPP receipts first.
    long Calculate01();

    // Kept in the record as stored; nothing reads them.
    CStringField fld_Lastname{0, "", 40, 65536};
    CStringField fld_Firstname{0, "", 40, 65536};
    CStringField fld_SIN{0, "", 20, 65536};
    // With the overwrite ticked a line keeps what is typed instead of the slips' total.
    CBoolField fld_overwrite_5875{0, 0};
    CFloatField fld_5875{true, 0.0, 58750, false, 0, 1, 65536};
    CBoolField fld_overwrite_5881{0, 0};
    CFloatField fld_5881{true, 0.0, 58810, false, 0, 1, 65536};
    CFloatField fld_total{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line4{0.0, 0};
    CFloatField fld_Line5{0.0, 0};
    CFloatField fld_5882{false, 0.0, 58820, true, 0, 1, 65536};
    CFloatField fld_5883{true, 0.0, 58830, false, 0, 1, 65536};
    CFloatField fld_5897{true, 0.0, 58970, false, 0, 1, 65536};
    CFloatField fld_TotalRepayment{false, 0.0, 0, true, 0, 0, 65536};
};
