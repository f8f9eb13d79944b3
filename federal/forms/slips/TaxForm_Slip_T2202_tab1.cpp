#include "TaxForm_Slip_T2202_tab1.h"

using namespace SlipLayout;

namespace {
// A study period as the certificate prints it: from and to (YY-MM), months
// part-time and full-time, then its eligible tuition fees.
Line period(const char* from, const char* to, const char* partTime, const char* fullTime)
{
    return cells({{nullptr, nullptr, from, Input::Text, nullptr, 7},
                  {nullptr, nullptr, to, Input::Text, nullptr, 7},
                  {nullptr, nullptr, partTime},
                  {nullptr, nullptr, fullTime}});
}

const Page kPage{
    "T2202 - Tuition and Enrolment Certificate", "pushButton", "Name of designated edu. institution:", "box_name",
    nullptr, nullptr, Badge::Bracketed,
    {
        cells({{"11", "School type", "box_11", Input::Text},
               {"12", "Flying school or club", "box_12", Input::Text},
               {"13", "Name of program or course", "box_course", Input::Text}}),
        cells({{"14", "Student number", "box_14", Input::Text}, {"15", "Filer Acct. number", "box_15", Input::Text}}),
        gap(),
        cells({{"19", "From\nYY-MM", nullptr, Input::None},
               {"20", "To\nYY-MM", nullptr, Input::None},
               {"21", "Number of Month\nPart-time", nullptr, Input::None},
               {"22", "Number of Month\nFull-time", nullptr, Input::None}}),
        period("box_From_1", "box_To_1", "box_MonthPT_1", "box_MonthFT_1"),
        row("23", "Period 1 - Eligible tuition fees", "box_Fee_1"),
        period("box_From_2", "box_To_2", "box_MonthPT_2", "box_MonthFT_2"),
        row("23", "Period 2 - Eligible tuition fees", "box_Fee_2"),
        period("box_From_3", "box_To_3", "box_MonthPT_3", "box_MonthFT_3"),
        row("23", "Period 3 - Eligible tuition fees", "box_Fee_3"),
        period("box_From_4", "box_To_4", "box_MonthPT_4", "box_MonthFT_4"),
        row("23", "Period 4 - Eligible tuition fees", "box_Fee_4"),
        gap(),
        cells({{nullptr, "Total", nullptr, Input::None},
               {},
               {"24", nullptr, "box_TotalMonthPT", Input::Shown},
               {"25", nullptr, "box_TotalMonthFT", Input::Shown}}),
        row("26", "Total eligible tuition fees", "box_TotalFee", Input::Shown),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_T2202_tab1, kPage)
