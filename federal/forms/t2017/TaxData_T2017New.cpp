/*
 * Works out, checks and files the summary of reserves from one list of fields. The constructor
 * registers that list, Calculate01 fills the working lines and totals from the typed amounts, and
 * Validate, Warning and WriteNetfile then read the same members. Since Validate and WriteNetfile
 * look at calculated totals such as 66850, Calculate01 has to run after the last entry and before
 * either of them. The pages are given a pointer to this object, so they work on the same state.
 */
#include "TaxData_T2017New.h"
#include "PageTabs.h"
#include "Money.h"
#include "Netfile.h"
#include "TaxForm_T2017New_tab1.h"
#include "TaxForm_T2017New_tab2.h"
#include "TaxForm_T2017New_tab3.h"

TaxData_T2017New::TaxData_T2017New() : CTaxData_Form(ENUMTYPE_FORM(kType))
{
    setStandardName(QStringLiteral("T2017"));
    QL_T2017_FIELDS(QL_REGISTER_FIELD)
}

void TaxData_T2017New::getPageTabs(PageTabs& tabs)
{
    tabs.add<TaxForm_T2017New_tab1>(1, this);
    tabs.add<TaxForm_T2017New_tab2>(2, this);
    tabs.add<TaxForm_T2017New_tab3>(3, this);
}

// Nothing is floored: a reserve larger than last year's gives a negative line.
long TaxData_T2017New::Calculate01()
{
    fld_66844 = fld_b4_66831 + fld_66831.value();  // line 5
    fld_B1 = fld_66843 - fld_66844.value();         // line 6
    fld_LineC = fld_66815 + fld_B1.value();         // line 7
    fld_Line9 = fld_LineC.value();
    fld_66850 = fld_Line11 + fld_66833.value();     // line 13
    fld_LineE = fld_66883 - fld_66850.value();      // line 14
    fld_15 = fld_Line9 + fld_LineE.value();
    fld_After_66920 = fld_66910 - fld_66920.value();  // line 19
    fld_LineH = fld_66960 - fld_66990.value();        // line 23
    // Line 24: the 2024 reserve of line 20 is deducted, like every other
    // reserve of the year (lines 4 and 12 are the same reserve for QFFP and QSBCS).
    fld_Line24 = fld_15 + fld_After_66920 - fld_66935 + fld_LineH.value();
    fld_Line24_1 = fld_Line24.value();              // line 25
    fld_67060 = fld_Line24 + fld_67030.value();     // line 27
    fld_67055 = fld_28 + fld_66835.value();         // line 30
    fld_67056 = fld_31 + fld_66837.value();         // line 33
    fld_67059 = fld_67055 + fld_67056 + fld_67057 + fld_66839 + fld_67058.value();  // line 37
    return 0;
}

void TaxData_T2017New::Warning(std::list<CString>& warnings)
{
    if (IsNonZeroAmount(fld_66848))
        warnings.push_back(QStringLiteral("Please confirm there was an entry in field 66848 of form T2017 on your "
                                          "return for the first previous tax year."));
}

int TaxData_T2017New::Validate(unsigned char, std::list<CString>& messages)
{
    // The list may already hold messages, so the result counts just those added by this call.
    const size_t before = messages.size();
    auto greater = [&messages](const CFloatField& a, const CFloatField& b, const char* aName, const char* bName) {
        if (ExceedsAmount(a, b))
            messages.push_back(QStringLiteral("%1 cannot be greater than %2.").arg(aName, bName));
    };
    auto shouldHave = [&messages](const CFloatField& given, const CFloatField& needed, const char* what) {
        if (IsNonZeroAmount(given) && IsZeroAmount(needed))
            messages.push_back(QStringLiteral("There should be an amount in %1.").arg(what));
    };
    auto needsAlso = [&messages](const CFloatField& given, const CFloatField& needed) {
        if (IsNonZeroAmount(given) && IsZeroAmount(needed))
            messages.push_back(QStringLiteral("Field %1 requires an amount in field %2.")
                                   .arg(given.lineCode())
                                   .arg(needed.lineCode()));
    };
    greater(fld_66848, fld_66815, "Field 66848", "field 66815");
    greater(fld_66905, fld_66850, "Field 66905", "field 66850");
    shouldHave(fld_66848, fld_66815, "field 66815 since there is an amount in field 66848");
    shouldHave(fld_66905, fld_66883, "field 66883 since there is an amount in field 66905");
    // Each of these four totals is the typed field plus one other amount, so the message needs the
    // other amount to cancel it: 100 in 66831 and -100 in fld_b4_66831 make 66844 zero.
    needsAlso(fld_66831, fld_66844);
    needsAlso(fld_66833, fld_66850);
    needsAlso(fld_66835, fld_67055);
    needsAlso(fld_66837, fld_67056);
    return int(messages.size() - before);
}

void TaxData_T2017New::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    // The list fixes the order in which the codes are filed. The amounts typed in fld_b4_66831,
    // fld_Line11, fld_28 and fld_31 are not in it and are filed only as part of 66844, 66850,
    // 67055 and 67056.
    for (const CFloatField* f : {&fld_66815, &fld_66843, &fld_66831, &fld_66844, &fld_66848, &fld_66883,
                                 &fld_66833, &fld_66850, &fld_66905, &fld_66910, &fld_66920, &fld_66935,
                                 &fld_66960, &fld_66990, &fld_67030, &fld_67060, &fld_66835, &fld_67055,
                                 &fld_66837, &fld_67056, &fld_67057, &fld_66839, &fld_67058, &fld_67059})
        NETFILE_DOLLAR_FIELD_Func(f->lineCode(), *f, block);
}
