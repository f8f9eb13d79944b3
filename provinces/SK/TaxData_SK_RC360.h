#pragma once
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

// Form RC360, the Saskatchewan graduate retention program:
// the tuition rebate carried from last year plus 10% of the eligible tuition of
// up to three certificates, each at most its program type's maximum, claimed
// up to the Saskatchewan tax left (SK428 line 63640); the rest carries forward.
class TaxData_SK_RC360 : public CTaxData_Form
{
public:
    static constexpr int kType = FORM_SK_RC360;
    static constexpr int kCertificates = 3;
    TaxData_SK_RC360();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    // The tuition rebate maximum of a program type (1 to 4); 0 for any other.
    static double GetRebateMax(int programType, int = 0);
    int Calculate01();

    ProvField::Plain<> fld_AmtFromAssess;   // line 1, from last year's notice of assessment
    CIntField fld_5970{5970, 0, 0};         // line 2, certificate 1: program type,
    ProvField::Plain<5972> fld_5972;        //   maximum,
    ProvField::Plain<59710> fld_5971;       //   eligible tuition fees paid,
    ProvField::Calc<2, 0> fld_2;            //   the lesser
    CIntField fld_5973{5973, 0, 0};         // line 3, certificate 2
    ProvField::Plain<5975> fld_5975;
    ProvField::Plain<59740> fld_5974;
    ProvField::Calc<3, 0> fld_3;
    CIntField fld_5976{5976, 0, 0};         // line 4, certificate 3
    ProvField::Plain<5978> fld_5978;
    ProvField::Plain<59770> fld_5977;
    ProvField::Calc<4, 0> fld_4;
    ProvField::Calc<5, 0> fld_5;            // line 5, eligible tuition
    ProvField::Calc<7, 0> fld_7;            // line 7, line 5 x 10%
    ProvField::Calc<8, 0> fld_8;            // line 8, credit available
    ProvField::Calc<0, 0> fld_AmtFromSKTax;  // line 9, Saskatchewan tax left (SK428 line 79)
    ProvField::Calc<0, 0> fld_GradTaxCredit;  // line 10, the credit (SK428 line 80)
    ProvField::Calc<11, 0> fld_11;          // line 11
    ProvField::Calc<12, 0> fld_12;          // line 12
    ProvField::Calc<0, 0> fld_unused;       // carried forward

private:
    struct Certificate
    {
        CIntField& type;
        CFloatField& maximum;
        CFloatField& fees;
        CFloatField& eligible;
        const char* typeCode;
        const char* feesCode;
    };
    Certificate certificate(int i);
};
