#pragma once
#include "BasisGlobal.h"
#include "CString.h"
#include <map>
#include <vector>

class CFloatField;

// The writer context into which every form writes its filing fields.
// Each entry is a numbered filing code, its text and, for the barcode's free
// data, its kind and value; in XML mode each entry also appends one line
// "<code>text</code>" to xml.
struct BASIS_EXPORT NetfileGenObjParamStru
{
    enum Kind { Dollars = 1, DollarsAndCents = 2, Numeric = 3, Text = 4 };
    struct Entry
    {
        int code;
        CString text;
        int kind = Text;
        double value = 0.0;  // the filed amount for the amount kinds
    };
    bool xmlMode = false;
    // Set while the 2D barcode's free data is built rather than a filing.
    bool barcodeData = false;
    std::vector<Entry> entries;
    // Codes whose value no filing format can carry (not finite, or beyond the
    // largest amount): nothing was written for them, and the return cannot
    // be filed as it stands.
    std::vector<int> unfilable;
    CString xml;

    void add(int code, const CString& text, int kind = Text, double value = 0.0);
    // The text written for a code, empty when it was not written.
    CString valueOf(int code) const;
    bool has(int code) const;
    // For a form filed once per copy (T2209, one per country): the copy's index
    // in this run, 0 for the first copy of the type; each call counts one copy.
    int nextCopyIndex(int formType) { return copies[formType]++; }

    std::map<int, int> copies;
};

// A value that is not finite or lies beyond the largest amount (kMaxAmount)
// is never converted: the writers leave its code out and list it in
// unfilable.
// Amounts are filed as whole dollars, the cents dropped (cut toward zero), or
// as dollars and cents with two decimals, rounded half away from zero; no
// thousands separators. An amount of less than one dollar is not written by the
// plain whole-dollar writers; the IFZEROTHENONE writers then write "1" instead of
// nothing when the amount is positive, so that a real amount is never filed as
// missing.
BASIS_EXPORT void NETFILE_DOLLAR_FIELD_Func(int code, const CFloatField& field, NetfileGenObjParamStru& block);
BASIS_EXPORT void NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(int code, const CFloatField& field, NetfileGenObjParamStru& block);
BASIS_EXPORT void NETFILE_DOLLAR_VALUE_Func(int code, double value, NetfileGenObjParamStru& block);
BASIS_EXPORT void NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(int code, double value, NetfileGenObjParamStru& block);
BASIS_EXPORT void NETFILE_DOLLARCENT_VALUE_Func(int code, double value, NetfileGenObjParamStru& block);
// A number written as given (integers without decimals, others with two); zero is not written.
BASIS_EXPORT void NETFILE_NUMERIC_VALUE_Func(int code, double value, NetfileGenObjParamStru& block);
// Text cut to width characters; empty text is not written.
BASIS_EXPORT void NETFILE_STRING_VALUE_Func(int code, int width, const CString& text, NetfileGenObjParamStru& block);

// Elements of a filing XML record around the coded lines. Element names are the
// program's own; the text is user text and is escaped (characters XML cannot
// carry are dropped). Each appends one line to block.xml.
BASIS_EXPORT void writeXMLOpenTagString(NetfileGenObjParamStru& block, const char* element);
BASIS_EXPORT void writeXMLString(NetfileGenObjParamStru& block, const char* element, const CString& text);
BASIS_EXPORT void writeXMLCloseTagString(NetfileGenObjParamStru& block, const char* element);

// Short names for the writers, so that each filing line of a form reads as one row.
class NetfileLines
{
public:
    explicit NetfileLines(NetfileGenObjParamStru& block) : b(block) {}
    void D(int code, const CFloatField& f) { NETFILE_DOLLAR_FIELD_Func(code, f, b); }
    void DZ(int code, const CFloatField& f) { NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(code, f, b); }
    void DV(int code, double v) { NETFILE_DOLLAR_VALUE_Func(code, v, b); }
    void DVZ(int code, double v) { NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(code, v, b); }
    void C(int code, double v) { NETFILE_DOLLARCENT_VALUE_Func(code, v, b); }
    void N(int code, double v) { NETFILE_NUMERIC_VALUE_Func(code, v, b); }
    void S(int code, const CString& text, int width = 0) { NETFILE_STRING_VALUE_Func(code, width, text, b); }

private:
    NetfileGenObjParamStru& b;
};

// The barcode's free data: every code written, in ascending code order (the
// last value written for a code), as code and value joined by "-". Dollars
// are cut to whole dollars, dollars and cents are written as cents rounded
// half away from zero (19.99 gives 1999); a negative amount has "&" between
// code and amount. The callers append "-EOD".
BASIS_EXPORT QByteArray renderFreeData(const NetfileGenObjParamStru& block);
