#pragma once
#include "CcaSchedule.h"
#include "FilingStatement.h"
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "companion/CompanionFields.h"
#include "t2125/MotorVehicleCharts.h"
#include "t2125/TaxData_T2125_New.h"

// Identification and the farm, after the name, SIN and fiscal period.
#define QL_T2042_IDENTITY(X)                                                                              \
    X(B, fld_bLastYear, 0) X(T, fld_farmname, 160) X(T, fld_GSTNumber, 20) X(T, fld_mainprod, 80)         \
    X(T, fld_industrycode, 6) X(T, fld_farmaddr, 160) X(T, fld_town, 80) X(I0, fld_iProv, 0)              \
    X(T, fld_postcode, 10) X(I, fld_accountmethod, 0) X(T, fld_taxshelterID, 20) X(T, fld_partnerID, 9)

// Part 3, gross income: 9371 to 9378, 9370, 9421 to 9424, 9420, 9425, 9426,
// 9471 to 9474, 9470, 9476, 9477, 9520, 9541, 9542, 9540, 9570, 9601, 9604,
// 9605, 9600 and the total 9659. There is no income line 10.
#define QL_T2042_INCOME(X)                                                                                \
    X(A, fld_inc_1, 0) X(A, fld_inc_2, 0) X(A, fld_inc_3, 0) X(A, fld_inc_4, 0) X(A, fld_inc_5, 0)        \
    X(A, fld_inc_6, 0) X(A, fld_inc_7, 0) X(A, fld_inc_8, 0) X(A, fld_inc_9, 0) X(A, fld_inc_11, 0)       \
    X(A, fld_inc_12, 0) X(A, fld_inc_13, 0) X(A, fld_inc_14, 0) X(A, fld_inc_15, 0) X(A, fld_inc_16, 0)   \
    X(A, fld_inc_17, 0) X(A, fld_inc_18, 0) X(A, fld_inc_19, 0) X(A, fld_inc_20, 0) X(A, fld_inc_21, 0)   \
    X(A, fld_inc_22, 0) X(A, fld_inc_23, 0) X(A, fld_inc_24, 0) X(A, fld_inc_25, 0) X(A, fld_inc_26, 0)   \
    X(A, fld_inc_27, 0) X(A, fld_inc_28, 0) X(A, fld_inc_29, 0) X(A, fld_inc_30, 0) X(A, fld_inc_31, 0)   \
    X(A, fld_inc_32, 0) X(T, fld_inc_spec_33, 80) X(A, fld_inc_33, 0) X(AL, fld_inc_34, 0)                \
    X(B, fld_bReviewSupportFld, 0) X(A, fld_5345, 5345) X(A, fld_5507, 5507) X(A, fld_6765, 6765)         \
    X(A, fld_6808, 6808) X(A, fld_6810, 6810)

// Part 4, the expenses and the net income before adjustments.
#define QL_T2042_EXPENSES(X)                                                                              \
    X(AL, fld_9659, 9659) X(A, fld_9661, 9661) X(A, fld_9662, 9662) X(A, fld_9663, 9663)                  \
    X(A, fld_9664, 9664) X(A, fld_9711, 9711) X(A, fld_9712, 9712) X(A, fld_9713, 9713)                   \
    X(A, fld_9760, 9760) X(A, fld_9764, 9764) X(A, fld_9795, 9795) X(A, fld_9796, 9796)                   \
    X(A, fld_9797, 9797) X(A, fld_9798, 9798) X(A, fld_9799, 9799) X(A, fld_9802, 9802)                   \
    X(A, fld_9803, 9803) X(A, fld_9804, 9804) X(A, fld_9805, 9805) X(A, fld_9808, 9808)                   \
    X(A, fld_9809, 9809) X(A, fld_9810, 9810) X(A, fld_9811, 9811) X(A, fld_9814, 9814)                   \
    X(A, fld_9819, 9819) X(A, fld_9820, 9820) X(A, fld_9937, 9937) X(A, fld_9938, 9938)                   \
    X(T, fld_expense_spec_28, 80) X(A, fld_expense_28, 0) X(T, fld_expense_spec_29, 80)                   \
    X(A, fld_expense_29, 0) X(A, fld_9790, 9790) X(A, fld_b4_9936, 0) X(A, fld_cca, 9936)                 \
    X(AL, fld_expense_total, 0) X(AL, fld_9899, 9899) X(A, fld_9941, 9941) X(A, fld_9942, 9942)

// Part 5, your net income: 4C, the box that keeps a typed 5A, 5A, 9951,
// 9974, 5B, 9943, 5C, 9945 and 9946.
#define QL_T2042_NET(X)                                                                                   \
    X(A, fld_c, 0) X(B, fld_ws_9369_yourshare, 0) X(AM0, fld_9369_yourshare, 0) X(A, fld_9951, 9951)      \
    X(A, fld_9974, 9974) X(AL, fld_after_9974, 0) X(A, fld_9943, 9943) X(AL, fld_b4_9945, 0)              \
    X(A, fld_9945, 9945) X(AL, fld_9946, 9946)
// A typed amount with a long constructor and no line code (amount 5A).
#define QL_FIELD_AM0(name, arg) CFloatField name{false, 0.0, arg, false, 0, 0, kFirstFileVersion};

