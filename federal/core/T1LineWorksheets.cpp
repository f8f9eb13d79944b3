#include "T1LineWorksheets.h"

DataWST1F10400::DataWST1F10400()
{
    addField(fld_ws_104_fromslip_wagelossrep, "fld_ws_104_fromslip_wagelossrep");
    addField(fld_ws_104_fromslip_other, "fld_ws_104_fromslip_other");
    addField(fld_ws_104_box30_t4, "fld_ws_104_box30_t4");
    addField(fld_ws_104_other, "fld_ws_104_other");
    addField(fld_ws_104_total, "fld_ws_104_total");
    addField(fld_ws_9916, "fld_ws_9916");
}

DataWST1F11500::DataWST1F11500()
{
    addField(fld_115_box16_t4a, "fld_115_box16_t4a");
    addField(fld_ws_9907, "fld_ws_9907");
    addField(fld_ws_115_fromOtherSlip, "fld_ws_115_fromOtherSlip");
    addField(fld_ws_ussec, "fld_ws_ussec");
    addField(fld_ussec_50percent, "fld_ussec_50percent");
    addField(fld_ws_115_IRA, "fld_ws_115_IRA");
    addField(fld_ws_115_T2205, "fld_ws_115_T2205");
    addField(fld_ws_otherpension, "fld_ws_otherpension");
    addField(fld_ws_115_total, "fld_ws_115_total");
}

DataWST1F11700::DataWST1F11700()
{
    addField(fld_UCCB_FromRC62, "fld_UCCB_FromRC62");
    addField(fld_UCCB_Other, "fld_UCCB_Other");
    addField(fld_ws_11700, "fld_ws_11700");
}

DataWST1F12200::DataWST1F12200()
{
    addField(fld_partnership_specify_1, "fld_partnership_specify_1");
    addField(fld_partnership_1, "fld_partnership_1");
    addField(fld_partnership_specify_2, "fld_partnership_specify_2");
    addField(fld_partnership_2, "fld_partnership_2");
    addField(fld_partnership_specify_3, "fld_partnership_specify_3");
    addField(fld_partnership_3, "fld_partnership_3");
    addField(fld_partnership_specify_4, "fld_partnership_specify_4");
    addField(fld_partnership_4, "fld_partnership_4");
    addField(fld_ws_12200, "fld_ws_12200");
    addField(fld_review_122, "fld_review_122");
    addField(fld_122_6784, "fld_122_6784");
    addField(fld_122_6765, "fld_122_6765");
    addField(fld_122_5354, "fld_122_5354");
    addField(fld_5330, "fld_5330");
}

DataWST1F12900::DataWST1F12900()
{
    addField(fld_ws_9908, "fld_ws_9908");
    addField(fld_ws_129_otherslip, "fld_ws_129_otherslip");
    addField(fld_ws_5344_from129, "fld_ws_5344_from129");
    addField(fld_ws_129_fromslip, "fld_ws_129_fromslip");
    addField(fld_ws_5508, "fld_ws_5508");
    addField(fld_ws_5511, "fld_ws_5511");
    addField(fld_ws_129_fromT2205, "fld_ws_129_fromT2205");
    addField(fld_ws_129_other, "fld_ws_129_other");
    addField(fld_ws_12900, "fld_ws_12900");
}

DataWST1F13000::DataWST1F13000()
{
    addField(fld_ws_fromslip_130, "fld_ws_fromslip_130");
    addField(fld_ws_fromslip_130_crb, "fld_ws_fromslip_130_crb");
    addField(fld_ws_fromslip_130_crsb, "fld_ws_fromslip_130_crsb");
    addField(fld_ws_fromslip_130_crcb, "fld_ws_fromslip_130_crcb");
    addField(fld_ws_130_T2205, "fld_ws_130_T2205");
    addField(fld_ws_other_130, "fld_ws_other_130");
    addField(fld_ws_other_130_6810, "fld_ws_other_130_6810");
    addField(fld_ws_other_130_6811, "fld_ws_other_130_6811");
    addField(fld_ws_130_total, "fld_ws_130_total");
}

DataWST1F14400::DataWST1F14400()
{
    addField(fld_ws_144_slip, "fld_ws_144_slip");
    addField(fld_ws_144_other, "fld_ws_144_other");
    addField(fld_ws_144_total, "fld_ws_144_total");
}

DataWST1F14500::DataWST1F14500()
{
    addField(fld_ws_145_slip, "fld_ws_145_slip");
    addField(fld_ws_145_other, "fld_ws_145_other");
    addField(fld_ws_145_total, "fld_ws_145_total");
}

DataWST1F15000::DataWST1F15000()
{
    addField(fld_5292, "fld_5292");
    addField(fld_5293, "fld_5293");
}

