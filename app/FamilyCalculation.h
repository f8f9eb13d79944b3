#pragma once
#include <QString>

class CFamilyTaxData;

// Calculates the whole family (both spouses, every form). False, with the
// reason, when the calculation failed; the document is then not to be trusted.
// The one place the program calculates a return: opening, creating, saving and
// the result report all come here.
bool calculateFamily(CFamilyTaxData& family, QString* error = nullptr);
