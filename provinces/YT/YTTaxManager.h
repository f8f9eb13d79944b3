#pragma once
#include "ProvPluginManager.h"

class TaxData_YT_Credit;
class TaxData_YT_NewC1;
class TaxData_YT_Sch11;
class TaxData_YT_Sch14;
class TaxData_YT_Sch2;
class TaxData_YT_T1232;
class TaxData_YT_Tax;

// The Yukon plug-in's manager: Yukon's tables (forms, brackets, amounts by line
// code) for the shared base, and the calculation hooks, the spouse exchange,
// the checks and the summary lines of a Yukon return (YTTaxManager_Calc.cpp,
// _Checks.cpp, _Summary.cpp). Yukon has no interview record of its own.
// Every form is looked up before use: a return may lack any of them.
class YTTaxManager : public CProvPluginManager
{
public:
    YTTaxManager();

    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
    void ReadDataFromWizards() override {}
    void WriteDataToWizards() override {}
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
    bool getProvAmountClaimed(int lineCode, double& value) override;
    using CProvPluginManager::getProvAmountClaimed;
    void GetIncomeThresholds(std::list<double>& thresholds) override;
    bool IsNonRefTaxCreditAllUsed() override;

    TaxData_YT_Tax* yt428() const;
    TaxData_YT_NewC1* firstNations() const;
    TaxData_YT_Credit* yt479() const;
    TaxData_YT_Sch2* ytSch2() const;
    TaxData_YT_Sch11* ytSch11() const;
    TaxData_YT_T1232* t1232() const;
    TaxData_YT_Sch14* ytSch14() const;

private:
    void fillFromReturn(TaxData_YT_Tax& f, TaxData_T1New& t1, TaxData_WS_D1* wsD1, TaxData_Sch5* sch5,
                        TaxData_Sch9* sch9);
    void fillYukonSchedule11(TaxData_YT_Tax& f, TaxData_Sch11* sch11, TaxData_T1206New* t1206);
    void fillYukonSchedule2(TaxData_T1New& t1);
    void calculateYukonSchedule2(TaxData_YT_Tax& f, TaxData_T1New& t1, TaxData_Sch2* sch2);
    void calculateFirstNationsTax(TaxData_YT_Tax& f, const TaxData_T1New& t1);
    void calculateCredits(TaxData_YT_Credit& credits, TaxData_T1New& t1);
};
