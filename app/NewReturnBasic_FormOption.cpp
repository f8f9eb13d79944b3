#include "NewReturnBasic_FormOption.h"
#include "DataNewReturnBasic.h"
#include "NewReturnPageLayout.h"
#include "StyledCheckBox.h"
#include <QGridLayout>

namespace {
const std::pair<const char*, const char*> kFormBoxes[] = {
    {"fld_bSch3", "Schedule 3 for Capital gain/loss. e.g. stock/mutual fund transactions, house sale"},
    {"fld_bSch4", "Worksheet D1 for dividends, interest and carrying charges"},
    {"fld_bSch6", "Schedule 6 for Canada Worker Benefit"},
    {"fld_bSch7", "Schedule 7 for RRSP"},
    {"fld_bSch9", "Schedule 9 for Donations/Gifts"},
    {"fld_bSch11", "Schedule 11 for Tuition tax credit"},
    {"fld_bSch15", "Schedule 15 for FHSA"},
    {"fld_bT776", "T776 for Rental income"},
    {"fld_bT2125", "T2125 Business/Professional Activities"},
    {"fld_bT1DD", "Direct Deposit (EFile only)"}};
} // namespace

NewReturnBasic_FormOption::NewReturnBasic_FormOption(DataNewReturnBasic* record, QWidget* parent)
    : PpgWizardPage(record, nullptr, parent)
{
    setObjectName(QStringLiteral("NewReturnBasic_FormOption"));
    QGridLayout* grid = NewReturnPageLayout::withHeading(this, QStringLiteral("Forms and Schedules"));
    int row = 1;
    for (const auto& [name, text] : kFormBoxes) {
        auto* box = new StyledCheckBox(QLatin1String(text), this);
        box->setObjectName(QLatin1String(name));
        grid->addWidget(box, row++, 0, 1, 2);
    }
    grid->setRowStretch(row, 1);
}
