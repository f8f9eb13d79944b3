#include "Prompt.h"
#include "QuestionListDialog.h"
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {
QMessageBox::StandardButton button(PromptService::Answer answer)
{
    switch (answer) {
    case PromptService::Yes: return QMessageBox::Yes;
    case PromptService::No: return QMessageBox::No;
    case PromptService::Cancel: return QMessageBox::Cancel;
    case PromptService::Ok: break;
    }
    return QMessageBox::Ok;
}

// A message box presses a button whose mnemonic letter is typed even without
// Alt; among buttons that name what they do, a stray key must press none.
class MnemonicsNeedAlt : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool bare = !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
            if (bare && !key->text().isEmpty() && key->text().at(0).isLetterOrNumber())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

class MessageBoxPrompts : public PromptService
{
public:
    Answer ask(Kind kind, const QString& title, const QString& text, QWidget* parent) override
    {
        return askWithDefault(kind, title, text, parent, kind == Question || kind == QuestionWithCancel ? Yes : Ok);
    }

    Answer askWithDefault(Kind kind, const QString& title, const QString& text, QWidget* parent,
                          Answer defaultAnswer) override
    {
        switch (kind) {
        case Information:
            QMessageBox::information(parent, title, text);
            return Ok;
        case Warning:
            QMessageBox::warning(parent, title, text);
            return Ok;
        case Critical:
            QMessageBox::critical(parent, title, text);
            return Ok;
        case Question:
            return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                         button(defaultAnswer))
                           == QMessageBox::Yes
                       ? Yes
                       : No;
        case QuestionWithCancel: {
            const auto b = QMessageBox::question(parent, title, text,
                                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                 button(defaultAnswer));
            return b == QMessageBox::Yes ? Yes : b == QMessageBox::No ? No : Cancel;
        }
        }
        return Cancel;
    }

    int askChoice(const QString& title, const QString& text, const QStringList& buttons, int defaultIndex,
                  int escapeIndex, QWidget* parent) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
        QList<QPushButton*> pushed;
        for (int i = 0; i < buttons.size(); ++i)
            pushed << box.addButton(buttons.at(i), i == escapeIndex ? QMessageBox::RejectRole
                                                                    : QMessageBox::ActionRole);
        if (defaultIndex >= 0 && defaultIndex < pushed.size())
            box.setDefaultButton(pushed.at(defaultIndex));
        if (escapeIndex >= 0 && escapeIndex < pushed.size())
            box.setEscapeButton(pushed.at(escapeIndex));
        MnemonicsNeedAlt filter(&box);
        box.installEventFilter(&filter);
        box.exec();
        const int chosen = pushed.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
        return chosen >= 0 ? chosen : escapeIndex;
    }

    bool askText(const QString& title, const QString& label, bool secret, QString& entry,
                 QWidget* parent) override
    {
        bool ok = false;
        entry = QInputDialog::getText(parent, title, label,
                                      secret ? QLineEdit::Password : QLineEdit::Normal, QString(), &ok);
        return ok;
    }

    bool askList(const QString& title, const QString& intro, QList<ListQuestion>& questions,
                 QWidget* parent) override
    {
        QuestionListDialog dialog(title, intro, questions, parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        questions = dialog.answered();
        return true;
    }
};

MessageBoxPrompts gBoxes;
PromptService* gCurrent = nullptr;
thread_local PromptService* tCurrent = nullptr;
QString gTitle = QStringLiteral("Quillora");
}

bool PromptService::askList(const QString& title, const QString&, QList<ListQuestion>& questions, QWidget* parent)
{
    for (ListQuestion& q : questions)
        q.answer = ask(Question, q.heading.isEmpty() ? title : q.heading, q.text, parent);
    return true;
}

bool PromptService::allGoOn(const QList<ListQuestion>& questions)
{
    for (const ListQuestion& q : questions)
        if (q.answer != q.goOn)
            return false;
    return true;
}

PromptService& PromptService::instance()
{
    if (tCurrent)
        return *tCurrent;
    return gCurrent ? *gCurrent : gBoxes;
}
void PromptService::install(PromptService* service) { gCurrent = service; }
void PromptService::installForThisThread(PromptService* service) { tCurrent = service; }

QString gMsgGetTitle() { return gTitle; }
void gMsgSetTitle(const QString& title) { gTitle = title; }

void gMsgInformation(const QString& text, QWidget* parent)
{
    PromptService::instance().ask(PromptService::Information, gTitle, text, parent);
}

void gMsgWarning(const QString& text, QWidget* parent)
{
    PromptService::instance().ask(PromptService::Warning, gTitle, text, parent);
}

void gMsgCritical(const QString& text, QWidget* parent)
{
    PromptService::instance().ask(PromptService::Critical, gTitle, text, parent);
}

PromptService::Answer gMsgQuestion(const QString& text, QWidget* parent)
{
    return PromptService::instance().ask(PromptService::Question, gTitle, text, parent);
}

PromptService::Answer gMsgQuestionDefaultNo(const QString& text, QWidget* parent)
{
    return PromptService::instance().askWithDefault(PromptService::Question, gTitle, text, parent,
                                                    PromptService::No);
}

PromptService::Answer gMsgQuestionCancel(const QString& text, QWidget* parent)
{
    return PromptService::instance().ask(PromptService::QuestionWithCancel, gTitle, text, parent);
}

bool gMsgGetText(const QString& title, const QString& label, bool secret, QString& entry, QWidget* parent)
{
    return PromptService::instance().askText(title, label, secret, entry, parent);
}

int gMsgChoice(const QString& text, const QStringList& buttons, int defaultIndex, int escapeIndex, QWidget* parent)
{
    return PromptService::instance().askChoice(gTitle, text, buttons, defaultIndex, escapeIndex, parent);
}
