#pragma once
#include "CString.h"
#include "ProvinceHookForms.h"
#include "TaxTypes.h"
#include <array>
#include <list>

class CProvincialTaxManager;
class CTaxData_Form;
class DependantInfoStruct;
class QLibrary;
class TaxData_Sch5;
class TaxData_T1New;

enum ENUM_MultiProvsTaxMgrMode : int {
    MULTIPROVS_SINGLE = 0,  // one province per person; the only mode in use
};

class BaseTaxPage;

// One person's province plug-ins: loads each province's library on first need
// (by absolute path only), keeps the manager it creates, and forwards the
// document's requests to the loaded managers.
class CMultiProvsTaxMgr
{
public:
    CMultiProvsTaxMgr(ENUM_MultiProvsTaxMgrMode mode, DependantInfoStruct* dependants);
    virtual ~CMultiProvsTaxMgr();
    CMultiProvsTaxMgr(const CMultiProvsTaxMgr&) = delete;
    CMultiProvsTaxMgr& operator=(const CMultiProvsTaxMgr&) = delete;

    // The folder the plug-ins are loaded from; must be absolute.
    static void setPluginDirectory(const QString& absoluteDir);
    static QString pluginDirectory();
    // Absolute path of the province's plug-in; false when it has none.
    static bool getProvLibFilePath(int province, QString& path);
    // Why the last plug-in this thread asked for was not loaded ("the plug-in
    // <path> is not loaded: <why>"); empty when none failed since the clear.
    static QString lastLoadFailure();
    static void clearLastLoadFailure();

    void killAll();
    void FreeData() { killAll(); }
    void setMainProvince(ENUMTYPE_PROVINCE province) { m_mainProvince = province; }
    ENUMTYPE_PROVINCE getMainProvince() const { return m_mainProvince; }
    void setDependants(DependantInfoStruct* dependants) { m_dependants = dependants; }
    ENUM_MultiProvsTaxMgrMode mode() const { return m_mode; }

    // The province's manager, loading its plug-in when needed; with unloadOthers
    // every loaded plug-in is released first. Null when the province has no
    // plug-in or it cannot be loaded (the path is shown).
    CProvincialTaxManager* getProvMgr(int province, bool unloadOthers);
    void GetActiveProvinces(std::list<unsigned>& out) const;
    CProvincialTaxManager* getModeOneProvMgr() const;
    // The first loaded manager whose province is the main province; null when none.
    CProvincialTaxManager* mainProvinceMgr() const;

    // Forwarders of the review, the filing checks and the wizards.
    int ActivateForm(ENUMTYPE_FORM type, unsigned int* flags, std::list<BaseTaxPage*>& pages);
    void ReadDataFromWizards();
    int beforeCalcFormData(int formType, CTaxData_Form* form);
    int afterCalcFormData(int formType, CTaxData_Form* form);
    void CalcBenefit(bool first, TaxData_T1New* t1, const ProvinceHookForms& forms);
    // The first non-zero answer of the loaded managers; 0 when all agree.
    int IsEligibleForElectronicFile();
    bool getProvAmountClaimed(int lineCode, int& value);
    bool getProvAmountClaimed(int lineCode, CString& value);
    bool setProvAmountClaimed(int lineCode, double value);
    void Validate(std::list<CString>& messages, TaxData_T1New* t1, const ProvinceHookForms& forms);
    void ValidateWithCoupled(std::list<CString>& messages, CMultiProvsTaxMgr* partner);
    // Asks each plug-in warning through the prompt service; false as soon as one is declined.
    bool AnyMsgBeforeNetfile(TaxData_T1New* t1, const ProvinceHookForms& forms);
    // The plug-ins' warnings before filing, in order, appended to out.
    void warningsBeforeFiling(TaxData_T1New* t1, const ProvinceHookForms& forms, std::list<CString>& out);
    void UpdateT1KST2203(const ProvinceHookForms& forms);

    // Forwarders.
    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5);
    CTaxData_Form* NewFormData(ENUMTYPE_FORM type, bool keep);
    bool FreeFormData(CTaxData_Form* form, bool forget);
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM type);
    CTaxData_Form* NewWizardData();
    bool FreeWizardData();
    void setTaxFormInfo(TaxData_T1New* t1, TaxData_Sch5* sch5);

    // Calculation hooks (every loaded manager, in province order); each hook is
    // handed the person's forms it names (ProvinceHookForms::of).
    void ExchangeDataBeforeCalc(bool wizardChanged, int changedType, TaxData_T1New* t1);
    void CalcLoggingCredit(TaxData_T1New* t1);
    void CalcProvTax_BeforeExchData(TaxData_T1New* t1, const ProvinceHookForms& forms);
    void CalcProvTax_AfterExchData(TaxData_T1New* t1, const ProvinceHookForms& forms);
    void CalcProvCredit(TaxData_T1New* t1, const ProvinceHookForms& forms);
    void WriteDataToWizards();
    // Couple hooks: each of this person's managers with the partner's manager
    // of the same province (or the partner's first one).
    void ExchangeCoupledInfoAfterCalcTaxableIncome(CMultiProvsTaxMgr* partner);
    void ExchangeCoupledInfoForProvTax_MainlyS2(CMultiProvsTaxMgr* partner);
    void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CMultiProvsTaxMgr* partner);
    // The main province's answer; false when no manager knows the code.
    bool getProvAmountClaimed(int lineCode, double& value);
    // The first loaded manager's answer.
    void GetIncomeThresholds(std::list<double>& out);
    bool IsNonRefTaxCreditAllUsed();

private:
    // This person's manager for the partner's province, else its first one.
    CProvincialTaxManager* partnerManager(int province) const;

    std::array<CProvincialTaxManager*, kProvinceCount + 1> m_managers{};
    std::array<QLibrary*, kProvinceCount + 1> m_libraries{};
    ENUM_MultiProvsTaxMgrMode m_mode;
    ENUMTYPE_PROVINCE m_mainProvince = PROV_NONE;
    DependantInfoStruct* m_dependants;
};
