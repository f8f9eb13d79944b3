#pragma once
#include "Prov428Manager.h"
#include "TaxData_NU_Sch2.h"
#include "TaxData_NU_Tax.h"

class TaxData_NU_Credit;
class TaxData_NU_Sch11;

// The Nunavut plug-in's manager: Nunavut's tables (forms, brackets, amounts by
// line code) for the shared base, NU428's own lines on the shared 428
// skeleton, the spouse exchange, the checks and the summary lines of a Nunavut
// return (NUTaxManager_Calc.cpp, _Checks.cpp). Every hook passes over a
// return that holds no NU428.
class NUTaxManager : public Prov428Manager<TaxData_NU_Tax, TaxData_NU_Sch2>
{
public:
    NUTaxManager();


    TaxData_NU_Tax* nu428() const { return form428(); }
    TaxData_NU_Credit* nuCredit() const;
    TaxData_NU_Sch2* nuSch2() const { return schedule2(); }
    TaxData_NU_Sch11* nuSch11() const;

protected:
    double creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5* sch5) override;
    void takePartnerAmounts(TaxData_NU_Sch2& s2, ProvSpouseExchange::PartnerCreditAmounts& amounts,
                            CProvincialTaxManager& partner) override;
    std::pair<const ProvT1Line*, size_t> t1Lines() const override;
    void take428Lines(TaxData_NU_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in) override;
    void fillSchedule11(TaxData_NU_Tax& f, const Prov428BeforeInputs& in) override;
    void takeAfterExchangeLines(TaxData_NU_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    bool claimsForeignTaxCredit(const TaxData_NU_Tax& f, const TaxData_T1New& t1) override;
    void finishTax(TaxData_NU_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    CFloatField& taxLine(TaxData_NU_Tax& f) override { return f.fld_NU_tax; }
    CFloatField& foreignTaxCreditLine(TaxData_NU_Tax& f) override { return f.fld_foreign_credit; }
    // Nothing is checked without NU428.
    bool checksReturn(const TaxData_NU_Tax* f) const override { return f != nullptr; }
    void checkBeforeClaims(std::list<CString>& messages, const Checked& in) override;
    void checkFurther(std::list<CString>& messages, const Checked& in) override;
    void checkCoupleFurther(std::list<CString>& messages, CProvincialTaxManager& partner) override;
};
