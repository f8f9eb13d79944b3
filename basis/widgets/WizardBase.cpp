#include "WizardBase.h"
#include <QPointer>

namespace {
WizardBase::Runner& testRunner()
{
    static WizardBase::Runner runner;
    return runner;
}
}

WizardBase::WizardBase(QWidget* parent, const QString& title) : QWizard(parent)
{
    setWindowTitle(title);
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::NoBackButtonOnStartPage, true);
}

void WizardBase::initUI(int width, int height)
{
    resize(width, height);
}

int WizardBase::exec()
{
    if (testRunner()) {
        // A scripted run still goes through the pages' set-up and checks.
        if (currentId() < 0 && !pageIds().isEmpty())
            restart();
        const QPointer<WizardBase> alive(this);
        const int result = testRunner()(*this);
        if (alive)
            setResult(result);
        return result;
    }
    return QWizard::exec();
}

void WizardBase::setTestRunner(Runner runner)
{
    testRunner() = std::move(runner);
}
