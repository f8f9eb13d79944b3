#pragma once
#include "CcaSchedule.h"
#include "FilingStatement.h"
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "companion/CompanionFields.h"

// Kinds of this form besides the common ones: PO the owner's percentage
// (argument: its starting value).
#define QL_FIELD_PO(name, arg) CPercentField name{true, arg, 0, false, 1, 0, kFirstFileVersion};

// Identification after the fiscal period, up to the preparer.
#define QL_T776_IDENTITY(X)                                                                               \
    X(B, fld_lastyear, 0) X(T, fld_addr, 80) X(T, fld_cityprov, 80) X(I0, fld_iprov, 0)                   \
    X(T, fld_postcode, 10) X(T, fld_businessname, 80) X(T, fld_GSTNumber, 15)                            \
    X(T, fld_taxshelter_ID, 20) X(T, fld_partnership_ID, 20) X(T, fld_industrycode, 6)                    \
    X(I, fld_ownership, 0) X(PO, fld_ownership_percent, 100.0) X(T, fld_addr_preparer, 80)               \
    X(T, fld_city_preparer, 80) X(I0, fld_iprov_preparer, 0) X(T, fld_postcode_preparer, 10)

// Income totals and the supporting amounts of the return.
#define QL_T776_INCOME(X)                                                                                 \
    X(AL, fld_8140, 8140) X(AL, fld_8141, 8141) X(A, fld_property_other_income, 0)                        \
    X(AL, fld_property_total_income, 0) X(B, fld_bReviewSupportFld, 0) X(A, fld_6765, 6765)              \
    X(A, fld_5354, 5354) X(A, fld_6783, 6783) X(B, fld_pportion_usepercent, 0) X(N, fld_pportion_percent, 0)

// From the expense totals to the net income of the return.
#define QL_T776_NET(X)                                                                                    \
    X(AL, fld_total_expense, 0) X(AL, fld_total_personalexp, 0) X(AL, fld_9365, 9365) X(A, fld_9366, 9366) \
    X(A, fld_b, 0) X(A, fld_9369, 9369) X(B, fld_c_overwrite, 0) X(A, fld_c, 0) X(A, fld_9945, 9945)       \
    X(A, fld_subtotal_1, 0) X(A, fld_9947, 9947) X(A, fld_subtotal_2, 0) X(A, fld_9948, 9948)             \
    X(A, fld_subtotal_3, 0) X(A, fld_9367, 9367) X(A, fld_9936, 9936) X(A, fld_d, 0)                       \
    X(A, fld_yourshare_d, 0) X(A, fld_9974, 9974) X(A, fld_9943, 9943) X(A, fld_9946, 9946)

// Below Area A of the capital cost allowance schedule.
#define QL_T776_CCA_TOTAL(X)                                                                              \
    X(I, fld_extra_cca, 0) X(I, fld_extra_cca_count, 0) X(A, fld_cca_usehome, 0) X(AL, fld_a_cca, 0)    \
    X(A, fld_a_cca_forprint, 0) X(B, fld_dontapplycownerpcnt, 0)

// T776, the statement of real estate rentals: identification,
// co-owners and partners, up to four properties, the expenses with their
// personal and short-term rental portions, the net income, the capital cost
// allowance schedule, the EPOP agreement and the two charts of non-compliant
// short-term rentals. A return may hold several; a couple may share one.
class NATIONFORMS_EXPORT TaxData_T776New : public CSharableTaxData_Form, public FilingStatement
{
    Q_OBJECT
public:
    static constexpr int kCoOwners = 4;
    static constexpr int kProperties = 4;
    static constexpr int kExpenseLines = 13;
    static constexpr int kAreaARows = 18;
    static constexpr int kDetailRows = 4;
    static constexpr int kEpopRows = 8;
    static constexpr int kChartRows = 8;
    // fld_ownership
    enum Ownership { NoKindChosen = -1, SoleProprietor = 0, Partnership = 1, CoOwnership = 2 };

