#pragma once
#include "Prov428Credits.h"
#include "ProvForeignTaxCredit.h"
#include "ProvPluginManager.h"
#include "ProvSchedule11.h"
#include "ProvSchedule2.h"
#include "ProvSplitIncomeTax.h"
#include "ProvSummary.h"
#include "ProvSpouseExchange.h"
#include "TaxData_T1New.h"
#include "schedules/TaxData_Sch5.h"
#include "credits/TaxData_Sch9.h"
#include "t691/TaxData_T691New.h"
#include <algorithm>
#include <iterator>

// The further T1 lines most 428s take as they stand: line 40427 (the federal
// minimum tax carryover) and line 12000 on the dividend tax credit worksheet.
inline constexpr ProvT1Line kProv428T1Lines[] = {
    {"fld_427FromS1", "fld_40427"},
    {"fld_ws_6152.fld_taxableDividends", "fld_12000"},
};

// What the 428's steps before the couple exchange may take besides the T1.
struct Prov428BeforeInputs
{
    TaxData_WS_D1* wsD1;
    TaxData_Sch5* sch5;
    TaxData_Sch9* sch9;
    TaxData_Sch11* sch11;
    TaxData_T1206New* t1206;
    TaxData_T691New* t691;
};

// What the 428's steps after the couple exchange may take besides the T1.
struct Prov428AfterInputs
{
    TaxData_T1206New* t1206;
    const std::list<TaxData_T2209_2036*>& t2209;
    TaxData_T691New* t691;
    TaxData_Sch2* sch2;
    TaxData_Sch3* sch3;
    TaxData_T2017New* t2017;

    // T691's minimum tax carried over (its line 14), not below 0; 0 without T691.
    double minimumTaxCarryOver() const { return t691 ? std::max(0.0, t691->fld_CarryOverAdd.value()) : 0.0; }
};

// What the checks of a return look at besides the province's own forms; the
// 428 is null when the return holds none.
template <class Form>
struct Prov428Checked
{
    TaxData_T1New& t1;
    Form* f;
    TaxData_Sch2* sch2;
    TaxData_Sch9* sch9;
    TaxData_Sch11* sch11;
};

// Where the skeleton finds the lines of a 428 it fills besides those named
// below: the T1 lines every 428 copies, Part A's bracket, the spouse amount,
// the dependant worksheets, the gifts, the disability lines, the Schedule 2
// transfer, the spouse's net income and the person's circumstances, and the
// 428's steps before its Schedule 11 and before its foreign tax credit. A 428 that holds some otherwise specializes
// Prov428Names beside its manager, from these, hiding only those (a step it
// hides with nothing is then the province's own, in its hooks).
template <class Form>
struct Prov428Names;

