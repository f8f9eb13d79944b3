#include "TaxData_MB_Credit.h"
#include "Netfile.h"
#include "ProvChecks.h"
#include <QByteArray>
#include <cmath>

TaxData_MB_Credit::TaxData_MB_Credit() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    registerFields();
}

// Registration order is the stream order of the stored form.
void TaxData_MB_Credit::registerFields()
{
    for (const ProvFamilyIncome::NamedLine& line : familyIncomeLines())
        addField(line.field, line.name);
    addFields({QL_FIELD(fld_6089), QL_FIELD(fld_t1con_bF6089),
               QL_FIELD(fld_bClaimPersonCredit), QL_FIELD(fld_basic_credit), QL_FIELD(fld_age_credit),
               QL_FIELD(fld_ws_bSpouseNonResident), QL_FIELD(fld_spouse_basic_credit),
               QL_FIELD(fld_ws_bCantClaimSpouseCredit), QL_FIELD(fld_bClaimSpouseAgeCredit),
               QL_FIELD(fld_spouseage_basic_credit), QL_FIELD(fld_bClaimSpouseDisabilityCredit),
               QL_FIELD(fld_disability_spouse_credit), QL_FIELD(fld_60900), QL_FIELD(fld_dependant_credit),
               QL_FIELD(fld_6095), QL_FIELD(fld_60950_credit), QL_FIELD(fld_6097), QL_FIELD(fld_60970_credit),
               QL_FIELD(fld_6099), QL_FIELD(fld_60999_credit), QL_FIELD(fld_61050),
               QL_FIELD(fld_before_personal_credit_rate), QL_FIELD(fld_before_personal_credit),
               QL_FIELD(fld_personal_credit), QL_FIELD(fld_bClaimEduCredit)});
    for (int i = 0; i < kRows; ++i) {
        ResidenceRow& r = fld_residences[i];
        const QByteArray n = QByteArray::number(i + 1);
        addField(r.address, QByteArray("fld_addr_" + n).constData());
        addField(r.days, QByteArray("fld_days_" + n).constData());
        addField(r.schoolTax, QByteArray("fld_SchoolTax_" + n).constData());
        addField(r.sharedWith, QByteArray("fld_matename_" + n).constData());
        addField(r.municipality, QByteArray("fld_city_" + n).constData());
        addField(r.rollNumber, QByteArray("fld_rollnumber_" + n).constData());
    }
    addFields({QL_FIELD(fld_61120), QL_FIELD(fld_61140), QL_FIELD(fld_61160), QL_FIELD(fld_after_61160),
               QL_FIELD(fld_adjusted_family_income_1), QL_FIELD(fld_27), QL_FIELD(fld_age65_edu_credit),
               QL_FIELD(fld_age_edu_credit), QL_FIELD(fld_61163), QL_FIELD(fld_61163_rate), QL_FIELD(fld_after_61163),
               QL_FIELD(fld_min_25_29), QL_FIELD(fld_61140_1), QL_FIELD(fld_edu_credit)});
    for (int i = 0; i < kRows; ++i) {
        RentRow& r = fld_rents[i];
        const QByteArray n = QByteArray::number(i + 1);
        addField(r.address, QByteArray("fld_RentAddr_" + n).constData());
        addField(r.rentPaid, QByteArray("fld_RentPaid_" + n).constData());
        addField(r.months, QByteArray("fld_RentMonth_" + n).constData());
        addField(r.sharedWith, QByteArray("fld_RentMatename_" + n).constData());
        addField(r.landlord, QByteArray("fld_Landlord_" + n).constData());
    }
    addFields({QL_FIELD(fld_b4_61165), QL_FIELD(fld_61165), QL_FIELD(fld_FromLine6), QL_FIELD(fld_Amt37),
               QL_FIELD(fld_Amt38), QL_FIELD(fld_Amt40), QL_FIELD(fld_Amt41), QL_FIELD(fld_61167), QL_FIELD(fld_Amt43),
               QL_FIELD(fld_RenterTC), QL_FIELD(fld_after_RenterTC), QL_FIELD(fld_after_RenterTC_1),
               QL_FIELD(fld_61170), QL_FIELD(fld_after_61170), QL_FIELD(fld_Amt49), QL_FIELD(fld_Amt50),
               QL_FIELD(fld_FamIncome), QL_FIELD(fld_AfterBaseAmt), QL_FIELD(fld_B4SeniorSchTaxRebate),
               QL_FIELD(fld_SeniorSchTaxRebate), QL_FIELD(fld_AfterSeniorSchTaxRebate),
               QL_FIELD(fld_AfterSeniorSchTaxRebate_1), QL_FIELD(fld_bClaimSchCredit), QL_FIELD(fld_AdjFamInc1),
               QL_FIELD(fld_after_AdjFamInc), QL_FIELD(fld_b4_61200), QL_FIELD(fld_61200),
               QL_FIELD(fld_allow_occu_cost), QL_FIELD(fld_Amt67), QL_FIELD(fld_Amt68), QL_FIELD(fld_seniro_rebate1),
               QL_FIELD(fld_before_6124), QL_FIELD(fld_61240), QL_FIELD(fld_after_61240),
               QL_FIELD(fld_personal_credit_1), QL_FIELD(fld_before_61255), QL_FIELD(fld_61255),
               QL_FIELD(fld_61255_forprint), QL_FIELD(fld_61255_option), QL_FIELD(fld_61255_condensed),
               QL_FIELD(fld_after_61255), QL_FIELD(fld_b4_61260), QL_FIELD(fld_b61260), QL_FIELD(fld_61260),
               QL_FIELD(fld_after_61260), QL_FIELD(fld_61268), QL_FIELD(fld_61268a), QL_FIELD(fld_after_61268),
               QL_FIELD(fld_6131), QL_FIELD(fld_after_coop_credit), QL_FIELD(fld_61340), QL_FIELD(fld_b4_61380),
               QL_FIELD(fld_61380), QL_FIELD(fld_61390), QL_FIELD(fld_after_6139), QL_FIELD(fld_b4_6143),
               QL_FIELD(fld_6143), QL_FIELD(fld_after_6143), QL_FIELD(fld_PrintIncome), QL_FIELD(fld_6148),
               QL_FIELD(fld_b4_6135), QL_FIELD(fld_61484), QL_FIELD(fld_b4_6137), QL_FIELD(fld_61490),
               QL_FIELD(fld_b4_61495), QL_FIELD(fld_61495), QL_FIELD(fld_61495_credit), QL_FIELD(fld_mb_credit)});
    addField(fld_61140_request, "fld_61140_request");
    addFieldOldName("fld_ws_bCantClaimSpouseCredit", "fld_bClaimNonSpouseCredit");
}

