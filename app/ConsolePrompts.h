#pragma once
#include "Prompt.h"

// Messages of a run without a screen (the result report): written to the
// error stream; questions are answered No (Cancel where offered), so that
// nothing waits on a box nobody can see.
class ConsolePrompts : public PromptService
{
public:
    Answer ask(Kind kind, const QString& title, const QString& text, QWidget* parent) override;
};