// T2042, the statement of farming activities: identification,
// income, expenses, net income and your share, business use of home,
// partners, equity, the capital cost allowance schedule and three motor
// vehicles. A couple may share one statement.
class NATIONFORMS_EXPORT TaxData_T2042New : public CSharableTaxData_Form, public FilingStatement
{
    Q_OBJECT
public:
    static constexpr int kAreaARows = 18;
    static constexpr int kDetailRows = 4;
    static constexpr int kOldProperties = 4;
    static constexpr int kVehicles = 3;
    static constexpr int kCoOwners = 4;
    static constexpr int kEpopRows = 8;
    static constexpr int kPartnershipDeductions = 5;

    TaxData_T2042New();

    TaxData_T2042New& operator=(TaxData_T2042New& other);
    void getPageTabs(PageTabs& tabs) override;
    // Pages in use or not: each vehicle's and the agreement's (CCA areas C
    // to E, the quota and the election).
    QString pageLayoutKey() const override;
    // Whether anything of the agreement's page is entered.
    bool fillsAgreement() const;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;
    void SyncSharedData(CTaxData_Form* twin) override;
    void GetDisplayName(CString& name) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    void writeStatement(int k, unsigned char flags, NetfileGenObjParamStru& block) override;
    void fillBarcodeRecord(int k, SFDBarcodeFixedData& record, const CString& taxpayerSin) const override;

    long Calculate01();
    // The farm's street text as filed: the address, then the town when there is one.
    CString getEfileFarmAddress() const;
    void WriteXmlFileHeader(unsigned char flags, NetfileGenObjParamStru& block);
    void WriteFreeData(unsigned char flags, NetfileGenObjParamStru& block);
    void WriteXmlFileTrailer(unsigned char flags, NetfileGenObjParamStru& block);

    // The taxpayer's postal code, set from the T1 before each calculation; not stored.
    CString m_strTaxpayerPostCode;

    // ---- identification ----
    CStringField fld_name{0, "", 80, kFirstFileVersion};
    CStringField fld_SIN{0, "", 10, kFirstFileVersion};
    CDateField fld_beginperiod{QDate(2024, 1, 1), false, 3, 0, kFirstFileVersion};
    CDateField fld_endperiod{QDate(2024, 12, 31), false, 3, 0, kFirstFileVersion};
    QL_T2042_IDENTITY(QL_DECLARE_FIELD)
    CPercentField fld_percentowner{true, 100.0, 0, false, 1, 0, kFirstFileVersion};
    CStringField fld_preparer{0, "", 160, kFirstFileVersion};

    // ---- internet business activities ----
    CNumberField fld_websites{0.0, 0};
    CStringField fld_http_1{0, "", 256, kFirstFileVersion};
    CStringField fld_http_2{0, "", 256, kFirstFileVersion};
    CStringField fld_http_3{0, "", 256, kFirstFileVersion};
    CStringField fld_http_4{0, "", 256, kFirstFileVersion};
    CStringField fld_http_5{0, "", 256, kFirstFileVersion};
    CPercentField fld_webincome_percent{0.0, 0, false, kFirstFileVersion};

    QL_T2042_INCOME(QL_DECLARE_FIELD)
    QL_T2042_EXPENSES(QL_DECLARE_FIELD)
    QL_T2042_NET(QL_DECLARE_FIELD)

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

    // ---- capital cost allowance: Area A and its totals ----
    CcaClassRow m_areaA[kAreaARows];
    CFloatField fld_total_immExp{0.0, 0};
    CIntField fld_extra_cca{-1, 0};
    CIntField fld_extra_cca_count{-1, 0};
    CFloatField fld_cca_usehome{0.0, 0};
    CFloatField fld_a_cca{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_a_cca_forprint{0.0, 0};

    // ---- property acquired before 1972 (Part XVII) ----
    using OldProperty = CcaOldProperty;
    OldProperty m_oldProperties[kOldProperties];
    CFloatField fld_allowance_5{false, 0.0, 0, true, 0, 0, kFirstFileVersion};

    // ---- Areas B to E, F, the agreement with associated EPOPs, H ----
    using DetailArea = CcaPrintedDetailArea<kDetailRows>;
    DetailArea m_areaB{9925};  // equipment additions
    DetailArea m_areaC{9927};  // building additions
    DetailArea m_areaD{9926};  // equipment dispositions
    DetailArea m_areaE{9928};  // building dispositions
    CFloatField fld_9923{0.0, 9923};
    CFloatField fld_9924{0.0, 9924};
    CIntField fld_elect_105{105, -1, 0, 0, kFirstFileVersion};
    CcaEpopRow m_epops[kEpopRows];
    CPercentField fld_epop_pcnt_total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_epop_limit{0.0, 0};
    CFloatField fld_9929{0.0, 9929};
    CFloatField fld_9930{0.0, 9930};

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
    std::vector<CField*> ownMembers();
    void startVehiclesWithoutSalesTax();
    void registerFields();
    void registerCcaSchedule();
    void calcCcaSchedule();
    void calcIncome();
    // The sum of the income lines of Part 3, recaptured CCA included, before any floor.
    double grossIncomeLines() const;
    void calcExpenses();
    void calcShare();
    void calcPartners();
};
