#pragma once
#include "CProvincialTaxManager.h"
#include "FieldTables.h"
#include "FormCast.h"
#include "ProvChecks.h"
#include "ProvReturnFacts.h"
#include "ProvSummary.h"
#include <limits>
#include <map>
#include <vector>

class CField;
class CStringField;
class CTaxData_Form;
class QWidget;

// One form of a plug-in: what the program's form catalogue learns of it and
// how the factory makes it.
struct ProvFormSpec
{
    int type;
    const char* title;    // the form's number ("ON428")
    const char* subject;  // what it is, in the words of its printed title
    bool createdByDefault;  // every return of the province starts with it
    bool addable;           // offered in Add form
    bool usesDependants;    // receives the return's dependants
    int federalTwin;        // federal schedule added and removed with it (FORM_SCH2 or FORM_SCH11); 0 none
    CTaxData_Form* (*make)();
};

// A new form of the class, for ProvFormSpec::make and the interview record.
template <class Form>
CTaxData_Form* makeForm()
{
    return new Form;
}

// A further pairing: adding or removing `type` adds or removes `partner` too
// (one way; the federal twins of ProvFormSpec pair both ways).
struct ProvFormPair
{
    int type;
    int partner;
};

// An amount other managers read by line code: a field of one of the plug-in's
// forms by persistent name ("worksheet.field" for a worksheet's).
struct ProvAmountCode
{
    int code;
    int formType;
    const char* field;
    bool settable = false;  // setProvAmountClaimed may write it
    bool asFlag = false;    // int codes: 1 when the value is set, else 0 (otherwise as stored)
    bool zeroWithoutForm = false;  // answered 0 when the return lacks the form (otherwise not answered)
};

// One tax bracket: threshold, rate, and the tax on all income below the threshold.
struct ProvBracket
{
    double threshold;
    double rate;
    double taxBelow;
};

// A check box of one of the plug-in's forms by persistent name
// ("worksheet.field" for a worksheet's).
struct ProvFlagField
{
    int formType = 0;
    const char* field = nullptr;
};

// A claim that the T1 and one of the plug-in's forms both hold, by persistent
// names: it follows whichever of the two forms the user changed last.
struct ProvMirroredClaim
{
    const char* t1;
    int formType;
    const char* field;
};

// A T1 line that one of the plug-in's forms takes as it stands: the form's
// field and the T1's, by persistent names ("worksheet.field" for a worksheet's).
struct ProvT1Line
{
    const char* form;
    const char* t1;
};

// A line of one of the plug-in's forms that takes the spouse's unused amount
// (by its line code) for the next pass, unless the check box ownClaim of the
// form is set: then the line is 0. What the spouse's plug-in answers counts
// only from atLeast to atMost.
struct ProvSpouseUnusedLine
{
    int formType = 0;
    const char* line = nullptr;  // none: nothing is taken
    const char* ownClaim = nullptr;  // none: always taken
    int partnerCode = 0;
    double atLeast = -std::numeric_limits<double>::infinity();
    double atMost = std::numeric_limits<double>::infinity();
    // Without the spouse's manager an own claim still sets the line to 0
    // (otherwise the line is left as it is).
    bool clearedWithoutSpouse = false;
};

// What the checks every plug-in makes take from the province, as data.
struct ProvCheckTable
{
    // The adoption expenses a person without a spouse, taxed in the province,
    // claims on T1 line 31300 and on the 428 together (no federalField: not checked).
    ProvChecks::PairedClaim adoption{};
    // The disability and medical expenses claimed on the T1 are checked against
    // a return without the 428 too (its lines then count as zero).
    bool claimsWithout428 = true;
    // The provincial Schedule 2's pension (59050) and disability (59070)
    // amounts, checked against the federal Schedule 2's.
    const char* schedule2Pension = "fld_2";
    const char* schedule2Disability = "fld_3";
    // The transfers of tuition compared before filing: the federal Schedule 11's
    // (line 32700) and the provincial one's (line 59200); none: not compared.
    const char* federalTuitionTransfer = nullptr;
    const char* provincialTuitionTransfer = nullptr;

    // Against the spouse's return: the low-income tax reduction claimed on both
    // (this return's check box and the line code the spouse's manager answers
    // it by; no field: not checked).
    ProvFlagField lowIncomeReductionClaim;
    int lowIncomeReductionCode = 0;
    // The most the adoption expenses of one child come to in both returns (0: not checked).
    double coupleAdoptionMax = 0.0;
    // The tuition the spouse designates on the provincial Schedule 2 (line
    // 59090) against the spouse's Schedule 11, as ProvChecks::checkDesignatedTuition
    // with designatedTuitionOnlyWhenAnswered.
    bool checksDesignatedTuition = false;
    bool designatedTuitionOnlyWhenAnswered = false;
};