DataWST1F20700::DataWST1F20700()
{
    addField(fld_ws_207_fromslip, "fld_ws_207_fromslip");
    addField(fld_ws_207_other, "fld_ws_207_other");
    addField(fld_ws_207_RC267, "fld_ws_207_RC267");
    addField(fld_ws_207_RC268, "fld_ws_207_RC268");
    addField(fld_ws_207_RC269, "fld_ws_207_RC269");
    addField(fld_ws_207, "fld_ws_207");
}

DataWST1F21200::DataWST1F21200()
{
    addField(fld_ws_212fromT4, "fld_ws_212fromT4");
    addField(fld_ws_212fromother, "fld_ws_212fromother");
    addField(fld_ws_212, "fld_ws_212");
}

DataWST1F21300::DataWST1F21300()
{
    addField(fld_ws_213_rc62, "fld_ws_213_rc62");
    addField(fld_ws_213_other, "fld_ws_213_other");
    addField(fld_ws_213, "fld_ws_213");
}

DataWST1F21700::DataWST1F21700()
{
    addField(fld_21698, "fld_21698");
    addField(fld_21699, "fld_21699");
    addField(fld_ws217_TotalLoss, "fld_ws217_TotalLoss");
    addField(fld_ws_217_reduction1, "fld_ws_217_reduction1");
    addField(fld_ws_217_E, "fld_ws_217_E");
    addField(fld_ws_217_reduction2, "fld_ws_217_reduction2");
    addField(fld_ws_217_G, "fld_ws_217_G");
    addField(fld_ws_217_IR, "fld_ws_217_IR");
    addField(fld_21700, "fld_21700");
}

DataWST1F23200::DataWST1F23200()
{
    addField(fld_ws_232_5351, "fld_ws_232_5351");
    addField(fld_ws_232_5351_other, "fld_ws_232_5351_other");
    addField(fld_ws_232_5351_total, "fld_ws_232_5351_total");
    addField(fld_ws_232_5479, "fld_ws_232_5479");
    addField(fld_ws_232_5479_other, "fld_ws_232_5479_other");
    addField(fld_ws_232_5479_total, "fld_ws_232_5479_total");
    addField(fld_ws_232_6836, "fld_ws_232_6836");
    addField(fld_ws_232_unusedForeignNonBusiTax, "fld_ws_232_unusedForeignNonBusiTax");
    addField(fld_ws_232_5359, "fld_ws_232_5359");
    addField(fld_ws_232_5337, "fld_ws_232_5337");
    addField(fld_ws_232_otherslips_forms, "fld_ws_232_otherslips_forms");
    addField(fld_ws232_RDSP_repayment, "fld_ws232_RDSP_repayment");
    addField(fld_ws_232_other, "fld_ws_232_other");
    addField(fld_ws_23200, "fld_ws_23200");
    addField(fld_ws_232_6765, "fld_ws_232_6765");
    addField(fld_ws_232_6808, "fld_ws_232_6808");
    addField(fld_ws_232_6782, "fld_ws_232_6782");
    addField(fld_ws_232_6784, "fld_ws_232_6784");
    addField(fld_ws_232_6786, "fld_ws_232_6786");
}

DataWST1F23210::DataWST1F23210()
{
    addField(fld_ws_23210_fromslip, "fld_ws_23210_fromslip");
    addField(fld_ws_23210_other, "fld_ws_23210_other");
    addField(fld_ws_23210_total, "fld_ws_23210_total");
}

DataWST1F24900::DataWST1F24900()
{
    addField(fld_ws_249_from_slip, "fld_ws_249_from_slip");
    addField(fld_ws_249_from_T1212, "fld_ws_249_from_T1212");
    addField(fld_ws_249_from5570, "fld_ws_249_from5570");
    addField(fld_ws_249_other, "fld_ws_249_other");
    addField(fld_ws_249_total, "fld_ws_249_total");
}

DataWST1F25100::DataWST1F25100()
{
    addField(fld_ws_5353, "fld_ws_5353");
    addField(fld_ws_6810_from251, "fld_ws_6810_from251");
    addField(fld_ws_6792, "fld_ws_6792");
    addField(fld_251_fromslip, "fld_251_fromslip");
    addField(fld_251_other, "fld_251_other");
    addField(fld_ws_251, "fld_ws_251");
}

DataWST1F25200::DataWST1F25200()
{
    addField(fld_ws_5492, "fld_ws_5492");
    addField(fld_ws_5496, "fld_ws_5496");
    addField(fld_ws_252_other, "fld_ws_252_other");
    addField(fld_ws_25200, "fld_ws_25200");
}

