#pragma once
#include "CcaSchedule.h"
#include "FilingStatement.h"
#include "t2125/MotorVehicleCharts.h"
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "companion/CompanionFields.h"
#include "t2125/TaxData_T2125_New.h"

// Kinds of this form besides the common ones: W a field of the internet
// activities, stored from the file version that added them.
constexpr unsigned kT2121WebVersion = 66020;
// Print copies of the detail area totals, stored from this version on.
constexpr unsigned kT2121PrintCopyVersion = 65924;

// Identification, after the name, SIN and fiscal period.
#define QL_T2121_IDENTITY(X)                                                                              \
    X(B, fld_bLastYear, 0) X(T, fld_boatname, 160) X(T, fld_GSTNumber, 20) X(T, fld_mainspecies, 80)      \
    X(T, fld_industrycode, 6) X(T, fld_CFVLicense, 160) X(T, fld_city, 80) X(I0, fld_iProv, 0)             \
    X(T, fld_postcode, 10) X(T, fld_partnerID, 9) X(T, fld_preparer, 160) X(T, fld_taxshelterID, 20)

// Part 3, the income, with the supporting amounts the return files.
#define QL_T2121_INCOME(X)                                                                                \
    X(A, fld_inc_1, 0) X(A, fld_inc_2, 0) X(A, fld_inc_3, 0) X(A, fld_inc_4, 0) X(A, fld_inc_5, 0)        \
    X(A, fld_SharePsnInc, 0) X(T, fld_captainname, 80) X(T, fld_9600_spec, 80) X(A, fld_9600, 9600)       \
    X(AL, fld_inc_a, 0) X(B, fld_bReviewSupportFld, 0) X(A, fld_5345, 5345) X(A, fld_5507, 5507)          \
    X(A, fld_6765, 6765) X(A, fld_6808, 6808) X(A, fld_6810, 6810)

// Part 4, the expenses: lines 9138, 9062, 9224, 9136, 8690, 8710, 8523, 8760,
// 9281, 8810, 9137, 8860, 9060; the repairs; line 9270; the totals.
#define QL_T2121_EXPENSES(X)                                                                              \
    X(AL, fld_8299_1, 0) X(A, fld_exp_1, 0) X(A, fld_exp_2, 0) X(A, fld_exp_3, 0) X(A, fld_exp_4, 0)      \
    X(A, fld_exp_5, 0) X(A, fld_exp_6, 0) X(A, fld_exp_7, 0) X(A, fld_exp_8, 0) X(AL, fld_exp_9, 0)       \
    X(A, fld_exp_10, 0) X(A, fld_exp_11, 0) X(A, fld_exp_12, 0) X(A, fld_exp_13, 0)                       \
    X(A, fld_exp_14_a, 0) X(A, fld_exp_14_b, 0) X(A, fld_exp_14_c, 0) X(AL, fld_exp_14_d, 0)              \
    X(A, fld_exp_14_e, 0) X(AL, fld_exp_14, 0) X(T, fld_exp_spec_15, 80) X(A, fld_exp_15, 0)              \
    X(AL, fld_exp_16, 0) X(AL, fld_exp_17, 0)

// Part 5, the net income and your share.
#define QL_T2121_NET(X)                                                                                   \
    X(AL, fld_b, 0) X(AL, fld_9369, 9369) X(AL, fld_c, 0) X(A, fld_9974, 9974) X(AL, fld_9974_after, 0)  \
    X(AL, fld_9943, 9943) X(AL, fld_e, 0) X(AL, fld_9945, 9945) X(AL, fld_9946, 9946)

// T2121, the statement of fishing activities: identification,
// income, expenses, net income and your share, business use of home, partners,
// equity, the capital cost allowance schedule and three motor vehicles. A
// couple may share one statement.
class NATIONFORMS_EXPORT TaxData_T2121New : public CSharableTaxData_Form, public FilingStatement
{
    Q_OBJECT
public:
    static constexpr int kAreaARows = 18;
    static constexpr int kDetailRows = 4;
    static constexpr int kVehicles = 3;
    static constexpr int kCoOwners = 4;
    static constexpr int kEpopRows = 8;
    static constexpr int kPartnershipDeductions = 5;

    TaxData_T2121New();

    TaxData_T2121New& operator=(TaxData_T2121New& other);
    void getPageTabs(PageTabs& tabs) override;
    // Its vehicles' pages print for the vehicles in use only.
    QString pageLayoutKey() const override { return MotorVehicleCharts::inUseKey(m_vehicles, kVehicles); }
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;
    void SyncSharedData(CTaxData_Form* twin) override;
    void GetDisplayName(CString& name) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    void writeStatement(int k, unsigned char flags, NetfileGenObjParamStru& block) override;
    void fillBarcodeRecord(int k, SFDBarcodeFixedData& record, const CString& taxpayerSin) const override;