// Everything a province gives its manager as data.
struct ProvPluginTables
{
    std::vector<ProvFormSpec> forms;
    std::vector<ProvBracket> brackets;
    std::vector<ProvFormPair> pairs;
    std::vector<ProvAmountCode> amounts;  // read as double
    std::vector<ProvAmountCode> flags;    // read as int
    CTaxData_Form* (*makeWizard)() = nullptr;
    // Fills the tokens of the year's figures the pages of the province's forms
    // name (PageFigures.h), on each page of each form of `forms` (none: the
    // pages fill their own).
    void (*pageFigures)(QWidget* page) = nullptr;
    // The 428's disability claim, kept equal to the claim of T1 line 31600 (none: not linked).
    ProvFlagField disabilityClaim;
    // The 428's claim of the spouse amount, which a new return takes from
    // Schedule 5 (none: a new return leaves it as it is).
    ProvFlagField spouseAmountClaim;
    std::vector<ProvMirroredClaim> mirroredClaims;
    // The spouse's unused low-income tax reduction or credit this return takes.
    ProvSpouseUnusedLine spouseUnusedReduction;
    ProvCheckTable checks;
    // What IsNonRefTaxCreditAllUsed answers for a return without the 428.
    bool taxLeftWithout428 = true;
    // The province of the T1, not the 428's, decides who claims the provincial
    // foreign tax credit.
    bool foreignTaxCreditByT1Province = false;
    // The return summary's lines of the provincial Schedules 2 and 11.
    ProvSummary::Schedule2Lines summarySchedule2;
    ProvSummary::Schedule11Lines summarySchedule11;
};

// Base of every province plug-in's manager: the form factory and the forms it
// keeps, the brackets, the schedule pairing, the amounts by line code, the
// interview record and the catalogue description, all from the province's
// tables. A province derives from it and adds its calculation hooks and checks.
class CProvPluginManager : public CProvincialTaxManager
{
public:
    CProvPluginManager(ENUMTYPE_PROVINCE province, ProvPluginTables tables);
    // Forms the document never handed back are released here, so that
    // unloading the plug-in leaks nothing.
    ~CProvPluginManager() override;

    void describeForms(std::vector<ProvincialFormInfo>& forms) override;
    CTaxData_Form* NewFormData(ENUMTYPE_FORM type, bool keep) override;
    bool FreeFormData(CTaxData_Form* form, bool forget) override;
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM type) override;
    CTaxData_Form* NewWizardData() override;
    bool FreeWizardData() override;
    // The interview record's answers (a ProvInterviewRecord's table) into the
    // kept forms, and back from them.
    void ReadDataFromWizards() override;
    void WriteDataToWizards() override;
    void initTaxStairs() override;
    // A new return's defaults: the spouse amount claimed on the 428 as
    // Schedule 5 applies it (tables().spouseAmountClaim).
    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
    // The disability claims of the T1 and of the 428 (tables().disabilityClaim),
    // and the claims of tables().mirroredClaims, follow whichever of the two
    // forms the user changed last.
    void ExchangeDataBeforeCalc(bool wizardChanged, int changedType, TaxData_T1New* t1) override;
    bool getProvAmountClaimed(int lineCode, double& value) override;
    bool getProvAmountClaimed(int lineCode, int& value) override;
    using CProvincialTaxManager::getProvAmountClaimed;
    bool setProvAmountClaimed(int lineCode, double value) override;
    // The spouse's unused low-income reduction (tables().spouseUnusedReduction).
    void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager* partner) override;
    // The warnings before filing: a transfer of tuition claimed on one of the
    // federal and provincial Schedules 11 and not on the other
    // (tables().checks), then the province's own (warnBeforeFiling).
    bool AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11, std::list<CString>& warnings) final;

    // The kept form of a type (created with keep), null when there is none.
    CTaxData_Form* keptForm(int type) const;
    // The kept provincial form of the pair of a federal schedule (FORM_SCH2,
    // FORM_SCH11), null when there is none.
    CTaxData_Form* keptTwinOf(int federalType) const;
    template <class Form>
    Form* kept(int type) const
    {
        return formCast<Form>(keptForm(type));
    }
    CTaxData_Form* wizard() const { return m_wizard; }
    bool isOwnFormType(int type) const { return spec(type) != nullptr; }

    // The person's circumstances as the T1 now says (whole year without a T1).
    ProvReturnFacts returnFacts() const;

protected:
    const ProvPluginTables& tables() const { return m_tables; }
    // Part 1 of a provincial form as the return gives it (copied, never
    // logged): the person's name, SIN and address without the postal code.
    static void copyIdentity(const TaxData_T1New& t1, CStringField& name, CStringField& sin, CStringField& address);
    // The province's own warnings before filing, after the tuition transfers'.
    virtual void warnBeforeFiling(std::list<CString>&, TaxData_T1New*, TaxData_Sch11*) {}
    // The low-income tax reduction claimed on this return and on the spouse's
    // (tables().checks.lowIncomeReductionClaim).
    void checkLowIncomeReductionOfBoth(std::list<CString>& messages, CProvincialTaxManager& partner) const;
    // Copies each T1 line of rows to its field of the form (found once per form).
    template <size_t N>
    void copyT1Lines(CTaxData_Form& form, const TaxData_T1New& t1, const ProvT1Line (&rows)[N])
    {
        copyT1Lines(form, t1, rows, N);
    }
    void copyT1Lines(CTaxData_Form& form, const TaxData_T1New& t1, const ProvT1Line* rows, size_t count);

private:
    const ProvFormSpec* spec(int type) const;
    CField* amountField(const std::vector<ProvAmountCode>& table, int code) const;
    // The field of a form by a table row's name (found once per form).
    template <class Row>
    CField* fieldOf(const CTaxData_Form* form, const Row& row, const char* Row::*column) const
    {
        return m_fieldTables.of(form, &row, 1, column)[0];
    }

    ProvPluginTables m_tables;
    // The fields of the tables' names, per kept form (the tables are this manager's own).
    mutable FieldTables m_fieldTables;
    std::map<int, CTaxData_Form*> m_kept;
    CTaxData_Form* m_wizard = nullptr;
};
