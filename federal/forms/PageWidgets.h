#pragma once
#include <QFrame>
#include <QLabel>
#include <QString>

// The small pieces of the pages built in code rather than in Designer.
namespace PageWidgets {

// A sunken horizontal rule, named where the page gives it a name.
inline QFrame* ruleLine(QWidget* parent, const char* name = nullptr)
{
    auto* line = new QFrame(parent);
    if (name)
        line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A caption that wraps; a boxed one (a column's number) is framed and centred.
inline QLabel* label(QWidget* parent, const QString& text, Qt::Alignment align = Qt::Alignment(), bool boxed = false)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    if (align)
        l->setAlignment(align);
    if (boxed) {
        l->setFrameShape(QFrame::Box);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
    }
    return l;
}

} // namespace PageWidgets
