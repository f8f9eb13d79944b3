#include "DlgChangeFormOrder.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {
bool isSummaryForm(int type)
{
    return type == FORM_T1KS || type == FORM_T1KS_REFILED || type == FORM_T1KS_LASTYEAR;
}
} // namespace

DlgChangeFormOrder::DlgChangeFormOrder(IndividualTaxData* person, QWidget* parent)
    : QDialog(parent), m_person(person)
{
    setWindowTitle(tr("Dialog"));
    resize(689, 488);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Change tax form order by clicking the Up/Down button after selecting the form in the list"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto* row = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listFormsWgt"));
    row->addWidget(m_list);
    auto* column = new QVBoxLayout;
    auto* up = new QPushButton(tr("Up"), this);
    up->setObjectName(QStringLiteral("btnUp"));
    auto* down = new QPushButton(tr("Down"), this);
    down->setObjectName(QStringLiteral("btnDown"));
    column->addWidget(up);
    column->addWidget(down);
    column->addStretch();
    row->addLayout(column);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    if (m_person) {
        m_records.reserve(m_person->forms.size());
        for (STRUCT_FORMDATA_ITEM_2004* record : m_person->forms) {
            if (isSummaryForm(record->type))
                continue;
            m_records.push_back(record);
            CString text;
            formDisplayName(false, record, text);
            m_list->addItem(text);
        }
    }
    QMetaObject::connectSlotsByName(this);
}

void DlgChangeFormOrder::on_btnUp_clicked()
{
    const int row = m_list->currentRow();
    if (row <= 0)
        return;
    QListWidgetItem* item = m_list->takeItem(row);
    m_list->insertItem(row - 1, item);
    m_list->setCurrentRow(row - 1);
    std::swap(m_records[size_t(row)], m_records[size_t(row - 1)]);
}

void DlgChangeFormOrder::on_btnDown_clicked()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_list->count() - 1)
        return;
    QListWidgetItem* item = m_list->takeItem(row);
    m_list->insertItem(row + 1, item);
    m_list->setCurrentRow(row + 1);
    std::swap(m_records[size_t(row)], m_records[size_t(row + 1)]);
}

void DlgChangeFormOrder::on_buttonBox_accepted()
{
    if (!m_person)
        return;
    size_t i = 0;
    for (auto it = m_person->forms.begin(); it != m_person->forms.end() && i < m_records.size(); ++it) {
        if (isSummaryForm((*it)->type))
            continue;
        *it = m_records[i++];
    }
}
