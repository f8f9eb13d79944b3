#pragma once
#include "CcaSchedule.h"
#include "DataWST2125Busi.h"
#include "FilingStatement.h"
#include "MotorVehicleCharts.h"
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "companion/CompanionFields.h"
#include <vector>

class TaxData_T1New;

// Kinds of this form besides the common ones: AV a subtotal stored from a later
// file version (argument: that version).
#define QL_FIELD_AV(name, arg) CFloatField name{false, 0.0, 0, true, 0, 0, arg};
// NL a calculated ratio shown read-only, kept at its precision.
#define QL_FIELD_NL(name, arg) CNumberField name{false, 0.0, arg, true, 0, 0, kFirstFileVersion};

// Identification after the fiscal period, up to the ownership percentage.
#define QL_T2125_IDENTITY(X)                                                                              \
    X(B, fld_bLastYear, 0) X(T, fld_businessname, 160) X(T, fld_GSTNumber, 20) X(T, fld_mainprod, 80)     \
    X(T, fld_industrycode, 6) X(T, fld_businessaddr, 160) X(T, fld_town, 80) X(I0, fld_iProv, 0)          \
    X(T, fld_postcode, 10) X(T, fld_partnerID, 9) X(T, fld_preparer, 160) X(T, fld_taxshelter_num, 20)

// Internet activities and the kind of income.
#define QL_T2125_WEB(X)                                                                                   \
    X(I0, fld_accountmethod, 0) X(N, fld_websites, 0) X(T, fld_http_1, 256) X(T, fld_http_2, 256)         \
    X(T, fld_http_3, 256) X(T, fld_http_4, 256) X(T, fld_http_5, 256) X(P, fld_webincome_percent, 0)      \
    X(I, fld_IsBusiOrProf, 0)

// Part 3A after the business worksheet.
#define QL_T2125_PART3A(X)                                                                                \
    X(A, fld_busi_gst, 0) X(A, fld_busi_return_notused, 0) X(AL, fld_b4_8000_busi, 0)                     \
    X(AG, fld_busi_ii, 65987) X(AG, fld_busi_iii, 65987) X(AV, fld_busi_iv, 65987) X(AL, fld_8000_busi, 0)

// Part 3B after the professional worksheet, Parts 3C, 3D and 4 up to line 9270.
#define QL_T2125_PART3B_TO_4(X)                                                                           \
    X(A, fld_prof_gst, 0) X(A, fld_prof_wip1_notused, 0) X(AL, fld_prof_after_wip1, 0)                    \
    X(A, fld_prof_b4_wip2_notused, 0) X(AG, fld_prof_ii, 65987) X(AG, fld_prof_iii, 65987)                \
    X(AV, fld_prof_iv, 65987) X(A, fld_prof_wip2, 0) X(AL, fld_prof_8000, 0)                              \
    X(A, fld_8000, 8000) X(A, fld_8290, 8290) X(A, fld_8230, 8230) X(AL, fld_before_8299, 0)               \
    X(AL, fld_8299, 8299) X(AL, fld_8299_1, 0)                                                            \
    X(A, fld_8300, 8300) X(A, fld_8320, 8320) X(A, fld_8340, 8340) X(A, fld_8360, 8360)                   \
    X(A, fld_8450, 8450) X(AL, fld_b4_8500, 0) X(A, fld_8500, 8500) X(AL, fld_8518, 8518)                 \
    X(AL, fld_8519, 8519) X(AL, fld_grossprofit_b4_expense, 0)                                            \
    X(A, fld_exp_8521, 8521) X(A, fld_exp_8523, 8523) X(A, fld_exp_8590, 8590) X(A, fld_exp_8690, 8690)   \
    X(A, fld_exp_8710, 8710) X(A, fld_exp_8760, 8760) X(A, fld_exp_8810, 8810) X(A, fld_exp_8811, 8811)   \
    X(A, fld_exp_8860, 8860) X(A, fld_exp_8871, 8871) X(A, fld_exp_8910, 8910) X(A, fld_exp_8960, 8960)   \
    X(A, fld_exp_9060, 9060) X(A, fld_exp_9180, 9180) X(A, fld_exp_9200, 9200) X(A, fld_exp_9220, 9220)   \
    X(A, fld_exp_9224, 9224) X(A, fld_exp_9275, 9275) X(A, fld_exp_9281, 9281) X(A, fld_cca, 9936)        \
    X(A, fld_exp_9270, 9270)

