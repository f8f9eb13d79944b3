#pragma once
#include "BasisGlobal.h"
#include "Prompt.h"
#include <QDialog>

class QButtonGroup;
class QDialogButtonBox;

// Several Yes/No questions in one scrolling list: each text wraps, each has
// its own Yes and No, and OK is offered once every one is answered.
class BASIS_EXPORT QuestionListDialog : public QDialog
{
    Q_OBJECT
public:
    QuestionListDialog(const QString& title, const QString& intro,
                       const QList<PromptService::ListQuestion>& questions, QWidget* parent = nullptr);

    // The questions with the answers chosen (unanswered ones keep theirs).
    QList<PromptService::ListQuestion> answered() const;
    // Chooses an answer as a click would (Yes or No).
    void choose(int index, PromptService::Answer answer);

private:
    void updateOk();

    QList<PromptService::ListQuestion> m_questions;
    QList<QButtonGroup*> m_groups;
    QDialogButtonBox* m_buttons = nullptr;
};
