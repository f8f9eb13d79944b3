#include "TaxData_Slip_T5.h"
#include "Money.h"

TaxData_Slip_T5::TaxData_Slip_T5()
    : CInvestmentSlip(SLIP_T5, "T5", true, false, 65780)
{
    addBoxes({QL_BOX(box_10), QL_BOX(box_11), QL_BOX(box_12), QL_BOX(box_13), QL_BOX(box_9909),
              QL_BOX(box_9910), QL_BOX(box_9911), QL_BOX(box_9912), QL_BOX(box_14),
              QL_BOX(box_15), QL_BOX(box_16), QL_BOX(box_17), QL_BOX(box_17_workorinvention),
              QL_BOX(box_18), QL_BOX(box_19), QL_BOX(box_spousedeceased), QL_BOX(box_24),
              QL_BOX(box_25), QL_BOX(box_26), QL_BOX(box_34)});
    addFieldOldName("box_percent", "fld_percent");
    // In the order they are computed; box 13's part is the sum of the interest parts.
    m_claims = {{&box_10, &box_10_percent},     {&box_11, &box_11_percent},
                {&box_12, &box_12_percent},     {&box_9909, &box_9909_percent},
                {&box_9910, &box_9910_percent}, {&box_9911, &box_9911_percent},
                {&box_9912, &box_9912_percent}, {&box_13, &box_13_percent},
                {&box_14, &box_14_percent},     {&box_15, &box_15_percent},
                {&box_16, &box_16_percent},     {&box_17, &box_17_percent},
                {&box_19, &box_19_percent},     {&box_18, &box_18_percent},
                {&box_24, &box_24_percent},     {&box_25, &box_25_percent},
                {&box_26, &box_26_percent},     {&box_34, &box_34_percent}};
    setInitialValues();
}

CTaxData_Form& TaxData_Slip_T5::operator=(CTaxData_Form& other)
{
    CTaxData_Form::operator=(other);
    if (auto* t5 = dynamic_cast<TaxData_Slip_T5*>(&other); t5 && t5 != this)
        for (size_t i = 0; i < m_claims.size(); ++i)
            *m_claims[i].second = *t5->m_claims[i].second;
    return *this;
}

CFloatField* TaxData_Slip_T5::claimedPartOf(const CFloatField& amount)
{
    for (const auto& c : m_claims)
        if (c.first == &amount)
            return c.second;
    return nullptr;
}

CFloatField* TaxData_Slip_T5::claimedPartByName(const QString& widgetName)
{
    static const QString ending = QStringLiteral("_percent");
    if (!widgetName.endsWith(ending))
        return nullptr;
    const QString box = widgetName.left(widgetName.length() - ending.length());
    for (const auto& c : m_claims)
        if (c.first->name() == box)
            return c.second;
    return nullptr;
}

std::vector<const CField*> TaxData_Slip_T5::shownUnregisteredFields() const
{
    std::vector<const CField*> parts;
    parts.reserve(m_claims.size());
    for (const auto& c : m_claims)
        parts.push_back(c.second);
    return parts;
}

long TaxData_Slip_T5::Calculate02()
{
    SlipRules::floorAtZero({&box_10, &box_11, &box_12, &box_14, &box_15, &box_16, &box_17,
                            &box_18, &box_24, &box_25, &box_26, &box_9909, &box_9910,
                            &box_9911, &box_9912});
    box_13 = box_9909 + box_9910 + box_9911 + box_9912.value();
    settleExchangeRate();
    holdPercentage();
    for (const auto& c : m_claims)
        *c.second = claimedPart(c.first->value());
    box_13_percent = box_9909_percent + box_9910_percent + box_9911_percent
        + box_9912_percent.value();
    return 0;
}

int TaxData_Slip_T5::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (IsZeroAmount(box_10.value()) != IsZeroAmount(box_11.value()))
        messages.push_back("box 10 and 11 should both have an amount at the same time.");
    if (IsZeroAmount(box_24.value()) != IsZeroAmount(box_25.value()))
        messages.push_back("box 24 and 25 should both have an amount at the same time.");
    return static_cast<int>(messages.size() - before);
}
