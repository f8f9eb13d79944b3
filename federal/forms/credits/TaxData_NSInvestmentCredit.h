#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// Forms T224 and T225, the Nova Scotia venture capital and innovation equity
// tax credits: the certificates' credit (line 1) and last year's unused credit,
// claimed against the Nova Scotia tax that the credit may reduce (line 4), the
// rest carried to other years. The Nova Scotia plug-in's form hooks fill line 4
// before Calculate01 and take line 5, fld_Claim, as the credit of its form 428;
// without the plug-in line 4 is the preparer's. The two forms differ only in
// their rules.
class NATIONFORMS_EXPORT TaxData_NSInvestmentCredit : public CTaxData_Form
{
    Q_OBJECT
public:
    struct Rules
    {
        ENUMTYPE_FORM type;
        const char* line1Name;  // persistent name, also the filing code's field
        int line1Code;
        bool line1Entered;      // line 1 in the entered-amount form
        double line1Limit;
        double claimLimit;      // 0: none beyond the total and the tax
        const char* messageField;
    };

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    long Calculate01();
    const Rules& rules() const { return m_rules; }

    // The person's age in whole years; the driver sets it before every
    // calculation, and until then it is unknown (-1, which counts as under 19).
    int m_age = -1;
    // Line 4 came from the province plug-in in the last calculation (the driver
    // clears it before the plug-in's hook): the page shows it and takes no typing.
    bool m_taxFromProvince = false;

    CFloatField fld_line1;
    CFloatField fld_unused{0.0, 0};
    CFloatField fld_TotalCredit{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_line2{0.0, 0};
    CFloatField fld_Claim{0.0, 0};
    CFloatField fld_line4{0.0, 0};
    CFloatField fld_line5{0.0, 0};
    CFloatField fld_Unused{false, 0.0, 0, true, 0, 0, 65536};
    CDateField fld_SignDate{0, 0};

protected:
    explicit TaxData_NSInvestmentCredit(const Rules& rules);

private:
    const Rules& m_rules;
};

// T224, Nova Scotia venture capital tax credit (line 1: 62300).
class NATIONFORMS_EXPORT TaxData_T224 : public TaxData_NSInvestmentCredit
{
    Q_OBJECT
public:
    TaxData_T224();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    CFloatField& fld_62300 = fld_line1;
};

// T225, Nova Scotia innovation equity tax credit (line 1: 62250).
class NATIONFORMS_EXPORT TaxData_T225 : public TaxData_NSInvestmentCredit
{
    Q_OBJECT
public:
    TaxData_T225();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    CFloatField& fld_62250 = fld_line1;
};
