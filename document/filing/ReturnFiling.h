#pragma once
#include "Netfile.h"

class IndividualTaxData;

// The body of the return's filing document: every form's filing fields, the
// return-level codes no single form owns, and the selected financial data
// records of the statements. The same pass in barcode mode gives the T1
// barcode's free data. It reads the return and changes nothing in it.
class ReturnFiling
{
public:
    explicit ReturnFiling(IndividualTaxData& person) : m_person(person) {}
    // All forms' fields, then the return-level codes.
    void writeFreeFormatData(unsigned char flags, NetfileGenObjParamStru& block);
    // The record count and every statement's record but the principal
    // residence designations; returns the number of records written.
    int writeStatementRecords(unsigned char flags, NetfileGenObjParamStru& block);
    // The principal residence designation records (T2091, T1255).
    int writeT2091Records(unsigned char flags, NetfileGenObjParamStru& block);

private:
    void writeReturnCodes(NetfileGenObjParamStru& block);
    int writeRecordsOf(int type, unsigned char flags, NetfileGenObjParamStru& block);
    IndividualTaxData& m_person;
};
