#include "StyledPlainTextEdit.h"

void StyledPlainTextEdit::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    if (document()->isModified()) {
        document()->setModified(false);
        emit editingFinished();
    }
}
