#pragma once
#include "PpgWizardPage.h"

class DataNewReturnBasic;

// The new-return wizard's last page: the forms and schedules to start with.
class NewReturnBasic_FormOption : public PpgWizardPage
{
    Q_OBJECT
public:
    NewReturnBasic_FormOption(DataNewReturnBasic* record, QWidget* parent);
};
