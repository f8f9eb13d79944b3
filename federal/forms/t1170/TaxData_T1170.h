#pragma once
#include "FileVersions.h"
#include "Nationforms.h"
#include "TaxDataForm.h"
#include <array>

// One gift of a T1170 table: its identification (the columns its table uses),
// the amounts entered and the gain with its split by inclusion rate.
struct T1170Row
{
    CStringField num{0, "", 20, kFirstFileVersion};
    CStringField name{0, "", 40, kFirstFileVersion};
    CFloatField facevalue{0.0, 0};
    CDateField maturitydate{0, 0};
    CStringField issuer{0, "", 80, kFirstFileVersion};
    CStringField addr{0, "", 80, kFirstFileVersion};
    CStringField year{0, "", 20, kFirstFileVersion};
    CFloatField disposition{0.0, 0};
    CFloatField costbase{0.0, 0};
    CFloatField outlays{0.0, 0};
    CFloatField gain{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField eligibleamt{0.0, 0};
    CFloatField col7{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // eligible for the 0% rate
    CFloatField col8{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // eligible for the 50% rate
};

// T1170, capital gains on gifts of certain capital property: for each period
// of 2024 (on and before June 24; from June 25) a table of shares, one of
// bonds and other properties and one of ecologically sensitive land, six
// gifts each, with their totals.
class NATIONFORMS_EXPORT TaxData_T1170 : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_T1170;
    static constexpr int kRows = 6;
    enum Period { Period1, Period2 };
    enum Kind { Shares, Bonds, Land };

    // A table's rows and its three totals (proceeds, column 7, column 8).
    struct Table
    {
        Period period;
        Kind kind;
        const char* prefix;  // of its row fields, as "fld_share_"
        T1170Row* rows;
        CFloatField* proceeds;
        CFloatField* col7;
        CFloatField* col8;
        int proceedsLine;
        int col7Line;
    };

    TaxData_T1170();
    void getPageTabs(PageTabs& tabs) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    int Calculate01();
    void calculatePeriod1();
    void calculatePage1();
    // The gains eligible for the 50% rate of all six tables, as of the last Calculate01.
    double getF67890() const { return m_period2Col8Sum + m_period1Col8Sum; }
    // The gains eligible for the 0% rate on shares and bonds of both periods (T691 line 24).
    double feedT691Line24() const;
    long ValidatePrd1(unsigned char flags, std::list<CString>& messages);
    long ValidatePrd2(unsigned char flags, std::list<CString>& messages);

    // The six tables in stream order: period 1 shares, bonds, land, then period 2.
    std::array<Table, 6> tables();

    T1170Row m_p1Shares[kRows];
    T1170Row m_p1Bonds[kRows];
    T1170Row m_p1Land[kRows];
    T1170Row m_p2Shares[kRows];
    T1170Row m_p2Bonds[kRows];
    T1170Row m_p2Land[kRows];

    CFloatField fld_68214{false, 0.0, 68214, true, 0, 0, kFirstFileVersion};
    CFloatField fld_68215{false, 0.0, 68215, true, 0, 0, kFirstFileVersion};
    CFloatField fld_68215_col8_total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_68216{false, 0.0, 68216, true, 0, 0, kFirstFileVersion};
    CFloatField fld_68217{false, 0.0, 68217, true, 0, 0, kFirstFileVersion};
    CFloatField fld_68217_col8_total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_68218{false, 0.0, 68218, true, 0, 0, kFirstFileVersion};
    CFloatField fld_68219{false, 0.0, 68219, true, 0, 0, kFirstFileVersion};
    CFloatField fld_68219_col8_total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_68220{false, 0.0, 68220, true, 0, 0, kFirstFileVersion};
    CFloatField fld_68230{false, 0.0, 68230, true, 0, 0, kFirstFileVersion};
    CFloatField fld_share_col8_total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_68240{false, 0.0, 68240, true, 0, 0, kFirstFileVersion};
    CFloatField fld_68250{false, 0.0, 68250, true, 0, 0, kFirstFileVersion};
    CFloatField fld_bond_col8_total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_68251{false, 0.0, 68251, true, 0, 0, kFirstFileVersion};
    CFloatField fld_68252{false, 0.0, 68252, true, 0, 0, kFirstFileVersion};
    CFloatField fld_land_col8_total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};

    double m_period1Col8Sum = 0.0;
    double m_period2Col8Sum = 0.0;

private:
    void addTable(const Table& t);
    // Rows, then the three totals; returns the column-8 total.
    double calculateTable(const Table& t);
    long validatePeriod(Period period, std::list<CString>& messages);
};
