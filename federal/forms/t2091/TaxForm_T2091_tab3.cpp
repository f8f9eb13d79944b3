#include "TaxForm_T2091_Pages.h"

namespace {
using L = T2091Page::Line;
constexpr auto A = T2091Page::Amount;
constexpr auto C = T2091Page::CalculatedAmount;
constexpr auto Y = T2091Page::Years;
constexpr auto CY = T2091Page::CalculatedYears;

const std::vector<L> kYears = {
    {"1", "Years designated after 1981 and before 1995 (at most 13)", "fld_p1year1res", Y, nullptr},
    {"2", "Years designated before 1982 (line 2 of the form)", "fld_p1year2res", CY, "Calculated: line 2 of the form."},
    {"3", "Total number of years designated before 1995 (line 1 plus line 2)", "fld_p1year3res", CY,
     "Calculated: line 1 plus line 2."},
    {"4", "Years owned after 1981 and before 1995 (at most 13)", "fld_p1year4own", Y, nullptr},
    {"5", "Years owned before 1982 (line 6 of the form)", "fld_p1year5own", CY, "Calculated: line 6 of the form."},
    {"6", "Total number of years owned before 1995 (line 4 plus line 5)", "fld_p1year6own", CY,
     "Calculated: line 4 plus line 5."},
};

const std::vector<L> kAmounts = {
    {"7", "Designated proceeds of disposition (column 2, Chart B of Form T664, or column 2, Step 2 of Form "
          "T664(Seniors))",
     "fld_p1DesProcDisp", A, nullptr},
    {"8", "Adjusted cost base at the end of February 22, 1994 (column 1, Chart B of Form T664, or column 1, Step 2 "
          "of Form T664(Seniors))",
     "fld_p1AdjCost1994", A, nullptr},
    {"9", "Adjusted cost base on December 31, 1981 (line 11 of the form)", "fld_p1AdjCost1981", A, nullptr},
    {"10", "Fair market value at the end of February 22, 1994 (Step 1 of Form T664 or T664(Seniors))",
     "fld_p1FMV1994", A, nullptr},
    {"11", "Fair market value on December 31, 1981 (line 12 of the form)", "fld_p1FMV1981", A, nullptr},
    {"12", "Adjustments made to the cost base after 1981 and before February 23, 1994 (for example, capital "
           "expenditures)",
     "fld_p1Adj8194", A, nullptr},
    {"13", "Elected capital gain (column 5, Chart B of Form T664, or column 5, Step 2 of Form T664(Seniors))",
     "fld_p1EleCapGain", A, nullptr},
};

const std::vector<L> kChart1 = {
    {"14", "Fair market value at the end of February 22, 1994 (line 10)", "fld_p1FMV1994_1", C,
     "Calculated: line 10 when line 7 is above line 10; otherwise 0."},
    {"15", "Designated proceeds of disposition (line 7)", "fld_p1DesProcDisp_1", C,
     "Calculated: line 7 when it is above line 10; otherwise 0.", true},
    {"16", "Multiply line 14 by 1.1", "fld_p1Line14Mul1Pt1", C, "Calculated: line 14 times 1.1.", true},
    {"17", "Line 15 minus line 16 (if negative, enter 0)", "fld_p1Line17", C,
     "Calculated: line 15 minus line 16; 0 when negative.", true, "fld_p1Line17_1"},
    {"18", "Line 14 minus line 17", "fld_p1Line18", C, "Calculated: line 14 minus line 17."},
};

const std::vector<L> kRest = {
    {"19", "Amount from line 18 if you completed Chart 1; otherwise, the amount from line 10", "fld_p1Line19", C,
     "Calculated: line 18 with Chart 1, otherwise line 10."},
    {"20", "Adjusted cost base at the end of February 22, 1994 (line 8)", "fld_p1AdjCost1994_1", C,
     "Calculated: line 8."},
    {"21", "Adjusted gain before principal residence exemption (line 19 minus line 20)", "fld_p1AdjGainB4", C,
     "Calculated: line 19 minus line 20."},
    {"22", "Amount from line 21", "fld_p1Line22", C, "Calculated: line 21.", true},
    {"23", "Line 3 plus 1 (one year is granted by law)", "fld_p1year3resplus1", CY, "Calculated: line 3 plus 1.", true},
    {"24", "Multiply line 22 by line 23", "fld_p1Line22Mul23", C, "Calculated: line 22 times line 23.", true},
    {"25", "Line 6", "fld_p1year6own_1", CY, "Calculated: line 6.", true},
    {"26", "Divide line 24 by line 25", "fld_p1Line26", C, "Calculated: line 24 divided by line 25.", true, "fld_p1Line26_1"},
    {"27", "Net adjusted gain from Part 1 (line 21 minus line 26)", "fld_p1NetAdjGain", C,
     "Calculated: line 21 minus line 26."},
};
} // namespace

TaxForm_T2091_tab3::TaxForm_T2091_tab3(int tab, CTaxData_Form* form, QWidget* parent) : T2091Page(tab, form, parent)
{
    begin("TaxForm_T2091_tab3");
    heading(tr2("Principal residence worksheet - Part 1"));
    note(tr2("Complete this worksheet only if you or your spouse or common-law partner filed Form T664 or "
             "T664(Seniors) for the property (the capital gains election of 1994)."));
    lines(kYears);
    lines(kAmounts);
    note(tr2("Chart 1 - only if line 7 is more than line 10"));
    lines(kChart1);
    lines(kRest);
    end();
}
