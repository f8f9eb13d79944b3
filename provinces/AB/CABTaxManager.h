#pragma once
#include "Prov428Manager.h"
#include "TaxData_AB_Sch2.h"
#include "TaxData_AB_Tax.h"

class TaxData_AB_Sch11;
class CTaxData_T79;

// AB428's eligible dependant and its step before the foreign tax credit.
template <>
struct Prov428Names<TaxData_AB_Tax> : Prov428CommonNames<TaxData_AB_Tax>
{
    // AB428 keeps its eligible dependant as an index, without the worksheet.
    static void takeSpouseAmount(TaxData_AB_Tax& f, const TaxData_Sch5* sch5)
    {
        Prov428CommonNames::takeSpouseAmount(f, sch5);
        f.fld_m_iDepIdx = sch5 ? sch5->fld_idxDep.value() : 0;
    }
    static void calculateBeforeForeignTaxCredit(TaxData_AB_Tax& f) { f.CalculateBeforeMineralExplorationTaxCredit(); }
};

// The Alberta plug-in's manager: Alberta's tables (forms, brackets, amounts by
// line code) for the shared base, AB428's own lines on the shared 428
// skeleton, the spouse exchange and the checks of an Alberta return
// (CABTaxManager_Calc.cpp, _Summary.cpp). Alberta has no
// provincial credit form: line 47900 is left as it is.
class CABTaxManager : public Prov428Manager<TaxData_AB_Tax, TaxData_AB_Sch2>
{
public:
    CABTaxManager();

    TaxData_AB_Tax* ab428() const { return form428(); }
    TaxData_AB_Sch2* abSch2() const { return schedule2(); }
    TaxData_AB_Sch11* abSch11() const;
    CTaxData_T79* t79() const;

protected:
    void writeOwnSummaryLines(CTaxData_Form& summary) override;
    void takePartnerAmounts(TaxData_AB_Sch2& s2, ProvSpouseExchange::PartnerCreditAmounts& amounts,
                            CProvincialTaxManager& partner) override;
    std::pair<const ProvT1Line*, size_t> t1Lines() const override;
    void take428Lines(TaxData_AB_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in) override;
    void fillSchedule11(TaxData_AB_Tax& f, const Prov428BeforeInputs& in) override;
    void takeAfterExchangeLines(TaxData_AB_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    void finishTax(TaxData_AB_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    CFloatField& taxLine(TaxData_AB_Tax& f) override { return f.fld_ABTax; }
    CFloatField& foreignTaxCreditLine(TaxData_AB_Tax& f) override { return f.fld_from_T2036; }
};
