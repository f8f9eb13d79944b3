/*
 * Works out an employer's credits from the wages of one apprentice, each wage amount multiplied by
 * its rate and held to its own maximum. In Calculate01 the basic and completion credits come
 * first, since Part 4 builds the enhanced credit on them, and the summary lines are copied last.
 * Validate looks only at the residence, and WriteNetfile sends the summary, so both rely on stored
 * fields and the amounts sent are those of the last calculation.
 */
#include "CTaxData_BC_T1014_1.h"
#include "BritishColumbiaFigures.h"
#include "Netfile.h"
#include "ProvChecks.h"
#include <algorithm>

using namespace BritishColumbiaFigures;
using ProvField::setZero;

CTaxData_BC_T1014_1::CTaxData_BC_T1014_1() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_6347), QL_FIELD(fld_6348), QL_FIELD(fld_6349), QL_FIELD(fld_FinalResult),
               QL_FIELD(fld_EmployeeName), QL_FIELD(fld_RegNumber), QL_FIELD(fld_ProgName),
               QL_FIELD(fld_part2_salary), QL_FIELD(fld_part2_rate), QL_FIELD(fld_6347_1),
               QL_FIELD(fld_salary_part3level3), QL_FIELD(fld_part3_rate1), QL_FIELD(fld_part3_amt1),
               QL_FIELD(fld_salary_part3level4), QL_FIELD(fld_part3_rate2), QL_FIELD(fld_part3_amt2),
               QL_FIELD(fld_6348_1), QL_FIELD(fld_bClaimEnhCredit), QL_FIELD(fld_part4_salary_col1_notused),
               QL_FIELD(fld_part4_rate_col1_notused), QL_FIELD(fld_part4_amt_col1_notused),
               QL_FIELD(fld_part4_salary_col2), QL_FIELD(fld_part4_rate_col2), QL_FIELD(fld_part4_amt_col2_notused),
               QL_FIELD(fld_part4_line19), QL_FIELD(fld_6347_2), QL_FIELD(fld_6348_2), QL_FIELD(fld_Part4Line13),
               QL_FIELD(fld_part4_rate), QL_FIELD(fld_Part4Line15), QL_FIELD(fld_6349_1)});
}

int CTaxData_BC_T1014_1::Calculate01()
{
    // Wages are never negative: a negative entry would take credit away.
    ProvField::floorAtZero({&fld_part2_salary, &fld_salary_part3level3, &fld_salary_part3level4, &fld_part4_salary_col2});
    // The rates are stored in fields and the products read them from there, so each rate must be
    // set before the line that uses it.
    fld_part2_rate = kEmployerBasicRate;                                                       // line 6
    fld_6347_1 = std::min(kEmployerBasicMax, fld_part2_salary * fld_part2_rate);               // line 7
    fld_part3_rate1 = kEmployerLevel3Rate;                                                     // line 9
    fld_part3_amt1 = std::min(kEmployerLevel3Max, fld_salary_part3level3 * fld_part3_rate1);   // line 10
    fld_part3_rate2 = kEmployerLevel4Rate;                                                     // line 12
    fld_part3_amt2 = std::min(kEmployerLevel4Max, fld_salary_part3level4 * fld_part3_rate2);   // line 13
    fld_6348_1 = fld_part3_amt1 + fld_part3_amt2;                                              // line 14
    // Set outside the Part 4 test, so the rate is there even when the enhanced credit is not
    // claimed.
    fld_part4_rate_col2 = kEmployerRedSealRate;                                                // line 21
    // Part 4 off: its lines count nothing, the Red Seal wages entered stay.
    if (fld_bClaimEnhCredit.isChecked()) {
        fld_6347_2 = fld_6347_1.value();                                                       // line 15
        fld_6348_2 = fld_6348_1.value();                                                       // line 16
        fld_part4_line19 = std::min(kEmployerRedSealMax, fld_part4_salary_col2 * fld_part4_rate_col2);  // line 22
    } else {
        setZero({&fld_6347_2, &fld_6348_2, &fld_part4_line19});
    }
    fld_Part4Line13 = fld_6347_2 + fld_6348_2;                                                 // line 17
    fld_part4_rate = kEmployerEnhancedRate;                                                    // line 18
    // The base is the credits after their maximums, not the wages: wages beyond a maximum raise
    // neither the basic or completion credit nor this line.
    fld_Part4Line15 = fld_part4_rate * fld_Part4Line13;                                        // line 19
    fld_6349_1 = fld_part4_line19 + fld_Part4Line15;                                           // line 23
    // The summary stands first on the form but is filled last, because it copies results worked
    // out above.
    fld_6347 = fld_6347_1.value();                                                             // summary line 1
    fld_6348 = fld_6348_1.value();                                                             // summary line 2
    fld_6349 = fld_6349_1.value();                                                             // summary line 3
    fld_FinalResult = fld_6349_1 + (fld_6347_1 + fld_6348_1);                                  // summary line 4
    return 0;
}

// Passes on the result of the residence check, which adds any message itself.
int CTaxData_BC_T1014_1::Validate(unsigned char, std::list<CString>& messages)
{
    return ProvChecks::checkYearEndResidence(messages, *this, PROV_BC, "B.C.");
}

// Sends the three credits separately. The total, the wages and the apprentice's name and
// registration are not written.
void CTaxData_BC_T1014_1::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines out{block};
    out.C(63470, fld_6347);
    out.C(63480, fld_6348);
    out.C(63490, fld_6349);
}
