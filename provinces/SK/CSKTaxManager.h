/*
 * Declares how Saskatchewan fits into the shared 428 base, which is given the SK428 and Schedule 2
 * types as template arguments. The protected overrides are the steps that the base leaves to the
 * province, and they pass results to each other through the fields of SK428.
 */
#pragma once
#include "Prov428Manager.h"
#include "TaxData_SK_Sch2.h"
#include "TaxData_SK_Tax.h"

// Declaring these names is enough, since only pointers to them appear here. SK428 needs its full
// header because taxLine and foreignTaxCreditLine read its fields inline.
class CTaxData_T1284;
class TaxData_SK_Credit;
class TaxData_SK_RC360;
class TaxData_SK_Sch11;
class TaxData_SK_Sch12;
class TaxData_T1237New;
class TaxData_T1279;

// The Saskatchewan plug-in's manager: Saskatchewan's tables (forms, brackets,
// amounts by line code) for the shared base, SK428's own lines on the shared
// 428 skeleton, the spouse exchange, checks and summary of a Saskatchewan return (CSKTaxManager_Calc.cpp,
// _Checks.cpp, _Summary.cpp).
class CSKTaxManager : public Prov428Manager<TaxData_SK_Tax, TaxData_SK_Sch2>
{
public:
    CSKTaxManager();

    void SyncDepInfo(int formType, DependantInfoStruct* depInfo) override;

    TaxData_SK_Tax* sk428() const { return form428(); }
    TaxData_SK_Credit* activeFamilies() const;
    TaxData_SK_Sch2* skSch2() const { return schedule2(); }
    TaxData_SK_Sch11* skSch11() const;
    TaxData_SK_Sch12* skSch12() const;
    TaxData_T1237New* t1237() const;
    TaxData_T1279* t1279() const;
    CTaxData_T1284* t1284() const;
    TaxData_SK_RC360* rc360() const;

protected:
    double creditsForLine47900(TaxData_T1New& t1, TaxData_Sch5* sch5) override;
    void writeOwnSummaryLines(CTaxData_Form& summary) override;
    // A negative age amount is raised to 0 before use: -200 becomes 0, while 300 stays 300.
    void takePartnerAmounts(TaxData_SK_Sch2& s2, ProvSpouseExchange::PartnerCreditAmounts& amounts,
                            CProvincialTaxManager& partner) override;
    std::pair<const ProvT1Line*, size_t> t1Lines() const override;
    void take428Lines(TaxData_SK_Tax& f, TaxData_T1New& t1, const Prov428BeforeInputs& in) override;
    // Above the first bracket, income is worked back from the tax: at a lowest rate of 10%, say,
    // tax of 7,000 counts as 70,000. Without a Schedule 11 the tuition line is set to 0.
    void fillSchedule11(TaxData_SK_Tax& f, const Prov428BeforeInputs& in) override;
    void takeAfterExchangeLines(TaxData_SK_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    void finishTax(TaxData_SK_Tax& f, TaxData_T1New& t1, const Prov428AfterInputs& in) override;
    CFloatField& taxLine(TaxData_SK_Tax& f) override { return f.fld_SK_tax; }
    CFloatField& foreignTaxCreditLine(TaxData_SK_Tax& f) override { return f.fld_foreign_tax_credit; }
    void checkBetweenSchedules(std::list<CString>& messages, const Checked& in) override;
    void checkCoupleFurther(std::list<CString>& messages, CProvincialTaxManager& partner) override;

private:
    // Either schedule pointer may be null, and its amounts then count as 0. Needs fld_tax_inc_tax
    // already worked out, and sets fld_6355 to 0 when there is no T1237.
    void workT1237(TaxData_SK_Tax& f, TaxData_T1New& t1, TaxData_Sch3* sch3, TaxData_T2017New* t2017);
};
