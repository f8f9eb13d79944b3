// The province plug-ins' calculation hooks, forwarded to every loaded manager.
#include "CalcTrace.h"
#include "CProvincialTaxManager.h"
#include "MultiProvsTaxMgr.h"

void CMultiProvsTaxMgr::ExchangeDataBeforeCalc(bool wizardChanged, int changedType, TaxData_T1New* t1)
{
    CalcTrace::note("prov.ExchangeDataBeforeCalc");
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->ExchangeDataBeforeCalc(wizardChanged, changedType, t1);
}

void CMultiProvsTaxMgr::CalcLoggingCredit(TaxData_T1New* t1)
{
    CalcTrace::note("prov.CalcLoggingCredit");
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->CalcLoggingCredit(t1);
}

void CMultiProvsTaxMgr::CalcProvTax_BeforeExchData(TaxData_T1New* t1, const ProvinceHookForms& f)
{
    CalcTrace::note("prov.CalcProvTax_BeforeExchData");
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->CalcProvTax_BeforeExchData(t1, f.sch2, f.sch3, f.wsD1, f.sch5, f.sch9, f.sch11, f.t1206,
                                          f.t2209, f.t691, f.t1219);
}

void CMultiProvsTaxMgr::CalcProvTax_AfterExchData(TaxData_T1New* t1, const ProvinceHookForms& f)
{
    CalcTrace::note("prov.CalcProvTax_AfterExchData");
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->CalcProvTax_AfterExchData(t1, f.t2203, f.sch2, f.sch3, f.sch9, f.t1206, f.t2209, f.t691,
                                         f.t1219, f.t2017);
}

void CMultiProvsTaxMgr::CalcProvCredit(TaxData_T1New* t1, const ProvinceHookForms& f)
{
    CalcTrace::note("prov.CalcProvCredit");
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->CalcProvCredit(t1, f.t2203, f.sch5, f.t2209);
}

void CMultiProvsTaxMgr::WriteDataToWizards()
{
    CalcTrace::note("prov.WriteDataToWizards");
    for (CProvincialTaxManager* m : m_managers)
        if (m)
            m->WriteDataToWizards();
}

#define QL_COUPLE_FORWARDER(Name)                                                   \
    void CMultiProvsTaxMgr::Name(CMultiProvsTaxMgr* partner)                        \
    {                                                                               \
        CalcTrace::note("prov." #Name);                                             \
        for (int p = 0; p <= kProvinceCount; ++p)                                   \
            if (CProvincialTaxManager* m = m_managers[p])                           \
                m->Name(partner ? partner->partnerManager(p) : nullptr);                        \
    }

QL_COUPLE_FORWARDER(ExchangeCoupledInfoAfterCalcTaxableIncome)
QL_COUPLE_FORWARDER(ExchangeCoupledInfoForProvTax_MainlyS2)
QL_COUPLE_FORWARDER(ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption)
#undef QL_COUPLE_FORWARDER

bool CMultiProvsTaxMgr::getProvAmountClaimed(int lineCode, double& value)
{
    if (m_mainProvince < 0 || m_mainProvince > kProvinceCount || !m_managers[m_mainProvince])
        return false;
    return m_managers[m_mainProvince]->getProvAmountClaimed(lineCode, value);
}

void CMultiProvsTaxMgr::GetIncomeThresholds(std::list<double>& out)
{
    if (CProvincialTaxManager* m = getModeOneProvMgr())
        m->GetIncomeThresholds(out);
}

bool CMultiProvsTaxMgr::IsNonRefTaxCreditAllUsed()
{
    CProvincialTaxManager* m = getModeOneProvMgr();
    return m ? m->IsNonRefTaxCreditAllUsed() : false;
}

CProvincialTaxManager* CMultiProvsTaxMgr::partnerManager(int province) const
{
    if (province >= 0 && province <= kProvinceCount && m_managers[province])
        return m_managers[province];
    return getModeOneProvMgr();
}
