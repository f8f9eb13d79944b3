#pragma once
#include "Prov428Manager.h"
#include "TaxData_NS_Sch2.h"
#include "TaxData_NS_Tax.h"

class TaxData_NS_Credit;
class TaxData_NS_Sch11;
class TaxData_T1285New;

// The Nova Scotia plug-in's manager: Nova Scotia's tables (forms, brackets,
// amounts by line code) for the shared base, NS428's own lines on the shared
// 428 skeleton, the spouse exchange, the checks and the summary of a Nova Scotia return
// (NSTaxManager_Calc.cpp, _Checks.cpp, _Summary.cpp).
class NSTaxManager : public Prov428Manager<TaxData_NS_Tax, TaxData_NS_Sch2>
{
public:
    NSTaxManager();

    void CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2* sch2, TaxData_Sch3* sch3,
                                   TaxData_Sch9* sch9, TaxData_T1206New* t1206,
                                   const std::list<TaxData_T2209_2036*>& t2209, TaxData_T691New* t691,
                                   CTaxData_T1219* t1219, TaxData_T2017New* t2017) override;
    int beforeCalcFormData(int formType, CTaxData_Form* form) override;
    int afterCalcFormData(int formType, CTaxData_Form* form) override;
    bool getProvAmountClaimed(int lineCode, double& value) override;
    using CProvPluginManager::getProvAmountClaimed;

    TaxData_NS_Tax* ns428() const { return form428(); }
    TaxData_NS_Credit* ns479() const;
    TaxData_NS_Sch2* nsSch2() const { return schedule2(); }
    TaxData_NS_Sch11* nsSch11() const;
    TaxData_T1285New* t1285() const;

protected:
    double creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5* sch5) override;
    void writeOwnSummaryLines(CTaxData_Form& summary) override;
    void take428Lines(TaxData_NS_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in) override;
    void fillSchedule11(TaxData_NS_Tax& f, const Prov428BeforeInputs& in) override;
    void takeAfterExchangeLines(TaxData_NS_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    void finishTax(TaxData_NS_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    CFloatField& taxLine(TaxData_NS_Tax& f) override { return f.fld_NS_tax; }
    CFloatField& foreignTaxCreditLine(TaxData_NS_Tax& f) override { return f.fld_foreign_taxcredit; }
    void checkBeforeClaims(std::list<CString>& messages, const Checked& in) override;
    void checkFurther(std::list<CString>& messages, const Checked& in) override;
    void warnBeforeFiling(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch11* sch11) override;

private:
    void forgetCreditsOfRemovedForms();

    // Whether this pass's T225 and T224 gave NS428 their claims (lines 90 and 92).
    bool m_t225ThisPass = false;
    bool m_t224ThisPass = false;
};
