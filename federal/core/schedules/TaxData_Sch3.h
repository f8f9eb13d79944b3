#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"
#include <memory>

class MyDataStream;

// One extra share row of category 4 (publicly traded shares) of period 2,
// beyond the category's eight rows. Not registered: the schedule streams,
// copies and compares its extra rows itself, after its fields.
struct NATIONFORMS_EXPORT Type_MoreEquityEntryStruct
{
    // File version from which the taxpayer's share columns are stored.
    static constexpr unsigned kShareColumnsVersion = 65858;

    CNumberField fld_num{0.0, 0};  // number of shares
    CNumberField fld_num_percent{0.0, 0, true, kShareColumnsVersion, 0};
    CStringField fld_name{"", 40};
    CStringField fld_year{"", 12};  // year of acquisition
    CFloatField fld_disposition{0.0, 0};  // proceeds of disposition
    CFloatField fld_costbase{0.0, 0};  // adjusted cost base
    CFloatField fld_expenses{0.0, 0};  // outlays and expenses
    CFloatField fld_gain{0.0, 0};  // proceeds less cost base and outlays
    CFloatField fld_disposition_percent{0.0, 0, true, kShareColumnsVersion, 0};
    CFloatField fld_costbase_percent{0.0, 0, true, kShareColumnsVersion, 0};
    CFloatField fld_expenses_percent{0.0, 0, true, kShareColumnsVersion, 0};
    CFloatField fld_gain_percent{0.0, 0, true, kShareColumnsVersion, 0};

    Type_MoreEquityEntryStruct& operator=(const Type_MoreEquityEntryStruct& other);
    // Amounts differ by the money margin, texts by any character.
    bool operator!=(const Type_MoreEquityEntryStruct& other) const;
    void Serialize(unsigned version, MyDataStream& ar);
    // The gain and the taxpayer's share columns at this share percentage.
    void Calculate(double sharePercent);
    // The fewest bytes one row takes in a file of this version.
    static qint64 minStreamBytes(unsigned version);
};

// One entry row of a category. A category registers only the columns of its
// kind of row (shares, property, bonds or descriptions); the others stay 0.
struct NATIONFORMS_EXPORT Sch3Row
{
    CNumberField count{0.0, 0};  // number of shares (categories 1 and 4)
    CNumberField count_percent{0.0, 0};
    CFloatField facevalue{0.0, 0};  // bonds
    CStringField name{0, "", 40, kFirstFileVersion};
    CStringField addr{0, "", 80, kFirstFileVersion};
    CIntField prov{0, 0, 0};
    CStringField date{0, "", 10, kFirstFileVersion};  // maturity of a bond
    CStringField issuer{0, "", 80, kFirstFileVersion};
    CStringField desc{0, "", 80, kFirstFileVersion};
    CStringField year{0, "", 6, kFirstFileVersion};  // year of acquisition
    CFloatField disposition{0.0, 0};
    CFloatField costbase{0.0, 0};
    CFloatField expenses{0.0, 0};
    CFloatField gain{0.0, 0};
    CFloatField disposition_percent{0.0, 0};
    CFloatField costbase_percent{0.0, 0};
    CFloatField expenses_percent{0.0, 0};
    CFloatField gain_percent{0.0, 0};
    // Personal-use and listed personal property: the proceeds and the adjusted
    // cost base the gain is worked from, each at least 1,000 in a row in use;
    // the typed ones elsewhere. Calculated, not stored.
    CFloatField deemed_disposition{false, 0.0, 0, true, 0, 0, kNeverStoredVersion};
    CFloatField deemed_costbase{false, 0.0, 0, true, 0, 0, kNeverStoredVersion};
};

// Federal Schedule 3, capital gains (or losses) of 2024, in two periods:
// dispositions before June 25 (period 1, lines 10683 to 10698) and after June 24
// (period 2, lines 10699 to 15900). Each period lists nine categories of
// property with eight rows each; Parts 4 and 5 add both periods up to the
// taxable capital gain of line 19900, which the T1 takes as line 12700.
// Share percentages and numbers of shares keep their precision; amounts are
// held to the cent.
class NATIONFORMS_EXPORT TaxData_Sch3 : public CTaxData_Form
{
    Q_OBJECT
public:
    enum Period { kPeriod1 = 0, kPeriod2 = 1, kPeriods = 2 };
    enum Category {
        kQualifiedSmallBusinessShares = 0,
        kFarmFishingProperty,
        kMortgageForeclosures,
        kPublicShares,
        kRealEstate,
        kBonds,
        kOtherMortgageForeclosures,
        kPersonalUseProperty,
        kListedPersonalProperty,
        kCategories
    };
    static constexpr int kRows = 8;
    // Most extra share rows a schedule holds (and accepts from a file).
    static constexpr int kMaxMoreEquityEntries = 100000;

