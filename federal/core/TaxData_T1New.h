/*
 * Holds one person's T1 as numbered fields and worksheets, and declares the steps that turn them
 * into tax. Data flows down the form: worksheets feed the income lines, these give net and taxable
 * income, the bracket chart and the credits give federal tax, and the payable lines are set
 * against the payments for a refund or a balance owing. Steps hand results on through the object
 * itself: fields keep what is stored, plain members what a calculation run needs. A step therefore
 * reads whatever the earlier ones left, and calling it too soon gives stale or starting values.
 */
#pragma once
#include "CreditWorksheets.h"
#include "MedExpInfo.h"
#include "Nationforms.h"
#include "OtherWorksheets.h"
#include "T1LineWorksheets.h"
#include "TaxDataForm.h"
#include "TaxStairs.h"
#include <array>
#include <list>

class BaseTaxPage;
class QWidget;

// True when the text has exactly `length` characters, all ASCII letters.
NATIONFORMS_EXPORT bool isAlphabeticStr(const CString& text, int length);
// Sets the first count flags to false; nothing for a count of 0 or less.
NATIONFORMS_EXPORT void resetBoolArray(bool* flags, int count);

// The T1 return of one person: identification, every federal line from total
// income to the refund or balance owing, the line worksheets and the
// medical-expense record. The calculation driver calls the calculation steps
// by name, in order, and sets the plain calculation members before each call.
class NATIONFORMS_EXPORT TaxData_T1New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1New();
    ~TaxData_T1New() override;

    // ---- data-class operations (TaxData_T1New_Stream.cpp; pages in forms/t1) ----
    void getPageTabs(PageTabs& tabs) override;
    // The identification page in use and whether it shows the re-filing notice.
    QString pageLayoutKey() const override;
    // The titles of those tabs, in tab order.
    enum Page { IdentificationTab, TotalIncomeTab, NetIncomeTab, FederalTaxTab, NetTaxTab, RefundTab, PageCount };
    // Takes the enum that fixes the tab order, so a new tab goes before PageCount and in the same
    // place in getPageTabs. IdentificationTab is 0 and RefundTab is 5, which makes PageCount 6: a
    // count of the tabs, not a tab with a title.
    static QString pageTitle(Page page);
    // Takes the base form type by non-const reference, as the comparison below does, so a const
    // form or a temporary cannot be passed. The type admits any form; only another T1 has a
    // counterpart for the T1 fields.
    CTaxData_Form& operator=(CTaxData_Form& other) override;
    bool operator!=(CTaxData_Form& other) override;
    void ChangeToNewYearData(bool keepAll) override;
    // The registered fields and worksheets have a fixed order in the stream, and m_medExpInfo is
    // not among them. This method has to place that record itself, at the same point when reading
    // as when writing, or whatever follows it is misread.
    void Serialize(unsigned version, const CString& key, MyDataStream& ar) override;
    long Calculate01() { return 0; }

    // The identification page the province of residence selects.
    enum class IdentificationPage { None, Generic, AB, BC, NL, NT, NU, ON, YT };
    // Depends on the province of residence, not on the mailing address or the province of
    // self-employment, which have fields of their own. A province without its own value in the
    // enum, such as Manitoba, has to fall under Generic or None.
    IdentificationPage identificationPage() const;

    // Return-file password, held only in protected form.
    void setSavePassword(const QString& clearText);
    // The argument is clear text while fld_ws_savePassword holds the protected form, so comparing
    // the two directly would not work. Use this to test a typed password.
    bool checkSavePassword(const QString& clearText) const;
    // Tests only whether a text is stored; whether a typed password matches it is for
    // checkSavePassword.
    bool hasSavePassword() const { return !fld_ws_savePassword.str().isEmpty(); }

    // ---- status predicates (TaxData_T1New_Predicates.cpp) ----
    int GetAge() const;
    int GetSpouseAge() const;
    int GetBirthMonth() const;
    int GetAgeOnDate(int year, int month, int day) const;
    // Ages are whole numbers, so > 64 means the same as >= 65: 64 fails and 65 passes. The test
    // for 70 is written the other way but includes its limit in the same way.
    bool IsAgeNotUnder65() const { return GetAge() > 64; }
    bool IsAgeNotUnder70() const { return GetAge() >= 70; }
    bool IsAgeUnder18() const { return GetAge() < 18; }
    // Strictly above 18: a person of exactly 18 fails both this test and IsAgeUnder18, so the two
    // are not opposites. The spouse test IsSpouseAgeNotUnder18 uses > 17 and does accept 18.
    bool IsAgeAbove18() const { return GetAge() > 18; }
    bool IsSpouseAgeNotUnder65() const { return GetSpouseAge() > 64; }
    bool IsSpouseAgeNotUnder18() const { return GetSpouseAge() > 17; }

    bool HasSpouse() const;
    bool HasMaritalChange() const;
    bool CanClaimSpouse() const;
    bool IsWidowedInTaxYear() const;
    bool canClaimSch2() const;
    // Uses the Schedule 2 test unchanged, so an edit to canClaimSch2 also changes who may elect to
    // split pension income on form T1032.
    bool canClaimT1032() const { return canClaimSch2(); }
    bool canNotOverwriteSpouseAgeAmount() const;
    double getSpouseNetIncForSpouseCredit(bool beforeEntry) const;

    bool IsImmigrant() const;
    bool IsEmmigrant() const;
    bool IsSpouseImmigrant() const;
    bool IsSpouseEmigrant() const;
    bool shouldProrateAsImmigrant() const;
    bool isResidentStatusAs(int) const { return false; }
    static bool canClaimBasicCreditAmounts() { return true; }

    bool IsBankrupt() const;
    bool IsPostBankrupt() const;
    int GetBankruptDaysInTaxYear() const;
    int GetBankruptMonthsInTaxYear() const;
    bool KnowDeceasedDate() const;
    bool IsDeceased() const;
    bool IsDeceasedForEfileReporting() const;
    int getBill51AmountK() const;

    bool isCPT30AnswerNeeded(int answer = 0) const;
    bool isDonorInfoNeeded() const;
    bool isProvEligibleForCAI() const;
    bool isEligibleForCAI() const;
    bool isClaimAllowed(ENUMTYPE_PROVINCE province, int line) const;
    bool hasOEPTCDependant() const;
    static bool isMJ() { return false; }

    bool HasSelfEmploymentIncome2(int withPartnership) const;
    // Shorthand that passes 1 for withPartnership. Call HasSelfEmploymentIncome2 directly where
    // partnerships need the other treatment.
    bool HasSelfEmploymentIncome() const { return HasSelfEmploymentIncome2(1); }
    // Hands back two separate amounts through its reference arguments and returns nothing, so the
    // caller supplies a variable for each.
    void getSelfEmploymentIncomeForCPP(double& selfEmployed, double& other) const;
    double getSelfEmploymentIncomeWithoutLoss() const;
    bool isField372Allowed(int status) const;
    bool isField374Allowed(int status) const;

    void ConstructFullName(CString& out) const;
    void ConstructCityProvPostCode(CString& out) const;
    // mode 0: full address; 10: no care-of line, no city; 11: care-of and street only.
    void GetFullAddressWithoutPostcode(int mode, CString& out) const;
    // The full name and the full address (mode 0) that the further forms
    // carry, built again only when a text they are made of changed: every
    // pass of every calculation asks for them.
    struct IdentityTexts
    {
        CString fullName;
        CString address;
    };
    // Compares the current source texts with the copies from the last build and rebuilds only on a
    // difference. The reference points at the cache inside this return, so a later call can change
    // the texts behind it; copy them if they must outlast an edit of the name or address.
    const IdentityTexts& identityTexts() const;
    void clearSpouseInfo();
    int SyncWithSpouseMailingAddr(TaxData_T1New* from);

    // ---- total, net and taxable income (TaxData_T1New_Income.cpp) ----
    // Lines 24900 to 25600: the deductions line 25700 adds to line 24400.
    double CalculateDefaultForSchAAmtB4F16900() const;
    long CalculateTotalIncome(bool keepBeneficiaryAnswers);
    double CalculateLine101ByWorkSheet();
    double CalculateLine104ByWorkSheet();
    // Returns nothing, unlike most of the line methods around it, so its results are found in this
    // return's own fields and worksheets. A caller has to read them there after the call.
    void CalculateLine114ByWorkSheet();
    double CalculateLine115ByWorkSheet();
    double usSecurityDeductiblePart() const;
    // Prepares the inputs of the line-31400 chart while the pension income lines are being worked
    // out. CalculateLine314ByWorkSheet belongs to the later credit step, so it depends on this
    // having run for the same figures.
    void CalculateLine314ChartInputs();
    double CalculateLine117ByWorkSheet();
    void CalculateLine119ByWorkSheet();
    double CalculateLine122ByWorkSheet();
    double CalculateLine129ByWorkSheet();
    double CalculateLine130ByWorkSheet();
    double CalculateLine144ByWorkSheet();
    double CalculateLine145ByWorkSheet();
    double CalculateLine207ByWorkSheet();
    double CalculateLine212ByWorkSheet();
    double CalculateLine213ByWorkSheet();
    double CalculateLine217ByWorkSheet();
    double CalculateLine229ByWorkSheet();
    double CalculateLine232ByWorkSheet();
    double CalculateLine249ByWorkSheet();
    double CalculateLine251ByWorkSheet();
    double CalculateLine252ByWorkSheet();
    double CalculateLine256ByWorkSheet();
    void CalculateNetIncomeBeforeF21700();
    void CalculateNetIncomeBeforeCCT();
    void CalculateNetIncomeBeforeF23500();
    void CalculateNetIncomeAfterCCT(bool);
    void CalculateTaxableIncome(bool);
    bool CalculateLine250IfEqLine14700() const;
    void adjustSomeLossCarryforwardAmounts();
    double getNetIncForCredit(int = 0) const;

    // ---- federal tax and non-refundable credits (TaxData_T1New_Tax.cpp, _Credits.cpp) ----
    // Lines 30000 to 31800: the credit step's subtotal before line 31900, and
    // the amount Schedule 11 takes first when it limits the tuition claim.
    double creditsThrough31800() const;
    // One bracket table for the whole program, not one per return: a change made while working on
    // one person applies to the spouse's return as well.
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    // Fills the shared table, so it has to run before a tax step or GetIncomeThresholds relies on
    // the brackets. It is static and needs no return to exist.
    static void initTaxStairs();
    // The limits are handed over in the caller's list rather than returned. Being static, it can
    // serve code that has the tax table but no particular person.
    static void GetIncomeThresholds(std::list<double>& out);
    void CalculateLine314ByWorkSheet();
    // Lines 30000 and 30100 from net income for credits (also run by the next call).
    void CalculateLine300ByWorkSheet();
    // Running this step alone settles both lines, since it runs the line-30000 step itself.
    // Calling both is harmless only as long as that step gives the same result when repeated.
    void CalculateLine301ByWorkSheet();
    void CalculateField338AndField410_414();
    void CalculateField350();
    void CalculateFedTax1stStep();
    void CalculateField404();
    void CalculateField429AndNonResiSurTax();
    void CalculateField406();
    void CalculateField417(bool minimumTax);
    void CalculateFedTax();
    bool IsNonRefTaxCreditAllUsed() const;
    // The amounts and the rate come in as arguments, so the same reduction works with figures
    // other than the federal ones. With a maximum of 8,000, a threshold of 40,000 and a rate of
    // 0.15, net income of 50,000 loses 0.15 x 10,000 = 1,500 and leaves 6,500 for a full year. At
    // 100,000 the reduction of 9,000 exceeds the maximum and nothing is left. The two day counts
    // serve part-year claims.
    static double CalculateAgeAmount(bool eligible, double netIncome, int days, int daysInYear,
                                     double maxAmount, double threshold, double rate);
    // The caps are arguments because they can differ between jurisdictions while the expense
    // record stays the same. Attendant care has a second cap for the year of death. The overload
    // without arguments spares callers that have no caps of their own to give.
    double GetMedExpForLine330(double attendantCap, double attendantCapAtDeath, double vanCap,
                               double movingCap) const;
    double GetMedExpForLine330() const;
    // Expenses for other dependants are reduced for each dependant separately, by the smaller of a
    // rate on that person's net income and a fixed threshold. At a rate of 0.03 and a threshold of
    // 2,500, income of 20,000 takes off 600, so 1,000 of expenses leaves 400. Adding the
    // dependants together first would give a different result.
    double GetMedExpForLine331(double rate, double threshold, double maxClaim,
                               double attendantCap, double vanCap, double movingCap) const;
    double GetMedExpForLine331(double rate, double threshold, double maxClaim) const;

    // ---- refund or balance owing (TaxData_T1New_Balance.cpp) ----
    long CalculateBeforeLine437(bool);
    long CalculateLine452ByWorkSheet();
    double CalculateLine437ByWorkSheet();
    long CalculateBalance(bool);

    // ---- checks before filing (TaxData_T1New_Validate.cpp) ----
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    // Takes the same flags and the same kind of list as Validate, so both sets of messages can be
    // gathered in one list.
    long ValidateFromSch1(unsigned char flags, std::list<CString>& messages);
    void Warning(std::list<CString>& warnings) override;
    int WarningFromSch1(std::list<CString>& warnings);

    // ---- filing lines (TaxData_T1New_Netfile.cpp) ----
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block) override;
    // Writes to the block it is given, just as WriteNetfile does, so the caller can collect both
    // parts of the return in one block.
    void WriteNetfileFromSch1(unsigned char flags, NetfileGenObjParamStru& block);

    // ---- registered fields, in stream order ----

    // Identification and contact
    CBoolField fld_ReFile{0, 0};
    CStringField fld_ws_savePassword{0, "", 128, 65536};  // protected form, see setSavePassword
    CStringField fld_FirstName{0, "", 30, 65536};
    CStringField fld_MiddleName{0, "", 30, 65536};
    CStringField fld_LastName{0, "", 30, 65536};
    // Choice fields such as this start at -1 rather than 0, so a stored choice of 0 can be told
    // from a question nobody has touched. Resetting one to 0 would lose that difference.
    CIntField fld_iFirstTimeFiler{-1, 0};
    CIntField fld_iLastnameChanged{-1, 0};
    CStringField fld_Addr{0, "", 80, 65536};
    CStringField fld_AddrForPrint{0, "", 80, 65536};
    CStringField fld_AddrCareOf{0, "", 80, 65536};
    CStringField fld_LargerPOBox{0, "", 80, 65536};
    CStringField fld_Addr_RR{0, "", 80, 65536};
    CStringField fld_LargerCity{0, "", 80, 65536};
    CStringField fld_DiscounterNumber{0, "", 32, 65536};
    // Starts as a pattern of zeros, not as empty text, so a test for emptiness does not show that
    // the number is missing. fld_profphone starts the same way.
    CStringField fld_Phone{0, "(000)-0000000", 80, 65536};
    CIntField fld_iProvResidence{0, 0, 0};
    CStringField fld_ProvinceResidence{0, "", 40, 65536};
    CStringField fld_PostCode{0, "", 80, 65536};
    CStringField fld_Country{0, "", 80, 65536};
    CBoolField fld_bUseForeignAddr{0, 0};
    CStringField fld_CountryCode3{0, "", 3, 65536};
    CStringField fld_USAStateCode2{0, "", 2, 65536};
    CStringField fld_SinNum{0, "", 12, 65536};
    CDateField fld_DOB{0, 0};
    CIntField fld_nLanguage{-1, 0};
    CStringField fld_CnctEmail{0, "", 80, 65536};
    CStringField fld_TPEmail{0, "", 80, 65536};

    // Marital status, residence and dates
    CIntField fld_nMaritalStatus{-1, 0};
    CBoolField fld_m_bMarritalChange{0, 0};
    CDateField fld_ws_maritalchg_date{0, 0};
    CBoolField fld_m_bSepLess90Days{0, 0};
    CSecretStringField fld_nac{0, "", 10, 65536};
    CStringField fld_Province{0, "", 40, 65536};
    // A province code, separate from the text in fld_Province. Residence, a province other than
    // the mailing address and self-employment have codes of their own, because they can differ:
    // someone may live in Ontario and run a business in Alberta. Do not use one in place of
    // another.
    CIntField fld_iTaxProv{0, 0, 0};
    CIntField fld_iCountry{0, 0, 0};
    CStringField fld_iCountryPrint{0, "", 80, 65536};
    CDateField fld_DateOfMove{0, 0};
    CIntField fld_iHomeAddrSameAsMailAddr{-1, 0};
    CIntField fld_iProvOtherThanMailAddr{0, 0, 0};
    CIntField fld_iProvSelfEmp{0, 0, 0};
    CDateField fld_DOEntry{0, 0};
    CDateField fld_DODepart{0, 0};
    CDateField fld_DOD{0, 0};
    CBoolField fld_ws_bTaxBnfry{0, 0};
    CFloatField fld_ws_52080{0.0, 0};

    // Spouse
    CStringField fld_SinNumOfSpouse{0, "", 80, 65536};
    CStringField fld_FirstNameOfSpouse{0, "", 80, 65536};
    CStringField fld_LastNameOfSpouse{0, "", 80, 65536};
    CDateField fld_DOBSpouse{0, 0};
    CFloatField fld_SpouseF236{0.0, 0};
    CFloatField fld_SpouseUUCB{0.0, 0};
    CFloatField fld_SpouseUCCBRepayment{0.0, 0};
    CFloatField fld_spouse_RDSP_income{0.0, 0};
    CFloatField fld_spouse_RDSP_repayment{0.0, 0};
    CDateField fld_SpouseDOEntry{0, 0};
    CDateField fld_SpouseDODepart{0, 0};
    CBoolField fld_bSpouseSelfEmp{0, 0};
    CBoolField fld_bSpouseNonResident{0, 0};

    // Bankruptcy
    CBoolField fld_bBankrupt{0, 0};
    CBoolField fld_bPostBankrupt{0, 0};
    CDateField fld_BankruptDate{0, 0};
    CFloatField fld_PostBankruptNetIncome{0.0, 0};
    CFloatField fld_PostBankruptAdjNetIncome{0.0, 0};

    // Indigenous status, citizenship and elections
    CIntField fld_iLivingInInuit{-1, 0};
    CIntField fld_iTlicho{-1, 0};
    CIntField fld_iDeline{-1, 0};
    CIntField fld_iDelineCitizen{-1, 0};
    CIntField fld_iIsYTFirstNation{-1, 0};
    CStringField fld_FirstNationID{0, "", 20, 65536};
    CStringField fld_FirstNationName{0, "", 80, 65536};
    CIntField fld_iCitizenSelfGov{-1, 0};
    CIntField fld_iFirstNation{-1, 0};
    CIntField fld_nCitizen{-1, 0};
    CIntField fld_nElectoral{-1, 0};

    // Questions and elections
    CIntField fld_177{177, -1, 0, 0, 65536};
    CBoolField fld_ws_NR_Section116{0, 0};
    CBoolField fld_ws_DM_ForQC{0, 0};
    CIntField fld_ws_DM_FilingQRO{-1, 0};
    CBoolField fld_bIndianAct{0, 0};
    CBoolField fld_nCliActInc{0, 0};
    CIntField fld_nForeignProperty{-1, 0};
    CIntField fld_nOrganDonor{-1, 0};
    CBoolField fld_m_bVolunteerProgram{0, 0};
    CBoolField fld_m_bCommunal{0, 0};
    CIntField fld_m_iSameNameAddrAsLastYear{-1, 0};
    CBoolField fld_m_bRefundTransfer{0, 0};
    CBoolField fld_bCPPElection{0, 0};
    CBoolField fld_bCPPElectionForUnderPayment_notused{0, 0};
    CBoolField fld_AFRFlag{0, 0};
    CDateField fld_AFRDate{0, 0};

    // Total income (lines 10100 to 15000)
    CFloatField fld_101{0.0, 10100};
    CFloatField fld_ws_101{0.0, 0};
    CFloatField fld_ws_5347{0.0, 0};
    CFloatField fld_10105{0.0, 10105};
    CFloatField fld_102{0.0, 10120};
    CFloatField fld_103{0.0, 10130};
    CFloatField fld_104{0.0, 10400};
    CFloatField fld_113{0.0, 11300};
    CFloatField fld_114{0.0, 11400};
    CFloatField fld_ws_114{0.0, 0};
    CFloatField fld_ws_5555{0.0, 0};
    CFloatField fld_ws_5540{0.0, 0};
    CFloatField fld_ws_5566{0.0, 0};
    CFloatField fld_ws_152{0.0, 0};
    CFloatField fld_11410{0.0, 11410};
    CFloatField fld_115{0.0, 11500};
    CFloatField fld_PensionSplitInc{0.0, 11600};
    CFloatField fld_UUCB{0.0, 11700};
    CFloatField fld_185{false, 0.0, 11701, true, 0, 0, 65536};
    CBoolField fld_185_apply{0, 0, 0, 0, 65960};
    CFloatField fld_119{0.0, 11900};
    CNumberField fld_ws_ei_repay_rate{0.0, 0};
    CFloatField fld_5065{0.0, 5065};
    CFloatField fld_5533{0.0, 5533};
    CFloatField fld_11905{0.0, 11905};
    CFloatField fld_12000{0.0, 12000};
    CFloatField fld_12010{0.0, 12010};
    CFloatField fld_121{0.0, 12100};
    CFloatField fld_122{0.0, 12200};
    CFloatField fld_125{0.0, 12500};
    CFloatField fld_160{0.0, 12599};
    CFloatField fld_126{0.0, 12600};
    CFloatField fld_127{0.0, 12700};
    CFloatField fld_12701{0.0, 12701};
    CFloatField fld_afterF12701{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_156{0.0, 12799};
    CFloatField fld_128{0.0, 12800};
    CFloatField fld_129{0.0, 12900};
    CFloatField fld_12905{0.0, 12905};
    CFloatField fld_12906{0.0, 12906};
    CStringField fld_specify_130{0, "", 80, 65536};
    CFloatField fld_130{0.0, 13000};
    CFloatField fld_13010{0.0, 13010};
    CFloatField fld_after_13010{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_162{0.0, 13499};
    CFloatField fld_135{0.0, 13500};
    CFloatField fld_ws_PlacementAgency_Income{0.0, 0};
    CFloatField fld_164{0.0, 13699};
    CFloatField fld_137{0.0, 13700};
    CFloatField fld_166{0.0, 13899};
    CFloatField fld_139{0.0, 13900};
    CFloatField fld_168{0.0, 14099};
    CFloatField fld_141{0.0, 14100};
    CBoolField fld_ws141_farmincome_section31{0, 0};
    CFloatField fld_170{0.0, 14299};
    CFloatField fld_143{0.0, 14300};
    CFloatField fld_net_selfinc{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_after_selfinc{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_144{0.0, 14400};
    CFloatField fld_145{0.0, 14500};
    CFloatField fld_146{0.0, 14600};
    CFloatField fld_147{false, 0.0, 14700, true, 0, 0, 65536};
    CFloatField fld_150{0.0, 15000};
    CFloatField fld_150_1{false, 0.0, 0, true, 0, 0, 65536};

    // Net income (lines 20600 to 23600)
    CFloatField fld_206{0.0, 20600};
    CFloatField fld_207{0.0, 20700};
    CFloatField fld_208{0.0, 20800};
    CFloatField fld_20805{0.0, 20805};
    CFloatField fld_20810{0.0, 20810};
    CFloatField fld_PensionSplitDeduction{0.0, 21000};
    CFloatField fld_212{0.0, 21200};
    CFloatField fld_213{0.0, 21300};
    CFloatField fld_214{0.0, 21400};
    CFloatField fld_215{0.0, 21500};
    CFloatField fld_21698{0.0, 21698};
    CFloatField fld_21699{0.0, 21699};
    CFloatField fld_21700{0.0, 21700};
    CFloatField fld_219A{0.0, 0};
    CFloatField fld_219{0.0, 21900};
    CFloatField fld_21999{0.0, 21999};
    CFloatField fld_220{0.0, 22000};
    // Registered under 221, not under a five-digit number, so a search over the range 20600 to
    // 23600 passes it by.
    CFloatField fld_221{0.0, 221};
    CFloatField fld_222{0.0, 22200};
    CFloatField fld_22215{0.0, 22215};
    CFloatField fld_22230{0.0, 22230};
    CFloatField fld_224{0.0, 22400};
    CFloatField fld_229{0.0, 22900};
    CFloatField fld_ws_229_fromslip{0.0, 0};
    CFloatField fld_ws_229_other{0.0, 0};
    CFloatField fld_231{0.0, 23100};
    CStringField fld_232_specify{0, "", 120, 65536};
    CFloatField fld_232{0.0, 23200};
    CFloatField fld_233{false, 0.0, 23300, true, 0, 0, 65536};
    CFloatField fld_234{false, 0.0, 23400, true, 0, 0, 65536};
    CFloatField fld_235{false, 0.0, 23500, true, 0, 0, 65536};
    CFloatField fld_236{false, 0.0, 23600, true, 0, 0, 65536};
    CFloatField fld_236_1{false, 0.0, 0, true, 0, 0, 65536};

    // Taxable income (lines 24400 to 26000)
    CFloatField fld_244{0.0, 24400};
    CFloatField fld_249{0.0, 24900};
    CFloatField fld_24901{0.0, 24901};
    CFloatField fld_250{0.0, 25000};
    CFloatField fld_251{0.0, 25100};
    CFloatField fld_252{0.0, 25200};
    CFloatField fld_253{0.0, 25300};
    CFloatField fld_25395{0.0, 25395};
    CFloatField fld_254{0.0, 25400};
    CFloatField fld_255{0.0, 25500};
    CFloatField fld_256{0.0, 25600};
    CStringField fld_256_specify{0, "", 40, 65536};
    CFloatField fld_257{false, 0.0, 25700, true, 0, 0, 65536};
    CFloatField fld_AfterF25700{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_25999{0.0, 25999};
    CFloatField fld_260{false, 0.0, 26000, true, 0, 0, 65536};
    // A separate value with no line number, not another name for fld_260. Writing one does not
    // change the other, so a step that needs both to agree has to set both.
    CFloatField fld_T1F260{0.0, 0};

    // Federal tax on taxable income (bracket chart)
    CFloatField fld_fedtax_baseamt{0.0, 0};
    // The middle of a chart for one bracket: the income above the base amount is multiplied by the
    // rate, and the tax on the base is added. For illustration, income of 70,000 with a base of
    // 50,000, a rate of 0.20 and base tax of 7,500 gives 20,000 here, then 4,000, then 11,500.
    CFloatField fld_after_baseamt{0.0, 0};
    CNumberField fld_fedtax_rate{0.0, 0};
    CFloatField fld_after_rate{0.0, 0};
    CFloatField fld_fedtax_basetax{0.0, 0};
    CFloatField fld_after_basetax{0.0, 0};
    // These twenty fields form a grid of four rows with five entries each, and chartColumn gives
    // access to them by row and column. Another bracket would need a field in each of the four
    // rows as well as a wider range there.
    CFloatField fld_33_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_33_2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_33_3{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_33_4{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_33_5{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_35_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_35_2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_35_3{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_35_4{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_35_5{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_37_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_37_2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_37_3{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_37_4{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_37_5{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_39_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_39_2{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_39_3{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_39_4{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_39_5{false, 0.0, 0, true, 0, 0, 65536};

    // Federal non-refundable credits (lines 30000 to 33800)
    CFloatField fld_300{0.0, 30000};
    CFloatField fld_301{0.0, 30100};
    CFloatField fld_303{0.0, 30300};
    CFloatField fld_30400{0.0, 30400};
    CFloatField fld_30425{0.0, 30425};
    CFloatField fld_30450{0.0, 30450};
    CFloatField fld_30499{0.0, 30499};
    CBoolField fld_ws_30499_overwrite{0, 0};
    CFloatField fld_30500{false, 0.0, 30500, true, 0, 0, 65536};
    CFloatField fld_After_F30500{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_After_F30500_1{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_308{0.0, 30800};
    CFloatField fld_308_rc269{0.0, 0};
    CFloatField fld_310{0.0, 31000};
    CFloatField fld_312{0.0, 31200};
    CFloatField fld_317{0.0, 31217};
    CFloatField fld_31205{0.0, 31205};
    CFloatField fld_31210{0.0, 31210};
    CFloatField fld_31215{0.0, 31215};
    CBoolField fld_ws_b31220{0, 0};
    CFloatField fld_31220{false, 0.0, 31220, true, 0, 0, 65536};
    CBoolField fld_ws_b31240{0, 0};
    CFloatField fld_31240{false, 0.0, 31240, true, 0, 0, 65536};
    CFloatField fld_CAN_emp_amt{0.0, 31260};
    CFloatField fld_31270{0.0, 31270};
    CFloatField fld_31285{0.0, 31285};
    CFloatField fld_313{0.0, 31300};
    CFloatField fld_31350{0.0, 31350};
    CFloatField fld_after_31350{0.0, 0};
    CFloatField fld_314{0.0, 31400};
    CFloatField fld_after_31400{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_316{0.0, 31600};
    CFloatField fld_318{0.0, 31800};
    CFloatField fld_after_31800{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_319{0.0, 31900};
    CFloatField fld_323{0.0, 32300};
    CFloatField fld_324{0.0, 32400};
    CFloatField fld_326{0.0, 32600};
    CFloatField fld_after_32600{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_ws_medexp_fromslip{0.0, 0};
    CFloatField fld_33099{0.0, 33099};
    CFloatField fld_T1F23600{0.0, 0};
    CFloatField fld_T1F23600_threshold{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_330_a{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_330_b{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_33199{0.0, 33199};
    CFloatField fld_332{false, 0.0, 33200, true, 0, 0, 65536};
    CFloatField fld_335{false, 0.0, 33500, true, 0, 0, 65536};
    CFloatField fld_338{false, 0.0, 33800, true, 0, 0, 65536};

    // Net federal tax (lines 34900 to 42000)
    CFloatField fld_349{0.0, 34900};
    CFloatField fld_350{false, 0.0, 35000, true, 0, 0, 65536};
    CFloatField fld_B4_F40424{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_40424{0.0, 40424};
    CFloatField fld_40400{false, 0.0, 40400, true, 0, 0, 65536};
    CFloatField fld_350Maybe{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_40425{0.0, 40425};
    CFloatField fld_ws_Line120T1{0.0, 0};
    CFloatField fld_ws_Line180T1{0.0, 0};
    CFloatField fld_40427{0.0, 40427};
    CFloatField fld_b4_429{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_429{false, 0.0, 42900, true, 0, 0, 65536};
    CFloatField fld_nonresi_surtax{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_nonresi_surtax_after{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_405{0.0, 40500};
    CFloatField fld_after_40500{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_RecapITC{0.0, 0};
    CFloatField fld_after_RecapITC{false, 0.0, 0, true, 0, 0, 65536};
    CFloatField fld_fed_loggingcredit{0.0, 0};
    CFloatField fld_406{false, 0.0, 40600, true, 0, 3, 65536};
    CFloatField fld_409{0.0, 40900};
    CFloatField fld_410{false, 0.0, 41000, true, 0, 0, 65536};
    CFloatField fld_412{0.0, 41200};
    CFloatField fld_413{0.0, 41300};
    CFloatField fld_414{false, 0.0, 41400, true, 0, 0, 65536};
    CFloatField fld_41600{false, 0.0, 41600, true, 0, 0, 65536};
    CFloatField fld_417{false, 0.0, 41700, true, 0, 0, 65536};
    CFloatField fld_nonresi_445{0.0, 0};
    CFloatField fld_nonresi_445_after{0.0, 0};
    CFloatField fld_41500{false, 0.0, 41500, true, 0, 0, 65536};
    CFloatField fld_418{true, 0.0, 41800, false, 0, 3, 65536};
    CFloatField fld_6820{0.0, 6820};
    // Carries line number 42000, and so does fld_420 in the refund section. A lookup by number
    // alone is therefore ambiguous; name the field that is meant, and keep both in step.
    CFloatField fld_fedtax{false, 0.0, 42000, true, 0, 0, 65536};
    CFloatField fld_431{0.0, 431};
    CFloatField fld_433{0.0, 433};
    CFloatField fld_434{0.0, 434};
    CFloatField fld_439{0.0, 439};
    CIntField fld_ws5820_1{0, 0, 0};
    CIntField fld_ws5820_2{0, 0, 0};
    CIntField fld_ws5820_3{0, 0, 0};
    CIntField fld_ws5840_1{0, 0, 0};
    CIntField fld_ws5840_2{0, 0, 0};
    CIntField fld_ws5840_3{0, 0, 0};

    // Refund or balance owing (lines 42000 to 48500)
    CFloatField fld_420{0.0, 42000};
    CFloatField fld_421{0.0, 42100};
    CFloatField fld_42120{0.0, 42120};
    CFloatField fld_422{0.0, 42200};
    CFloatField fld_428{0.0, 42800};
    CFloatField fld_432{0.0, 43200};
    CFloatField fld_435{false, 0.0, 43500, true, 0, 0, 65536};
    CFloatField fld_435_1{0.0, 0};
    CFloatField fld_437{0.0, 43700};
    CFloatField fld_ws_5308{0.0, 0};
    CFloatField fld_ws_5335{0.0, 0};
    CFloatField fld_ws_5321{0.0, 0};
    CFloatField fld_ws_5367{0.0, 0};
    CFloatField fld_438{0.0, 438};
    CFloatField fld_After438{0.0, 0};
    CFloatField fld_440{0.0, 44000};
    CFloatField fld_441{0.0, 44100};
    CFloatField fld_448{0.0, 44800};
    CFloatField fld_450{0.0, 45000};
    CFloatField fld_450_after{0.0, 0};
    CFloatField fld_451{0.0, 451};
    CFloatField fld_452{0.0, 45200};
    CFloatField fld_453{0.0, 45300};
    CFloatField fld_45350{0.0, 45350};
    CFloatField fld_45355{0.0, 45355};
    CFloatField fld_454{0.0, 45400};
    CFloatField fld_456{0.0, 45600};
    CFloatField fld_457{0.0, 45700};
    CFloatField fld_468{0.0, 46800};
    CFloatField fld_469{false, 0.0, 46900, true, 0, 0, 65536};
    CFloatField fld_47555{0.0, 47555};
    CFloatField fld_47556{0.0, 47556};
    CFloatField fld_476{0.0, 47600};
    CFloatField fld_479{0.0, 47900};
    CFloatField fld_482{false, 0.0, 482, true, 0, 0, 65536};
    CFloatField fld_483{false, 0.0, 483, true, 0, 0, 65536};
    CFloatField fld_484{false, 0.0, 48400, true, 0, 0, 65536};
    CFloatField fld_485{false, 0.0, 48500, true, 0, 0, 65536};
    CFloatField fld_486{0.0, 486};
    CFloatField fld_465{0.0, 46500};
    CFloatField fld_466{false, 0.0, 46600, true, 0, 0, 65536};

    // Preparer and filing status
    CStringField fld_ws460{0, "", 10, 65536};
    CStringField fld_ws461{0, "", 10, 65536};
    CStringField fld_ws462{0, "", 20, 65536};
    CBoolField fld_NotSyncPreparer{0, 0};
    CStringField fld_profname{0, "", 160, 65536};
    CStringField fld_profaddr1{0, "", 80, 65536};
    CStringField fld_profaddr2{0, "", 80, 65536};
    CStringField fld_EfilerID{0, "", 10, 65536};
    CStringField fld_profphone{0, "(000)-0000000", 20, 65536};
    // Here the line number comes first and the starting value second, the reverse of the amount
    // fields: 490 is the line and -1 the start. fld_177 is written the same way, so do not copy
    // the short form's order into these.
    CIntField fld_490{490, -1, 0, 0, 65536};
    CFloatField fld_5378{true, 0.0, 5378, false, 0, 0, 65813};
    CBoolField fld_bSetStatus{0, 0};
    CIntField fld_FileStatus{-1, 0};
    CStringField fld_ConfirmCode{0, "", 80, 65536};
    CStringField fld_FileDate{0, "", 80, 65536};

    // Amounts carried from last year
    CFloatField fld_TuitionUnusedAmtFed_LYA{0.0, 0};
    // Unused tuition is carried separately for the province, because the federal and provincial
    // claims can use it up at different speeds. One balance cannot stand in for the other.
    CFloatField fld_TuitionUnusedAmtProv_LYA{0.0, 0};
    CFloatField fld_NetCapitalLoss_LYA{0.0, 0};
    CFloatField fld_Section31FarmLoss_LYA{0.0, 0};
    CFloatField fld_CloseDeferSecOptAmt_LYA{0.0, 0};
    CFloatField fld_RRSP_HBPRepay_LYA{0.0, 0};
    CFloatField fld_RRSP_LLPRepay_LYA{0.0, 0};
    CFloatField fld_RRSP_limit_LYA{0.0, 0};
    CFloatField fld_RRSP_Unused_LYA{0.0, 0};
    CFloatField fld_MovingUnused_LYA{0.0, 0};
    CFloatField fld_01_LYA{0.0, 0};
    CFloatField fld_02_LYA{0.0, 0};
    CFloatField fld_03_LYA{0.0, 0};
    CFloatField fld_04_LYA{0.0, 0};
    CFloatField fld_05_LYA{0.0, 0};
    CFloatField fld_06_LYA{0.0, 0};

    // Internal values
    CFloatField fld_ws_6782{0.0, 0};
    CFloatField fld_ws_6783{0.0, 0};
    CFloatField fld_ws_6784{0.0, 0};
    CFloatField fld_ws_6786{0.0, 0};
    CIntField fld_ws_ConPrntOptions{-1, 0};

    // ---- line worksheets, in stream order ----
    DataWSTpEmail m_wsTpEmail;
    DataWST1SpouseInc m_wsSpouseInc;
    DataWST1F10400 m_ws10400;
    DataWST1F11500 m_ws11500;
    DataWST1F11700 m_ws11700;
    DataWST1F12200 m_ws12200;
    DataWST1F12900 m_ws12900;
    DataWST1F13000 m_ws13000;
    DataWST1F14400 m_ws14400;
    DataWST1F14500 m_ws14500;
    DataWST1F15000 m_ws15000;
    DataWST1F20700 m_ws20700;
    DataWST1F21200 m_ws21200;
    DataWST1F21300 m_ws21300;
    DataWST1F21700 m_ws21700;
    DataWST1F23200 m_ws23200;
    DataWST1F24900 m_ws24900;
    DataWST1F25100 m_ws25100;
    DataWST1F25200 m_ws25200;
    DataWST1F25600 m_ws25600;
    CWSAgeAmtData m_ws30100;
    DataWSAdoptionExpense m_wsAdoption;
    DataWST1F31400 m_ws31400;
    DataWST1F31600 m_ws31600;
    // Room for five dependants, with valid indexes 0 to 4. The worksheets are listed in stream
    // order, so changing the size also changes what a stored return contains.
    CWSDisabilityTransferAmtData m_ws318Dep[5];
    DataWST1F32400 m_ws32400;
    // Three dependants at most, with indexes 0 to 2. This is fewer than the five of m_ws318Dep, so
    // a loop written for one array must not be reused for the other.
    CWSMedicalExpAdjustmentData m_ws331Dep[3];
    DataWST1Logging m_wsLogging;
    DataWST1F41300 m_ws41300;
    DataWST1F43700 m_ws43700;
    DataWST1F45200 m_ws45200;

    // ---- not registered: streamed by Serialize itself ----
    _MedExpInfoStruct m_medExpInfo;

    // Working amounts of the line-41000 chart (not stored).
    CFloatField m_410Threshold{0.0, 0};
    // The part of the political contributions above the chart's threshold. Contributions of 500
    // give a threshold of 400, 100 here, a rate of 50% and a product of 50; with the 300 of credit
    // on the first 400, the credit is 350. None of this is saved, so the chart has to be worked
    // out again before it is shown.
    CFloatField m_410Above{0.0, 0};
    CNumberField m_410Rate{0.0, 0};
    CFloatField m_410Product{0.0, 0};
    CFloatField m_410ThresholdCredit{0.0, 0};
    CFloatField m_410Credit{0.0, 0};

    // ---- calculation members: set by the driver or by the steps above, never stored ----
    double m_netIncomeForCredit = 0.0;
    // Starts at 0 and is not loaded with the return. After opening a file it says nothing about
    // the spouse until a calculation has run, and afterwards it keeps the last run's value until
    // it is set again.
    double m_spouseNetIncome = 0.0;
    double m_spouse5368Grossed = 0.0;
    double m_foreclosureAmount = 0.0;
    double m_t3BusinessIncome = 0.0;
    qint32 m_rentalCount = 0;
    qint32 m_businessCount = 0;
    qint32 m_professionalCount = 0;
    qint32 m_farmingCount = 0;
    qint32 m_commissionCount = 0;
    qint32 m_fishingCount = 0;
    double m_t5013NetIncome = 0.0;
    bool m_noT4Cpp = false;

    double m_netIncome = 0.0;
    double m_taxableIncomeUnfloored = 0.0;
    double m_amount53440 = 0.0;
    double m_pensionUnder65Amount = 0.0;
    double m_splitPensionUnder65Amount = 0.0;
    double m_firstNationFactor = 0.0;

    // Starts at a full year of 365 days while m_daysInYear starts at 0, so the two make a usable
    // fraction only after the year's length is set. Set them together: in a leap year 365 resident
    // days are no longer the whole year.
    double m_residentDays = 365.0;
    double m_bankruptDays = 0.0;
    double m_creditDays = 0.0;
    double m_daysInYear = 0.0;
    // A copy for the calculation steps, which does not follow the date of death by itself. After
    // an edit, IsDeceased() and this flag can differ until the driver sets it again; the same
    // holds for m_under18 and the age tests.
    bool m_deceased = false;
    bool m_under18 = false;
    double m_basicPersonalAmount = 0.0;
    double m_line41000Allowed = 0.0;
    // Needed beside the amount because a tax of 0 can be a real T1206 result. The amount alone
    // would not show whether the form has been worked out.
    bool m_t1206FederalDone = false;
    double m_t1206FederalTax = 0.0;
    // T1206 line 8A, which Schedule 11 adds to the taxable income it works with.
    double m_tosiTaxableIncome = 0.0;
    // Set by the Yukon plug-in in its credit step; the foreign tax credit takes
    // it off basic federal tax.
    double m_yukonFirstNationsAbatement = 0.0;

    double m_amount53450 = 0.0;
    double m_lpLossCarryForward = 0.0;
    double m_amount55070 = 0.0;
    double m_amount53650 = 0.0;
    // Tax shelter losses or deductions of the business statements.
    double m_amount67650 = 0.0;
    // Cumulative investment expenses (68080), income (68100) and other income
    // (68110) reported with slips and worksheets; filed when there is no T936.
    double m_amount68080 = 0.0;
    double m_amount68100 = 0.0;
    double m_amount68110 = 0.0;
    // Taxable capital gains of T3 box 21 that also belong on T936 line 68150;
    // no slip of this program marks such an amount yet, so it stays 0.
    double m_amount68150 = 0.0;
    // Income exempt under the Indian Act that the slips report (T90's amounts).
    double m_exemptIncome = 0.0;
    // T4 boxes 39 and 91, the slips' part of the security option deductions
    // (67910; the T1212's part is the line-24900 worksheet's).
    double m_t4Box39And91 = 0.0;
    // Set by the Manitoba plug-in in its credit step (the MB479 family income);
    // 0 elsewhere. The paper return's barcode carries it for a bankrupt person.
    double m_manitobaAdjustedFamilyIncome = 0.0;
    double m_farmIncome = 0.0;
    // Farm loss (negative) of the partnership, T1163 and T2042 forms, summed
    // by the calculation; the section 31 claim needs one.
    double m_actualFarmLoss = 0.0;
    bool m_t1139 = false;
    double m_t1139Amount1 = 0.0;
    double m_t1139Amount2 = 0.0;
    bool m_factualResident = false;
    // The only flag among these members that starts as true. Code that resets the group cannot
    // simply set them all to false.
    bool m_cppLine30800 = true;
    bool m_spouseRelated = false;
    bool m_multiYearFiling = false;
    // This spouse's share of the jointly held bank interest and taxable capital
    // gains, which the couple optimiser places; added to lines 12100 and 12700.
    double m_sharedInterest = 0.0;
    double m_sharedCapGain = 0.0;
    // T1170's gains on gifts eligible for the 50% rate (its getF67890). Kept
    // for reference only: Schedule 3 already carries them into line 12700.
    double m_t1170Col8Gains = 0.0;

private:
    // The order of registration is part of the stored layout, not a matter of taste. A field added
    // to the class also needs an entry here, and moving existing entries affects how saved returns
    // are read.
    void registerFields();
    // The worksheets follow the same rule as the fields: the sequence from m_wsTpEmail to
    // m_ws45200 is the stream order, arrays included.
    void registerWorksheets();
    // Steps of the credits and tax chain.
    void CalculateAdoptionAmount();
    void CalculateLine316ByWorkSheet();
    void CalculateLine318ByWorkSheet();
    void CalculateLine330ByWorkSheet();
    void CalculateLine331ByWorkSheet();
    void privCalcFedTaxRaw();
    void CalculateLine410ByWorkSheet();
    void CalculateLine413ByWorkSheet();
    void CalculateLoggingCreditByWorkSheet();
    // Days a / b, guarded against a zero year.
    static double prorate(double days, double daysInYear);
    // Lets the bracket chart be filled in a loop instead of naming twenty fields. The pointer
    // leads to a member of this return, so writing through it changes the field itself, and the
    // caller must not delete it.
    CFloatField* chartColumn(int row, int column);

    // What identityTexts() is built from, and what it was built from last.
    std::array<const QString*, 8> identityParts() const;
    struct IdentitySources
    {
        // Holds copies, not pointers: a pointer to a live text would always match that text, and a
        // change would go unnoticed. The size must stay equal to that of identityParts(), entry
        // for entry.
        std::array<QString, 8> texts;
        // Starts at -1 while the province fields start at 0, so an untouched record does not pass
        // for one built from a new return.
        int province = -1;
        bool abroad = false;
    };
    // Mutable, like the two members below, because identityTexts() is const and still has to
    // refresh its cache. A new text source must be added here as well as to the building code, or
    // an edit to it would leave the old name or address in use.
    mutable IdentitySources m_identityBuiltFrom;
    mutable IdentityTexts m_identityTexts;
    // False until the first build. Without it, a new return whose sources are all still empty
    // could be taken for one whose texts are already built.
    mutable bool m_identityBuilt = false;
};
