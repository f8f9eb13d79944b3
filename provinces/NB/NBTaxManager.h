#pragma once
#include "Prov428Manager.h"
#include "TaxData_NB_Sch2.h"
#include "TaxData_NB_Tax.h"

class TaxData_NB_Sch11;
class TaxData_NB_Sch12;
class TaxData_T1258New;

// NB428's tax after the non-refundable credits stands before the dividend credit.
template <>
struct Prov428Names<TaxData_NB_Tax> : Prov428CommonNames<TaxData_NB_Tax>
{
    static const CFloatField& taxAfterCredits(const TaxData_NB_Tax& f) { return f.fld_before_6152; }
};

// The New Brunswick plug-in's manager: New Brunswick's tables (forms, brackets,
// amounts by line code) for the shared base, NB428's own lines on the shared
// 428 skeleton, spouse exchanges, checks and summary lines of a New Brunswick
// return (NBTaxManager_Calc.cpp, _Checks.cpp).
class NBTaxManager : public Prov428Manager<TaxData_NB_Tax, TaxData_NB_Sch2>
{
public:
    NBTaxManager();


    TaxData_NB_Tax* nb428() const { return form428(); }
    TaxData_NB_Sch2* nbSch2() const { return schedule2(); }
    TaxData_NB_Sch11* nbSch11() const;
    TaxData_NB_Sch12* nbSch12() const;
    TaxData_T1258New* t1258() const;

protected:
    double creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5* sch5) override;
    void writeOwnSummaryLines(CTaxData_Form& summary) override;
    void takePartnerAmounts(TaxData_NB_Sch2& s2, ProvSpouseExchange::PartnerCreditAmounts& amounts,
                            CProvincialTaxManager& partner) override;
    std::pair<const ProvT1Line*, size_t> t1Lines() const override;
    void take428Lines(TaxData_NB_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in) override;
    void fillSchedule11(TaxData_NB_Tax& f, const Prov428BeforeInputs& in) override;
    void takeAfterExchangeLines(TaxData_NB_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    void finishTax(TaxData_NB_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    CFloatField& taxLine(TaxData_NB_Tax& f) override { return f.fld_nbtax; }
    CFloatField& foreignTaxCreditLine(TaxData_NB_Tax& f) override { return f.fld_fromT2036; }
    void checkFurther(std::list<CString>& messages, const Checked& in) override;
};
