#pragma once
#include <QScrollArea>

// The scrollable tab that holds one page of the shown form.
class ScrollTaxForm : public QScrollArea
{
    Q_OBJECT
public:
    ScrollTaxForm(const QString& bkColor, QWidget* parent, QWidget* content);
    void setBKColor(const QString& color);
};
