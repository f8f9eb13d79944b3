#include "WizardBase.h"
#include <QApplication>
#include <QKeyEvent>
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

void WizardBase::passOpeningKey(const QKeyEvent& key)
{
    const int code = key.key();
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const QString text = key.text();
    // Sent when the focus first comes into the dialog: after the box's own
    // focus handling (an amount box selects what it holds), and before any
    // key the window system delivers to it.
    auto* once = new QObject(this);
    connect(qApp, &QApplication::focusChanged, once, [this, once, code, modifiers, text](QWidget*, QWidget* now) {
        if (!now || !isAncestorOf(now))
            return;
        once->deleteLater();
        disconnect(qApp, &QApplication::focusChanged, once, nullptr);
        QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
        QCoreApplication::sendEvent(now, &press);
        QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
        QCoreApplication::sendEvent(now, &release);
    });
}

void WizardBase::setTestRunner(Runner runner)
{
    testRunner() = std::move(runner);
}