// Part 4 totals and Part 5.
#define QL_T2125_PART5(X)                                                                                 \
    X(AL, fld_exp_total, 9368) X(AL, fld_9369, 9369) X(B, fld_ws_9369_yourshare, 0)                       \
    X(AS, fld_9369_yourshare, 0) X(A, fld_JnlLabTC, 0) X(A, fld_9974, 9974) X(AL, fld_after_9974, 0)      \
    X(A, fld_9943, 9943) X(AL, fld_b4_9945, 0) X(A, fld_9945, 9945) X(AL, fld_9946, 9946)

// Business use of home (the numbering skips 12).
#define QL_T2125_HOME(X)                                                                                  \
    X(A, fld_usehome_1, 0) X(A, fld_usehome_2, 0) X(A, fld_usehome_3, 0) X(A, fld_usehome_4, 0)           \
    X(A, fld_usehome_5, 0) X(A, fld_usehome_6, 0) X(A, fld_usehome_7, 0) X(AL, fld_usehome_8, 0)          \
    X(A, fld_usehome_9, 0) X(B, fld_usehome_usepersonalrate, 0) X(P, fld_usehome_personal_rate, 0)        \
    X(AL, fld_usehome_10, 0) X(A, fld_usehome_11, 0) X(A, fld_usehome_13, 0) X(AL, fld_usehome_14, 0)     \
    X(A, fld_usehome_15, 0) X(AL, fld_usehome_16, 0) X(B, fld_ws_pcnt_homeuse, 0)                         \
    X(B, fld_ws_overwrite_homeuse, 0) X(A, fld_usehome_17, 0)

// The T1139 reconciliation of business income.
#define QL_T2125_T1139(X)                                                                                 \
    X(B, fld_bT1139, 0) X(T, fld_t1139_name, 100) X(T, fld_t1139_sin, 9) X(T, fld_t1139_businame, 100)    \
    X(T, fld_t1139_bn, 9) X(I0, fld_ws_iPart1, 0) X(A, fld_1_a, 0) X(A, fld_2A, 0) X(A, fld_2B, 0)         \
    X(AL, fld_2C, 0) X(AL, fld_2D, 0) X(N, fld_2E, 0) X(N, fld_2F, 0) X(NL, fld_2G, 0) X(AL, fld_AmtB, 0)  \
    X(A, fld_AddBusiIncome, 0) X(AL, fld_4_d, 0) X(A, fld_4_e, 0) X(AL, fld_4_f, 0) X(A, fld_5_g, 0)      \
    X(A, fld_5_h, 0) X(AL, fld_5_i, 0) X(A, fld_5_j, 0) X(AL, fld_5_k, 0)

// Your share, entered by hand or calculated (long form, no flags).
#define QL_FIELD_AS(name, arg) CFloatField name{false, 0.0, arg, false, 0, 0, kFirstFileVersion};

// T2125, the statement of business or professional activities
// and of commission income (131): identification, income, cost of goods sold,
// expenses, net income and your share, business use of home, partners, equity,
// the capital cost allowance schedule, three motor vehicles and the T1139
// reconciliation. A couple may share one statement.
class NATIONFORMS_EXPORT TaxData_T2125_New : public CSharableTaxData_Form, public FilingStatement
{
    Q_OBJECT
public:
    static constexpr int kAreaARows = 18;
    static constexpr int kDetailRows = 8;
    static constexpr int kVehicles = 3;
    static constexpr int kCoOwners = 4;
    static constexpr int kEpopRows = 8;
    static constexpr int kPartnershipDeductions = 5;

