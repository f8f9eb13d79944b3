#pragma once
#include "CString.h"

class IndividualTaxData;
class TaxData_T1New;

// The T1 return document sent inside the EFILE request: the identification
// parts from the templates under ":/net/net/", the forms' filing fields, the
// return-level codes and the selected financial data records.
// Building it reads the return and changes nothing in it.
class ReturnXml
{
public:
    explicit ReturnXml(IndividualTaxData& person);
    // Appends the whole document; nothing when the person has no T1.
    void build(CString& xml, unsigned char flags);

    // The parts, each appended to out.
    void part1(CString& out);
    void deceasedPart(CString& out);
    void bankruptcyPart(CString& out);
    void endPart(CString& out);
    void mailingAddress(CString& out) const;
    void spouseData(CString& out) const;

private:
    IndividualTaxData& m_person;
    TaxData_T1New* m_t1;
};
