#pragma once
#include <map>
#include "CString.h"
#include "FieldTables.h"
#include "FormIndex.h"
#include "XmlText.h"
#include "FileVersions.h"
#include "MultiProvsTaxMgr.h"
#include "Prompt.h"
#include "ReservedArea.h"
#include "ReturnItems.h"
#include "TaxTypes.h"
#include <QDate>
#include <QStringList>
#include <list>
#include <memory>
#include <set>
#include <vector>

class CTaxData_T5013;
class CTaxData_Form;
class DependantInfoStruct;
class MyDataStream;
class TaxData_Sch3;
class TaxData_Sch5;
class TaxData_T1170;
class TaxData_RC381;
class TaxData_Sch8_14;
class TaxData_T2204_New;
class TaxData_T2038New;
class TaxData_T2209_2036;
class TaxData_T1KSNew;
class TaxData_T1New;
class TaxData_TaxNote;
struct STRUCT_SLIPDATA_CALCULATION;

enum ENUMTYPE_MARITAL_STATUS : int {
    MARITAL_NONE = -1, // none chosen
    MARITAL_MARRIED = 0,
    MARITAL_COMMONLAW = 1,
    MARITAL_WIDOWED = 2,
    MARITAL_DIVORCED = 3,
    MARITAL_SEPARATED = 4,
    MARITAL_SINGLE = 5,
};

// Results of reading a person's record other than the version read.
enum ReturnFileResult : int {
    RESULT_OK = 0,
    RESULT_DAMAGED = -1,
    RESULT_FORM_NOT_CREATED = -3,
    RESULT_SLIP_NOT_CREATED = -4,
    RESULT_NOTE_NOT_CREATED = -5,
    RESULT_CANNOT_OPEN = 107,
    RESULT_BAD_VERSION = 111,
    RESULT_PASSWORD_REFUSED = 112,
    RESULT_NOT_THIS_VERSION = 119,
};

struct _STRUCT_FORM_VALIDATE_INFO;
struct NetfileGenObjParamStru;
class TaxData_T2125_New;
class QTextStream;
struct STRUCT_IMPORT_LASTYEAR_PARAM;

// One person's return: the ordered lists of forms, slips, notes and interview
// data, the person's province plug-ins, id counter and file header values.
class IndividualTaxData
{
public:
    enum EnumCalculateStep {
        STEP_PREPARE = 0,
        STEP_INCOME = 1,
        STEP_NET_TAXABLE = 2,
        STEP_CREDITS = 3,
        STEP_TAX_BEFORE_EXCHANGE = 4,
        STEP_TAX_AFTER_EXCHANGE = 5,
        STEP_AFTER = 6,
    };

    IndividualTaxData(ENUM_MultiProvsTaxMgrMode mode, DependantInfoStruct* dependants);
    virtual ~IndividualTaxData();
    IndividualTaxData(const IndividualTaxData&) = delete;

    // ---- items ----
    // A new item's id: always positive, since 0 means "none" to every look-up
    // (an item saved as 0 would get another id each time the file is read).
    int GetNextUniqueID();
    STRUCT_FORMDATA_ITEM_2004* NewFormDataItem(ENUMTYPE_FORM type, int id, bool keep, int sharedId, bool init);
    STRUCT_FORMDATA_ITEM_2004* GetFormDataItem(ENUMTYPE_FORM type, int id, bool create);
    CTaxData_Form* GetFormData(ENUMTYPE_FORM type, int id, bool create);
    bool HasForm(ENUMTYPE_FORM type) const;
    int GetCountOfForm(ENUMTYPE_FORM type) const;
    void GetFormDataList(ENUMTYPE_FORM type, std::list<STRUCT_FORMDATA_ITEM_2004*>& out) const;
    // The forms of the type in the list's order, each given to fn (which
    // leaves the list as it is).
    template <class Fn> void forEachFormOf(ENUMTYPE_FORM type, Fn fn) const;
    // The first form of the type in the list; null when there is none.
    STRUCT_FORMDATA_ITEM_2004* firstFormOf(ENUMTYPE_FORM type) const;
    // A calculation opens the index of forms by type for its look-ups and
    // closes it when done; code that adds, removes or reorders a form of the
    // list says so (formsChanged()).
    void openFormIndex() { m_formIndex.open(); }
    void closeFormIndex() { m_formIndex.close(); }
    void formsChanged() { m_formIndex.changed(); }
    int GetCountOfSFDForms() const;
    void RemoveFormData(CTaxData_Form* form, bool unlist, bool withRelated);
    CTaxData_Form* _FindExtraFormToBeRemoved(CTaxData_Form* form);
    ENUMTYPE_FORM FindExtraFormToBeAdded(ENUMTYPE_FORM type);
    bool SetSharedForm(CTaxData_Form* form, int sharedId);
    int GetFormID(CTaxData_Form* form) const;
    int GetSharedFormID(CTaxData_Form* form) const;
    STRUCT_FORMDATA_ITEM_2004* findFormRecord(CTaxData_Form* form) const;

