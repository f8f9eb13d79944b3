#pragma once
#include "CcaSchedule.h"
#include "FilingStatement.h"
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "companion/CompanionFields.h"

// The file version from which the statement stores the contact's province as a number.
constexpr unsigned kT1163ContactProvinceVersion = 65740;

// Kinds of this statement beyond those of CompanionFields.h.
#define QL_FIELD_TP(name, arg) CStringField name{0, "(000)-0000000", 20, kFirstFileVersion};  // phone number
#define QL_FIELD_IV(name, arg) CIntField name{0, 0, 0, 0, arg};                          // choice from a later version

// The participant, the contact person, farming information and the farm.
#define QL_T1163_IDENTITY(X)                                                                              \
    X(T, fld_firstname, 80) X(T, fld_lastname, 80) X(T, fld_SIN, 9) X(TP, fld_telephone, 0)              \
    X(TP, fld_cellphone, 0) X(TP, fld_fax, 0) X(T, fld_Email, 80) X(B, fld_hasContact, 0)                \
    X(T, fld_contact_fn, 80) X(T, fld_contact_ln, 80) X(T, fld_contact_businessname, 160)                \
    X(T, fld_contact_addr, 120) X(T, fld_contact_city, 40) X(T, fld_contact_prov, 20)                    \
    X(IV, fld_iContactProv, kT1163ContactProvinceVersion) X(T, fld_contact_postcode, 20)                 \
    X(TP, fld_contact_tel, 0) X(TP, fld_contact_cell, 0) X(TP, fld_contact_fax, 0)                       \
    X(T, fld_NISA_number, 20) X(I0, fld_farmsteadprov, 0) X(A, fld_years, 0) X(T, fld_industry_code, 20) \
    X(B, fld_lastyear, 0) X(I, fld_CompleteCycle, 0) X(I, fld_UnableDisaster, 0)                          \
    X(I, fld_bPublicOfficer, 0) X(T, fld_farmname, 80) X(T, fld_BusinessNumber, 80)                      \
    X(T, fld_GSTNumber, 20) X(T, fld_addr, 120) X(T, fld_postcode, 8) X(I, fld_soleowner, 0)              \
    X(I, fld_accountmethod, 0) X(A, fld_accountmethodforprint, 0)

// Other farming income: the fixed lines before the described rows of line 9600.
#define QL_T1163_OTHER_INCOME(X)                                                                          \
    X(A, fld_9540, 9540) X(A, fld_9544, 9544) X(A, fld_9574, 9574) X(A, fld_9575, 9575)                   \
    X(A, fld_9601, 9601) X(A, fld_9605, 9605) X(A, fld_9607, 9607) X(A, fld_9610, 9610)                   \
    X(A, fld_9611, 9611) X(A, fld_9612, 9612) X(A, fld_9613, 9613) X(A, fld_9614, 9614)

#define QL_T1163_ALLOWABLE(X)                                                                             \
    X(A, fld_9661, 9661) X(A, fld_9662, 9662) X(A, fld_9663, 9663) X(A, fld_9665, 9665)                   \
    X(A, fld_9713, 9713) X(A, fld_9714, 9714) X(A, fld_9764, 9764) X(A, fld_9799, 9799)                   \
    X(A, fld_9801, 9801) X(A, fld_9802, 9802) X(A, fld_9815, 9815) X(A, fld_9822, 9822)                   \
    X(A, fld_9836, 9836) X(A, fld_9953, 9953)

// The fixed non-allowable expenses; capital cost allowance and the prior
// year's inventory adjustments follow them.
#define QL_T1163_NON_ALLOWABLE(X)                                                                         \
    X(A, fld_9760, 9760) X(A, fld_9765, 9765) X(A, fld_9792, 9792) X(A, fld_9795, 9795)                   \
    X(A, fld_9796, 9796) X(A, fld_9798, 9798) X(A, fld_9804, 9804) X(A, fld_9805, 9805)                   \
    X(A, fld_9807, 9807) X(A, fld_9808, 9808) X(A, fld_9809, 9809) X(A, fld_9810, 9810)                   \
    X(A, fld_9811, 9811) X(A, fld_9816, 9816) X(A, fld_9819, 9819) X(A, fld_9820, 9820)                   \
    X(A, fld_9821, 9821) X(A, fld_9823, 9823) X(A, fld_9824, 9824) X(A, fld_9825, 9825)                   \
    X(A, fld_9826, 9826) X(A, fld_9827, 9827) X(A, fld_9829, 9829)
#define QL_T1163_INVENTORY_BEFORE(X) X(AL, fld_9936, 9936) X(A, fld_9937, 9937) X(A, fld_9938, 9938)

