#pragma once
#include "BasisGlobal.h"
#include <QLabel>

// The caption of a line of a form, drawn over a dotted rule like the paper form.
class BASIS_EXPORT UnderlineLabel : public QLabel
{
    Q_OBJECT
public:
    explicit UnderlineLabel(QWidget* parent = nullptr);
    explicit UnderlineLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};
