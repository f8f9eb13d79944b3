#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// Schedule 13: EI premiums on self-employment and other eligible earnings of a
// person in the EI program for special benefits (lines 31217 and 42120).
class NATIONFORMS_EXPORT TaxData_Sch13 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch13();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    long Calculate() override;
    void Warning(std::list<CString>& warnings) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    // The premium of the person's province: line 10 in Quebec, else line 9.
    double getResult() const;

    CFloatField fld_1{0.0, 1};  // line 1: net self-employment income less what a T4 slip covers
    CFloatField fld_ws_53550{false, 0.0, 0, false, 0, 0, 65536};  // self-employment income on a T4 slip
    CFloatField fld_5493{true, 0.0, 54493, false, 0, 1, 65536};   // line 2
    CFloatField fld_5494{true, 0.0, 54494, false, 0, 1, 65536};   // line 3
    CFloatField fld_4{false, 0.0, 4, true, 0, 0, 65536};          // line 4
    CFloatField fld_5{false, 0.0, 5, true, 0, 0, 65536};          // line 5: maximum insurable earnings
    CFloatField fld_5478{true, 0.0, 54780, false, 0, 1, 65536};   // line 6: T4 insurable earnings
    CBoolField fld_5478_overwrite{0, 0};
    CFloatField fld_7{false, 0.0, 7, true, 0, 0, 65536};          // line 7
    CFloatField fld_8{false, 0.0, 8, true, 0, 0, 65536};          // line 8
    CFloatField fld_8_1{false, 0.0, 0, true, 0, 0, 65536};        // line 8 on the line 9 row
    CFloatField fld_NonQCResult{false, 0.0, 0, true, 0, 0, 65536};  // line 9
    CFloatField fld_8_2{false, 0.0, 0, true, 0, 0, 65536};        // line 8 on the line 10 row
    CFloatField fld_QCResult{false, 0.0, 0, true, 0, 0, 65536};   // line 10

    // Set by the driver before each calculation: lines 12200 to 14300 of the return.
    double m_netSelfEmploymentIncome = 0.0;
};