    STRUCT_SLIPDATA_ITEM_2004* NewSlipData(ENUMTYPE_SLIP type, int id, int sharedId);
    CTaxData_Form* GetSlipData(ENUMTYPE_SLIP type, int id, bool create);
    int GetCountOfSlip(ENUMTYPE_SLIP type) const;
    void GetSlipDataList(ENUMTYPE_SLIP type, std::list<STRUCT_SLIPDATA_ITEM_2004*>& out) const;
    void RemoveSlipData(CTaxData_Form* data);
    bool SetSharedSlip(CTaxData_Form* slip, int sharedId);
    int GetSlipID(CTaxData_Form* slip) const;
    int GetSharedSlipID(CTaxData_Form* slip) const;
    STRUCT_SLIPDATA_ITEM_2004* findSlipRecord(CTaxData_Form* slip) const;
    bool HasSharedComponent() const;

    STRUCT_NOTEDATA_ITEM_2004* NewNoteData(int id);
    TaxData_TaxNote* GetNoteData(int id, bool create);
    void RemoveNoteData(CTaxData_Form* data);

    STRUCT_WIZDATA_ITEM_2004* NewWizData(ENUMTYPE_TAXWIZARD type);
    CTaxData_Form* GetWizData(ENUMTYPE_TAXWIZARD type, bool create);

    void EnumTaxForms(CEnumTaxFormObj* visitor, void* param);
    void EnumTaxSlips(CEnumTaxSlipObj* visitor, void* param);
    void EnumTaxNotes(CEnumTaxNoteObj* visitor, void* param);
    void EnumTaxWizards(CEnumTaxWizardObj* visitor, void* param);

    void FreeData();

