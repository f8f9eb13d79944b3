/*
 * Turns the ticked training levels into fixed credits and, when Part 3 applies, adds an enhanced
 * credit on top. Calculate01 fills the lines from the tick boxes and the entered grant. Validate
 * and WriteNetfile only read the stored results, so they need Calculate01 to have run after the
 * last change.
 */
#include "CTaxData_BC_T1014.h"
#include "BritishColumbiaFigures.h"
#include "Netfile.h"
#include "ProvChecks.h"

using namespace BritishColumbiaFigures;
using ProvField::setZero;

CTaxData_BC_T1014::CTaxData_BC_T1014() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    addFields({QL_FIELD(fld_bPart1CompleteLevel1), QL_FIELD(fld_Part1Level1), QL_FIELD(fld_bPart1CompleteLevel2),
               QL_FIELD(fld_Part1Level2), QL_FIELD(fld_6343), QL_FIELD(fld_bPart2CompleteLevel3), QL_FIELD(fld_6344),
               QL_FIELD(fld_bPart2CompleteLevel4), QL_FIELD(fld_6345), QL_FIELD(fld_after_6345),
               QL_FIELD(fld_bPart3Yes), QL_FIELD(fld_Part3_FromLine3), QL_FIELD(fld_Part3_FromLine8),
               QL_FIELD(fld_grant), QL_FIELD(fld_Part3Line12), QL_FIELD(fld_6346), QL_FIELD(fld_6343_1),
               QL_FIELD(fld_after_6345_1), QL_FIELD(fld_6346_1), QL_FIELD(fld_FinalResult)});
}

int CTaxData_BC_T1014::Calculate01()
{
    // Each level is set on every run, so unticking a box takes its amount away again.
    fld_Part1Level1 = fld_bPart1CompleteLevel1.isChecked() ? kTrainingLevel1 : 0.0;  // line 1
    fld_Part1Level2 = fld_bPart1CompleteLevel2.isChecked() ? kTrainingLevel2 : 0.0;  // line 2
    fld_6343 = fld_Part1Level1 + fld_Part1Level2;                                    // line 3
    fld_6344 = fld_bPart2CompleteLevel3.isChecked() ? kTrainingLevel3 : 0.0;         // line 4
    fld_6345 = fld_bPart2CompleteLevel4.isChecked() ? kTrainingLevel4 : 0.0;         // line 5
    fld_after_6345 = fld_6344 + fld_6345;                                            // line 6
    fld_grant.floorAtZero();                                                         // line 9
    // Part 3 off: its lines count nothing, the grant entered stays for when it is on again.
    if (fld_bPart3Yes.isChecked()) {
        fld_Part3_FromLine3 = fld_6343.value();                                      // line 7
        fld_Part3_FromLine8 = fld_after_6345.value();                                // line 8
        fld_Part3Line12 = fld_Part3_FromLine3 + fld_Part3_FromLine8 + fld_grant;     // line 10
        fld_6346 = kTrainingEnhancedRate * fld_Part3Line12;                          // line 12
    } else {
        setZero({&fld_Part3_FromLine3, &fld_Part3_FromLine8, &fld_Part3Line12, &fld_6346});
    }
    fld_6343_1 = fld_6343.value();                                                   // line 13
    fld_after_6345_1 = fld_after_6345.value();                                       // line 14
    fld_6346_1 = fld_6346.value();                                                   // line 15
    fld_FinalResult = fld_6346 + (fld_6343 + fld_after_6345);                        // line 16
    return 0;
}

// Stops at the first failure and returns 1, so a residence message hides the check of field 6346.
int CTaxData_BC_T1014::Validate(unsigned char, std::list<CString>& messages)
{
    if (ProvChecks::checkYearEndResidence(messages, *this, PROV_BC, "B.C."))
        return 1;
    const double limit = kTrainingEnhancedRate * (fld_6344 + fld_6345 + kTrainingEnhancedCheckBase);
    if (ProvChecks::exceeds(fld_6346, limit)) {
        messages.push_back(CString("Field 6346 should NOT be greater than a half of the total of field "
                                   "6344+6345+$2000."));
        return 1;
    }
    return 0;
}

void CTaxData_BC_T1014::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NetfileLines out{block};
    out.D(63430, fld_6343);
    out.D(63440, fld_6344);
    out.D(63450, fld_6345);
    out.D(63460, fld_6346);
}