    explicit TaxData_T2125_New(ENUMTYPE_FORM type);

    TaxData_T2125_New& operator=(TaxData_T2125_New& other);
    CTaxData_Form& operator=(CTaxData_Form& other) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    void getPageTabs(PageTabs& tabs) override;
    // Pages in use or not: each vehicle's, the agreement's (CCA areas C to E
    // and the election) and the two T1139 pages.
    QString pageLayoutKey() const override;
    // Whether anything of the agreement's page is entered.
    bool fillsAgreement() const;
    // Whether the T1139 reconciliation is included.
    bool includesT1139() const { return fld_bT1139.isChecked(); }
    void ChangeToNewYearData(bool keepAll) override;
    void SyncSharedData(CTaxData_Form* twin) override;
    // The fields each partner of a shared statement keeps for their own.
    std::vector<CField*> partnersOwnFields();
    void Serialize(unsigned version, const CString& key, MyDataStream& ar) override;
    void GetDisplayName(CString& name) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    // The statement in the filing pass: the whole record, or in barcode mode
    // only its free data; and its fixed barcode record.
    void writeStatement(int k, unsigned char flags, NetfileGenObjParamStru& block) override;
    void fillBarcodeRecord(int k, SFDBarcodeFixedData& record, const CString& taxpayerSin) const override;

    long Calculate01();
    long CalculateBusinessFee();
    void calcIfPrintExtraPages();
    void WriteXmlFileHeader(unsigned char flags, NetfileGenObjParamStru& block);
    void WriteFreeData(unsigned char flags, NetfileGenObjParamStru& block);
    void WriteXmlFileTrailer(unsigned char flags, NetfileGenObjParamStru& block);

    // The business address becomes the T1's mailing address: the care-of name
    // and street line, the city, province and postal code (empty ones too).
    void copyMailingAddress(const TaxData_T1New& t1);

    // The net income the return carries to the T1: the T1139 result when the
    // reconciliation is included, else line 9946.
    double netIncomeForReturn() const;
    bool isCommission() const { return type() == FORM_T2125_COMMISSION; }

    // ---- identification ----
    CBoolField fld_bPlacementAgencyIncome{0, 0};
    CStringField fld_name{0, "", 80, kFirstFileVersion};
    CStringField fld_SIN{0, "", 10, kFirstFileVersion};
    CDateField fld_beginperiod{QDate(2024, 1, 1), false, 3, 0, kFirstFileVersion};
    CDateField fld_endperiod{QDate(2024, 12, 31), false, 3, 0, kFirstFileVersion};
    QL_T2125_IDENTITY(QL_DECLARE_FIELD)
    CPercentField fld_percentowner{true, 100.0, 0, false, 1, 0, kFirstFileVersion};
    QL_T2125_WEB(QL_DECLARE_FIELD)

    // ---- Parts 3A and 3B, each with its income worksheet ----
    CFloatField fld_busi_sales{0.0, 0};
    DataWST2125Busi m_wsBusiness;
    QL_T2125_PART3A(QL_DECLARE_FIELD)
    CFloatField fld_prof_fee{0.0, 0};
    DataWST2125Busi m_wsProfessional;
    QL_T2125_PART3B_TO_4(QL_DECLARE_FIELD)
    CStringField fld_exp_9270_spec{0, "", 80, 65997};
    QL_T2125_PART5(QL_DECLARE_FIELD)

    // ---- other amounts deductible from your share of the partnership income ----
    struct PartnershipDeduction
    {
        CStringField text{0, "", 80, kFirstFileVersion};
        CFloatField amount{0.0, 0};

        // The rows under their persistent names ("fld_deduct_partnership_spec_1",
        // "fld_deduct_partnership_1", ...), row by row.
        static std::vector<std::pair<CField*, QByteArray>> storedFields(PartnershipDeduction* rows, int count);
    };
    PartnershipDeduction m_partnershipDeductions[kPartnershipDeductions];
    CFloatField fld_deduct_partnership_6{false, 0.0, 0, true, 0, 0, kFirstFileVersion};

