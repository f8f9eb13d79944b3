#include "ScriptedPrompts.h"

PromptService::Answer ScriptedPrompts::ask(Kind kind, const QString&, const QString& text, QWidget*)
{
    shown << text;
    kinds << kind;
    if (kind != Question && kind != QuestionWithCancel)
        return Ok;
    if (answers.empty())
        return Yes;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}
