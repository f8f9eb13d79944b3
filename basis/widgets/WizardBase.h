#pragma once
#include "BasisGlobal.h"
#include <QWizard>
#include <functional>

// The frame of every wizard and worksheet dialog.
//
// exec() runs the dialog modally, or, while a test has installed a runner,
// hands the dialog to that runner instead, so that no test waits on a dialog.
class BASIS_EXPORT WizardBase : public QWizard
{
    Q_OBJECT
public:
    WizardBase(QWidget* parent, const QString& title);
    // Sizes the dialog (width, height in pixels).
    void initUI(int width, int height);
    int exec() override;

    using Runner = std::function<int(WizardBase&)>;
    // Installs the runner that exec() uses instead of the event loop; an empty
    // runner restores the modal run.
    static void setTestRunner(Runner runner);
};
