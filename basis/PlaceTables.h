#pragma once
#include "BasisGlobal.h"
#include "CString.h"

// Countries and US states of an address outside a return's own province
// fields (a designated property). A form stores the row number, so rows are
// never reordered or removed; new rows go last.

struct BASIS_EXPORT STRUCT_COUNTRY_INFO
{
    int number;
    const char* code;  // ISO 3166 three-letter code, empty for none
    const char* name;  // English name
};

struct BASIS_EXPORT STRUCT_STATE_INFO
{
    int number;
    const char* code;  // two-letter postal abbreviation, empty for none
    const char* name;
};

// Row 0 is none; 1 Canada, 2 United States, then the others by name.
BASIS_EXPORT extern const STRUCT_COUNTRY_INFO Global_Countries_Info[];
BASIS_EXPORT extern const int g_CountryRows;  // rows including row 0
// Row 0 is none; then the states and the District of Columbia by name.
BASIS_EXPORT extern const STRUCT_STATE_INFO Global_USStates_Info[];
BASIS_EXPORT extern const int g_USStateRows;

constexpr int kCountryCanada = 1;
constexpr int kCountryUSA = 2;

// Whether a number names a row of the table (row 0, none, does not).
inline bool isKnownCountry(int country) { return country >= 1 && country < g_CountryRows; }
inline bool isKnownUSState(int state) { return state >= 1 && state < g_USStateRows; }
// The three-letter code of a country row; empty for a number outside the table.
BASIS_EXPORT CString countryCode(int country);
// The row of a three-letter code (any case); 0 when the table has no such code.
BASIS_EXPORT int countryOfCode(const QString& code);
// The two-letter code of a state row; empty for a number outside the table.
BASIS_EXPORT CString usStateCode(int state);

// The short name of a province (country 1) or state (country 2); empty for
// any other country or a number outside its table.
BASIS_EXPORT void setProvValueToShortName(int country, int province, CString& shortName);
