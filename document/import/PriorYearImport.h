#pragma once
#include "CString.h"

class CFamilyTaxData;

// The choices of the import options dialog, one byte each, in this order.
struct STRUCT_IMPORT_LASTYEAR_PARAM
{
    unsigned char keepNotes = 1;
    unsigned char includeSelfEmployment = 0;  // the copy-old-data answer of statement forms
    unsigned char keepFormsWithoutCarryForward = 0;  // also keeps the slips
    unsigned char copyAllOldData = 0;
    unsigned char makeCoupled = 0;
};

namespace PriorYearImport {
// Reads a prior-year return file with the return file's own checks: null with
// the reader's result (the damaged-file message shown) unless all of it was read.
CFamilyTaxData* readFile(const CString& path, int& result);
} // namespace PriorYearImport
