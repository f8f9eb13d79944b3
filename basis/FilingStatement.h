#pragma once
#include "CString.h"

struct NetfileGenObjParamStru;
class SFDBarcodeFixedData;

// What a form filed as selected financial data (a business, rental, farming,
// fishing or employment-expense statement, a principal residence designation)
// adds to the filing pass. The statement forms derive from it beside
// CTaxData_Form; the return's filing document and barcode find them by form
// type (ReturnFiling, BarcodeSection) and ask each for its statements.
class FilingStatement
{
public:
    virtual ~FilingStatement() = default;
    // Statements the form files: one, or one per counted partnership.
    virtual int statementCount() const { return 1; }
    // Statements that get a barcode text (all of them unless the form says).
    virtual int barcodeStatementCount() const { return statementCount(); }
    // Statement k's filing fields: the record body in the filing document and,
    // with the block in barcode mode, the free data of barcode statement k.
    virtual void writeStatement(int k, unsigned char flags, NetfileGenObjParamStru& block) = 0;
    // Statement k's fixed barcode record, items 3 to 33 (the caller sets the
    // sequence number); taxpayerSin is the T1's.
    virtual void fillBarcodeRecord(int k, SFDBarcodeFixedData& record, const CString& taxpayerSin) const = 0;
};
