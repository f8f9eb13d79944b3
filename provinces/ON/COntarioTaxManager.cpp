/*
 * Describes Ontario to the shared provincial base and links the interview to the benefit form. The
 * constructor hands the base one set of tables: forms with their factories, brackets, and the form
 * field behind a line code. The accessors then fetch the forms a return holds by their kType, and
 * give null where there is none. The three overrides run the base version first and then adjust
 * ON-BEN or the interview, so the Ontario values are the last ones written.
 */
#include "COntarioTaxManager.h"
#include "OntarioFigures.h"
#include "pages/OntarioPageFigures.h"
#include "OntarioStoredForms.h"
#include "ProvChecks.h"
#include "TaxData_ON428_A.h"
#include "TaxData_ON479_A.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch12.h"
#include "TaxData_ON_Tax.h"
#include "TaxData_T1New.h"
#include "schedules/TaxData_Sch5.h"

namespace {

ProvPluginTables ontarioTables()
{
    // Rows are filled by position, and three bools stand side by side, so two swapped values would
    // still compile. The ON479 row, for example, reads true, false, false, 0: created by default,
    // not addable, takes no dependants, no federal twin.
    ProvPluginTables t;
    // type, title, subject, created by default, addable, receives dependants, federal twin
    t.forms = {
        {TaxData_ON_Tax::kType, "ON428", "Ontario Tax", true, false, true, 0, &makeForm<TaxData_ON_Tax>},
        {TaxData_ON_Credit::kType, "ON479", "Ontario Credits", true, false, false, 0, &makeForm<TaxData_ON_Credit>},
        {TaxData_ON_Sch2::kType, "ON Schedule 2", "Ontario Amounts Transferred From Your Spouse or Common-Law Partner",
         false, true, false, FORM_SCH2, &makeForm<TaxData_ON_Sch2>},
        {TaxData_ON_Sch11::kType, "ON Schedule 11", "Ontario Tuition and Education Amounts", false, true, false, FORM_SCH11,
         &makeForm<TaxData_ON_Sch11>},
        {CTaxData_T1219ON::kType, "T1219-ON", "Ontario Minimum Tax Carryover", false, true, false, 0,
         &makeForm<CTaxData_T1219ON>},
        {CTaxData_T1221::kType, "T1221", "Ontario Focused Flow-Through Share Resource Expenses", false, true, false, 0,
         &makeForm<CTaxData_T1221>},
        {TaxData_ON_BEN::kType, "ON-BEN",
         "Ontario Trillium Benefit and Ontario Senior Homeowners' Property Tax Grant", false, true, false, 0,
         &makeForm<TaxData_ON_BEN>},
        // Ended with 2016: loads from a stored return, never offered.
        {TaxData_ON_Sch12::kType, "ON Schedule 12", "Ontario Healthy Homes Renovation Expenses (ended with 2016)",
         false, false, false, 0, &makeForm<TaxData_ON_Sch12>},
        // Every resident's return works the low-income credit (line 85).
        {TaxData_ON428_A::kType, "ON428-A", "Ontario Low-income Individuals and Families Tax Credit", true, false,
         false, 0, &makeForm<TaxData_ON428_A>},
        {TaxData_ON479_A::kType, "ON479-A", "Ontario Childcare Access and Relief from Expenses (CARE) Tax Credit",
         false, true, false, 0, &makeForm<TaxData_ON479_A>},
    };
    t.brackets.assign(OntarioFigures::kBrackets.begin(), OntarioFigures::kBrackets.end());
    // Child care expenses (T778) bring the CARE schedule along.
    t.pairs = {{13, TaxData_ON479_A::kType}};
    constexpr int on428 = TaxData_ON_Tax::kType;
    // Fields are named by text, so the compiler won't catch a field renamed on the form but not
    // here. A dotted name reaches into a worksheet: code 583302 leads to fld_child2 within
    // fld_ws58330.
    t.amounts = {
        {5804, on428, "fld_5804"},
        {5808, on428, "fld_AgeAmount"},
        {5824, on428, "fld_5824"},
        {5824269, on428, "fld_5824_rc269"},
        {5828, on428, "fld_5828"},
        {5829, on428, "fld_5829"},
        {5832, on428, "fld_5832"},
        {5833, on428, "fld_5833"},
        {5836, on428, "fld_5836"},
        {5844, on428, "fld_DisabilityAmt"},
        {5856, on428, "fld_5856"},
        {583301, on428, "fld_ws58330.fld_child1"},
        {583302, on428, "fld_ws58330.fld_child2"},
        {583303, on428, "fld_ws58330.fld_child3"},
        {583304, on428, "fld_ws58330.fld_child4"},
        {583305, on428, "fld_ws58330.fld_child5"},
        {583306, on428, "fld_ws58330.fld_child6"},
        {11001, TaxData_ON_Sch11::kType, "fld_1", true},
    };
    // Two of these fields are also set in code below: fld_OEPTC_apply by the default values, and
    // fld_6108 by the interview's separation answer.
    t.flags = {
        {61020, TaxData_ON_BEN::kType, "fld_OEPTC_apply", false, true},
        {61080, TaxData_ON_BEN::kType, "fld_6108"},
        {60890, TaxData_ON_Sch12::kType, "fld_6089", false, true},
    };
    // Must stay the type that ontarioWizard() casts to; with another type the cast gives null and
    // the separation answer is skipped both ways.
    t.makeWizard = &makeForm<CWizData_Ontario>;
    t.pageFigures = &OntarioPages::fillFigures;
    t.disabilityClaim = {on428, "fld_5844.fld_ws5844_claim"};
    t.checks.adoption = {"fld_313", on428, "fld_5833",
                         "You must claim adoption credit at field 31300 of T1 and field 58330 on page 1 of ON Tax at "
                         "the same time."};
    t.spouseAmountClaim = {on428, "fld_bclaimspouseamount"};
    t.summarySchedule2.line59090 = nullptr;
    // Lines 59140 to 59200 as 0, and the unused tuition carried forward.
    t.summarySchedule11 = {nullptr, nullptr, nullptr, nullptr, "fld_16"};
    t.checks.coupleAdoptionMax = OntarioFigures::kAdoptionCoupleMax;
    return t;
}

} // namespace

