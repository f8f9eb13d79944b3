#include "TaxData_Sch2.h"
#include "FederalFigures.h"
#include "FormPages.h"
#include "Money.h"
#include "Netfile.h"
#include "PageFigures.h"
#include <QCoreApplication>

TaxData_Sch2::TaxData_Sch2() : CTaxData_Form(FORM_SCH2)
{
    addField(fld_overwrite_353, "fld_overwrite_353");
    addField(fld_35200, "fld_35200");
    addField(fld_35300, "fld_35300");
    addField(fld_355, "fld_355");
    addField(fld_357, "fld_357");
    addField(fld_bSpouseHasT2201, "fld_bSpouseHasT2201");
    addField(fld_360, "fld_360");
    addField(fld_5, "fld_5");
    addField(fld_SpTaxInc, "fld_SpTaxInc");
    addField(fld_tax_inc, "fld_tax_inc");
    addField(fld_SpF30000, "fld_SpF30000");
    addField(fld_SpLine24, "fld_SpLine24");
    addField(fld_SpF32300, "fld_SpF32300");
    addField(fld_before_351, "fld_before_351");
    addField(fld_351, "fld_351");
    addField(fld_after_351, "fld_after_351");
    setStandardName("Schedule 2");
}

void TaxData_Sch2::getPageTabs(PageTabs& tabs)
{
    FormPages::tabs(*this, tabs);
}

void TaxData_Sch2::clearComputedLines()
{
    for (CFloatField* line : {&fld_35200, &fld_35300, &fld_355, &fld_357, &fld_360, &fld_5,
                              &fld_tax_inc, &fld_before_351, &fld_351, &fld_after_351})
        *line = 0.0;
}

namespace {
double atLeastZero(double v) { return v < 0.0 ? 0.0 : v; }
}

long TaxData_Sch2::Calculate01()
{
    if (!m_bCanClaimSch2) {
        clearComputedLines();
        return 0;
    }
    // Line 1: a coupled return receives it from the spouse's own return; an
    // entered amount may not exceed the computed one.
    if (!isCoupledReturn()) {
        if (!fld_overwrite_353.isChecked() || fld_35200.value() > m_spouseAgeAmount)
            fld_35200 = m_spouseAgeAmount;
    }
    // Line 3.
    fld_355.floorAtZero();
    fld_355.capAt(FederalFigures::Sch2::kMaxPensionAmount);
    // Line 4.
    fld_357.floorAtZero();
    fld_357.capAt(m_bSpouseAge18 ? FederalFigures::Sch2::kMaxDisabilityAmount : FederalFigures::Sch2::kMaxDisabilityUnder18);
    // Line 5.
    fld_360.floorAtZero();
    fld_360.capAt(FederalFigures::Sch2::kMaxTuitionTransfer);
    // Line 6.
    fld_5 = fld_35200 + fld_35300 + fld_355 + fld_357 + fld_360.value();
    // Line 7.
    fld_tax_inc.floorAtZero();
    // Line 11.
    fld_before_351 = atLeastZero(fld_SpF30000 + fld_SpLine24 + fld_SpF32300.value());
    // Line 12.
    fld_351 = atLeastZero(fld_tax_inc - fld_before_351.value());
    // Line 13.
    fld_after_351 = atLeastZero(fld_5 - fld_351.value());
    return 0;
}

void TaxData_Sch2::Warning(std::list<CString>& warnings)
{
    if (IsZeroAmount(fld_351.value()))
        warnings.push_back("Please confirm field 36100 of Federal Schedule 2, Spouse Adjusted Taxable Income, is zero.");
}

int TaxData_Sch2::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    using namespace FederalFigures::Sch2;
    if (ExceedsAmount(fld_355.value(), kMaxPensionAmount))
        messages.push_back(withFigures(QCoreApplication::translate(
                                           "CTaxData_Form", "Field 35500 (pension income amount) cannot exceed ${pensionMax}."),
                                       {{"pensionMax", kMaxPensionAmount}}));
    if (IsPositiveAmount(fld_357.value()) && !fld_bSpouseHasT2201.isChecked())
        messages.push_back("Please confirm that CRA already has your spouse's approved Form T2201 on your account.");
    if (ExceedsAmount(fld_360.value(), kMaxTuitionTransfer))
        messages.push_back(withFigures(QStringLiteral("Line 360 cannot be greater than ${transferMax}."),
                                       {{"transferMax", kMaxTuitionTransfer}}));
    return static_cast<int>(messages.size() - before);
}

void TaxData_Sch2::WriteNetfile(unsigned char, NetfileGenObjParamStru& block)
{
    NETFILE_DOLLAR_FIELD_Func(35200, fld_35200, block);
    NETFILE_DOLLAR_FIELD_Func(35300, fld_35300, block);
    NETFILE_DOLLAR_FIELD_Func(35500, fld_355, block);
    NETFILE_DOLLAR_FIELD_Func(35700, fld_357, block);
    NETFILE_DOLLAR_FIELD_Func(36000, fld_360, block);
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(36100, fld_351, block);
}
