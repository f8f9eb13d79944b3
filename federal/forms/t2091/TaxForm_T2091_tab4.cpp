#include "TaxForm_T2091_Pages.h"

namespace {
using L = T2091Page::Line;
constexpr auto A = T2091Page::Amount;
constexpr auto C = T2091Page::CalculatedAmount;
constexpr auto CY = T2091Page::CalculatedYears;
constexpr auto Y = T2091Page::Years;

const std::vector<L> kPartA = {
    {"28", "Fair market value on December 31, 1981 (line 11)", "fld_p2FMV1981", C, "Calculated: line 11."},
    {"29", "Adjusted cost base on December 31, 1981 (line 9)", "fld_p2AdjCostBase1981", C, "Calculated: line 9."},
    {"30", "Adjusted pre-1982 gain before principal residence exemption (line 28 minus line 29)",
     "fld_p2AdjPre1982GainB4Exem", C, "Calculated: line 28 minus line 29."},
    {"31", "Amount from line 30", "fld_p2Line31", C, "Calculated: line 30.", true},
    {"32", "Line 2 plus 1 (one year is granted by law)", "fld_p2year2plus1", CY, "Calculated: line 2 plus 1.", true},
    {"33", "Multiply line 31 by line 32", "fld_p2line33", C, "Calculated: line 31 times line 32.", true},
    {"34", "Line 5", "fld_p2year5", CY, "Calculated: line 5.", true},
    {"35", "Divide line 33 by line 34", "fld_p2Line35", C, "Calculated: line 33 divided by line 34.", true, "fld_p2Line35_1"},
    {"36", "Adjusted pre-1982 gain (line 30 minus line 35; if negative, enter 0)", "fld_p2AdjPre1982Gain", C,
     "Calculated: line 30 minus line 35; 0 when negative."},
};

const std::vector<L> kPartB = {
    {"37", "Amount from line 19", "fld_p2Line37", C, "Calculated: line 19."},
    {"38", "Fair market value on December 31, 1981 (line 11)", "fld_p2Line38", A, nullptr, true},
    {"39", "Adjustments made after 1981 and before February 23, 1994 (line 12)", "fld_p2Line39", C,
     "Calculated: line 12.", true},
    {"40", "Line 38 plus line 39", "fld_p2Line40", C, "Calculated: line 38 plus line 39.", true, "fld_p2Line40_1"},
    {"41", "Adjusted post-1981 gain before principal residence exemption (line 37 minus line 40)",
     "fld_p2AdjPost1981GainB4Exem", C, "Calculated: line 37 minus line 40."},
    {"42", "Amount from line 41", "fld_p2Line42", C, "Calculated: line 41.", true},
    {"43", "Line 1", "fld_p2year1", CY, "Calculated: line 1.", true},
    {"44", "Multiply line 42 by line 43", "fld_p2line44", C, "Calculated: line 42 times line 43.", true},
    {"45", "Line 4", "fld_p2year4", CY, "Calculated: line 4.", true},
    {"46", "Divide line 44 by line 45", "fld_p2Line46", C, "Calculated: line 44 divided by line 45.", true, "fld_p2Line46_1"},
    {"47", "Adjusted post-1981 gain (line 41 minus line 46; if negative, enter 0)", "fld_p2AdjPost1981Gain", C,
     "Calculated: line 41 minus line 46; 0 when negative."},
};

const std::vector<L> kPartC = {
    {"48", "Fair market value on December 31, 1981 (line 11)", "fld_p2Line48", C, "Calculated: line 11."},
    {"49", "Amount from line 19", "fld_p2Line49", C, "Calculated: line 19."},
    {"50", "Adjusted post-1981 loss (line 48 minus line 49; if negative, enter 0)", "fld_p2AdjPost1981Loss", C,
     "Calculated: line 48 minus line 49; 0 when negative."},
};

const std::vector<L> kPartD = {
    {"51", "Adjusted pre-1982 gain, if any (line 36)", "fld_p2Line51", C, "Calculated: line 36.", true},
    {"52", "Adjusted post-1981 gain, if any (line 47)", "fld_p2Line52", C, "Calculated: line 47.", true},
    {"53", "Line 51 plus line 52", "fld_p2Line53", C, "Calculated: line 51 plus line 52.", true},
    {"54", "Adjusted post-1981 loss, if any (line 50)", "fld_p2Line54", C, "Calculated: line 50.", true},
    {"55", "Net adjusted gain from Part 2 (line 53 minus line 54; if negative, enter 0)", "fld_p2NetGain", C,
     "Calculated: line 53 minus line 54; 0 when negative.", true, "fld_p2NetGain_1"},
};

const std::vector<L> kPartE = {
    {"56", "Net adjusted gain from Part 1 (line 27)", "fld_p2Line56", C, "Calculated: line 27.", true},
    {"57", "Net adjusted gain from Part 2 (line 55)", "fld_p2Line57", C, "Calculated: line 55.", true},
    {"58", "Total adjusted gain before reduction for non-qualifying real property (line 56 or line 57, whichever "
           "is less)",
     "fld_p2Line58", C, "Calculated: the lesser of lines 56 and 57.", true},
};

const std::vector<L> kPart3 = {
    {"59", "Total adjusted gain before reduction for non-qualifying real property: line 58 if you completed Part 2, "
           "otherwise line 27",
     "fld_part3line1", C, "Calculated: line 58 with Part 2, otherwise line 27."},
    {"60", "Number of months you owned the property after February 1992 and before March 1994 (do not include "
           "months the property was designated as a principal residence)",
     "fld_part3numofmonth", Y, nullptr},
    {"61", "Multiply line 59 by line 60", "fld_part3line3", C, "Calculated: line 59 times line 60.", true},
    {"62", "Number of months you owned the property after 1971 and before March 1994 (do not include months the "
           "property was designated as a principal residence)",
     "fld_part3numofmonth2", Y, nullptr},
    {"63", "Divide line 61 by line 62", "fld_part3AfterDiv", C, "Calculated: line 61 divided by line 62.", true, "fld_part3AfterDiv_1"},
    {"64", "Total adjusted gain (line 59 minus line 63)", "fld_part3AdjGain", C, "Calculated: line 59 minus line 63."},
    {"65", "Elected capital gain (line 13)", "fld_part3EleGain", C, "Calculated: line 13."},
    {"66", "Reduction as a result of the capital gains election (line 64 or line 65, whichever is less)",
     "fld_part3Result", C, "Calculated: the lesser of lines 64 and 65; carried to line 56 of the form."},
};
} // namespace

TaxForm_T2091_tab4::TaxForm_T2091_tab4(int tab, CTaxData_Form* form, QWidget* parent) : T2091Page(tab, form, parent)
{
    begin("TaxForm_T2091_tab4");
    heading(tr2("Principal residence worksheet - Part 2 (when Part 2 of the form applies)"));
    note(tr2("A. Adjusted pre-1982 gain"));
    lines(kPartA);
    note(tr2("B. Adjusted post-1981 gain"));
    lines(kPartB);
    note(tr2("C. Adjusted post-1981 loss"));
    lines(kPartC);
    note(tr2("D. Net adjusted gain"));
    lines(kPartD);
    note(tr2("E. Total adjusted gain before reduction for non-qualifying real property"));
    lines(kPartE);
    heading(tr2("Principal residence worksheet - Part 3"));
    lines(kPart3);
    end();
}
