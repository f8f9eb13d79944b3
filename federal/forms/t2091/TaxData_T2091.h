#pragma once
#include "FileVersions.h"
#include "DateUtil.h"
#include "FilingStatement.h"
#include "Nationforms.h"
#include "TaxDataForm.h"

// T2091(IND), designation of a property as a principal residence by an
// individual, and T1255, the same designation by the legal representative of a
// deceased individual: one class for both, told apart by the form type. It
// holds the property, the designation, the form's lines 1 to 57 and the
// principal residence worksheet for a property covered by the capital gains
// election of 1994; line 57 is the gain the return carries to Schedule 3.
// From line 8 on, a line is held by the field one below its number (fld_7 is
// line 8, fld_56 line 57).
class NATIONFORMS_EXPORT TaxData_T2091 : public CTaxData_Form, public FilingStatement
{
    Q_OBJECT
public:
    // Worksheet lines 1 and 4 count the tax years 1982 to 1994 at most.
    static constexpr double kYearsTo1994 = 13.0;
    // The last tax year a property can have been acquired in.
    static constexpr int kTaxYear = ::kTaxYear;

    explicit TaxData_T2091(ENUMTYPE_FORM type = ENUMTYPE_FORM(FORM_T2091));
    bool isT1255() const { return type() == FORM_T1255; }

    void getPageTabs(PageTabs& tabs) override;
    // Whether the province box lists the states of the United States.
    QString pageLayoutKey() const override;
    // The property is in the United States: the province box holds a state.
    bool listsStates() const;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    // Codes 9955, 9954 and 9956: the record's last elements and the barcode's free data.
    void WriteFreeData(unsigned char flags, NetfileGenObjParamStru& block);
    int Calculate01();

    // FilingStatement: one record and one barcode text per form.
    void writeStatement(int k, unsigned char flags, NetfileGenObjParamStru& block) override;
    void fillBarcodeRecord(int k, SFDBarcodeFixedData& record, const CString& taxpayerSin) const override;

    // The year of acquisition typed, or 0 when none is (fewer than four characters).
    int acquisitionYear() const;
    // The three-letter country code the filing sends; empty when the country is not in the table.
    CString filedCountryCode() const;
    // The postal or ZIP code the filing sends; empty when it is not valid for the country.
    CString filedPostalCode() const;

