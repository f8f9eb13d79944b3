#pragma once
#include "CString.h"
#include "Fields.h"
#include "Nationforms.h"
#include <QDate>

struct NetfileGenObjParamStru;
class SFDBarcodeFixedData;

// What the self-employment statements write alike into their selected
// financial data record and their barcode record.
namespace StatementFiling {
// A share as the record files it: percent x scale (100 for hundredths,
// 10000 for ten-thousandths of a per cent), whole, zero-filled to width.
// Half a unit of the last place is added first so that 64.1 % files 6410.
NATIONFORMS_EXPORT QString filedPercent(double percent, double scale, int width);
// The street text of the business address: the address, then the city when
// there is one.
NATIONFORMS_EXPORT CString streetText(const CStringField& address, const CStringField& city);
// One partner's or co-owner's group: names and share.
NATIONFORMS_EXPORT void writePartner(NetfileGenObjParamStru& block, const CString& firstName, const CString& lastName,
                                     double percent);

// The owner's share where it is not the whole business (within the margin of
// 100 %), then the final-year mark; returns whether the business is part-owned,
// when the record lists the partners next.
NATIONFORMS_EXPORT bool writeOwnership(NetfileGenObjParamStru& block, double percentOwned, bool finalYear);

// Items 7 to 17 of a statement's barcode record.
struct BarcodeIdentity
{
    CString sin;
    CString name;
    CString address;
    CString postcode;
    QDate begin;
    QDate end;
    CString partnership;
    double ownership;
    CString taxShelter;
    int lastYear;
    CString businessNumber;
};
NATIONFORMS_EXPORT void fillBarcodeIdentity(SFDBarcodeFixedData& record, const BarcodeIdentity& identity);

// Whether the filing pass writes a barcode's free data rather than the filing document.
NATIONFORMS_EXPORT bool writesBarcode(const NetfileGenObjParamStru& block);

// A statement filed as one record: its header, its free data and its trailer.
template <class Statement> void writeRecord(Statement& s, unsigned char flags, NetfileGenObjParamStru& block)
{
    s.WriteXmlFileHeader(flags, block);
    s.WriteFreeData(flags, block);
    s.WriteXmlFileTrailer(flags, block);
}

// The statement as the filing pass asks for it: its free data alone for a
// barcode, else its whole record.
template <class Statement> void writeStatement(Statement& s, unsigned char flags, NetfileGenObjParamStru& block)
{
    if (writesBarcode(block))
        s.WriteFreeData(1, block);
    else
        s.WriteNetfile(flags, block);
}
} // namespace StatementFiling
