// Schedule 8: errors that stop filing, warnings before filing, filing fields.
#include "TaxData_Sch8_14.h"
#include "CppElections.h"
#include "Money.h"
#include "Netfile.h"

using CppElections::monthText;

int TaxData_Sch8_14::Validate(unsigned char, std::list<CString>& messages)
{
    // The list may already hold other forms' messages, so the result is its growth, not its size:
    // one message before and three after returns 2.
    const size_t before = messages.size();
    CppElections::cpt30Messages(*this, {bCPT30AnswerNeeded, bF372Allowed, bF374Allowed}, messages);
    CppElections::electionMessages(*this, fld_iSch8Filed != -1, "part 1", messages);
    return int(messages.size() - before);
}

void TaxData_Sch8_14::Warning(std::list<CString>& warnings)
{
    CppElections::electionWarnings(*this, bF372Allowed, warnings);
}

void TaxData_Sch8_14::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    // Employment income or an exempt slip is enough to file these three codes, even when all the
    // amounts are zero.
    if (IsPositiveAmount(fld_50339) || IsPositiveAmount(fld_50340) || IsPositiveAmount(fld_50341)
        || bHasEmploymentIncome || bT4CPPExempt) {
        // No contributions deducted are filed as one cent, never as missing.
        NETFILE_DOLLARCENT_VALUE_Func(50340, IsZeroAmount(fld_50340) ? 0.01 : fld_50340.value(), block);
        NETFILE_DOLLARCENT_VALUE_Func(50341, fld_50341, block);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(50339, fld_50339, block);
    }
    if (getMainTaxProvince() != PROV_QC) {
        if (fld_HasPlacementAgencyIncome.isChecked()) {
            const double line1 = doWeUsePart3or5() ? fld_PensionSelfInc : fld_Part4_PensionSelfInc;
            if (line1 <= -kMoneyMargin)
                NETFILE_DOLLAR_VALUE_Func(50371, 1.0, block);
            else
                NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(50371, dSelfEmpEarnings, block);
        }
        NETFILE_DOLLAR_FIELD_Func(50373, doWeUsePart3or5() ? fld_Part5_50373 : fld_Part4_50373, block);
        NETFILE_DOLLAR_FIELD_Func(50399, fld_Part5_50399, block);
    }
    // Both month boxes stand outside the Quebec test, so they are filed whatever the province.
    // Zero means no month.
    if (isF372Allowed() && fld_372 > 0.5)
        NETFILE_STRING_VALUE_Func(50372, 0, monthText(fld_372), block);
    if (isF374Allowed() && fld_374 > 0.5)
        NETFILE_STRING_VALUE_Func(50374, 0, monthText(fld_374), block);
}