    CStringField fld_year{0, "", 4, kFirstFileVersion};  // tax year of the form, set to "2024" by the calculation
    CStringField fld_addr{0, "", 60, kFirstFileVersion};  // street address of the property
    CStringField fld_city{0, "", 50, kFirstFileVersion};  // city of the property
    CIntField fld_iprov{0};  // province number (country 1) or state number (country 2)
    CStringField fld_prov{0, "", 10, kFirstFileVersion};  // province or state short name, set by the calculation
    CIntField fld_iCountry{1};  // country number: 1 Canada, 2 United States, others rows of the country table
    CStringField fld_country{0, "CAN", 100, kFirstFileVersion};  // three-letter country code
    CStringField fld_postcode{0, "", 20, kFirstFileVersion};  // postal or ZIP code
    CStringField fld_9955{9955, "", 4, kFirstFileVersion};  // year of acquisition, as text; filing code 9955
    // proceeds of disposition entered with the property description; filing code 9954
    CFloatField fld_9954{0.0, 9954};
    CBoolField fld_ws_bRptPeriod1;  // switch "Disposed before June 25, 2024"
    CStringField fld_RepName{0, "", 80, kFirstFileVersion};  // name of the legal representative (T1255)
    CStringField fld_Name{0, "", 80, kFirstFileVersion};  // the person's full name, set by the return's calculation
    CFloatField fld_year1{0.0, 0};  // line 1: years designated after 1981
    CFloatField fld_year2{0.0, 0};  // line 2: years designated after 1971 and before 1982
    // line 3: total number of years designated (line 1 plus line 2); filing code 9956
    CFloatField fld_9956{false, 0.0, 9956, true, 0, 0, kFirstFileVersion};
    // the person's social insurance number, set by the return's calculation
    CSinBearingStringField fld_sin{0, "", 80, kFirstFileVersion};
    CDateField fld_SignDate;  // signature date
    // line 4: total number of years designated (line 3)
    CFloatField fld_Year1Total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_Years2After1981{0.0, 0};  // line 5: years owned after 1981
    CFloatField fld_Years2Before1982{0.0, 0};  // line 6: years owned after 1971 and before 1982
    // line 7: total number of years owned (line 5 plus line 6)
    CFloatField fld_Year2Total{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_7{0.0, 7};  // line 8: proceeds of disposition or deemed disposition
    CFloatField fld_8{0.0, 8};  // line 9: outlays and expenses related to the disposition
    CFloatField fld_9{0.0, 9};  // line 10: adjusted cost base at the time of disposition
    CFloatField fld_10{0.0, 10};  // line 11: adjusted cost base on December 31, 1981
    CFloatField fld_11{0.0, 11};  // line 12: fair market value on December 31, 1981
    CFloatField fld_12{0.0, 12};  // line 13: adjustments to the cost base made after 1981
    CFloatField fld_13{false, 0.0, 13, true, 0, 0, kFirstFileVersion};  // line 14: proceeds (line 8)
    CFloatField fld_14{false, 0.0, 14, true, 0, 0, kFirstFileVersion};  // line 15: adjusted cost base (line 10)
    CFloatField fld_15{false, 0.0, 15, true, 0, 0, kFirstFileVersion};  // line 16: outlays and expenses (line 9)
    CFloatField fld_16{false, 0.0, 16, true, 0, 0, kFirstFileVersion};  // line 17: line 15 plus line 16
    // line 18: capital gain before principal residence exemption
    CFloatField fld_17{false, 0.0, 17, true, 0, 0, kFirstFileVersion};
    CFloatField fld_18{false, 0.0, 18, true, 0, 0, kFirstFileVersion};  // line 19: amount from line 18
    CFloatField fld_19{false, 0.0, 19, true, 0, 0, kFirstFileVersion};  // line 20: line 4 plus 1
    CFloatField fld_20{false, 0.0, 20, true, 0, 0, kFirstFileVersion};  // line 21: line 19 times line 20
    CFloatField fld_21{false, 0.0, 21, true, 0, 0, kFirstFileVersion};  // line 22: total number of years from line 7
    CFloatField fld_22{false, 0.0, 22, true, 0, 0, kFirstFileVersion};  // line 23: line 21 divided by line 22
    CFloatField fld_23{false, 0.0, 23, true, 0, 0, kFirstFileVersion};  // line 24: net capital gain from Part 1
    CBoolField fld_Part2Apply;  // switch "Check if part 2 applies"
    // line 25: fair market value on December 31, 1981 (line 12)
    CFloatField fld_24{false, 0.0, 24, true, 0, 0, kFirstFileVersion};
    // line 26: adjusted cost base on December 31, 1981 (line 11)
    CFloatField fld_25{false, 0.0, 25, true, 0, 0, kFirstFileVersion};
    // line 27: pre-1982 gain before principal residence exemption
    CFloatField fld_26{false, 0.0, 26, true, 0, 0, kFirstFileVersion};
    CFloatField fld_27{false, 0.0, 27, true, 0, 0, kFirstFileVersion};  // line 28: amount from line 27
    CFloatField fld_28{false, 0.0, 28, true, 0, 0, kFirstFileVersion};  // line 29: line 2 plus 1
    CFloatField fld_29{false, 0.0, 29, true, 0, 0, kFirstFileVersion};  // line 30: line 28 times line 29
    CFloatField fld_30{false, 0.0, 30, true, 0, 0, kFirstFileVersion};  // line 31: number of years from line 6
    CFloatField fld_31{false, 0.0, 31, true, 0, 0, kFirstFileVersion};  // line 32: line 30 divided by line 31
    CFloatField fld_32{false, 0.0, 32, true, 0, 0, kFirstFileVersion};  // line 33: pre-1982 gain
    CFloatField fld_33{false, 0.0, 33, true, 0, 0, kFirstFileVersion};  // line 34: proceeds (line 8)
    // line 35: fair market value on December 31, 1981 (line 12)
    CFloatField fld_34{false, 0.0, 34, true, 0, 0, kFirstFileVersion};
    // line 36: adjustments made after 1981 (line 13)
    CFloatField fld_35{false, 0.0, 35, true, 0, 0, kFirstFileVersion};
    CFloatField fld_36{false, 0.0, 36, true, 0, 0, kFirstFileVersion};  // line 37: outlays and expenses (line 9)
    CFloatField fld_37{false, 0.0, 37, true, 0, 0, kFirstFileVersion};  // line 38: lines 35 to 37 added
    // line 39: post-1981 gain before principal residence exemption
    CFloatField fld_38{false, 0.0, 38, true, 0, 0, kFirstFileVersion};
    CFloatField fld_39{false, 0.0, 39, true, 0, 0, kFirstFileVersion};  // line 40: amount from line 39
    CFloatField fld_40{false, 0.0, 40, true, 0, 0, kFirstFileVersion};  // line 41: number of years from line 1
    CFloatField fld_41{false, 0.0, 41, true, 0, 0, kFirstFileVersion};  // line 42: line 40 times line 41
    CFloatField fld_42{false, 0.0, 42, true, 0, 0, kFirstFileVersion};  // line 43: number of years from line 5
    CFloatField fld_43{0.0, 43};  // line 44: line 42 divided by line 43
    CFloatField fld_44{false, 0.0, 44, true, 0, 0, kFirstFileVersion};  // line 45: post-1981 gain
    // line 46: fair market value on December 31, 1981 (line 12)
    CFloatField fld_45{false, 0.0, 45, true, 0, 0, kFirstFileVersion};
    CFloatField fld_46{false, 0.0, 46, true, 0, 0, kFirstFileVersion};  // line 47: proceeds (line 8)
    CFloatField fld_47{false, 0.0, 47, true, 0, 0, kFirstFileVersion};  // line 48: post-1981 loss
    CFloatField fld_48{false, 0.0, 48, true, 0, 0, kFirstFileVersion};  // line 49: pre-1982 gain (line 33)
    CFloatField fld_49{false, 0.0, 49, true, 0, 0, kFirstFileVersion};  // line 50: post-1981 gain (line 45)
    CFloatField fld_50{false, 0.0, 50, true, 0, 0, kFirstFileVersion};  // line 51: line 49 plus line 50
    CFloatField fld_51{false, 0.0, 51, true, 0, 0, kFirstFileVersion};  // line 52: post-1981 loss (line 48)
    CFloatField fld_52{false, 0.0, 52, true, 0, 0, kFirstFileVersion};  // line 53: net capital gain from Part 2
    CFloatField fld_53{false, 0.0, 53, true, 0, 0, kFirstFileVersion};  // line 54: total capital gain
    // line 55: total capital gain before reduction (line 54)
    CFloatField fld_54{false, 0.0, 54, true, 0, 0, kFirstFileVersion};
    CFloatField fld_55{0.0, 55};  // line 56: reduction as a result of the capital gains election (worksheet line 66)
    CFloatField fld_56{false, 0.0, 56, true, 0, 0, kFirstFileVersion};  // line 57: capital gain
    CFloatField fld_p1year1res{0.0, 0};  // worksheet line 1: years designated after 1981 and before 1995
    // worksheet line 2: years designated before 1982 (form line 2)
    CFloatField fld_p1year2res{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_p1year3res{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // worksheet line 3: line 1 plus line 2
    CFloatField fld_p1year4own{0.0, 0};  // worksheet line 4: years owned after 1981 and before 1995
    // worksheet line 5: years owned before 1982 (form line 6)
    CFloatField fld_p1year5own{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_p1year6own{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // worksheet line 6: line 4 plus line 5
    CFloatField fld_p1DesProcDisp{0.0, 0};  // worksheet line 7: designated proceeds of disposition
    CFloatField fld_p1AdjCost1994{0.0, 0};  // worksheet line 8: adjusted cost base at the end of February 22, 1994
    CFloatField fld_p1AdjCost1981{0.0, 0};  // worksheet line 9: adjusted cost base on December 31, 1981
    CFloatField fld_p1FMV1994{0.0, 0};  // worksheet line 10: fair market value at the end of February 22, 1994
    CFloatField fld_p1FMV1981{0.0, 0};  // worksheet line 11: fair market value on December 31, 1981
    CFloatField fld_p1Adj8194{0.0, 0};  // worksheet line 12: adjustments made after 1981 and before February 23, 1994
    CFloatField fld_p1EleCapGain{0.0, 0};  // worksheet line 13: elected capital gain
    // worksheet line 14: line 10 (Chart 1)
    CFloatField fld_p1FMV1994_1{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 15: line 7 (Chart 1)
    CFloatField fld_p1DesProcDisp_1{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 16: line 14 times 1.1 (Chart 1)
    CFloatField fld_p1Line14Mul1Pt1{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 17: line 15 minus line 16 (Chart 1)
    CFloatField fld_p1Line17{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 18: line 14 minus line 17 (Chart 1)
    CFloatField fld_p1Line18{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_p1Line19{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // worksheet line 19: line 18 or line 10
    CFloatField fld_p1AdjCost1994_1{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // worksheet line 20: line 8
    // worksheet line 21: adjusted gain before principal residence exemption
    CFloatField fld_p1AdjGainB4{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_p1Line22{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // worksheet line 22: amount from line 21
    // worksheet line 23: line 3 plus 1
    CFloatField fld_p1year3resplus1{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 24: line 22 times line 23
    CFloatField fld_p1Line22Mul23{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_p1year6own_1{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // worksheet line 25: line 6
    // worksheet line 26: line 24 divided by line 25
    CFloatField fld_p1Line26{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 27: net adjusted gain from Part 1
    CFloatField fld_p1NetAdjGain{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 28: fair market value on December 31, 1981 (line 11)
    CFloatField fld_p2FMV1981{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 29: adjusted cost base on December 31, 1981 (line 9)
    CFloatField fld_p2AdjCostBase1981{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 30: adjusted pre-1982 gain before principal residence exemption
    CFloatField fld_p2AdjPre1982GainB4Exem{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_p2Line31{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // worksheet line 31: amount from line 30
    CFloatField fld_p2year2plus1{0.0, 0};  // worksheet line 32: line 2 plus 1
    // worksheet line 33: line 31 times line 32
    CFloatField fld_p2line33{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_p2year5{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // worksheet line 34: line 5
    // worksheet line 35: line 33 divided by line 34
    CFloatField fld_p2Line35{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 36: adjusted pre-1982 gain
    CFloatField fld_p2AdjPre1982Gain{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_p2Line37{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // worksheet line 37: amount from line 19
    CFloatField fld_p2Line38{0.0, 0};  // worksheet line 38: fair market value on December 31, 1981, entered
    // worksheet line 39: adjustments (line 12)
    CFloatField fld_p2Line39{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 40: line 38 plus line 39
    CFloatField fld_p2Line40{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 41: adjusted post-1981 gain before principal residence exemption
    CFloatField fld_p2AdjPost1981GainB4Exem{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_p2Line42{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // worksheet line 42: amount from line 41
    CFloatField fld_p2year1{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // worksheet line 43: line 1
    // worksheet line 44: line 42 times line 43
    CFloatField fld_p2line44{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_p2year4{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // worksheet line 45: line 4
    // worksheet line 46: line 44 divided by line 45
    CFloatField fld_p2Line46{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 47: adjusted post-1981 gain
    CFloatField fld_p2AdjPost1981Gain{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 48: fair market value on December 31, 1981 (line 11)
    CFloatField fld_p2Line48{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_p2Line49{false, 0.0, 0, true, 0, 0, kFirstFileVersion};  // worksheet line 49: amount from line 19
    // worksheet line 50: adjusted post-1981 loss
    CFloatField fld_p2AdjPost1981Loss{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 51: adjusted pre-1982 gain (line 36)
    CFloatField fld_p2Line51{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 52: adjusted post-1981 gain (line 47)
    CFloatField fld_p2Line52{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 53: line 51 plus line 52
    CFloatField fld_p2Line53{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 54: adjusted post-1981 loss (line 50)
    CFloatField fld_p2Line54{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 55: net adjusted gain from Part 2
    CFloatField fld_p2NetGain{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 56: net adjusted gain from Part 1 (line 27)
    CFloatField fld_p2Line56{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 57: net adjusted gain from Part 2 (line 55)
    CFloatField fld_p2Line57{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 58: line 56 or line 57, whichever is less
    CFloatField fld_p2Line58{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 59: total adjusted gain before reduction for non-qualifying real property
    CFloatField fld_part3line1{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 60: months owned after February 1992 and before March 1994
    CFloatField fld_part3numofmonth{0.0, 0};
    // worksheet line 61: line 59 times line 60
    CFloatField fld_part3line3{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    CFloatField fld_part3numofmonth2{0.0, 0};  // worksheet line 62: months owned after 1971 and before March 1994
    // worksheet line 63: line 61 divided by line 62
    CFloatField fld_part3AfterDiv{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 64: total adjusted gain
    CFloatField fld_part3AdjGain{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 65: elected capital gain (line 13)
    CFloatField fld_part3EleGain{false, 0.0, 0, true, 0, 0, kFirstFileVersion};
    // worksheet line 66: reduction as a result of the capital gains election
    CFloatField fld_part3Result{false, 0.0, 0, true, 0, 0, kFirstFileVersion};

private:
    void calculatePlace();
    void calculateYearsOwned();
    void calculatePart1();
    void calculateParts2And3();
    void calculateWorksheetPart1();
    void calculateWorksheetPart2();
    void calculateWorksheetPart3();
    void calculatePart4();
};
