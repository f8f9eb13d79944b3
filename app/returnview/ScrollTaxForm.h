#pragma once
#include <QScrollArea>

// The scrollable tab that holds one page of the shown form. A page wider than
// the room it gets wraps its longest captions, longest first, until it fits
// (or none is left to wrap): the amounts stay in view without scrolling sideways.
class ScrollTaxForm : public QScrollArea
{
    Q_OBJECT
public:
    ScrollTaxForm(const QString& bkColor, QWidget* parent, QWidget* content);
    void setBKColor(const QString& color);
    // The width the page may take: the tab's inside, less a vertical scroll bar.
    int roomForPage() const;
    // Wraps captions of the page until its minimum width fits roomForPage().
    void fitPageToWidth();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
