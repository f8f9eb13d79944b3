#include "ConsolePrompts.h"
#include <QTextStream>

PromptService::Answer ConsolePrompts::ask(Kind kind, const QString& title, const QString& text, QWidget*)
{
    QTextStream(stderr) << title << ": " << text << '\n';
    switch (kind) {
    case Question:
        return No;
    case QuestionWithCancel:
        return Cancel;
    default:
        return Ok;
    }
}

bool ConsolePrompts::askText(const QString& title, const QString& label, bool, QString&, QWidget*)
{
    QTextStream(stderr) << title << ": " << label << " (not asked without a screen)\n";
    return false;
}