    TaxData_Sch3();
    ~TaxData_Sch3() override;

    void getPageTabs(PageTabs& tabs) override;
    CTaxData_Form& operator=(CTaxData_Form& other) override;
    bool operator!=(CTaxData_Form& other) override;
    // With keepAll false, no extra share row is carried into the new year.
    void ChangeToNewYearData(bool keepAll) override;
    // Takes over the spouse's copy but keeps this person's eighteen shares.
    void SyncSharedData(CTaxData_Form* changed) override;
    // Some period-2 category is claimed at less than the whole.
    bool IsShared() override;
    void Serialize(unsigned version, const CString& key, MyDataStream& ar) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    // ---- calculation ----
    // Rows, category totals and Part 4 up to line 18 (19099, 19100).
    int CalculateBeforeLine193();
    // Line 20 of both periods and Part 5 (19699, 19700, line 21, 19900).
    int CalculateTaxableCapGain();
    // Line 14 of both periods: the slips' amounts.
    int CalculateLine174ByWorkSheet();
    // The taxable part of the foreclosure and conditional-sale gains.
    double getMortgageForClosureAndConditionSale() const;
    // The digits of the ticked life events of line 17906; returns how many.
    int getF17906LifeEvents(CString& out) const;

    // ---- filing ----
    void WriteNetfilePrd1(unsigned char flags, NetfileGenObjParamStru& block);
    void WriteNetfilePrd2(unsigned char flags, NetfileGenObjParamStru& block);

    // ---- extra share rows of category 4, period 2 ----
    // Exactly count rows, keeping the first ones; below 1 drops them all. False
    // (nothing changed) for more rows than a schedule may hold.
    bool AllocateMoreEquityEntries(int count);
    // Drops every extra row; both counts become 0.
    void FreeMoreEquityEntries();
    int moreEquityEntryCount() const { return m_moreEquityCount; }
    // Row i, counted from 0; null outside the rows held.
    Type_MoreEquityEntryStruct* moreEquityEntry(int i);

    // ---- the category of a period, as the calculation walks it ----
    struct Section
    {
        Sch3Row* rows;
        CFloatField* share;          // the taxpayer's share, per cent
        CFloatField* proceeds;       // total of the proceeds; null for categories 8 and 9
        CFloatField* gain;           // gain line (net gain for categories 8 and 9)
        CFloatField* t1170Proceeds;  // from form T1170 (categories 4 to 6)
        CFloatField* t1170Gain;
    };
    Section section(int period, int category);
    // The eighteen share percentages, period 1 first.
    std::vector<CFloatField*> sharePercentages();

    // ---- fields, in stream order ----
    // Part 1
    CIntField fld_179{179, -1, 0, 0, 65536};  // line 17900: 0 to 2 designations 1 to 3, 3 none
    CIntField fld_17905{17905, -1, 0, 1, 65536};  // 0 yes, 1 no, 2 not applicable
    CStringField fld_17906{17906, "", 10, 65536};
    CBoolField fld_17906_life[9];  // fld_17906_1 .. fld_17906_9

    // Rows of both periods and all categories: rows[period][category][row].
    Sch3Row rows[kPeriods][kCategories][kRows];

