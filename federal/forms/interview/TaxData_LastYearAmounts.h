#pragma once
#include "Nationforms.h"
#include "TaxDataForm.h"

// Amounts carried from last year's notice of assessment. Each has a twin in
// the T1 (its name ending in _LYA), which keeps it in the saved return; the
// return document carries them into Schedules 7 and 11, T1212 and the
// province's unused tuition.
class NATIONFORMS_EXPORT TaxData_LastYearAmounts : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_LastYearAmounts();
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Whether the RRSP amounts call for a Schedule 7 (either is non-zero).
    bool needSch7() const;

    CFloatField fld_RRSP_limit{0.0, 0};
    CFloatField fld_RRSP_Unused{0.0, 0};
    CFloatField fld_RRSP_HBPRepay{0.0, 0};
    CFloatField fld_RRSP_LLPRepay{0.0, 0};
    CFloatField fld_TuitionUnusedAmtFed{0.0, 0};
    CFloatField fld_TuitionUnusedAmtProv{0.0, 0};
    CFloatField fld_NetCapitalLoss{0.0, 0};
    CFloatField fld_Section31FarmLoss{0.0, 0};
    CFloatField fld_CloseDeferSecOptAmt{0.0, 0};
};
