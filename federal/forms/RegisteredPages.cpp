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

template <class Page>
BaseTaxPage* firstTab(CTaxData_Form& form, QWidget* parent)
{
    return new Page(1, &form, parent);
}

// The page titled "Page N".
template <class Page, int N>
BaseTaxPage* numberedTab(CTaxData_Form& form, QWidget* parent)
{
    return new Page(N, &form, parent);
}

BaseTaxPage* t4aSecondTab(CTaxData_Form& form, QWidget* parent)
{
    return new TaxForm_Slip_T4A_tab2("Box 152 and Up", &form, parent);
}

struct PageRow
{
    ENUMTYPE_FROM kind;
    int type;
    FormPages::Factory make;
};

const bool kRegistered = [] {
    const PageRow rows[] = {
        {FROM_FORM, FORM_SCH2, &firstTab<TaxForm_Sch2_tab1>},
        {FROM_FORM, FORM_SCH5, &firstTab<TaxForm_Sch5_tab1>},
        {FROM_SLIP, SLIP_T4, &firstTab<TaxForm_Slip_T4_tab1>},
        {FROM_SLIP, SLIP_T4A, &firstTab<TaxForm_Slip_T4A_tab1>},
        {FROM_SLIP, SLIP_T4A, &t4aSecondTab},
        {FROM_SLIP, SLIP_T4AP, &firstTab<TaxForm_Slip_T4AP_tab1>},
        {FROM_SLIP, SLIP_T4RSP, &firstTab<TaxForm_Slip_T4RSP_tab1>},
        {FROM_SLIP, SLIP_T4E, &firstTab<TaxForm_Slip_T4E_tab1>},
        {FROM_SLIP, SLIP_T4AOAS, &firstTab<TaxForm_Slip_T4AOAS_tab1>},
        {FROM_SLIP, SLIP_T4RIF, &firstTab<TaxForm_Slip_T4RIF_tab1>},
        {FROM_SLIP, SLIP_T4PS, &firstTab<TaxForm_Slip_T4PS_tab1>},
        {FROM_SLIP, SLIP_T4ARCA, &firstTab<TaxForm_Slip_T4ARCA_tab1>},
        {FROM_SLIP, SLIP_T4FHSA, &firstTab<TaxForm_Slip_T4FHSA_tab1>},
        {FROM_SLIP, SLIP_T5, &firstTab<TaxForm_Slip_T5_tab1>},
        {FROM_SLIP, SLIP_T3, &firstTab<TaxForm_Slip_T3_tab1>},
        {FROM_SLIP, SLIP_T5007, &firstTab<TaxForm_Slip_T5007_tab1>},
        {FROM_SLIP, SLIP_RC210, &firstTab<TaxForm_Slip_RC210_tab1>},
        {FROM_SLIP, SLIP_RC62, &firstTab<TaxForm_Slip_RC62_tab1>},
        {FROM_SLIP, SLIP_T1204, &firstTab<TaxForm_Slip_T1204_tab1>},
        {FROM_SLIP, SLIP_MBSHELTERASSIST, &firstTab<TaxForm_Slip_MBShelterAssist_tab1>},
        {FROM_SLIP, SLIP_T2202, &firstTab<TaxForm_Slip_T2202_tab1>},
        {FROM_SLIP, SLIP_NR4, &firstTab<TaxForm_Slip_NR4_tab1>},
        {FROM_SLIP, SLIP_PRPP, &firstTab<TaxForm_Slip_PRPP_tab1>},
        {FROM_SLIP, SLIP_T5006, &firstTab<TaxForm_Slip_T5006_tab1>},
        {FROM_SLIP, TaxData_Slip_T5013::kType, &firstTab<TaxForm_Slip_T5013_tab1>},
        {FROM_FORM, CTaxData_T5013::kType, &firstTab<TaxForm_T5013New_tab1>},
    };
    for (const PageRow& r : rows)
        FormPages::add(r.kind, r.type, r.make);

    // A statement of several form types has the same pages for each.
    const struct
    {
        std::vector<int> types;
        std::vector<FormPages::Factory> pages;
    } statements[] = {
        {{FORM_T2125, FORM_T2125_COMMISSION},
         {&numberedTab<TaxForm_T2125_New_tab1, 1>, &numberedTab<TaxForm_T2125_New_tab2, 2>,
          &numberedTab<TaxForm_T2125_New_tab3, 3>, &numberedTab<TaxForm_T2125_New_tab4, 4>,
          &numberedTab<TaxForm_T2125_New_tab5, 5>, &motorVehiclePage<TaxData_T2125_New, 1>,
          &motorVehiclePage<TaxData_T2125_New, 2>, &motorVehiclePage<TaxData_T2125_New, 3>,
          &numberedTab<TaxForm_T2125_New_T1139Page1, 9>, &numberedTab<TaxForm_T2125_New_T1139Page2, 10>}},
        {{FORM_T1163},
         {&numberedTab<TaxForm_T1163New_tab1, 1>, &numberedTab<TaxForm_T1163New_tab2, 2>,
          &numberedTab<TaxForm_T1163New_tab3, 3>, &numberedTab<TaxForm_T1163New_tab4, 4>,
          &numberedTab<TaxForm_T1163New_CCA01, 5>, &numberedTab<TaxForm_T1163New_CCA02, 6>}},
        {{FORM_T2042},
         {&numberedTab<TaxForm_T2042New_tab1, 1>, &numberedTab<TaxForm_T2042New_tab2, 2>,
          &numberedTab<TaxForm_T2042New_tab3, 3>, &numberedTab<TaxForm_T2042New_CCA01, 4>,
          &numberedTab<TaxForm_T2042New_CCA02, 5>, &motorVehiclePage<TaxData_T2042New, 1>,
          &motorVehiclePage<TaxData_T2042New, 2>, &motorVehiclePage<TaxData_T2042New, 3>}},
        {{FORM_T776},
         {&numberedTab<TaxForm_T776New_tab1, 1>, &numberedTab<TaxForm_T776New_tab2, 2>,
          &numberedTab<TaxForm_T776New_tab3, 3>, &numberedTab<TaxForm_T776New_tab4, 4>}},
        {{FORM_T2121},
         {&numberedTab<TaxForm_T2121New_tab1, 1>, &numberedTab<TaxForm_T2121New_tab2, 2>,
          &numberedTab<TaxForm_T2121New_tab3, 3>, &numberedTab<TaxForm_T2121New_CCAPage1, 4>,
          &numberedTab<TaxForm_T2121New_CCAPage2, 5>, &motorVehiclePage<TaxData_T2121New, 1>,
          &motorVehiclePage<TaxData_T2121New, 2>, &motorVehiclePage<TaxData_T2121New, 3>}},
        {{FORM_T777}, {&numberedTab<TaxForm_T777New_tab1, 1>, &numberedTab<TaxForm_T777New_tab2, 2>}},
        {{FORM_TL2},
         {&numberedTab<TaxForm_TL2_New_tab1, 1>, &numberedTab<TaxForm_TL2_New_tab2, 2>,
          &numberedTab<TaxForm_TL2_New_tab3, 3>}},
    };
    for (const auto& s : statements)
        for (int type : s.types)
            for (const FormPages::Factory& make : s.pages)
                FormPages::add(FROM_FORM, type, make);
    return true;
}();

} // namespace
