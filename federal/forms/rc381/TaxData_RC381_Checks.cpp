// RC381: errors that stop filing, warnings before filing, filing fields.
#include "TaxData_RC381.h"
#include "CppElections.h"
#include "Money.h"
#include "Netfile.h"

namespace {

bool holdsMonth(double month) { return IsPositiveAmount(month); }

// A month box as filed: two digits ("03").
CString monthText(double month)
{
    return QString::asprintf("%02d", int(month + 0.1));
}

} // namespace

int TaxData_RC381::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    CppElections::cpt30Messages(*this, {m_cpt30AnswerNeeded, m_field372Allowed, m_field374Allowed}, messages);
    if (ExceedsAmount(fld_A, fld_B))
        messages.push_back("CPPable months at line A cannot exceed QPPable months at line B.");
    const bool anyBox = holdsMonth(fld_372) || holdsMonth(fld_374);
    if (fld_iSch8Filed < 0 && anyBox) {
        messages.push_back("Please answer whether you made an election or revocation for self-employment income "
                           "in prior years in part 3.");
    } else if (fld_iSch8Filed >= 0) {
        if (!isF372Allowed() && holdsMonth(fld_372))
            messages.push_back("Field 50372 is not allowed.");
        if (!isF374Allowed() && holdsMonth(fld_374))
            messages.push_back("Field 50374 is not allowed.");
    }
    if (holdsMonth(fld_372) && holdsMonth(fld_374))
        messages.push_back("Field 372 and 374 cannot be claimed at the same time.");
    return int(messages.size() - before);
}

void TaxData_RC381::Warning(std::list<CString>& warnings)
{
    if (!m_field372Allowed || IsNonZeroAmount(fld_372))
        return;
    if (fld_iCPT30Filed == kCpt30Stopped)
        warnings.push_back("Please confirm you don't elect an ealier month at field 50372 than the elected month "
                           "from CPT30, to stop CPP contribution for self-employment income.");
    else if (fld_iCPT30Filed == kCpt30None)
        warnings.push_back("Please confirm you don't elect to stop CPP contribution for self-employment income "
                           "at field 50372.");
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
