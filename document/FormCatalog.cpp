#include "FormCatalog.h"
#include "CProvincialTaxManager.h"
#include "ProvinceTables.h"
#include <QHash>
#include <QMutex>
#include <algorithm>

namespace {

bool contains(std::initializer_list<int> list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Types of which a return may hold several: statements, partnership forms, the
// designation forms, the instalment reminders and T1-M (one per move).
constexpr std::initializer_list<int> kMultipleForms = {FORM_T776, FORM_T1163, FORM_T2042, FORM_T2209, FORM_T5013,
                                                       FORM_T2121, FORM_T777, FORM_TL2, FORM_T1M, FORM_T1273,
                                                       FORM_T2125, FORM_T2125_COMMISSION, FORM_T2091, FORM_T1255,
                                                       FORM_RC59, FORM_RC59X};
// Statements first (each spouse keeps a copy of the shared business), then the
// pension-splitting election, which both spouses file.
constexpr std::initializer_list<int> kSharableForms = {FORM_SCH3, FORM_T776, FORM_T1163, FORM_T2042, FORM_T2121,
                                                       FORM_T2125, FORM_T2125_COMMISSION, FORM_T1032};
constexpr std::initializer_list<int> kSharableSlips = {SLIP_T5, SLIP_T3, SLIP_T5003, SLIP_T5013};
constexpr std::initializer_list<int> kStatementForms = {FORM_T776, FORM_T1163, FORM_T2042, FORM_T2121, FORM_T2125,
                                                        FORM_T2125_COMMISSION};
// Forms filed as selected financial data: the statements, the
// employment-expense forms T777 and TL2 (not self-employment) and the
// principal residence designations T2091(IND) and T1255.
constexpr std::initializer_list<int> kFiledStatementForms = {FORM_T776, FORM_T1163, FORM_T2042, FORM_T2121, FORM_T777,
                                                             FORM_TL2, FORM_T2125, FORM_T2125_COMMISSION, FORM_T2091,
                                                             FORM_T1255};
constexpr std::initializer_list<int> kFormsUsingDependants = {FORM_T1, FORM_SCH5, FORM_T778, FORM_SCH6};
// Forms whose stored data no longer applies to this tax year.
constexpr std::initializer_list<int> kExpiredForms = {};
// Interviews created with every return: general, last-year amounts, dependants,
// medical expenses, RRSP contributions and the provincial one.
constexpr bool kWizardDefault[7] = {false, true, true, true, true, true, true};

// Before its plug-in is loaded, a province is known by its form 428 (every
// return of the province has it) and its schedules 2 and 11: enough to know
// which plug-in a form belongs to. Indexed by ENUMTYPE_PROVINCE.
struct ProvinceFormNumbers
{
    int taxForm;
    int schedule2;
    int schedule11;
};
constexpr ProvinceFormNumbers kProvinceFormNumbers[kProvinceCount + 1] = {
    {FORM_NONE, FORM_NONE, FORM_NONE},
    {FORM_AB428, FORM_AB_SCH2, FORM_AB_SCH11},
    {FORM_BC428, FORM_BC_SCH2, FORM_BC_SCH11},
    {FORM_MB428, FORM_MB_SCH2, FORM_MB_SCH11},
    {FORM_NB428, FORM_NB_SCH2, FORM_NB_SCH11},
    {FORM_NL428, FORM_NL_SCH2, FORM_NL_SCH11},
    {FORM_NS428, FORM_NS_SCH2, FORM_NS_SCH11},
    {FORM_NT428, FORM_NT_SCH2, FORM_NT_SCH11},
    {FORM_NU428, FORM_NU_SCH2, FORM_NU_SCH11},
    {FORM_ON428, FORM_ON_SCH2, FORM_ON_SCH11},
    {FORM_PE428, FORM_PE_SCH2, FORM_PE_SCH11},
    {FORM_NONE, FORM_NONE, FORM_NONE},  // QC: no plug-in
    {FORM_SK428, FORM_SK_SCH2, FORM_SK_SCH11},
    {FORM_YT428, FORM_YT_SCH2, FORM_YT_SCH11},
};

std::vector<std::vector<FormCatalog::ProvinceFormRow>> formsBeforeLoading()
{
    std::vector<std::vector<FormCatalog::ProvinceFormRow>> table(kProvinceCount + 1);
    for (int p = 1; p <= kProvinceCount; ++p) {
        const ProvinceFormNumbers& n = kProvinceFormNumbers[p];
        if (n.taxForm)
            table[p].push_back({n.taxForm, true, false, false, 0, CString(), CString()});
        if (n.schedule2)
            table[p].push_back({n.schedule2, false, false, false, FORM_SCH2, CString(), CString()});
        if (n.schedule11)
            table[p].push_back({n.schedule11, false, false, false, FORM_SCH11, CString(), CString()});
    }
    return table;
}

// What each province's plug-in said about its forms, indexed by ENUMTYPE_PROVINCE.
std::vector<std::vector<FormCatalog::ProvinceFormRow>>& learnedProvinceForms()
{
    static std::vector<std::vector<FormCatalog::ProvinceFormRow>> table(kProvinceCount + 1);
    return table;
}

// The row of a provincial form type as the catalogue now knows it; null for federal types.
const FormCatalog::ProvinceFormRow* knownForm(int formType)
{
    for (int p = 1; p <= kProvinceCount; ++p)
        for (const FormCatalog::ProvinceFormRow& row : FormCatalog::provinceForms(p))
            if (row.type == formType)
                return &row;
    return nullptr;
}

int provincialTwin(int province, int federalType)
{
    for (const FormCatalog::ProvinceFormRow& row : FormCatalog::provinceForms(province))
        if (row.federalTwin == federalType)
            return row.type;
    return 0;
}

// The federal forms: whether the user adds one by hand (Add form), the title
// and what the form is, for the lists in which the user picks a form; two
// provincial 428s are titled before their plug-in is loaded. The T1, the
// return summary, Schedule 10, the retired placeholders, the Schedule 8 of
// earlier years (kept only for the returns that hold one; the year's Schedule 8
// is FORM_SCH8), T626 (its credit ended after 2015) and the statements (listed
// separately) are not added by hand.
struct FederalFormRow
{
    ENUMTYPE_FORM type;
    bool addable;
    const char* title;    // the form's number, as the tree shows it
    const char* subject;  // what it is, in the words of its printed title; null: the number alone
};
constexpr FederalFormRow kFederalForms[] = {
    {FORM_T1, false, "T1 General", nullptr},
    {FORM_RETIRED_2, false, "Unused", nullptr},
    {FORM_SCH2, true, "Schedule 2", "Federal Amounts Transferred From Your Spouse or Common-Law Partner"},
    {FORM_SCH3, true, "Schedule 3", "Capital Gains (or Losses)"},
    {FORM_RETIRED_5, false, "Unused", nullptr},
    {FORM_SCH5, true, "Schedule 5", "Amounts for Spouse or Common-Law Partner and Dependants"},
    {FORM_SCH7, true, "Schedule 7", "RRSP, PRPP and SPP Unused Contributions, Transfers, and HBP or LLP Activities"},
    {FORM_SCH8_FORMER, false, "Schedule 8", "Canada Pension Plan Contributions and Overpayment"},
    {FORM_SCH9, true, "Schedule 9", "Donations and Gifts"},
    {FORM_SCH10, false, "Schedule 10", "Employment Insurance Premiums on Self-Employment and Other Eligible Earnings"},
    {FORM_SCH11, true, "Schedule 11", "Federal Tuition, Education, and Textbook Amounts and Canada Training Credit"},
    {FORM_T776, false, "T776", "Statement of Real Estate Rentals"},
    {FORM_T778, true, "T778", "Child Care Expenses Deduction"},
    {FORM_T929, true, "T929", "Disability Supports Deduction"},
    {FORM_T1163, false, "T1163",
     "AgriStability and AgriInvest Programs Information and Statement of Farming Activities"},
    {FORM_T1172, true, "T1172", "Additional Tax on Accumulated Income Payments from RESPs"},
    {FORM_T1212, true, "T1212", "Statement of Deferred Security Options Benefits"},
    {FORM_T2038IND, true, "T2038(IND)", "Investment Tax Credit (Individuals)"},
    {FORM_T2042, false, "T2042", "Statement of Farming Activities"},
    {FORM_T2204, true, "T2204", "Employee Overpayment of Employment Insurance Premiums"},
    {FORM_GST370, true, "GST370", "Employee and Partner GST/HST Rebate Application"},
    {FORM_T1206, true, "T1206", "Tax on Split Income"},
    {FORM_T626, false, "T626", "Overseas Employment Tax Credit"},
    {FORM_T691, true, "T691", "Alternative Minimum Tax"},
    {FORM_T936, true, "T936", "Calculation of Cumulative Net Investment Loss"},
    {FORM_T2209, true, "T2209", "Federal Foreign Tax Credits"},
    {FORM_T2017, true, "T2017", "Summary of Reserves on Dispositions of Capital Property"},
    {FORM_T5013, true, "T5013", "Partnership Income Summary"},
    {FORM_T1A, true, "T1-A", "Request for Loss Carryback"},
    {FORM_T657, true, "T657", "Calculation of Capital Gains Deduction"},
    {FORM_AB428, false, "AB428", "Alberta Tax"},
    {FORM_T2222, true, "T2222", "Northern Residents Deductions"},
    {FORM_T2121, false, "T2121", "Statement of Fishing Activities"},
    {FORM_T1DD, true, "T1-DD", "Direct Deposit Request"},
    {FORM_RC71, true, "RC71", "Discounting Disclosure Statement"},
    {FORM_T5004, true, "T5004", "Claim for Tax Shelter Loss or Deduction"},
    {FORM_CPT20, true, "CPT20", "Election to Pay Canada Pension Plan Contributions"},
    {FORM_T777, true, "T777", "Statement of Employment Expenses"},
    {FORM_SK428, false, "SK428", nullptr},
    {FORM_T1219, true, "T1219", "Provincial and Territorial Alternative Minimum Tax"},
    {FORM_TL2, true, "TL2", "Claim for Meals and Lodging Expenses"},
    {FORM_T1KS, false, "T1KS", nullptr},
    {FORM_T183, true, "T183", "Information Return for Electronic Filing of an Individual's Return"},
    {FORM_T1153, true, "T1153", nullptr},
    {FORM_T1135, true, "T1135", "Foreign Income Verification Statement"},
    {FORM_T1M, true, "T1-M", "Moving Expenses Deduction"},
    {FORM_T1223, true, "T1223", "Clergy Residence Deduction"},
    {FORM_T746, true, "T746", "Deduction for Refund of Unused RRSP, PRPP and SPP Contributions"},
    {FORM_T1229, true, "T1229", "Statement of Exploration and Development Expenses and Depletion Allowance"},
    {FORM_T1170, true, "T1170", "Capital Gains on Gifts of Certain Capital Property"},
    {FORM_T1ADJ, true, "T1-ADJ", "T1 Adjustment Request"},
    {FORM_T1013, true, "T1013", "Authorizing or Cancelling a Representative"},
    {FORM_T1032, true, "T1032", "Joint Election to Split Pension Income"},
    {FORM_SCH6, true, "Schedule 6", "Canada Workers Benefit"},
    {FORM_T2205, true, "T2205", "Amounts from a Spousal or Common-Law Partner RRSP, RRIF or SPP to Include in Income"},
    {FORM_T2125, false, "T2125", "Statement of Business or Professional Activities"},
    {FORM_T2125_COMMISSION, false, "T2125 (commission)",
     "Statement of Business or Professional Activities (commission income)"},
    {FORM_SCH12, true, "Schedule 12", "Multigenerational Home Renovation Tax Credit"},
    {FORM_RC267, true, "RC267", "Employee Contributions to a United States Retirement Plan - Temporary Assignments"},
    {FORM_RC268, true, "RC268", "Employee Contributions to a United States Retirement Plan - Cross-Border Commuters"},
    {FORM_RC269, true, "RC269", "Employee Contributions to a Foreign Pension Plan or Social Security Arrangement"},
    {FORM_SCH13, true, "Schedule 13", "Employment Insurance Maternity and Parental Benefits"},
    {FORM_RC359, true, "RC359", "Tax on Excess Employees Profit Sharing Plan Amounts"},
    {FORM_T2091, true, "T2091", "Designation of a Property as a Principal Residence by an Individual"},
    {FORM_RC381, true, "RC381", "Inter-provincial Calculation for CPP and QPP Contributions and Overpayments"},
    {FORM_RC383, true, "RC383", nullptr},
    {FORM_SCH8, true, "Schedule 8 (self-employed)", "CPP Contributions on Self-Employment and Other Earnings"},
    {FORM_RETIRED_151, false, "Unused", nullptr},
    {FORM_SCH12_HOME_ACCESSIBILITY, true, "Schedule 12", "Home Accessibility Expenses"},
    {FORM_T1KS_REFILED, false, "T1KS", nullptr},
    {FORM_T1255, true, "T1255",
     "Designation of a Principal Residence by the Legal Representative of a Deceased Individual"},
    {FORM_T1KS_LASTYEAR, false, "T1KS", nullptr},
    {FORM_CLIMATE_ACTION, false, "Unused", nullptr},
    {FORM_T90, true, "T90", "Income Exempt from Tax under the Indian Act"},
    {FORM_T224, true, "T224", nullptr},
    {FORM_T225, true, "T225", nullptr},
    {FORM_T777S, true, "T777S", "Statement of Employment Expenses for Working at Home"},
    {FORM_T185, true, "T185", nullptr},
    {FORM_RC59, true, "RC59", nullptr},
    {FORM_RC59X, true, "RC59X", nullptr},
    {FORM_T1044, true, "T1044", nullptr},
    {FORM_T2043, true, "T2043", "Return of Fuel Charge Proceeds to Farmers Tax Credit"},
    {FORM_RETIRED_198, false, "Unused", nullptr},
    {FORM_T2039, true, "T2039", nullptr},
    {FORM_SCH15, true, "Schedule 15", "FHSA Contributions, Transfers and Activities"},
    {FORM_T1248_SCHD, true, "T1248 Schedule D", "Information About Your Residency Status"},
    {FORM_INSTALMENTS, true, "Instalments", "Instalment Payments"},
    {FORM_WS_D1, true, "Worksheet D1", nullptr},
    {FORM_T2048, true, "T2048", nullptr},
    {FORM_T1198, true, "T1198", "Statement of Qualifying Retroactive Lump-Sum Payment"},
};

const QHash<int, const char*>& formTitles()
{
    static const QHash<int, const char*> titles = [] {
        QHash<int, const char*> byType;
        for (const FederalFormRow& row : kFederalForms)
            byType.insert(row.type, row.title);
        return byType;
    }();
    return titles;
}

const QHash<int, const char*>& formSubjects()
{
    static const QHash<int, const char*> subjects = [] {
        QHash<int, const char*> byType;
        for (const FederalFormRow& row : kFederalForms)
            if (row.subject)
                byType.insert(row.type, row.subject);
        return byType;
    }();
    return subjects;
}

const QHash<int, const char*>& slipTitles()
{
    static const QHash<int, const char*> titles = {
        {SLIP_T4, "T4"}, {SLIP_T4A, "T4A"}, {SLIP_T4AP, "T4A(P)"}, {SLIP_T4RSP, "T4RSP"}, {SLIP_T4E, "T4E"},
        {SLIP_T4AOAS, "T4A(OAS)"}, {SLIP_T4RIF, "T4RIF"}, {SLIP_T5, "T5"}, {SLIP_T3, "T3"}, {SLIP_T5003, "T5003"},
        {SLIP_T5007, "T5007"}, {SLIP_T5013, "T5013"}, {SLIP_T4PS, "T4PS"}, {SLIP_T4ARCA, "T4A-RCA"},
        {SLIP_T5006, "T5006"}, {SLIP_RC62, "RC62"}, {SLIP_RC210, "RC210"},
        {SLIP_MBSHELTERASSIST, "MB Shelter Assistance"}, {SLIP_PRPP, "PRPP"}, {SLIP_T1204, "T1204"},
        {SLIP_NR4, "NR4"}, {SLIP_T2202, "T2202"}, {SLIP_T4FHSA, "T4FHSA"},
    };
    return titles;
}

} // namespace

namespace FormCatalog {

bool isMultipleForm(int formType) { return contains(kMultipleForms, formType); }
bool isFormSharable(int formType) { return contains(kSharableForms, formType); }
bool isSlipSharable(int slipType) { return contains(kSharableSlips, slipType); }
bool isSFDForm(int formType) { return contains(kFiledStatementForms, formType); }
bool isSelfEmploymentStatement(int formType) { return contains(kStatementForms, formType); }
bool formUsesDependants(int formType)
{
    if (contains(kFormsUsingDependants, formType))
        return true;
    const ProvinceFormRow* row = knownForm(formType);
    return row && row->usesDependants;
}

void learnProvinceForms(int province, const std::vector<ProvincialFormInfo>& forms)
{
    if (province <= 0 || province > kProvinceCount)
        return;
    std::vector<ProvinceFormRow> rows;
    for (const ProvincialFormInfo& f : forms)
        if (f.type > 0)
            rows.push_back({f.type, f.createdByDefault, f.addable, f.usesDependants, f.federalTwin, f.title, f.subject});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.type < b.type; });
    auto same = [](const ProvinceFormRow& a, const ProvinceFormRow& b) {
        return a.type == b.type && a.createdByDefault == b.createdByDefault && a.addable == b.addable
               && a.usesDependants == b.usesDependants && a.federalTwin == b.federalTwin && a.title == b.title
               && a.subject == b.subject;
    };
    // Returns worked on several threads load the same plug-in again and again:
    // rows learned already are left alone, so readers on other threads never
    // see them replaced.
    static QMutex writing;
    QMutexLocker lock(&writing);
    auto& learned = learnedProvinceForms()[province];
    if (!std::equal(learned.begin(), learned.end(), rows.begin(), rows.end(), same))
        learned = std::move(rows);
}
bool isFormExpired(int formType, int) { return contains(kExpiredForms, formType); }

