#pragma once
#include "ProvPluginManager.h"

class TaxData_NT_Tax;
class TaxData_NT_Credit;
class TaxData_NT_Sch2;
class TaxData_NT_Sch11;

// The Northwest Territories plug-in's manager: the territory's tables (forms,
// brackets, amounts by line code) for the shared base, and the calculation
// hooks (NTTaxManager_Calc.cpp), the spouse exchange and checks
// (NTTaxManager_Checks.cpp) and the return summary (NTTaxManager_Summary.cpp)
// of a Northwest Territories return. The territory has no interview of its own.
class NTTaxManager : public CProvPluginManager
{
public:
    NTTaxManager();

    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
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

    TaxData_NT_Tax* nt428() const;
    TaxData_NT_Credit* nt479() const;
    TaxData_NT_Sch2* ntSch2() const;
    TaxData_NT_Sch11* ntSch11() const;

private:
    void fillFromReturn(TaxData_NT_Tax& f, TaxData_T1New& t1, TaxData_WS_D1* wsD1, TaxData_Sch5* sch5,
                        TaxData_Sch9* sch9);
    void fillSchedule11(TaxData_NT_Tax& f, TaxData_Sch11* sch11, TaxData_T1206New* t1206);
    void fillSchedule2(TaxData_T1New& t1, TaxData_Sch2* sch2);
};
