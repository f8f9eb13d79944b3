#pragma once
#include "Fields.h"
#include "TaxDataForm.h"
#include <functional>
#include <variant>

// A plug-in's interview record asks again for amounts and claims that forms of
// the return hold. Each record lists them in one table; the manager copies the
// answers into the forms when the interview changes and back after the last
// calculation pass.

// One answer: the record's field, and the form's type and field (by persistent
// name) that hold it in the return.
template <class Record>
struct ProvInterviewAnswer
{
    std::variant<CFloatField Record::*, CNumberField Record::*, CBoolField Record::*, CIntField Record::*> answer;
    int formType;
    const char* field;
    // Both sides are check boxes copied as ticked or not (1 or 0), not as stored.
    bool asCheck = false;
};

namespace ProvInterview {

// A form of the return by type, null when the return has none.
using FormOf = std::function<CTaxData_Form*(int type)>;

// Copies an amount, count or check box into a field of either kind, as an
// assignment of the one's value to the other does.
void copyValue(const CField& from, CField& to, bool asCheck);

} // namespace ProvInterview

// Base of an interview record whose answers forms of the return hold.
class ProvInterviewRecord : public CTaxData_Form
{
public:
    using CTaxData_Form::CTaxData_Form;
    // Each answer into its form's field; a form the return lacks is passed over.
    virtual void answersIntoReturn(const ProvInterview::FormOf& formOf) = 0;
    // Each form's field back into its answer.
    virtual void answersFromReturn(const ProvInterview::FormOf& formOf) = 0;
};

// An interview record of the class Record (derived from it), whose answers are
// the table Record::answers() returns.
template <class Record>
class ProvInterviewTable : public ProvInterviewRecord
{
public:
    using ProvInterviewRecord::ProvInterviewRecord;
    void answersIntoReturn(const ProvInterview::FormOf& formOf) override { copyAll(formOf, true); }
    void answersFromReturn(const ProvInterview::FormOf& formOf) override { copyAll(formOf, false); }

private:
    void copyAll(const ProvInterview::FormOf& formOf, bool intoReturn)
    {
        auto& self = static_cast<Record&>(*this);
        for (const ProvInterviewAnswer<Record>& row : Record::answers()) {
            CTaxData_Form* form = formOf(row.formType);
            CField* line = form ? form->findField(row.field) : nullptr;
            if (!line)
                continue;
            CField& answer = std::visit([&self](auto member) -> CField& { return self.*member; }, row.answer);
            if (intoReturn)
                ProvInterview::copyValue(answer, *line, row.asCheck);
            else
                ProvInterview::copyValue(*line, answer, row.asCheck);
        }
    }
};
