#include "ValidationRecord.h"

void _STRUCT_FORM_VALIDATE_INFO::insertMsg1(const char* format, const char* argument)
{
    messages.push_back(ReviewText::fill(format, {QString::fromUtf8(argument)}));
}

void freeValidateRecords(ValidateRecordList& records)
{
    for (_STRUCT_FORM_VALIDATE_INFO* record : records)
        delete record;
    records.clear();
}

CString ReviewText::fill(const char* format, std::initializer_list<QString> arguments)
{
    const QString source = QString::fromUtf8(format);
    QString out;
    auto next = arguments.begin();
    int from = 0;
    for (int at = source.indexOf(QLatin1String("%s")); at >= 0 && next != arguments.end();
         at = source.indexOf(QLatin1String("%s"), from)) {
        out += source.mid(from, at - from);
        out += *next++;
        from = at + 2;
    }
    out += source.mid(from);
    return out;
}