int formProvince(int formType)
{
    if (formType <= 0)
        return 0;
    for (int p = 1; p <= kProvinceCount; ++p)
        for (const ProvinceFormRow& row : provinceForms(p))
            if (row.type == formType)
                return p;
    return 0;
}

const std::vector<ProvinceFormRow>& provinceForms(int province)
{
    static const std::vector<ProvinceFormRow> none;
    static const auto beforeLoading = formsBeforeLoading();
    if (!isValidProvince(province))
        return none;
    const auto& learned = learnedProvinceForms()[province];
    return learned.empty() ? beforeLoading[province] : learned;
}

int provincialSchedule2(int province) { return provincialTwin(province, FORM_SCH2); }

int provincialSchedule11(int province) { return provincialTwin(province, FORM_SCH11); }

bool wizardCreatedByDefault(int wizardType)
{
    return wizardType >= 1 && wizardType <= 6 && kWizardDefault[wizardType];
}

bool isValidProvince(int province) { return province >= 0 && province <= kProvinceCount; }

bool isProvinceSupported(int province) { return IsProvinceSupported(province); }
CString provinceName(int province) { return CString(GetProvInfo(province).name); }
CString provinceCode(int province) { return CString(GetProvInfo(province).code); }
CString pluginBaseName(int province) { return CString(GetProvInfo(province).libName); }

