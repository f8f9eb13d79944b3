#include "CInvestmentSlip.h"
#include "Money.h"

CInvestmentSlip::CInvestmentSlip(ENUMTYPE_SLIP type, const char* standardName, bool pctOption1,
                                 bool pctOption2, unsigned pctFirstVersion)
    : TSlipForm<CSharableTaxData_Form>(type, standardName),
      box_percent(pctOption1, 0.0, 0, pctOption2, 1, 0, pctFirstVersion)
{
    box_curcy_rate.setNDecimalsToSave(4);
    addBoxes({QL_BOX(box_name), QL_BOX(box_curcy_name), QL_BOX(box_curcy_rate),
              QL_BOX(box_bOverwritePercentIfShared), QL_BOX(box_percent)});
    setTitleField(box_name, SlipRules::TitleRule::AnyText);
}

void CInvestmentSlip::setInitialValues()
{
    box_percent = 100.0;
    box_curcy_name = "CAD";
    box_curcy_rate = 1.0;
}

bool CInvestmentSlip::IsShared()
{
    return box_percent.value() < 100.0 && IsPositiveAmount(100.0 - box_percent.value());
}

void CInvestmentSlip::SyncSharedData(CTaxData_Form* changed)
{
    auto* other = dynamic_cast<CInvestmentSlip*>(changed);
    if (!other || other == this || other->type() != type())
        return;
    const double ownPercent = box_percent.value();
    CSharableTaxData_Form::SyncSharedData(changed);
    // The flag as just copied decides, so that ticking it on the edited copy
    // takes effect at once.
    box_percent = box_bOverwritePercentIfShared.isChecked() ? ownPercent
                                                           : 100.0 - other->box_percent.value();
}

void CInvestmentSlip::settleExchangeRate()
{
    box_curcy_rate = SlipRules::settledExchangeRate(box_curcy_name.str(), box_curcy_rate.value());
}

void CInvestmentSlip::holdPercentage()
{
    SlipRules::holdBetween(box_percent, 0.0, 100.0);
}

double CInvestmentSlip::claimedPart(double amount) const
{
    return amount * box_curcy_rate.value() * box_percent.value() / 100.0;
}

void CInvestmentSlip::computeClaimedParts(
    std::initializer_list<std::pair<const CFloatField*, CFloatField*>> pairs) const
{
    for (const auto& p : pairs)
        *p.second = claimedPart(p.first->value());
}
