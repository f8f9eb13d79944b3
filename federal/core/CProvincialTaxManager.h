#pragma once
#include "CString.h"
#include "Nationforms.h"
#include "TaxStairs.h"
#include "TaxTypes.h"
#include <list>
#include <vector>

class BaseTaxPage;
class CTaxData_Form;
class CTaxData_T1219;
class DependantInfoStruct;
class TaxData_Sch11;
class TaxData_Sch2;
class TaxData_Sch3;
class TaxData_Sch5;
class TaxData_Sch9;
class TaxData_T1206New;
class TaxData_T1KSNew;
class TaxData_T1New;
class TaxData_T2017New;
class TaxData_T2203;
class TaxData_T2209_2036;
class TaxData_T691New;
class TaxData_WS_D1;

// What a plug-in tells the program about one of its forms.
struct ProvincialFormInfo
{
    int type = 0;
    CString title;    // the form's number, as the tree shows it ("ON428")
    CString subject;  // what it is, in the words of its printed title
    bool createdByDefault = false;  // every return of the province starts with it
    bool addable = false;           // offered in Add form
    bool usesDependants = false;    // receives the return's dependants
    int federalTwin = 0;            // federal form added and removed with it; 0 none
};

// Base of every province plug-in's manager. The program reaches a plug-in only
// through GetTaxManager and the virtual operations below; their order is the
// layout plug-ins are built against, so new operations go at the end. Every
// operation has a neutral default, and a plug-in overrides only what it needs.
class NATIONFORMS_EXPORT CProvincialTaxManager
{
public:
    explicit CProvincialTaxManager(ENUMTYPE_PROVINCE province);
    virtual ~CProvincialTaxManager();

    CProvincialTaxManager(const CProvincialTaxManager&) = delete;
    CProvincialTaxManager& operator=(const CProvincialTaxManager&) = delete;

    // Stores the return's dependants (not owned, may be null), then fills the brackets.
    void setDepInfo(DependantInfoStruct* depInfo);
    // The T1 and Schedule 5 (may be null) the next calculation and checks work on.
    void setTaxFormInfo(TaxData_T1New* t1, TaxData_Sch5* sch5);

    TaxData_T1New* taxT1() const { return m_t1; }
    TaxData_Sch5* taxSch5() const { return m_sch5; }
    DependantInfoStruct* depInfo() const { return m_depInfo; }
    const STRUCT_TAX_STAIRS_JURISDICTION& provTaxStairs() const { return m_provTaxStairs; }

    virtual ENUMTYPE_PROVINCE getProvince();
    virtual void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5);
    virtual void SyncDepInfo(int formType, DependantInfoStruct* depInfo);
    // A new form of one of the plug-in's types (owned by the plug-in), null for others.
    virtual CTaxData_Form* NewFormData(ENUMTYPE_FORM type, bool keep);
    // True when the form was the plug-in's own and is now deleted.
    virtual bool FreeFormData(CTaxData_Form* form, bool forget);
    virtual int ActivateForm(ENUMTYPE_FORM type, unsigned int* flags, std::list<BaseTaxPage*>& pages);
    // The province's twin of a federal form type, 0 for none.
    virtual ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM federalType);
    virtual CTaxData_Form* NewWizardData();
    virtual bool FreeWizardData();
    virtual void ReadDataFromWizards();
    virtual void WriteDataToWizards();
    virtual void initTaxStairs();
    // Line 7 of the province's Schedule 2 by the province's brackets (the bracket
    // table's CalcAlgoForSpouseF260S2); out receives the spouse's provincial tax.
    virtual double CalcSpouseTaxIncForS2(double spouseTaxableIncome, double& out);
    virtual bool existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(TaxData_Sch5* sch5, double amount);
    virtual void CalcLoggingCredit(TaxData_T1New* t1);
    virtual void CalcProvCredit(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                const std::list<TaxData_T2209_2036*>& t2209);
    virtual void ExchangeDataBeforeCalc(bool first, int step, TaxData_T1New* t1);
    virtual void CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3* sch3,
                                            TaxData_WS_D1* wsD1, TaxData_Sch5* sch5, TaxData_Sch9* sch9,
                                            TaxData_Sch11* sch11, TaxData_T1206New* t1206,
                                            const std::list<TaxData_T2209_2036*>& t2209,
                                            TaxData_T691New* t691, CTaxData_T1219* t1219);
    virtual void CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2* sch2,
                                           TaxData_Sch3* sch3, TaxData_Sch9* sch9, TaxData_T1206New* t1206,
                                           const std::list<TaxData_T2209_2036*>& t2209,
                                           TaxData_T691New* t691, CTaxData_T1219* t1219,
                                           TaxData_T2017New* t2017);
    virtual int beforeCalcFormData(int formType, CTaxData_Form* form);
    virtual int afterCalcFormData(int formType, CTaxData_Form* form);
    virtual void CalcBenefit(bool first, TaxData_T1New* t1, TaxData_T1KSNew* t1ks);
    virtual void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager* partner);
    virtual void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* partner);
    virtual void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager* partner);
    // 0: no objection to electronic filing; any other value is the plug-in's reason.
    virtual int IsEligibleForElectronicFile();
    // Reads a provincial amount by line code; false (value untouched) for an unknown code.
    virtual bool getProvAmountClaimed(int lineCode, double& value);
    virtual bool getProvAmountClaimed(int lineCode, int& value);
    virtual bool getProvAmountClaimed(int lineCode, CString& value);
    virtual bool setProvAmountClaimed(int lineCode, double value);
    virtual void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2,
                          TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11* sch11,
                          TaxData_T691New* t691, TaxData_T1206New* t1206);
    // partner may be null.
    virtual void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* partner);
    virtual bool AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11, std::list<CString>& messages);
    virtual void UpdateT1KST2203(TaxData_T1KSNew* t1ks, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                 TaxData_Sch9* sch9);
    virtual void GetIncomeThresholds(std::list<double>& thresholds);
    virtual bool IsNonRefTaxCreditAllUsed();
    // The plug-in's forms, for the program's form catalogue (none by default).
    virtual void describeForms(std::vector<ProvincialFormInfo>& forms);

protected:
    TaxData_T1New* m_t1;
    TaxData_Sch5* m_sch5;
    ENUMTYPE_PROVINCE m_province;
    STRUCT_TAX_STAIRS_JURISDICTION m_provTaxStairs;
    DependantInfoStruct* m_depInfo;
};

// The one entry every province plug-in exports, unmangled:
//   extern "C" Q_DECL_EXPORT CProvincialTaxManager* GetTaxManager();
// It returns a new manager; the caller owns it and deletes it through the
// virtual destructor before unloading the library.
using GetTaxManagerFunc = CProvincialTaxManager* (*)();
constexpr const char* kGetTaxManagerSymbol = "GetTaxManager";

// Defines a plug-in's entry for its manager class: QL_EXPORT_TAX_MANAGER(COntarioTaxManager)
#define QL_EXPORT_TAX_MANAGER(ManagerClass)                                  \
    extern "C" Q_DECL_EXPORT CProvincialTaxManager* GetTaxManager()          \
    {                                                                        \
        return new ManagerClass;                                             \
    }
