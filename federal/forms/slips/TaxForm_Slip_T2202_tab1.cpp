#include "TaxForm_Slip_T2202_tab1.h"

using namespace SlipLayout;

namespace {
// What each box of a study period prints as: under the headings above the
// first period only, so each names its period.
constexpr const char* kPeriodPrinted[4][4] = {
    {"Period 1 - From YY-MM", "Period 1 - To YY-MM", "Period 1 - Number of months part-time",
     "Period 1 - Number of months full-time"},
    {"Period 2 - From YY-MM", "Period 2 - To YY-MM", "Period 2 - Number of months part-time",
     "Period 2 - Number of months full-time"},
    {"Period 3 - From YY-MM", "Period 3 - To YY-MM", "Period 3 - Number of months part-time",
     "Period 3 - Number of months full-time"},
    {"Period 4 - From YY-MM", "Period 4 - To YY-MM", "Period 4 - Number of months part-time",
     "Period 4 - Number of months full-time"},
};

// A study period as the certificate prints it: from and to (YY-MM), months
// part-time and full-time, then its eligible tuition fees.
Line period(int n, const char* from, const char* to, const char* partTime, const char* fullTime)
{
    const char* const* printed = kPeriodPrinted[n - 1];
    return cells({{nullptr, nullptr, from, Input::Text, nullptr, 7, printed[0]},
                  {nullptr, nullptr, to, Input::Text, nullptr, 7, printed[1]},
                  {nullptr, nullptr, partTime, Input::Amount, nullptr, 0, printed[2]},
                  {nullptr, nullptr, fullTime, Input::Amount, nullptr, 0, printed[3]}});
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
        period(1, "box_From_1", "box_To_1", "box_MonthPT_1", "box_MonthFT_1"),
        row("23", "Period 1 - Eligible tuition fees", "box_Fee_1"),
        period(2, "box_From_2", "box_To_2", "box_MonthPT_2", "box_MonthFT_2"),
        row("23", "Period 2 - Eligible tuition fees", "box_Fee_2"),
        period(3, "box_From_3", "box_To_3", "box_MonthPT_3", "box_MonthFT_3"),
        row("23", "Period 3 - Eligible tuition fees", "box_Fee_3"),
        period(4, "box_From_4", "box_To_4", "box_MonthPT_4", "box_MonthFT_4"),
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
