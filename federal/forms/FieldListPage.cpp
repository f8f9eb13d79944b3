#include "FieldListPage.h"
#include "DoubleLineEdit.h"
#include "Fields.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include "TaxDataForm.h"
#include <QGridLayout>
#include <QLabel>

namespace {

// The entry for a field, named after it; null for a kind the page cannot show.
QWidget* entryFor(CField* field, QWidget* parent)
{
    QWidget* entry = nullptr;
    if (dynamic_cast<CFloatField*>(field))
        entry = new DoubleLineEdit(parent);
    else if (dynamic_cast<CStringField*>(field))
        entry = new StringLineEdit(parent);
    else if (dynamic_cast<CDateTimeField*>(field))
        entry = new StyledDateTimeEdit(parent);
    else if (dynamic_cast<CDateField*>(field))
        entry = new StyledDateEdit(parent);
    else if (dynamic_cast<CBoolField*>(field))
        entry = new StyledCheckBox(parent);
    return entry;
}

} // namespace

FieldListPage::FieldListPage(const char* title, CTaxData_Form* form, const QString& heading,
                             const std::vector<Row>& rows, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    auto* grid = new QGridLayout(this);
    auto* top = new QLabel(heading, this);
    QFont bold = top->font();
    bold.setBold(true);
    top->setFont(bold);
    top->setWordWrap(true);
    grid->addWidget(top, 0, 0, 1, 2);
    int at = 1;
    for (const Row& row : rows) {
        CField* field = form ? form->findField(QLatin1String(row.field)) : nullptr;
        QWidget* entry = field ? entryFor(field, this) : nullptr;
        if (!entry)
            continue;
        entry->setObjectName(QLatin1String(row.field));
        // Shown only: explicitly disabled, the binder fills it and takes nothing from it.
        entry->setEnabled(row.typed);
        auto* caption = new QLabel(QString::fromUtf8(row.caption), this);
        caption->setWordWrap(true);
        caption->setBuddy(entry);
        grid->addWidget(caption, at, 0);
        grid->addWidget(entry, at, 1, Qt::AlignLeft);
        ++at;
    }
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(at, 1);
}
