#pragma once
#include "AppTestSupport.h"
#include "DialogRunner.h"
#include "FormReturnView.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "WizardBase.h"
#include <QStackedWidget>

namespace AppTest {

// What a suite's case drives: a fresh main window, shown, whose questions the
// scripted prompts answer. A suite calls openWindow from init and closeWindow
// from cleanup; closing clears the dialog and wizard runners a case installed
// first, so none of them answers for the next case or sees the window go.
class MainWindowCase
{
protected:
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<MainWindow> m_window;

    // beforeShow sets up what must be in place before the window is shown (its size).
    void openWindow(const std::function<void(MainWindow&)>& beforeShow = {})
    {
        m_prompts = std::make_unique<ScriptedPrompts>();
        m_window = std::make_unique<MainWindow>(TabWndApp::getMainApp());
        if (beforeShow)
            beforeShow(*m_window);
        m_window->show();
    }
    void closeWindow()
    {
        WizardBase::setTestRunner({});
        DialogRunner::install({});
        m_window.reset();
        m_prompts.reset();
    }
    // A new return of the province written at path (writeReturnIn), opened in the window.
    bool openNewReturn(int province, const QString& path, const QString& first, const QString& last)
    {
        return writeReturnIn(province, path, first, last) && m_window->openReturnFile(path);
    }
    // The return view in front of the window, or null when the welcome page is.
    Form_Return* front() const
    {
        auto* view = qobject_cast<FormReturnView*>(m_window->stackedWidget()->currentWidget());
        return view ? view->form() : nullptr;
    }
};

} // namespace AppTest
