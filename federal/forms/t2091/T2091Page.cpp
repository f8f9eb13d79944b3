#include "T2091Page.h"
#include "DoubleLineEdit.h"
#include "PageTables.h"
#include "PageWidgets.h"
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Grid columns: caption, line number, the inner and the outer box.
constexpr int kCaption = 0;
constexpr int kNumber = 1;
constexpr int kInner = 2;
constexpr int kOuter = 3;
constexpr int kColumns = 4;
constexpr int kAmountWidth = 116;
constexpr int kBoxHeight = 25;
} // namespace

using PageWidgets::ruleLine;

QString t2091LineBadge(const QString& number)
{
    return QStringLiteral("<span style=\"color:#ffffff; background:#000000;\">&nbsp;%1&nbsp;</span>").arg(number);
}

T2091Page::T2091Page(int tab, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(tab, form, parent) {}

QString T2091Page::tr2(const char* text) const
{
    return QCoreApplication::translate(metaObject()->className(), text);
}

void T2091Page::begin(const char* className)
{
    setObjectName(QString::fromLatin1(className));
    setWindowTitle(QString::fromLatin1(className));
    auto* outer = new QVBoxLayout(this);
    m_grid = new QGridLayout();
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setColumnStretch(kCaption, 1);
    m_grid->setColumnMinimumWidth(kNumber, 36);
    m_grid->setColumnMinimumWidth(kInner, kAmountWidth + 20);
    m_grid->setColumnMinimumWidth(kOuter, kAmountWidth + 20);
    outer->addLayout(m_grid);
    outer->addStretch(1);
    m_grid->addWidget(ruleLine(this), m_row++, 0, 1, kColumns);
}

QLabel* T2091Page::label(const QString& text)
{
    auto* l = new QLabel(text, this);
    l->setWordWrap(true);
    return l;
}

void T2091Page::heading(const QString& text)
{
    QLabel* title = label(text);
    QFont big = title->font();
    big.setPointSize(12);
    big.setBold(true);
    title->setFont(big);
    m_grid->setRowMinimumHeight(m_row++, 8);
    m_grid->addWidget(title, m_row++, 0, 1, kColumns);
}

void T2091Page::note(const QString& text)
{
    QLabel* l = label(text);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    m_grid->addWidget(l, m_row++, 0, 1, kColumns);
}

void T2091Page::addRow(QWidget* w) { m_grid->addWidget(w, m_row++, 0, 1, kColumns); }

QWidget* T2091Page::amountBox(const QString& name, Kind kind, const char* source)
{
    auto* box = new DoubleLineEdit(this);
    box->setObjectName(name);
    box->setMinimumSize(kAmountWidth, kBoxHeight);
    box->setMaximumWidth(kAmountWidth + 40);
    // Counts of years or months show whole numbers.
    if (kind == Years || kind == CalculatedYears)
        box->setDecimals(0);
    if (kind == CalculatedAmount || kind == CalculatedYears) {
        // Tab leaves a calculated box out; a click still reaches it.
        box->setFocusPolicy(Qt::ClickFocus);
        PageTables::setCalculated(*this, name, source ? tr2(source) : QString());
    }
    return box;
}

void T2091Page::lines(const std::vector<Line>& rows)
{
    for (const Line& r : rows) {
        m_grid->addWidget(label(tr2(r.caption)), m_row, kCaption);
        if (r.number && *r.number) {
            QLabel* n = label(t2091LineBadge(QString::fromLatin1(r.number)));
            n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->addWidget(n, m_row, kNumber);
        }
        m_grid->addWidget(amountBox(QString::fromLatin1(r.field), r.kind, r.source), m_row, r.inner ? kInner : kOuter);
        if (r.copy) {
            // Only shows the step's result where the form carries it.
            QWidget* copy = amountBox(QString::fromLatin1(r.copy), r.kind, r.source);
            copy->setEnabled(false);
            m_grid->addWidget(copy, m_row, kOuter);
        }
        ++m_row;
    }
}

void T2091Page::end() { m_grid->addWidget(ruleLine(this), m_row++, 0, 1, kColumns); }
