#include "Prompt.h"
#include "ScriptedPrompts.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The message boxes behind the prompt service: which button a question
// offers as its default (what Enter picks without a look).
class TestPrompts : public QObject
{
    Q_OBJECT

    // Asks through the message-box service and reads the box's default button,
    // then closes the box with Escape.
    static QMessageBox::StandardButton defaultButtonOf(const std::function<void()>& ask)
    {
        QMessageBox::StandardButton found = QMessageBox::NoButton;
        QTimer::singleShot(0, [&found] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (QPushButton* b = box->defaultButton())
                found = box->standardButton(b);
            box->reject();
        });
        ask();
        return found;
    }

private slots:
    void questionsThatLoseDataDefaultToNo_data()
    {
        QTest::addColumn<bool>("losesData");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain question") << false << int(QMessageBox::Yes);
        QTest::newRow("discarding question") << true << int(QMessageBox::No);
    }

    void questionsThatLoseDataDefaultToNo()
    {
        QFETCH(bool, losesData);
        QFETCH(int, expected);
        const auto found = defaultButtonOf([losesData] {
            if (losesData)
                gMsgQuestionDefaultNo(QStringLiteral("Discard this return?"));
            else
                gMsgQuestion(QStringLiteral("Go to form?"));
        });
        QCOMPARE(int(found), expected);
    }

    void scriptedPromptsRecordTheDefault()
    {
        ScriptedPrompts prompts;
        prompts.answers = {PromptService::No};
        QCOMPARE(gMsgQuestionDefaultNo(QStringLiteral("Discard?")), PromptService::No);
        QCOMPARE(prompts.defaults.value(QStringLiteral("Discard?"), PromptService::Yes), PromptService::No);
        QCOMPARE(prompts.kinds, QList<PromptService::Kind>{PromptService::Question});
    }
};

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
