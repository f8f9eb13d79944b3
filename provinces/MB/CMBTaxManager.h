/*
 * Hooks by which the shared 428 base has Manitoba's forms filled, worked and checked. Data passes
 * from form to form through the manager: a hook writes one form's fields, runs its calculation and
 * carries the result to the next form. take428Lines and fillSchedule11 set what the couple
 * exchange does not supply, takeAfterExchangeLines then works the family tax benefit, and
 * finishTax works the investment credits and the tax. creditsForLine47900 works MB479 and returns
 * its total. Several of these forms are optional, so their accessors are tested for null before
 * use.
 */
#pragma once
#include "Prov428Manager.h"
#include "TaxData_MB_Sch2.h"
#include "TaxData_MB_Tax.h"

class TaxData_MB_428A;
class TaxData_MB_Credit;
class TaxData_MB_Sch11;
class TaxData_T1241New;
class TaxData_T1256New;
class TaxData_T1256_1;
class TaxData_T1256_2;
class TaxData_T1005;
class TaxData_T1294;
class CTaxData_T1299;
class CWizData_MB;

// The Manitoba plug-in's manager: Manitoba's tables (forms, brackets, amounts
// by line code) for the shared base, MB428's own lines on the shared 428
// skeleton, spouse exchanges, checks and summary lines of a Manitoba return
// (CMBTaxManager_Calc.cpp, _Checks.cpp, _Summary.cpp).
class CMBTaxManager : public Prov428Manager<TaxData_MB_Tax, TaxData_MB_Sch2>
{
public:
    CMBTaxManager();

    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* partner) override;
    using CProvPluginManager::getProvAmountClaimed;
    // Declaring these two overrides alone would hide the base's other overloads of the name; the
    // using-declaration above keeps them callable.
    bool getProvAmountClaimed(int lineCode, int& value) override;
    bool getProvAmountClaimed(int lineCode, CString& value) override;
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner) override;

    TaxData_MB_Tax* mb428() const { return form428(); }
    TaxData_MB_428A* mb428A() const;
    TaxData_MB_Credit* mb479() const;
    TaxData_MB_Sch2* mbSch2() const { return schedule2(); }
    TaxData_MB_Sch11* mbSch11() const;
    TaxData_T1241New* t1241() const;
    TaxData_T1256New* t1256() const;
    TaxData_T1256_1* t1256_1() const;
    TaxData_T1256_2* t1256_2() const;
    TaxData_T1005* t1005() const;
    TaxData_T1294* t1294() const;
    CTaxData_T1299* t1299() const;
    CWizData_MB* manitobaWizard() const;

protected:
    double creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5* sch5) override;
    void writeOwnSummaryLines(CTaxData_Form& summary) override;
    std::pair<const ProvT1Line*, size_t> t1Lines() const override;
    void take428Lines(TaxData_MB_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in) override;
    void fillSchedule11(TaxData_MB_Tax& f, const Prov428BeforeInputs& in) override;
    void takeAfterExchangeLines(TaxData_MB_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    void finishTax(TaxData_MB_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    CFloatField& taxLine(TaxData_MB_Tax& f) override { return f.fld_mb_tax; }
    CFloatField& foreignTaxCreditLine(TaxData_MB_Tax& f) override { return f.fld_foreign_tax_credit; }
    bool claimsForeignTaxCredit(const TaxData_MB_Tax& f, const TaxData_T1New& t1) override;
    // Nothing is checked without MB428, MB428-A and MB479.
    bool checksReturn(const TaxData_MB_Tax* f) const override;
    void checkAfterDisabilityClaim(std::list<CString>& messages, const Checked& in) override;
    void checkFurther(std::list<CString>& messages, const Checked& in) override;
    // The tuition transfers are warned of among Manitoba's own warnings.
    void warnBeforeFiling(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch11* sch11) override;

private:
    // Hands MB428-A its inputs, works it and carries the reduction to fld_6147, which is 0 without
    // that form. MB428 itself must exist.
    void fillFamilyTaxBenefit(TaxData_T1New& t1);
    void claimInvestmentCredits();
    // Has to run before MB479's first calculation, which reads these inputs, and needs MB479 to
    // exist.
    void fillCreditInputs(TaxData_T1New& t1, TaxData_Sch5* sch5);
    void fillCreditsFromOtherForms(TaxData_T1New& t1);
};
