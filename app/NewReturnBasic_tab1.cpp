#include "NewReturnBasic_tab1.h"
#include "CT1ComboBox.h"
#include "DataNewReturnBasic.h"
#include "NewReturnPageLayout.h"
#include "NewTaxpayerCheck.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

using namespace NewReturnPageLayout;

namespace {
enum Page { kSpousePage = 1, kFormOptionPage = 2 };
const char* const kStatuses[] = {"Married", "Common-law", "Widowed", "Divorced", "Separated", "Single"};
} // namespace

NewReturnBasic_tab1::NewReturnBasic_tab1(DataNewReturnBasic* record, QWidget* parent)
    : PpgWizardPage(record, nullptr, parent), m_province(new CT1ComboBox(this))
{
    setObjectName(QStringLiteral("NewReturnBasic_tab1"));
    QGridLayout* grid = withHeading(this, QStringLiteral("Tax payer's basic information"));
    caption(grid, QStringLiteral("First Name"), 1, 0);
    caption(grid, QStringLiteral("Last Name"), 1, 1);
    auto text = [this, grid](const char* name, int row, int column) {
        auto* edit = new StringLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        grid->addWidget(edit, row, column);
    };
    text("fld_FirstName", 2, 0);
    text("fld_LastName", 2, 1);
    text("fld_sin", 4, 0);
    caption(grid, QStringLiteral("Social Insurance Number"), 3, 0);
    caption(grid, QStringLiteral("Date of Birth"), 3, 1);
    auto* birth = new StyledDateEdit(this);
    birth->setObjectName(QStringLiteral("fld_dob"));
    birth->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    grid->addWidget(birth, 4, 1);
    caption(grid, QStringLiteral("Tax province (residence on Dec. 31 of the tax year)"), 5, 0, 2);
    m_province->setObjectName(QStringLiteral("fld_TaxPronv"));
    grid->addWidget(m_province, 6, 0, 1, 3);
    caption(grid, QStringLiteral("Marital status"), 7, 0, 2);
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("fld_MaritalStatus"));
    for (int id = 0; id < 6; ++id) {
        auto* button = new QRadioButton(QLatin1String(kStatuses[id]), this);
        button->setObjectName(QStringLiteral("fld_MaritalStatus_%1").arg(id));
        group->addButton(button, id);
        grid->addWidget(button, 8 + id / 3, id % 3);
    }
    grid->setRowStretch(10, 1);
    // Tab goes as the page reads: names, S.I.N., birth date, province, status.
    const QStringList order = {"fld_FirstName", "fld_LastName", "fld_sin", "fld_dob", "fld_TaxPronv",
                               "fld_MaritalStatus_0"};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(findChild<QWidget*>(order[i - 1]), findChild<QWidget*>(order[i]));
}

void NewReturnBasic_tab1::initializePage()
{
    PpgWizardPage::initializePage();
    if (auto* first = findChild<QWidget*>(QStringLiteral("fld_FirstName")))
        first->setFocus(Qt::OtherFocusReason);
}

void NewReturnBasic_tab1::AssociateFormData()
{
    m_province->LoadProvs();
    PpgWizardPage::AssociateFormData();
}

bool NewReturnBasic_tab1::validatePage()
{
    PpgWizardPage::validatePage();
    auto* record = recordAs<DataNewReturnBasic>();
    if (record->fld_LastName.IsEmptyIfRemoveBlank() || record->fld_TaxPronv == 0)
        return false;
    // The name and S.I.N. pass the return's own review before anything is created.
    QString sin = record->fld_sin.str();
    sin.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    return NewTaxpayerCheck::check(record->fld_FirstName.str(), record->fld_LastName.str(), sin, record->fld_sin.str(),
                                   this)
           == NewTaxpayerCheck::Accepted;
}

int NewReturnBasic_tab1::nextId() const
{
    return recordAs<DataNewReturnBasic>()->shouldAskSpouseInfo() ? kSpousePage : kFormOptionPage;
}