template <class Form>
struct Prov428CommonNames
{
    // The T1 lines every 428 takes as they stand.
    static void takeT1Lines(Form& f, const TaxData_T1New& t1)
    {
        f.fld_cpp_emp = t1.fld_308.value();
        f.fld_cpp_emp_rc269 = t1.fld_308_rc269.value();
        f.fld_cpp_self = t1.fld_310.value();
        f.fld_ei = t1.fld_312.value();
        f.fld_5829 = t1.fld_317.value();
        f.fld_studentloan = t1.fld_319.value();
    }
    static auto& bracketThreshold(Form& f) { return f.fld_basic_inc; }
    static auto& bracketRate(Form& f) { return f.fld_rate; }
    static auto& eligibleDependant(Form& f) { return f.fld_5816_dep; }
    static auto& disabilityTransfers(Form& f) { return f.fld_5848_dep; }
    static CFloatField& disability(Form& f) { return f.fld_disability; }
    static CFloatField& disabilityTransfer(Form& f) { return f.fld_disability_transfer; }
    static CFloatField& spouseTransfer(Form& f) { return f.fld_spouse_transfer; }
    static void takeSpouseNetIncome(Form& f, double amount) { f.fld_Spouse236FromT1 = amount; }
    // The spouse amount Schedule 5 applies and its eligible dependant.
    static void takeSpouseAmount(Form& f, const TaxData_Sch5* sch5)
    {
        f.fld_bclaimspouseamount = sch5 ? sch5->fld_ws_303_apply.value() : 0;
        Prov428Names<Form>::eligibleDependant(f).fld_depIndex = sch5 ? sch5->fld_idxDep.value() : 0;
    }
    // Schedule 9's gifts.
    static void takeGifts(Form& f, const TaxData_Sch9* sch9)
    {
        f.fld_345FromS9 = sch9 ? sch9->fld_Line16.value() : 0.0;
        f.fld_347FromS9 = sch9 ? sch9->fld_347.value() : 0.0;
    }
    static void calculateBeforeSchedule11(Form& f) { f.CalculateBeforeS11(); }
    static void calculateBeforeForeignTaxCredit(Form& f) { f.CalculateBeforeForeignTaxCredit(); }
    static void takeFacts(Form& f, const ProvReturnFacts& facts) { f.m_facts = facts; }
    // The tax left after the non-refundable credits, before the minimum tax.
    static const CFloatField& taxAfterCredits(const Form& f) { return f.fld_before_AMT; }
    static const ProvReturnFacts& facts(const Form& f) { return f.m_facts; }
};

template <class Form>
struct Prov428Names : Prov428CommonNames<Form>
{
};

// The manager of a plug-in whose form 428 (Form) and Schedule 2 (Schedule2, a
// ProvSchedule2) follow the common skeleton. Its provincial tax is worked by
// two template methods, in the order of the paper forms:
//
// before the couple exchange: the T1's taxable income and its bracket (Part A),
// the T1 lines every 428 takes (takeT1Lines) and those of t1Lines() as they stand, the person's circumstances, the
// province's own inputs (take428Lines), the 428 up to its Schedule 11
// (calculateBeforeSchedule11), the Schedule 11 (fillSchedule11) and Schedule 2's
// facts from the person's own return;
//
// after it: Schedule 2's transfer, the medical expenses, the split-income tax
// and the minimum tax (takeAfterExchangeLines), the 428 up to its foreign tax credit
// (calculateBeforeForeignTaxCredit), that credit, the province's further
// credits down to the tax line (finishTax), the split-income tax after credits
// when it is more, and the tax added to T1 line 42800 (taxForLine42800).
//
// Form names the lines the skeleton fills as every 428 does: fld_t1_260,
// fld_base_tax and fld_F23600; the others as
// Prov428Names finds them; the tax line and the
// foreign tax credit line are the manager's taxLine and foreignTaxCreditLine.
template <class Form, class Schedule2>
class Prov428Manager : public CProvPluginManager
{
public:
    Prov428Manager(ENUMTYPE_PROVINCE province, ProvPluginTables tables, const ProvCreditAmounts& credits)
        : CProvPluginManager(province, std::move(tables)), m_credits(credits)
    {
    }

    Form* form428() const { return kept<Form>(Form::kType); }
    Schedule2* schedule2() const { return kept<Schedule2>(Schedule2::kType); }

