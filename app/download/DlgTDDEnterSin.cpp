#include "DlgTDDEnterSin.h"
#include "AppServices.h"
#include "Checks.h"
#include "SinText.h"
#include "ui_DlgTDDEnterSin.h"

DlgTDDEnterSin::DlgTDDEnterSin(QStringList& sins, QWidget* parent)
    : QDialog(parent), m_sins(sins), m_ui(std::make_unique<Ui::DlgTDDEnterSin>())
{
    m_ui->setupUi(this);
    for (int i = 0; i < kFields && i < sins.size(); ++i)
        field(i + 1)->setText(sins.at(i));
}

DlgTDDEnterSin::~DlgTDDEnterSin() = default;

QLineEdit* DlgTDDEnterSin::field(int number) const
{
    QLineEdit* const fields[kFields] = {m_ui->edtSin01, m_ui->edtSin02, m_ui->edtSin03, m_ui->edtSin04,
                                        m_ui->edtSin05, m_ui->edtSin06, m_ui->edtSin07, m_ui->edtSin08,
                                        m_ui->edtSin09, m_ui->edtSin10};
    return number >= 1 && number <= kFields ? fields[number - 1] : nullptr;
}

void DlgTDDEnterSin::accept()
{
    m_sins.clear();
    for (int number = 1; number <= kFields; ++number) {
        const QString typed = field(number)->text();
        if (typed.trimmed().isEmpty())
            continue;
        // Spaces and dashes as people write a S.I.N. are dropped; the request
        // only ever carries the nine digits.
        const QString sin = SinText::normalised(typed);
        if (sin.isEmpty() || !CheckSIN(sin)) {
            AppServices::gAppInformation(tr("The S.I.N (%1) entered is invalid!").arg(typed));
            field(number)->setFocus();
            return;
        }
        m_sins << sin;
    }
    QDialog::accept();
}
