#include "StyledCheckBox.h"
#include "TaxForm_T2091_Pages.h"

namespace {
using L = T2091Page::Line;
constexpr auto C = T2091Page::CalculatedAmount;
constexpr auto Y = T2091Page::CalculatedYears;

const std::vector<L> kPart1 = {
    {"14", "Proceeds of disposition or deemed disposition (line 8)", "fld_13", C, "Calculated: line 8."},
    {"15", "Adjusted cost base at the time of disposition (line 10)", "fld_14", C, "Calculated: line 10.", true},
    {"16", "Outlays and expenses (line 9)", "fld_15", C, "Calculated: line 9.", true},
    {"17", "Line 15 plus line 16", "fld_16", C, "Calculated: line 15 plus line 16.", true, "fld_16_1"},
    {"18", "Capital gain before principal residence exemption (line 14 minus line 17)", "fld_17", C,
     "Calculated: line 14 minus line 17; 0 when negative."},
    {"19", "Amount from line 18", "fld_18", C, "Calculated: line 18.", true},
    {"20", "Line 4 plus 1 (one year is granted by law)", "fld_19", Y, "Calculated: line 4 plus 1.", true},
    {"21", "Multiply line 19 by line 20", "fld_20", C, "Calculated: line 19 times line 20.", true},
    {"22", "Total number of years from line 7", "fld_21", Y, "Calculated: line 7.", true},
    {"23", "Divide line 21 by line 22", "fld_22", C, "Calculated: line 21 divided by line 22; 0 when line 22 is 0.", true, "fld_22_1"},
    {"24", "Net capital gain from Part 1 (line 18 minus line 23; if negative, enter 0)", "fld_23", C,
     "Calculated: line 18 minus line 23; 0 when negative."},
};

const std::vector<L> kPart2A = {
    {"25", "Fair market value on December 31, 1981 (line 12)", "fld_24", C, "Calculated: line 12."},
    {"26", "Adjusted cost base on December 31, 1981 (line 11)", "fld_25", C, "Calculated: line 11."},
    {"27", "Pre-1982 gain before principal residence exemption (line 25 minus line 26)", "fld_26", C,
     "Calculated: line 25 minus line 26."},
    {"28", "Amount from line 27", "fld_27", C, "Calculated: line 27.", true},
    {"29", "Line 2 plus 1 (one year is granted by law)", "fld_28", Y, "Calculated: line 2 plus 1.", true},
    {"30", "Multiply line 28 by line 29", "fld_29", C, "Calculated: line 28 times line 29.", true},
    {"31", "Number of years from line 6", "fld_30", Y, "Calculated: line 6.", true},
    {"32", "Divide line 30 by line 31", "fld_31", C, "Calculated: line 30 divided by line 31.", true, "fld_31_1"},
    {"33", "Pre-1982 gain (line 27 minus line 32; if negative, enter 0)", "fld_32", C,
     "Calculated: line 27 minus line 32; 0 when negative."},
};

const std::vector<L> kPart2B = {
    {"34", "Proceeds of disposition or deemed disposition (line 8)", "fld_33", C, "Calculated: line 8."},
    {"35", "Fair market value on December 31, 1981 (line 12)", "fld_34", C, "Calculated: line 12.", true},
    {"36", "Adjustments made to the cost base after 1981 (line 13)", "fld_35", C, "Calculated: line 13.", true},
    {"37", "Outlays and expenses (line 9)", "fld_36", C, "Calculated: line 9.", true},
    {"38", "Add lines 35 to 37", "fld_37", C, "Calculated: lines 35 to 37 added.", true, "fld_37_1"},
    {"39", "Post-1981 gain before principal residence exemption (line 34 minus line 38)", "fld_38", C,
     "Calculated: line 34 minus line 38."},
    {"40", "Amount from line 39", "fld_39", C, "Calculated: line 39.", true},
    {"41", "Number of years from line 1", "fld_40", Y, "Calculated: line 1.", true},
    {"42", "Multiply line 40 by line 41", "fld_41", C, "Calculated: line 40 times line 41.", true},
    {"43", "Number of years from line 5", "fld_42", Y, "Calculated: line 5.", true},
    {"44", "Divide line 42 by line 43", "fld_43", C, "Calculated: line 42 divided by line 43.", true, "fld_43_1"},
    {"45", "Post-1981 gain (line 39 minus line 44; if negative, enter 0)", "fld_44", C,
     "Calculated: line 39 minus line 44; 0 when negative."},
};

const std::vector<L> kPart2C = {
    {"46", "Fair market value on December 31, 1981 (line 12)", "fld_45", C, "Calculated: line 12."},
    {"47", "Proceeds of disposition or deemed disposition (line 8)", "fld_46", C, "Calculated: line 8."},
    {"48", "Post-1981 loss (line 46 minus line 47; if negative, enter 0)", "fld_47", C,
     "Calculated: line 46 minus line 47; 0 when negative."},
};

const std::vector<L> kPart2D = {
    {"49", "Pre-1982 gain, if any (line 33)", "fld_48", C, "Calculated: line 33.", true},
    {"50", "Post-1981 gain, if any (line 45)", "fld_49", C, "Calculated: line 45.", true},
    {"51", "Line 49 plus line 50", "fld_50", C, "Calculated: line 49 plus line 50.", true},
    {"52", "Post-1981 loss, if any (line 48)", "fld_51", C, "Calculated: line 48.", true},
    {"53", "Net capital gain from Part 2 (line 51 minus line 52; if negative, enter 0)", "fld_52", C,
     "Calculated: line 51 minus line 52; 0 when negative.", true, "fld_52_1"},
};

const std::vector<L> kPart3 = {
    {"54", "Total capital gain: line 24 or line 53, whichever is less (line 24 when Part 2 does not apply)",
     "fld_53", C, "Calculated: the lesser of lines 24 and 53; line 24 without Part 2."},
};

const std::vector<L> kPart4 = {
    {"55", "Total capital gain before reduction (line 54)", "fld_54", C, "Calculated: line 54."},
    {"56", "Reduction as a result of the capital gains election (line 66 of the worksheet)", "fld_55", C,
     "Calculated: worksheet line 66."},
    {"57", "Capital gain (line 55 minus line 56; if negative, enter 0), carried to Schedule 3 as a gain on "
           "personal-use property",
     "fld_56", C, "Calculated: line 55 minus line 56; 0 when negative."},
};
} // namespace

TaxForm_T2091_tab2::TaxForm_T2091_tab2(int tab, CTaxData_Form* form, QWidget* parent) : T2091Page(tab, form, parent)
{
    begin("TaxForm_T2091_tab2");
    heading(tr2("Part 1 - Calculation of the capital gain"));
    lines(kPart1);
    heading(tr2("Part 2 - Property owned before 1982"));
    note(tr2("Complete this part if you owned the property before 1982 and the result of line 53 is less than line "
             "24."));
    auto* applies = new StyledCheckBox(this);
    applies->setObjectName(QStringLiteral("fld_Part2Apply"));
    applies->setText(tr2("Check if part 2 applies"));
    applies->setFocusPolicy(Qt::StrongFocus);
    addRow(applies);
    note(tr2("A. Pre-1982 gain"));
    lines(kPart2A);
    note(tr2("B. Post-1981 gain"));
    lines(kPart2B);
    note(tr2("C. Post-1981 loss"));
    lines(kPart2C);
    note(tr2("D. Net capital gain from Part 2"));
    lines(kPart2D);
    heading(tr2("Part 3 - Total capital gain"));
    lines(kPart3);
    heading(tr2("Part 4 - Capital gain"));
    lines(kPart4);
    end();
}
