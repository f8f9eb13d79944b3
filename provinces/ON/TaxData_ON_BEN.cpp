#include "TaxData_ON_BEN.h"
#include "Netfile.h"
#include "OntarioFigures.h"
#include "ProvChecks.h"
#include "TaxData_T1New.h"
#include <algorithm>

using namespace OntarioFigures;
using ProvChecks::isZero;
using ProvChecks::nonZero;

TaxData_ON_BEN::TaxData_ON_BEN() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addField(fld_OEPTC_apply, "fld_OEPTC_apply");
    addField(fld_NOEC_apply, "fld_NOEC_apply");
    addField(fld_bNorthernON, "fld_bNorthernON");
    addField(fld_6109, "fld_6109");
    addField(fld_6113, "fld_6113");
    addField(fld_ExpectedOSHPTG, "fld_ExpectedOSHPTG");
    for (const ProvFamilyIncome::NamedLine& line : familyIncomeLines(ProvFamilyIncome::Order::ByColumn))
        addField(line.field, line.name);
    addField(fld_6108, "fld_6108");
    addField(fld_AddrF6108, "fld_AddrF6108");
    static const char* const kNames[kResidences][7] = {
        {"fld_addr_1", "fld_postcode_1", "fld_month_1", "fld_proptax_1", "fld_isPropTax_1", "fld_isLongTermCareHome_1", "fld_landlord_1"},
        {"fld_addr_2", "fld_postcode_2", "fld_month_2", "fld_proptax_2", "fld_isPropTax_2", "fld_isLongTermCareHome_2", "fld_landlord_2"},
        {"fld_addr_3", "fld_postcode_3", "fld_month_3", "fld_proptax_3", "fld_isPropTax_3", "fld_isLongTermCareHome_3", "fld_landlord_3"},
        {"fld_addr_4", "fld_postcode_4", "fld_month_4", "fld_proptax_4", "fld_isPropTax_4", "fld_isLongTermCareHome_4", "fld_landlord_4"},
    };
    for (int i = 0; i < kResidences; ++i) {
        Residence& r = residences[i];
        addField(r.addr, kNames[i][0]);
        addField(r.postcode, kNames[i][1]);
        addField(r.months, kNames[i][2]);
        addField(r.amount, kNames[i][3]);
        addField(r.isPropTax, kNames[i][4]);
        addField(r.isLongTermCareHome, kNames[i][5]);
        addField(r.landlord, kNames[i][6]);
    }
    addField(fld_6110, "fld_6110");
    addField(fld_6112, "fld_6112");
    addField(fld_bStudent, "fld_bStudent");
    addField(fld_6121, "fld_6121");
    addField(fld_6123, "fld_6123");
}

int TaxData_ON_BEN::Calculate01()
{
    const bool ontario = getMainTaxProvince() == PROV_ON;
    if (!ontario) {
        for (CBoolField* f : {&fld_OEPTC_apply, &fld_NOEC_apply, &fld_6109, &fld_6113, &fld_6108, &fld_bStudent})
            *f = 0;
        ProvField::setZero({&fld_6110, &fld_6112, &fld_6121, &fld_6123});
    }
    if (!m_bHasSpouse) {
        fld_AddrF6108 = "";
        fld_6108 = 0;
    }
    if (m_bSpouseNonResident || (ontario && m_bHasSpouse && fld_6108.isChecked()))
        leaveOutSpouseIncome();
    workOutFamilyIncome();

    double rent = 0.0, propertyTax = 0.0, longTermCare = 0.0;
    for (Residence& r : residences) {
        r.months.capAt(12.0);
        if (r.isLongTermCareHome.isChecked()) {
            longTermCare += r.amount;
            r.isPropTax = 0;
        } else if (r.isPropTax.isChecked()) {
            propertyTax += r.amount;
        } else {
            rent += r.amount;
        }
    }
    fld_6110 = rent;
    fld_6112 = propertyTax;
    // A larger long-term care amount typed on line 61230 stays.
    if (longTermCare > fld_6123)
        fld_6123 = longTermCare;
    return 0;
}

