#pragma once
#include "BaseTaxPage.h"

class QGridLayout;

// The page of a form that has no page of its own: its title, a line saying
// that its lines are worked out, printed and filed with the return, and its
// filled lines read-only as the PDF prints them (a S.I.N. masked). The lines
// are read again after each calculation.
class FormLinesPage : public BaseTaxPage
{
    Q_OBJECT
public:
    FormLinesPage(CTaxData_Form* form, const QString& title, QWidget* parent = nullptr);
    void GetDataFromDoc() override;

    static QString explanation();

private:
    QGridLayout* m_lines = nullptr;
};