CString osLibraryFileName(const CString& baseName)
{
    QString name = baseName;
    getOSLibFilename(QString(), name);
    return name;
}

CString formSubject(int formType)
{
    const ProvinceFormRow* row = knownForm(formType);
    return row ? row->subject : CString();
}

CString formTitle(int formType)
{
    if (const ProvinceFormRow* row = knownForm(formType))
        if (!row->title.isEmpty())
            return row->title;
    const char* title = formTitles().value(formType, nullptr);
    return title ? CString(title) : CString(QStringLiteral("Form %1").arg(formType));
}

int federalFormTitled(const QString& title)
{
    for (const FederalFormRow& row : kFederalForms)
        if (row.type != FORM_RETIRED_2 && title == QLatin1String(row.title))
            return row.type;
    return 0;
}

CString slipTitle(int slipType)
{
    const char* title = slipTitles().value(slipType, nullptr);
    return title ? CString(title) : CString(QStringLiteral("Slip %1").arg(slipType));
}

CString formListTitle(int formType)
{
    // A provincial form's subject comes from its plug-in.
    const CString provincial = formSubject(formType);
    const char* subject = formSubjects().value(formType, nullptr);
    const CString number = formTitle(formType);
    if (!provincial.isEmpty())
        return CString(number + QStringLiteral(" - ") + provincial);
    return subject ? CString(number + QStringLiteral(" - ") + QLatin1String(subject)) : number;
}

const std::vector<int>& addableFederalForms()
{
    static const std::vector<int> forms = [] {
        std::vector<int> addable;
        for (const FederalFormRow& row : kFederalForms)
            if (row.addable)
                addable.push_back(row.type);
        return addable;
    }();
    return forms;
}

const std::vector<int>& statementForms()
{
    static const std::vector<int> forms(kStatementForms);
    return forms;
}

} // namespace FormCatalog
