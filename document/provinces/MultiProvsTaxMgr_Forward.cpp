// How the person's province plug-ins are asked outside the calculation steps:
// which managers answer and how their answers combine.
#include "MultiProvsTaxMgr.h"
#include "CProvincialTaxManager.h"
#include "FormCatalog.h"
#include "Prompt.h"

namespace {
const QString kWarningTitle = QStringLiteral("Quillora Warning Message");
}

CProvincialTaxManager* CMultiProvsTaxMgr::mainProvinceMgr() const
{
    for (CProvincialTaxManager* m : m_managers)
        if (m && m->getProvince() == m_mainProvince)
            return m;
    return nullptr;
}

int CMultiProvsTaxMgr::ActivateForm(ENUMTYPE_FORM type, unsigned int* flags, std::list<BaseTaxPage*>& pages)
{
    const int province = FormCatalog::formProvince(type);
    if (province == PROV_NONE)
        return 0;
    CProvincialTaxManager* m = getProvMgr(province, false);
    return m ? m->ActivateForm(type, flags, pages) : 0;
}

void CMultiProvsTaxMgr::ReadDataFromWizards()
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->ReadDataFromWizards();
}

int CMultiProvsTaxMgr::beforeCalcFormData(int formType, CTaxData_Form* form)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->beforeCalcFormData(formType, form);
    return 0;
}

int CMultiProvsTaxMgr::afterCalcFormData(int formType, CTaxData_Form* form)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->afterCalcFormData(formType, form);
    return 0;
}

void CMultiProvsTaxMgr::CalcBenefit(bool first, TaxData_T1New* t1, const ProvinceHookForms& f)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->CalcBenefit(first, t1, f.t1ks);
}

int CMultiProvsTaxMgr::IsEligibleForElectronicFile()
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            if (const int reason = m->IsEligibleForElectronicFile())
                return reason;
    return 0;
}

bool CMultiProvsTaxMgr::getProvAmountClaimed(int lineCode, int& value)
{
    CProvincialTaxManager* m = mainProvinceMgr();
    return m ? m->getProvAmountClaimed(lineCode, value) : false;
}

bool CMultiProvsTaxMgr::getProvAmountClaimed(int lineCode, CString& value)
{
    CProvincialTaxManager* m = mainProvinceMgr();
    return m ? m->getProvAmountClaimed(lineCode, value) : false;
}

bool CMultiProvsTaxMgr::setProvAmountClaimed(int lineCode, double value)
{
    CProvincialTaxManager* m = mainProvinceMgr();
    return m ? m->setProvAmountClaimed(lineCode, value) : false;
}

void CMultiProvsTaxMgr::Validate(std::list<CString>& messages, TaxData_T1New* t1, const ProvinceHookForms& f)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->Validate(messages, t1, f.sch2, f.sch5, f.sch9, f.sch11, f.t691, f.t1206);
}

void CMultiProvsTaxMgr::ValidateWithCoupled(std::list<CString>& messages, CMultiProvsTaxMgr* partner)
{
    CProvincialTaxManager* own = getModeOneProvMgr();
    if (!own)
        return;
    own->ValidateWithCoupled(messages, partner ? partner->getModeOneProvMgr() : nullptr);
}

bool CMultiProvsTaxMgr::AnyMsgBeforeNetfile(TaxData_T1New* t1, const ProvinceHookForms& f)
{
    std::list<CString> warnings;
    warningsBeforeFiling(t1, f, warnings);
    for (const CString& text : warnings)
        if (PromptService::instance().ask(PromptService::Question, kWarningTitle, text, nullptr) != PromptService::Yes)
            return false;
    return true;
}

void CMultiProvsTaxMgr::warningsBeforeFiling(TaxData_T1New* t1, const ProvinceHookForms& f, std::list<CString>& out)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->AnyMsgBeforeNetfile(t1, f.sch11, out);
}

void CMultiProvsTaxMgr::UpdateT1KST2203(const ProvinceHookForms& f)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->UpdateT1KST2203(f.t1ks, f.t2203, f.sch5, f.sch9);
}
