#include "LineWorksheetPage.h"
#include "Money.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "UnderlineLabel.h"
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>

namespace {
QString tr(const char* text) { return QCoreApplication::translate("LineWorksheetPage", text); }

// A row's caption, with the figure it names written in whole dollars with commas.
QString captionOf(const LineWorksheetPage::Row& row)
{
    const QString text = tr(row.caption);
    return text.contains(QLatin1String("%1"))
        ? text.arg(programLocale().toString(row.figure, 'f', 0))
        : text;
}

const char* const kFromSlipsHint = QT_TRANSLATE_NOOP(
    "LineWorksheetPage", "Filled in by the calculation from your slips and forms; change it there.");
const char* const kTotalHint = QT_TRANSLATE_NOOP("LineWorksheetPage", "Calculated from the lines above.");

QWidget* amountBox(QWidget* parent, bool shown, const char* hint)
{
    auto* box = new DoubleLineEdit(parent);
    box->setMinimumSize(116, 25);
    box->setMaximumSize(136, 25);
    if (shown) {
        box->setEnabled(false);
        box->setFocusPolicy(Qt::NoFocus);
        box->setToolTip(tr(hint));
    }
    return box;
}

QWidget* textBox(QWidget* parent, bool shown)
{
    auto* box = new StringLineEdit(parent);
    box->setMinimumSize(240, 25);
    if (shown) {
        box->setEnabled(false);
        box->setToolTip(tr(kFromSlipsHint));
    }
    return box;
}

QWidget* yesNo(QWidget* parent, const char* field)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    const char* answers[] = {QT_TRANSLATE_NOOP("LineWorksheetPage", "Yes"),
                             QT_TRANSLATE_NOOP("LineWorksheetPage", "No")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(tr(answers[i]), holder);
        b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(field)).arg(i));
        row->addWidget(b);
    }
    return holder;
}
} // namespace

LineWorksheetPage::LineWorksheetPage(CWSBaseData* record, CTaxData_Form* form, QWidget* parent, const char* name,
                                     const char* heading, std::initializer_list<Row> rows)
    : PpgWizardPage(record, form, parent)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(QLatin1String(name));
    auto* grid = new QGridLayout(this);
    auto* title = new QLabel(tr(heading), this);
    title->setObjectName(QStringLiteral("label"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(12);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    int r = 1;
    for (const Row& row : rows) {
        QWidget* box = nullptr;
        switch (row.kind) {
        case Row::Note:
            grid->addWidget(new QLabel(captionOf(row), this), r++, 0, 1, 3);
            continue;
        case Row::Check: {
            auto* check = new StyledCheckBox(this);
            check->setText(captionOf(row));
            check->setObjectName(QLatin1String(row.field));
            grid->addWidget(check, r++, 0, 1, 3);
            continue;
        }
        case Row::Entry: box = amountBox(this, false, nullptr); break;
        case Row::FromSlips: box = amountBox(this, true, kFromSlipsHint); break;
        case Row::Total: box = amountBox(this, true, kTotalHint); break;
        case Row::Text: box = textBox(this, false); break;
        case Row::ShownText: box = textBox(this, true); break;
        case Row::YesNo: box = yesNo(this, row.field); break;
        }
        if (row.kind != Row::YesNo)
            box->setObjectName(QLatin1String(row.field));
        grid->addWidget(new UnderlineLabel(captionOf(row), this), r, 0);
        if (row.sign) {
            auto* sign = new QLabel(QLatin1String(row.sign), this);
            sign->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(sign, r, 1);
        }
        grid->addWidget(box, r++, 2);
    }
    grid->setRowStretch(r, 1);
}
