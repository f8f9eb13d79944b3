#include "AddTaxFormDlg.h"
#include "FormCatalog.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString AddTaxFormDlg::s_strFilter;

namespace {
struct QuickButton
{
    const char* name;
    const char* text;
    int formType;
};

const QuickButton kQuickButtons[] = {
    {"btnAddT2125", "Add T2125", 125},          {"btnAddT2042", "Add T2042", 21},
    {"btnAddCommission", "Add Commission", 131}, {"btnAddT776", "Add T776", 12},
    {"btnAddT2209", "Add T2209/T2036", 35},      {"btnAddSch7", "Add RRSP Sch.7", 7},
    {"btnAddSch11", "Add Tuition Sch.11", 11},   {"btnAddSch5", "Add Sch.5", 6},
    {"btnAddSch9", "Add Donation Sch.9", 9},
};
} // namespace

AddTaxFormDlg::AddTaxFormDlg(std::list<unsigned>& availableForms, QWidget* parent)
    : QDialog(parent), m_forms(availableForms)
{
    setWindowTitle(tr("Add a Tax Form"));
    resize(587, 287);
    QFont f = font();
    f.setPointSize(10);
    setFont(f);

    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(8);
    auto* grid = new QGridLayout;
    QList<QWidget*> tabOrder;
    for (int i = 0; i < 9; ++i) {
        const QuickButton& b = kQuickButtons[i];
        auto* button = new QPushButton(tr(b.text), this);
        button->setObjectName(QLatin1String(b.name));
        const ENUMTYPE_FORM type = ENUMTYPE_FORM(b.formType);
        connect(button, &QPushButton::clicked, this, [this, type] { _addQuickFormType(type); });
        grid->addWidget(button, i / 3, i % 3);
        tabOrder << button;
    }
    layout->addLayout(grid);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    layout->addSpacing(8);
    auto* label = new QLabel(tr("Filter the tax forms by part of form number, name, or description"), this);
    label->setObjectName(QStringLiteral("label"));
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    m_edtFilter = new QLineEdit(this);
    m_edtFilter->setObjectName(QStringLiteral("edtFilter"));
    auto* clear = new QPushButton(tr("Clear"), this);
    clear->setObjectName(QStringLiteral("btnClear"));
    row->addWidget(m_edtFilter);
    row->addWidget(clear);
    layout->addLayout(row);
    auto* label2 = new QLabel(tr("Choose a tax form type and click 'OK' button to add to return"), this);
    label2->setObjectName(QStringLiteral("label_2"));
    layout->addWidget(label2);
    m_cmbTaxForms = new QComboBox(this);
    m_cmbTaxForms->setObjectName(QStringLiteral("cmbTaxForms"));
    layout->addWidget(m_cmbTaxForms);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->setCenterButtons(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    tabOrder << m_edtFilter << m_cmbTaxForms << clear;
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    m_edtFilter->setText(s_strFilter);
    QMetaObject::connectSlotsByName(this);
    refreshFormList();
}

unsigned AddTaxFormDlg::getSelectedForm() const
{
    if (m_quickChoice)
        return unsigned(m_quickType);
    if (m_cmbTaxForms->currentIndex() < 0)
        return 0;
    return m_cmbTaxForms->currentData(Qt::UserRole).toUInt();
}

void AddTaxFormDlg::LoadTaxForms(QComboBox* box, unsigned char, const std::list<unsigned>& forms,
                                 const QString& filter)
{
    const QString wanted = filter.trimmed();
    for (unsigned type : forms) {
        const QString title = FormCatalog::formTitle(int(type));
        const QString number = QString::number(type);
        if (!wanted.isEmpty() && !title.contains(wanted, Qt::CaseInsensitive) && number != wanted)
            continue;
        box->addItem(title, type);
    }
}

void AddTaxFormDlg::refreshFormList()
{
    m_cmbTaxForms->clear();
    LoadTaxForms(m_cmbTaxForms, 1, m_forms, s_strFilter);
}

void AddTaxFormDlg::on_edtFilter_textChanged(const QString& text)
{
    s_strFilter = text;
    refreshFormList();
}

void AddTaxFormDlg::on_btnClear_clicked()
{
    s_strFilter.clear();
    m_edtFilter->setText(s_strFilter);
}

void AddTaxFormDlg::_addQuickFormType(ENUMTYPE_FORM type)
{
    m_quickChoice = true;
    m_quickType = type;
    accept();
}
