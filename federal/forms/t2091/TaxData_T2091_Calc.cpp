// The designation's lines: years owned, the gain after the principal residence
// exemption (Part 1), its split before 1982 and after 1981 (Part 2), the
// worksheet for the capital gains election of 1994 and the gain left (Part 4).
#include "Money.h"
#include "PlaceTables.h"
#include "TaxData_T2091.h"
#include <algorithm>

namespace {
// Years owned after 1981 (1982 to the tax year) and from 1972 to 1981.
constexpr double kYearsAfter1981 = TaxData_T2091::kTaxYear - 1981;
constexpr double kYears1972To1981 = 10.0;
// Part 2 A works out a pre-1982 gain only for more than about one year owned
// before 1982: a single year gives none once the extra year is granted.
constexpr double kPre1982Threshold = 1.1;
// Chart 1 of the worksheet: the elected value counts at most 110% of the
// fair market value at the end of February 22, 1994.
constexpr double kChart1Factor = 1.1;
} // namespace

int TaxData_T2091::acquisitionYear() const
{
    if (fld_9955.GetTrimedString().size() <= 3)
        return 0;
    return int(myStringToDouble(fld_9955.str()));
}

int TaxData_T2091::Calculate01()
{
    fld_year = QString::number(kTaxYear);
    calculatePlace();
    fld_9956 = fld_year1 + fld_year2;   // line 3
    fld_Year1Total = fld_9956.value();  // line 4
    calculateYearsOwned();
    calculatePart1();
    calculateParts2And3();
    calculateWorksheetPart1();
    calculateWorksheetPart2();
    calculateWorksheetPart3();
    calculatePart4();
    return 0;
}

void TaxData_T2091::calculatePlace()
{
    const int country = fld_iCountry;
    if (country < 0)
        fld_iCountry = 0;
    if (country == kCountryCanada || country == kCountryUSA) {
        if (fld_iprov < 1)
            fld_iprov = 1;
        CString shortName;
        setProvValueToShortName(country, fld_iprov, shortName);
        fld_prov = shortName;
    } else {
        fld_iprov = 0;
        fld_prov = QString();
    }
    // A number outside the table leaves the code as it was (shown, not filed).
    if (isKnownCountry(fld_iCountry))
        fld_country = countryCode(fld_iCountry);
}

// Lines 5 to 7 from the year of acquisition, which counts as a year owned.
// Without a year the lines stay as typed; a year after the tax year owns none.
void TaxData_T2091::calculateYearsOwned()
{
    const int y = acquisitionYear();
    if (y >= 1982) {
        fld_Years2After1981 = std::max(0.0, double(kTaxYear + 1 - y));  // line 5
        fld_Years2Before1982 = 0.0;                                      // line 6
    } else if (y >= 1972) {
        fld_Years2After1981 = kYearsAfter1981;
        fld_Years2Before1982 = double(1982 - y);
    } else if (y >= 1) {
        fld_Years2After1981 = kYearsAfter1981;
        fld_Years2Before1982 = kYears1972To1981;
    }
    fld_Years2After1981.floorAtZero();
    fld_Year2Total = fld_Years2After1981 + fld_Years2Before1982;  // line 7
    fld_Year2Total.floorAtZero();
}

void TaxData_T2091::calculatePart1()
{
    fld_13 = fld_7.value();                  // line 14: proceeds
    fld_14 = fld_9.value();                  // line 15: adjusted cost base
    fld_15 = fld_8.value();                  // line 16: outlays and expenses
    fld_16 = fld_14 + fld_15;                // line 17
    fld_17 = fld_13 - fld_16;                // line 18: gain before the exemption
    fld_17.floorAtZero();
    fld_18 = fld_17.value();                 // line 19
    fld_19 = fld_Year1Total + 1.0;           // line 20: one more year is granted
    fld_20 = fld_18 * fld_19;                // line 21
    fld_21 = fld_Year2Total.value();         // line 22
    fld_22 = div(fld_20, fld_21);            // line 23
    fld_23 = fld_17 - fld_22;                // line 24: gain after the exemption
    fld_23.floorAtZero();
}

