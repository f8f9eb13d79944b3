#pragma once
#include <QTabWidget>

class ScrollTaxForm;

// The tabs of the shown form. Each tab is a ScrollTaxForm whose page is built
// the first time the tab is shown or read through widget() or currentWidget();
// before, only its title is there.
class FormTabs : public QTabWidget
{
    Q_OBJECT
public:
    explicit FormTabs(QWidget* parent);
    // The tab at index with its page built (hides QTabWidget's).
    QWidget* widget(int index) const;
    QWidget* currentWidget() const;
    // The tab at index as it is, its page built or not.
    QWidget* tabAt(int index) const { return QTabWidget::widget(index); }
    ScrollTaxForm* scrollAt(int index) const;
    // Takes every tab off without building a page.
    void takeAllTabs();

private:
    bool m_taking = false;
};
