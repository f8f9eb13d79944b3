#pragma once
#include "Netfile.h"
#include "TaxDataForm.h"
#include <QStringList>

// The filing fields a form writes, as "code=text" in the order written.
inline QStringList filingOf(CTaxData_Form& form)
{
    NetfileGenObjParamStru block;
    form.WriteNetfile(0, block);
    QStringList out;
    for (const auto& e : block.entries)
        out << QStringLiteral("%1=%2").arg(e.code).arg(e.text);
    return out;
}
