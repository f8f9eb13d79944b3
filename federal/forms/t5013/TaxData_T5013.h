#pragma once
#include "FilingStatement.h"
#include "Nationforms.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"
#include <array>

// The partnership net income worksheet of one partnership: the net income and
// the two credits that make up the partnership's net income, and the supporting
// amounts the return files with it.
class NATIONFORMS_EXPORT DataWST5013NetInc : public CWSBaseData
{
public:
    DataWST5013NetInc();
    // The old names of a file that stored the amounts on the form, ending in
    // the partnership's number ("fld_ws_9946_1").
    void addEntryOldNames(int entry);
    void Calculate() override;

    CFloatField fld_ws_9946{0.0, 0};   // net income (loss) of the partnership
    CFloatField fld_ws_9951{0.0, 0};   // return of fuel charge proceeds to farmers tax credit
    CFloatField fld_ws_9952{0.0, 0};   // AQITC partnership amount
    CFloatField fld_ws_netinc{0.0, 0}; // net income (loss): the worksheet's result
    CFloatField fld_ws_6765{0.0, 0};   // tax shelter loss or deduction
    CFloatField fld_ws_6810{0.0, 0};   // cumulative investment income
    CFloatField fld_ws_6808{0.0, 0};   // cumulative investment expenses
    CFloatField fld_ws_5495{0.0, 0};   // section 31 farm loss (kept for the preparer only)
    CFloatField fld_ws_5507{0.0, 0};   // RRSP earned income
    CFloatField fld_ws_5345{0.0, 0};   // income with tax withheld
    CFloatField fld_ws_5354{0.0, 0};   // deemed limited partnership loss
};

// T5013 partnership summary: the partnerships of which the
// person is a member, each with its identification, fiscal period, share,
// business type and income, and its net income worksheet. Five partnerships
// are stored; the first four are calculated, checked and filed, each filed
// one as a statement of its own.
class NATIONFORMS_EXPORT CTaxData_T5013 : public CTaxData_Form, public FilingStatement
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_T5013;
    static constexpr int kStored = 5;
    static constexpr int kUsed = 4;
    // fld_businesstype_N
    enum BusinessType { NotSet = -1, Rental = 0, Professional = 1, Business = 2, Commission = 3,
                        Farming = 4, AgriStability = 5, Fishing = 6 };
    // fld_accountmethod_N
    enum AccountingMethod { Cash = 0, Accrual = 1 };

    struct Partnership
    {
        CStringField name{"", 80};
        CStringField address{"", 80};
        CStringField cityprov{"", 40};
        CStringField postcode{"", 10};
        CDateField begin{3};
        CDateField end{3};
        CStringField partnershipID{"", 12};
        CStringField industrycode{"", 8};
        CStringField taxshelterID{"", 12};
        CFloatField share{true, 0.0, 0, false, 1, 0, kFirstFileVersion};
        CStringField GSTNumber{0, "", 20, 65956};
        CBoolField lastyear{0};
        CIntField accountmethod{-1, 0};
        CIntField businesstype{-1, 0};
        CFloatField grossincome{0.0, 0};
        CFloatField netincome{false, 0.0, 0, false, 0, 0, kFirstFileVersion};
        DataWST5013NetInc worksheet;

        bool hasShare() const;
        bool hasKnownType() const;
    };

    CTaxData_T5013();

    void getPageTabs(PageTabs& tabs) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;
    void GetDisplayName(CString& name) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    // The form as a whole files nothing: each partnership is a statement.
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    long Calculate01();
    long CalculateF9946();
    // Partnerships with a share whose business type is that kind (0 to 4).
    int HaveRentalIncome() const;
    int HaveBusinessIncome() const;
    int HaveFishIncome() const;
    int HaveFarmIncome() const;
    int HaveCommissionIncome() const;
    int HaveProfessionalIncome() const;
    // The positive net incomes of the self-employed partnerships (rental income
    // is not working income).
    double GetTotalNonLossNetIncome() const;

    // ---- filing ----
    // Partnerships filed as selected financial data (rental ones only when
    // asked for).
    int GetCountOfSFDForms(bool withRental) const;
    // Partnerships that get a barcode text.
    int GetCountOfBarcodeSFDForms() const;
    bool IsThisSFD(int index) const;
    bool IsBarcodeSFD(int index) const;
    long ConvertToNetfile(unsigned char flags, int index, NetfileGenObjParamStru& block);
    void WriteXmlFileHeader(unsigned char flags, int index, NetfileGenObjParamStru& block);
    void WriteFreeData(unsigned char flags, int index, NetfileGenObjParamStru& block);
    void WriteXmlFileTrailer(unsigned char flags, int index, NetfileGenObjParamStru& block);

    int statementCount() const override;
    int barcodeStatementCount() const override;
    void writeStatement(int k, unsigned char flags, NetfileGenObjParamStru& block) override;
    void fillBarcodeRecord(int k, SFDBarcodeFixedData& record, const CString& taxpayerSin) const override;

    Partnership& entry(int index) { return m_entries[size_t(index)]; }
    const Partnership& entry(int index) const { return m_entries[size_t(index)]; }

    // The taxpayer's SIN, set by the calculation (not stored).
    CString m_SinNum;

    // Per-type totals of the last Calculate01 (not stored).
    double m_rentalGross = 0.0, m_rentalNet = 0.0;
    double m_businessGross = 0.0, m_businessNet = 0.0;
    double m_professionalGross = 0.0, m_professionalNet = 0.0;
    double m_commissionGross = 0.0, m_commissionNet = 0.0;
    double m_farmingGross = 0.0, m_farmingNet = 0.0;
    double m_fishingGross = 0.0, m_fishingNet = 0.0;

private:
    int countWithShare(std::initializer_list<int> types) const;
    // The index of the k-th partnership that pred accepts, -1 when none.
    template <class Pred> int nthEntry(int k, Pred pred) const;

    std::array<Partnership, kStored> m_entries;
};
