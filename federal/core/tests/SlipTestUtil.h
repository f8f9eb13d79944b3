#pragma once
#include "Fields.h"
#include "TaxDataForm.h"
#include <QMap>
#include <QString>
#include <QtTest>
#include <cmath>

// Values by persistent name, written as the string forms give them.
using FieldValues = QMap<QString, QString>;

inline void setValues(CTaxData_Form& form, const FieldValues& values)
{
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        CField* f = form.findField(it.key());
        QVERIFY2(f, qPrintable(QStringLiteral("no field ") + it.key()));
        QVERIFY2(f->readFromString(it.value()), qPrintable(it.key()));
    }
}

// Amounts are compared to the cent, everything else as text.
inline void checkValues(const CTaxData_Form& form, const FieldValues& expected)
{
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        CField* f = form.findField(it.key());
        QVERIFY2(f, qPrintable(QStringLiteral("no field ") + it.key()));
        CString actual;
        f->writeToString(actual);
        if (auto* amount = dynamic_cast<CFloatField*>(f)) {
            const double want = it.value().toDouble();
            QVERIFY2(std::fabs(amount->value() - want) < 0.005,
                     qPrintable(QStringLiteral("%1 is %2, expected %3")
                                    .arg(it.key(), actual, it.value())));
        } else {
            QVERIFY2(actual == it.value(), qPrintable(QStringLiteral("%1 is %2, expected %3")
                                                          .arg(it.key(), actual, it.value())));
        }
    }
}

inline QStringList toStringList(const std::list<CString>& texts)
{
    QStringList out;
    for (const CString& t : texts)
        out << t;
    return out;
}
