#pragma once
#include "ProvPluginManager.h"

class CWizData_NB;
class TaxData_NB_Sch11;
class TaxData_NB_Sch12;
class TaxData_NB_Sch2;
class TaxData_NB_Tax;
class TaxData_T1258New;

// The New Brunswick plug-in's manager: New Brunswick's tables (forms, brackets,
// amounts by line code) for the shared base, and the calculation hooks, spouse
// exchanges, checks and summary lines of a New Brunswick return
// (NBTaxManager_Calc.cpp, _Checks.cpp, _Summary.cpp).
class NBTaxManager : public CProvPluginManager
{
public:
    NBTaxManager();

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

    TaxData_NB_Tax* nb428() const;
    TaxData_NB_Sch2* nbSch2() const;
    TaxData_NB_Sch11* nbSch11() const;
    TaxData_NB_Sch12* nbSch12() const;
    TaxData_T1258New* t1258() const;
    CWizData_NB* nbWizard() const;

private:
    void fillNB428(TaxData_NB_Tax& f, TaxData_T1New& t1, TaxData_WS_D1* wsD1, TaxData_Sch5* sch5,
                   TaxData_Sch9* sch9);
    void fillNBSchedule11(TaxData_Sch11* sch11, TaxData_T1206New* t1206);
    void fillNBSchedule2(TaxData_T1New& t1, TaxData_Sch2* sch2);
};
