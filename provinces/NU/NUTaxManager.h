#pragma once
#include "ProvPluginManager.h"

class TaxData_NU_Tax;
class TaxData_NU_Credit;
class TaxData_NU_Sch2;
class TaxData_NU_Sch11;

// The Nunavut plug-in's manager: Nunavut's tables (forms, brackets, amounts by
// line code) for the shared base, and the calculation hooks, the spouse
// exchange, the checks and the summary lines of a Nunavut return
// (NUTaxManager_Calc.cpp, _Checks.cpp, _Summary.cpp). Every hook passes over a
// return that holds no NU428.
class NUTaxManager : public CProvPluginManager
{
public:
    NUTaxManager();

    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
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
    void UpdateT1KST2203(TaxData_T1KSNew* t1ks, TaxData_T2203* t2203, TaxData_Sch5* sch5, TaxData_Sch9* sch9) override;
    void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5* sch5,
                  TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New* t691, TaxData_T1206New* t1206) override;
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner) override;
    bool AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11, std::list<CString>& messages) override;
    bool IsNonRefTaxCreditAllUsed() override;

    TaxData_NU_Tax* nu428() const;
    TaxData_NU_Credit* nuCredit() const;
    TaxData_NU_Sch2* nuSch2() const;
    TaxData_NU_Sch11* nuSch11() const;

private:
    void fillFromReturn(TaxData_NU_Tax& f, TaxData_T1New& t1, TaxData_WS_D1* wsD1, TaxData_Sch5* sch5,
                        TaxData_Sch9* sch9);
    void fillNunavutSchedule11(TaxData_NU_Tax& f, TaxData_Sch11* sch11, TaxData_T1206New* t1206);
    void fillNunavutSchedule2(TaxData_T1New& t1, TaxData_Sch2* sch2);
};
