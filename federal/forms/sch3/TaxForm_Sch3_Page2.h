#pragma once
#include "Sch3PeriodPage.h"

// Schedule 3, dispositions from June 25 to December 31, 2024: sections 4 to 9
// and the total of the period. Beside section 4's rows, the number of extra
// share rows asked for and the two commands that apply it (showing the rows)
// and import rows from a CSV file.
class NATIONFORMS_EXPORT TaxForm_Sch3_Page2 : public Sch3PeriodPage
{
    Q_OBJECT
public:
    TaxForm_Sch3_Page2(int tab, CTaxData_Form* form, QWidget* parent = nullptr);
    TaxForm_Sch3_Page2(const char* title, CTaxData_Form* form, QWidget* parent = nullptr);

private slots:
    void onViewExtraShares();
    void onImportShares();

private:
    void connectButtons();
};
