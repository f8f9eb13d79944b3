#pragma once
#include "Netfile.h"
#include "ProvChecks.h"
#include "ProvFieldKinds.h"
#include "ProvRequest.h"
#include "credits/TaxData_Sch11.h"
#include <algorithm>
#include <list>

class TaxData_T1206New;

// What every provincial Schedule 11 (tuition and education amounts) repeats.
// The province's form names its lines as the schedules do: fld_1 the unused
// amounts of the last assessment, fld_2 this year's tuition, fld_5 this year's
// amounts, fld_6 to fld_21 the claim, the transfer and the carry-forward; its
// months of study fld_ColB_Edu_Month (part-time) and fld_ColC_Edu_Month
// (full-time), and m_bTicked32005 for box 32005 of the federal schedule.
namespace ProvSchedule11 {

// This year's tuition, the months of study and box 32005 from the federal
// Schedule 11; 0 and not ticked without it.
template <class Form>
void takeFederal(Form& s, const TaxData_Sch11* sch11)
{
    s.fld_2 = sch11 ? sch11->getF59140() : 0.0;
    s.fld_ColB_Edu_Month = sch11 ? sch11->fld_ColB_Month_used.value() : 0.0;
    s.fld_ColC_Edu_Month = sch11 ? sch11->fld_ColC_Month_used.value() : 0.0;
    s.m_bTicked32005 = sch11 && sch11->fld_345.isChecked();
}

// The months of study as the schedule counts them: each count within the
// year; with box 32005 ticked the part-time months count as full-time ones, a
// year at most. Returns the months given before box 32005 moved them, which
// the check before filing counts (checkMonths).
template <class Form>
double countMonths(Form& s, double monthsInYear)
{
    s.fld_ColB_Edu_Month = std::clamp(s.fld_ColB_Edu_Month.value(), 0.0, monthsInYear);
    s.fld_ColC_Edu_Month = std::clamp(s.fld_ColC_Edu_Month.value(), 0.0, monthsInYear);
    const double given = s.fld_ColB_Edu_Month + s.fld_ColC_Edu_Month;
    if (s.m_bTicked32005) {
        s.fld_ColC_Edu_Month = std::min(monthsInYear, given);
        s.fld_ColB_Edu_Month = 0.0;
    }
    return given;
}

// The taxable income that limits the claim: the taxable income, or above the
// province's first bracket its tax on that income at the lowest rate; with the
// split income of T1206 added.
double incomeForLimit(double taxableIncome, double provincialTax, double firstBracketTop, double lowestRate,
                      const TaxData_T1206New* t1206);

// From this year's amounts (fld_5) on: the total available, the unused amounts
// claimed first, then this year's, up to what the other credits leave of the
// limiting income (fld_7 less fld_8); what may be transferred (this year's
// amounts, at most transferMax, less those claimed); the transfer typed
// (fld_20_request), allowed within that (fld_20); the rest carried forward.
template <class Form>
void claim(Form& s, double transferMax)
{
    using ProvField::atLeastZero;
    s.fld_6 = s.fld_1 + s.fld_5;                                 // total available
    s.fld_9 = atLeastZero(s.fld_7 - s.fld_8);                    // limit left
    s.fld_10 = std::min(s.fld_1.value(), s.fld_9.value());       // unused amounts claimed
    s.fld_11 = s.fld_9 - s.fld_10;
    s.fld_12 = std::min(s.fld_5.value(), s.fld_11.value());      // this year's amounts claimed
    s.fld_13 = s.fld_12 + s.fld_10;                              // claimed this year
    s.fld_14 = s.fld_6.value();
    s.fld_15 = s.fld_13.value();
    s.fld_16 = s.fld_14 - s.fld_15;                              // total unused
    s.fld_17 = std::min(s.fld_5.value(), transferMax);
    s.fld_18 = s.fld_12.value();
    s.fld_19 = atLeastZero(s.fld_17 - s.fld_18);                 // most that may be transferred
    s.fld_20_request.allow(s.fld_19);                            // transferred
    s.fld_21 = s.fld_16 - s.fld_20;                              // carried forward
}

// The 428's line 58560: what the schedule (none: 0) claims of this year's and
// the unused amounts, limited by limitingIncome (fld_7) less the credits the
// 428 claims before it (fld_8).
template <class Form>
double claimFor428(Form* s, double limitingIncome, double creditsBefore)
{
    if (!s)
        return 0.0;
    s->fld_7 = limitingIncome;
    s->fld_8 = creditsBefore;
    s->Calculate01();
    return s->fld_13.value();
}

// The message when the months of part-time and full-time study together pass
// monthsInYear, or the months the federal schedule gave did before box 32005
// moved them (monthsGiven); returns the number of messages appended.
template <class Form>
int checkMonths(const Form& s, std::list<CString>& messages, double monthsInYear, double monthsGiven = 0.0)
{
    if (std::max(monthsGiven, s.fld_ColB_Edu_Month + s.fld_ColC_Edu_Month) <= monthsInYear)
        return 0;
    messages.push_back(CString("Total number of months for field 5916 and 5918 in Schedule 11 cannot exceed 12."));
    return 1;
}

// Last year's form is kept for the new year when it carries an amount forward.
template <class Form>
bool carriesForward(const Form& s)
{
    return s.fld_21 >= ProvChecks::kMargin;
}

// For the new year: line 1 receives what was carried forward, unless all of
// last year's data is kept as it was.
template <class Form>
void changeToNewYear(Form& s, bool keepAll)
{
    const double carriedForward = s.fld_21;
    s.CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        s.fld_1 = carriedForward;
}

} // namespace ProvSchedule11