    // ---- review and warnings before filing (validation/) ----
    // Appends a record per slip and form with errors, then one for the return;
    // returns the number of records in the list.
    int Validate(unsigned char flags, std::list<_STRUCT_FORM_VALIDATE_INFO*>& records);
    int ValidateWithCoupled(unsigned char flags, std::list<CString>& messages, IndividualTaxData* partner);
    // Asks the person's warnings in one list through the prompt service;
    // true when each was answered so that the filing goes on.
    bool AnyMsgBeforeNetfile(unsigned char flags, bool refile);
    // The person's warnings before filing, in order, appended to out; false
    // (the filing cannot go on) without a T1.
    bool warningsBeforeFiling(QList<PromptService::ListQuestion>& out);
    // The return's filing lines: the T1's, then each other form's in the
    // person's order (flags bit 0: an electronic filing).
    void WriteNetfile(unsigned char flags, NetfileGenObjParamStru& block);
    // The forms' own filing lines: the T1's, then each other form's in the
    // person's order; statements are left to their records.
    void writeFormFields(unsigned char flags, NetfileGenObjParamStru& block);
    // ---- electronic filing output (filing/) ----
    // Appends the person's T1 return document for the EFILE request (flags bit 0: EFILE).
    void CreateElectronicFile(CString& xml, unsigned char flags);
    // The forms' filing fields, then the return-level codes.
    void WriteNetfileFreeFormatData(unsigned char flags, NetfileGenObjParamStru& block);
    // The reasons the return cannot be filed electronically (kind 1: EFILE),
    // appended to the list; each returns the list's size.
    int IsEligibleForElectronicFile(unsigned char kind, std::list<CString>& reasons);
    // Why the S.I.N. keeps the return from electronic filing (one starting
    // with 0); empty when it does not. Validate says it too.
    QString sinBarsElectronicFiling() const;
    int IsEligibleForReFile(unsigned char kind, std::list<CString>& reasons);
    int DoSurveyBeforeReFile(std::list<CString>& reasons);
    // Keeps the return summary as filed and marks the return re-filed; -1
    // (the mark unchanged) without a summary.
    int prepareForReFile();
    void UnsetReFile();
    // The filing request's values for the document filed (form 1, the T1
    // return; 101, the T1135). The EFILE password is not among them.
    void getEfileDataInfo(TemplateValues& values, ENUMTYPE_FORM form);
    // The NETFILE request values of the person (the taxpayer's own filing):
    // identification, the terms agreement, the first-time filer's names and a
    // positive test case number in debug mode; email and balance receive the
    // taxpayer's e-mail and balance for the after-filing notice.
    void getNetfileDataInfo(TemplateValues& values, int agreement, CString& email, double& balance, int testCase);
    // The T1013, T185 and T1135 filed on their own: their XML (-100 without the
    // form, else the form's or the template's result) and their checks (the
    // number of messages; a record is added only when there are some).
    int getT1013XMLContent(CString& xml);
    int getT1135XMLContent(CString& xml);
    int getT1135XMLPart1(CString& xml, TemplateValues& values);
    int getT1135XMLPartEnd(CString& xml, TemplateValues& values);
    int ValidateT1013(unsigned char flags, std::list<_STRUCT_FORM_VALIDATE_INFO*>& records);
    int ValidateT1135(unsigned char flags, std::list<_STRUCT_FORM_VALIDATE_INFO*>& records);
    // The T185 pre-authorized debit agreement: its XML and the text the filing
    // dialog shows (-100 without the form, else the form's result), its checks.
    int getT185PADXMLContent(CString& xml, CString& text);
    int ValidateT185PAD(unsigned char flags, std::list<_STRUCT_FORM_VALIDATE_INFO*>& records);
    // The selected financial data records of the T2125 statements.
    void writeSelectedFinancialData(unsigned char flags, NetfileGenObjParamStru& block);
    // A statement's line amounts for the 2D barcode, by ascending line code.
    static std::map<int, CString> GenerateT2125Barcode(TaxData_T2125_New& statement);
    // Whether the person's incomes may qualify for the Canada workers benefit.
    bool MaySchedule6Needed() const;
    // Whether the return must hold a form of the type (asked before removing one).
    bool IsFormNeeded(ENUMTYPE_FORM type);
    // The same, given the types the slips call for (asked once for a step).
    bool IsFormNeeded(ENUMTYPE_FORM type, const std::set<int>& calledBySlips);
    // The form types the person's slips call for.
    void FormsCalledForBySlips(std::set<int>& types);
    // Adds the forms the slips call for, and worksheet D1 when its lines hold
    // amounts, that the return lacks; returns how many were added.
    int CreateFormsCalledForBySlips();
    int CreateFormsCalledForBySlips(const std::set<int>& calledBySlips);

    // ---- prior-year import (import/) ----
    // Turns last year's forms, slips and notes into this year's start.
    void Build2003DataTo2004(STRUCT_IMPORT_LASTYEAR_PARAM* options);

    // ---- return summary (summary/) ----
    // The return summary (form 93); null when the person has none.
    TaxData_T1KSNew* summary() const;
    // Refreshes the return summary; with copyPassword a password typed on the
    // summary becomes the return's (and the spouse person's) password.
    void UpdateT1KS(bool copyPassword, IndividualTaxData* spousePerson);
    // The province plug-in's benefit estimates on the summary.
    void CalculateOtherBenefits(bool gstClaimed, IndividualTaxData* spousePerson);
    // Line 23600 with the RDSP repayment, less the UCCB: what the benefits are based on.
    double summaryAdjustedNetIncome() const;
    // The person's slip totals as HTML, for checking a return by eye.
    int getSlipSummary(QTextStream& out);
    // The primary person of the family (the spouse's record has it false).
    bool primarySide = true;

    // ---- interview exchange (wizards/) ----
    // One interview's answers into the forms.
    void ReadDataFromWizards(int wizardType);
    // The forms' values back into every interview there is.
    void WriteDataToWizards(bool unused);

    // ---- creation by type ----
    static CTaxData_Form* AllocFedFormData(ENUMTYPE_FORM type);
    // Whether a federal form of the type can be added to a return: the
    // creation above makes one and the type is not refused.
    static bool CanCreateFederalForm(ENUMTYPE_FORM type);
    static CTaxData_Form* AllocSlipData(ENUMTYPE_SLIP type);
    static TaxData_TaxNote* AllocNoteData();
    void InitNewFormData(CTaxData_Form* form);
    // A slip the user adds starts from the return's details (a T4's province of employment).
    void InitNewSlipData(CTaxData_Form* slip);
    bool isDataTypeSerializationSkipped(ENUMTYPE_FORM type) const;
    void CopyTaxPreparerInfo();

