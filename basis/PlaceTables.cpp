#include "PlaceTables.h"
#include "ProvinceTables.h"

const STRUCT_COUNTRY_INFO Global_Countries_Info[] = {
    {0, "", ""},
    {1, "CAN", "Canada"},
    {2, "USA", "United States"},
    {3, "ALB", "Albania"},
    {4, "DZA", "Algeria"},
    {5, "ARG", "Argentina"},
    {6, "ARM", "Armenia"},
    {7, "AUS", "Australia"},
    {8, "AUT", "Austria"},
    {9, "BHS", "Bahamas"},
    {10, "BGD", "Bangladesh"},
    {11, "BRB", "Barbados"},
    {12, "BEL", "Belgium"},
    {13, "BLZ", "Belize"},
    {14, "BMU", "Bermuda"},
    {15, "BOL", "Bolivia"},
    {16, "BRA", "Brazil"},
    {17, "BGR", "Bulgaria"},
    {18, "CHL", "Chile"},
    {19, "CHN", "China"},
    {20, "COL", "Colombia"},
    {21, "CRI", "Costa Rica"},
    {22, "HRV", "Croatia"},
    {23, "CUB", "Cuba"},
    {24, "CYP", "Cyprus"},
    {25, "CZE", "Czechia"},
    {26, "DNK", "Denmark"},
    {27, "DOM", "Dominican Republic"},
    {28, "ECU", "Ecuador"},
    {29, "EGY", "Egypt"},
    {30, "SLV", "El Salvador"},
    {31, "EST", "Estonia"},
    {32, "ETH", "Ethiopia"},
    {33, "FIN", "Finland"},
    {34, "FRA", "France"},
    {35, "DEU", "Germany"},
    {36, "GHA", "Ghana"},
    {37, "GRC", "Greece"},
    {38, "GTM", "Guatemala"},
    {39, "GUY", "Guyana"},
    {40, "HTI", "Haiti"},
    {41, "HND", "Honduras"},
    {42, "HKG", "Hong Kong"},
    {43, "HUN", "Hungary"},
    {44, "ISL", "Iceland"},
    {45, "IND", "India"},
    {46, "IDN", "Indonesia"},
    {47, "IRN", "Iran"},
    {48, "IRL", "Ireland"},
    {49, "ISR", "Israel"},
    {50, "ITA", "Italy"},
    {51, "JAM", "Jamaica"},
    {52, "JPN", "Japan"},
    {53, "JOR", "Jordan"},
    {54, "KEN", "Kenya"},
    {55, "KOR", "Korea, Republic of"},
    {56, "LVA", "Latvia"},
    {57, "LBN", "Lebanon"},
    {58, "LTU", "Lithuania"},
    {59, "LUX", "Luxembourg"},
    {60, "MYS", "Malaysia"},
    {61, "MLT", "Malta"},
    {62, "MEX", "Mexico"},
    {63, "MAR", "Morocco"},
    {64, "NLD", "Netherlands"},
    {65, "NZL", "New Zealand"},
    {66, "NIC", "Nicaragua"},
    {67, "NGA", "Nigeria"},
    {68, "NOR", "Norway"},
    {69, "PAK", "Pakistan"},
    {70, "PAN", "Panama"},
    {71, "PER", "Peru"},
    {72, "PHL", "Philippines"},
    {73, "POL", "Poland"},
    {74, "PRT", "Portugal"},
    {75, "ROU", "Romania"},
    {76, "RUS", "Russia"},
    {77, "SAU", "Saudi Arabia"},
    {78, "SEN", "Senegal"},
    {79, "SRB", "Serbia"},
    {80, "SGP", "Singapore"},
    {81, "SVK", "Slovakia"},
    {82, "SVN", "Slovenia"},
    {83, "ZAF", "South Africa"},
    {84, "ESP", "Spain"},
    {85, "LKA", "Sri Lanka"},
    {86, "SWE", "Sweden"},
    {87, "CHE", "Switzerland"},
    {88, "TWN", "Taiwan"},
    {89, "TZA", "Tanzania"},
    {90, "THA", "Thailand"},
    {91, "TTO", "Trinidad and Tobago"},
    {92, "TUN", "Tunisia"},
    {93, "TUR", "Türkiye"},
    {94, "UKR", "Ukraine"},
    {95, "ARE", "United Arab Emirates"},
    {96, "GBR", "United Kingdom"},
    {97, "URY", "Uruguay"},
    {98, "VEN", "Venezuela"},
    {99, "VNM", "Viet Nam"},
};
const int g_CountryRows = int(sizeof(Global_Countries_Info) / sizeof(Global_Countries_Info[0]));