// A provincial Schedule 11 of the common lines (see the namespace above) with
// an amount per month of study: Self names them and registers its fields in its
// stream order; the manager sets m_bTicked32005 before each calculation. A
// schedule with further amounts per month hides amountsForMonths.
struct ProvSchedule11Rules
{
    double monthsInYear;
    double partTimeMonthAmount;  // line 3, each month of part-time study
    double fullTimeMonthAmount;  // line 4, each month of full-time study
    double transferMax;          // line 17, what may be transferred at most
};

template <class Self>
class ProvSchedule11Form : public CTaxData_Form
{
public:
    ProvSchedule11Form(int type, const ProvSchedule11Rules& rules) : CTaxData_Form(ENUMTYPE_FORM(type)), m_rules(rules)
    {
    }

    int Calculate01()
    {
        Self& s = self();
        ProvField::floorAtZero({&s.fld_1, &s.fld_2});                              // lines 1 and 2
        m_dMonthsGiven = ProvSchedule11::countMonths(s, m_rules.monthsInYear);
        s.amountsForMonths();                                                      // lines 3 and 4
        s.fld_5 = s.fld_2 + s.fld_3 + s.fld_4;                                     // line 5
        ProvSchedule11::claim(s, m_rules.transferMax);                             // lines 6 to 21
        return 0;
    }

    // Lines 3 and 4: the months of part-time and full-time study at their amount.
    void amountsForMonths()
    {
        Self& s = self();
        s.fld_3 = s.fld_ColB_Edu_Month * m_rules.partTimeMonthAmount;
        s.fld_4 = s.fld_ColC_Edu_Month * m_rules.fullTimeMonthAmount;
    }

    bool ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) override { return ProvSchedule11::carriesForward(self()); }

    // Last year's carry-forward becomes this year's line 1.
    void ChangeToNewYearData(bool keepAll) override { ProvSchedule11::changeToNewYear(self(), keepAll); }

    // The months given count, also where box 32005 moved them into one year.
    int Validate(unsigned char, std::list<CString>& messages) override
    {
        return ProvSchedule11::checkMonths(self(), messages, m_rules.monthsInYear, m_dMonthsGiven);
    }

    void WriteNetfile(unsigned char, NetfileGenObjParamStru& block) override
    {
        Self& s = self();
        NetfileLines out{block};
        out.D(59140, s.fld_2);
        out.D(59160, s.fld_3);
        out.D(59180, s.fld_4);
        out.D(59200, s.fld_20);
    }

    // Set by the manager before each calculation, not stored: box 32005 of the
    // federal Schedule 11 (part-time months count as full-time).
    bool m_bTicked32005 = false;
    // The months of study the federal schedule gave, before box 32005 moved them.
    double m_dMonthsGiven = 0.0;

