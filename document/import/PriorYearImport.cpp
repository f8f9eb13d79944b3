// Turning last year's return into the start of this year's.
#include "PriorYearImport.h"
#include "FamilyTaxData.h"
#include "TaxTypes.h"
#include "FormCatalog.h"
#include "TaxData_T1New.h"
#include "notes/TaxData_TaxNote.h"

namespace {

// Forms that never carry into the new year.
constexpr int kAlwaysDropped[] = {FORM_SCH8_FORMER, FORM_RETIRED_34, FORM_ON_T1219, FORM_AB_T79, FORM_MB_T4164,
                                  FORM_MB_T1005, FORM_NU_T1317, FORM_RETIRED_141, FORM_T1KS_REFILED};
constexpr double kMargin = 0.009;

bool alwaysDropped(int type)
{
    for (int t : kAlwaysDropped)
        if (t == type)
            return true;
    return false;
}

} // namespace

CFamilyTaxData* PriorYearImport::readFile(const CString& path, int& result)
{
    return CFamilyTaxData::serializeFromFile(path, result);
}

void IndividualTaxData::Build2003DataTo2004(STRUCT_IMPORT_LASTYEAR_PARAM* options)
{
    if (!options || (!HasForm(FORM_T1) && !HasForm(FORM_T1KS_ALONE)))
        return;
    CTaxData_Form* summary = GetFormData(FORM_T1KS, 0, true);
    CTaxData_Form* lastSummary = GetFormData(FORM_T1KS_LASTYEAR, 0, true);
    if (summary && lastSummary)
        *lastSummary = *summary;

    std::list<CTaxData_Form*> dropped;
    int newSchedule8s = 0;
    for (STRUCT_FORMDATA_ITEM_2004* item : forms) {
        CTaxData_Form* form = item->data;
        if (!form)
            continue;
        if (!options->keepFormsWithoutCarryForward && !form->ShouldBeImported(1, ENUMTYPE_PROVINCE(province))) {
            dropped.push_back(form);
        } else if (alwaysDropped(form->type())) {
            dropped.push_back(form);
        } else if (item->type == FORM_RC381) {
            dropped.push_back(form);
            ++newSchedule8s;
        } else if (item->type != FORM_T1KS_LASTYEAR) {
            const bool copy = options->copyAllOldData
                              || (FormCatalog::isSelfEmploymentStatement(item->type) && options->includeSelfEmployment);
            form->ChangeToNewYearData(copy);
        }
    }
    for (CTaxData_Form* form : dropped)
        RemoveFormData(form, true, false);
    for (int i = 0; i < newSchedule8s; ++i)
        if (CTaxData_Form* sch8 = AllocFedFormData(FORM_SCH8))
            forms.push_back(new STRUCT_FORMDATA_ITEM_2004(FORM_SCH8, GetNextUniqueID(), 0, sch8));
    formsChanged();

    if (TaxData_T1New* t = t1())
        if (t1mUnusedAmount >= kMargin)
            t->fld_219A = t1mUnusedAmount;

    if (options->keepFormsWithoutCarryForward) {
        for (STRUCT_SLIPDATA_ITEM_2004* item : slips)
            if (item->data)
                item->data->ChangeToNewYearData(options->copyAllOldData != 0);
    } else {
        while (!slips.empty())
            RemoveSlipData(slips.front()->data);
    }
    if (!options->keepNotes)
        while (!notes.empty())
            RemoveNoteData(notes.front()->data);
}

void CFamilyTaxData::Build2003DataTo2004(STRUCT_IMPORT_LASTYEAR_PARAM* options)
{
    const bool couple = IsCoupledReturn();
    primary()->Build2003DataTo2004(options);
    if (couple) {
        spouse()->Build2003DataTo2004(options);
        return;
    }
    if (!options || !options->makeCoupled)
        return;
    IndividualTaxData* me = primary();
    me->SetMaritalStatus(MARITAL_MARRIED);
    me->SetCoupledReturn(true);
    spouse()->NewData(ENUMTYPE_PROVINCE(me->province), me->GetSpouseFirstName(), me->GetSpouseLastName(),
                      me->GetSpouseSIN(), me->GetSpouseDOB(), MARITAL_MARRIED, me->GetFirstName(),
                      me->GetLastName(), me->GetSIN(), me->GetDOB(), true);
}
