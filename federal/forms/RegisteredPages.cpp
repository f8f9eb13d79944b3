#include "FormPages.h"
#include "sch2/TaxForm_Sch2_tab1.h"
#include "sch5/TaxForm_Sch5_tab1.h"
#include "slips/TaxForm_Slip_T4AOAS_tab1.h"
#include "slips/TaxForm_Slip_T4AP_tab1.h"
#include "slips/TaxForm_Slip_T4ARCA_tab1.h"
#include "slips/TaxForm_Slip_T4A_tab1.h"
#include "slips/TaxForm_Slip_T4A_tab2.h"
#include "slips/TaxForm_Slip_T4E_tab1.h"
#include "slips/TaxForm_Slip_T4FHSA_tab1.h"
#include "slips/TaxForm_Slip_T4PS_tab1.h"
#include "t5013/TaxData_Slip_T5013.h"
#include "t5013/TaxData_T5013.h"
#include "t5013/TaxForm_Slip_T5013_tab1.h"
#include "t5013/TaxForm_T5013New_tab1.h"
#include "slips/TaxForm_Slip_T4RIF_tab1.h"
#include "slips/TaxForm_Slip_T4RSP_tab1.h"
#include "slips/TaxForm_Slip_T4_tab1.h"
#include "slips/TaxForm_Slip_RC210_tab1.h"
#include "slips/TaxForm_Slip_RC62_tab1.h"
#include "slips/TaxForm_Slip_T1204_tab1.h"
#include "slips/TaxForm_Slip_MBShelterAssist_tab1.h"
#include "slips/TaxForm_Slip_T2202_tab1.h"
#include "slips/TaxForm_Slip_NR4_tab1.h"
#include "slips/TaxForm_Slip_PRPP_tab1.h"
#include "slips/TaxForm_Slip_T5006_tab1.h"
#include "slips/TaxForm_Slip_T3_tab1.h"
#include "slips/TaxForm_Slip_T5007_tab1.h"
#include "slips/TaxForm_Slip_T5_tab1.h"
#include "t1163/TaxForm_T1163New_CCA01.h"
#include "t1163/TaxForm_T1163New_CCA02.h"
#include "t1163/TaxForm_T1163New_tab1.h"
#include "t1163/TaxForm_T1163New_tab2.h"
#include "t1163/TaxForm_T1163New_tab3.h"
#include "t1163/TaxForm_T1163New_tab4.h"
#include "t2042/TaxData_T2042New.h"
#include "t2042/TaxForm_T2042New_CCA01.h"
#include "t2042/TaxForm_T2042New_CCA02.h"
#include "t2042/TaxForm_T2042New_tab1.h"
#include "t2042/TaxForm_T2042New_tab2.h"
#include "t2042/TaxForm_T2042New_tab3.h"
#include "t2121/TaxData_T2121New.h"
#include "t2121/TaxForm_T2121New_CCAPage1.h"
#include "t2121/TaxForm_T2121New_CCAPage2.h"
#include "t2121/TaxForm_T2121New_tab1.h"
#include "t2121/TaxForm_T2121New_tab2.h"
#include "t2121/TaxForm_T2121New_tab3.h"
#include "t2125/TaxData_T2125_New.h"
#include "t2125/TaxForm_T2125_New_T1139Page1.h"
#include "t2125/TaxForm_T2125_New_T1139Page2.h"
#include "t2125/TaxForm_T2125_New_tab1.h"
#include "t2125/TaxForm_T2125_New_tab2.h"
#include "t2125/TaxForm_T2125_New_tab3.h"
#include "t2125/TaxForm_T2125_New_tab4.h"
#include "t2125/TaxForm_T2125_New_tab5.h"
#include "t776/TaxForm_T776New_tab1.h"
#include "t776/TaxForm_T776New_tab2.h"
#include "t776/TaxForm_T776New_tab3.h"
#include "t776/TaxForm_T776New_tab4.h"
#include "t777/TaxForm_T777New_tab1.h"
#include "t777/TaxForm_T777New_tab2.h"
#include "tl2/TaxForm_TL2_New_tab1.h"
#include "tl2/TaxForm_TL2_New_tab2.h"
#include "tl2/TaxForm_TL2_New_tab3.h"
#include "vehicle/TaxForm_MotorVehicle.h"

