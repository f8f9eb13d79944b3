#include "FormLinesPage.h"
#include "PrintedForm.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The S.I.N. as prints mask it: only the last three digits.
QString masked(const QString& sin)
{
    QString out = sin;
    int digitsLeft = 3;
    for (int i = out.size() - 1; i >= 0; --i) {
        if (!out.at(i).isDigit())
            continue;
        if (digitsLeft > 0)
            --digitsLeft;
        else
            out[i] = QLatin1Char('*');
    }
    return out;
}

} // namespace

FormLinesPage::FormLinesPage(CTaxData_Form* form, const QString& title, QWidget* parent)
    : BaseTaxPage("Lines", form, parent)
{
    setObjectName(QStringLiteral("FormLinesPage"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("lblFormTitle"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* said = new QLabel(explanation(), this);
    said->setObjectName(QStringLiteral("lblExplanation"));
    said->setWordWrap(true);
    layout->addWidget(said);
    m_lines = new QGridLayout;
    layout->addLayout(m_lines);
    layout->addStretch(1);
}

QString FormLinesPage::explanation()
{
    return QStringLiteral("The lines of this form are worked out by the program, printed and filed with the return; "
                          "it has no entries of its own. Its filled lines are shown below.");
}

void FormLinesPage::GetDataFromDoc()
{
    while (QLayoutItem* item = m_lines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    CTaxData_Form* form = getForm();
    if (!form)
        return;
    int row = 0;
    for (const PrintedSection& section : PrintedForm::of(*form).sections)
        for (const PrintedLine& line : section.lines) {
            auto* number = new QLabel(line.number, this);
            auto* caption = new QLabel(line.caption, this);
            caption->setWordWrap(true);
            auto* value = new QLineEdit(line.sin ? masked(line.value) : line.value, this);
            value->setReadOnly(true);
            value->setObjectName(QStringLiteral("line_%1").arg(row));
            value->setAlignment(Qt::AlignRight);
            m_lines->addWidget(number, row, 0);
            m_lines->addWidget(caption, row, 1);
            m_lines->addWidget(value, row, 2);
            ++row;
        }
    if (row == 0)
        m_lines->addWidget(new QLabel(QStringLiteral("No line of this form is filled."), this), 0, 0, 1, 3);
    m_lines->setColumnStretch(1, 1);
}
