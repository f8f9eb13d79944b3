#pragma once
#include "BasisGlobal.h"
#include <QWizard>
#include <functional>

class QKeyEvent;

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
    // The key typed into the line that opened this dialog (a digit typed on
    // a total its worksheet fills): the dialog's first box takes it once
    // that box has the focus, before what is typed after it.
    void passOpeningKey(const QKeyEvent& key);

    using Runner = std::function<int(WizardBase&)>;
    // Installs the runner that exec() uses instead of the event loop; an empty
    // runner restores the modal run.
    static void setTestRunner(Runner runner);
};
