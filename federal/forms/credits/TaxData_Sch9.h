#pragma once
#include "Nationforms.h"
#include "OtherWorksheets.h"
#include "TaxDataForm.h"

// Schedule 9: donations and gifts. Line 23, the donations and gifts credit,
// is T1 line 34900; the unused donations are carried into next year's return.
// The driver fills the slip donations of both worksheets, net and taxable
// income and bDeceased before Calculate01.
class NATIONFORMS_EXPORT TaxData_Sch9 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch9();
    void getPageTabs(PageTabs& tabs) override;
    // Copies the donation share too, so that a working copy keeps it.
    CTaxData_Form& operator=(CTaxData_Form& other) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keepAll) override;
    void Warning(std::list<CString>& warnings) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;

    long Calculate01();
    long CalculateField1();
    long CalculateF337ByWorksheet();
    long CalculateF339ByWorksheet();

    // The person's own line 1 donations, before any share moved between spouses.
    double ownLine1Donations();
    // Line 15 as it counts: the entry, but no more than line 12.
    double ecologicalGiftsClaimed() const;
    // The person's own donations this return leaves unclaimed: those given
    // (last year's carry-forward and this year's, or else the schedule's own
    // lines) less what line 34000 takes of them and what went to the spouse.
    double availableToCarry() const;
    // What next year's return receives: the calculated unused amount, or the
    // preparer's when "overwrite" is ticked, never more than is available.
    double carriedForward() const;

    // Donations moved to this person (positive) or to the spouse (negative)
    // by the couple's sharing; added to line 1. Not stored.
    double dDonationShare = 0.0;
    bool bDeceased = false;

    CFloatField fld_LastYearAmount{0.0, 0};
    CFloatField fld_ThisYearAmount{0.0, 0};
    CFloatField fld_1{0.0, 1};
    DataWSSch9Line1 fld_ws_1;
    CFloatField fld_329{true, 0.0, 32900, false, 0, 1, 65536};
    DataWSSch9Fld32900 fld_ws_32900;
    CFloatField fld_333{true, 0.0, 33300, false, 0, 1, 65536};
    CFloatField fld_334{true, 0.0, 33400, false, 0, 1, 65536};
    CFloatField fld_total_donation{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_236fromT1{0.0, 0};
    CFloatField fld_Line7{false, 0.0, 0, true, 0, 0, 65536};
    CBoolField fld_ws_100pcnt{0, 0};
    CFloatField fld_337{true, 0.0, 33700, false, 0, 1, 65536};
    CFloatField fld_339{true, 0.0, 33900, false, 0, 1, 65536};
    CFloatField fld_5_a{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line11{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_b4_limit{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_donation_limit{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_34000{false, 0.0, 34000, true, 0, 1, 65536};
    CFloatField fld_34200{true, 0.0, 34200, false, 0, 1, 65536};
    CFloatField fld_34200_after{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line16{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_347{false, 0.0, 347, true, 0, 0, 65536};
    CFloatField fld_34210{true, 0.0, 34210, false, 0, 1, 65536};
    CFloatField fld_after_34210{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_TaxInc{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Line25{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_FromLine14{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Param33Pcnt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Credit33Pcnt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Param29Pcnt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Credit29Pcnt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Param15Pcnt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_Credit15Pcnt{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_TaxCredit{false, 0.0, 0, true, 0, 0, 65536};
    CBoolField fld_bOverwwriteUnused{0, 0};
    CFloatField fld_UnusedDonation{0.0, 0};
    // Chart for line 33700 (one class of depreciable property).
    CStringField fld_F33700_Class_1{0, "", 8, 65536};
    CFloatField fld_F33700_Recap_1{0.0, 0};
    CFloatField fld_F33700_Disp_1{0.0, 0};
    CFloatField fld_F33700_Dona_1{0.0, 0};
    CFloatField fld_F33700_4_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_F33700_Result_1{false, 0.0, 0, true, 0, 0, 65536};
    // Chart for line 33900.
    CFloatField fld_F33900_1{0.0, 0};
    CFloatField fld_F33900_2{0.0, 0};
    CFloatField fld_F33900_3{false, 0.0, 0, true, 0, 0, 65536};
};
