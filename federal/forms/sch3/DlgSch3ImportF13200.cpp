#include "DlgSch3ImportF13200.h"
#include "ui_DlgSch3ImportF13200.h"
#include <QDir>
#include <QFileDialog>

DlgSch3ImportF13200::DlgSch3ImportF13200(QWidget* parent)
    : QDialog(parent), ui(new Ui_DlgSch3ImportF13200)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Import extra shares/trading"));
    for (QString* column : {&m_strColNumShares, &m_strColName, &m_strColDisposition, &m_strColCostbase,
                            &m_strColExpense})
        *column = QStringLiteral("0");
    ui->edtNumShares->setInputMask(QStringLiteral("09"));
    ui->edtNumShares->setText(m_strColNumShares);
    ui->edtNameShares->setText(m_strColName);
    ui->edtDisposition->setText(m_strColDisposition);
    ui->edtCostbase->setText(m_strColCostbase);
    ui->edtExpense->setText(m_strColExpense);
    ui->rdoAppend->setChecked(true);
    connect(ui->btnBrowse, &QPushButton::clicked, this, &DlgSch3ImportF13200::browseToGetFilename);
}

DlgSch3ImportF13200::~DlgSch3ImportF13200()
{
    delete ui;
}

void DlgSch3ImportF13200::browseToGetFilename()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select .csv file"), QStringLiteral("/"),
                                                      tr(".csv files (*.csv);;All files (*.*)"), nullptr,
                                                      QFileDialog::ReadOnly | QFileDialog::DontResolveSymlinks);
    ui->edtCSVFileInput->setText(path.isEmpty() ? QString() : QDir::toNativeSeparators(path));
}

void DlgSch3ImportF13200::on_buttonBox_accepted()
{
    m_strFileName = ui->edtCSVFileInput->text();
    m_strColNumShares = ui->edtNumShares->text();
    m_strColName = ui->edtNameShares->text();
    m_strColDisposition = ui->edtDisposition->text();
    m_strColCostbase = ui->edtCostbase->text();
    m_strColExpense = ui->edtExpense->text();
    m_bAppend = ui->rdoAppend->isChecked();
}