DataWST1F25600::DataWST1F25600()
{
    addField(fld_ws256_from_slipT4Ebox21, "fld_ws256_from_slipT4Ebox21");
    addField(fld_ws256_15percentUSSecurity, "fld_ws256_15percentUSSecurity");
    addField(fld_ws256_foreignpension, "fld_ws256_foreignpension");
    addField(fld_ws256_foreigninc_undertreaty, "fld_ws256_foreigninc_undertreaty");
    addField(fld_ws256_other, "fld_ws256_other");
    addField(fld_5285_ws256, "fld_5285_ws256");
    addField(fld_5344_ws256, "fld_5344_ws256");
    addField(fld_5507_ws256, "fld_5507_ws256");
    addField(fld_ws256_total, "fld_ws256_total");
}

DataWST1F31400::DataWST1F31400()
{
    addField(fld_ws314_1, "fld_ws314_1");
    addField(fld_ws314_2, "fld_ws314_2");
    addField(fld_ws314_3, "fld_ws314_3");
    addField(fld_ws314_4, "fld_ws314_4");
    addField(fld_ws314_5, "fld_ws314_5");
    addField(fld_ws314_6, "fld_ws314_6");
    addField(fld_ws314_7, "fld_ws314_7");
    addField(fld_ws314_A, "fld_ws314_A");
}

DataWST1F31600::DataWST1F31600()
{
    addField(fld_ws316_claim, "fld_ws316_claim");
    addField(fld_ws316_1, "fld_ws316_1");
    addField(fld_ws316_2, "fld_ws316_2");
    addField(fld_ws316_3, "fld_ws316_3");
    addField(fld_ws316_4, "fld_ws316_4");
    addField(fld_ws316_5, "fld_ws316_5");
}

DataWST1F32400::DataWST1F32400()
{
    addField(fld_324, "fld_324");
    addField(fld_claim, "fld_claim");
}

DataWST1F41300::DataWST1F41300()
{
    addField(fld_413_fromT5006, "fld_413_fromT5006");
    addField(fld_413_other, "fld_413_other");
    addField(fld_total, "fld_total");
}

DataWST1F43700::DataWST1F43700()
{
    addField(fld_ws437_otherthan_quebec, "fld_ws437_otherthan_quebec");
    addField(fld_ws_5349, "fld_ws_5349");
    addField(fld_ws_5350, "fld_ws_5350");
    addField(fld_ws437_T1032, "fld_ws437_T1032");
    addField(fld_ws437_other, "fld_ws437_other");
    addField(fld_ws437, "fld_ws437");
}

DataWST1F45200::DataWST1F45200()
{
    addField(fld_ws452_1, "fld_ws452_1");
    addField(fld_ws452_2, "fld_ws452_2");
    addField(fld_ws452_3, "fld_ws452_3");
    addField(fld_ws452_UCCB_total, "fld_ws452_UCCB_total");
    addField(fld_ws452_RDSP_income, "fld_ws452_RDSP_income");
    addField(fld_ws452_RDSP_income_after, "fld_ws452_RDSP_income_after");
    addField(fld_ws452_b4_UCCB_repayment, "fld_ws452_b4_UCCB_repayment");
    addField(fld_UCCBRepayment, "fld_UCCBRepayment");
    addField(fld_RDSPRepayment, "fld_RDSPRepayment");
    addField(fld_ws452_RDP_repayment_after, "fld_ws452_RDP_repayment_after");
    addField(fld_ws452_adjusted_family_income, "fld_ws452_adjusted_family_income");
    addField(fld_ws452_5, "fld_ws452_5");
    addField(fld_F21500, "fld_F21500");
    addField(fld_F33200, "fld_F33200");
    addField(fld_ws452_Line16, "fld_ws452_Line16");
    addField(fld_ws452_6, "fld_ws452_6");
    addField(fld_ws452_Line19, "fld_ws452_Line19");
    addField(fld_ws452_Line20A, "fld_ws452_Line20A");
    addField(fld_ws452_7, "fld_ws452_7");
    addField(fld_F45200, "fld_F45200");
}

DataWST1Logging::DataWST1Logging()
{
    addField(fld_loggingincome, "fld_loggingincome");
    addField(fld_loggingtax, "fld_loggingtax");
}

DataWST1SpouseInc::DataWST1SpouseInc()
{
    addField(fld_SpouseIncomeLine236, "fld_SpouseIncomeLine236");
    addField(fld_5230, "fld_5230");
    addField(fld_5368, "fld_5368");
    addField(fld_5263, "fld_5263");
    addField(fld_5267, "fld_5267");
    addField(fld_SpouseIncomeLine260, "fld_SpouseIncomeLine260");
}
