#include "DlgChangeProv_tab1.h"
#include "CT1ComboBox.h"
#include "DataDlgChangeProv.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

DlgChangeProv_tab1::DlgChangeProv_tab1(DataDlgChangeProv* record, QWidget* parent)
    : PpgWizardPage(record, nullptr, parent), m_province(new CT1ComboBox(this))
{
    setObjectName(QStringLiteral("DlgChangeProv_tab1"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Please choose the new tax province"), this), 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("New tax province:"), this), 1, 0);
    m_province->setObjectName(QStringLiteral("fld_NewTaxProv"));
    m_province->setFocusPolicy(Qt::StrongFocus);
    grid->addWidget(m_province, 2, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("If this is a coupled return, do you want to change tax returns for "
                                              "both returns?"),
                               this),
                    3, 0, 1, 2);
    auto* both = new QRadioButton(QStringLiteral("Yes (change both)"), this);
    both->setObjectName(QStringLiteral("fld_ChgBoth_0"));
    auto* current = new QRadioButton(QStringLiteral("No (change current only)"), this);
    current->setObjectName(QStringLiteral("fld_ChgBoth_1"));
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("fld_ChgBoth"));
    group->addButton(both, 0);
    group->addButton(current, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(both);
    row->addWidget(current);
    grid->addLayout(row, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
}

void DlgChangeProv_tab1::AssociateFormData()
{
    // The list is filled before the binding selects the record's province.
    m_province->LoadProvs();
    PpgWizardPage::AssociateFormData();
}

bool DlgChangeProv_tab1::validatePage()
{
    PutDataToDoc();
    return recordAs<DataDlgChangeProv>()->fld_NewTaxProv > 0;
}
