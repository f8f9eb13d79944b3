#pragma once
#include "BasisGlobal.h"
#include <QString>
#include <functional>

class QWidget;

// Every modal message and question of the system goes through one prompt
// service, so that tests can script the answers and never wait on a box.
class BASIS_EXPORT PromptService
{
public:
    enum Kind { Information, Warning, Critical, Question, QuestionWithCancel };
    enum Answer { Ok, Yes, No, Cancel };

    virtual ~PromptService() = default;
    virtual Answer ask(Kind kind, const QString& title, const QString& text, QWidget* parent) = 0;
    // A question whose default button (what Enter or Space picks) is given:
    // No where Yes would discard or delete something. The base just asks.
    virtual Answer askWithDefault(Kind kind, const QString& title, const QString& text, QWidget* parent,
                                  Answer defaultAnswer)
    {
        (void)defaultAnswer;
        return ask(kind, title, text, parent);
    }
    // Asks for a line of text (hidden when secret); false when cancelled.
    virtual bool askText(const QString& title, const QString& label, bool secret, QString& entry,
                         QWidget* parent) = 0;

    // The current service; a message-box service until another is installed.
    static PromptService& instance();
    // Installs a service (not owned); null restores the message boxes.
    static void install(PromptService* service);
    // A service for the calling thread only, ahead of the installed one (not
    // owned); null ends it. A worker thread that must never show a box uses it.
    static void installForThisThread(PromptService* service);
};

// The application's window title for message boxes.
BASIS_EXPORT QString gMsgGetTitle();
BASIS_EXPORT void gMsgSetTitle(const QString& title);
BASIS_EXPORT void gMsgInformation(const QString& text, QWidget* parent = nullptr);
BASIS_EXPORT void gMsgWarning(const QString& text, QWidget* parent = nullptr);
BASIS_EXPORT void gMsgCritical(const QString& text, QWidget* parent = nullptr);
// Yes or No.
BASIS_EXPORT PromptService::Answer gMsgQuestion(const QString& text, QWidget* parent = nullptr);
// Yes or No where Yes loses data (discards, deletes): No is the default button.
BASIS_EXPORT PromptService::Answer gMsgQuestionDefaultNo(const QString& text, QWidget* parent = nullptr);
// A line of text, typed hidden when secret; false when cancelled.
BASIS_EXPORT bool gMsgGetText(const QString& title, const QString& label, bool secret,
                              QString& entry, QWidget* parent = nullptr);
// Yes, No or Cancel.
BASIS_EXPORT PromptService::Answer gMsgQuestionCancel(const QString& text, QWidget* parent = nullptr);