int TaxData_ON_BEN::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    auto add = [&messages](const char* text) { messages.push_back(CString(text)); };
    const bool noAmounts = isZero(fld_6110) && isZero(fld_6112) && isZero(fld_6121) && isZero(fld_6123);
    if (fld_6108.isChecked() && m_bSpouseNonResident)
        add("It's claimed that spouse or common-law partner is a non-resident, please clear field 61080 for "
            "involuntary separation.");
    if (fld_6108.isChecked() && fld_AddrF6108.IsEmptyIfRemoveBlank())
        add("You checked field 61080 for involuntary separation, please also enter spouse address in the form.");
    // The box of this form is 61080 (60890 is Schedule 12's).
    if (!fld_6108.isChecked() && !fld_AddrF6108.str().isEmpty())
        add("You didn't check field 61080 for involuntary separation, however entered a separate address for "
            "spouse.");
    if (fld_6113.isChecked() && isZero(fld_6112))
        add("Field 61070 requires an amount of property tax is reported at field 61120.");
    if (fld_OEPTC_apply.isChecked() && noAmounts && !fld_bStudent.isChecked())
        add("OEPTC (field 61020) requires an amount in field 61100, 61120, 61140, 61210, or 61230.");
    if (fld_NOEC_apply.isChecked() && !fld_bNorthernON.isChecked())
        add("Please confirm you were a resident of Northern Ontario on page 2 if you want to claim NOEC at field "
            "61040.");
    if (fld_NOEC_apply.isChecked() && noAmounts)
        add("NOEC (field 61040) requires an amount in field 61100, 61120, 61210, or 61230.");
    if (!fld_6113.isChecked() && !fld_OEPTC_apply.isChecked() && !fld_NOEC_apply.isChecked()
        && (!noAmounts || fld_bStudent.isChecked()))
        add("An entry in any of fields 61100, 61120, 61140, 61210 and/or 61230 requires a claim in 61070, 61020 "
            "or 61040.");
    if (!m_bHasSpouse && !m_bMaritalChange && nonZero(fld_spouse_t1_236))
        add("Spousal net income is claimed, however marital status is not married or living common-law, ");
    return int(messages.size() - before);
}

void TaxData_ON_BEN::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    if (getMainTaxProvince() != PROV_ON)
        return;
    if (fld_OEPTC_apply.isChecked())
        NETFILE_NUMERIC_VALUE_Func(61020, 1, block);
    if (fld_NOEC_apply.isChecked())
        NETFILE_NUMERIC_VALUE_Func(61040, 1, block);
    if (fld_6109.isChecked())
        NETFILE_NUMERIC_VALUE_Func(61060, 1, block);
    if (fld_6113.isChecked())
        NETFILE_NUMERIC_VALUE_Func(61070, 1, block);
    if (fld_6108.isChecked())
        NETFILE_NUMERIC_VALUE_Func(61080, 1, block);
    NETFILE_DOLLAR_FIELD_Func(61100, fld_6110, block);
    NETFILE_DOLLAR_FIELD_Func(61120, fld_6112, block);
    if (fld_bStudent.isChecked())
        NETFILE_NUMERIC_VALUE_Func(61140, 1, block);
    NETFILE_DOLLAR_FIELD_Func(61210, fld_6121, block);
    NETFILE_DOLLAR_FIELD_Func(61230, fld_6123, block);
}

// ---- the estimate -------------------------------------------------------------

TrilliumBenefitCalc::TrilliumBenefitCalc(bool livesWithSpouse, bool hasChildren, int householdSize,
                                         const TaxData_ON_BEN* ben, const TaxData_T1New* t1)
    : m_livesWithSpouse(livesWithSpouse), m_hasChildren(hasChildren), m_householdSize(householdSize), m_ben(ben),
      m_t1(t1)
{
}

