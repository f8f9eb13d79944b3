#pragma once
#include <QDialog>

struct NewReturnAnswers;
class QComboBox;
class QDateEdit;
class QLineEdit;

// The few answers a new return starts from: the taxpayer's name, S.I.N.,
// date of birth and province of residence on December 31.
class DlgNewReturn : public QDialog
{
    Q_OBJECT
public:
    explicit DlgNewReturn(QWidget* parent);
    void getAnswers(NewReturnAnswers& answers) const;

    // OK keeps the dialog open, with the reason, until the name and S.I.N.
    // pass the return's own checks; a S.I.N. already in the recent list is
    // asked about.
    void accept() override;

private:
    bool answersAcceptable();
    QString sinDigits() const;

    QLineEdit* edtFirstName;
    QLineEdit* edtLastName;
    QLineEdit* edtSin;
    QDateEdit* edtBirthDate;
    QComboBox* cmbProvince;
};
