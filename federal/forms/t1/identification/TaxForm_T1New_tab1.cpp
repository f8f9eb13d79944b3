#include "TaxForm_T1New_tab1.h"
#include "TaxData_T1New.h"

namespace {

// The rural box's explanation, worded for each province's census areas.
const char* const kRuralPrairiesAtlantic =
    "Tick this box if you reside outside of the census metropolitan areas (CMA) in Alberta, Saskatchewan, Manitoba, "
    "Nova Scotia, or New Brunswick, or within a rural area or small population centre of these CMAs, as determined by "
    "Statistics Canada (2021),";
const char* const kRuralNewfoundland =
    "Tick this box if you reside outside of the census metropolitan area (CMA) of St. John's, or within a rural area, "
    "as determined by Statistics Canada (2021),";
const char* const kRuralOntario =
    "Tick this box if you reside outside of the census metropolitan areas (CMA) in Ontario or within a rural area or "
    "small population centre of a CMA, as determined by Statistics Canada (2021),";

// The consent to share contact information with the province's donor registry.
const char* const kDonorBritishColumbia =
    "I authorize the CRA to provide my full name, email address and postal code to BC Transplant so that it may "
    "contact or send information to me by email about organ and tissue donation.";
const char* const kDonorNunavut =
    "I authorize the CRA to provide my name, mailing address, email address and date of birth to the territory of "
    "Nunavut so that Nunavut may contact or send information to me about organ and tissue donation in order to "
    "maintain the organ and tissue donor registry.";
const char* const kDonorOntario =
    "I authorize the CRA to provide my name and email address to Ontario Health so that Ontario Health (Trillium Gift "
    "of Life) may contact or send information to me by email about organ and tissue donation.";

using Page = TaxForm_T1New_Page1_Base;

}  // namespace

TaxForm_T1New_tab1::TaxForm_T1New_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : Page(title, form, parent, "TaxForm_T1New_tab1", {0, nullptr, nullptr})
{
}

TaxForm_T1New_AB_tab1::TaxForm_T1New_AB_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : Page(title, form, parent, "TaxForm_T1New_AB_tab1", {CarbonRebate, kRuralPrairiesAtlantic, nullptr})
{
}

TaxForm_T1New_BC_tab1::TaxForm_T1New_BC_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : Page(title, form, parent, "TaxForm_T1New_BC_tab1", {OrganDonor, nullptr, kDonorBritishColumbia})
{
}

TaxForm_T1New_NL_tab1::TaxForm_T1New_NL_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : Page(title, form, parent, "TaxForm_T1New_NL_tab1", {LabradorInuit | CarbonRebate, kRuralNewfoundland, nullptr})
{
}

TaxForm_T1New_NT_tab1::TaxForm_T1New_NT_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : Page(title, form, parent, "TaxForm_T1New_NT_tab1", {TlichoDeline, nullptr, nullptr})
{
}

TaxForm_T1New_NU_tab1::TaxForm_T1New_NU_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : Page(title, form, parent, "TaxForm_T1New_NU_tab1", {OrganDonor, nullptr, kDonorNunavut})
{
}

TaxForm_T1New_ON_tab1::TaxForm_T1New_ON_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : Page(title, form, parent, "TaxForm_T1New_ON_tab1", {CarbonRebate | OrganDonor, kRuralOntario, kDonorOntario})
{
}

TaxForm_T1New_YT_tab1::TaxForm_T1New_YT_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : Page(title, form, parent, "TaxForm_T1New_YT_tab1", {YukonFirstNation, nullptr, nullptr})
{
}

TaxForm_T1New_Page1_Base* newIdentificationPage(const char* title, TaxData_T1New& t1, QWidget* parent)
{
    using Id = TaxData_T1New::IdentificationPage;
    switch (t1.identificationPage()) {
    case Id::AB: return new TaxForm_T1New_AB_tab1(title, &t1, parent);
    case Id::BC: return new TaxForm_T1New_BC_tab1(title, &t1, parent);
    case Id::NL: return new TaxForm_T1New_NL_tab1(title, &t1, parent);
    case Id::NT: return new TaxForm_T1New_NT_tab1(title, &t1, parent);
    case Id::NU: return new TaxForm_T1New_NU_tab1(title, &t1, parent);
    case Id::ON: return new TaxForm_T1New_ON_tab1(title, &t1, parent);
    case Id::YT: return new TaxForm_T1New_YT_tab1(title, &t1, parent);
    case Id::Generic:
    case Id::None: break;
    }
    return new TaxForm_T1New_tab1(title, &t1, parent);
}
