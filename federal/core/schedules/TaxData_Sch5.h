#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// Eligible dependants above this age need an impairment (for children and siblings).
constexpr int kSch5EligibleDependantAgeLimit = 18;
constexpr int kSch5InfirmDependantMinAge = 18;

class DependantInfoStruct;
struct _OneDependantInfoStru;

// Federal Schedule 5: amounts for the spouse or common-law partner and dependants
// (lines 30300, 30400, 30425 and 30450).
class NATIONFORMS_EXPORT TaxData_Sch5 : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kInfirmBlocks = 3;
    // Marker of the person line 30425 is computed for.
    enum { kF304None = 0, kF304Spouse = 303, kF304Dependant = 305 };

    TaxData_Sch5();
    void getPageTabs(PageTabs& tabs) override;
    // Its page lists the return's dependants.
    QString pageLayoutKey() const override { return dependantsListKey(); }
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    long Calculate01();
    // Copies the chosen dependants' details from the dependants list.
    void SyncDependantInfo();
    // Age in 2024 of dependant `index` (1-based); a missing birth date counts as year 0.
    int getDepAge(int index) const;
    // Block k (1 to 3) names a dependant.
    bool IsClaimedInfirmDependant(int k) const;
    bool IsEligibleForDepAmount(int index) const;
    bool IsEligibleForInfirmDepAmount(int index) const;
    bool existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(double amount) const;

    // One infirm dependant of line 30450.
    struct InfirmBlock
    {
        CIntField idx{0, 0, 0};
        CStringField lastName{0, "", 40, 65536};
        CStringField firstName{0, "", 40, 65536};
        CStringField addr{0, "", 80, 65536};
        CDateField birthDate{0, 0};
        CStringField relationship{0, "", 20, 65536};
        CFloatField netIncome{false, 0.0, 0, true, 0, 0, 65536};
        CStringField infirmity{0, "", 20, 65536};
        CBoolField overwrite{0, 0};
        CFloatField claim{0.0, 0};
    };

    CBoolField fld_ws_ReconcileOrLivingApart{0, 0};
    CDateField fld_ws_maritalchange_date{0, 0};
    CBoolField fld_ws_303_apply{0, 0};
    CBoolField fld_5522_print{0, 0};
    CDateField fld_maritalchange_date_5522{0, 0};
    CFloatField fld_303_BaseAmt{false, 0.0, 0, true, 0, 0, 65536};
    CBoolField fld_ws_5109_apply{0, 0};
    CFloatField fld_51090{false, 0.0, 51090, true, 0, 0, 65536};
    CFloatField fld_after_51090{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_SpouseIncomeLine236{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_30300{false, 0.0, 30300, true, 0, 0, 65536};
    CIntField fld_idxDep{0, 0, 1};
    CBoolField fld_5529_print{0, 0};
    CDateField fld_maritalchange_date_5529{0, 0};
    CStringField fld_eqspouse_last_name{0, "", 40, 65536};
    CStringField fld_eqspouse_first_name{0, "", 40, 65536};
    CStringField fld_eqspouse_sin{0, "", 9, 65536};
    CStringField fld_eqspouse_addr{0, "", 80, 65536};
    CDateField fld_eqspouse_birthdate{0, 0};
    CStringField fld_eqspouse_relationship{0, "", 20, 65536};
    CIntField fld_eqspouse_bInfirm{-1, 0};
    CFloatField fld_eqspouse_baseamount{false, 0.0, 0, true, 0, 0, 65536};
    CBoolField fld_ws_bF30400FCA{0, 0};
    CFloatField fld_5110{false, 0.0, 51100, true, 0, 0, 65536};
    CFloatField fld_5110_after{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_eqspouse_netincome{false, 0.0, 51106, true, 0, 0, 65536};
    CFloatField fld_eqspouse_claim{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_F304BaseAmount{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_F304NetIncome{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_F304Line3{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_F304Line4{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_F304Line5{false, 0.0, 0, true, 0, 0, 65536};
    CIntField fld_ws_iF304Use303or305{0, 0, 0};
    CFloatField fld_InfirmDep_BaseAmount_print{0.0, 0};
    // fld_idxInfirmDepK, fld_InfirmDep_lastname_K ... fld_InfirmDep_claim_K.
    InfirmBlock infirmDep[kInfirmBlocks];
    CFloatField fld_InfirmDep_claim{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_5112{0.0, 51120};

    // Set by the calculation before Calculate01; not stored.
    double m_daysProrated = 0.0;
    double m_daysInCanada = 0.0;
    double m_daysOfReturn = 0.0;
    double m_daysInYear = 0.0;
    bool m_bHasMaritalChange = false;
    bool m_bHasSpouse = false;
    bool m_bCanClaimSpouse = false;
    double m_basicPersonalAmount = 0.0;
    double m_uccbDesignated = 0.0;
    // The eligible dependant's net income before the return ratio (filed as 51106).
    double m_eqDepNetIncome = 0.0;

private:
    _OneDependantInfoStru* dependant(int index) const;
    void correctIndex(CIntField& index) const;
    double returnRatio() const;
    double prorationRatio() const;
    double residenceProrated(double amount) const;
    void calculateSpouseAmount();
    void calculateEligibleDependant();
    void calculateInfirmDependants();
    void calculateCaregiverForSpouseOrDependant();
};