    long Calculate01();
    void WriteXmlFileHeader(unsigned char flags, NetfileGenObjParamStru& block);
    void WriteFreeData(unsigned char flags, NetfileGenObjParamStru& block);
    void WriteXmlFileTrailer(unsigned char flags, NetfileGenObjParamStru& block);

    // ---- identification ----
    CBoolField fld_ws_T4SlipIssued{0, 0};  // a T4 slip was issued for the fishing income
    CStringField fld_name{0, "", 80, kFirstFileVersion};
    CStringField fld_SIN{0, "", 10, kFirstFileVersion};
    CDateField fld_beginperiod{QDate(2024, 1, 1), false, 3, 0, kFirstFileVersion};
    CDateField fld_endperiod{QDate(2024, 12, 31), false, 3, 0, kFirstFileVersion};
    QL_T2121_IDENTITY(QL_DECLARE_FIELD)
    CPercentField fld_percentowner{true, 100.0, 0, false, 1, 0, kFirstFileVersion};
    CIntField fld_accountmethod{-1, 0};

    // ---- internet business activities ----
    CNumberField fld_websites{true, 0.0, 0, false, 0, 0, kT2121WebVersion};
    CStringField fld_http_1{0, "", 256, kT2121WebVersion};
    CStringField fld_http_2{0, "", 256, kT2121WebVersion};
    CStringField fld_http_3{0, "", 256, kT2121WebVersion};
    CStringField fld_http_4{0, "", 256, kT2121WebVersion};
    CStringField fld_http_5{0, "", 256, kT2121WebVersion};
    CPercentField fld_webincome_percent{true, 0.0, 0, false, 0, 0, kT2121WebVersion};

    QL_T2121_INCOME(QL_DECLARE_FIELD)
    QL_T2121_EXPENSES(QL_DECLARE_FIELD)
    QL_T2121_NET(QL_DECLARE_FIELD)

    // ---- other amounts deductible from your share of the partnership income ----
    using PartnershipDeduction = TaxData_T2125_New::PartnershipDeduction;
    PartnershipDeduction m_partnershipDeductions[kPartnershipDeductions];
    CFloatField fld_deduct_partnership_6{false, 0.0, 0, true, 0, 0, kFirstFileVersion};

    // ---- business use of home: the lines of the T2125 ----
    QL_T2125_HOME(QL_DECLARE_FIELD)

    // ---- details of other partners ----
    using CoOwner = TaxData_T2125_New::CoOwner;
    CoOwner m_coOwners[kCoOwners];

    // ---- details of equity ----
    CFloatField fld_9931{0.0, 9931};
    CFloatField fld_9932{0.0, 9932};
    CFloatField fld_9933{0.0, 9933};

    // ---- capital cost allowance: Area A, the totals, Areas B to F ----
    CcaClassRow m_areaA[kAreaARows];
    CFloatField fld_total_immExp{0.0, 0};
    CIntField fld_extra_cca{-1, 0};
    CIntField fld_extra_cca_count{-1, 0};
    CFloatField fld_cca_usehome{0.0, 0};
    CFloatField fld_a_cca{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_a_cca_forprint{0.0, 0};
    using DetailArea = CcaPrintedDetailArea<kDetailRows>;
    DetailArea m_areaB{9925, kT2121PrintCopyVersion};  // equipment additions
    DetailArea m_areaC{9927, kT2121PrintCopyVersion};  // building additions
    DetailArea m_areaD{9926, kT2121PrintCopyVersion};  // equipment dispositions
    DetailArea m_areaE{9928, kT2121PrintCopyVersion};  // building dispositions
    CFloatField fld_9923{0.0, 9923};
    CFloatField fld_9924{0.0, 9924};
    CIntField fld_elect_105{105, -1, 0, 0, kFirstFileVersion};
    CcaEpopRow m_epops[kEpopRows];
    CPercentField fld_epop_pcnt_total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_epop_limit{0.0, 0};

    // ---- motor vehicle expenses ----
    MotorVehicleCharts m_vehicles[kVehicles];

    // ---- calculated, never stored ----
    // Recapture of the CCA classes whose UCC turned negative, and line 9600
    // with it, as the statement files it.
    CFloatField fld_cca_recapture{false, 0.0, 0, true, 0, 0, kNeverStoredVersion};
    CFloatField fld_9600_total{false, 0.0, 9600, true, 0, 0, kNeverStoredVersion};

protected:
    CFloatField& ownershipPercent() override { return fld_percentowner; }

private:
    void addNamed(CField& field, const QByteArray& name);
    void startVehiclesWithoutSalesTax();
    void registerFields();
    void registerCcaSchedule();
    void calcCcaSchedule();
    void calcIncome();
    void calcExpenses();
    void calcShare();
    void calcPartners();
};