    QL_T2125_HOME(QL_DECLARE_FIELD)

    // ---- details of other partners ----
    struct CoOwner
    {
        CStringField firstName{0, "", 40, kFirstFileVersion};
        CStringField lastName{0, "", 40, kFirstFileVersion};
        CIntField province{0, 0, 0};
        CStringField postcode{0, "", 6, kFirstFileVersion};
        CStringField address{0, "", 80, kFirstFileVersion};
        CFloatField netIncome{0.0, 0};
        CPercentField percent{true, 0.0, 0, false, 1, 0, kFirstFileVersion};

        // The partners under their persistent names ("fld_coowner_name_1", ...), partner by partner.
        static std::vector<std::pair<CField*, QByteArray>> storedFields(CoOwner* rows, int count);
        // Each partner with a share, as the filed record lists them.
        static void writePartners(NetfileGenObjParamStru& block, const CoOwner* rows, int count);
    };
    CoOwner m_coOwners[kCoOwners];

    // ---- details of equity ----
    CFloatField fld_9931{0.0, 9931};
    CFloatField fld_9932{0.0, 9932};
    CFloatField fld_9933{0.0, 9933};

    // ---- capital cost allowance: Area A, the totals, Areas B to F ----
    CcaClassRow m_areaA[kAreaARows];
    CFloatField fld_total_immExp{0.0, 0};
    CIntField fld_extra_cca{0, 0, 0};
    CIntField fld_extra_cca_count{0, 0, 0};
    CFloatField fld_cca_usehome{0.0, 0};
    CFloatField fld_a_cca{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_a_cca_forprint{0.0, 0};
    using DetailArea = CcaPrintedDetailArea<kDetailRows>;
    DetailArea m_areaB{9925};  // equipment additions
    DetailArea m_areaC{9927};  // building additions
    DetailArea m_areaD{9926};  // equipment dispositions
    DetailArea m_areaE{9928};  // building dispositions
    CFloatField fld_9923{0.0, 9923};
    CFloatField fld_9924{0.0, 9924};
    CIntField fld_ws_printMoreCCA{0, 0, 0, 0, 65990};
    CIntField fld_elect_105{105, -1, 0, 0, kFirstFileVersion};
    using EpopRow = CcaEpopRow;
    EpopRow m_epops[kEpopRows];
    CPercentField fld_epop_pcnt_total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_epop_limit{0.0, 0};

    // ---- motor vehicle expenses ----
    MotorVehicleCharts m_vehicles[kVehicles];

    QL_T2125_T1139(QL_DECLARE_FIELD)

    // ---- calculated, never stored ----
    // Recapture of the CCA classes whose UCC turned negative, and line 8230
    // with it, as the statement files it.
    CFloatField fld_cca_recapture{false, 0.0, 0, true, 0, 0, kNeverStoredVersion};
    CFloatField fld_8230_total{false, 0.0, 8230, true, 0, 0, kNeverStoredVersion};
    // Terminal loss of the CCA classes with no property left, and line 9270 with it.
    CFloatField fld_cca_terminalloss{false, 0.0, 0, true, 0, 0, kNeverStoredVersion};
    CFloatField fld_9270_total{false, 0.0, 9270, true, 0, 0, kNeverStoredVersion};

    // The taxpayer's postal code, copied from the T1 by the return; not stored.
    CString m_postcode;

protected:
    CFloatField& ownershipPercent() override { return fld_percentowner; }

private:
    void addNamed(CField& field, const QByteArray& name);
    void addOldName(const QByteArray& current, const QByteArray& old);
    void registerFields();
    void registerCcaSchedule();
    void registerVehicles();
    void calcIncome();
    void calcExpensesAndShare();
    void calcBusinessUseOfHome();
    void calcT1139();
};
