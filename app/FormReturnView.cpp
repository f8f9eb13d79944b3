#include "FormReturnView.h"
#include "Form_Return.h"
#include "WindowHost.h"
#include <QAction>
#include <QVBoxLayout>

FormReturnView::FormReturnView(CFamilyTaxData* family, const QString& filePath, int sequence, int fontSize,
                               QWidget* parent)
    : ReturnView(family, filePath, sequence, parent)
{
    setObjectName(QStringLiteral("FormReturnView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_form = new Form_Return(family, this, this, this, sequence, fontSize);
    layout->addWidget(m_form);
}

// The form view goes first: its pages read the document the base frees.
FormReturnView::~FormReturnView()
{
    delete m_form;
    m_form = nullptr;
}

void FormReturnView::saveCurFormDataToDoc()
{
    m_form->saveCurFormDataToDoc();
}

void FormReturnView::refreshView()
{
    m_form->refreshCurTabDataFromDoc();
    m_form->syncFolderView(true, true);
    QString status;
    m_form->refreshReturnStatus(status);
}

void FormReturnView::changeFontSize(int points)
{
    m_form->changeFontSize(points);
}

void FormReturnView::destroyFormTabs()
{
    m_form->destroyFormTabs();
}

void FormReturnView::showReturnResultInStatus(const QString& status)
{
    if (WindowHost* host = windowHostOf(this))
        host->showReturnResultInStatus(status);
}

void FormReturnView::openReturnFile(QString& path)
{
    if (WindowHost* host = windowHostOf(this))
        host->openReturnFile(path);
}

void FormReturnView::openPreferences()
{
    if (WindowHost* host = windowHostOf(this))
        if (QAction* preferences = host->action(QStringLiteral("actionPreference")))
            preferences->trigger();
}