const STRUCT_STATE_INFO Global_USStates_Info[] = {
    {0, "", ""},
    {1, "AL", "Alabama"},       {2, "AK", "Alaska"},          {3, "AZ", "Arizona"},
    {4, "AR", "Arkansas"},      {5, "CA", "California"},      {6, "CO", "Colorado"},
    {7, "CT", "Connecticut"},   {8, "DE", "Delaware"},        {9, "DC", "District of Columbia"},
    {10, "FL", "Florida"},      {11, "GA", "Georgia"},        {12, "HI", "Hawaii"},
    {13, "ID", "Idaho"},        {14, "IL", "Illinois"},       {15, "IN", "Indiana"},
    {16, "IA", "Iowa"},         {17, "KS", "Kansas"},         {18, "KY", "Kentucky"},
    {19, "LA", "Louisiana"},    {20, "ME", "Maine"},          {21, "MD", "Maryland"},
    {22, "MA", "Massachusetts"}, {23, "MI", "Michigan"},      {24, "MN", "Minnesota"},
    {25, "MS", "Mississippi"},  {26, "MO", "Missouri"},       {27, "MT", "Montana"},
    {28, "NE", "Nebraska"},     {29, "NV", "Nevada"},         {30, "NH", "New Hampshire"},
    {31, "NJ", "New Jersey"},   {32, "NM", "New Mexico"},     {33, "NY", "New York"},
    {34, "NC", "North Carolina"}, {35, "ND", "North Dakota"}, {36, "OH", "Ohio"},
    {37, "OK", "Oklahoma"},     {38, "OR", "Oregon"},         {39, "PA", "Pennsylvania"},
    {40, "RI", "Rhode Island"}, {41, "SC", "South Carolina"}, {42, "SD", "South Dakota"},
    {43, "TN", "Tennessee"},    {44, "TX", "Texas"},          {45, "UT", "Utah"},
    {46, "VT", "Vermont"},      {47, "VA", "Virginia"},       {48, "WA", "Washington"},
    {49, "WV", "West Virginia"}, {50, "WI", "Wisconsin"},     {51, "WY", "Wyoming"},
};
const int g_USStateRows = int(sizeof(Global_USStates_Info) / sizeof(Global_USStates_Info[0]));

CString countryCode(int country)
{
    return isKnownCountry(country) ? QString::fromLatin1(Global_Countries_Info[country].code) : QString();
}

int countryOfCode(const QString& code)
{
    const QString c = code.trimmed().toUpper();
    for (int n = 1; n < g_CountryRows; ++n)
        if (c == QLatin1String(Global_Countries_Info[n].code))
            return n;
    return 0;
}

CString usStateCode(int state)
{
    return isKnownUSState(state) ? QString::fromLatin1(Global_USStates_Info[state].code) : QString();
}

void setProvValueToShortName(int country, int province, CString& shortName)
{
    if (country == kCountryCanada && isCanProvince(province))
        shortName = QString::fromLatin1(GetProvInfo(province).code);
    else if (country == kCountryUSA)
        shortName = usStateCode(province);
    else
        shortName = QString();
}
