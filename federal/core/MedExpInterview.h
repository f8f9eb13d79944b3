#pragma once
#include "Nationforms.h"
#include "OtherWorksheets.h"
#include "TaxDataForm.h"
#include <array>

class TaxData_T1New;

// The medical-expense interview (interview type 4): the expense details of the
// taxpayer, the spouse and twelve dependants, one worksheet each, kept in step
// with the T1's medical-expense record both ways, and the names, birth dates
// and relationships of those people, shown from the identification and the
// dependant list. The worksheets' ids on the interview page: 100 the
// taxpayer, 101 the spouse, 1 to 12 the dependants.
class NATIONFORMS_EXPORT CWizData_MedExp : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kPersons = 14;
    static constexpr int kTaxpayerId = 100;
    static constexpr int kSpouseId = 101;
    static constexpr int kDependants = kPersons - 2;

    // Who a row of the page is; the relationship is the dependants' only.
    struct Identity
    {
        CStringField firstName{0, "", 40};
        CStringField lastName{0, "", 40};
        CDateField birthDate{0, 0};
        CIntField relation{0, -1, 0};  // -1: none
    };

    CWizData_MedExp();
    // Defined with the interview's page (federal/forms/interview/).
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    long Calculate02() override;
    // The taxpayer's and the spouse's totals, uncapped, no dependants.
    double GetTotalMedExpForLine330();

    // The person's worksheet of a worksheet id; null for any other id.
    DataWorksheetMedExp* person(int worksheetId);
    Identity* identity(int worksheetId);
    // The worksheet ids of the fourteen rows, in page order.
    static const std::array<int, kPersons>& worksheetIds();
    // The suffix of a row's widgets: "me", "spouse" or the dependant's number.
    static QString suffix(int worksheetId);

    // Takes the amounts the T1 holds (the taxpayer's from-slips amount is the
    // T1's), the people's names and the flag. A spouse who cannot be claimed
    // shows no expenses.
    void readFrom(const TaxData_T1New& t1);
    // Recalculates every person and carries the amounts into the T1's record;
    // a spouse who cannot be claimed keeps the amounts stored, for when the
    // spouse can be claimed again.
    void writeTo(TaxData_T1New& t1);

    // Lifts the attendant-care cap for everybody of the return.
    CBoolField fld_disabled_nodisablityclaim_me{0, 0};

private:
    std::array<DataWorksheetMedExp, kPersons> m_persons;  // taxpayer, spouse, dependants 1 to 12
    std::array<Identity, kPersons> m_identities;
};
