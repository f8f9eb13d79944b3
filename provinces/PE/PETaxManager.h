#pragma once
#include "Prov428Manager.h"
#include "TaxData_PE_Sch2.h"
#include "TaxData_PE_Tax.h"

class TaxData_PE_Sch11;

// PE428 names its dependant worksheets by what they are.
template <>
struct Prov428Names<TaxData_PE_Tax> : Prov428CommonNames<TaxData_PE_Tax>
{
    static auto& eligibleDependant(TaxData_PE_Tax& f) { return f.wsDepAmt; }
    static auto& disabilityTransfers(TaxData_PE_Tax& f) { return f.wsDisabilityTransfer; }
};

// The Prince Edward Island plug-in's manager: the province's tables (forms,
// brackets, amounts by line code) for the shared base, PE428's own lines on the
// shared 428 skeleton (PETaxManager_Calc.cpp), checks and spouse exchanges
// (PETaxManager_Checks.cpp) and return summary (PETaxManager_Summary.cpp) of a
// Prince Edward Island return.
class PETaxManager : public Prov428Manager<TaxData_PE_Tax, TaxData_PE_Sch2>
{
public:
    PETaxManager();

    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* partner) override;
    bool getProvAmountClaimed(int lineCode, int& value) override;
    using CProvPluginManager::getProvAmountClaimed;

    TaxData_PE_Tax* pe428() const { return form428(); }
    TaxData_PE_Sch2* peSch2() const { return schedule2(); }
    TaxData_PE_Sch11* peSch11() const;

protected:
    double creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5* sch5) override;
    void writeOwnSummaryLines(CTaxData_Form& summary) override;
    void take428Lines(TaxData_PE_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in) override;
    void fillSchedule11(TaxData_PE_Tax& f, const Prov428BeforeInputs& in) override;
    void takeAfterExchangeLines(TaxData_PE_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    void finishTax(TaxData_PE_Tax& f, TaxData_T1New&, const Prov428AfterInputs&) override { f.CalculateTax(); }
    CFloatField& taxLine(TaxData_PE_Tax& f) override { return f.fld_PE_tax; }
    CFloatField& foreignTaxCreditLine(TaxData_PE_Tax& f) override { return f.fld_foreign_taxcredit; }
    void checkBeforeClaims(std::list<CString>& messages, const Checked& in) override;
};