// Total E, the expense summary and the net income down to line 9946, the
// supporting amounts and the partnership.
#define QL_T1163_NET(X)                                                                                   \
    X(A, fld_total_E, 0) X(AL, fld_9960_1, 0) X(AL, fld_total_D_1, 0) X(AL, fld_total_E_1, 0)             \
    X(AL, fld_9968, 9968) X(AL, fld_9959_1, 0) X(AL, fld_9968_1, 0) X(AL, fld_9969, 9969)                 \
    X(A, fld_9940, 9940) X(AL, fld_9940_after, 0) X(A, fld_9941, 9941) X(A, fld_9942, 9942)               \
    X(AL, fld_9942_after, 0) X(AL, fld_a, 0) X(AL, fld_b, 0) X(A, fld_9951, 9951) X(AL, fld_b4_9944, 0)   \
    X(AL, fld_9944, 9944) X(AL, fld_9934, 9934) X(A, fld_9934_after, 0) X(A, fld_9974, 9974)              \
    X(A, fld_9946, 9946) X(B, fld_bReviewSupportFld, 0) X(A, fld_5345, 5345) X(A, fld_6765, 6765)         \
    X(A, fld_5507, 5507) X(A, fld_6808, 6808) X(A, fld_6810, 6810) X(T, fld_partnername, 80)              \
    X(T, fld_partnernumber, 20) X(T, fld_your_pin, 10) X(T, fld_your_firstname, 60)                      \
    X(T, fld_your_lastname, 60) X(P, fld_yourshare, 0)

#define QL_T1163_HOME(X)                                                                                  \
    X(A, fld_areaB_heat, 0) X(A, fld_areaB_electricity, 0) X(A, fld_areaB_insurance, 0)                   \
    X(A, fld_areaB_maintenance, 0) X(A, fld_areaB_mortgage, 0) X(A, fld_areaB_proptax, 0)                 \
    X(A, fld_areaB_CCA, 0) X(A, fld_areaB_other, 0) X(AL, fld_areaB_subtotal, 0)                          \
    X(A, fld_areaB_CCAforward, 0) X(AL, fld_areaB_total, 0)

// T1163, the AgriStability and AgriInvest statement of farming income and
// expenses, with its T1175 schedule: capital cost allowance
// and business use of home. A couple may share one statement.
class NATIONFORMS_EXPORT TaxData_T1163New : public CSharableTaxData_Form, public FilingStatement
{
    Q_OBJECT
public:
    static constexpr int kSalesRows = 29;
    static constexpr int kOtherIncomeRows = 5;
    static constexpr int kPurchaseRows = 15;
    static constexpr int kOtherExpenseRows = 12;
    static constexpr int kPartners = 8;
    static constexpr int kAreaARows = 18;
    static constexpr int kOldProperties = 5;
    static constexpr int kEpopRows = 8;

    TaxData_T1163New();

    TaxData_T1163New& operator=(TaxData_T1163New& other);
    void getPageTabs(PageTabs& tabs) override;
    // Whether the partners page shows partners 6 to 8.
    QString pageLayoutKey() const override { return hasStoredPartners() ? QStringLiteral("stored partners") : QString(); }
    // An older statement holds any of partners 6 to 8, which this year's form has no room for.
    bool hasStoredPartners() const;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;
    void SyncSharedData(CTaxData_Form* twin) override;
    void GetDisplayName(CString& name) override;
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    // Filed as selected financial data only: no barcode text.
    int barcodeStatementCount() const override { return 0; }
    void writeStatement(int k, unsigned char flags, NetfileGenObjParamStru& block) override;
    void fillBarcodeRecord(int k, SFDBarcodeFixedData& record, const CString& taxpayerSin) const override;
    void WriteXmlFileHeader(unsigned char flags, NetfileGenObjParamStru& block);
    void WriteFreeDataAndMore(unsigned char flags, NetfileGenObjParamStru& block);
    void WriteXmlFileTrailer(unsigned char flags, NetfileGenObjParamStru& block);

    long Calculate01();
    long CalculateT1175();

    // A row of commodity sales and program payments (Total A) or of commodity
    // purchases and repayments of program benefits (Total C).
    template <int DescriptionLength>
    struct CodedRow
    {
        CStringField description{0, "", DescriptionLength, kFirstFileVersion};
        CStringField code{0, "", 10, kFirstFileVersion};
        CFloatField amount{0.0, 0};
    };
    // A described row of line 9600 or line 9896.
    struct DescribedRow
    {
        CStringField description{0, "", 20, kFirstFileVersion};
        CFloatField amount;
        DescribedRow(int line = 0) : amount{0.0, line} {}  // not explicit: rows of an array
    };
    struct Partner
    {
        CStringField pin{0, "", 20, kFirstFileVersion};
        CStringField firstName{0, "", 60, kFirstFileVersion};
        CStringField lastName{0, "", 60, kFirstFileVersion};
        CStringField businessName{0, "", 60, kFirstFileVersion};
        CPercentField share{0.0, 0, false, kFirstFileVersion};
    };
    // A property acquired before 1972.
    using OldProperty = CcaOldProperty;
    // Additions or dispositions of one kind of property, with their total line.
    template <int Rows>
    using DetailArea = CcaPrintedDetailArea<Rows>;

