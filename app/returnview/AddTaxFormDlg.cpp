#include "AddTaxFormDlg.h"
#include "Money.h"
#include "FormCatalog.h"
#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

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
    auto* clear = new QPushButton(tr("C&lear"), this);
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
    m_lblHint = new QLabel(this);
    m_lblHint->setObjectName(QStringLiteral("lblHint"));
    m_lblHint->setWordWrap(true);
    m_lblHint->hide();
    layout->addWidget(m_lblHint);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->setCenterButtons(true);
    // Alt and a button's letter presses the button; without a letter of its
    // own the key would reach the filter and type there.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    tabOrder << m_edtFilter << m_cmbTaxForms << clear;
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Each time the whole list: an earlier filter would hide forms.
    s_strFilter.clear();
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

namespace {
// Letters and digits only, in lower case, "Schedule" as "Sch": "T1-DD" is
// found as "t1dd", "Sch.9" as "Schedule 9".
QString searchKey(const QString& text)
{
    QString key;
    for (QChar c : text)
        if (c.isLetterOrNumber())
            key += c.toLower();
    return key.replace(QLatin1String("schedule"), QLatin1String("sch"));
}

bool matches(const QString& title, const QString& filter)
{
    const QString key = searchKey(title);
    for (const QString& word : filter.split(QLatin1Char(' '), QString::SkipEmptyParts))
        if (!key.contains(searchKey(word)))
            return false;
    return true;
}
} // namespace

void AddTaxFormDlg::LoadTaxForms(QComboBox* box, unsigned char, const std::list<unsigned>& forms,
                                 const QString& filter)
{
    const QString wanted = filter.trimmed();
    std::vector<std::pair<QString, unsigned>> entries;
    for (unsigned type : forms) {
        const QString title = FormCatalog::formListTitle(int(type));
        if (wanted.isEmpty() || matches(title, wanted) || QString::number(type) == wanted)
            entries.emplace_back(title, type);
    }
    // By number as a reader sorts them: Schedule 9 before Schedule 11.
    QCollator collator(programLocale());
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(),
                     [&collator](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    for (const auto& [title, type] : entries)
        box->addItem(title, type);
}

QString AddTaxFormDlg::slipHint(const QString& filter)
{
    // A slip is no form: say where it is added instead of showing nothing.
    const QString key = searchKey(filter);
    if (key.isEmpty())
        return QString();
    for (int type = 1; type <= 40; ++type) {
        const QString slip = FormCatalog::slipTitle(type);
        if (searchKey(slip) == key && !slip.startsWith(QLatin1String("Slip ")))
            return tr("%1 is a tax slip: add it from the Slips menu of the form tree (right-click \"Tax Slips\").")
                .arg(slip);
    }
    return QString();
}

void AddTaxFormDlg::refreshFormList()
{
    m_cmbTaxForms->clear();
    LoadTaxForms(m_cmbTaxForms, 1, m_forms, s_strFilter);
    const QString hint = m_cmbTaxForms->count() == 0 ? slipHint(s_strFilter) : QString();
    m_lblHint->setText(hint);
    m_lblHint->setVisible(!hint.isEmpty());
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
