#pragma once
#include <QDialog>

class CFamilyTaxData;
class QComboBox;

// Picks, by name, the person of a couple's return whose return stays; OK
// takes the other person's data out of the family in place.
class DlgDeCoupleReturn : public QDialog
{
    Q_OBJECT
public:
    DlgDeCoupleReturn(CFamilyTaxData* family, QWidget* parent);
    QComboBox* personList() const { return m_persons; }

private slots:
    void on_buttonBox_accepted();

private:
    CFamilyTaxData* m_family;
    QComboBox* m_persons;
};
