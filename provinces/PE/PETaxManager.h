#pragma once
#include "ProvPluginManager.h"

class TaxData_PE_Tax;
class TaxData_PE_Sch2;
class TaxData_PE_Sch11;
class CWizData_PE;

// The Prince Edward Island plug-in's manager: the province's tables (forms,
// brackets, amounts by line code) for the shared base, and the calculation
// hooks (PETaxManager_Calc.cpp), checks and spouse exchanges
// (PETaxManager_Checks.cpp) and return summary (PETaxManager_Summary.cpp) of a
// Prince Edward Island return.
class PETaxManager : public CProvPluginManager
{
public:
    PETaxManager();

    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
    void ReadDataFromWizards() override;
    void WriteDataToWizards() override;
    void ExchangeDataBeforeCalc(bool wizardChanged, int changedType, TaxData_T1New* t1) override;
    void CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3* sch3, TaxData_WS_D1* wsD1,
                                    TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11* sch11,
                                    TaxData_T1206New* t1206, const std::list<TaxData_T2209_2036*>& t2209,
                                    TaxData_T691New* t691, CTaxData_T1219* t1219) override;
    void CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2* sch2, TaxData_Sch3* sch3,
                                   TaxData_Sch9* sch9, TaxData_T1206New* t1206,
                                   const std::list<TaxData_T2209_2036*>& t2209, TaxData_T691New* t691,
                                   CTaxData_T1219* t1219, TaxData_T2017New* t2017) override;
    void CalcProvCredit(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                        const std::list<TaxData_T2209_2036*>& t2209) override;
    void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager* partner) override;
    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* partner) override;
    void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager* partner) override;
    bool getProvAmountClaimed(int lineCode, double& value) override;
    bool getProvAmountClaimed(int lineCode, int& value) override;
    using CProvPluginManager::getProvAmountClaimed;
    void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5* sch5,
                  TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New* t691, TaxData_T1206New* t1206) override;
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner) override;
    bool AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11, std::list<CString>& messages) override;
    void UpdateT1KST2203(TaxData_T1KSNew* t1ks, TaxData_T2203* t2203, TaxData_Sch5* sch5, TaxData_Sch9* sch9) override;
    bool IsNonRefTaxCreditAllUsed() override;

    // The return summary's Prince Edward Island block, written by persistent name.
    void writeSummaryBlock(CTaxData_Form& summary);

    TaxData_PE_Tax* pe428() const;
    TaxData_PE_Sch2* peSch2() const;
    TaxData_PE_Sch11* peSch11() const;
    CWizData_PE* peWizard() const;

private:
    void fillPE428(TaxData_PE_Tax& f, TaxData_T1New& t1, TaxData_WS_D1* wsD1, TaxData_Sch5* sch5, TaxData_Sch9* sch9);
    void fillPESchedule11(TaxData_PE_Tax& f, TaxData_Sch11* sch11, TaxData_T1206New* t1206);
    void fillPESchedule2(TaxData_T1New& t1, TaxData_Sch2* sch2);
};
