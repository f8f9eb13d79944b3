#pragma once
#include "CompanionFields.h"
#include "Nationforms.h"
#include "TaxDataForm.h"

// A text slot kept in a stored record for the file layout only: it is always
// written empty, what an older file holds there is read and dropped, and it
// never carries a value into copies, string maps or printed data.
class NATIONFORMS_EXPORT CBlankTextSlot : public CStringField
{
public:
    explicit CBlankTextSlot(int maxLength) : CStringField(0, "", maxLength, kFirstFileVersion) {}
    void writeToString(CString& out) const override { out.clear(); }
    bool readFromString(const CString&) override { return true; }
    bool canFieldSavedInXML() const override { return false; }
    void copyValueFrom(const CField&) override {}
    bool sameValue(const CField&) const override { return true; }

protected:
    void streamValue(MyDataStream& ar) override;
};
#define QL_FIELD_S(name, arg) CBlankTextSlot name{arg};

// The return summary's record, in stream order (444 fields). The first group
// is the copy of the person's return that the summary refresh fills: a row's
// fourth column names the T1 field it copies; then the provincial part, which
// the province plug-in fills; then the client letter and the preparer's invoice.
#define QL_T1KS_FIELDS(X)                                                                                             \
    /* identification and return facts */                                                                             \
    X(T, fld_SIN, 10, fld_SinNum) X(T, fld_Phone, 16, fld_Phone) X(T, FirstName, 40, fld_FirstName)                   \
    X(T, LastName, 40, fld_LastName) X(T, FullName, 80) X(T, field_TP_name, 80) X(T, field_TP_name2, 80)              \
    X(T, field_preparer, 80, fld_profname) X(T, AuditLegalTxt, 160) X(T, Addr, 80) X(T, Careof, 80)                   \
    X(T, LargerPOBox, 80, fld_LargerPOBox) X(T, LargerCity, 80, fld_LargerCity) X(T, Province, 40, fld_Province)      \
    X(T, PostCode, 8, fld_PostCode) X(I, fld_iTaxProv, 0) X(I, nLanguage, 0, fld_nLanguage) X(D, DOD, 0, fld_DOD)     \
    X(I, nMaritalStatus, 0, fld_nMaritalStatus) X(T, SinNumOfSpouse, 10, fld_SinNumOfSpouse)                          \
    X(T, FirstNameSpouse, 40, fld_FirstNameOfSpouse) X(T, EFileNumber, 20, fld_EfilerID)                              \
    X(T, EFileConfirmation, 40, fld_ConfirmCode) X(D, DateOfSavingFile, 0) X(D, DOB, 0, fld_DOB)                      \
    X(B, bSpouseSelfEmp, 0, fld_bSpouseSelfEmp) X(B, m_bMarritalChange, 0, fld_m_bMarritalChange)                     \
    X(D, SpouseDOB, 0, fld_DOBSpouse) X(A, SpouseIncomeLine236, 0) X(AG, fld_5229, 65959) X(A, fld_5230, 0)           \
    X(A, SpouseIncomeLine260, 0) X(I, nForeignProperty, 0, fld_nForeignProperty)                                      \
    X(I, nElectoral, 0, fld_nElectoral) X(B, IsRefund, 0)                                                             \
    X(I, m_iSameNameAddrAsLastYear, 0, fld_m_iSameNameAddrAsLastYear)                                                 \
    X(B, m_bRefundTransfer, 0, fld_m_bRefundTransfer)                                                                 \
    /* the summary page: income, tax, benefits and instalments */                                                     \
    X(AL, field_101, 10100, fld_101) X(AL, field_104, 10400, fld_104) X(AL, field_126, 12600, fld_126)                \
    X(AL, field_selfinc, 0) X(AL, field_130, 13000, fld_130) X(AL, field_150, 15000, fld_150)                         \
    X(S, fld_ws_savePassword, 18) X(AL, field_420, 42000, fld_420) X(AL, field_428, 42800, fld_428)                   \
    X(AL, fld_totaltax, 0) X(AL, fld_TotalPayable, 43500, fld_435) X(B, fld_GST_switch, 0) X(AL, fld_GST_credit, 0)   \
    X(B, fld_CCTB_switch, 0) X(AL, fld_CCTB, 0) X(B, fld_TrilliumBenefit_switch, 0) X(AL, fld_TrilliumBenefit, 0)     \
    X(B, fld_ProvChildBenefit_switch, 0) X(AL, fld_ProvChildBenefit, 0) X(AL, fld_RRSP_Limit_NextYear, 0)             \
    X(B, fld_CAI_switch, 0) X(AL, fld_cai, 0) X(A, fld_cai_quarter, 0) X(B, fld_bInstalment, 0)                       \
    X(A, fld_instalment1, 0) X(A, fld_instalment2, 0) X(A, fld_instalment3, 0) X(D, fld_instalment4_date, 0)          \
    X(A, fld_instalment4, 0)                                                                                          \
    /* the other T1 lines, carry-forward amounts and the preparer */                                                  \
    X(A, field_102, 102, fld_102) X(A, field_113, 113, fld_113) X(A, field_114, 114, fld_114)                         \
    X(A, field_152, 0, fld_11410) X(A, field_115, 115, fld_115) X(A, field_116, 116, fld_PensionSplitInc)             \
    X(A, field_117, 117, fld_UUCB) X(A, field_119, 119, fld_119) X(A, field_120, 120, fld_12000)                      \
    X(A, field_121, 121, fld_121) X(A, field_122, 122, fld_122) X(A, field_125, 125, fld_125)                         \
    X(A, field_160, 160, fld_160) X(A, field_127, 127, fld_127) X(A, field_156, 156, fld_156)                         \
    X(A, field_128, 128, fld_128) X(A, field_129, 129, fld_129) X(A, field_12905, 12905, fld_12905)                   \
    X(A, field_12906, 12906, fld_12906) X(A, field_13010, 13010) X(T, field_taxyear, 40)                              \
    X(A, field_162, 162, fld_162) X(A, field_135, 135, fld_135) X(A, field_164, 164, fld_164)                         \
    X(A, field_137, 137, fld_137) X(A, field_166, 166, fld_166) X(A, field_139, 139, fld_139)                         \
    X(A, field_168, 168, fld_168) X(A, field_141, 141, fld_141)                                                       \
    X(B, field_farmincome_section31, 0, fld_ws141_farmincome_section31) X(A, field_170, 170, fld_170)                 \
    X(A, field_143, 143, fld_143) X(A, field_144, 144, fld_144) X(A, field_145, 145, fld_145)                         \
    X(A, field_146, 146, fld_146) X(A, field_147, 147, fld_147) X(A, field_206, 206, fld_206)                         \
    X(A, field_207, 207, fld_207) X(A, field_208, 208, fld_208) X(A, field_20805, 20805, fld_20805)                   \
    X(A, field_209, 209) X(A, field_210, 210, fld_PensionSplitDeduction) X(A, field_212, 212, fld_212)                \
    X(A, field_213, 213, fld_213) X(A, field_214, 214, fld_214) X(A, field_215, 215, fld_215)                         \
    X(A, field_21699, 21699, fld_21699) X(A, field_217, 217, fld_21700) X(A, field_219A, 0, fld_219A)                 \
    X(A, field_219, 219, fld_219) X(A, field_21999, 21999, fld_21999) X(A, field_220, 220, fld_220)                   \
    X(A, field_221, 221, fld_221) X(A, field_222, 222, fld_222) X(A, field_22215, 22215, fld_22215)                   \
    X(A, field_224, 224, fld_224) X(A, field_229, 229, fld_229) X(A, field_231, 231, fld_231)                         \
    X(T, field_232_specify, 120) X(A, field_232, 232, fld_232) X(A, field_233, 233, fld_233)                          \
    X(A, field_234, 234, fld_234) X(A, field_235, 235, fld_235) X(A, field_236, 236, fld_236)                         \
    X(A, field_244, 244, fld_244) X(A, field_248, 248) X(A, field_249, 249, fld_249) X(A, field_250, 250, fld_250)    \
    X(A, field_251, 251, fld_251) X(A, field_252, 252, fld_252) X(A, field_253, 253, fld_253)                         \
    X(A, field_254, 254, fld_254) X(A, field_255, 255, fld_255) X(A, field_256, 256, fld_256)                         \
    X(T, field_256_specify, 40) X(A, field_257, 257, fld_257) X(A, field_260, 260, fld_260)                           \
    X(A, field_licensed_260, 0) X(A, field_421, 421, fld_421) X(A, field_422, 422, fld_422)                           \
    X(A, field_430, 430, fld_42120) X(A, field_432, 432, fld_432) X(A, field_435, 435, fld_435)                       \
    X(A, field_437, 43700, fld_437) X(A, field_438, 438, fld_438) X(A, field_439, 439, fld_439)                       \
    X(A, field_440, 440, fld_440) X(A, field_441, 441, fld_441) X(A, field_448, 448, fld_448) X(A, field_449, 449)    \
    X(A, field_450, 450, fld_450) X(A, field_452, 452, fld_452) X(A, field_453, 453, fld_453)                         \
    X(A, field_454, 454, fld_454) X(A, field_456, 456, fld_456) X(A, field_457, 457, fld_457)                         \
    X(A, field_468, 468, fld_468) X(A, field_469, 469, fld_469) X(A, field_476, 476, fld_476)                         \
    X(A, field_479, 479, fld_479) X(A, field_482, 48200, fld_482) X(A, field_483, 483, fld_483)                       \
    X(A, TaxRefund, 48400, fld_484) X(A, TaxBalanceDue, 48500, fld_485) X(N, field_taxrate, 0)                        \
    X(A, field_465, 0, fld_465) X(A, field_466, 0, fld_466) X(A, fld_unused_RRSP, 0) X(A, fld_T1M_CarryForward, 0)    \
    X(A, fld_CNIL1, 0) X(A, fld_CNIL2, 0) X(A, fld_CapitalLoss, 0) X(A, fld_FarmLoss, 0)                              \
    X(A, fld_Tuition_Unused_Fed, 0) X(A, fld_Tuition_Unused_Prov, 0) X(A, field_180, 0, fld_12010)                    \
    X(T, fld_profname, 160, fld_profname) X(T, fld_profaddr1, 80, fld_profaddr1)                                      \
    X(T, fld_profaddr2, 80, fld_profaddr2) X(T, fld_profphone, 20, fld_profphone)                                     \
    /* federal non-refundable credits and tax, Schedule 2 */                                                          \
    X(A, fld_300, 0, fld_300) X(A, fld_301, 0, fld_301) X(A, fld_303, 0, fld_303) X(A, fld_304, 0, fld_30425)         \
    X(A, fld_305, 0, fld_30400) X(A, fld_307, 0, fld_30450) X(A, fld_367, 0, fld_30500) X(A, fld_308, 0, fld_308)     \
    X(A, fld_310, 0, fld_310) X(A, fld_312, 0, fld_312) X(AG, fld_317, 65953, fld_317)                                \
    X(AG, fld_CAN_emp_amt, 65808, fld_CAN_emp_amt) X(A, fld_365, 0) X(A, fld_368, 0) X(A, fld_31285, 0, fld_31285)    \
    X(A, fld_369, 0, fld_31270) X(A, fld_313, 0, fld_313) X(A, fld_31350, 0, fld_31350) X(A, fld_314, 0, fld_314)     \
    X(A, fld_316, 316, fld_316) X(A, fld_318, 0, fld_318) X(A, fld_319, 0, fld_319) X(A, fld_323, 0, fld_323)         \
    X(A, fld_324, 0, fld_324) X(A, fld_326, 0, fld_326) X(A, fld_330, 330, fld_33099) X(A, fld_331, 331, fld_33199)   \
    X(A, fld_332, 0, fld_332) X(A, fld_335, 0, fld_335) X(A, fld_338, 0, fld_338) X(A, fld_349, 0, fld_349)           \
    X(A, fld_350, 350, fld_350) X(A, fld_409, 0, fld_409) X(A, fld_410, 0, fld_410) X(A, fld_412, 0, fld_412)         \
    X(A, fld_413, 0, fld_413) X(A, fld_414, 0, fld_414) X(A, fld_424, 0, fld_40424) X(A, fld_425, 0, fld_40425)       \
    X(A, fld_427, 0, fld_40427) X(A, fld_431, 0, fld_431) X(A, fld_433, 0, fld_433) X(A, fld_445, 0)                  \
    X(A, fld_351, 0) X(A, fld_353, 0) X(A, fld_355, 0) X(A, fld_357, 0) X(A, fld_360, 0) X(AG, fld_361, 65860)        \
    /* Schedules 3, 7, 9 and 11, T1-A and the direct deposit request */                                               \
    X(A, fld_106, 0) X(A, fld_107, 0) X(A, fld_109, 0) X(A, fld_110, 0) X(A, fld_123, 0) X(A, fld_124, 0)             \
    X(A, fld_131, 0) X(A, fld_132, 0) X(A, fld_136, 0) X(A, fld_138, 0) X(A, fld_151, 0) X(A, fld_153, 0)             \
    X(A, fld_154, 0) X(A, fld_155, 0) X(A, fld_158, 0) X(A, fld_159, 0) X(A, fld_161, 0) X(A, fld_173, 0)             \
    X(A, fld_174, 0) X(A, fld_176, 0) X(A, fld_178, 0) X(A, fld_195, 0) X(A, fld_240, 0) X(A, fld_245, 245)           \
    X(A, fld_246, 0) X(A, fld_247, 0) X(B, fld_259, 0) X(A, fld_262, 0) X(A, fld_263, 0) X(B, fld_264, 0)             \
    X(A, fld_371, 0) X(A, fld_373, 0) X(A, fld_337, 0) X(A, fld_339, 0) X(A, fld_340, 0) X(A, fld_342, 0)             \
    X(A, fld_320, 0) X(A, fld_321, 0) X(A, fld_322, 0) X(A, fld_327, 0) X(A, fld_167, 0) X(A, fld_169, 0)             \
    X(A, fld_133, 0) X(A, fld_148, 0) X(A, fld_443, 0) X(A, fld_446, 0) X(A, fld_6625, 0) X(A, fld_6626, 0)           \
    X(A, fld_6627, 0) X(A, fld_6630, 0) X(A, fld_6631, 0) X(A, fld_6632, 0) X(A, fld_6636, 0) X(A, fld_6637, 0)       \
    X(A, fld_6638, 0) X(A, fld_6642, 0) X(A, fld_6643, 0) X(A, fld_6644, 0) X(A, fld_6648, 0) X(A, fld_6649, 0)       \
    X(A, fld_6650, 0) X(D, fld_6655, 0) X(T, fld_460, 10) X(T, fld_461, 10) X(T, fld_462, 20) X(B, fld_463, 0)        \
    X(T, fld_471, 10) X(T, fld_472, 10) X(T, fld_473, 20)                                                             \
    /* the provincial part (the plug-in's summary hook fills it) */                                                   \
    X(B, fld_5600, 0) X(B, fld_5601, 0) X(B, fld_5602, 0) X(B, fld_5603, 0) X(B, fld_5605, 0) X(B, fld_5606, 0)       \
    X(B, fld_5607, 0) X(B, fld_5608, 0) X(B, fld_5609, 0) X(B, fld_5610, 0) X(B, fld_5611, 0) X(B, fld_5614, 0)       \
    X(A, fld_5804, 0) X(A, fld_5808, 0) X(A, fld_5812, 0) X(A, fld_5816, 0) X(A, fld_5820, 0) X(A, fld_5821, 0)       \
    X(A, fld_5822, 0) X(A, fld_5824, 0) X(A, fld_5828, 0) X(A, fld_5832, 0) X(AG, fld_5829, 65953)                    \
    X(AG, fld_5838, 65860) X(AG, fld_5833, 65860) X(A, fld_5836, 0) X(A, fld_5840, 0) X(A, fld_5844, 5844)            \
    X(A, fld_5848, 0) X(A, fld_5850, 0) X(A, fld_5852, 0) X(A, fld_5856, 0) X(A, fld_5860, 0) X(A, fld_5864, 0)       \
    X(A, fld_5868, 0) X(A, fld_5872, 0) X(A, fld_5876, 0) X(A, fld_5880, 0) X(A, fld_5884, 0) X(A, fld_5896, 0)       \
    X(A, fld_6150, 0) X(A, fld_6370, 0) X(A, fld_6080, 0) X(A, fld_6081, 0) X(A, fld_6083, 0) X(A, fld_6085, 0)       \
    X(A, fld_6097, 0) X(A, fld_6099, 0) X(A, fld_6140, 0) X(A, fld_6175, 0) X(A, fld_6177, 0) X(A, fld_6178, 0)       \
    X(A, fld_6179, 0) X(A, fld_6180, 0) X(A, fld_6195, 0) X(A, fld_6197, 0) X(A, fld_6199, 0) X(A, fld_6269, 0)       \
    X(A, fld_6275, 0) X(A, fld_6276, 0) X(A, fld_6280, 0) X(A, fld_6338, 0) X(A, fld_6339, 0) X(A, fld_6340, 0)       \
    X(A, fld_6341, 0) X(A, fld_6342, 0) X(A, fld_6355, 0) X(A, fld_6360, 0) X(A, fld_6361, 0) X(A, fld_6362, 0)       \
    X(A, fld_6363, 0) X(A, fld_6368, 0) X(A, fld_6374, 0) X(A, fld_6376, 0) X(A, fld_6384, 0) X(A, fld_6881, 0)       \
    X(A, fld_6033, 0) X(A, fld_6035, 0) X(A, fld_6049, 0) X(A, fld_6050, 0) X(A, fld_6051, 0) X(A, fld_6053, 0)       \
    X(A, fld_6054, 0) X(B, fld_6089, 0) X(A, fld_6090, 0) X(A, fld_6095, 0) X(A, fld_6105, 0) X(A, fld_6110, 0)       \
    X(A, fld_6112, 0) X(A, fld_6114, 0) X(A, fld_6116, 0) X(A, fld_6120, 0) X(A, fld_6122, 0) X(A, fld_6124, 0)       \
    X(A, fld_6126, 0) X(A, fld_6130, 0) X(I, fld_6326, 0) X(T, fld_6327, 10) X(A, fld_6328, 0) X(A, fld_6329, 0)      \
    X(A, fld_5901, 0) X(A, fld_5902, 0) X(A, fld_5903, 0) X(A, fld_5905, 0) X(A, fld_5907, 0) X(A, fld_5909, 0)       \
    X(A, fld_5912, 0) X(A, fld_5914, 0) X(A, fld_5916, 0) X(A, fld_5918, 0) X(A, fld_5920, 0)                         \
    /* the client letter and the preparer's invoice */                                                                \
    X(T, clnt_lter_sgmt, 32000) X(T, fld_InvNumber, 20) X(B, fld_item_notax_1, 0) X(A, fld_item_1, 0)                 \
    X(T, fld_item_spec_2, 80) X(B, fld_item_notax_2, 0) X(A, fld_item_2, 0) X(T, fld_item_spec_3, 80)                 \
    X(B, fld_item_notax_3, 0) X(A, fld_item_3, 0) X(T, fld_item_spec_4, 80) X(B, fld_item_notax_4, 0)                 \
    X(A, fld_item_4, 0) X(T, fld_item_spec_5, 80) X(B, fld_item_notax_5, 0) X(A, fld_item_5, 0)                       \
    X(T, fld_item_spec_6, 80) X(B, fld_item_notax_6, 0) X(A, fld_item_6, 0) X(T, fld_item_spec_7, 80)                 \
    X(B, fld_item_notax_7, 0) X(A, fld_item_7, 0) X(T, fld_item_spec_8, 80) X(B, fld_item_notax_8, 0)                 \
    X(A, fld_item_8, 0) X(AL, fld_sub_total, 0) X(P, fld_tax_rate, 0) X(A, fld_fee_tax, 0) X(AL, fld_fee_total, 0)

