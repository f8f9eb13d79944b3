#pragma once
#include "SlipForm.h"
#include <initializer_list>
#include <utility>
#include <vector>

// Base of the investment slips (T3, T5): amounts in a currency with a rate to
// Canadian dollars, and a percentage of the slip claimed in this return so that
// spouses can split a joint slip. Each counted box has a claimed part:
// (amount x rate) x percentage / 100.
class NATIONFORMS_EXPORT CInvestmentSlip : public TSlipForm<CSharableTaxData_Form>
{
public:
    bool IsShared() override;
    // This object is the twin; `changed` is the copy the user just edited.
    void SyncSharedData(CTaxData_Form* changed) override;

    CStringField box_name{0, "", 120, 65536};
    CStringField box_curcy_name{0, "", 20, 65536};
    CNumberField box_curcy_rate{0.0, 0};
    CBoolField box_bOverwritePercentIfShared{0, 0};
    CPercentField box_percent;

protected:
    // The percentage field is built with the slip's own constructor options.
    CInvestmentSlip(ENUMTYPE_SLIP type, const char* standardName, bool pctOption1,
                    bool pctOption2, unsigned pctFirstVersion);

    CFloatField& ownershipPercent() override { return box_percent; }
    bool keepsOwnShare() const override { return box_bOverwritePercentIfShared.isChecked(); }
    void setInitialValues() override;

    // Calculation steps shared by both slips.
    void settleExchangeRate();
    void holdPercentage();
    double claimedPart(double amount) const;
    void computeClaimedParts(std::initializer_list<std::pair<const CFloatField*, CFloatField*>> pairs) const;
};
