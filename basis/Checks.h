#pragma once
#include "BasisGlobal.h"
#include "CString.h"
#include "TaxTypes.h"
#include <QSet>
#include <list>
#include <set>

// Input checks shared by every form's validation. Texts given as char const* are
// the field's text as UTF-8. Each returns true when the text is acceptable.

// Nine digits, nothing else, passing the check-digit test; nine zeros fail.
BASIS_EXPORT bool CheckSIN(const char* sin, CString* reason = nullptr);
inline bool CheckSIN(const QString& sin) { return CheckSIN(sin.toUtf8().constData()); }

// The nine digits of a S.I.N. written with or without blanks or dashes
// ("046 454 286", "046-454-286"); empty for any other text (a digit too many
// or too few, a letter). Nothing is ever cut to make nine digits.
BASIS_EXPORT QString SinDigits(const QString& text);

// A person's name: blank, or letters with single inner blanks, hyphens and
// apostrophes, starting and ending with a letter.
BASIS_EXPORT bool CheckName(const char* name);
BASIS_EXPORT bool CheckSpouseName(const char* name);

// Canadian postal code "A1A 1A1": letter, digit, letter, one blank, digit,
// letter, digit; letters never used in postal codes fail.
BASIS_EXPORT bool CheckCAPostCode(const char* postcode);
// The postal code reduced to its letters and digits, in capitals ("k1a 0b1" -> "K1A0B1").
BASIS_EXPORT CString GetRawPostcode(const CString& postcode);

// The raw form of a Canadian postal code ("k1a 0b1" and "K1A0B1" give
// "K1A0B1"); empty when the code is not a valid Canadian one.
BASIS_EXPORT CString GetCARawPostcode(const CString& postcode);
// The digits of a US ZIP code ("12345", "12345-6789" gives "123456789");
// empty when the code is not five or nine digits.
BASIS_EXPORT CString GetUSRawPostcode(const CString& postcode);
// A postal code of another country: blank, or up to ten letters, digits,
// blanks and hyphens starting with a letter or digit.
BASIS_EXPORT bool CheckForeignPostcode(const CString& postcode);
// Checks an address outside the return's own address fields (country and
// province or state as row numbers of PlaceTables.h). For each part that is
// empty or invalid it appends format (with "%s" for the part's name, then for
// place) to messages; returns the number appended and adds it to count.
BASIS_EXPORT int validateAddr2(int& count, std::list<CString>& messages, const CString& addr1, const CString& addr2,
                               const CString& city, int province, int country, const CString& postcode,
                               const char* format, const char* place);

// An address line: blank, or a text that starts and ends with a letter or digit
// and holds no reserved character.
BASIS_EXPORT bool CheckAddress(CString& address);
// The care-of line: the same rule as an address line.
BASIS_EXPORT bool CheckAddrCO(CString& careOf);
// A city name: blank, or letters, digits, blanks, hyphens, apostrophes and
// periods, starting and ending with a letter or digit.
BASIS_EXPORT bool CheckCityName(const CString& city);

// A well-formed e-mail address (local part, "@", a dotted domain).
BASIS_EXPORT bool checkEmail(const char* email);

// Only the digits 0 to 9; an empty text passes when emptyPasses is set.
BASIS_EXPORT bool isNumericStr(const CString& text, bool emptyPasses);

// Whether a phone text holds a number (an untouched "(000)-0000000" holds none).
BASIS_EXPORT bool ChkPhoneStrHasSomething(const CString& phone);
// The digits of a phone text; with dropCountryCode a leading 1 of an
// eleven-digit number is dropped.
BASIS_EXPORT CString GetRawPhoneStr(const CString& phone, bool dropCountryCode);
// A North American number: ten digits once the country code is dropped (with
// dropCountryCode), and nothing in the text but digits, blanks and ( ) - . +
BASIS_EXPORT bool CheckPhoneFlatEditNumber(const CString& phone, bool dropCountryCode);

// Business number "123456789RT0001": nine digits, "RT", four digits.
BASIS_EXPORT bool CheckGSTAccountNumber(const CString& number);
// Tax shelter number "TS999999".
BASIS_EXPORT bool CheckTaxShelterNumber(const CString& number);
// Partnership number: nine digits.
BASIS_EXPORT bool CheckPartnershipNumber(const CString& number);
// Whether text holds at least one character of chars.
BASIS_EXPORT bool StringHasChars(const CString& text, const char* chars);
// False when values holds the same text twice (texts found in ignored, and
// blank texts, do not count).
BASIS_EXPORT bool CheckIfAllSomeStringsAreSame(std::list<CString>& values, std::list<CString>& ignored);

// ASCII letter.
BASIS_EXPORT bool isAlphabetic(char c);
// Collapses every run of blanks to one blank (the ends are left as they are).
BASIS_EXPORT CString& removeContinuousSpace(CString& text);

// Reads a text file (a resource path works too) and keeps the number that starts
// each line, after leading blanks and tabs, as text; other lines add nothing.
// False when the file cannot be read.
BASIS_EXPORT bool ReadNumberFromLineBeginIntoAList(const QString& path, QSet<QString>& numbers);
BASIS_EXPORT bool ReadNumberFromLineBeginIntoAList(const QString& path, std::set<CString>& numbers);

// Which province a postal code belongs to, by its first three characters.
class BASIS_EXPORT CPostCodeInfo
{
public:
    static CPostCodeInfo* GetInstance();
    // True when the code's forward sortation area lies in the province. With no
    // province chosen there is nothing to contradict: true. A code too short or
    // starting with a letter no province uses: false.
    static bool IsPostCodeFromProv(const char* postcode, ENUMTYPE_PROVINCE province);
    // The one province whose codes start like this one; none when no province
    // uses the start or it does not tell two apart ("X" alone).
    static ENUMTYPE_PROVINCE ProvFromPostCode(const char* postcode);
};