COntarioTaxManager::COntarioTaxManager() : Prov428Manager(PROV_ON, ontarioTables(), OntarioFigures::kCredits) {}

// Null when the return lacks the form, which is normal for those the table doesn't create by
// default, so test the result before using it.
TaxData_ON428_A* COntarioTaxManager::on428A() const { return kept<TaxData_ON428_A>(TaxData_ON428_A::kType); }
TaxData_ON_Credit* COntarioTaxManager::on479() const { return kept<TaxData_ON_Credit>(TaxData_ON_Credit::kType); }
TaxData_ON479_A* COntarioTaxManager::on479A() const { return kept<TaxData_ON479_A>(TaxData_ON479_A::kType); }
TaxData_ON_BEN* COntarioTaxManager::onBen() const { return kept<TaxData_ON_BEN>(TaxData_ON_BEN::kType); }
TaxData_ON_Sch11* COntarioTaxManager::onSch11() const { return kept<TaxData_ON_Sch11>(TaxData_ON_Sch11::kType); }
TaxData_ON_Sch12* COntarioTaxManager::onSch12() const { return kept<TaxData_ON_Sch12>(TaxData_ON_Sch12::kType); }
CTaxData_T1221* COntarioTaxManager::t1221() const { return kept<CTaxData_T1221>(CTaxData_T1221::kType); }
CWizData_Ontario* COntarioTaxManager::ontarioWizard() const { return dynamic_cast<CWizData_Ontario*>(wizard()); }

void COntarioTaxManager::SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5)
{
    // The base goes first, so the choice below overrides whatever it set. With a spouse, without a
    // T1 or without ON-BEN, the base's result stands.
    Prov428Manager::SetTaxReturnDefaultValues(t1, sch5);
    // A single person applies for the energy and property tax credit by default.
    if (TaxData_ON_BEN* ben = onBen())
        if (t1 && !t1->HasSpouse())
            ben->fld_OEPTC_apply = 1;
}

// The interview's table copies its answers; a separation also sets or clears
// the spouse's address line of ON-BEN.
void COntarioTaxManager::ReadDataFromWizards()
{
    // Runs before the separation step, which therefore has the last word on fld_6108.
    CProvPluginManager::ReadDataFromWizards();
    CWizData_Ontario* wiz = ontarioWizard();
    TaxData_ON_BEN* ben = onBen();
    if (!wiz || !ben)
        return;
    if (wiz->fld_wizSeparated.isChecked()) {
        ben->fld_6108 = 1;
        // Only a blank address gets the prompt, so one already typed survives repeated reads of
        // the interview.
        if (ben->fld_AddrF6108.IsEmptyIfRemoveBlank())
            ben->fld_AddrF6108 = "enter spouse's address";
    } else {
        // Clearing the tick also drops a typed address; ticking it again later starts from the
        // prompt.
        ben->fld_6108 = 0;
        ben->fld_AddrF6108 = "";
    }
}

// The way back: the tick is restored from fld_6108, while the address stays on ON-BEN alone.
// Without that form the tick keeps what the base call left.
void COntarioTaxManager::WriteDataToWizards()
{
    CProvPluginManager::WriteDataToWizards();
    if (CWizData_Ontario* wiz = ontarioWizard())
        if (TaxData_ON_BEN* ben = onBen())
            wiz->fld_wizSeparated = ben->fld_6108.value();
}