    void CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3*, TaxData_WS_D1* wsD1,
                                    TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11* sch11,
                                    TaxData_T1206New* t1206, const std::list<TaxData_T2209_2036*>&,
                                    TaxData_T691New* t691, CTaxData_T1219*) override
    {
        Form* f = form428();
        if (!f || !t1)
            return;
        f->SetDepInfo(m_depInfo);
        takePartA(*f, *t1);
        Prov428Names<Form>::takeT1Lines(*f, *t1);
        const auto [rows, count] = t1Lines();
        copyT1Lines(*f, *t1, rows, count);
        Prov428Names<Form>::takeSpouseNetIncome(*f, t1->getSpouseNetIncForSpouseCredit(true));
        Prov428Names<Form>::takeSpouseAmount(*f, sch5);
        auto& transfers = Prov428Names<Form>::disabilityTransfers(*f);
        for (size_t i = 0; i < std::size(transfers); ++i)
            transfers[i].fld_depIndex = t1->m_ws318Dep[i].fld_depIndex.value();
        Prov428Names<Form>::takeGifts(*f, sch9);
        Prov428Names<Form>::takeFacts(*f, ProvReturnFacts::fromReturn(*t1, m_depInfo));
        const Prov428BeforeInputs in{wsD1, sch5, sch9, sch11, t1206, t691};
        take428Lines(*f, *t1, in);
        Prov428Names<Form>::calculateBeforeSchedule11(*f);
        fillSchedule11(*f, in);
        fillSchedule2(*t1, sch2);
    }

    void CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203*, TaxData_Sch2* sch2, TaxData_Sch3* sch3,
                                   TaxData_Sch9*, TaxData_T1206New* t1206, const std::list<TaxData_T2209_2036*>& t2209,
                                   TaxData_T691New* t691, CTaxData_T1219*, TaxData_T2017New* t2017) override
    {
        Form* f = form428();
        if (!f || !t1)
            return;
        const Prov428AfterInputs in{t1206, t2209, t691, sch2, sch3, t2017};
        Prov428Names<Form>::spouseTransfer(*f) =
            schedule2Transfer(*t1, Prov428Names<Form>::facts(*f), f->isCoupledReturn(), in);
        takeAfterExchangeLines(*f, *t1, in);
        Prov428Names<Form>::calculateBeforeForeignTaxCredit(*f);
        CFloatField& foreignTaxCredit = foreignTaxCreditLine(*f);
        foreignTaxCredit = claimsForeignTaxCredit(*f, *t1)
                               ? ProvForeignTaxCredit::total(t2209, f->getAmountForfld_t2036_4c())
                               : 0.0;
        finishTax(*f, *t1, in);
        // With split income, the greater of this tax and T1206's split-income
        // tax after credits (T1206 line 52).
        CFloatField& tax = taxLine(*f);
        using Names = Prov428Names<Form>;
        tax = ProvSplitIncomeTax::taxToUse(
            t1206, {Names::disability(*f), Names::disabilityTransfer(*f), foreignTaxCredit, tax});
        t1->fld_428 += taxForLine42800(*f);
    }

    // T1 line 47900 takes the province's credits (creditsForLine47900).
    void CalcProvCredit(TaxData_T1New* t1, TaxData_T2203*, TaxData_Sch5* sch5,
                        const std::list<TaxData_T2209_2036*>&) override
    {
        if (t1)
            t1->fld_479 += creditsForLine47900(*t1, sch5);
    }

    // The return summary's lines of the province (writeSummaryBlock).
    void UpdateT1KST2203(TaxData_T1KSNew* t1ks, TaxData_T2203*, TaxData_Sch5*, TaxData_Sch9*) override
    {
        if (CTaxData_Form* summary = ProvSummary::form(t1ks))
            writeSummaryBlock(*summary);
    }
    // The province's block of the return summary, written by persistent name:
    // the lines of its own forms (writeOwnSummaryLines), then those of its
    // Schedules 2 and 11 as tables() name them.
    void writeSummaryBlock(CTaxData_Form& summary)
    {
        writeOwnSummaryLines(summary);
        ProvSummary::schedule2(summary, schedule2(), tables().summarySchedule2);
        ProvSummary::schedule11(summary, keptTwinOf(FORM_SCH11), tables().summarySchedule11);
    }
    // The summary's lines every 428 holds, from the 428's lines: 58040 to 61500
    // but the infirm dependant and caregiver amounts (0 for a line the province
    // does not store). A province writes them first in its block.
    static void writeCommonSummaryLines(CTaxData_Form& summary, const Form& f)
    {
        ProvSummary::copyLines(
            summary, f,
            {{"fld_5804", f.fld_base_amount}, {"fld_5808", f.fld_age_amount}, {"fld_5812", f.fld_spouse_amount},
             {"fld_5816", f.fld_dep_amount}, {"fld_5824", f.fld_cpp_emp}, {"fld_5828", f.fld_cpp_self},
             {"fld_5832", f.fld_ei}, {"fld_5829", f.fld_5829}, {"fld_5836", f.fld_pension_inc},
             {"fld_5844", f.fld_disability}, {"fld_5848", f.fld_disability_transfer},
             {"fld_5852", f.fld_studentloan}, {"fld_5856", f.fld_tuition}, {"fld_5860", f.fld_5860},
             {"fld_5864", f.fld_spouse_transfer}, {"fld_5868", f.fld_medexpense}, {"fld_5872", f.fld_5872},
             {"fld_5876", f.fld_5876}, {"fld_5880", f.fld_5880}, {"fld_5884", f.fld_5884},
             {"fld_5896", f.fld_5896}, {"fld_6150", f.fld_6150}});
    }

    // The checks of the person's return, in this order: the adoption expenses
    // of a person without a spouse taxed in the province (tables().checks),
    // the province's first checks, the disability amount and the medical
    // expenses claimed on the T1 and the 428 together (the province's checks
    // after the disability amount between them), the province's checks before
    // the schedules, the federal and provincial Schedules 2 and then 11 in
    // pairs (the province's checks between them), and its further checks.
    void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                  TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*) final
    {
        using namespace ProvChecks;
        Form* f = form428();
        if (!t1 || !checksReturn(f))
            return;
        const ProvCheckTable& checks = tables().checks;
        const Prov428Checked<Form> in{*t1, f, sch2, sch9, sch11};
        if (checks.adoption.federalField && f && !t1->HasSpouse() && f->getMainTaxProvince() == m_province)
            checkPairedClaim(messages, *t1, f, checks.adoption);
        checkBeforeClaims(messages, in);
        if (f || checks.claimsWithout428) {
            checkPairedClaim(messages, *t1, f ? f->fld_disability.value() : 0.0, kDisabilityClaim);
            checkAfterDisabilityClaim(messages, in);
            checkPairedClaim(messages, *t1, f ? f->fld_medexpense.value() : 0.0, kMedicalClaim);
        }
        checkBeforeSchedules(messages, in);
        checkSchedule2Twins(messages, m_province, sch2, schedule2(), checks.schedule2Pension,
                            checks.schedule2Disability);
        checkBetweenSchedules(messages, in);
        checkSchedule11Twins(messages, sch11 != nullptr, keptTwinOf(FORM_SCH11) != nullptr);
        checkFurther(messages, in);
    }

    // The checks against the spouse's return (none without the spouse's
    // manager), in this order: the province's first (checkCoupleFirst), the
    // low-income tax reduction claimed on both, the adoption expenses of each
    // child in both returns, the tuition designated on Schedule 2 against the
    // spouse's Schedule 11 (each as tables().checks says), and the province's
    // further checks (checkCoupleFurther).
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner) override
    {
        if (!partner)
            return;
        const ProvCheckTable& checks = tables().checks;
        checkCoupleFirst(messages, *partner);
        checkLowIncomeReductionOfBoth(messages, *partner);
        if (checks.coupleAdoptionMax > 0.0)
            ProvChecks::checkCoupleAdoption(messages, *this, *partner, checks.coupleAdoptionMax);
        if (const Schedule2* s2 = schedule2(); s2 && checks.checksDesignatedTuition)
            ProvChecks::checkDesignatedTuition(messages, s2->fld_4, *partner,
                                               checks.designatedTuitionOnlyWhenAnswered);
        checkCoupleFurther(messages, *partner);
    }

    // Tax is left after the non-refundable credits (Prov428Names' taxAfterCredits;
    // without the 428, as tables() say).
    bool IsNonRefTaxCreditAllUsed() override
    {
        const Form* f = form428();
        return f ? Prov428Names<Form>::taxAfterCredits(*f) >= ProvChecks::kMargin : tables().taxLeftWithout428;
    }

    // Schedule 2's lines 1 to 3 and 7 to 9 from the spouse's manager, as the
    // province reads them (takePartnerAmounts); a province that takes them
    // otherwise overrides it.
    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* partner) override
    {
        Schedule2* s2 = schedule2();
        if (!partner || !s2 || !m_t1)
            return;
        using ProvSpouseExchange::PartnerCreditAmounts;
        PartnerCreditAmounts amounts = PartnerCreditAmounts::readFor(*partner, *m_t1, returnFacts());
        takePartnerAmounts(*s2, amounts, *partner);
        s2->fld_1 = amounts.age;
        s2->fld_2 = amounts.pension;
        s2->fld_3 = amounts.disability;
        s2->fld_SpF58040 = amounts.basicPersonal;
        s2->fld_SpLine24 = amounts.line24;
        s2->fld_SpF58560 = amounts.tuition;
    }

