#pragma once
#include "ProvFieldKinds.h"
#include "ProvSpouseExchange.h"
#include <array>

// The adjusted family income of the provincial low-income reductions and credit
// forms, in a column for the person and one for the spouse: the net income
// (line 1) plus the UCCB and RDSP repayments (line 2) = line 3, less the UCCB
// and RDSP income (line 4), not below 0 = line 5; line 5 of both columns added
// = line 6. Each form numbers the lines its own way.
namespace ProvFamilyIncome {

// What lines 2 and 4 count: T1 lines 21300 and 11700 with the RDSP lines (the
// RDSP part of line 23200, line 12500), or without them.
enum class Lines { UccbAndRdsp, UccbOnly };

// The stream order of a form's lines: line by line (the person's, then the
// spouse's), or the person's five lines and then the spouse's; line 6 last.
enum class Order { ByLine, ByColumn };

struct NamedLine
{
    CFloatField& field;
    const char* name;
};

// The lines, as a base of the form that holds them, of the kinds its files store
// them as: the person's lines 1, 2 and 4 (Taken) and 3 and 5 (Worked), the
// spouse's lines 3 and 5, and line 6; the defaults are most forms' (NL428, NS428,
// PE428). The spouse's lines 1, 2 and 4 are plain amounts on every form.
template <class Taken = ProvField::Work<>, class Worked = ProvField::Work<>,
          class SpouseWorked = ProvField::Plain<>, class Total = ProvField::Work<>>
struct Chart
{
    Taken fld_t1_236;
    ProvField::Plain<> fld_spouse_t1_236;
    Taken fld_t1_213;
    ProvField::Plain<> fld_spouse_t1_213;
    Worked fld_after_t1_213;
    SpouseWorked fld_spouse_after_t1_213;
    Taken fld_UCCB;
    ProvField::Plain<> fld_spouse_UCCB;
    Worked fld_after_UCCB;
    SpouseWorked fld_spouse_after_UCCB;
    Total fld_adjusted_family_income;

    // The eleven lines and their stored names, for the form's addField.
    std::array<NamedLine, 11> familyIncomeLines(Order order = Order::ByLine)
    {
#define QL_CHART_LINE(member) NamedLine{member, #member}
        const std::array<NamedLine, 11> l{{
            QL_CHART_LINE(fld_t1_236), QL_CHART_LINE(fld_spouse_t1_236), QL_CHART_LINE(fld_t1_213),
            QL_CHART_LINE(fld_spouse_t1_213), QL_CHART_LINE(fld_after_t1_213), QL_CHART_LINE(fld_spouse_after_t1_213),
            QL_CHART_LINE(fld_UCCB), QL_CHART_LINE(fld_spouse_UCCB), QL_CHART_LINE(fld_after_UCCB),
            QL_CHART_LINE(fld_spouse_after_UCCB), QL_CHART_LINE(fld_adjusted_family_income)}};
#undef QL_CHART_LINE
        if (order == Order::ByLine)
            return l;
        return {{l[0], l[2], l[4], l[6], l[8], l[1], l[3], l[5], l[7], l[9], l[10]}};
    }

    // Lines 1, 2 and 4 of both columns from the person's return: the net incomes
    // as the form counts them, the rest the person's lines and the spouse's as
    // entered on the return; the spouse's column is 0 where it does not count.
    void takeFamilyIncome(const TaxData_T1New& t1, double netIncome, double spouseNetIncome, bool spouseCounts = true,
                          Lines lines = Lines::UccbAndRdsp)
    {
        using ProvSpouseExchange::SpouseIncomeLines;
        const bool rdsp = lines == Lines::UccbAndRdsp;
        const SpouseIncomeLines own = SpouseIncomeLines::fromPartnerReturn(t1);
        const SpouseIncomeLines spouse = spouseCounts ? SpouseIncomeLines::fromOwnReturn(t1) : SpouseIncomeLines();
        fld_t1_236 = netIncome;
        fld_t1_213 = own.repayments(rdsp);
        fld_UCCB = own.income(rdsp);
        fld_spouse_t1_236 = spouseCounts ? spouseNetIncome : 0.0;
        fld_spouse_t1_213 = spouse.repayments(rdsp);
        fld_spouse_UCCB = spouse.income(rdsp);
    }

    // What of the spouse's column a form's rules leave out: the whole column, or
    // the net income and the UCCB and RDSP income, the repayments of line 2 kept.
    enum class LeftOut { WholeColumn, IncomeOnly };

    // The spouse's column left out: its lines 1 and 4 are 0, and line 2 too
    // unless only the income goes.
    void leaveOutSpouseIncome(LeftOut what = LeftOut::WholeColumn)
    {
        ProvField::setZero({&fld_spouse_t1_236, &fld_spouse_UCCB});
        if (what == LeftOut::WholeColumn)
            fld_spouse_t1_213 = 0.0;
    }

    // Lines 3, 5 and 6.
    void workOutFamilyIncome()
    {
        using ProvField::atLeastZero;
        fld_after_t1_213 = fld_t1_236 + fld_t1_213;                                      // line 3
        fld_after_UCCB = atLeastZero(fld_after_t1_213 - fld_UCCB);                        // line 5
        fld_spouse_after_t1_213 = fld_spouse_t1_236 + fld_spouse_t1_213;                  // line 3, spouse
        fld_spouse_after_UCCB = atLeastZero(fld_spouse_after_t1_213 - fld_spouse_UCCB);   // line 5, spouse
        fld_adjusted_family_income = fld_after_UCCB + fld_spouse_after_UCCB;              // line 6
    }
};

} // namespace ProvFamilyIncome
