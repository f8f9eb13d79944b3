#pragma once
#include "Nationforms.h"
#include "OtherWorksheets.h"
#include "TaxDataForm.h"
#include <array>

class TaxData_T1New;

// The medical-expense interview (interview type 4): the expense details of the
// taxpayer, the spouse and twelve dependants, one worksheet each, kept in step
// with the T1's medical-expense record both ways. The worksheets' ids on the
// interview page: 100 the taxpayer, 101 the spouse, 1 to 12 the dependants.
class NATIONFORMS_EXPORT CWizData_MedExp : public CTaxData_Form
{
public:
    static constexpr int kPersons = 14;
    static constexpr int kTaxpayerId = 100;
    static constexpr int kSpouseId = 101;

    CWizData_MedExp();
    long Calculate02() override;

    // The person's worksheet of a worksheet id; null for any other id.
    DataWorksheetMedExp* person(int worksheetId);

    // Takes the amounts the T1 holds (the taxpayer's from-slips amount is the T1's).
    void readFrom(const TaxData_T1New& t1);
    // Recalculates every person and carries the amounts into the T1's record.
    void writeTo(TaxData_T1New& t1);

private:
    std::array<DataWorksheetMedExp, kPersons> m_persons;  // taxpayer, spouse, dependants 1 to 12
};