void TaxData_T2091::calculateParts2And3()
{
    CFloatField* const part2[] = {&fld_24, &fld_25, &fld_26, &fld_27, &fld_28, &fld_29, &fld_30, &fld_31,
                                  &fld_32, &fld_33, &fld_34, &fld_35, &fld_36, &fld_37, &fld_38, &fld_39,
                                  &fld_40, &fld_41, &fld_42, &fld_43, &fld_44, &fld_45, &fld_46, &fld_47,
                                  &fld_48, &fld_49, &fld_50, &fld_51, &fld_52};
    if (!fld_Part2Apply.isChecked()) {
        for (CFloatField* f : part2)
            *f = 0.0;
        fld_53 = fld_23.value();  // line 54
        return;
    }
    // A: pre-1982 gain.
    if (ExceedsAmount(fld_Years2Before1982, kPre1982Threshold)) {
        fld_24 = fld_11.value();              // line 25: fair market value, end of 1981
        fld_25 = fld_10.value();              // line 26: adjusted cost base, end of 1981
        fld_26 = fld_24 - fld_25;             // line 27
        fld_27 = fld_26.value();              // line 28
        fld_28 = fld_year2 + 1.0;             // line 29
        fld_29 = fld_27 * fld_28;             // line 30
        fld_30 = fld_Years2Before1982.value(); // line 31
        fld_31 = div(fld_29, fld_30);         // line 32
        fld_32 = fld_27 - fld_31;             // line 33
        fld_32.floorAtZero();
    } else {
        for (CFloatField* f : {&fld_24, &fld_25, &fld_26, &fld_27, &fld_28, &fld_29, &fld_30, &fld_31, &fld_32})
            *f = 0.0;
    }
    // B: post-1981 gain.
    fld_33 = fld_7.value();                   // line 34: proceeds
    fld_34 = fld_11.value();                  // line 35: fair market value, end of 1981
    fld_35 = fld_12.value();                  // line 36: adjustments after 1981
    fld_36 = fld_8.value();                   // line 37: outlays and expenses
    fld_37 = fld_34 + fld_35 + fld_36;        // line 38
    fld_38 = fld_33 - fld_37;                 // line 39
    fld_39 = fld_38.value();                  // line 40
    fld_40 = fld_year1.value();               // line 41
    fld_41 = fld_39 * fld_40;                 // line 42
    fld_42 = fld_Years2After1981.value();     // line 43
    fld_43 = div(fld_41, fld_42);             // line 44
    fld_44 = fld_38 - fld_43;                 // line 45
    fld_44.floorAtZero();
    // C: post-1981 loss.
    fld_45 = fld_11.value();                  // line 46
    fld_46 = fld_7.value();                   // line 47
    fld_47 = fld_45 - fld_46;                 // line 48
    fld_47.floorAtZero();
    // D: net capital gain.
    fld_48 = fld_32.value();                  // line 49
    fld_49 = fld_44.value();                  // line 50
    fld_50 = fld_48 + fld_49;                 // line 51
    fld_51 = fld_47.value();                  // line 52
    fld_52 = fld_50 - fld_51;                 // line 53
    fld_52.floorAtZero();
    // Part 3: the lesser of lines 24 and 53.
    fld_53 = std::min(fld_23.value(), fld_52.value());  // line 54
}

