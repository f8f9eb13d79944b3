#pragma once
#include "BasisGlobal.h"
#include <QComboBox>

// A choice list of a form page; the bound field holds the current index.
class BASIS_EXPORT StyledComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit StyledComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    // Appends an item; returns its index.
    int AddString(const char* text);
    int AddString(const QString& text);
    // Selects index i; an index outside the list clears the selection.
    void SetCurSel(int i);
    int GetCurSel() const { return currentIndex(); }
};
