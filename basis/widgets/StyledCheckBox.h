#pragma once
#include "BasisGlobal.h"
#include <QCheckBox>

// A check box of a form page.
class BASIS_EXPORT StyledCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit StyledCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
    explicit StyledCheckBox(const QString& text, QWidget* parent = nullptr) : QCheckBox(text, parent) {}
};
