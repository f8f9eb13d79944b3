#pragma once
#include "PpgWizardPage.h"

class DataAFR;
class QLabel;
class TddDataView;

// The pages of the auto-fill wizard: the downloaded data, a notice of what
// the auto-fill leaves to the user, and the choices of what to apply.

// Shows the stored page of one person's downloaded data.
class AFR_Data : public PpgWizardPage
{
public:
    AFR_Data(const QString& html, QWidget* parent = nullptr);
    void AssociateFormData() override {}
    bool validatePage() override { return true; }
    TddDataView* taxData() const { return m_text; }

private:
    TddDataView* m_text;
};

// What the auto-fill does not fill, and how auto-filled slips are named.
class AFR_Message : public PpgWizardPage
{
public:
    AFR_Message(DataAFR* options, QWidget* parent = nullptr);
    void AssociateFormData() override {}
    bool validatePage() override { return true; }
};

// The choices: everything, or only the ticked kinds of data. Opens on
// "Select all tax data elements"; finishing needs one of the two chosen.
class AFR_Option : public PpgWizardPage
{
public:
    AFR_Option(DataAFR* options, QWidget* parent = nullptr);
    bool validatePage() override;
};

namespace AutoFillWizard {

// Runs the wizard "Auto-Fill Tax Return" over the data's page. With
// offerAutoFill (the return's S.I.N. is the data's) the notice and options
// pages follow and Finish reads "Auto-Fill Return"; true when the user
// finished those pages, options then holding the choices. Without it the
// wizard only shows the data and gives false.
bool run(QWidget* parent, const QString& html, bool offerAutoFill, DataAFR& options);

} // namespace AutoFillWizard
