#pragma once
#include "Prov428Manager.h"
#include "TaxData_NL_Sch2.h"
#include "TaxData_NL_Tax.h"

class TaxData_NL_Credit;
class TaxData_NL_Sch11;
class CTaxData_T1129;
class CTaxData_T1272;
class TaxData_T1297;
class CWizData_NL;

// The Newfoundland and Labrador plug-in's manager: the province's tables
// (forms, brackets, amounts by line code) for the shared base, NL428's own
// lines on the shared 428 skeleton and the spouse exchanges
// (NLTaxManager_Calc.cpp), checks
// (NLTaxManager_Checks.cpp) and return summary (NLTaxManager_Summary.cpp) of a
// Newfoundland and Labrador return.
class NLTaxManager : public Prov428Manager<TaxData_NL_Tax, TaxData_NL_Sch2>
{
public:
    NLTaxManager();


    TaxData_NL_Tax* nl428() const { return form428(); }
    TaxData_NL_Credit* nlCredit() const;
    TaxData_NL_Sch2* nlSch2() const { return schedule2(); }
    TaxData_NL_Sch11* nlSch11() const;
    CTaxData_T1129* t1129() const;
    CTaxData_T1272* t1272() const;
    TaxData_T1297* t1297() const;
    CWizData_NL* nlWizard() const;

protected:
    void takePartnerAmounts(TaxData_NL_Sch2& s2, ProvSpouseExchange::PartnerCreditAmounts& amounts,
                            CProvincialTaxManager& partner) override;
    double creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5* sch5) override;
    void writeOwnSummaryLines(CTaxData_Form& summary) override;
    std::pair<const ProvT1Line*, size_t> t1Lines() const override;
    void take428Lines(TaxData_NL_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in) override;
    void fillSchedule11(TaxData_NL_Tax& f, const Prov428BeforeInputs& in) override;
    void takeAfterExchangeLines(TaxData_NL_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    void finishTax(TaxData_NL_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    CFloatField& taxLine(TaxData_NL_Tax& f) override { return f.fld_NL_tax; }
    CFloatField& foreignTaxCreditLine(TaxData_NL_Tax& f) override { return f.fld_foreign_taxcredit; }
    void checkFurther(std::list<CString>& messages, const Checked& in) override;
    void checkCoupleFurther(std::list<CString>& messages, CProvincialTaxManager& partner) override;

private:
    void claimEquityCredits(TaxData_NL_Tax& f);
};
