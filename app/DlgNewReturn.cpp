#include "DlgNewReturn.h"
#include "NewTaxpayerCheck.h"
#include "Prompt.h"
#include "FamilyTaxData.h"
#include "ProvinceTables.h"
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>

DlgNewReturn::DlgNewReturn(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgNewReturn"));
    setWindowTitle(QStringLiteral("Create a new tax return"));
    auto* form = new QFormLayout(this);
    edtFirstName = new QLineEdit(this);
    edtFirstName->setObjectName(QStringLiteral("edtFirstName"));
    edtLastName = new QLineEdit(this);
    edtLastName->setObjectName(QStringLiteral("edtLastName"));
    edtSin = new QLineEdit(this);
    edtSin->setObjectName(QStringLiteral("edtSin"));
    edtSin->setInputMask(QStringLiteral("999 999 999;_"));
    edtBirthDate = new QDateEdit(QDate(1980, 1, 1), this);
    edtBirthDate->setObjectName(QStringLiteral("edtBirthDate"));
    edtBirthDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    cmbProvince = new QComboBox(this);
    cmbProvince->setObjectName(QStringLiteral("cmbProvince"));
    for (int p = 1; p <= kProvinceCount; ++p)
        cmbProvince->addItem(QString::fromUtf8(GetProvInfo(p).name), p);
    cmbProvince->setCurrentIndex(cmbProvince->findData(int(PROV_ON)));
    form->addRow(QStringLiteral("First name:"), edtFirstName);
    form->addRow(QStringLiteral("Last name:"), edtLastName);
    form->addRow(QStringLiteral("S.I.N.:"), edtSin);
    form->addRow(QStringLiteral("Date of birth:"), edtBirthDate);
    form->addRow(QStringLiteral("Province of residence on December 31, 2024:"), cmbProvince);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    resize(520, 240);
}

void DlgNewReturn::getAnswers(NewReturnAnswers& answers) const
{
    answers.firstName = CString(edtFirstName->text().trimmed());
    answers.lastName = CString(edtLastName->text().trimmed());
    answers.sin = CString(sinDigits());
    answers.birthDate = edtBirthDate->date();
    answers.province = ENUMTYPE_PROVINCE(cmbProvince->currentData().toInt());
}

QString DlgNewReturn::sinDigits() const
{
    return edtSin->text().remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
}

bool DlgNewReturn::answersAcceptable()
{
    const QString first = edtFirstName->text().trimmed();
    switch (NewTaxpayerCheck::check(first, edtLastName->text(), sinDigits(), edtSin->text(), this)) {
    case NewTaxpayerCheck::Accepted:
        return true;
    case NewTaxpayerCheck::BadName:
        (first.isEmpty() ? edtFirstName : edtLastName)->setFocus();
        return false;
    default:
        edtSin->setFocus();
        return false;
    }
}

void DlgNewReturn::accept()
{
    if (answersAcceptable())
        QDialog::accept();
}
