#pragma once
#include "SlipForm.h"

// T4A statement of pension, retirement, annuity and other income.
class NATIONFORMS_EXPORT TaxData_Slip_T4A : public CSlipForm
{
public:
    TaxData_Slip_T4A();
    long Calculate02() override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    CStringField box_title{0, "", 80, 65536};
    CBoolField box_spouseofdeath{0, 0};
    CBoolField box_isIndian{0, 0};
    CStringField box_15{15, "", 1, 65536};
    CFloatField box_16{0.0, 16};
    CFloatField box_18{0.0, 18};
    CFloatField box_20{0.0, 20};
    CFloatField box_22{0.0, 22};
    CFloatField box_24{0.0, 24};
    CFloatField box_28{0.0, 28};
    CBoolField box_not_5345{0, 0};
    CBoolField box_24_6810{0, 0};
    CBoolField box_28_included{0, 0};
    CFloatField box_ws_28_6811{0.0, 0};
    CFloatField box_ws_28_6810{0.0, 0};
    CBoolField box_28_F10400{0, 0};
    CFloatField box_30{0.0, 30};
    CBoolField box_30_NotIncome{0, 0};
    CFloatField box_32{0.0, 32};
    CFloatField box_fn_rpp{0.0, 0};
    CBoolField box_32_CanNotClaimLine207{0, 0};
    CFloatField box_34{0.0, 34};
    CFloatField box_37{0.0, 37};
    CFloatField box_40{0.0, 40};
    CFloatField box_42{0.0, 42};
    CFloatField box_46{0.0, 46};
    CFloatField box_48{0.0, 48};
    CFloatField box_104{0.0, 104};
    CFloatField box_28_code04_researchexp{0.0, 0};
    CFloatField box_105{0.0, 105};
    CIntField box_105_edueligible{-1, 0};
    CFloatField box_106{0.0, 106};
    CFloatField box_107{0.0, 107};
    CFloatField box_109{0.0, 109};
    CFloatField box_117{0.0, 117};
    CFloatField box_wageloss_premium_9916{0.0, 0};
    CFloatField box_118{0.0, 118};
    CFloatField box_119{0.0, 119};
    CFloatField box_123{0.0, 123};
    CIntField box_124_iForZoneAorB{-1, 0};
    CFloatField box_124{0.0, 124};
    CFloatField box_125{0.0, 125};
    CFloatField box_127{0.0, 127};
    CFloatField box_128{0.0, 128};
    CFloatField box_129{0.0, 129};
    CFloatField box_130{0.0, 130};
    CFloatField box_131{0.0, 131};
    CFloatField box_132{0.0, 132};
    CFloatField box_133{0.0, 133};
    CFloatField box_134{0.0, 134};
    CFloatField box_135{0.0, 135};
    CBoolField box_135_claimed{0, 0};
    CFloatField box_136{0.0, 136};
    CFloatField box_150{0.0, 150};
    CFloatField box_152{0.0, 152};
    CFloatField box_154{0.0, 154};
    CFloatField box_156{0.0, 156};
    CFloatField box_194{0.0, 194};
    CFloatField box_196{0.0, 196};
    CFloatField box_197{0.0, 197};
    CFloatField box_198{0.0, 198};
    CFloatField box_199{0.0, 199};
    CFloatField box_200{0.0, 200};
    CFloatField box_201{0.0, 201};
    CFloatField box_202{0.0, 202};
    CFloatField box_203{0.0, 203};
    CFloatField box_204{0.0, 204};
    CFloatField box_205{0.0, 205};
    CFloatField box_210{0.0, 210};
    CFloatField box_211{0.0, 211};

protected:
    void setInitialValues() override { box_135_claimed = 1; }
};
