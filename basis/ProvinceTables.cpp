#include "ProvinceTables.h"
#include <QDir>

const STRUCT_PROV_INFO Global_Provs_Info[kProvinceCount + 1] = {
    {PROV_NONE, "", "", ""},
    {PROV_AB, "AB", "Alberta", "ProvAB"},
    {PROV_BC, "BC", "British Columbia", "ProvBC"},
    {PROV_MB, "MB", "Manitoba", "ProvMB"},
    {PROV_NB, "NB", "New Brunswick", "ProvNB"},
    {PROV_NL, "NL", "Newfoundland and Labrador", "ProvNL"},
    {PROV_NS, "NS", "Nova Scotia", "ProvNS"},
    {PROV_NT, "NT", "Northwest Territories", "ProvNT"},
    {PROV_NU, "NU", "Nunavut", "ProvNU"},
    {PROV_ON, "ON", "Ontario", "ProvON"},
    {PROV_PE, "PE", "Prince Edward Island", "ProvPE"},
    {PROV_QC, "QC", "Quebec", ""},
    {PROV_SK, "SK", "Saskatchewan", "ProvSK"},
    {PROV_YT, "YT", "Yukon", "ProvYT"},
};

const STRUCT_PROV_INFO& GetProvInfo(int province)
{
    if (province < 0 || province > kProvinceCount)
        return Global_Provs_Info[0];
    return Global_Provs_Info[province];
}

ENUMTYPE_PROVINCE getProvince(const QString& code)
{
    const QString c = code.trimmed().toUpper();
    if (c.isEmpty())
        return PROV_NONE;
    for (int p = 1; p <= kProvinceCount; ++p)
        if (c == QLatin1String(Global_Provs_Info[p].code))
            return Global_Provs_Info[p].number;
    return PROV_NONE;
}

bool IsProvinceSupported(int province)
{
    return province > PROV_NONE && province <= kProvinceCount
           && *Global_Provs_Info[province].libName != '\0';
}

void getOSLibFilename(const QString& folder, QString& nameInOut)
{
#if defined(Q_OS_WIN)
    const QString file = nameInOut + QStringLiteral(".dll");
#elif defined(Q_OS_MACOS)
    const QString file = QStringLiteral("lib") + nameInOut + QStringLiteral(".dylib");
#else
    const QString file = QStringLiteral("lib") + nameInOut + QStringLiteral(".so");
#endif
    nameInOut = folder.isEmpty() ? file : QDir(folder).filePath(file);
}

// Names and identification numbers as the agency lists them.
// The Yukon calculation replaces the factor by its own rate where it applies.
const FirstNationInfo g_FirstNationInfo[] = {
    {"", "", 0.0},
    {"Carcross/Tagish", "11001", 0.95},
    {"Champagne and Aishihik", "11002", 0.95},
    {"Kluane", "11003", 0.95},
    {"Kwanlin Dun", "11004", 0.95},
    {"Little Salmon/Carmacks", "11006", 0.95},
    {"Nacho Nyak Dun", "11007", 0.95},
    {"Selkirk", "11009", 0.95},
    {"Ta'an Kw\xC3\xA4" "ch'\xC3\xA4" "n", "11010", 0.95},
    {"Teslin Tlingit", "11011", 0.95},
    {"Tr'ond\xC3\xAB" "k Hw\xC3\xAB" "ch'in", "11012", 0.95},
    {"Vuntut Gwitchin", "11013", 0.95},
};
const int g_FirstNationTotal = int(sizeof(g_FirstNationInfo) / sizeof(g_FirstNationInfo[0]));

int GetCAISFormTypeFromProv(int province)
{
    switch (province) {
    case PROV_AB:
    case PROV_ON:
    case PROV_PE:
    case PROV_SK: return FORM_T1163;
    case PROV_BC:
    case PROV_MB:
    case PROV_NB:
    case PROV_NL:
    case PROV_NS:
    case PROV_NT:
    case PROV_YT: return FORM_T1273;
    default: return 0;
    }
}