    // ---- copies and comparisons ----
    IndividualTaxData& operator=(IndividualTaxData& other);
    bool softCopy(IndividualTaxData& other);
    bool operator==(IndividualTaxData& other);
    bool operator!=(IndividualTaxData& other) { return !(*this == other); }
    void SetCoupledReturn(bool coupled);

    // ---- return file ----
    // Storing: writes the record at writeVersion and returns it. Loading: the
    // version read, or a ReturnFileResult.
    int serialize(unsigned char mode, MyDataStream& ar, int side,
                  unsigned writeVersion = kCurrentFileVersion);
    void AdjustT1KSToFrontPage();
    void DoSthAfterReading();
    // Records the password (kept only as its hash); empty removes it.
    void setReadPassword(const QString& password);
    bool hasReadPassword() const { return !readPassword.isEmpty(); }
    bool checkReadPassword(const QString& entry) const;

    // ---- new return and province ----
    void NewData(ENUMTYPE_PROVINCE province, const CString& first, const CString& last,
                 const CString& sin, const QDate& birth, ENUMTYPE_MARITAL_STATUS status,
                 const CString& spouseFirst, const CString& spouseLast, const CString& spouseSin,
                 const QDate& spouseBirth, bool coupledReturn);
    void SetTaxReturnDefaultValues();
    void MakeSureSomeFormsExist(int mode, int prov);
    void GetS11FormData();
    void GetS2FormData();
    void ChangeProvince(ENUMTYPE_PROVINCE from, ENUMTYPE_PROVINCE to);
    // Loads the person's province plug-in; false when the province should have
    // one and it could not be loaded.
    bool loadProvincePlugin();

    // ---- person data by line code ----
    TaxData_T1New* t1() const;
    TaxData_Sch5* sch5() const;
    bool getFedStringClaimed(int code, CString& out) const;
    bool getFedAmountClaimed(int code, double& out) const;
    int getFedAmountClaimed(int code, int& out) const;
    int setFedAmount(int code, int flag, double amount);
    int setFedString(int code, const CString& text);
    CString GetFirstName() const;
    void GetFirstName(CString& first, CString& rest) const;
    CString GetLastName() const;
    CString GetSIN() const;
    QDate GetDOB() const;
    CString GetSpouseSIN() const;
    CString GetSpouseFirstName() const;
    CString GetSpouseLastName() const;
    QDate GetSpouseDOB() const;
    void GetPersonalBasicInfo(CString& sin, CString& first, CString& middle, CString& last,
                              CString& email, QDate& birth, double& amount) const;
    int GetMaritalStatus() const;
    void SetMaritalStatus(ENUMTYPE_MARITAL_STATUS status);
    CString GetNetfileNameWithoutSuffix() const;
    CString GetReturnFileNameWithoutSuffix() const { return GetNetfileNameWithoutSuffix(); }
    void updateFilingStatus(ENUMTYPE_FORM type, int status, const CString& text);
    bool HaveRentalIncome() const;
    bool HaveBusinessIncome() const;
    bool HaveProfessionalIncome() const;
    bool HaveCommissionIncome() const;
    bool HaveFishIncome() const;
    bool HaveFarmIncome() const;
    bool HaveSelfBusiness() const;
    // Whether a partnership summary answers the query with a count above 0.
    bool partnershipsReport(int (CTaxData_T5013::*query)() const) const;
    bool isSpouseRelated() const;
    bool IsDisabled() const;
    // Whether the Canada workers benefit may apply (2024 amounts).
    bool MaySchedule6Needed_v2() const;

    // ---- status ----
    CString GetReturnStatusString(int ignored) const;

