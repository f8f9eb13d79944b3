#pragma once
#include "Prov428Manager.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Tax.h"

class TaxData_ON428_A;
class TaxData_ON_Credit;
class TaxData_ON479_A;
class TaxData_ON_BEN;
class TaxData_ON_Sch12;
class CTaxData_T1221;
class CWizData_Ontario;

// ON428's tax after its credits, and its steps before Schedule 11 and before
// the foreign tax credit.
template <>
struct Prov428Names<TaxData_ON_Tax> : Prov428CommonNames<TaxData_ON_Tax>
{
    static const CFloatField& taxAfterCredits(const TaxData_ON_Tax& f) { return f.fld_after_6154; }
    static void calculateBeforeSchedule11(TaxData_ON_Tax& f) { f.CalculateBeforeOntS11(); }
    static void calculateBeforeForeignTaxCredit(TaxData_ON_Tax& f)
    {
        f.CalculateLine81(true);
        f.CalculateLine81(false);
    }
};

// The Ontario plug-in's manager: Ontario's tables (forms, brackets, amounts by
// line code) for the shared base, ON428's own lines on the shared 428 skeleton
// (the surtax, the low-income credit and the health premium among them), spouse
// exchanges and checks of an Ontario return (COntarioTaxManager_Calc.cpp, _Checks.cpp).
class COntarioTaxManager : public Prov428Manager<TaxData_ON_Tax, TaxData_ON_Sch2>
{
public:
    COntarioTaxManager();

    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
    void ReadDataFromWizards() override;
    void WriteDataToWizards() override;
    void CalcBenefit(bool first, TaxData_T1New* t1, TaxData_T1KSNew* t1ks) override;
    void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager* partner) override;

    // The summary's benefit estimates, written into the return summary form by
    // persistent name.
    void writeBenefitEstimates(CTaxData_Form& summary, const TaxData_T1New& t1);

    TaxData_ON_Tax* on428() const { return form428(); }
    TaxData_ON428_A* on428A() const;
    TaxData_ON_Credit* on479() const;
    TaxData_ON479_A* on479A() const;
    TaxData_ON_BEN* onBen() const;
    TaxData_ON_Sch2* onSch2() const { return schedule2(); }
    TaxData_ON_Sch11* onSch11() const;
    TaxData_ON_Sch12* onSch12() const;
    CTaxData_T1221* t1221() const;
    CWizData_Ontario* ontarioWizard() const;

protected:
    double creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5* sch5) override;
    void writeOwnSummaryLines(CTaxData_Form& summary) override;
    void take428Lines(TaxData_ON_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in) override;
    void fillSchedule11(TaxData_ON_Tax& f, const Prov428BeforeInputs& in) override;
    void takeAfterExchangeLines(TaxData_ON_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    void finishTax(TaxData_ON_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    CFloatField& taxLine(TaxData_ON_Tax& f) override { return f.fld_after_FoodCredit; }
    CFloatField& foreignTaxCreditLine(TaxData_ON_Tax& f) override { return f.fld_CreditFromT2036; }
    double taxForLine42800(TaxData_ON_Tax& f) override;
    void checkBeforeClaims(std::list<CString>& messages, const Checked& in) override;
    void checkBeforeSchedules(std::list<CString>& messages, const Checked& in) override;
    void checkFurther(std::list<CString>& messages, const Checked& in) override;
    void checkCoupleFirst(std::list<CString>& messages, CProvincialTaxManager& partner) override;
    void warnBeforeFiling(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch11* sch11) override;

private:
    void takeLowIncomeCredit(TaxData_ON_Tax& f, const TaxData_T1New& t1);
};
