#include "StyledComboBox.h"

int StyledComboBox::AddString(const char* text)
{
    return AddString(QString::fromUtf8(text ? text : ""));
}

int StyledComboBox::AddString(const QString& text)
{
    addItem(text);
    return count() - 1;
}

void StyledComboBox::SetCurSel(int i)
{
    setCurrentIndex(i >= 0 && i < count() ? i : -1);
}