    // ---- identification and the farm ----
    QL_T1163_IDENTITY(QL_DECLARE_FIELD)
    CDateField fld_beginperiod{QDate(2024, 1, 1), false, 0, 0, kFirstFileVersion};
    CDateField fld_endperiod{QDate(2024, 12, 31), false, 0, 0, kFirstFileVersion};
    CBoolField fld_feeder{0, 0};
    CBoolField fld_landlord{0, 0};
    CBoolField fld_tenant{0, 0};

    // ---- income ----
    CodedRow<60> m_sales[kSalesRows];
    CFloatField fld_9950{false, 0.0, 9950, true, 0, 0, kFirstFileVersion};  // Total A
    QL_T1163_OTHER_INCOME(QL_DECLARE_FIELD)
    DescribedRow m_otherIncome[kOtherIncomeRows];
    CFloatField fld_total_B{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_9959{false, 0.0, 9959, true, 0, 0, kFirstFileVersion};

    // ---- expenses ----
    CodedRow<40> m_purchases[kPurchaseRows];
    CFloatField fld_9960{0.0, 9960};  // Total C
    QL_T1163_ALLOWABLE(QL_DECLARE_FIELD)
    CFloatField fld_total_D{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    QL_T1163_NON_ALLOWABLE(QL_DECLARE_FIELD)
    QL_T1163_INVENTORY_BEFORE(QL_DECLARE_FIELD)
    // Line 9896: its first row carries the line code.
    DescribedRow m_otherExpenses[kOtherExpenseRows]{DescribedRow(9896)};

    // ---- net income, supporting amounts, partnership ----
    QL_T1163_NET(QL_DECLARE_FIELD)
    Partner m_partners[kPartners];

    // ---- T1175: business use of home, capital cost allowance ----
    QL_T1163_HOME(QL_DECLARE_FIELD)
    CcaClassRow m_areaA[kAreaARows];
    CFloatField fld_total_immExp{0.0, 0};
    CIntField fld_extra_cca{-1, 0};
    CIntField fld_extra_cca_count{-1, 0};
    CFloatField fld_cca_usehome{0.0, 0};
    CFloatField fld_a_cca{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_a_cca_forprint{0.0, 0};
    OldProperty m_oldProperties[kOldProperties];
    CFloatField fld_areaA_1972_CCA_6{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    DetailArea<7> m_equipmentAdditions{9925};
    DetailArea<3> m_buildingAdditions{9927};
    DetailArea<6> m_equipmentDispositions{9926};
    DetailArea<3> m_buildingDispositions{9928};
    CFloatField fld_9923{0.0, 9923};
    CFloatField fld_9924{0.0, 9924};
    CIntField fld_elect_105{105, -1, 0, 0, kFirstFileVersion};
    CcaEpopRow m_epops[kEpopRows];
    CPercentField fld_epop_pcnt_total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_epop_limit{0.0, 0};
    CFloatField fld_9929{0.0, 9929};
    CFloatField fld_9930{0.0, 9930};
    CFloatField fld_9931{0.0, 9931};
    CFloatField fld_9932{0.0, 9932};
    CFloatField fld_9933{0.0, 9933};

    // ---- calculated, never stored ----
    // Recapture of the classes whose UCC turned negative: income of line 9575.
    CFloatField fld_cca_recapture{false, 0.0, 0, true, 0, 0, kNeverStoredVersion};
    // The described rows of lines 9600 and 9896 as the statement files them.
    CFloatField fld_9600_total{false, 0.0, 9600, true, 0, 0, kNeverStoredVersion};
    CFloatField fld_9896_total{false, 0.0, 9896, true, 0, 0, kNeverStoredVersion};

protected:
    CFloatField& ownershipPercent() override { return fld_yourshare; }

private:
    void addNamed(CField& field, const QByteArray& name);
    std::vector<CField*> ownMembers();
    void registerStatement();
    void registerSchedule();
    template <int Rows>
    void registerDetailArea(DetailArea<Rows>& area, const char* prefix, const char* line);
    template <int Rows>
    static void calcDetailArea(DetailArea<Rows>& area);
    void calcClassRows();
    void calcHome();
    void calcIncome();
    void calcExpenses();
    void calcNetIncome();
    void validateCodes(std::list<CString>& messages);
    void validatePartners(std::list<CString>& messages);
    void writePartnerBlock(NetfileGenObjParamStru& block, const Partner& partner) const;
    void writeContact(NetfileGenObjParamStru& block) const;
    template <int Rows>
    static void writeCommodityGroup(NetfileGenObjParamStru& block, int code, const CFloatField& total,
                                    const CodedRow<Rows>* rows, int count);
};
