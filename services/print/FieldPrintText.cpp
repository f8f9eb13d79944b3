#include "FieldPrintText.h"
#include "DoubleLineEdit.h"
#include "Fields.h"
#include <QRegularExpression>

namespace FieldPrintText {

QString amount(double value, int kind, bool holdsCents, int decimals)
{
    if (kind == FIELD_KIND_PERCENT)
        return DoubleLineEdit::format(value, decimals) + QStringLiteral(" %");
    if (holdsCents)
        return DoubleLineEdit::format(value, decimals);
    // A rate or count keeps the digits it has: 0.2050 prints 0.205, 365.0000 prints 365.
    return DoubleLineEdit::withoutTrailingZeros(DoubleLineEdit::format(value, 4));
}

QString of(const CField& field)
{
    switch (field.GetType()) {
    case FIELD_KIND_FLOAT:
    case FIELD_KIND_PERCENT: {
        const auto& f = static_cast<const CFloatField&>(field);
        return f.value() == 0.0 ? QString() : amount(f.value(), field.GetType(), f.holdsCents());
    }
    case FIELD_KIND_BOOL:
        return static_cast<const CBoolField&>(field).isChecked() ? QStringLiteral("Yes") : QString();
    case FIELD_KIND_INT: {
        const int v = static_cast<const CIntField&>(field).value();
        return v < 0 ? QString() : QString::number(v);
    }
    case FIELD_KIND_DATE: {
        const QDate& d = static_cast<const CDateField&>(field).date();
        return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QString();
    }
    case FIELD_KIND_DATETIME: {
        const QDateTime& d = static_cast<const CDateTimeField&>(field).dateTime();
        return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd hh:mm")) : QString();
    }
    case FIELD_KIND_STRING: {
        const QString text = static_cast<const CStringField&>(field).str().trimmed();
        return isBlankText(text) ? QString() : text;
    }
    default:
        return QString();
    }
}

bool isBlankText(const QString& text)
{
    for (const QChar c : text)
        if (c.isLetter() || (c.isDigit() && c != QLatin1Char('0')))
            return false;
    return true;
}

bool holdsSin(const QString& fieldName)
{
    static const QRegularExpression words(QStringLiteral("[A-Z]+(?![a-z])|[A-Z]?[a-z]+"));
    auto it = words.globalMatch(fieldName);
    while (it.hasNext())
        if (it.next().captured().compare(QLatin1String("sin"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool holdsSin(const CField& field)
{
    return holdsSin(QString(field.name())) || dynamic_cast<const CSinBearingStringField*>(&field) != nullptr;
}

}
