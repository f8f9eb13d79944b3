#include "DlgSch3ExtraShares.h"
#include "Prompt.h"
#include "TblMdlSch3ExtraShares.h"
#include "ui_DlgSch3ExtraShares.h"
#include <iterator>

DlgSch3ExtraShares::DlgSch3ExtraShares(TaxData_Sch3* data, QWidget* parent)
    : QDialog(parent), ui(new Ui_DlgSch3ExtraShares), m_data(data)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("More Shares/Mutual Funds"));
    buildModel();
    ui->tblExtraShares->setModel(m_model);
    // Said once the cell's editor has closed, not while the table commits it.
    connect(m_model, &TblMdlSch3ExtraShares::refused, this,
            [this](const QString& why) { gMsgWarning(why, this); }, Qt::QueuedConnection);
    const int widths[] = {60, 150, 120, 90, 200, 200, 150, 150};
    for (int c = 0; c < int(std::size(widths)); ++c)
        ui->tblExtraShares->setColumnWidth(c, widths[c]);
}

DlgSch3ExtraShares::~DlgSch3ExtraShares()
{
    delete m_model;
    delete ui;
}

void DlgSch3ExtraShares::buildModel()
{
    m_model = new TblMdlSch3ExtraShares(m_data, this);
}
