#pragma once
#include <QScrollArea>
#include <functional>

// The scrollable tab that holds one page of the shown form. The page may be
// built only when it is first needed (page()): until then the tab is empty.
// A page wider than the room it gets wraps its longest captions, longest
// first, until it fits (or none is left to wrap): the amounts stay in view
// without scrolling sideways.
class ScrollTaxForm : public QScrollArea
{
    Q_OBJECT
public:
    ScrollTaxForm(const QString& bkColor, QWidget* parent, QWidget* content);
    // A tab whose page build makes the first time page() is asked for.
    ScrollTaxForm(const QString& bkColor, QWidget* parent, std::function<QWidget*()> build);
    // The page, built now if it was not yet (null when its build made none).
    QWidget* page();
    bool isBuilt() const { return !m_build; }
    void setBKColor(const QString& color);
    // The width the page may take: the tab's inside, less a vertical scroll bar.
    int roomForPage() const;
    // Wraps captions of the page until its minimum width fits roomForPage().
    void fitPageToWidth();

signals:
    // A page built by page() is on the tab.
    void pagePlaced(QWidget* page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<QWidget*()> m_build;
    QString m_bkColor;
};
