/*
 * Shows the return summary and carries the file password between its edit box and the summary
 * record. Loading runs the base class first, then picks the rows to show and copies the password
 * in. An edit goes the other way: it is stored in the record, then a recalculation is requested.
 */
#include "TaxForm_T1KSNew_tab1.h"
#include "TaxData_T1KSNew.h"
#include "ui_TaxForm_T1KSNew_tab1.h"
#include <QSignalBlocker>

TaxForm_T1KSNew_tab1::TaxForm_T1KSNew_tab1(int tab, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(tab, form, parent), ui(new Ui_TaxForm_T1KSNew_tab1)
{
    ui->setupUi(this);
}

TaxForm_T1KSNew_tab1::TaxForm_T1KSNew_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent), ui(new Ui_TaxForm_T1KSNew_tab1)
{
    ui->setupUi(this);
}

TaxForm_T1KSNew_tab1::~TaxForm_T1KSNew_tab1()
{
    delete ui;
}

void TaxForm_T1KSNew_tab1::AssociateFormData()
{
    // A repeated call would otherwise connect the slot again and handle each edit twice.
    connect(ui->filePassword, &QLineEdit::editingFinished, this, &TaxForm_T1KSNew_tab1::onPasswordEdited,
            Qt::UniqueConnection);
    BaseTaxPage::AssociateFormData();
}

void TaxForm_T1KSNew_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    // The refund or the balance owing, whichever the return comes to (the form's page layout key).
    if (auto* summary = formAs<TaxData_T1KSNew>()) {
        // A balance of exactly 0 is not owing, so the refund row is shown.
        const bool owing = summary->owesBalance();
        ui->lblRefund->setVisible(!owing);
        ui->TaxRefund->setVisible(!owing);
        ui->lblBalanceOwing->setVisible(owing);
        ui->TaxBalanceDue->setVisible(owing);
        // The Ontario benefits are estimated only on an Ontario return.
        const bool ontario = summary->getMainTaxProvince() == PROV_ON;
        for (QWidget* row : {static_cast<QWidget*>(ui->fld_TrilliumBenefit_switch),
                             static_cast<QWidget*>(ui->fld_TrilliumBenefit),
                             static_cast<QWidget*>(ui->fld_ProvChildBenefit_switch),
                             static_cast<QWidget*>(ui->fld_ProvChildBenefit)})
            row->setVisible(ontario);
    }
    // The password is not a registered field, so it is copied here by hand. Equal text is left
    // alone because setText would move the cursor and clear the undo history.
    if (auto* summary = formAs<TaxData_T1KSNew>(); summary && ui->filePassword->text() != summary->filePassword()) {
        // Keeps setText from announcing the loaded password as a change.
        const QSignalBlocker block(ui->filePassword);
        ui->filePassword->setText(summary->filePassword());
    }
}

void TaxForm_T1KSNew_tab1::onPasswordEdited()
{
    auto* summary = formAs<TaxData_T1KSNew>();
    // editingFinished also fires when the box merely loses focus, so unchanged text must not mark
    // a password change or start a recalculation.
    if (!summary || ui->filePassword->text() == summary->filePassword())
        return;
    // Stored before the signal, so that the refresh it starts finds the new password.
    summary->setFilePassword(ui->filePassword->text());
    emit signalCalc(summary, nullptr);
}
