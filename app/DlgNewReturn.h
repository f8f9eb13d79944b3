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

private:
    QLineEdit* edtFirstName;
    QLineEdit* edtLastName;
    QLineEdit* edtSin;
    QDateEdit* edtBirthDate;
    QComboBox* cmbProvince;
};
