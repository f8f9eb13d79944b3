#pragma once
#include "CString.h"
#include <list>

// One group of review messages: those of one slip, one form, the return as a
// whole or the couple. Callers own the records they receive.
struct _STRUCT_FORM_VALIDATE_INFO
{
    enum Kind : int { KIND_FILLING = 0, KIND_SLIP = 1, KIND_FORM = 2, KIND_RETURN = 4, KIND_COUPLE = 5 };

    int kind = KIND_FILLING;
    int type = 0;  // slip type for slips, form type for forms, else 0
    int id = 0;    // the slip's or form's id in the person's list, else 0
    std::list<CString> messages;

    void insertMsg(const char* text) { messages.push_back(CString(text)); }
    // The format's one "%s" replaced by the argument; nothing else in it is interpreted.
    void insertMsg1(const char* format, const char* argument);
};

using ValidateRecordList = std::list<_STRUCT_FORM_VALIDATE_INFO*>;

// Deletes every record of the list and empties it.
void freeValidateRecords(ValidateRecordList& records);

namespace ReviewText {
// The format with each "%s" replaced, in order, by the next argument.
CString fill(const char* format, std::initializer_list<QString> arguments);
} // namespace ReviewText
