#include "TaxForm_GST370_tab2.h"
#include "CTaxData_GST370.h"
#include "DoubleLineEdit.h"
#include "GST370PageParts.h"
#include "PageTables.h"
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace GST370Charts;
using namespace GST370PageParts;

TaxForm_GST370_tab2::TaxForm_GST370_tab2(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent)
{
    setObjectName(QStringLiteral("TaxForm_GST370_tab2"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    heading(*this, *grid, 0, "Chart 1 - Eligible expenses (other than CCA) on which you paid GST/HST",
            1 + kColumns * kRates);
    int row = addChart(*this, *grid, 1, kChart1Rows, kExpenseRows);
    QLabel* total = caption(*this, "Total eligible expenses (other than CCA) in each of columns 3A, 3B, and 3C");
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(total, row, 1, 1, 1 + 2 * kRates);
    const char* const totals[kRates] = {"fld_gst_exp_sum", "fld_exp_sum_hst13", "fld_exp_sum_hst15"};
    for (int rate = 0; rate < kRates; ++rate)
        grid->addWidget(amount(*this, totals[rate]), row, 2 + Eligible * kRates + rate);
    layout->addLayout(grid);
    layout->addStretch(1);
}

void TaxForm_GST370_tab2::AssociateFormData()
{
    if (!formAs<CTaxData_GST370>())
        return;
    BaseTaxPage::AssociateFormData();
    markEligible(*this, kChart1Rows, kExpenseRows);
    PageTables::setCalculated(*this, {
        {"fld_gst_exp_sum", "Calculated: the total of column 3A."},
        {"fld_exp_sum_hst13", "Calculated: the total of column 3B."},
        {"fld_exp_sum_hst15", "Calculated: the total of column 3C."},
    });
}