    // Period 1
    CFloatField fld_10683{false, 0.0, 10683, true, 0, 1, 65536};
    CFloatField fld_10684{false, 0.0, 10684, true, 0, 1, 65536};
    CNumberField fld_10684_percent{0.0, 0};
    CFloatField fld_10685{false, 0.0, 10685, true, 0, 1, 65536};
    CFloatField fld_10686{false, 0.0, 10686, true, 0, 1, 65536};
    CNumberField fld_10686_percent{0.0, 0};
    CFloatField fld_10687{false, 0.0, 10687, true, 0, 1, 65536};
    CFloatField fld_10688{false, 0.0, 10688, true, 0, 1, 65536};
    CNumberField fld_10688_percent{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_F68214T1170{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_10690_fromT1170{0.0, 0};
    CNumberField fld_10690_percent{0.0, 0};
    CFloatField fld_10689{false, 0.0, 10689, true, 0, 1, 65536};
    CFloatField fld_10690{false, 0.0, 10690, true, 0, 1, 65536};
    CFloatField fld_F68218T1170{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_10692_fromT1170{false, 0.0, 0, true, 0, 0, 65536};
    CNumberField fld_10692_percent{0.0, 0};
    CFloatField fld_10691{true, 0.0, 10691, false, 0, 1, 65536};
    CFloatField fld_10692{true, 0.0, 10692, false, 0, 1, 65536};
    CFloatField fld_F68216T1170{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_10694_fromT1170{false, 0.0, 0, true, 0, 0, 65536};
    CNumberField fld_10694_percent{0.0, 0};
    CFloatField fld_10693{true, 0.0, 10693, false, 0, 1, 65536};
    CFloatField fld_10694{true, 0.0, 10694, false, 0, 1, 65536};
    CNumberField fld_10696_percent{0.0, 0};
    CFloatField fld_10695{true, 0.0, 10695, false, 0, 1, 65536};
    CFloatField fld_10696{true, 0.0, 10696, false, 0, 1, 65536};
    CFloatField fld_GainFromT2091_percent_prd1{0.0, 0};
    CPercentField fld_10697_percent{0.0, 0, false, 65536};
    CFloatField fld_10697_netgain{true, 0.0, 10697, false, 0, 1, 65536};
    CFloatField fld_10698_unapplied_loss{0.0, 0};
    CPercentField fld_10698_percent{0.0, 0, false, 65536};
    CFloatField fld_10698_netgain{true, 0.0, 10698, false, 0, 1, 65536};
    CFloatField fld_P1_afterF15900{false, 0.0, 0, true, 0, 0, 65536};  // line 10, period 1

    // Period 2
    CFloatField fld_106{false, 0.0, 10699, true, 0, 1, 65536};
    CFloatField fld_107{false, 0.0, 10700, true, 0, 1, 65536};
    CNumberField fld_107_percent{0.0, 0};
    CFloatField fld_109{false, 0.0, 10999, true, 0, 1, 65536};
    CFloatField fld_110{false, 0.0, 11000, true, 0, 1, 65536};
    CNumberField fld_110_percent{0.0, 0};
    CFloatField fld_123{false, 0.0, 12399, true, 0, 1, 65536};
    CFloatField fld_124{false, 0.0, 12400, true, 0, 1, 65536};
    CNumberField fld_124_percent{false, 0.0, 0, true, 0, 0, 65536};
    CIntField fld_moreentry_num{-1, 0};  // extra share rows held
    CNumberField fld_ws_moreentry_num{0.0, 0};  // extra share rows asked for on the page
    // The extra share rows the auto-fill added, one line each as it wrote them,
    // so that a later auto-fill, also after reopening the return, takes them back.
    CStringField fld_autofill_rows{0, "", 1 << 20, kFlagWordVersion};
    CFloatField fld_F68220T1170{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_13200_fromT1170{0.0, 0};
    CNumberField fld_132_percent{0.0, 0};
    CFloatField fld_13199{false, 0.0, 13199, true, 0, 1, 65536};
    CFloatField fld_13200{false, 0.0, 13200, true, 0, 1, 65536};
    CFloatField fld_F68251T1170{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_13800_fromT1170{false, 0.0, 0, true, 0, 0, 65536};
    CNumberField fld_138_percent{0.0, 0};
    CFloatField fld_13599{true, 0.0, 13599, false, 0, 1, 65536};
    CFloatField fld_13800{true, 0.0, 13800, false, 0, 1, 65536};
    CFloatField fld_F68240T1170{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_15300_fromT1170{false, 0.0, 0, true, 0, 0, 65536};
    CNumberField fld_153_percent{0.0, 0};
    CFloatField fld_15199{true, 0.0, 15199, false, 0, 1, 65536};
    CFloatField fld_15300{true, 0.0, 15300, false, 0, 1, 65536};
    CNumberField fld_155_percent{0.0, 0};
    CFloatField fld_154{true, 0.0, 15499, false, 0, 1, 65536};
    CFloatField fld_155{true, 0.0, 15500, false, 0, 1, 65536};
    CFloatField fld_GainFromT2091_percent{0.0, 0};
    CPercentField fld_158_percent{0.0, 0, false, 65536};
    CFloatField fld_158_netgain{true, 0.0, 15800, false, 0, 1, 65536};
    CFloatField fld_159_unapplied_loss{0.0, 0};
    CPercentField fld_159_percent{0.0, 0, false, 65536};
    CFloatField fld_159_netgain{true, 0.0, 15900, false, 0, 1, 65536};
    CFloatField fld_P2_afterF15900{false, 0.0, 0, true, 0, 0, 65536};  // line 10, period 2
    CFloatField fld_P1_afterF15900_1{false, 0.0, 0, true, 0, 0, 65536};  // line 11
    CFloatField fld_P2_afterF15900_1{false, 0.0, 0, true, 0, 0, 65536};

    // Parts 4 and 5
    CFloatField fld_16099{0.0, 16099};  // line 12: capital gains deferral
    CFloatField fld_16100{0.0, 16100};
    CFloatField fld_after_16099{false, 0.0, 0, true, 0, 0, 65536};  // line 13
    CFloatField fld_after_16100{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_17399{0.0, 17399};  // line 14: T5, T5013 and T4PS slips
    CFloatField fld_ws_17399_fromslips{0.0, 0};
    CFloatField fld_ws_17399_other{0.0, 0};
    CFloatField fld_17400{0.0, 17400};
    CFloatField fld_ws_174_fromslips{0.0, 0};
    CFloatField fld_ws_174_other{0.0, 0};
    CFloatField fld_17599{0.0, 17599};  // line 15: T3 slips
    CFloatField fld_17600{0.0, 17600};
    CFloatField fld_after_17599{false, 0.0, 0, true, 0, 0, 65536};  // line 16
    CFloatField fld_after_17600{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_17799{0.0, 17799};  // line 17: business investment loss reduction
    CFloatField fld_17800{0.0, 17800};
    CFloatField fld_19099{0.0, 19099};  // line 18
    CFloatField fld_19100{false, 0.0, 19100, true, 0, 0, 65536};
    CFloatField fld_19199{0.0, 19199};  // line 19: reserves from T2017
    CFloatField fld_19200{0.0, 19200};
    CFloatField fld_19699{false, 0.0, 19699, true, 0, 0, 65536};  // line 20
    CFloatField fld_19700{false, 0.0, 19700, true, 0, 0, 65536};
    CFloatField fld_Line27{false, 0.0, 0, true, 0, 0, 65536};  // line 21
    CFloatField fld_19900{false, 0.0, 19900, true, 0, 0, 65536};  // line 23

    // ---- set by the return's calculation before the schedule calculates; not stored ----
    bool m_bTaxpayerDeceased = false;
    double m_dT2091GainPrd1 = 0.0;  // gains of the principal residence forms, by period
    double m_dT2091GainPrd2 = 0.0;
    bool m_bT3GainPrd1 = false;  // some T3 slip reports a capital gain of the period
    bool m_bT3GainPrd2 = false;
    double m_dT1170F68230 = 0.0;  // T1170 amounts the filing reads
    double m_dT1170F68250 = 0.0;
    double m_dT1170F68252 = 0.0;

protected:
    // The extra share rows as MoreS3EquityTransaction.<row>.<column>, rows from 1.
    void appendXmlExtras(std::vector<std::pair<QString, const CField*>>& extras) override;

private:
    void addRows(int period, int category);
    void addDeemedAmounts(int period, int category);
    void calculateRow(Sch3Row& row, double share, bool personalUse);
    void calculateSectionTotals(int period, int category);
    void calculateExtraShares();

    // The extra share rows. fld_moreentry_num shows their number; the number
    // is kept here too, so that a count field set by name sizes nothing.
    std::unique_ptr<Type_MoreEquityEntryStruct[]> m_pMoreEquityEntries;
    int m_moreEquityCount = 0;
    void setMoreEquityEntries(std::unique_ptr<Type_MoreEquityEntryStruct[]> entries, int count);
};