protected:
    // The summary's lines of the province's 428 and credit forms.
    virtual void writeOwnSummaryLines(CTaxData_Form&) {}

    // The steps of Validate the province fills with its own checks.
    using Checked = Prov428Checked<Form>;
    // Whether the return is checked at all (a province may need its own forms).
    virtual bool checksReturn(const Form*) const { return true; }
    virtual void checkBeforeClaims(std::list<CString>&, const Checked&) {}
    virtual void checkAfterDisabilityClaim(std::list<CString>&, const Checked&) {}
    virtual void checkBeforeSchedules(std::list<CString>&, const Checked&) {}
    virtual void checkBetweenSchedules(std::list<CString>&, const Checked&) {}
    virtual void checkFurther(std::list<CString>&, const Checked&) {}
    // The steps of ValidateWithCoupled the province fills with its own checks.
    virtual void checkCoupleFirst(std::list<CString>&, CProvincialTaxManager&) {}
    virtual void checkCoupleFurther(std::list<CString>&, CProvincialTaxManager&) {}

    // The further T1 lines the province's 428 takes as they stand (rows and
    // their count): those most 428s take, unless the province names others.
    virtual std::pair<const ProvT1Line*, size_t> t1Lines() const
    {
        return {kProv428T1Lines, std::size(kProv428T1Lines)};
    }
    // The province's further inputs of the 428 before its first step.
    virtual void take428Lines(Form&, TaxData_T1New&, const Prov428BeforeInputs&) {}
    // The province's Schedule 11 between the 428's first steps and the rest.
    virtual void fillSchedule11(Form&, const Prov428BeforeInputs&) {}
    // The province's own reading of the spouse's amounts: it may change those
    // the skeleton puts on Schedule 2's lines 1 to 3 and 7 to 9, and fill the
    // schedule's own lines.
    virtual void takePartnerAmounts(Schedule2&, ProvSpouseExchange::PartnerCreditAmounts&, CProvincialTaxManager&) {}
    // What the 428 takes before its Part C: the medical expenses and the
    // split-income tax (takeMedicalAndSplitIncome, for a 428 of the common
    // names), the minimum tax (T691).
    virtual void takeAfterExchangeLines(Form&, TaxData_T1New&, const Prov428AfterInputs&) = 0;
    // The 428 from its foreign tax credit down to the tax line.
    virtual void finishTax(Form&, TaxData_T1New&, const Prov428AfterInputs&) = 0;
    virtual CFloatField& taxLine(Form&) = 0;
    // What goes to T1 line 42800: the tax line, unless the 428 has lines after it.
    virtual double taxForLine42800(Form& f) { return taxLine(f); }
    // The province's credits, worked from the return, that T1 line 47900 takes
    // (none: 0).
    virtual double creditsForLine47900(TaxData_T1New&, TaxData_Sch5*) { return 0.0; }
    virtual CFloatField& foreignTaxCreditLine(Form&) = 0;
    // A person taxed in the province claims the provincial foreign tax credit
    // (taxed where the 428 or, as tables() say, the T1 holds).
    virtual bool claimsForeignTaxCredit(const Form& f, const TaxData_T1New& t1)
    {
        const bool asT1 = tables().foreignTaxCreditByT1Province;
        return (asT1 ? t1.getMainTaxProvince() : f.getMainTaxProvince()) == m_province;
    }

    // T1 line 33099, the medical expenses for other dependants and the
    // split-income tax before credits, on fld_medexpense, fld_5872 and fld_6151.
    void takeMedicalAndSplitIncome(Form& f, const TaxData_T1New& t1, const Prov428AfterInputs& in) const
    {
        f.fld_medexpense = t1.fld_33099.value();
        f.fld_5872 = t1.GetMedExpForLine331(m_credits.medicalRate, m_credits.medicalCap, 0.0);
        f.fld_6151 = ProvSplitIncomeTax::beforeCredits(in.t1206);
    }

    // The credits the 428 claims before its tuition line, which limit what
    // Schedule 11 claims: the common lines from 58040 to 58480 and those the
    // 428 names as its own (Form::ownCreditsBeforeTuition).
    static double creditsBeforeTuition(const Form& f)
    {
        return f.fld_base_amount + f.fld_age_amount + f.fld_spouse_amount + f.fld_dep_amount + f.fld_cpp_emp
             + f.fld_cpp_emp_rc269 + f.fld_cpp_self + f.fld_ei + f.fld_5829 + f.fld_pension_inc + f.fld_disability
             + f.fld_disability_transfer + f.ownCreditsBeforeTuition();
    }

    // Line 58560 from the province's Schedule 11 (none: 0), limited by the
    // taxable income (above the first bracket, the 428's tax at the lowest
    // rate) less the credits before it.
    template <class Schedule11>
    void claimTuition(Form& f, Schedule11* s11, double firstBracketTop, double lowestRate,
                      const TaxData_T1206New* t1206)
    {
        const double limit =
            ProvSchedule11::incomeForLimit(f.fld_t1_260, f.fld_tax_inc_tax, firstBracketTop, lowestRate, t1206);
        f.fld_tuition = ProvSchedule11::claimFor428(s11, limit, creditsBeforeTuition(f));
    }

    const ProvCreditAmounts& m_credits;