private:
    Self& self() { return static_cast<Self&>(*this); }

    ProvSchedule11Rules m_rules;
};

// The kinds a provincial Schedule 11 of lines 1 to 21 stores them as; a
// schedule whose files hold one as another kind names it in its own kinds,
// derived from these.
struct ProvSchedule11Kinds
{
    using Unused = ProvField::Plain<1>;             // line 1
    using Tuition = ProvField::Input<59140>;        // line 2
    using Months = ProvField::Plain<>;              // the months of part-time and of full-time study
    using PartTimeAmount = ProvField::Calc<59160>;  // line 3
    using FullTimeAmount = ProvField::Calc<59180>;  // line 4
    template <int Line>
    using Amount = ProvField::Calc<Line, 0>;        // lines 5 to 19 and 21
    template <int Line>
    using Given = ProvField::Calc<Line, 0>;         // lines 7 and 8, which the manager sets
    using Transferred = ProvField::Input<59200>;    // line 20
};

// A provincial Schedule 11 whose lines are numbered 1 to 21 as in the
// namespace above, with an amount per month of study: the lines are declared
// and registered here, in the order their files hold them.
template <class Self, class Kinds = ProvSchedule11Kinds>
class ProvNumberedSchedule11Form : public ProvSchedule11Form<Self>
{
public:
    ProvNumberedSchedule11Form(int type, const ProvSchedule11Rules& rules) : ProvSchedule11Form<Self>(type, rules)
    {
        this->addFields({QL_FIELD(fld_1), QL_FIELD(fld_2), QL_FIELD(fld_ColB_Edu_Month), QL_FIELD(fld_3),
                         QL_FIELD(fld_ColC_Edu_Month), QL_FIELD(fld_4), QL_FIELD(fld_5), QL_FIELD(fld_6),
                         QL_FIELD(fld_7), QL_FIELD(fld_8), QL_FIELD(fld_9), QL_FIELD(fld_10), QL_FIELD(fld_11),
                         QL_FIELD(fld_12), QL_FIELD(fld_13), QL_FIELD(fld_14), QL_FIELD(fld_15), QL_FIELD(fld_16),
                         QL_FIELD(fld_17), QL_FIELD(fld_18), QL_FIELD(fld_19), QL_FIELD(fld_20), QL_FIELD(fld_21),
                         QL_FIELD(fld_20_request)});
    }

    typename Kinds::Unused fld_1;                        // line 1, unused amounts of earlier years
    typename Kinds::Tuition fld_2;                       // line 2, this year's tuition (federal Schedule 11)
    typename Kinds::Months fld_ColB_Edu_Month;           // months of part-time study (federal line 32010)
    typename Kinds::PartTimeAmount fld_3;                // line 3, part-time education amount
    typename Kinds::Months fld_ColC_Edu_Month;           // months of full-time study (federal line 32020)
    typename Kinds::FullTimeAmount fld_4;                // line 4, full-time education amount
    typename Kinds::template Amount<5> fld_5;            // line 5, this year's amounts
    typename Kinds::template Amount<6> fld_6;            // line 6, total available
    typename Kinds::template Given<7> fld_7;             // line 7, taxable income for the limit
    typename Kinds::template Given<8> fld_8;             // line 8, the 428's credits before tuition
    typename Kinds::template Amount<9> fld_9;            // line 9
    typename Kinds::template Amount<10> fld_10;          // line 10, unused amounts claimed
    typename Kinds::template Amount<11> fld_11;          // line 11
    typename Kinds::template Amount<12> fld_12;          // line 12, this year's amounts claimed
    typename Kinds::template Amount<13> fld_13;          // line 13, claimed (the 428's line 58560)
    typename Kinds::template Amount<14> fld_14;          // line 14
    typename Kinds::template Amount<15> fld_15;          // line 15
    typename Kinds::template Amount<16> fld_16;          // line 16, total unused
    typename Kinds::template Amount<17> fld_17;          // line 17
    typename Kinds::template Amount<18> fld_18;          // line 18
    typename Kinds::template Amount<19> fld_19;          // line 19, most that can be transferred
    typename Kinds::Transferred fld_20;                  // line 20, transferred (allowed from the request)
    ProvRequest fld_20_request{fld_20};                  // the transfer typed
    typename Kinds::template Amount<21> fld_21;          // line 21, carried forward

protected:
    using NamedField = CTaxData_Form::NamedField;
};

