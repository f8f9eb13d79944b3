#pragma once
#include "ProvFamilyIncome.h"
#include "ProvFieldKinds.h"
#include "TaxDataForm.h"

class TaxData_T1New;

// Form ON-BEN, application for the Ontario trillium benefit:
// the energy and property tax credit (OEPTC), the Northern Ontario energy credit
// (NOEC), the senior homeowners' property tax grant (OSHPTG) and the amounts
// paid for a principal residence they rest on.
class TaxData_ON_BEN : public CTaxData_Form,
                       public ProvFamilyIncome::Chart<ProvField::Plain<>, ProvField::Plain<>, ProvField::Plain<>,
                                                      ProvField::Plain<>>
{
public:
    static constexpr int kType = FORM_ON_BEN;
    static constexpr int kResidences = 4;
    TaxData_ON_BEN();
    void getPageTabs(PageTabs& tabs) override;

    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    int Calculate01();

    // One principal residence of the year.
    struct Residence
    {
        CStringField addr{"", 80};
        CStringField postcode{"", 10};
        CFloatField months{0.0, 0};
        CFloatField amount{0.0, 0};
        CBoolField isPropTax{0};
        CBoolField isLongTermCareHome{0};
        CStringField landlord{"", 80};
    };

    CBoolField fld_OEPTC_apply{61020, 0, 0, 1, 65537};  // applies for the OEPTC
    CBoolField fld_NOEC_apply{61040, 0, 0, 1, 65537};   // applies for the NOEC
    CBoolField fld_bNorthernON{0};                      // lived in Northern Ontario
    CBoolField fld_6109{61060, 0, 0, 1, 65537};         // waits until June 2026 for the 2025 entitlement
    CBoolField fld_6113{61070, 0, 0, 1, 65537};         // applies for the OSHPTG
    CFloatField fld_ExpectedOSHPTG{0.0, 0};
    // The adjusted family income: the chart's lines (ProvFamilyIncome), all plain
    // amounts, then:
    CBoolField fld_6108{61080, 0, 0, 1, 65537};  // spouse at a separate principal residence (involuntary)
    CStringField fld_AddrF6108{"", 80};
    Residence residences[kResidences];
    CFloatField fld_6110{true, 0.0, 61100, false, 0, 1, 65536};  // rent paid
    CFloatField fld_6112{true, 0.0, 61120, false, 0, 1, 65536};  // property tax paid
    CBoolField fld_bStudent{61140, 0, 0, 1, 65537};              // designated student residence
    CFloatField fld_6121{true, 0.0, 61210, false, 0, 1, 65536};  // home energy costs on a reserve
    CFloatField fld_6123{true, 0.0, 61230, false, 0, 1, 65536};  // long-term care home

    // Set by the manager before each calculation, not stored.
    bool m_bHasSpouse = false;
    bool m_bMaritalChange = false;
    bool m_bSpouseNonResident = false;
};

// The year's trillium benefit estimate for the return summary: sales tax
// credit, energy and property tax credit, Northern Ontario energy credit.
class TrilliumBenefitCalc
{
public:
    TrilliumBenefitCalc(bool livesWithSpouse, bool hasChildren, int householdSize, const TaxData_ON_BEN* ben,
                        const TaxData_T1New* t1);
    virtual ~TrilliumBenefitCalc() = default;

    double calc() const;
    bool isOSTCEligible() const;
    double calcOSTC() const;
    bool isOEPTCEligible() const;
    double calcOEPTC() const;
    bool isNOECEligible() const;
    double calcNOEC() const;

private:
    int age() const;
    double income() const;

    bool m_livesWithSpouse;
    bool m_hasChildren;
    int m_householdSize;
    const TaxData_ON_BEN* m_ben;
    const TaxData_T1New* m_t1;
};