    TaxData_T776New();

    TaxData_T776New& operator=(TaxData_T776New& other);
    void getPageTabs(PageTabs& tabs) override;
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
    CStringField fld_name{0, "", 80, kFirstFileVersion};
    CStringField fld_SIN{0, "", 9, kFirstFileVersion};
    CDateField fld_begindate{QDate(2024, 1, 1), false, 3, 0, kFirstFileVersion};
    CDateField fld_enddate{QDate(2024, 12, 31), false, 3, 0, kFirstFileVersion};
    QL_T776_IDENTITY(QL_DECLARE_FIELD)

    // ---- other co-owners and partners ----
    struct CoOwner
    {
        CStringField firstName{0, "", 80, kFirstFileVersion};
        CStringField lastName{0, "", 80, kFirstFileVersion};
        CFloatField netIncome{0.0, 0};
        CPercentField percent{true, 0.0, 0, false, 1, 0, kFirstFileVersion};
        CStringField address{0, "", 80, kFirstFileVersion};
    };
    CoOwner m_coOwners[kCoOwners];

    // ---- rental properties ----
    struct Property
    {
        CStringField address{0, "", 80, kFirstFileVersion};
        CNumberField units{0.0, 0};
        CFloatField shortTermRents{0.0, 0};
        CFloatField rents{0.0, 0};
    };
    Property m_properties[kProperties];

    QL_T776_INCOME(QL_DECLARE_FIELD)

    // ---- expenses: lines 8521 to 9270, each with its personal and short-term portions ----
    struct ExpenseLine
    {
        CFloatField total{0.0, 0};
        CFloatField personal{0.0, 0};
        CFloatField shortTerm{0.0, 0};
    };
    ExpenseLine m_expenses[kExpenseLines];

    QL_T776_NET(QL_DECLARE_FIELD)

    // ---- capital cost allowance: Area A, the totals, Areas B to F ----
    CcaClassRow m_areaA[kAreaARows];
    CFloatField fld_total_immExp{0.0, 0};
    QL_T776_CCA_TOTAL(QL_DECLARE_FIELD)
    using DetailArea = CcaDetailArea<kDetailRows>;
    DetailArea m_areaB{9925};  // equipment additions
    DetailArea m_areaC{9927};  // building additions
    DetailArea m_areaD{9926};  // equipment dispositions
    DetailArea m_areaE{9928};  // building dispositions
    CFloatField fld_9923{0.0, 9923};
    CFloatField fld_9924{0.0, 9924};

    // ---- agreement between associated eligible persons or partnerships ----
    CIntField fld_elect_105{105, -1, 0, 0, kFirstFileVersion};
    CcaEpopRow m_epops[kEpopRows];
    CPercentField fld_epop_pcnt_total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_epop_limit{0.0, 0};

    // ---- Charts A and B: the non-compliant part of short-term rentals ----
    struct ChartRow
    {
        CStringField address{0, "", 150, kFirstFileVersion};
        CStringField unit{0, "", 10, kFirstFileVersion};
        CFloatField related{0.0, 0};         // the related part of line 9365, or of amount ii
        CNumberField nonCompliantDays{0.0, 0};
        CNumberField shortTermDays{0.0, 0};
        CFloatField nonCompliant{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    };
    struct Chart
    {
        ChartRow rows[kChartRows];
        CFloatField total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    };
    Chart m_chartA;  // expenses, to line 9366
    Chart m_chartB;  // capital cost allowance, to line 9367

protected:
    CFloatField& ownershipPercent() override { return fld_ownership_percent; }

private:
    void addNamed(CField& field, const QByteArray& name);
    void registerFields();
    void registerCcaSchedule();
    void registerCharts();
    void calcCcaSchedule();
    void calcIncome();
    void calcExpenses();
    void calcNetIncome();
    void calcCoOwners();
    void calcEpop();
    bool isCoOwner() const { return fld_ownership == CoOwnership; }
    bool isPartnership() const { return fld_ownership == Partnership; }
};
