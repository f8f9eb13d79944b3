#pragma once
#include <QString>

class CFamilyTaxData;

// Calculates the whole family (both spouses, every form). False, with the
// reason, when the calculation failed; the document is then not to be trusted.
// The one place a whole return is calculated: the program (opening, creating,
// saving, the result report), tests and tools, without linking the program.
bool calculateFamily(CFamilyTaxData& family, QString* error = nullptr);
