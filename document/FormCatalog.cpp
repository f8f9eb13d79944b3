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
constexpr std::initializer_list<int> kSharableSlips = {SLIP_T5, SLIP_T3, SLIP_T5003, 13};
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
    {0, 0, 0},
    {45, 47, 48},    // AB
    {41, 43, 44},    // BC
    {60, 90, 91},    // MB
    {62, 94, 95},    // NB
    {63, 64, 65},    // NL
    {70, 72, 73},    // NS
    {66, 68, 69},    // NT
    {74, 76, 77},    // NU
    {24, 26, 27},    // ON
    {78, 79, 80},    // PE
    {0, 0, 0},       // QC: no plug-in
    {81, 82, 83},    // SK
    {84, 110, 111},  // YT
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
            table[p].push_back({n.schedule11, false, false, false, 11, CString(), CString()});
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

const QHash<int, const char*>& formTitles()
{
    static const QHash<int, const char*> titles = {
        {1, "T1 General"}, {2, "Unused"}, {3, "Schedule 2"}, {4, "Schedule 3"}, {5, "Unused"},
        {6, "Schedule 5"}, {7, "Schedule 7"}, {8, "Schedule 8"}, {9, "Schedule 9"},
        {10, "Schedule 10"}, {11, "Schedule 11"}, {12, "T776"}, {13, "T778"}, {14, "T929"},
        {15, "T1163"}, {17, "T1172"}, {18, "T1212"}, {20, "T2038(IND)"}, {21, "T2042"},
        {23, "T2204"}, {28, "GST370"}, {29, "T1206"}, {30, "T626"}, {31, "T691"},
        {32, "T936"}, {35, "T2209"}, {37, "T2017"}, {38, "T5013"}, {39, "T1-A"},
        {40, "T657"}, {49, "T2222"}, {51, "T2121"}, {52, "T1-DD"}, {53, "RC71"},
        {55, "T5004"}, {57, "CPT20"}, {59, "T777"}, {89, "T1219"}, {92, "TL2"},
        {93, "T1KS"}, {96, "T183"}, {97, "T1153"}, {101, "T1135"}, {102, "T1-M"},
        {103, "T1223"}, {105, "T746"}, {107, "T1229"}, {113, "T1170"}, {116, "T1-ADJ"},
        {117, "T1013"}, {118, "T1032"}, {119, "Schedule 6"}, {124, "T2205"},
        {125, "T2125"}, {131, "T2125 (commission)"}, {133, "Schedule 12"},
        {136, "RC267"}, {137, "RC268"}, {138, "RC269"}, {139, "Schedule 13"},
        {145, "RC359"}, {147, "T2091"}, {148, "RC381"}, {149, "RC383"},
        {150, "Schedule 8 (self-employed)"}, {151, "Unused"}, {157, "Schedule 12"},
        {159, "T1KS"}, {160, "T1255"}, {165, "T1KS"}, {166, "Unused"}, {171, "T90"},
        {173, "T224"}, {174, "T225"}, {179, "T777S"}, {181, "T185"}, {184, "RC59"},
        {185, "RC59X"}, {186, "T1044"}, {193, "T2043"}, {198, "Unused"}, {199, "T2039"},
        {205, "Schedule 15"}, {207, "T1248 Schedule D"}, {209, "Instalments"},
        {210, "Worksheet D1"}, {212, "T2048"}, {213, "T1198"},
        {45, "AB428"}, {81, "SK428"},
    };
    return titles;
}

const QHash<int, const char*>& slipTitles()
{
    static const QHash<int, const char*> titles = {
        {1, "T4"}, {2, "T4A"}, {3, "T4A(P)"}, {4, "T4RSP"}, {5, "T4E"}, {6, "T4A(OAS)"},
        {7, "T4RIF"}, {8, "T5"}, {9, "T3"}, {10, "T5003"}, {11, "T5007"}, {13, "T5013"},
        {14, "T4PS"}, {15, "T4A-RCA"}, {16, "T5006"}, {17, "RC62"}, {18, "RC210"},
        {21, "MB Shelter Assistance"}, {22, "PRPP"}, {23, "T1204"}, {24, "NR4"},
        {25, "T2202"}, {26, "T4FHSA"},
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

int provincialSchedule11(int province) { return provincialTwin(province, 11); }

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

CString slipTitle(int slipType)
{
    const char* title = slipTitles().value(slipType, nullptr);
    return title ? CString(title) : CString(QStringLiteral("Slip %1").arg(slipType));
}

const std::vector<int>& addableFederalForms()
{
    // Forms the user adds by hand; the T1, the return summary, Schedule 10, the
    // retired placeholders, the Schedule 8 of earlier years (kept only for the
    // returns that hold one; Schedule 8 is form 150), T626 (its credit ended
    // after 2015) and the statements (listed separately) are not here.
    static const std::vector<int> forms = {
        3, 4, 6, 7, 9, 11, 13, 14, 17, 18, 20, 23, 28, 29, 31, 32, 35, 37, 38, 39,
        40, 49, 52, 53, 55, 57, 59, 89, 92, 96, 97, 101, 102, 103, 105, 107, 113, 116,
        117, 118, 119, 124, 133, 136, 137, 138, 139, 145, 147, 148, 149, 150, 157, 160,
        171, 173, 174, 179, 181, 184, 185, 186, 193, 199, 205, 207, 209, 210, 212, 213};
    return forms;
}

const std::vector<int>& statementForms()
{
    static const std::vector<int> forms(kStatementForms);
    return forms;
}

} // namespace FormCatalog
