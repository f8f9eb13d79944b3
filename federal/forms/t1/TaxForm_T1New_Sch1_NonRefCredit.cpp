#include "TaxForm_T1New_Sch1_NonRefCredit.h"
#include "FederalFigures.h"
#include "PageFigures.h"
#include "PageTables.h"
#include "TaxData_T1New.h"

using namespace PageTables;

void TaxForm_T1New_Sch1_NonRefCredit::AssociateFormData()
{
    using FederalFigures::kBrackets;
    fillPageFigures(this, {{"threshold1", kBrackets[1].threshold}, {"threshold2", kBrackets[2].threshold},
                           {"threshold3", kBrackets[3].threshold}, {"threshold4", kBrackets[4].threshold},
                           {"rate0", kBrackets[0].rate}, {"rate1", kBrackets[1].rate}, {"rate2", kBrackets[2].rate},
                           {"rate3", kBrackets[3].rate}, {"rate4", kBrackets[4].rate},
                           {"taxBelow1", kBrackets[1].taxBelow}, {"taxBelow2", kBrackets[2].taxBelow},
                           {"taxBelow3", kBrackets[3].taxBelow}, {"taxBelow4", kBrackets[4].taxBelow},
                           {"bpaMaximum", FederalFigures::kBpaMaximum}, {"bpaMinimum", FederalFigures::kBpaMinimum},
                           {"ageMaximum", FederalFigures::kAgeAmountMax}, {"caregiverChild", FederalFigures::kCaregiverChildAmount}});
    if (!formAs<TaxData_T1New>())
        return;
    setWorksheetIds(*this, {{"fld_301", 30100}});
    addForwardBoxes(*this, {
        {"fld_303", 30300, FORM_SCH5, 1},
        {"fld_30400", 30400, FORM_SCH5, 1},
        {"fld_30425", 30425, FORM_SCH5, 1},
        {"fld_30450", 30450, FORM_SCH5, 1},
    });
    setCalculated(*this, {
        {"fld_300", "Calculated from line 23600: the basic personal amount."},
        {"fld_301", "Calculated from the age amount worksheet."},
        {"fld_303", "Calculated from Schedule 5."},
        {"fld_30400", "Calculated from Schedule 5."},
        {"fld_30425", "Calculated from Schedule 5."},
        {"fld_30450", "Calculated from Schedule 5."},
        {"fld_30500", "Calculated: line 30499 times ${caregiverChild}."},
        {"fld_After_F30500", "Calculated: lines 82 to 88."},
    });
    fillPageFigures(this, {{"caregiverChild", FederalFigures::kCaregiverChildAmount}});
    BaseTaxPage::AssociateFormData();
}

PpgWizardPage* TaxForm_T1New_Sch1_NonRefCredit::getWorksheetEditDlg(int id, long, QString& title)
{
    if (!formAs<TaxData_T1New>())
        return nullptr;
    return openWorksheet(*this, {
        {30100, QT_TR_NOOP("Field 30100 - Age Amount Worksheet"), "fld_ws30100", SizePair::Keep, 0, 0},
    }, id, title);
}
