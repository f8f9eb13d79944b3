/*
 * Supplies the Manitoba part of a provincial tax return as data plus a few overrides. A table
 * builder describes the forms, brackets, line codes, claim flags and checks, and the constructor
 * hands the result to the shared provincial base class along with the credit figures. Typed
 * accessors then fetch individual forms, and the default-value and lookup methods work through
 * them. Integer lookups answer one code here and pass the others to the base class, while text
 * lookups answer a single code.
 */
#include "CMBTaxManager.h"
#include "CTaxData_T1299.h"
#include "CTaxData_T4164.h"
#include "CWizData_MB.h"
#include "ManitobaFigures.h"
#include "pages/ManitobaPageFigures.h"
#include "ProvChecks.h"
#include "TaxData_MB_428A.h"
#include "TaxData_MB_Credit.h"
#include "TaxData_MB_Sch11.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_MB_Tax.h"
#include "TaxData_T1005.h"
#include "TaxData_T1241New.h"
#include "TaxData_T1256New.h"
#include "TaxData_T1256_1.h"
#include "TaxData_T1256_2.h"
#include "TaxData_T1294.h"
#include "TaxData_T1New.h"

namespace {

// Line codes of the amounts the spouse's manager and the program read.
constexpr int kSocialAssistanceCode = 14501;
// Answered only by the text overload of getProvAmountClaimed; the integer overload has no case of
// its own for it.
constexpr int kSeparatedAddressCode = 6089;
constexpr int kTuitionTransferredCode = 5920;

// Builds the whole description by value and reads no manager state, so it can run while the base
// class is still waiting for its arguments. Forms and fields are tied together by type code and by
// field name in a string, so the compiler will not notice a renamed field.
ProvPluginTables manitobaTables()
{
    // Rows are positional, so the order of the values matters. MB Schedule 2, for example, reads
    // false, true, false, FORM_SCH2: not created by default, addable, no dependants, and paired
    // with that federal form. A twin of 0 means none. The last value is a factory's address, so
    // listing a form here does not create it.
    ProvPluginTables t;
    // type, title, subject, created by default, addable, receives dependants, federal twin
    t.forms = {
        {TaxData_MB_Tax::kType, "MB428", "Manitoba Tax", true, false, true, 0, &makeForm<TaxData_MB_Tax>},
        {TaxData_MB_Credit::kType, "MB479", "Manitoba Credits", true, false, false, 0, &makeForm<TaxData_MB_Credit>},
        {TaxData_MB_428A::kType, "MB428-A", "Manitoba Family Tax Benefit", true, false, false, 0,
         &makeForm<TaxData_MB_428A>},
        {TaxData_MB_Sch2::kType, "MB Schedule 2", "Manitoba Amounts Transferred From Your Spouse or Common-Law Partner",
         false, true, false, FORM_SCH2, &makeForm<TaxData_MB_Sch2>},
        {TaxData_MB_Sch11::kType, "MB Schedule 11", "Manitoba Tuition and Education Amounts", false, true, false, FORM_SCH11,
         &makeForm<TaxData_MB_Sch11>},
        {TaxData_T1241New::kType, "T1241", "Manitoba Mineral Exploration Tax Credit", false, true, false, 0,
         &makeForm<TaxData_T1241New>},
        {TaxData_T1256New::kType, "T1256", "Manitoba Community Enterprise Development Tax Credit", false, true, false,
         0, &makeForm<TaxData_T1256New>},
        {TaxData_T1256_1::kType, "T1256-1", "Manitoba Small Business Venture Capital Tax Credit", false, true, false,
         0, &makeForm<TaxData_T1256_1>},
        {TaxData_T1256_2::kType, "T1256-2", "Manitoba Employee Share Purchase Tax Credit", false, true, false, 0,
         &makeForm<TaxData_T1256_2>},
        {TaxData_T1294::kType, "T1294", "Manitoba Green Energy Equipment Tax Credit", false, true, false, 0,
         &makeForm<TaxData_T1294>},
        {CTaxData_T1299::kType, "T1299", "Manitoba Book Publishing Tax Credit", false, true, false, 0,
         &makeForm<CTaxData_T1299>},
        // Ended: load from a stored return, never offered.
        {CTaxData_T4164::kType, "T4164", "Manitoba Odour-Control Tax Credit (ended)", false, false, false, 0,
         &makeForm<CTaxData_T4164>},
        {TaxData_T1005::kType, "T1005", "Manitoba Tuition Fee Income Tax Rebate (ended after 2017)", false, false,
         false, 0, &makeForm<TaxData_T1005>},
    };
    t.brackets.assign(ManitobaFigures::kBrackets.begin(), ManitobaFigures::kBrackets.end());
    constexpr int mb428 = TaxData_MB_Tax::kType;
    constexpr int mbSch11 = TaxData_MB_Sch11::kType;
    // Each row leads from a line code to a form type and a field: 5804 goes to fld_base_amount on
    // MB428. A dotted name steps into a nested worksheet, as 583301 does with fld_child1 inside
    // fld_ws58330.
    t.amounts = {
        {5804, mb428, "fld_base_amount"},
        {5808, mb428, "fld_age_amount"},
        {5824, mb428, "fld_cpp_emp"},
        {5824269, mb428, "fld_cpp_emp_rc269"},
        {5828, mb428, "fld_cpp_self"},
        {5829, mb428, "fld_5829"},
        {5830, mb428, "fld_5830"},
        {5832, mb428, "fld_ei"},
        {5833, mb428, "fld_adoption"},
        {5836, mb428, "fld_pension_inc"},
        {5839, mb428, "fld_5839"},
        {5841, mb428, "fld_5841"},
        {5844, mb428, "fld_disability"},
        {5845, mb428, "fld_5845"},
        {5856, mb428, "fld_tuition"},
        {583301, mb428, "fld_ws58330.fld_child1"},
        {583302, mb428, "fld_ws58330.fld_child2"},
        {583303, mb428, "fld_ws58330.fld_child3"},
        {583304, mb428, "fld_ws58330.fld_child4"},
        {583305, mb428, "fld_ws58330.fld_child5"},
        {583306, mb428, "fld_ws58330.fld_child6"},
        // The spouse's couple check counts a missing Schedule 11 as no transfer.
        {kTuitionTransferredCode, mbSch11, "fld_20", false, false, true},
        {11001, mbSch11, "fld_1", true},
    };
    constexpr int mb479 = TaxData_MB_Credit::kType;
    // These codes point at the same three MB479 fields that SetTaxReturnDefaultValues switches on.
    t.flags = {
        {609001, mb479, "fld_bClaimPersonCredit", false, true},
        {611001, mb479, "fld_bClaimEduCredit", false, true},
        {612001, mb479, "fld_bClaimSchCredit", false, true},
    };
    t.makeWizard = &makeForm<CWizData_MB>;
    t.pageFigures = &ManitobaPages::fillFigures;
    t.disabilityClaim = {mb428, "fld_5844.fld_ws5844_claim"};
    // Pairs fld_313 with the MB428 field that also answers code 5833, so a change to that field
    // name has to be made in both places.
    t.checks.adoption = {"fld_313", mb428, "fld_adoption",
                         "You must claim adoption credit at line 313 on page 1 of Schedule 1 and line 5833 on page 1 "
                         "of MB Tax at the same time."};
    return t;
}

} // namespace

