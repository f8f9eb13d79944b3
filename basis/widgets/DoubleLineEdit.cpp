#include "DoubleLineEdit.h"
#include "Money.h"
#include <QRegularExpressionValidator>
#include <cmath>

DoubleLineEdit::DoubleLineEdit(QWidget* parent) : StringLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^\\s*[-+]?[$]?[0-9,]*(\\.[0-9]*)?\\s*$")), this));
}

void DoubleLineEdit::setDecimals(int n)
{
    m_decimals = qBound(0, n, 8);
}

QString DoubleLineEdit::format(double v, int decimals)
{
    if (!std::isfinite(v))
        v = 0.0;
    // Never "-0.00".
    if (std::round(std::fabs(v) * std::pow(10.0, decimals)) == 0.0)
        v = 0.0;
    return QString::number(v, 'f', decimals);
}

void DoubleLineEdit::setValue(double v)
{
    setText(format(v, m_decimals));
}

double DoubleLineEdit::value(bool* ok) const
{
    bool number = false;
    const double v = myStringToDouble(text(), &number);
    const bool inRange = std::fabs(v) <= kMaxMagnitude;
    if (ok)
        *ok = number && inRange;
    return inRange ? v : 0.0;
}
