// RC381: errors that stop filing, warnings before filing, filing fields.
#include "TaxData_RC381.h"
#include "CppElections.h"
#include "Money.h"
#include "Netfile.h"

using CppElections::monthText;

int TaxData_RC381::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    CppElections::cpt30Messages(*this, {m_cpt30AnswerNeeded, m_field372Allowed, m_field374Allowed}, messages);
    if (ExceedsAmount(fld_A, fld_B))
        messages.push_back("CPPable months at line A cannot exceed QPPable months at line B.");
    CppElections::electionMessages(*this, fld_iSch8Filed >= 0, "part 3", messages);
    return int(messages.size() - before);
}

void TaxData_RC381::Warning(std::list<CString>& warnings)
{
    CppElections::electionWarnings(*this, m_field372Allowed, warnings);
}

void TaxData_RC381::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    // Contributions deducted are never filed as missing: one cent when none.
    const bool qppGroup = IsPositiveAmount(fld_QPPPaid) || m_qppT4Count > 0 || m_cppExemptQuebecT4;
    if (qppGroup) {
        NETFILE_DOLLARCENT_VALUE_Func(50330, IsZeroAmount(fld_QPPPaid) ? 0.01 : fld_QPPPaid.value(), block);
        NETFILE_DOLLARCENT_VALUE_Func(50331, fld_50331, block);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(50329, fld_50329, block);
    }
    if (IsPositiveAmount(fld_50339) || IsPositiveAmount(fld_Part3_CPPPaid) || (m_hasEmploymentIncome && !qppGroup)
        || m_cppExemptT4) {
        NETFILE_DOLLARCENT_VALUE_Func(50340, IsZeroAmount(fld_Part3_CPPPaid) ? 0.01 : fld_Part3_CPPPaid.value(),
                                      block);
        NETFILE_DOLLARCENT_VALUE_Func(50341, fld_50341, block);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(50339, fld_50339, block);
    }
    if (getMainTaxProvince() != PROV_QC) {
        if (fld_HasPlacementAgencyIncome.isChecked()) {
            if (fld_PensionSelfInc <= -kMoneyMargin)
                NETFILE_DOLLAR_VALUE_Func(50371, 1.0, block);
            else
                NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(50371, m_selfEmpIncomeForCPP, block);
        }
        NETFILE_DOLLAR_FIELD_Func(50373, fld_373, block);
        NETFILE_DOLLAR_FIELD_Func(50399, fld_399, block);
    }
    if (isF372Allowed() && fld_372 > 0.5)
        NETFILE_STRING_VALUE_Func(50372, 0, monthText(fld_372), block);
    if (isF374Allowed() && fld_374 > 0.5)
        NETFILE_STRING_VALUE_Func(50374, 0, monthText(fld_374), block);
}
