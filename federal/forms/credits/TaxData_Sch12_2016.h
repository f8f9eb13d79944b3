#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// Schedule 12: home accessibility expenses. Fourteen expense rows, their
// total limited to 20,000, less the part other individuals claim: line 4,
// T1 line 31285. The T1 files the amount; the schedule writes nothing.
class NATIONFORMS_EXPORT TaxData_Sch12_2016 : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kRows = 14;

    TaxData_Sch12_2016();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    long Calculate01();

    // One expense: fld_date_N, fld_SupplierName_N, fld_GSTNumber_N, fld_Desc_N, fld_Amount_N.
    struct Expense
    {
        CDateField date{0, 0};
        CStringField supplier{0, "", 40, 65536};
        CStringField gstNumber{0, "", 20, 65536};
        CStringField description{0, "", 80, 65536};
        CFloatField amount{0.0, 0};
    };
    Expense expenses[kRows];
    CFloatField fld_TotalAmount{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_2{0.0, 2};
    CFloatField fld_3{0.0, 3};
    CFloatField fld_HAEAmount{true, 0.0, 0, true, 0, 0, 65536};
};
