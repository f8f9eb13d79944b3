#pragma once
#include "Prov428Manager.h"
#include "TaxData_NT_Sch2.h"
#include "TaxData_NT_Tax.h"

class TaxData_NT_Credit;
class TaxData_NT_Sch11;

// The Northwest Territories plug-in's manager: the territory's tables (forms,
// brackets, amounts by line code) for the shared base, NT428's own lines on
// the shared 428 skeleton (NTTaxManager_Calc.cpp) and the spouse exchange and
// checks (NTTaxManager_Checks.cpp) of a Northwest Territories return. The territory has no interview of its own.
class NTTaxManager : public Prov428Manager<TaxData_NT_Tax, TaxData_NT_Sch2>
{
public:
    NTTaxManager();

    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
    bool getProvAmountClaimed(int lineCode, double& value) override;
    bool getProvAmountClaimed(int lineCode, int& value) override;
    using CProvPluginManager::getProvAmountClaimed;

    TaxData_NT_Tax* nt428() const { return form428(); }
    TaxData_NT_Credit* nt479() const;
    TaxData_NT_Sch2* ntSch2() const { return schedule2(); }
    TaxData_NT_Sch11* ntSch11() const;

protected:
    double creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5* sch5) override;
    void take428Lines(TaxData_NT_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in) override;
    void fillSchedule11(TaxData_NT_Tax& f, const Prov428BeforeInputs& in) override;
    void takeAfterExchangeLines(TaxData_NT_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    void finishTax(TaxData_NT_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    CFloatField& taxLine(TaxData_NT_Tax& f) override { return f.fld_NT_tax; }
    CFloatField& foreignTaxCreditLine(TaxData_NT_Tax& f) override { return f.fld_foreign_taxcredit; }
    void checkCoupleFirst(std::list<CString>& messages, CProvincialTaxManager& partner) override;
    void warnBeforeFiling(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch11* sch11) override;
};