int TrilliumBenefitCalc::age() const { return m_t1 ? m_t1->GetAge() : 0; }

double TrilliumBenefitCalc::income() const { return m_ben ? m_ben->fld_adjusted_family_income.value() : 0.0; }

double TrilliumBenefitCalc::calc() const
{
    if (!m_ben)
        return 0.0;
    // One spouse applies for the family.
    const bool applies = m_ben->fld_OEPTC_apply.isChecked();
    double total = 0.0;
    if (!m_livesWithSpouse || applies)
        total += calcOSTC();
    if (applies)
        total += calcOEPTC();
    if (m_ben->fld_NOEC_apply.isChecked())
        total += calcNOEC();
    return total;
}

bool TrilliumBenefitCalc::isOSTCEligible() const { return age() > 18 || m_householdSize > 1; }

double TrilliumBenefitCalc::calcOSTC() const
{
    if (!isOSTCEligible())
        return 0.0;
    const double threshold = m_householdSize > 1 ? kOstcFamilyThreshold : kOstcSingleThreshold;
    const double reduction = ProvChecks::exceeds(income(), threshold) ? kOstcReductionRate * (income() - threshold) : 0.0;
    return std::max(0.0, kOstcPerPerson * m_householdSize - reduction);
}

bool TrilliumBenefitCalc::isOEPTCEligible() const
{
    return m_ben && age() > 17 && (nonZero(m_ben->fld_6110) || nonZero(m_ben->fld_6112));
}

double TrilliumBenefitCalc::calcOEPTC() const
{
    if (!isOEPTCEligible())
        return 0.0;
    const bool senior = age() >= kOeptcSeniorAge;
    const double rentShare = kOeptcRentShare * m_ben->fld_6110 + m_ben->fld_6112;
    const double occupancy = rentShare + (m_ben->fld_bStudent.isChecked() ? kOeptcStudentResidence : 0.0);
    const double energyBase = kOeptcRentShare * m_ben->fld_6123 + m_ben->fld_6121 + rentShare;
    const double energy = std::min(kOeptcEnergyMax, energyBase);
    const double property = senior ? std::min(occupancy, std::min(0.1 * occupancy, kOeptcSeniorPropertyCap) + kOeptcSeniorPropertyBase)
                                   : std::min(occupancy, std::min(0.1 * occupancy, kOeptcPropertyCap) + kOeptcPropertyBase);
    double threshold = kOeptcSingleThreshold;
    if (m_householdSize > 1)
        threshold = senior ? kOeptcSeniorFamilyThreshold : kOeptcSeniorSingleOrFamilyThreshold;
    else if (senior)
        threshold = kOeptcSeniorSingleOrFamilyThreshold;
    double credit = energy + property;
    const double above = income() - threshold;
    if (above > 0.0)
        credit -= kOeptcReductionRate * above;
    const double grant = m_ben->fld_ExpectedOSHPTG;
    if (grant >= ProvChecks::kMargin) {
        credit = std::max(0.0, credit);
        // The grant and the property part together do not exceed the occupancy cost.
        const double excess = std::max(0.0, grant + credit - energy) - occupancy;
        if (excess >= 0.0)
            credit -= excess;
    }
    return std::max(0.0, credit);
}

bool TrilliumBenefitCalc::isNOECEligible() const { return m_ben && m_ben->fld_bNorthernON.isChecked(); }

double TrilliumBenefitCalc::calcNOEC() const
{
    if (!isNOECEligible())
        return 0.0;
    const bool single = m_householdSize <= 1;
    const double base = single ? kNoecSingle : kNoecFamily;
    const double threshold = single ? kNoecSingleThreshold : kNoecFamilyThreshold;
    const double reduction = ProvChecks::exceeds(income(), threshold) ? kNoecReductionRate * (income() - threshold) : 0.0;
    return std::max(0.0, base - reduction);
}