CMBTaxManager::CMBTaxManager() : Prov428Manager(PROV_MB, manitobaTables(), ManitobaFigures::kCredits) {}

// In these accessors the template argument and the type code must name the same class. Callers
// have to be ready for a null result, as the methods below are.
TaxData_MB_428A* CMBTaxManager::mb428A() const { return kept<TaxData_MB_428A>(TaxData_MB_428A::kType); }
TaxData_MB_Credit* CMBTaxManager::mb479() const { return kept<TaxData_MB_Credit>(TaxData_MB_Credit::kType); }
TaxData_MB_Sch11* CMBTaxManager::mbSch11() const { return kept<TaxData_MB_Sch11>(TaxData_MB_Sch11::kType); }
TaxData_T1241New* CMBTaxManager::t1241() const { return kept<TaxData_T1241New>(TaxData_T1241New::kType); }
TaxData_T1256New* CMBTaxManager::t1256() const { return kept<TaxData_T1256New>(TaxData_T1256New::kType); }
TaxData_T1256_1* CMBTaxManager::t1256_1() const { return kept<TaxData_T1256_1>(TaxData_T1256_1::kType); }
TaxData_T1256_2* CMBTaxManager::t1256_2() const { return kept<TaxData_T1256_2>(TaxData_T1256_2::kType); }
TaxData_T1005* CMBTaxManager::t1005() const { return kept<TaxData_T1005>(TaxData_T1005::kType); }
TaxData_T1294* CMBTaxManager::t1294() const { return kept<TaxData_T1294>(TaxData_T1294::kType); }
CTaxData_T1299* CMBTaxManager::t1299() const { return kept<CTaxData_T1299>(CTaxData_T1299::kType); }
// The cast gives null when there is no wizard or when it is of another class.
CWizData_MB* CMBTaxManager::manitobaWizard() const { return dynamic_cast<CWizData_MB*>(wizard()); }

// Needs MB479 to exist already; without it no default is set. Flags are only ever turned on: with
// a spouse, or with a null t1, the education and school flags keep the value they had.
void CMBTaxManager::SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5*)
{
    TaxData_MB_Credit* credit = mb479();
    if (!credit)
        return;
    credit->fld_bClaimPersonCredit = 1;
    // The property credits are the household's: a single person claims them by default.
    if (t1 && !t1->HasSpouse()) {
        credit->fld_bClaimEduCredit = 1;
        credit->fld_bClaimSchCredit = 1;
    }
}

// ---- amounts by line code ----

bool CMBTaxManager::getProvAmountClaimed(int lineCode, int& value)
{
    // Handled ahead of the table because the answer is a member flag of the credit form, turned
    // into 1 or 0. If MB479 is absent the result is false and value is untouched.
    if (lineCode == kSocialAssistanceCode) {
        TaxData_MB_Credit* credit = mb479();
        if (!credit)
            return false;
        value = credit->m_bSocialAssistance ? 1 : 0;
        return true;
    }
    // A code Manitoba does not answer leaves the value as it was.
    const int given = value;
    if (CProvPluginManager::getProvAmountClaimed(lineCode, value))
        return true;
    // Undoes anything the base lookup may have written before failing. A caller passing 7 with an
    // unknown code gets false and still holds 7.
    value = given;
    return false;
}

bool CMBTaxManager::getProvAmountClaimed(int lineCode, CString& value)
{
    // Unlike the integer overload, this one clears first, so a false return leaves an empty string
    // and not the caller's old text.
    value.clear();
    TaxData_MB_Credit* credit = mb479();
    if (lineCode != kSeparatedAddressCode || !credit)
        return false;
    value = credit->fld_6089.str();
    return true;
}

