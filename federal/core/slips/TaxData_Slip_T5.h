#pragma once
#include "CInvestmentSlip.h"

// T5 statement of investment income. The claimed parts are recomputed by every
// calculation and are not stored.
class NATIONFORMS_EXPORT TaxData_Slip_T5 : public CInvestmentSlip
{
public:
    TaxData_Slip_T5();
    CTaxData_Form& operator=(CTaxData_Form& other) override;
    long Calculate02() override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    // The claimed part of an amount (null for an amount without one).
    CFloatField* claimedPartOf(const CFloatField& amount);
    // The claimed part shown under a page widget named after its box with the
    // ending "_percent" (box_10_percent); null for any other name.
    CFloatField* claimedPartByName(const QString& widgetName);
    // The claimed parts its page shows.
    std::vector<const CField*> shownUnregisteredFields() const override;

// A counted box and its claimed part (the part is not registered).
#define QL_T5_BOX(box, ...) \
    CFloatField box{__VA_ARGS__}; \
    CFloatField box##_percent{false, 0.0, 0, true, 0, 0, 65536};

    QL_T5_BOX(box_10, 0.0, 10)
    QL_T5_BOX(box_11, 0.0, 11)
    QL_T5_BOX(box_12, 0.0, 12)
    QL_T5_BOX(box_13, false, 0.0, 13, true, 0, 0, 65536)
    QL_T5_BOX(box_9909, 0.0, 9909)
    QL_T5_BOX(box_9910, 0.0, 9910)
    QL_T5_BOX(box_9911, 0.0, 9911)
    QL_T5_BOX(box_9912, 0.0, 9912)
    QL_T5_BOX(box_14, true, 0.0, 14, false, 0, 0, 65704)
    QL_T5_BOX(box_15, true, 0.0, 15, false, 0, 0, 65638)
    QL_T5_BOX(box_16, true, 0.0, 16, false, 0, 0, 65638)
    QL_T5_BOX(box_17, true, 0.0, 17, false, 0, 0, 65638)
    CBoolField box_17_workorinvention{0, 0, 0, 0, 65638};
    QL_T5_BOX(box_18, 0.0, 18)
    QL_T5_BOX(box_19, 0.0, 19)
    CBoolField box_spousedeceased{0, 0};
    QL_T5_BOX(box_24, 0.0, 24)
    QL_T5_BOX(box_25, 0.0, 25)
    QL_T5_BOX(box_26, 0.0, 26)
    QL_T5_BOX(box_34, 0.0, 34)
#undef QL_T5_BOX

private:
    std::vector<std::pair<const CFloatField*, CFloatField*>> m_claims;
};
