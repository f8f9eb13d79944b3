#pragma once
#include "Prompt.h"

// Messages of a run without a screen (the result report): written to the
// error stream; questions are answered No (Cancel where offered), so that
// nothing waits on a box nobody can see.
class ConsolePrompts : public PromptService
{
public:
    Answer ask(Kind kind, const QString& title, const QString& text, QWidget* parent) override;
    // No one can type: a protected return stays closed.
    bool askText(const QString& title, const QString& label, bool secret, QString& entry, QWidget* parent) override;
};
