#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// RC359, tax on excess employees profit sharing plan (EPSP) amounts. Line 7,
// the excess amount, is deducted on T1 line 22900; line 10, its tax at the
// rate of the person's province or territory, goes to line 41800.
class NATIONFORMS_EXPORT TaxData_RC359 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC359();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // The driver sets the province first.
    long Calculate01();

    // Stored only: no page shows them and nothing fills them.
    CStringField fld_lastname{0, "", 80, 65536};
    CStringField fld_firstname{0, "", 80, 65536};
    CStringField fld_sin{0, "", 10, 65536};

    CFloatField fld_1{0.0, 1};                                   // line 1, T4PS box 41
    CFloatField fld_2{0.0, 2};                                   // line 2
    CFloatField fld_3{0.0, 3};                                   // line 3
    CFloatField fld_4{false, 0.0, 4, true, 0, 0, 65536};         // line 4
    CFloatField fld_6{false, 0.0, 6, true, 0, 0, 65536};         // line 6
    CFloatField fld_6821{false, 0.0, 68210, true, 0, 1, 65536};  // line 7, excess EPSP amount
    CFloatField fld_8{false, 0.0, 8, true, 0, 0, 65536};         // line 8
    CNumberField fld_9{false, 0.0, 9, true, 0, 0, 65536};        // line 9, rate
    CFloatField fld_10{false, 0.0, 10, true, 0, 0, 65536};       // line 10, tax

    // ENUMTYPE_PROVINCE of residence at the end of the year; not stored.
    int m_province = PROV_NONE;
};
