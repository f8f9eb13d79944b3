#pragma once
#include "CString.h"
#include <list>

class CTaxData_Form;

// British Columbia's own credit forms are for a person resident in British
// Columbia at the end of the year: appends the message when the form's main
// tax province is another, and returns the number of messages appended.
int checkBritishColumbiaResidence(const CTaxData_Form& form, std::list<CString>& messages);