void TaxData_T2091::calculateWorksheetPart1()
{
    fld_p1year1res.capAt(kYearsTo1994);                      // line 1
    fld_p1year2res = fld_year2.value();                      // line 2
    fld_p1year3res = fld_p1year1res + fld_p1year2res;        // line 3
    fld_p1year4own.capAt(kYearsTo1994);                      // line 4
    fld_p1year5own = fld_Years2Before1982.value();           // line 5
    fld_p1year6own = fld_p1year4own + fld_p1year5own;        // line 6
    // Chart 1, for proceeds designated above the value of February 22, 1994.
    if (ExceedsAmount(fld_p1DesProcDisp, fld_p1FMV1994)) {
        fld_p1FMV1994_1 = fld_p1FMV1994.value();             // line 14
        fld_p1DesProcDisp_1 = fld_p1DesProcDisp.value();     // line 15
        fld_p1Line14Mul1Pt1 = fld_p1FMV1994_1 * kChart1Factor; // line 16
        const double d = fld_p1DesProcDisp_1 - fld_p1Line14Mul1Pt1;
        fld_p1Line17 = std::max(0.0, d);                     // line 17
        fld_p1Line18 = fld_p1FMV1994_1 - fld_p1Line17;       // line 18
        fld_p1Line19 = fld_p1Line18.value();                 // line 19
    } else {
        for (CFloatField* f : {&fld_p1FMV1994_1, &fld_p1DesProcDisp_1, &fld_p1Line14Mul1Pt1, &fld_p1Line17,
                               &fld_p1Line18})
            *f = 0.0;
        fld_p1Line19 = fld_p1FMV1994.value();
    }
    fld_p1AdjCost1994_1 = fld_p1AdjCost1994.value();         // line 20
    fld_p1AdjGainB4 = fld_p1Line19 - fld_p1AdjCost1994;      // line 21
    fld_p1Line22 = fld_p1AdjGainB4.value();                  // line 22
    fld_p1year3resplus1 = fld_p1year3res + 1.0;              // line 23
    fld_p1Line22Mul23 = fld_p1Line22 * fld_p1year3resplus1;  // line 24
    fld_p1year6own_1 = fld_p1year6own.value();               // line 25
    fld_p1Line26 = div(fld_p1Line22Mul23, fld_p1year6own_1); // line 26
    fld_p1NetAdjGain = fld_p1AdjGainB4 - fld_p1Line26;       // line 27
}