    // ---- calculation (calc/) ----
    // One step of this person's calculation; steps 0, 1 and 6 return how many
    // forms they added or removed, the others 0. The slips are worked in the
    // first pass (no step changes them); the interviews show the forms' values
    // after the last pass (and after every pass that reads an edited interview
    // back): no other step reads them.
    int Calculate(bool wizardChanged, int changedType, EnumCalculateStep step, bool firstPass = true,
                  bool lastPass = true);
    int _autoAddSomeForms();
    int _autoAddOneRelatedForm(ENUMTYPE_FORM federalType);
    // The form of the person's CPP contributions: Schedule 8 (CPP only) or RC381 (QPP too).
    enum { kCppFormNone = 0, kCppFormSch8 = 1, kCppFormRC381 = 2 };
    // Adds that form when the return lacks it; 1 when it added one.
    int _autoCreateSch8RC381(int cppForm);
    // The form the slips, the self-employment and a CPT20 election call for now.
    int cppFormCalledFor(const TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& totals);
    // Removes the contribution form of the plan the return does not use; how many it removed.
    int _autoRemoveSomeForms();
    void PrepareSlipsBeforeCalculate(STRUCT_SLIPDATA_CALCULATION& totals);
    // Contribution months of 2024; m is the months already covered by a pension.
    int GetCPPMonths(int unused, int m) const;
    int GetQPPMonths(int unused, int m) const;
    double getF50329(double yampeQpp) const;
    // CPP pensionable earnings of the T4 slips, each slip at most perSlipMaximum.
    double getF50339(double perSlipMaximum) const;
    double CalculatedEarnedIncomeForT778() const;
    // The amount filed under code 55300 with a T778: its worksheet's adjustment
    // and the earned income beyond employment, pensions and business; 0 without one.
    double CalculateF5530ForT778() const;
    // The kinds of the slips that show income exempt under the Indian Act
    // ("T4", "T4E", ...): each calls for a T90.
    QStringList SlipsCallingForT90() const;
    double CalcF5532ForSch6OrRefMedSupp(double selfEmployment) const;
    // Net self-employment income of the person's statements, losses left out.
    double CalculatedSelfEmpIncomeForF5532() const;
    // ---- queries for the optimiser and the benefit estimates ----
    void GetIncomeThresholds(std::list<double>& out);
    bool IsNonrefundableCreditAllUsed();
    bool hasS6Dependants() const;
    bool isBenefitEligible(IndividualTaxData* unused) const;
    bool isFHSAEligible() const;

    // Values the calculation works with between its steps; never stored.
    struct CalcWorking
    {
        CString sin;            // the T1's SIN, digits only
        int daysInYear = 366;
        int bankruptDays = 366;
        int residentDays = 366;
        double basicFederalTax = 0.0;
        int cppForm = kCppFormNone;  // whose CPP amounts reach the T1
    };
    CalcWorking calcWorking;