private:
    // Part A's taxable income and the bracket it falls in.
    void takePartA(Form& f, const TaxData_T1New& t1)
    {
        f.fld_t1_260 = t1.fld_260.value();
        double threshold = 0.0, rate = 0.0, taxBelow = 0.0;
        m_provTaxStairs.CalcAlgoForSetFieldsToCalcTax(f.fld_t1_260, threshold, rate, taxBelow);
        Prov428Names<Form>::bracketThreshold(f) = threshold;
        Prov428Names<Form>::bracketRate(f) = rate;
        f.fld_base_tax = taxBelow;
        f.fld_F23600 = t1.fld_236.value();
    }

    // Schedule 2's facts from the person's own return.
    void fillSchedule2(const TaxData_T1New& t1, TaxData_Sch2* sch2)
    {
        if (Schedule2* s2 = schedule2())
            s2->takeFacts(ProvSpouseExchange::Schedule2Facts::read(t1, sch2, *this), sch2);
    }

    // What Schedule 2 transfers, over the days of the return (0 without it).
    double schedule2Transfer(const TaxData_T1New& t1, const ProvReturnFacts& facts, bool coupled,
                             const Prov428AfterInputs& in)
    {
        Schedule2* s2 = schedule2();
        if (!s2)
            return 0.0;
        const ProvSpouseExchange::Schedule2Facts& spouse = s2->m_facts;
        s2->m_spouseAgeAmount = ProvSpouseExchange::Schedule2Facts::spouseAgeAmount(
            m_credits, spouse.spouse65OrOver, spouse.spouseNetIncome, facts.daysInYear);
        if (t1.canNotOverwriteSpouseAgeAmount())
            s2->clearTypedAmounts();
        s2->takeAfterExchange(in.sch2);
        s2->follow428(coupled);
        s2->Calculate01();
        return facts.toPeriod(s2->fld_result);
    }
};