void TaxData_T2091::calculateWorksheetPart2()
{
    if (!fld_Part2Apply.isChecked()) {
        for (CFloatField* f :
             {&fld_p2FMV1981, &fld_p2AdjCostBase1981, &fld_p2AdjPre1982GainB4Exem, &fld_p2Line31, &fld_p2year2plus1,
              &fld_p2line33, &fld_p2year5, &fld_p2Line35, &fld_p2AdjPre1982Gain, &fld_p2Line37, &fld_p2Line38,
              &fld_p2Line39, &fld_p2Line40, &fld_p2AdjPost1981GainB4Exem, &fld_p2Line42, &fld_p2year1,
              &fld_p2line44, &fld_p2year4, &fld_p2Line46, &fld_p2AdjPost1981Gain, &fld_p2Line48, &fld_p2Line49,
              &fld_p2AdjPost1981Loss, &fld_p2Line51, &fld_p2Line52, &fld_p2Line53, &fld_p2Line54, &fld_p2NetGain,
              &fld_p2Line56, &fld_p2Line57, &fld_p2Line58})
            *f = 0.0;
        return;
    }
    // A: adjusted pre-1982 gain.
    if (ExceedsAmount(fld_Years2Before1982, kPre1982Threshold)) {
        fld_p2FMV1981 = fld_p1FMV1981.value();                         // line 28
        fld_p2AdjCostBase1981 = fld_p1AdjCost1981.value();             // line 29
        fld_p2AdjPre1982GainB4Exem = fld_p2FMV1981 - fld_p2AdjCostBase1981; // line 30
        fld_p2Line31 = fld_p2AdjPre1982GainB4Exem.value();             // line 31
        fld_p2year2plus1 = fld_p1year2res + 1.0;                       // line 32
        fld_p2line33 = fld_p2Line31 * fld_p2year2plus1;                // line 33
        fld_p2year5 = fld_p1year5own.value();                          // line 34
        fld_p2Line35 = div(fld_p2line33, fld_p2year5);                 // line 35
        fld_p2AdjPre1982Gain = fld_p2AdjPre1982GainB4Exem - fld_p2Line35; // line 36
        fld_p2AdjPre1982Gain.floorAtZero();
    } else {
        for (CFloatField* f : {&fld_p2FMV1981, &fld_p2AdjCostBase1981, &fld_p2AdjPre1982GainB4Exem, &fld_p2Line31,
                               &fld_p2year2plus1, &fld_p2line33, &fld_p2year5, &fld_p2Line35, &fld_p2AdjPre1982Gain})
            *f = 0.0;
    }
    // B: adjusted post-1981 gain; line 38 is typed.
    fld_p2Line37 = fld_p1Line19.value();                               // line 37
    fld_p2Line39 = fld_p1Adj8194.value();                              // line 39
    fld_p2Line40 = fld_p2Line38 + fld_p2Line39;                        // line 40
    fld_p2AdjPost1981GainB4Exem = fld_p2Line37 - fld_p2Line40;         // line 41
    fld_p2Line42 = fld_p2AdjPost1981GainB4Exem.value();                // line 42
    fld_p2year1 = fld_p1year1res.value();                              // line 43
    fld_p2line44 = fld_p2Line42 * fld_p2year1;                         // line 44
    fld_p2year4 = fld_p1year4own.value();                              // line 45
    fld_p2Line46 = div(fld_p2line44, fld_p2year4);                     // line 46
    fld_p2AdjPost1981Gain = fld_p2AdjPost1981GainB4Exem - fld_p2Line46; // line 47
    fld_p2AdjPost1981Gain.floorAtZero();
    // C: adjusted post-1981 loss.
    fld_p2Line48 = fld_p1FMV1981.value();                              // line 48
    fld_p2Line49 = fld_p1Line19.value();                               // line 49
    fld_p2AdjPost1981Loss = fld_p2Line48 - fld_p2Line49;               // line 50
    fld_p2AdjPost1981Loss.floorAtZero();
    // D: net adjusted gain.
    fld_p2Line51 = fld_p2AdjPre1982Gain.value();                       // line 51
    fld_p2Line52 = fld_p2AdjPost1981Gain.value();                      // line 52
    fld_p2Line53 = fld_p2Line51 + fld_p2Line52;                        // line 53
    fld_p2Line54 = fld_p2AdjPost1981Loss.value();                      // line 54
    fld_p2NetGain = fld_p2Line53 - fld_p2Line54;                       // line 55
    fld_p2NetGain.floorAtZero();
    // E.
    fld_p2Line56 = fld_p1NetAdjGain.value();                           // line 56
    fld_p2Line57 = fld_p2NetGain.value();                              // line 57
    fld_p2Line58 = std::min(fld_p2Line56.value(), fld_p2Line57.value()); // line 58
}

void TaxData_T2091::calculateWorksheetPart3()
{
    fld_part3line1 = fld_Part2Apply.isChecked() ? fld_p2Line58.value() : fld_p1NetAdjGain.value(); // line 59
    fld_part3line3 = fld_part3line1 * fld_part3numofmonth;                 // line 61
    fld_part3AfterDiv = div(fld_part3line3, fld_part3numofmonth2);         // line 63
    fld_part3AdjGain = fld_part3line1 - fld_part3AfterDiv;                 // line 64
    fld_part3EleGain = fld_p1EleCapGain.value();                           // line 65
    fld_part3Result = std::min(fld_part3AdjGain.value(), fld_part3EleGain.value()); // line 66: the lesser
}

void TaxData_T2091::calculatePart4()
{
    fld_54 = fld_53.value();      // line 55
    fld_55 = fld_part3Result.value(); // line 56: reduction for the 1994 election
    fld_55.floorAtZero();             // a reduction never adds to the gain
    fld_56 = fld_54 - fld_55;     // line 57: the capital gain
    fld_56.floorAtZero();
}
