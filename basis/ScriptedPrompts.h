#pragma once
#include "Prompt.h"
#include <QStringList>
#include <deque>

// A prompt service for tests: answers from a queue (Yes when empty for
// questions, Ok for messages) and records every text it was shown.
class BASIS_EXPORT ScriptedPrompts : public PromptService
{
public:
    ScriptedPrompts() { install(this); }
    ~ScriptedPrompts() override { install(nullptr); }
    Answer ask(Kind kind, const QString& title, const QString& text, QWidget* parent) override;

    std::deque<Answer> answers;
    QStringList shown;
    QList<Kind> kinds;
};
