#include "ScrollTaxForm.h"

ScrollTaxForm::ScrollTaxForm(const QString& bkColor, QWidget* parent, QWidget* content) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setWidget(content);
    setBKColor(bkColor);
}

void ScrollTaxForm::setBKColor(const QString& color)
{
    if (QWidget* content = widget()) {
        content->setAutoFillBackground(true);
        QPalette p = content->palette();
        p.setColor(QPalette::Window, QColor(color));
        content->setPalette(p);
    }
}
