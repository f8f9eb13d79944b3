#pragma once
#include "Prov428Manager.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_Tax.h"

class TaxData_YT_Credit;
class TaxData_YT_NewC1;
class TaxData_YT_Sch11;
class TaxData_YT_Sch14;
class TaxData_YT_T1232;

// YT428 takes the T1's spouse amount as it stands and keeps of the person's
// circumstances only what its lines use.
template <>
struct Prov428Names<TaxData_YT_Tax> : Prov428CommonNames<TaxData_YT_Tax>
{
    static void takeSpouseNetIncome(TaxData_YT_Tax&, double) {}
    static void takeFacts(TaxData_YT_Tax& f, const ProvReturnFacts& facts)
    {
        f.m_hasSpouse = facts.hasSpouse;
        f.m_hasMaritalChange = facts.maritalChange;
        f.m_prorationDays = facts.daysBasic;
        f.m_bankruptcyDays = facts.daysPeriod;
        f.m_daysInYear = facts.daysInYear;
    }
    static ProvReturnFacts facts(const TaxData_YT_Tax& f)
    {
        ProvReturnFacts facts;
        facts.daysInYear = f.m_daysInYear;
        facts.daysPeriod = f.m_bankruptcyDays;
        return facts;
    }
};

// The Yukon plug-in's manager: Yukon's tables (forms, brackets, amounts by line
// code) for the shared base, YT428's own lines on the shared 428 skeleton, the
// spouse exchange,
// the checks and the summary lines of a Yukon return (YTTaxManager_Calc.cpp,
// _Checks.cpp, _Summary.cpp). Yukon has no interview record of its own.
// Every form is looked up before use: a return may lack any of them.
class YTTaxManager : public Prov428Manager<TaxData_YT_Tax, TaxData_YT_Sch2>
{
public:
    YTTaxManager();

    void ReadDataFromWizards() override {}
    void WriteDataToWizards() override {}
    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* partner) override;
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner) override;
    void GetIncomeThresholds(std::list<double>& thresholds) override;

    TaxData_YT_Tax* yt428() const { return form428(); }
    TaxData_YT_NewC1* firstNations() const;
    TaxData_YT_Credit* yt479() const;
    TaxData_YT_Sch2* ytSch2() const { return schedule2(); }
    TaxData_YT_Sch11* ytSch11() const;
    TaxData_YT_T1232* t1232() const;
    TaxData_YT_Sch14* ytSch14() const;

protected:
    double creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5* sch5) override;
    void writeOwnSummaryLines(CTaxData_Form& summary) override;
    std::pair<const ProvT1Line*, size_t> t1Lines() const override;
    void take428Lines(TaxData_YT_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in) override;
    void fillSchedule11(TaxData_YT_Tax& f, const Prov428BeforeInputs& in) override;
    void takeAfterExchangeLines(TaxData_YT_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    void finishTax(TaxData_YT_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    CFloatField& taxLine(TaxData_YT_Tax& f) override { return f.fld_YT_tax; }
    CFloatField& foreignTaxCreditLine(TaxData_YT_Tax& f) override { return f.fld_foreign_taxcredit; }
    void checkAfterDisabilityClaim(std::list<CString>& messages, const Checked& in) override;
    void checkFurther(std::list<CString>& messages, const Checked& in) override;

private:
    void calculateFirstNationsTax(TaxData_YT_Tax& f, const TaxData_T1New& t1);
    void calculateCredits(TaxData_YT_Credit& credits, TaxData_T1New& t1);
};
