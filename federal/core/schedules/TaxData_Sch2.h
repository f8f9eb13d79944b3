#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// Federal Schedule 2: amounts transferred from the spouse or common-law partner.
// Line 13 becomes T1 line 32600.
class NATIONFORMS_EXPORT TaxData_Sch2 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch2();
    void getPageTabs(PageTabs& tabs) override;
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    long Calculate01();

    CBoolField fld_overwrite_353{0, 0};
    CFloatField fld_35200{true, 0.0, 35200, false, 0, 1, 65536};
    CFloatField fld_35300{true, 0.0, 35300, false, 0, 1, 65536};
    CFloatField fld_355{true, 0.0, 35500, false, 0, 1, 65536};
    CFloatField fld_357{true, 0.0, 35700, false, 0, 1, 65536};
    CBoolField fld_bSpouseHasT2201{0, 0};
    CFloatField fld_360{true, 0.0, 36000, false, 0, 1, 65536};
    CFloatField fld_5{false, 0.0, 5, true, 0, 0, 65536};
    CFloatField fld_SpTaxInc{0.0, 0};
    CFloatField fld_tax_inc{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_SpF30000{0.0, 0};
    CFloatField fld_SpLine24{0.0, 0};
    CFloatField fld_SpF32300{0.0, 0};
    CFloatField fld_before_351{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_351{false, 0.0, 36100, true, 0, 1, 65536};
    CFloatField fld_after_351{false, 0.0, 0, true, 0, 0, 65536};

    // Set by the calculation before Calculate01; not stored.
    bool m_bCanClaimSch2 = false;
    bool m_bSpouseAge65 = false;
    bool m_bSpouseAge18 = false;
    double m_spouseAgeAmount = 0.0;
    int m_iDaysInYear = 0;
    int m_iDaysInCanada = 0;
    // Lines 1 to 4 and 8 to 10 come from the spouse's return (a coupled return).
    bool m_bFilledFromSpouse = false;

private:
    void clearComputedLines();
};
