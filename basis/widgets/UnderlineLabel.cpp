#include "UnderlineLabel.h"
#include <QPainter>

UnderlineLabel::UnderlineLabel(QWidget* parent) : QLabel(parent) {}
UnderlineLabel::UnderlineLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void UnderlineLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    QPainter p(this);
    QPen pen(palette().color(QPalette::Mid));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    const int y = height() - 2;
    p.drawLine(contentsRect().left(), y, contentsRect().right(), y);
}
