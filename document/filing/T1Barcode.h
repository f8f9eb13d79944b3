#pragma once
#include "FixedBarcode.h"
#include <QByteArray>

class IndividualTaxData;

// The fixed record of the T1 barcode text: 49 items, 484 characters.
class T1ReturnBarcodeFixedData : public List_FixedBarcodeItem
{
public:
    // code: the EFILE software code (item 32); text: item 34, at most 37 characters.
    T1ReturnBarcodeFixedData(const CString& code, const CString& text);
    const CString& text() const { return m_text; }

private:
    CString m_text;
};

// The T1 barcode text of a person: the fixed record, the free data of the
// person's filing fields and "-EOD". Reads the return and changes nothing.
class T1Barcode
{
public:
    explicit T1Barcode(IndividualTaxData& person) : m_person(person) {}
    // Empty without a T1.
    QByteArray text();
    void fill(T1ReturnBarcodeFixedData& record) const;

private:
    IndividualTaxData& m_person;
};
