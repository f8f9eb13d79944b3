#pragma once
#include "ProvPluginManager.h"

class TaxData_ON_Tax;
class TaxData_ON428_A;
class TaxData_ON_Credit;
class TaxData_ON479_A;
class TaxData_ON_BEN;
class TaxData_ON_Sch2;
class TaxData_ON_Sch11;
class TaxData_ON_Sch12;
class CTaxData_T1221;
class CWizData_Ontario;

// The Ontario plug-in's manager: Ontario's tables (forms, brackets, amounts by
// line code) for the shared base, and the calculation hooks, spouse exchanges
// and checks of an Ontario return (COntarioTaxManager_Calc.cpp, _Checks.cpp).
class COntarioTaxManager : public CProvPluginManager
{
public:
    COntarioTaxManager();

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
    void CalcBenefit(bool first, TaxData_T1New* t1, TaxData_T1KSNew* t1ks) override;
    void UpdateT1KST2203(TaxData_T1KSNew* t1ks, TaxData_T2203* t2203, TaxData_Sch5* sch5, TaxData_Sch9* sch9) override;
    void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager* partner) override;
    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* partner) override;
    void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5* sch5,
                  TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New* t691, TaxData_T1206New* t1206) override;
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner) override;
    bool AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11, std::list<CString>& messages) override;
    bool IsNonRefTaxCreditAllUsed() override;

    // The summary's benefit estimates and provincial block, written into the
    // return summary form by persistent name.
    void writeBenefitEstimates(CTaxData_Form& summary, const TaxData_T1New& t1);
    void writeSummaryBlock(CTaxData_Form& summary);

    TaxData_ON_Tax* on428() const;
    TaxData_ON428_A* on428A() const;
    TaxData_ON_Credit* on479() const;
    TaxData_ON479_A* on479A() const;
    TaxData_ON_BEN* onBen() const;
    TaxData_ON_Sch2* onSch2() const;
    TaxData_ON_Sch11* onSch11() const;
    TaxData_ON_Sch12* onSch12() const;
    CTaxData_T1221* t1221() const;
    CWizData_Ontario* ontarioWizard() const;

private:
    void fillOntarioSchedule11();
    void fillOntarioSchedule2(TaxData_T1New& t1, TaxData_Sch2* sch2);
};