    // ---- members ----
    double t1mUnusedAmount = 0.0;
    CMultiProvsTaxMgr provMgr;
    int province = PROV_NONE;
    unsigned fileVersion = kCurrentFileVersion;
    int dataYear = 0;
    int reservedInt = -100;
    int nextUniqueId = 100;
    // Code of this class that adds, removes or reorders a form tells
    // m_formIndex (formsChanged()).
    std::list<STRUCT_FORMDATA_ITEM_2004*> forms;
    std::list<STRUCT_SLIPDATA_ITEM_2004*> slips;
    std::list<STRUCT_NOTEDATA_ITEM_2004*> notes;
    std::list<STRUCT_WIZDATA_ITEM_2004*> wizards;
    CReservedArea reservedArea;
    CString readPassword;  // a hash, or the text of a file written before hashing
    DependantInfoStruct* dependants;
    bool coupled = false;

private:
    void calcCommonEntry(TaxData_T1New& t1);
    int calcPreparation(TaxData_T1New& t1, bool wizardChanged, int changedType);
    int calcIncome(TaxData_T1New& t1, bool wizardChanged, int changedType, bool firstPass);
    void calcIncomeFromT4(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s);
    void calcIncomeFromT3(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s);
    void calcIncomeFromBenefitSlips(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s);
    void calcIncomeStatements(TaxData_T1New& t1);
    void calcPartnershipStatements(TaxData_T1New& t1);
    void calcRestrictedFarmLoss(TaxData_T1New& t1);
    void calcBusinessStatements(TaxData_T1New& t1);
    void calcRentalStatements(TaxData_T1New& t1);
    void calcSchedule3Slips(const STRUCT_SLIPDATA_CALCULATION& s);
    void calcSchedule3(TaxData_T1New& t1);
    static void fillSchedule3FromT1170(TaxData_Sch3& sch3, TaxData_T1170* t1170);
    struct T2091Gains
    {
        double period1 = 0.0;  // dispositions before June 25
        double period2 = 0.0;
    };
    T2091Gains calcPrincipalResidences(const TaxData_T1New& t1);
    void calcNetAndTaxableIncome(TaxData_T1New& t1);
    // Investment and resource forms (IndividualTaxData_CalcInvestment.cpp):
    // worksheet D1's slip amounts (returns the forms created) and lines in
    // step 1, its charts of lines 23500 and 24901 and T1229 in step 2.
    int calcWorksheetD1Slips(const STRUCT_SLIPDATA_CALCULATION& s, const std::set<int>& calledBySlips);
    void calcWorksheetD1(TaxData_T1New& t1);
    void calcSocialBenefitsRepayment(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s);
    void calcSecurityOptionsChart(TaxData_T1New& t1);
    void calcResourceExpenses(TaxData_T1New& t1);
    // The deduction forms (IndividualTaxData_CalcDeductions.cpp): T929, T1223
    // and T778 in step 2; T90's slip amounts in step 1 (returns the forms it
    // created) and its totals in step 4.
    void calcDisabilitySupports(TaxData_T1New& t1);
    void calcClergyResidence(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s);
    // Line 22900: each T777's line 17, then each TL2's claim.
    void calcEmploymentExpenses(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s);
    void calcChildCare(TaxData_T1New& t1);
    int calcExemptIncomeFromSlips(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s);
    void calcExemptIncome(TaxData_T1New& t1);
    // T2222: the slips' work-site benefits in step 1, line 25500 in step 2.
    void calcNorthernResidentsFromSlips(const STRUCT_SLIPDATA_CALCULATION& s);
    void calcNorthernResidents(TaxData_T1New& t1);
    // The companion forms' fills (calc/IndividualTaxData_CalcCompanion.cpp).
    void calcMovingExpenses(TaxData_T1New& t1);
    void calcLossCarryBack(TaxData_T1New& t1);
    void calcDirectDeposit(TaxData_T1New& t1);
    // What the CPP forms receive besides the slip totals.
    struct CppInputs
    {
        double selfEmployed = 0.0;
        double otherEarnings = 0.0;
        int cppMonths = 0;
        int qppMonths = 0;
        double cpt20Line50373 = 0.0;
        double cpt20Line50399 = 0.0;
    };
    int chooseCppForm(const TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& totals);
    int calcCppFormsFromSlips(const TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& totals);
    void prepareSch8(TaxData_Sch8_14& sch8, const TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s,
                     const CppInputs& in);
    void prepareRC381(TaxData_RC381& rc381, const TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s,
                      const CppInputs& in);
    void prepareT2204(TaxData_T2204_New& t2204, TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s);
    void calcCppAndEi(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& totals);
    void calcCredits(TaxData_T1New& t1);
    void calcTaxBeforeExchange(TaxData_T1New& t1);
    void calcTaxAfterExchange(TaxData_T1New& t1, bool refreshInterviews);
    int calcAfter(TaxData_T1New& t1);
    // RRSP, PRPP and pension splitting (IndividualTaxData_CalcSavings.cpp):
    // step 1 fills the forms from the slips and returns how many it created.
    int calcSavingsFromSlips(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s);
    void calcRrspDeduction(TaxData_T1New& t1);
    // Credit schedules (IndividualTaxData_CalcCredits.cpp): step 1 fills them
    // from the slips and returns how many forms it created.
    int calcCreditsFromSlips(const STRUCT_SLIPDATA_CALCULATION& s);
    void calcTuition(TaxData_T1New& t1);
    void calcHomeAccessibility(TaxData_T1New& t1);
    void calcNovaScotiaCredits(TaxData_T1New& t1);
    void calcDonations(TaxData_T1New& t1);
    void calcPensionSplitElection(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s);
    void calcPensionSplitAmounts(TaxData_T1New& t1);
    void calcPensionSplitTaxDeducted(TaxData_T1New& t1);
    // The Canada workers benefit (IndividualTaxData_CalcWorkersBenefit.cpp): the
    // advance payments in step 1, the incomes in step 4, the benefit in step 5.
    int calcWorkersBenefitFromSlips(const STRUCT_SLIPDATA_CALCULATION& s);
    void calcWorkersBenefitInputs(TaxData_T1New& t1);
    void calcWorkersBenefit(TaxData_T1New& t1);
    // The alternative minimum tax (IndividualTaxData_CalcMinimumTax.cpp): the T4
    // amounts in step 1; in step 4 T691's three stages, which give line 40427,
    // whether the minimum tax applies and line 41700; the markers of step 6
    // (false without a T691).
    void calcMinimumTaxFromSlips(const STRUCT_SLIPDATA_CALCULATION& s);
    void calcMinimumTaxBase(TaxData_T1New& t1);
    double quebecAbatementBase(const TaxData_T1New& t1) const;
    bool calcMinimumTaxAgainstRegularTax(TaxData_T1New& t1, TaxData_T2038New* t2038);
    // Under the minimum tax, the special foreign tax credit each T2209's
    // T2036 part takes (its line 2); empty when the minimum tax does not apply.
    std::vector<double> specialForeignTaxCredits(const std::vector<TaxData_T2209_2036*>& forms) const;
    void calcMinimumTaxPayable(TaxData_T1New& t1);
    bool calcMinimumTaxMarkers(TaxData_T1New& t1, bool rentalAdjustment);
    // Tax on split income, excess EPSP amounts and the discounter form
    // (IndividualTaxData_CalcSplitIncome.cpp), each at its place in the steps.
    void calcSplitIncome(TaxData_T1New& t1);
    void calcNetIncomeForCredit(TaxData_T1New& t1);
    void calcExcessEpsp(TaxData_T1New& t1);
    void calcSplitIncomeTaxLine(TaxData_T1New& t1);
    void calcFederalSplitIncomeTax(TaxData_T1New& t1);
    void calcDiscounterForm(TaxData_T1New& t1);
    void CalculateAdjustment(TaxData_T1New& t1);
    // Foreign tax credits and foreign pension plans (IndividualTaxData_CalcForeign.cpp):
    // step 1 gives the T2209 forms the slips' foreign amounts (creating the
    // first when the slips call for it) and returns how many it created; step 2
    // runs the 15% rule and RC267 to RC269, step 4 the federal credit (line
    // 40500), step 5 hands the federal lines to the T2036 part.
    int calcForeignSlipAmounts(const STRUCT_SLIPDATA_CALCULATION& s);
    void CalculateT2209Adjust15Percent(TaxData_T1New& t1);
    void calcForeignPensionPlans(TaxData_T1New& t1, const STRUCT_SLIPDATA_CALCULATION& s);
    void calcForeignPensionNetIncome(TaxData_T1New& t1);
    void CalculateT2209FedPart(TaxData_T1New& t1);
    void CalculateT2209FromFedToProv();
    // The first form of the type, without creating it; null when absent.
    template <class T> T* findForm(ENUMTYPE_FORM type) const;
    // Every form of the type, in the person's order.
    template <class T> std::vector<T*> findForms(ENUMTYPE_FORM type) const;

