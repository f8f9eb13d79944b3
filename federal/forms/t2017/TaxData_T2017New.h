#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "companion/CompanionFields.h"

// T2017, the summary of reserves on dispositions of capital property. Last
// year's reserves come back into income, this year's new reserves are
// deducted: line 67060 goes to line 19199 of Schedule 3, line 67059 (the
// reserves of dispositions after June 24, 2024) to line 19200 as a negative.
//
// Kinds: AC a reserve typed and filed, AF a filed total, AM a memo line typed
// and filed, AL a working line, A an amount typed and not filed.
#define QL_T2017_FIELDS(X)                                                                                \
    /* A. qualified farm or fishing property, lines 1 to 8 */                                            \
    X(AC, fld_66815, 66815) X(AC, fld_66843, 66843) X(A, fld_b4_66831, 0) X(AC, fld_66831, 66831)          \
    X(AF, fld_66844, 66844) X(AL, fld_B1, 0) X(AL, fld_LineC, 0) X(AM, fld_66848, 66848)                   \
    /* B. qualified small business corporation shares, lines 9 to 16 */                                  \
    X(AL, fld_Line9, 0) X(AC, fld_66883, 66883) X(A, fld_Line11, 0) X(AC, fld_66833, 66833)                \
    X(AF, fld_66850, 66850) X(AL, fld_LineE, 0) X(AL, fld_15, 15) X(AM, fld_66905, 66905)                  \
    /* C. to the child, D. under a QBT, E. all other property, lines 17 to 24 */                        \
    X(AC, fld_66910, 66910) X(AC, fld_66920, 66920) X(AL, fld_After_66920, 0) X(AC, fld_66935, 66935)      \
    X(AC, fld_66960, 66960) X(AC, fld_66990, 66990) X(AL, fld_LineH, 0) X(AL, fld_Line24, 0)               \
    /* Part 2, before November 13, 1981, lines 25 to 27 */                                               \
    X(AL, fld_Line24_1, 0) X(AC, fld_67030, 67030) X(AF, fld_67060, 67060)                                \
    /* dispositions after June 24, 2024, lines 28 to 37 */                                               \
    X(A, fld_28, 28) X(AC, fld_66835, 66835) X(AF, fld_67055, 67055) X(A, fld_31, 31)                     \
    X(AC, fld_66837, 66837) X(AF, fld_67056, 67056) X(AC, fld_67057, 67057) X(AC, fld_66839, 66839)        \
    X(AC, fld_67058, 67058) X(AF, fld_67059, 67059)

class NATIONFORMS_EXPORT TaxData_T2017New : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_T2017;

    TaxData_T2017New();
    void getPageTabs(PageTabs& tabs) override;
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    long Calculate01();

    QL_T2017_FIELDS(QL_DECLARE_FIELD)
};
