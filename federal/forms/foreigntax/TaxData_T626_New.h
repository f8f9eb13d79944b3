#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// T626, the overseas employment tax credit. The credit ended after 2015: a
// T626 read from a return file is kept and shown as stored, gives no credit,
// is not filed and is not offered for new returns.
class NATIONFORMS_EXPORT TaxData_T626_New : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_T626;
    TaxData_T626_New();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // ---- registered fields, in stream order ----
    CStringField fld_taxyear{0, "", 9, 65992};
    CStringField fld_EmployeeName{0, "", 80, 65992};
    CStringField fld_sin{0, "", 20, 65992};
    CIntField fld_Part1_A{0, -1, 0, 0, 65992};
    CDateField fld_Part1_Date1{QDate(), false, 0, 0, 65992};
    CDateField fld_Part1_Date2{QDate(), false, 0, 0, 65992};
    CIntField fld_Part1_B{0, -1, 0, 0, 65992};
    CIntField fld_Part1_C{0, -1, 0, 0, 65992};
    CIntField fld_Part1_C_Option{0, -1, 0, 0, 65992};
    CStringField fld_Part1_C_desc1{0, "", 80, 65992};
    CStringField fld_Part1_C_desc2{0, "", 80, 65992};
    CStringField fld_Part1_C_desc3{0, "", 80, 65992};
    CIntField fld_Part1_D{0, -1, 0, 0, 65992};
    CIntField fld_Part1_D_Option{0, -1, 0, 0, 65992};
    CStringField fld_EmployerName{0, "", 80, 65992};
    CStringField fld_EmployerAccount{0, "", 20, 65992};
    CStringField fld_TaxServiceName{0, "", 80, 65992};
    CStringField fld_OfficerName{0, "", 80, 65992};
    CDateField fld_SignDate{QDate(), false, 0, 0, 65992};
    CStringField fld_Telephone{0, "", 20, 65992};
    CIntField fld_6769{6769, -1, 0, 0, 66016};
    CNumberField fld_6770{0.0, 6770};  // days
    CFloatField fld_e{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_2{0.0, 2};
    CFloatField fld_3{0.0, 3};
    CFloatField fld_4{0.0, 4};
    CFloatField fld_5{0.0, 5};
    CStringField fld_5_specify{0, "", 80, 65536};
    CFloatField fld_6{true, 0.0, 6, true, 0, 0, 65536};
    CFloatField fld_6772{true, 0.0, 6772, true, 0, 0, 65536};
    CFloatField fld_f{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_8{0.0, 8};
    CFloatField fld_9{0.0, 9};
    CFloatField fld_10{0.0, 10};
    CFloatField fld_11{0.0, 11};
    CFloatField fld_12{0.0, 12};
    CFloatField fld_13{0.0, 13};
    CFloatField fld_6773{0.0, 6773};
    CFloatField fld_g{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_15{0.0, 15};
    CFloatField fld_16{0.0, 16};
    CFloatField fld_h{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_17_a{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_6774{true, 0.0, 6774, true, 0, 0, 65536};
};