bool TaxData_MB_Credit::CanClaimSpouseBasicCredit() const
{
    return (m_bHasSpouse || m_bWidowed) && !fld_ws_bCantClaimSpouseCredit.isChecked();
}

bool TaxData_MB_Credit::_needF61255Option() const
{
    return m_bSocialAssistance || (m_bHasSpouse && !m_bSpouseNoSocialAssistance);
}

int TaxData_MB_Credit::Validate(unsigned char, std::list<CString>& messages)
{
    using namespace ProvChecks;
    const size_t before = messages.size();
    if (separatedForMedicalReasons() && fld_ws_bSpouseNonResident.isChecked())
        messages.push_back(CString(
            "If spouse or common-law partner is a non-resident, please clear field 60890 for involuntary separation."));
    if (exceeds(fld_dependant_credit, 0.0) && exceeds(fld_60900, 0.0))
        messages.push_back(CString("Line 13 as dependant amount on page 1 can NOT be claimed while there is an amount "
                                   "in field 60900 on the same page."));
    if ((nonZero(fld_edu_credit) || nonZero(fld_RenterTC)) && m_nAge <= 15)
        messages.push_back(CString("Tax payer needs to be age 16 and over to claim Education Property Tax Credit or "
                                   "Renters Tax Credit."));
    if (fld_61255_option == -1 && _needF61255Option())
        messages.push_back(CString("Please choose the answer for the field 61255 about social assistance."));
    return int(messages.size() - before);
}

void TaxData_MB_Credit::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines n(block);
    if (separatedForMedicalReasons())
        n.N(60890, 1);
    else if (m_bHasSpouse && fld_ws_bSpouseNonResident.isChecked())
        n.N(55270, 1);
    if (fld_bClaimPersonCredit.isChecked()) {
        n.D(60900, fld_60900);
        n.N(60950, fld_6095);
        n.N(60970, fld_6097);
        n.N(60999, fld_6099);
        n.D(61050, fld_61050);
    }
    if (fld_bClaimEduCredit.isChecked()) {
        n.D(61120, fld_61120);
        if (ProvChecks::exceeds(fld_61140, 0.0))
            n.D(61140, fld_61140);
        else if (ProvChecks::exceeds(fld_61120, 0.0))
            n.N(9914, 1);  // no advance received
        n.D(61160, fld_61160);
    }
    n.D(61163, fld_61163);
    n.C(61165, fld_61165);
    n.D(61167, fld_61167);
    n.D(61170, fld_61170);
    n.D(61200, fld_61200);
    n.D(61240, fld_61240);
    writeSocialAssistanceFactor(n);
    n.C(61260, fld_61260);
    n.D(61268, fld_61268);
    n.C(61310, fld_6131);
    n.C(61340, fld_61340);
    n.C(61380, fld_61380);
    n.C(61390, fld_61390);
    n.C(61430, fld_6143);
    n.C(61480, fld_6148);
    n.C(61484, fld_61484);
    n.C(61490, fld_61490);
    n.D(61495, fld_61495);
}

// Line 61255 as filed: 100 none received, 101 received all year, or the
// whole percentage of a part year; nothing when there is no answer.
void TaxData_MB_Credit::writeSocialAssistanceFactor(NetfileLines& n) const
{
    const double partYear = std::floor((fld_61255 + 0.001) * 100.0);
    const int answer = fld_61255_option;
    if (m_bSocialAssistance) {
        if (answer == 0)
            n.N(61255, 100);
        else if (answer == 1)
            n.N(61255, 101);
        else if (answer == 2)
            n.N(61255, partYear);
    } else if (m_bHasSpouse && !m_bSpouseNoSocialAssistance) {
        if (answer == 1)
            n.N(61255, 101);
        else if (answer == 2)
            n.N(61255, partYear);
    }
}
