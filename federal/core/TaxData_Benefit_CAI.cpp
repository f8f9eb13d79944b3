#include "TaxData_Benefit_CAI.h"
#include "Dependants.h"
#include "Money.h"

namespace {
// 2024 amounts by province: base, half (spouse or eligible dependant), quarter
// (per child) and the rural supplement rate.
struct CaiRow
{
    double base;
    double half;
    double quarter;
    double ruralRate;
};
const CaiRow kCaiRows[] = {
    {0, 0, 0, 0},              // none
    {225, 112.5, 56.25, 0.2},  // AB
    {0, 0, 0, 0},              // BC
    {150, 75, 37.5, 0.2},      // MB
    {95, 47.5, 23.75, 0.2},    // NB
    {149, 74.5, 37.25, 0.2},   // NL
    {103, 51.5, 25.75, 0.2},   // NS
    {0, 0, 0, 0},              // NT
    {0, 0, 0, 0},              // NU
    {140, 70, 35, 0.2},        // ON
    {110, 55, 27.5, 0},        // PE
    {0, 0, 0, 0},              // QC
    {188, 94, 47, 0.2},        // SK
};
constexpr int kCaiRowCount = int(sizeof(kCaiRows) / sizeof(kCaiRows[0]));

const CaiRow& rowFor(int province)
{
    return (province > 0 && province < kCaiRowCount) ? kCaiRows[province] : kCaiRows[0];
}

constexpr int kChildAgeLimit = 19;

CString pleaseAnswer(const char* what)
{
    return CString(QStringLiteral("Please answer %1.").arg(QString::fromUtf8(what)));
}
}

TaxData_Benefit_CAI::TaxData_Benefit_CAI() : CTaxData_Form(FORM_CLIMATE_ACTION)
{
    addField(fld_bClaim, "fld_bClaim");
    addField(fld_ws_bPrison, "fld_ws_bPrison");
    addField(fld_6010, "fld_6010");
    addField(fld_b6011, "fld_b6011");
    addField(fld_6011, "fld_6011");
    addField(fld_b6012, "fld_b6012");
    addField(fld_6012, "fld_6012");
    addField(fld_6013, "fld_6013");
    addField(fld_line4, "fld_line4");
    addField(fld_line5, "fld_line5");
    addField(fld_b6014, "fld_b6014");
    addField(fld_line6, "fld_line6");
    addField(fld_cai, "fld_cai");
}

int TaxData_Benefit_CAI::childCount(const DependantInfoStruct* deps, bool eligibleDependant)
{
    int n = 0;
    if (deps) {
        for (int i = 1; i <= deps->count(); ++i) {
            const _OneDependantInfoStru* d = deps->dependant(i);
            if (d && d->isInUse() && d->age() < kChildAgeLimit)
                ++n;
        }
    }
    if (eligibleDependant)
        --n;
    return std::max(0, n);
}

long TaxData_Benefit_CAI::Calculate01()
{
    const CaiRow& row = rowFor(m_province);
    fld_6010 = row.base;
    fld_6011 = m_spouse ? row.half : 0.0;
    fld_6012 = m_eligibleDependant ? row.half : 0.0;
    // One child claimed as the eligible dependant may leave the count at -1.
    if (fld_6013 < 0.0)
        fld_6013 = 0.0;
    fld_line4 = row.quarter * fld_6013;
    fld_line5 = fld_6010 + fld_6011 + fld_6012 + fld_line4;
    fld_line6 = fld_b6014 != 0 ? 0.0 : fld_line5 * row.ruralRate;
    fld_cai = fld_line5 + fld_line6;
    return 0;
}

int TaxData_Benefit_CAI::Validate(unsigned char, std::list<CString>& messages)
{
    int n = 0;
    auto add = [&](const CString& text) {
        messages.push_back(text);
        ++n;
    };
    if (fld_bClaim == -1)
        add(pleaseAnswer("whether you want to claim CAI tax credit."));
    else if (fld_bClaim == 1)
        return 0;

    if (fld_ws_bPrison == -1)
        add(pleaseAnswer("whether you were confined in prison for more than 90 days."));
    else if (fld_ws_bPrison == 0)
        add("You cannot claim Climate Action Incentive since you were confined in prison for "
            "more than 90 days in the tax year.");

    if (!m_spouse && m_age <= 17 && !fld_b6012.isChecked())
        add("The Climate Action Incentive (schedule 14) cannot be claimed by tax payer aged under "
            "18 and without eligbile spouse/dependant.");
    if (fld_b6011.isChecked() && fld_b6012.isChecked())
        add("Field 60101 and 60102 cannot be claimed at the same time.");

    const int children = childCount(GetDepInfo(), fld_b6012.isChecked());
    if (ExceedsAmount(fld_6013, children))
        add("It seems that the amount for field 60103 (number of dependants) is too much.");
    if (fld_b6014 < 0)
        add(pleaseAnswer("whether you live outside CMA at field 60104"));
    return n;
}
