#pragma once
#include "MyDataStream.h"
#include "Netfile.h"
#include "TaxDataForm.h"
#include <QStringList>
#include <initializer_list>

// What the suites of the federal forms read back from a form: its filing lines
// and its validation messages, as text lists to compare, and its stored record.
namespace FormChecks {

// "code=text" of each filing line the forms write, in order, into one block.
inline QStringList filed(std::initializer_list<CTaxData_Form*> forms)
{
    NetfileGenObjParamStru block;
    for (CTaxData_Form* f : forms)
        f->WriteNetfile(0, block);
    QStringList out;
    for (const auto& e : block.entries)
        out << QStringLiteral("%1=%2").arg(e.code).arg(e.text);
    return out;
}

inline QStringList filed(CTaxData_Form& form) { return filed({&form}); }

// The form's validation messages; a list saying so when the count it returns differs.
inline QStringList messagesOf(CTaxData_Form& form)
{
    std::list<CString> messages;
    const int count = form.Validate(0, messages);
    QStringList out;
    for (const CString& m : messages)
        out << m;
    return count == int(out.size()) ? out : QStringList{QStringLiteral("count differs")};
}

// The form's record as a return file of that version stores it.
inline QByteArray streamed(CTaxData_Form& form, unsigned version)
{
    QByteArray bytes;
    MyDataStream out(&bytes);
    form.Serialize(version, gSerializeKey, out);
    return bytes;
}

} // namespace FormChecks
