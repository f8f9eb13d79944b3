#include "TaxForm_Slip_PRPP_tab1.h"

using namespace SlipLayout;

namespace {
const Page kPage{
    "Pooled Registered Pension Plan", "pushButton", nullptr, nullptr, nullptr, nullptr,
    Badge::Black,
    {
        cells({{nullptr, "Contract number", "box_ContractNumber", Input::Text},
               {nullptr, "Employer", "box_Employer", Input::Text}}),
        cells({{nullptr, "Employee contributed\namount current year", "box_EmployeeAmtCurYear"},
               {nullptr, "Employee contributed\namount prior year", "box_EmployeeAmtPriorYear"},
               {nullptr, "Employer contributed\namount", "box_EmployerAmt"}}),
        cells({{nullptr, "Employee contributed\namount from exempt income\namount current year",
                "box_EmployeeAmtExemptIncCurYear"},
               {nullptr, "Employee contributed\namount from exempt income\namount prior year",
                "box_EmployeeAmtExemptIncPriorYear"},
               {nullptr, "Report Type Code\nO(Original) A(Amended)\nC(Cancel)", "box_ReportType", Input::Text,
                nullptr, 1}}),
    }};
} // namespace

QL_SLIP_PAGE_CONSTRUCTORS(TaxForm_Slip_PRPP_tab1, kPage)