// The pages of the slips and forms whose data classes ask the page registry
// (FormPages) for them, registered when the library loads; a new page of such a
// slip or form is one row here, in its tab order.
namespace {

// A row's page with the title of its tab.
struct TitledPage
{
    FormPages::Factory make;
    QString title;
};

template <class Page, int N = 1>
TitledPage numberedTab()
{
    return {[](CTaxData_Form& form, QWidget* parent) -> BaseTaxPage* { return new Page(N, &form, parent); },
            BaseTaxPage::tabTitle(N)};
}

template <class Statement, int N>
TitledPage vehicleTab()
{
    return {&motorVehiclePage<Statement, N>, motorVehicleTitle(N)};
}

TitledPage t4aSecondTab()
{
    static const char* const title = "Box 152 and Up";
    return {[](CTaxData_Form& form, QWidget* parent) -> BaseTaxPage* {
                return new TaxForm_Slip_T4A_tab2(title, &form, parent);
            },
            QString::fromLatin1(title)};
}

struct PageRow
{
    ENUMTYPE_FROM kind;
    int type;
    TitledPage page;
};

const bool kRegistered = [] {
    const PageRow rows[] = {
        {FROM_FORM, FORM_SCH2, numberedTab<TaxForm_Sch2_tab1>()},
        {FROM_FORM, FORM_SCH5, numberedTab<TaxForm_Sch5_tab1>()},
        {FROM_SLIP, SLIP_T4, numberedTab<TaxForm_Slip_T4_tab1>()},
        {FROM_SLIP, SLIP_T4A, numberedTab<TaxForm_Slip_T4A_tab1>()},
        {FROM_SLIP, SLIP_T4A, t4aSecondTab()},
        {FROM_SLIP, SLIP_T4AP, numberedTab<TaxForm_Slip_T4AP_tab1>()},
        {FROM_SLIP, SLIP_T4RSP, numberedTab<TaxForm_Slip_T4RSP_tab1>()},
        {FROM_SLIP, SLIP_T4E, numberedTab<TaxForm_Slip_T4E_tab1>()},
        {FROM_SLIP, SLIP_T4AOAS, numberedTab<TaxForm_Slip_T4AOAS_tab1>()},
        {FROM_SLIP, SLIP_T4RIF, numberedTab<TaxForm_Slip_T4RIF_tab1>()},
        {FROM_SLIP, SLIP_T4PS, numberedTab<TaxForm_Slip_T4PS_tab1>()},
        {FROM_SLIP, SLIP_T4ARCA, numberedTab<TaxForm_Slip_T4ARCA_tab1>()},
        {FROM_SLIP, SLIP_T4FHSA, numberedTab<TaxForm_Slip_T4FHSA_tab1>()},
        {FROM_SLIP, SLIP_T5, numberedTab<TaxForm_Slip_T5_tab1>()},
        {FROM_SLIP, SLIP_T3, numberedTab<TaxForm_Slip_T3_tab1>()},
        {FROM_SLIP, SLIP_T5007, numberedTab<TaxForm_Slip_T5007_tab1>()},
        {FROM_SLIP, SLIP_RC210, numberedTab<TaxForm_Slip_RC210_tab1>()},
        {FROM_SLIP, SLIP_RC62, numberedTab<TaxForm_Slip_RC62_tab1>()},
        {FROM_SLIP, SLIP_T1204, numberedTab<TaxForm_Slip_T1204_tab1>()},
        {FROM_SLIP, SLIP_MBSHELTERASSIST, numberedTab<TaxForm_Slip_MBShelterAssist_tab1>()},
        {FROM_SLIP, SLIP_T2202, numberedTab<TaxForm_Slip_T2202_tab1>()},
        {FROM_SLIP, SLIP_NR4, numberedTab<TaxForm_Slip_NR4_tab1>()},
        {FROM_SLIP, SLIP_PRPP, numberedTab<TaxForm_Slip_PRPP_tab1>()},
        {FROM_SLIP, SLIP_T5006, numberedTab<TaxForm_Slip_T5006_tab1>()},
        {FROM_SLIP, TaxData_Slip_T5013::kType, numberedTab<TaxForm_Slip_T5013_tab1>()},
        {FROM_FORM, CTaxData_T5013::kType, numberedTab<TaxForm_T5013New_tab1>()},
    };
    for (const PageRow& r : rows)
        FormPages::add(r.kind, r.type, r.page.make, r.page.title);

    // A statement of several form types has the same pages for each.
    const struct
    {
        std::vector<int> types;
        std::vector<TitledPage> pages;
    } statements[] = {
        {{FORM_T2125, FORM_T2125_COMMISSION},
         {numberedTab<TaxForm_T2125_New_tab1, 1>(), numberedTab<TaxForm_T2125_New_tab2, 2>(),
          numberedTab<TaxForm_T2125_New_tab3, 3>(), numberedTab<TaxForm_T2125_New_tab4, 4>(),
          numberedTab<TaxForm_T2125_New_tab5, 5>(), vehicleTab<TaxData_T2125_New, 1>(),
          vehicleTab<TaxData_T2125_New, 2>(), vehicleTab<TaxData_T2125_New, 3>(),
          numberedTab<TaxForm_T2125_New_T1139Page1, 9>(), numberedTab<TaxForm_T2125_New_T1139Page2, 10>()}},
        {{FORM_T1163},
         {numberedTab<TaxForm_T1163New_tab1, 1>(), numberedTab<TaxForm_T1163New_tab2, 2>(),
          numberedTab<TaxForm_T1163New_tab3, 3>(), numberedTab<TaxForm_T1163New_tab4, 4>(),
          numberedTab<TaxForm_T1163New_CCA01, 5>(), numberedTab<TaxForm_T1163New_CCA02, 6>()}},
        {{FORM_T2042},
         {numberedTab<TaxForm_T2042New_tab1, 1>(), numberedTab<TaxForm_T2042New_tab2, 2>(),
          numberedTab<TaxForm_T2042New_tab3, 3>(), numberedTab<TaxForm_T2042New_CCA01, 4>(),
          numberedTab<TaxForm_T2042New_CCA02, 5>(), vehicleTab<TaxData_T2042New, 1>(),
          vehicleTab<TaxData_T2042New, 2>(), vehicleTab<TaxData_T2042New, 3>()}},
        {{FORM_T776},
         {numberedTab<TaxForm_T776New_tab1, 1>(), numberedTab<TaxForm_T776New_tab2, 2>(),
          numberedTab<TaxForm_T776New_tab3, 3>(), numberedTab<TaxForm_T776New_tab4, 4>()}},
        {{FORM_T2121},
         {numberedTab<TaxForm_T2121New_tab1, 1>(), numberedTab<TaxForm_T2121New_tab2, 2>(),
          numberedTab<TaxForm_T2121New_tab3, 3>(), numberedTab<TaxForm_T2121New_CCAPage1, 4>(),
          numberedTab<TaxForm_T2121New_CCAPage2, 5>(), vehicleTab<TaxData_T2121New, 1>(),
          vehicleTab<TaxData_T2121New, 2>(), vehicleTab<TaxData_T2121New, 3>()}},
        {{FORM_T777}, {numberedTab<TaxForm_T777New_tab1, 1>(), numberedTab<TaxForm_T777New_tab2, 2>()}},
        {{FORM_TL2},
         {numberedTab<TaxForm_TL2_New_tab1, 1>(), numberedTab<TaxForm_TL2_New_tab2, 2>(),
          numberedTab<TaxForm_TL2_New_tab3, 3>()}},
    };
    for (const auto& s : statements)
        for (int type : s.types)
            for (const TitledPage& page : s.pages)
                FormPages::add(FROM_FORM, type, page.make, page.title);
    return true;
}();

} // namespace