// The return summary and the preparer's invoice of one person's return. One
// class serves the current summary (form 93), the re-filed copy (159) and last
// year's summary (165); its own type is 93 in all three.
//
// The password that protects the return file is not a field: the summary
// holds it only while the return is open, and the record keeps its old slot
// always empty.
class NATIONFORMS_EXPORT TaxData_T1KSNew : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kFieldCount = 444;
    static constexpr int kItems = 8;

    TaxData_T1KSNew();

    void getPageTabs(PageTabs& tabs) override;
    // Whether page 1 shows the refund or the balance owing.
    QString pageLayoutKey() const override;
    // The return comes to a balance owing rather than a refund.
    bool owesBalance() const { return TaxBalanceDue.value() > 0.0; }
    // "Tax Result", as the tree names it ("T1KS" is only the form's code).
    void GetDisplayName(CString& name) override;
    // Stamps the day of saving, then streams the fields; files of 66096 and
    // later carry the client letter a second time, which wins on reading.
    void Serialize(unsigned version, const CString& key, MyDataStream& ar) override;

    // The year text, the totals and the invoice; called last by the summary refresh.
    long Calculate01();
    // Clears the copy of the return (for a person without a T1).
    void resetT1Part();
    // The provincial part back to its defaults, for the plug-in to fill.
    void clearProvincialPart();

    // ---- the file password, in memory only ----
    const QString& filePassword() const { return m_filePassword; }
    // The password the user typed on the summary page: the next refresh
    // hands it to the return document.
    void setFilePassword(const QString& password);
    // The password the return was opened with: already the document's.
    void setOpenedPassword(const QString& password);
    // The typed password, once: true and the text when the user changed it
    // since the last call.
    bool takePasswordChange(QString& password);

    // Invoice rows: 1 to kItems.
    CFloatField& itemAmount(int item);
    CBoolField& itemNoTax(int item);

    QL_T1KS_FIELDS(QL_DECLARE_FIELD)

private:
    QString m_filePassword;
    bool m_passwordChanged = false;
};
