#pragma once
#include "ProvPluginManager.h"

class TaxData_BC_Tax;
class TaxData_BC_Credit;
class TaxData_BC_Sch2;
class TaxData_BC_Sch11;
class TaxData_BC_Sch12;
class CTaxData_T1231;
class TaxData_T1356;
class CTaxData_BC_T1014;
class CTaxData_BC_T1014_1;
class TaxData_T1014_2;
class CWizData_BC;

// The British Columbia plug-in's manager: British Columbia's tables (forms,
// brackets, amounts by line code) for the shared base, and the calculation
// hooks (CBCTaxManager_Calc.cpp), checks and spouse exchange
// (CBCTaxManager_Checks.cpp) and return summary (CBCTaxManager_Summary.cpp)
// of a British Columbia return.
class CBCTaxManager : public CProvPluginManager
{
public:
    CBCTaxManager();

    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
    void ReadDataFromWizards() override;
    void WriteDataToWizards() override;
    void ExchangeDataBeforeCalc(bool wizardChanged, int changedType, TaxData_T1New* t1) override;
    void CalcLoggingCredit(TaxData_T1New* t1) override;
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
    using CProvPluginManager::getProvAmountClaimed;
    void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5* sch5,
                  TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New* t691, TaxData_T1206New* t1206) override;
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner) override;
    bool AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11, std::list<CString>& messages) override;
    void UpdateT1KST2203(TaxData_T1KSNew* t1ks, TaxData_T2203* t2203, TaxData_Sch5* sch5, TaxData_Sch9* sch9) override;
    bool IsNonRefTaxCreditAllUsed() override;

    // The return summary's British Columbia block, written by persistent name.
    void writeSummaryBlock(CTaxData_Form& summary);

    TaxData_BC_Tax* bc428() const;
    TaxData_BC_Credit* bc479() const;
    TaxData_BC_Sch2* bcSch2() const;
    TaxData_BC_Sch11* bcSch11() const;
    TaxData_BC_Sch12* bcSch12() const;
    CTaxData_T1231* t1231() const;
    TaxData_T1356* t1356() const;
    CTaxData_BC_T1014* t1014() const;
    CTaxData_BC_T1014_1* t1014_1() const;
    TaxData_T1014_2* t1014_2() const;
    CWizData_BC* bcWizard() const;

private:
    void fillBC428(TaxData_BC_Tax& f, TaxData_T1New& t1, TaxData_WS_D1* wsD1, TaxData_Sch5* sch5, TaxData_Sch9* sch9);
    void fillBCSchedule11(TaxData_Sch11* sch11, TaxData_T1206New* t1206);
    void fillBCSchedule2(TaxData_T1New& t1, TaxData_Sch2* sch2);
    void fillBC479(TaxData_BC_Credit& credit, const TaxData_T1New& t1);
    bool isParent() const;
};
