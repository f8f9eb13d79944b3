#pragma once
#include "DesignerPage.h"
#include "Nationforms.h"
#include "PpgWizardPage.h"
#include "ui_WSSch9Fld32900_tab1.h"
#include "ui_WSSch9Line1_tab1.h"

// The worksheets of Schedule 9 lines 1 and 32900: donations from slips (shown),
// other donations (entered) and their total. They register themselves for
// Schedule 9's worksheet ids 1 and 32900 (WorksheetPages).
class NATIONFORMS_EXPORT WSSch9Line1_tab1 : public DesignerPage<Ui_WSSch9Line1_tab1, PpgWizardPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};

class NATIONFORMS_EXPORT WSSch9Fld32900_tab1 : public DesignerPage<Ui_WSSch9Fld32900_tab1, PpgWizardPage>
{
    Q_OBJECT
public:
    using DesignerPage::DesignerPage;
};