    // The fields the interview exchange and the summary reach by name, found
    // once per form.
    FieldTables m_fieldTables;
    // The forms by type while a calculation runs (CFamilyTaxData::Calculate).
    FormIndex m_formIndex;
    // The slip totals the income step built, and the forms the slips call for:
    // while they are this calculation's (no step changes a slip), the
    // net-income step and the later passes take them.
    std::unique_ptr<STRUCT_SLIPDATA_CALCULATION> m_slipTotals;
    std::set<int> m_formsCalledBySlips;
    bool m_slipTotalsCurrent = false;

    int readRecord(MyDataStream& ar);
    void writeRecord(MyDataStream& ar, unsigned version);
    void freeFormObject(CTaxData_Form* form, bool forget);
    // True when it has read the closing marker too (older files).
    bool skipBarcodeBlock(MyDataStream& ar, unsigned version);
};

// "[Total Income]=... [Net Income]=... [Taxable Income]=... [Balance Due|Refund]=amount".
CString returnStatusText(double total, double net, double taxable, bool due, double amount);

struct NetfileGenObjParamStru;
// True when any of the first n codes was written into the filing block.
bool CheckIfEntryInMap(const NetfileGenObjParamStru& block, const int codes[], int n);

template <class Fn> void IndividualTaxData::forEachFormOf(ENUMTYPE_FORM type, Fn fn) const
{
    if (m_formIndex.isOpen() && FormIndex::covers(type)) {
        for (STRUCT_FORMDATA_ITEM_2004* item : m_formIndex.of(type, forms))
            fn(item);
        return;
    }
    for (STRUCT_FORMDATA_ITEM_2004* item : forms)
        if (item->type == type)
            fn(item);
}
