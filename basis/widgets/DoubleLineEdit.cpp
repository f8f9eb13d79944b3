#include "DoubleLineEdit.h"
#include "Money.h"
#include <QFocusEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <cmath>

namespace {

// What an amount box takes. One validator serves every box: each validator
// compiles its expression anew on first use, and a page has hundreds of boxes.
QValidator* amountValidator()
{
    static QPointer<QValidator> shared;
    if (!shared)
        shared = new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("^\\s*[-+]?[$]?[0-9,]*(\\.[0-9]*)?\\s*$")),
            QCoreApplication::instance());
    return shared;
}

} // namespace

DoubleLineEdit::DoubleLineEdit(QWidget* parent) : StringLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(amountValidator());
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
    return programLocale().toString(v, 'f', decimals);
}

QString DoubleLineEdit::shownText(double v, int decimals, bool count)
{
    const QString shown = format(v, decimals);
    return count ? withoutTrailingZeros(shown) : shown;
}

QString DoubleLineEdit::withoutTrailingZeros(QString figure)
{
    if (!figure.contains(QLatin1Char('.')))
        return figure;
    while (figure.endsWith(QLatin1Char('0')))
        figure.chop(1);
    if (figure.endsWith(QLatin1Char('.')))
        figure.chop(1);
    return figure;
}

void DoubleLineEdit::setValue(double v)
{
    setText(shownText(v, m_decimals, m_count));
}

double DoubleLineEdit::value(bool* ok) const
{
    return myStringToDouble(text(), ok);
}

void DoubleLineEdit::focusInEvent(QFocusEvent* e)
{
    StringLineEdit::focusInEvent(e);
    // A click places the cursor (and may drop the selection) as the button
    // goes up: the release selects again, unless the user dragged a selection.
    m_selectOnRelease = e->reason() == Qt::MouseFocusReason;
    selectAll();
}

void DoubleLineEdit::mouseReleaseEvent(QMouseEvent* e)
{
    StringLineEdit::mouseReleaseEvent(e);
    if (m_selectOnRelease && e->button() == Qt::LeftButton && !hasSelectedText())
        selectAll();
    m_selectOnRelease = false;
}
