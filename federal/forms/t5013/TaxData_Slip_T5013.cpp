#include "TaxData_Slip_T5013.h"
#include "Money.h"
#include <algorithm>

TaxData_Slip_T5013::TaxData_Slip_T5013() : CSlipForm(kType, "T5013")
{
    addBoxes({QL_BOX(box_partnershipID), QL_BOX(box_taxshelterID), QL_BOX(box_name), QL_BOX(box_GSTNumber),
              QL_BOX(box_m_isForeignSlip), QL_BOX(box_18_notused), QL_BOX(box_IndustryCode), QL_BOX(box_Address),
              QL_BOX(box_percent), QL_BOX(box_30), QL_BOX(box_101), QL_BOX(box_103), QL_BOX(box_104),
              QL_BOX(box_107), QL_BOX(box_108), QL_BOX(box_109), QL_BOX(box_113), QL_BOX(box_114),
              QL_BOX(box_116), QL_BOX(box_118), QL_BOX(box_162), QL_BOX(box_164), QL_BOX(box_166),
              QL_BOX(box_43), QL_BOX(box_128), QL_BOX(box_129), QL_BOX(box_130), QL_BOX(box_131),
              QL_BOX(box_132), QL_BOX(box_133), QL_BOX(box_134), QL_BOX(box_135), QL_BOX(box_137),
              QL_BOX(box_145), QL_BOX(box_146), QL_BOX(box_151), QL_BOX(box_168), QL_BOX(box_171),
              QL_BOX(box_172), QL_BOX(box_210), QL_BOX(box_236)});
    // The boxes' numbers before the slip was renumbered.
    static const char* const kOldNames[][2] = {
        {"box_107", "box_23"},   {"box_128", "box_50"},   {"box_129", "box_51"}, {"box_130", "box_51_1"},
        {"box_131", "box_51_2"}, {"box_132", "box_52"},   {"box_133", "box_52_1"}, {"box_134", "box_52_2"},
        {"box_135", "box_55"},   {"box_137", "box_56"},   {"box_145", "box_57"}, {"box_151", "box_70"}};
    for (const auto& n : kOldNames)
        addFieldOldName(n[0], n[1]);
    setTitleField(box_name, SlipRules::TitleRule::AnyText);
}

void TaxData_Slip_T5013::SyncSharedData(CTaxData_Form* changed)
{
    auto* source = dynamic_cast<TaxData_Slip_T5013*>(changed);
    if (!source || source == this)
        return;
    CTaxData_Form::operator=(*source);
    // The twin claims what the edited copy leaves, from a claim held to 0..100
    // as the calculation will hold it.
    const double claim = std::min(100.0, std::max(0.0, source->box_percent.value()));
    box_percent = 100.0 - claim;
}

long TaxData_Slip_T5013::Calculate02()
{
    SlipRules::holdBetween(box_percent, 0.0, 100.0);
    SlipRules::floorAtZero({&box_108});
    return 0;
}

int TaxData_Slip_T5013::Validate(unsigned char, std::list<CString>& messages)
{
    if (!IsZeroAmount(box_percent.value()))
        return 0;
    messages.push_back("One tax slip has a shared percentage of zero.");
    return 1;
}
