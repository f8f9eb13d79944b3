#pragma once
#include "ProvPluginManager.h"

class CTaxData_T1284;
class CWizData_SK;
class TaxData_SK_Credit;
class TaxData_SK_RC360;
class TaxData_SK_Sch11;
class TaxData_SK_Sch12;
class TaxData_SK_Sch2;
class TaxData_SK_Tax;
class TaxData_T1237New;
class TaxData_T1279;

// The Saskatchewan plug-in's manager: Saskatchewan's tables (forms, brackets,
// amounts by line code) for the shared base, and the calculation hooks, spouse
// exchange, checks and summary of a Saskatchewan return (CSKTaxManager_Calc.cpp,
// _Checks.cpp, _Summary.cpp).
class CSKTaxManager : public CProvPluginManager
{
public:
    CSKTaxManager();

    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
    void SyncDepInfo(int formType, DependantInfoStruct* depInfo) override;
    void ReadDataFromWizards() override;
    void WriteDataToWizards() override;
    void CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3* sch3, TaxData_WS_D1* wsD1,
                                    TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11* sch11,
                                    TaxData_T1206New* t1206, const std::list<TaxData_T2209_2036*>& t2209,
                                    TaxData_T691New* t691, CTaxData_T1219* t1219) override;
    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* partner) override;
    void CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2* sch2, TaxData_Sch3* sch3,
                                   TaxData_Sch9* sch9, TaxData_T1206New* t1206,
                                   const std::list<TaxData_T2209_2036*>& t2209, TaxData_T691New* t691,
                                   CTaxData_T1219* t1219, TaxData_T2017New* t2017) override;
    void CalcProvCredit(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                        const std::list<TaxData_T2209_2036*>& t2209) override;
    void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5* sch5,
                  TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New* t691, TaxData_T1206New* t1206) override;
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner) override;
    void UpdateT1KST2203(TaxData_T1KSNew* t1ks, TaxData_T2203* t2203, TaxData_Sch5* sch5, TaxData_Sch9* sch9) override;
    bool IsNonRefTaxCreditAllUsed() override;

    TaxData_SK_Tax* sk428() const;
    TaxData_SK_Credit* activeFamilies() const;
    TaxData_SK_Sch2* skSch2() const;
    TaxData_SK_Sch11* skSch11() const;
    TaxData_SK_Sch12* skSch12() const;
    TaxData_T1237New* t1237() const;
    TaxData_T1279* t1279() const;
    CTaxData_T1284* t1284() const;
    TaxData_SK_RC360* rc360() const;
    CWizData_SK* skWizard() const;

private:
    void fillSchedule11(TaxData_T1206New* t1206);
    void fillSchedule2(TaxData_T1New& t1, TaxData_Sch2* sch2);
    void workSchedule2(TaxData_T1New& t1);
    void workT1237(TaxData_T1New& t1, TaxData_Sch3* sch3, TaxData_T2017New* t2017);
};
