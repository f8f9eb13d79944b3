#pragma once
#include "BaseTaxPage.h"
#include <utility>

// A page that is its Designer form: builds the form on construction and keeps
// it as `ui`. Base is BaseTaxPage or PpgWizardPage (or a class derived from
// them); the constructor takes the base's arguments.
//
//   class TaxForm_Slip_RC210_tab1 : public DesignerPage<Ui_TaxForm_Slip_RC210_tab1>
//   {
//       Q_OBJECT
//   public:
//       using DesignerPage::DesignerPage;
//   };
template <typename Ui, typename Base = BaseTaxPage>
class DesignerPage : public Base
{
public:
    template <typename... Args>
    explicit DesignerPage(Args&&... args) : Base(std::forward<Args>(args)...)
    {
        ui.setupUi(this);
    }
    Ui ui;
};
