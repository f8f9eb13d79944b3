#pragma once
#include "Nationforms.h"
#include "WSBaseData.h"

class NATIONFORMS_EXPORT DataWST1F10400 : public CWSBaseData
{
public:
    DataWST1F10400();
    void Calculate() override;

    CFloatField fld_ws_104_fromslip_wagelossrep{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_104_fromslip_other{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_104_box30_t4{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_104_other{0.0, 0};
    CFloatField fld_ws_104_total{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_9916{0.0, 0};
};

class NATIONFORMS_EXPORT DataWST1F11500 : public CWSBaseData
{
public:
    DataWST1F11500();
    void Calculate() override;

    CFloatField fld_115_box16_t4a{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_9907{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_115_fromOtherSlip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_ussec{0.0, 0};
    CBoolField fld_ussec_50percent{0, 0};
    CFloatField fld_ws_115_IRA{0.0, 0};
    CFloatField fld_ws_115_T2205{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_otherpension{0.0, 0};
    CFloatField fld_ws_115_total{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F11700 : public CWSBaseData
{
public:
    DataWST1F11700();
    void Calculate() override;

    CFloatField fld_UCCB_FromRC62{0.0, 0};
    CFloatField fld_UCCB_Other{0.0, 0};
    CFloatField fld_ws_11700{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F12200 : public CWSBaseData
{
public:
    DataWST1F12200();
    void Calculate() override;

    CStringField fld_partnership_specify_1{0, "", 80, 65536};
    CFloatField fld_partnership_1{true, 0.0, 0, true, 0, 0, 65536};
    CStringField fld_partnership_specify_2{0, "", 80, 65536};
    CFloatField fld_partnership_2{0.0, 0};
    CStringField fld_partnership_specify_3{0, "", 80, 65536};
    CFloatField fld_partnership_3{0.0, 0};
    CStringField fld_partnership_specify_4{0, "", 80, 65536};
    CFloatField fld_partnership_4{0.0, 0};
    CFloatField fld_ws_12200{true, 0.0, 0, true, 0, 0, 65536};
    CBoolField fld_review_122{0, 0};
    CFloatField fld_122_6784{0.0, 0};
    CFloatField fld_122_6765{0.0, 0};
    CFloatField fld_122_5354{0.0, 0};
    CIntField fld_5330{5330, -1, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F12900 : public CWSBaseData
{
public:
    DataWST1F12900();
    void Calculate() override;

    CFloatField fld_ws_9908{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_129_otherslip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_5344_from129{0.0, 0};
    CFloatField fld_ws_129_fromslip{0.0, 0};
    CFloatField fld_ws_5508{0.0, 0};
    CFloatField fld_ws_5511{0.0, 0};
    CFloatField fld_ws_129_fromT2205{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_129_other{0.0, 0};
    CFloatField fld_ws_12900{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F13000 : public CWSBaseData
{
public:
    DataWST1F13000();
    void Calculate() override;

    CFloatField fld_ws_fromslip_130{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_fromslip_130_crb{0.0, 0};
    CFloatField fld_ws_fromslip_130_crsb{0.0, 0};
    CFloatField fld_ws_fromslip_130_crcb{0.0, 0};
    CFloatField fld_ws_130_T2205{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_other_130{0.0, 0};
    CFloatField fld_ws_other_130_6810{0.0, 0};
    CFloatField fld_ws_other_130_6811{0.0, 0};
    CFloatField fld_ws_130_total{0.0, 0};
};

class NATIONFORMS_EXPORT DataWST1F14400 : public CWSBaseData
{
public:
    DataWST1F14400();
    void Calculate() override;

    CFloatField fld_ws_144_slip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_144_other{0.0, 0};
    CFloatField fld_ws_144_total{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F14500 : public CWSBaseData
{
public:
    DataWST1F14500();
    void Calculate() override;

    CFloatField fld_ws_145_slip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_145_other{0.0, 0};
    CFloatField fld_ws_145_total{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F15000 : public CWSBaseData
{
public:
    DataWST1F15000();
    void Calculate() override;

    CFloatField fld_5292{0.0, 5292};
    CFloatField fld_5293{0.0, 5293};
};

class NATIONFORMS_EXPORT DataWST1F20700 : public CWSBaseData
{
public:
    DataWST1F20700();
    void Calculate() override;

    CFloatField fld_ws_207_fromslip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_207_other{0.0, 0};
    CFloatField fld_ws_207_RC267{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_207_RC268{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_207_RC269{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_207{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F21200 : public CWSBaseData
{
public:
    DataWST1F21200();
    void Calculate() override;

    CFloatField fld_ws_212fromT4{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_212fromother{0.0, 0};
    CFloatField fld_ws_212{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F21300 : public CWSBaseData
{
public:
    DataWST1F21300();
    void Calculate() override;

    CFloatField fld_ws_213_rc62{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_213_other{0.0, 0};
    CFloatField fld_ws_213{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F21700 : public CWSBaseData
{
public:
    DataWST1F21700();
    void Calculate() override;

    CFloatField fld_21698{false, 0.0, 21698, true, 0, 0, 65536};
    CFloatField fld_21699{false, 0.0, 21699, true, 0, 0, 65536};
    CFloatField fld_ws217_TotalLoss{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_217_reduction1{0.0, 0};
    CFloatField fld_ws_217_E{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_217_reduction2{0.0, 0};
    CFloatField fld_ws_217_G{false, 0.0, 0, true, 0, 0, 65536};
    CNumberField fld_ws_217_IR{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_21700{false, 0.0, 21700, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F23200 : public CWSBaseData
{
public:
    DataWST1F23200();
    void Calculate() override;

    CFloatField fld_ws_232_5351{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_232_5351_other{0.0, 0};
    CFloatField fld_ws_232_5351_total{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_232_5479{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_232_5479_other{0.0, 0};
    CFloatField fld_ws_232_5479_total{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_232_6836{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_232_unusedForeignNonBusiTax{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_232_5359{0.0, 0};
    CFloatField fld_ws_232_5337{0.0, 0};
    CFloatField fld_ws_232_otherslips_forms{0.0, 0};
    CFloatField fld_ws232_RDSP_repayment{0.0, 0};
    CFloatField fld_ws_232_other{0.0, 0};
    CFloatField fld_ws_23200{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_232_6765{0.0, 0};
    CFloatField fld_ws_232_6808{0.0, 0};
    CFloatField fld_ws_232_6782{0.0, 0};
    CFloatField fld_ws_232_6784{0.0, 0};
    CFloatField fld_ws_232_6786{0.0, 0};
};

class NATIONFORMS_EXPORT DataWST1F23210 : public CWSBaseData
{
public:
    DataWST1F23210();
    void Calculate() override;

    CFloatField fld_ws_23210_fromslip{0.0, 0};
    CFloatField fld_ws_23210_other{0.0, 0};
    CFloatField fld_ws_23210_total{0.0, 0};
};

class NATIONFORMS_EXPORT DataWST1F24900 : public CWSBaseData
{
public:
    DataWST1F24900();
    void Calculate() override;

    CFloatField fld_ws_249_from_slip{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_249_from_T1212{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_249_from5570{0.0, 0};
    CFloatField fld_ws_249_other{0.0, 0};
    CFloatField fld_ws_249_total{0.0, 0};
};

class NATIONFORMS_EXPORT DataWST1F25100 : public CWSBaseData
{
public:
    DataWST1F25100();
    void Calculate() override;

    CFloatField fld_ws_5353{0.0, 0};
    CFloatField fld_ws_6810_from251{0.0, 0};
    CFloatField fld_ws_6792{0.0, 0};
    CFloatField fld_251_fromslip{0.0, 0};
    CFloatField fld_251_other{0.0, 0};
    CFloatField fld_ws_251{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F25200 : public CWSBaseData
{
public:
    DataWST1F25200();
    using CWSBaseData::Calculate;
    // limit: last year's restricted farm loss carried forward (caps the prior-year claim).
    int Calculate(double limit);

    CFloatField fld_ws_5492{0.0, 0};
    CFloatField fld_ws_5496{0.0, 0};
    CFloatField fld_ws_252_other{0.0, 0};
    CFloatField fld_ws_25200{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F25600 : public CWSBaseData
{
public:
    DataWST1F25600();
    void Calculate() override;

    CFloatField fld_ws256_from_slipT4Ebox21{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws256_15percentUSSecurity{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws256_foreignpension{0.0, 0};
    CFloatField fld_ws256_foreigninc_undertreaty{0.0, 0};
    CFloatField fld_ws256_other{0.0, 0};
    CFloatField fld_5285_ws256{0.0, 0};
    CFloatField fld_5344_ws256{0.0, 0};
    CFloatField fld_5507_ws256{0.0, 0};
    CFloatField fld_ws256_total{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F31400 : public CWSBaseData
{
public:
    DataWST1F31400();
    void Calculate() override;

    CFloatField fld_ws314_1{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws314_2{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws314_3{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws314_4{0.0, 0};
    CFloatField fld_ws314_5{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws314_6{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws314_7{0.0, 0};
    CFloatField fld_ws314_A{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F31600 : public CWSBaseData
{
public:
    DataWST1F31600();
    using CWSBaseData::Calculate;
    // The disability amount for the person, prorated by days / daysInYear.
    double Calculate(bool under18, int days, int daysInYear);

    CBoolField fld_ws316_claim{0, 0};
    CFloatField fld_ws316_1{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws316_2{0.0, 0};
    CFloatField fld_ws316_3{0.0, 0};
    CFloatField fld_ws316_4{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws316_5{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F32400 : public CWSBaseData
{
public:
    DataWST1F32400();
    using CWSBaseData::Calculate;
    // The tuition transferred, prorated by factor; also kept in fld_claim.
    double Calculate(double factor);

    CFloatField fld_324{0.0, 324};
    CFloatField fld_claim{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F41300 : public CWSBaseData
{
public:
    DataWST1F41300();
    void Calculate() override;

    CFloatField fld_413_fromT5006{0.0, 0};
    CFloatField fld_413_other{0.0, 0};
    CFloatField fld_total{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F43700 : public CWSBaseData
{
public:
    DataWST1F43700();
    void Calculate() override;

    CFloatField fld_ws437_otherthan_quebec{0.0, 0};
    CFloatField fld_ws_5349{0.0, 0};
    CFloatField fld_ws_5350{0.0, 0};
    CFloatField fld_ws437_T1032{true, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws437_other{0.0, 0};
    CFloatField fld_ws437{true, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1F45200 : public CWSBaseData
{
public:
    DataWST1F45200();
    void Calculate() override;

    CFloatField fld_ws452_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws452_2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws452_3{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws452_UCCB_total{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws452_RDSP_income{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws452_RDSP_income_after{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws452_b4_UCCB_repayment{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_UCCBRepayment{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_RDSPRepayment{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws452_RDP_repayment_after{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws452_adjusted_family_income{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws452_5{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_F21500{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_F33200{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws452_Line16{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws452_6{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws452_Line19{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws452_Line20A{0.0, 0};
    CFloatField fld_ws452_7{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_F45200{false, 0.0, 0, true, 0, 0, 65536};
};

class NATIONFORMS_EXPORT DataWST1Logging : public CWSBaseData
{
public:
    DataWST1Logging();
    void Calculate() override;
    double credit() const { return m_credit; }

    CFloatField fld_loggingincome{0.0, 0};
    CFloatField fld_loggingtax{0.0, 0};

private:
    double m_credit = 0.0;
};

class NATIONFORMS_EXPORT DataWST1SpouseInc : public CWSBaseData
{
public:
    DataWST1SpouseInc();
    void Calculate() override;

    CFloatField fld_SpouseIncomeLine236{0.0, 0};
    CFloatField fld_5230{0.0, 52300};
    CFloatField fld_5368{0.0, 53680};
    CFloatField fld_5263{0.0, 52630};
    CFloatField fld_5267{0.0, 52670};
    CFloatField fld_SpouseIncomeLine260{0.0, 0};
};
