#include "Prompt.h"
#include "QuestionListDialog.h"
#include "ScriptedPrompts.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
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

    // Buttons that name what they do: a letter typed by mistake presses none
    // of them (a box would otherwise take the mnemonic without Alt), Alt with
    // the letter presses its button, Enter the default.
    void namedButtonsTakeNoStrayKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("chosen");
        QTest::newRow("stray d") << int(Qt::Key_D) << int(Qt::NoModifier) << 2;
        QTest::newRow("stray s") << int(Qt::Key_S) << int(Qt::NoModifier) << 2;
        QTest::newRow("Alt+D") << int(Qt::Key_D) << int(Qt::AltModifier) << 1;
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 2;
    }
    void namedButtonsTakeNoStrayKey()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, chosen);
        bool stillOpen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Mnemonics reach only the active window.
            QApplication::setActiveWindow(box);
            QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // A pressed button closes the box a moment later.
            QTest::qWait(300);
            stillOpen = box->isVisible();
            if (stillOpen)
                box->reject();
        });
        const int answer = gMsgChoice(QStringLiteral("Save the changes?"),
                                      {QStringLiteral("&Save"), QStringLiteral("&Discard"), QStringLiteral("Cancel")},
                                      2, 2);
        QCOMPARE(answer, chosen);
        QCOMPARE(stillOpen, key != int(Qt::Key_Return) && modifiers == int(Qt::NoModifier));
    }

    void scriptedPromptsRecordTheDefault()
    {
        ScriptedPrompts prompts;
        prompts.answers = {PromptService::No};
        QCOMPARE(gMsgQuestionDefaultNo(QStringLiteral("Discard?")), PromptService::No);
        QCOMPARE(prompts.defaults.value(QStringLiteral("Discard?"), PromptService::Yes), PromptService::No);
        QCOMPARE(prompts.kinds, QList<PromptService::Kind>{PromptService::Question});
    }

    // Several questions come in one box, each with its own Yes and No; OK
    // waits for every answer, and the work goes on only when each answer is
    // the one that lets it (No for a question where Yes stops it).
    void questionsComeInOneList_data()
    {
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("each as it goes on") << QList<int>{PromptService::Yes, PromptService::No, PromptService::Yes}
                                            << false << true << true;
        QTest::newRow("one against") << QList<int>{PromptService::Yes, PromptService::Yes, PromptService::Yes}
                                     << false << true << false;
        QTest::newRow("cancelled") << QList<int>{PromptService::Yes, PromptService::No, PromptService::Yes} << true
                                   << false << false;
    }
    void questionsComeInOneList()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(bool, cancel);
        QFETCH(bool, asked);
        QFETCH(bool, goesOn);
        const QString longText = QStringLiteral("Please confirm that there is no requirement for HBP or LLP "
                                                "repayment. If you withdrew RRSP for HBP or LLP in prior year, you "
                                                "need to check and verify. ")
                                     .repeated(3);
        QList<PromptService::ListQuestion> questions{
            {QString(), QStringLiteral("Please confirm that you reported no income."), PromptService::Yes},
            {QStringLiteral("Emigrant Return Note"), QStringLiteral("Must a paper return be filed?"), PromptService::No},
            {QString(), longText, PromptService::Yes},
        };
        int rows = 0;
        bool okWaited = false, wraps = false;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QuestionListDialog*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            rows = dlg->findChildren<QRadioButton*>().size() / 2;
            QPushButton* ok = dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            dlg->choose(0, PromptService::Answer(chosen[0]));
            dlg->choose(1, PromptService::Answer(chosen[1]));
            okWaited = !ok->isEnabled();
            dlg->choose(2, PromptService::Answer(chosen[2]));
            auto* text = dlg->findChild<QLabel*>(QStringLiteral("text_2"));
            wraps = text && text->wordWrap() && text->height() > 2 * text->fontMetrics().height()
                 && dlg->width() <= 1366 && dlg->height() <= 768;
            if (cancel)
                dlg->reject();
            else
                ok->click();
        });
        const bool answered = PromptService::instance().askList(QStringLiteral("Quillora Warning Message"),
                                                                 QStringLiteral("Answer each."), questions, nullptr);
        QCOMPARE(rows, 3);
        QVERIFY(okWaited);
        QVERIFY(wraps);
        QCOMPARE(answered, asked);
        if (asked)
            for (int i = 0; i < questions.size(); ++i)
                QCOMPARE(int(questions[i].answer), chosen[i]);
        QCOMPARE(answered && PromptService::allGoOn(questions), goesOn);
    }
};

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