// A provincial Schedule 11 of the common lines without amounts per month of
// study: this year's amounts (fld_5) are the tuition the manager takes from the
// federal schedule, as Self works them (workThisYearsAmounts; as they stand
// here). Self names its lines as the namespace above does and registers its
// fields in its stream order.
template <class Self>
class ProvTuitionSchedule11Form : public CTaxData_Form
{
public:
    ProvTuitionSchedule11Form(int type, double transferMax)
        : CTaxData_Form(ENUMTYPE_FORM(type)), m_transferMax(transferMax)
    {
    }

    int Calculate01()
    {
        Self& s = self();
        s.fld_1.floorAtZero();                                                     // line 1
        s.workThisYearsAmounts();                                                  // this year's amounts
        ProvSchedule11::claim(s, m_transferMax);                                   // the claim to the carry-forward
        return 0;
    }

    void workThisYearsAmounts() {}

    bool ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) override { return ProvSchedule11::carriesForward(self()); }

    // Last year's carry-forward becomes this year's line 1.
    void ChangeToNewYearData(bool keepAll) override { ProvSchedule11::changeToNewYear(self(), keepAll); }

    void WriteNetfile(unsigned char, NetfileGenObjParamStru& block) override
    {
        NetfileLines out{block};
        out.D(59140, self().fld_5);
        out.D(59200, self().fld_20);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }

    double m_transferMax;
};

// A provincial Schedule 11 of unused amounts only, without this year's
// tuition: line 1, the unused amounts of the last assessment, claimed (fld_10)
// up to what the other credits leave of the limiting income (fld_7 less fld_8,
// fld_9); fld_14 to fld_16 the amount carried forward. Self names its lines so
// and registers its fields in its stream order.
template <class Self>
class ProvUnusedSchedule11Form : public CTaxData_Form
{
public:
    // keepsCarryForward: the new year starts from what was carried forward even
    // when all of last year's data is kept.
    ProvUnusedSchedule11Form(int type, bool keepsCarryForward)
        : CTaxData_Form(ENUMTYPE_FORM(type)), m_keepsCarryForward(keepsCarryForward)
    {
    }

    int Calculate01()
    {
        using ProvField::atLeastZero;
        Self& s = self();
        s.fld_1.floorAtZero();
        s.fld_9 = atLeastZero(s.fld_7 - s.fld_8);
        s.fld_10 = std::min(s.fld_1.value(), s.fld_9.value());
        s.fld_14 = s.fld_1.value();
        s.fld_15 = s.fld_10.value();
        s.fld_16 = s.fld_14 - s.fld_15;
        return 0;
    }

    bool ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) override { return self().fld_16 >= ProvChecks::kMargin; }

    void ChangeToNewYearData(bool keepAll) override
    {
        const double carriedForward = self().fld_16;
        CTaxData_Form::ChangeToNewYearData(keepAll);
        if (!keepAll || m_keepsCarryForward)
            self().fld_1 = carriedForward;
    }

private:
    Self& self() { return static_cast<Self&>(*this); }

    bool m_keepsCarryForward;
};
