#pragma once
#include "ProvPluginManager.h"

class TaxData_AB_Tax;
class TaxData_AB_Sch2;
class TaxData_AB_Sch11;
class CTaxData_T79;
class CWizData_AB;

// The Alberta plug-in's manager: Alberta's tables (forms, brackets, amounts by
// line code) for the shared base, and the calculation hooks, the spouse
// exchange and the checks of an Alberta return (CABTaxManager_Calc.cpp,
// _Checks.cpp, _Summary.cpp). Alberta has no provincial credit form: line
// 47900 is left as it is.
class CABTaxManager : public CProvPluginManager
{
public:
    CABTaxManager();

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
    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* partner) override;
    void UpdateT1KST2203(TaxData_T1KSNew* t1ks, TaxData_T2203* t2203, TaxData_Sch5* sch5, TaxData_Sch9* sch9) override;
    void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5* sch5,
                  TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New* t691, TaxData_T1206New* t1206) override;
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner) override;
    // Alberta has no warning before filing.
    bool AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11*, std::list<CString>&) override { return true; }
    bool IsNonRefTaxCreditAllUsed() override;

    TaxData_AB_Tax* ab428() const;
    TaxData_AB_Sch2* abSch2() const;
    TaxData_AB_Sch11* abSch11() const;
    CTaxData_T79* t79() const;
    CWizData_AB* albertaWizard() const;

private:
    void fillFromReturn(TaxData_AB_Tax& f, TaxData_T1New& t1, TaxData_WS_D1* wsD1, TaxData_Sch5* sch5,
                        TaxData_Sch9* sch9, TaxData_T1206New* t1206);
    void fillAlbertaSchedule11(TaxData_AB_Tax& f, TaxData_T1206New* t1206);
    void fillAlbertaSchedule2(TaxData_T1New& t1, TaxData_Sch2* sch2);
};
