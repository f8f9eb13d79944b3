#include "FormTabs.h"
#include "ScrollTaxForm.h"

FormTabs::FormTabs(QWidget* parent) : QTabWidget(parent)
{
    // A tab shown is built: by a click, the keyboard, or the first tab added.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_taking)
            widget(index);
    });
}

QWidget* FormTabs::widget(int index) const
{
    if (ScrollTaxForm* scroll = scrollAt(index))
        scroll->page();
    return tabAt(index);
}

QWidget* FormTabs::currentWidget() const
{
    return widget(currentIndex());
}

ScrollTaxForm* FormTabs::scrollAt(int index) const
{
    return qobject_cast<ScrollTaxForm*>(tabAt(index));
}

void FormTabs::takeAllTabs()
{
    // Each tab taken off makes the next one current.
    m_taking = true;
    clear();
    m_taking = false;
}
