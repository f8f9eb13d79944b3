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

void CMultiProvsTaxMgr::CalcBenefit(bool first, TaxData_T1New* t1, TaxData_T1KSNew* t1ks)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->CalcBenefit(first, t1, t1ks);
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

void CMultiProvsTaxMgr::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2,
                                 TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11* sch11,
                                 TaxData_T691New* t691, TaxData_T1206New* t1206)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->Validate(messages, t1, sch2, sch5, sch9, sch11, t691, t1206);
}

void CMultiProvsTaxMgr::ValidateWithCoupled(std::list<CString>& messages, CMultiProvsTaxMgr* partner)
{
    CProvincialTaxManager* own = getModeOneProvMgr();
    if (!own)
        return;
    own->ValidateWithCoupled(messages, partner ? partner->getModeOneProvMgr() : nullptr);
}

bool CMultiProvsTaxMgr::AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11)
{
    for (CProvincialTaxManager* m : m_managers) {
        if (!m)
            continue;
        std::list<CString> warnings;
        m->AnyMsgBeforeNetfile(t1, sch11, warnings);
        for (const CString& text : warnings)
            if (PromptService::instance().ask(PromptService::Question, kWarningTitle, text, nullptr)
                != PromptService::Yes)
                return false;
    }
    return true;
}

void CMultiProvsTaxMgr::UpdateT1KST2203(TaxData_T1KSNew* t1ks, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                        TaxData_Sch9* sch9)
{
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->UpdateT1KST2203(t1ks, t2203, sch5, sch9);
}
