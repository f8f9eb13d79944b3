#pragma once
#include "Prov428Manager.h"
#include "TaxData_BC_Sch2.h"
#include "TaxData_BC_Tax.h"

class TaxData_BC_Credit;
class TaxData_BC_Sch11;
class TaxData_BC_Sch12;
class CTaxData_T1231;
class TaxData_T1356;
class CTaxData_BC_T1014;
class CTaxData_BC_T1014_1;
class TaxData_T1014_2;
class CWizData_BC;

// BC428's gifts line; it works its lines up to the foreign
// tax credit in the manager's takeAfterExchangeLines.
template <>
struct Prov428Names<TaxData_BC_Tax> : Prov428CommonNames<TaxData_BC_Tax>
{
    static void takeGifts(TaxData_BC_Tax& f, const TaxData_Sch9* sch9)
    {
        f.fld_Line16FromS9 = sch9 ? sch9->fld_34200_after.value() : 0.0;
    }
    static void calculateBeforeForeignTaxCredit(TaxData_BC_Tax&) {}
};

// The British Columbia plug-in's manager: British Columbia's tables (forms,
// brackets, amounts by line code) for the shared base, BC428's own lines on
// the shared 428 skeleton (CBCTaxManager_Calc.cpp), checks and spouse exchange
// (CBCTaxManager_Checks.cpp) and return summary (CBCTaxManager_Summary.cpp)
// of a British Columbia return.
class CBCTaxManager : public Prov428Manager<TaxData_BC_Tax, TaxData_BC_Sch2>
{
public:
    CBCTaxManager();

    void CalcLoggingCredit(TaxData_T1New* t1) override;

    TaxData_BC_Tax* bc428() const { return form428(); }
    TaxData_BC_Credit* bc479() const;
    TaxData_BC_Sch2* bcSch2() const { return schedule2(); }
    TaxData_BC_Sch11* bcSch11() const;
    TaxData_BC_Sch12* bcSch12() const;
    CTaxData_T1231* t1231() const;
    TaxData_T1356* t1356() const;
    CTaxData_BC_T1014* t1014() const;
    CTaxData_BC_T1014_1* t1014_1() const;
    TaxData_T1014_2* t1014_2() const;
    CWizData_BC* bcWizard() const;

protected:
    double creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5* sch5) override;
    void writeOwnSummaryLines(CTaxData_Form& summary) override;
    void takePartnerAmounts(TaxData_BC_Sch2& s2, ProvSpouseExchange::PartnerCreditAmounts& amounts,
                            CProvincialTaxManager& partner) override;
    void take428Lines(TaxData_BC_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in) override;
    void fillSchedule11(TaxData_BC_Tax& f, const Prov428BeforeInputs& in) override;
    void takeAfterExchangeLines(TaxData_BC_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    void finishTax(TaxData_BC_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    CFloatField& taxLine(TaxData_BC_Tax& f) override { return f.fld_bc_tax; }
    CFloatField& foreignTaxCreditLine(TaxData_BC_Tax& f) override { return f.fld_foreign_taxcredit; }
    void checkFurther(std::list<CString>& messages, const Checked& in) override;

private:
    void fillBC479(TaxData_BC_Credit& credit, const TaxData_T1New& t1);
    bool isParent() const;
};
