#pragma once
#include "GST370Charts.h"
#include "Nationforms.h"
#include "TaxDataForm.h"

// GST370, the employee and partner GST/HST rebate application. The preparer
// enters the expenses of Chart 1 (other than CCA), Chart 2 (CCA) and Chart 3
// (the provincial part of the HST paid separately); Calculate01 works out the
// eligible expenses and Part B, whose line 15 the return carries to T1 line
// 45700. The return copies the applicant's names, S.I.N. and the tax year in
// before each calculation.
class NATIONFORMS_EXPORT CTaxData_GST370 : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kType = FORM_GST370;

    CTaxData_GST370();
    void getPageTabs(PageTabs& tabs) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    long Calculate01();

    // An amount the calculation fills.
    struct Calculated : CFloatField
    {
        explicit Calculated(int lineCode = 0) : CFloatField(false, 0.0, lineCode, true, 0, 0, kFirstFileVersion) {}
        using CFloatField::operator=;
    };

    // One expense row of Chart 1 or Chart 2: columns (1) total expenses and (2)
    // non-eligible portion entered, (3) eligible expenses calculated, each by rate.
    struct ChartRow
    {
        CFloatField total[GST370Charts::kRates];
        CFloatField nonEligible[GST370Charts::kRates];
        Calculated eligible[GST370Charts::kRates];
        CFloatField& amount(GST370Charts::Column column, GST370Charts::Rate rate)
        {
            return column == GST370Charts::Total         ? total[rate]
                   : column == GST370Charts::NonEligible ? nonEligible[rate]
                                                         : static_cast<CFloatField&>(eligible[rate]);
        }
    };

    // Part A
    CStringField fld_lasname{0, "", 80};
    CStringField fld_firstname{0, "", 80};
    CStringField fld_SIN{0, "", 20};
    CIntField fld_workforfin{-1, 0};  // kept in the record; nothing shows or reads it
    CStringField fld_nameemployer{0, "", 80};
    CStringField fld_businessnum{0, "", 20};
    CStringField fld_taxyear{0, "", 4};

    // Part B
    Calculated fld_1{1};                // line 1
    Calculated fld_2{2};                // line 2
    Calculated fld_6485{6485};          // line 3 (64850)
    Calculated fld_6485_credit;         // line 4
    Calculated fld_hst13_5;             // line 5, 13 %
    Calculated fld_hst15_5;             // line 5, 15 %
    Calculated fld_hst13_6;             // line 6, 13 %
    Calculated fld_hst15_6;             // line 6, 15 %
    Calculated fld_hst13_7;             // line 7, 13 %
    Calculated fld_hst15_7;             // line 7, 15 %
    Calculated fld_6487{6487};          // line 8 (64857)
    Calculated fld_hst13_b4credit;      // line 9
    Calculated fld_hst15_b4credit;      // line 11
    Calculated fld_6487_credit;         // line 12
    Calculated fld_64860{64860};        // line 13
    Calculated fld_64860_credit;        // line 14
    Calculated fld_457{457};            // line 15, to T1 line 45700

    // Parts C and D
    CFloatField fld_AmtRcvd{0.0, 0};
    CStringField fld_Reason1{0, "", 80};
    CStringField fld_Reason2{0, "", 80};
    CStringField fld_Reason3{0, "", 80};
    CStringField fld_EmpName{0, "", 80};
    CStringField fld_PositionName{0, "", 40};
    CDateField fld_DeclareDate{0, 0};
    CDateField fld_CertDate{0, 0};

    // Chart 1, rows in the order of GST370Charts::kChart1Rows, and its totals of column (3)
    ChartRow chart1[GST370Charts::kExpenseRows];
    Calculated fld_gst_exp_sum;
    Calculated fld_exp_sum_hst13;
    Calculated fld_exp_sum_hst15;

    // Chart 2, CCA on motor vehicles, musical instruments and aircraft
    ChartRow chart2;

    // Chart 3, columns A to D by GST370Charts::kProvincialPercent
    CFloatField pstLine1[GST370Charts::kProvincialParts];  // expenses other than CCA
    CFloatField pstLine2[GST370Charts::kProvincialParts];  // CCA
    Calculated pstLine3[GST370Charts::kProvincialParts];
    Calculated fld_6486{6486};                              // line 4 (64860)
    Calculated pstRebate[GST370Charts::kProvincialParts];  // lines 5 to 8
    Calculated fld_6486_credit;                             // line 9

private:
    void registerChartRow(ChartRow& row, const char* key);
};
