/*
 * Keeps the forms and interviews of a return in step with its province. A plug-in supplies the
 * provincial ones, so the province is set and the plug-in loaded before they are created, and they
 * are freed before the plug-in is replaced. New returns, loaded returns and a change of province
 * all add their default forms from the same catalog rows, and a form already present is reused.
 */
#include "IndividualTaxData.h"
#include "TaxTypes.h"
#include "FormCatalog.h"
#include "TaxDataForm.h"
#include "TaxData_T1New.h"
#include "schedules/TaxData_Sch5.h"
#include <memory>

// False only when a supported province's plug-in cannot be had; readRecord then gives up loading.
bool IndividualTaxData::loadProvincePlugin()
{
    if (!FormCatalog::isProvinceSupported(province)) {
        // No plug-in for this province (Quebec, none): federal forms only.
        provMgr.killAll();
        return true;
    }
    return provMgr.getProvMgr(province, true) != nullptr;
}

void IndividualTaxData::DoSthAfterReading()
{
    if (!HasForm(FORM_T1))
        return;
    MakeSureSomeFormsExist(1, province);
    for (int w = TAXWIZARD_GENERAL; w <= TAXWIZARD_PROVINCIAL; ++w)
        if (FormCatalog::wizardCreatedByDefault(w))
            GetWizData(ENUMTYPE_TAXWIZARD(w), true);
}

// Bit 1 of mode adds the T183.
void IndividualTaxData::MakeSureSomeFormsExist(int mode, int prov)
{
    GetFormData(FORM_T1KS, 0, true);
    GetFormData(FORM_T1, 0, true);
    // The HasForm test makes this a one-time copy: later calls leave the filed summary as it was,
    // even if the current one has changed since.
    if (IsFormNeeded(FORM_T1KS_REFILED) && !HasForm(FORM_T1KS_REFILED)) {
        // The summary as filed, kept for the re-filed return.
        CTaxData_Form* summary = GetFormData(FORM_T1KS, 0, false);
        CTaxData_Form* filed = GetFormData(FORM_T1KS_REFILED, 0, true);
        if (summary && filed)
            *filed = *summary;
    }
    if (mode & 1)
        GetFormData(FORM_T183, 0, true);
    CreateFormsCalledForBySlips();
    for (const FormCatalog::ProvinceFormRow& row : FormCatalog::provinceForms(prov))
        if (row.createdByDefault)
            GetFormData(ENUMTYPE_FORM(row.type), 0, true);
}

void IndividualTaxData::GetS11FormData()
{
    GetFormData(FORM_SCH11, 0, true);
    // The catalog gives 0 when the province has no such schedule of its own.
    if (const int provincial = FormCatalog::provincialSchedule11(province))
        GetFormData(ENUMTYPE_FORM(provincial), 0, true);
}

void IndividualTaxData::GetS2FormData()
{
    GetFormData(FORM_SCH2, 0, true);
    if (const int provincial = FormCatalog::provincialSchedule2(province))
        GetFormData(ENUMTYPE_FORM(provincial), 0, true);
}

// The order matters: free the old forms and interview, switch the plug-in, then create the new
// province's defaults.
void IndividualTaxData::ChangeProvince(ENUMTYPE_PROVINCE from, ENUMTYPE_PROVINCE to)
{
    province = to;
    // The old province's forms go while its plug-in can still free them. A form
    // no federal creator knows can only have come from a plug-in.
    auto isOldProvincial = [this, from](STRUCT_FORMDATA_ITEM_2004* item) {
        if (!item->data)
            return false;
        if (FormCatalog::formProvince(item->type) == from)
            return true;
        // The probe exists only to see whether the federal creator knows the type, and is freed at
        // once. This catches plug-in forms the catalog does not list under the old province.
        std::unique_ptr<CTaxData_Form> probe(AllocFedFormData(ENUMTYPE_FORM(item->type)));
        return !probe;
    };
    for (auto it = forms.begin(); it != forms.end();) {
        if (!isOldProvincial(*it)) {
            ++it;
            continue;
        }
        // The item leaves the list before its form is freed, so a lookup cannot reach a freed
        // form. erase returns the next position, which keeps the walk valid.
        STRUCT_FORMDATA_ITEM_2004* item = *it;
        it = forms.erase(it);
        formsChanged();
        freeFormObject(item->data, true);
        delete item;
    }
    // The provincial interview belongs to the old plug-in as well.
    bool hadProvincialWizard = false;
    for (auto it = wizards.begin(); it != wizards.end();) {
        if ((*it)->type != TAXWIZARD_PROVINCIAL) {
            ++it;
            continue;
        }
        // The plug-in frees its interview data once, before the first entry is deleted. The flag
        // also decides whether the new province gets an interview at the end.
        if (!hadProvincialWizard)
            provMgr.FreeWizardData();
        hadProvincialWizard = true;
        delete *it;
        it = wizards.erase(it);
    }
    provMgr.setMainProvince(to);
    loadProvincePlugin();
    for (const FormCatalog::ProvinceFormRow& row : FormCatalog::provinceForms(to))
        if (row.createdByDefault)
            GetFormData(ENUMTYPE_FORM(row.type), 0, true);
    if (hadProvincialWizard)
        GetWizData(TAXWIZARD_PROVINCIAL, true);
}

void IndividualTaxData::NewData(ENUMTYPE_PROVINCE prov, const CString& first, const CString& last,
                                const CString& sin, const QDate& birth, ENUMTYPE_MARITAL_STATUS status,
                                const CString& spouseFirst, const CString& spouseLast,
                                const CString& spouseSin, const QDate& spouseBirth, bool coupledReturn)
{
    fileVersion = kCurrentFileVersion;
    province = prov;
    coupled = coupledReturn;
    provMgr.setMainProvince(prov);
    loadProvincePlugin();
    MakeSureSomeFormsExist(1, prov);
    if (TaxData_T1New* t = t1()) {
        t->fld_DOB = birth;
        t->fld_LastName = last;
        t->fld_FirstName = first;
        t->fld_Province = FormCatalog::provinceName(prov);
        t->fld_SinNum = sin;
        t->fld_nMaritalStatus = int(status);
        // Spouse details passed in for any other status are not stored.
        if (status == MARITAL_MARRIED || status == MARITAL_COMMONLAW) {
            t->fld_SinNumOfSpouse = spouseSin;
            t->fld_FirstNameOfSpouse = spouseFirst;
            t->fld_LastNameOfSpouse = spouseLast;
            t->fld_DOBSpouse = spouseBirth;
        }
    }
    for (int w = TAXWIZARD_GENERAL; w <= TAXWIZARD_PROVINCIAL; ++w)
        if (FormCatalog::wizardCreatedByDefault(w))
            GetWizData(ENUMTYPE_TAXWIZARD(w), true);
    // Defaults come last because they depend on the T1 filled in above, and the provincial step on
    // the Schedule 5 this call may create.
    SetTaxReturnDefaultValues();
    provMgr.SetTaxReturnDefaultValues(t1(), sch5());
}

void IndividualTaxData::SetTaxReturnDefaultValues()
{
    TaxData_T1New* t = t1();
    if (!t)
        return;
    // Schedule 5 is created only for someone who can claim a spouse, with the claim ticked from
    // the start.
    if (t->CanClaimSpouse()) {
        GetFormData(FORM_SCH5, 0, true);
        if (TaxData_Sch5* s5 = sch5())
            s5->fld_ws_303_apply = 1;
    } else {
        t->fld_ws_30499_overwrite = 0;
    }
}
