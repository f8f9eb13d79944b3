#include "TaxForm_Sch3_Page2.h"
#include "Sch3ExtraShareCommands.h"
#include "schedules/TaxData_Sch3.h"
#include <QPushButton>

namespace {
const Sch3PeriodPage::Layout kLayout{1, 3, 8, nullptr};
}

TaxForm_Sch3_Page2::TaxForm_Sch3_Page2(int tab, CTaxData_Form* form, QWidget* parent)
    : Sch3PeriodPage(tab, form, parent)
{
    build(kLayout);
    connectButtons();
}

TaxForm_Sch3_Page2::TaxForm_Sch3_Page2(const char* title, CTaxData_Form* form, QWidget* parent)
    : Sch3PeriodPage(title, form, parent)
{
    build(kLayout);
    connectButtons();
}

void TaxForm_Sch3_Page2::connectButtons()
{
    connect(findChild<QPushButton*>(QStringLiteral("btnChangeExtraEntries")), &QPushButton::clicked, this,
            &TaxForm_Sch3_Page2::onViewExtraShares);
    connect(findChild<QPushButton*>(QStringLiteral("btnImportEntries")), &QPushButton::clicked, this,
            &TaxForm_Sch3_Page2::onImportShares);
}

void TaxForm_Sch3_Page2::onViewExtraShares()
{
    if (auto* sch3 = formAs<TaxData_Sch3>())
        Sch3ExtraShareCommands::viewExtraShares(*this, *sch3);
}

void TaxForm_Sch3_Page2::onImportShares()
{
    if (auto* sch3 = formAs<TaxData_Sch3>())
        Sch3ExtraShareCommands::importShares(*this, *sch3);
}
