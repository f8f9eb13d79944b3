#pragma once
#include "BasisGlobal.h"
#include <QPlainTextEdit>

// A multi-line text box of a form page. Besides textChanged it reports
// editingFinished when it loses focus after a change, so a page stores the
// text once per edit rather than once per key.
class BASIS_EXPORT StyledPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit StyledPlainTextEdit(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

signals:
    void editingFinished();

protected:
    void focusOutEvent(QFocusEvent* e) override;
};
