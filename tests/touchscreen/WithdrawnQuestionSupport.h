#pragma once
// For the object's life, a question that the program may withdraw is shown in the platform's real box, so a
// test sees whether the program closes it; every other message and question goes to the recording sink. While
// the box is open, WhileOpen runs (what happens meanwhile, such as the end of a transfer). A box still open after
// ten seconds is closed by the test (answered No) and that is remembered, so that a failing test does not hang.

#include "tests/support/TestEnvironment.h"
#include "ui/forms/zanMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

class TRealWithdrawableQuestions final : public IMessageSink {
public:
    TRealWithdrawableQuestions() { SetMessageSink(this); }
    ~TRealWithdrawableQuestions() override { SetMessageSink(&TestMessages()); }
    TRealWithdrawableQuestions(const TRealWithdrawableQuestions&) = delete;
    TRealWithdrawableQuestions& operator=(const TRealWithdrawableQuestions&) = delete;

    void ShowMessage(const QString& text, const QString& caption) override { TestMessages().ShowMessage(text, caption); }
    bool AskYesNo(QWidget* owner, const QString& text, const QString& caption) override
    {
        return TestMessages().AskYesNo(owner, text, caption);
    }
    void ShowError(const QString& text) override { TestMessages().ShowError(text); }
    bool AskWithdrawableYesNo(QWidget* owner, const QString& text, const QString& caption,
                              TQuestionWithdrawal& withdrawal) override
    {
        Asked << text;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ClosedByTest = true;
                box->done(QMessageBox::No);
            }
        });
        limit.start(10000);
        if (WhileOpen)
            QTimer::singleShot(0, WhileOpen);
        return PlatformMessageSink().AskWithdrawableYesNo(owner, text, caption, withdrawal);
    }

    std::function<void()> WhileOpen;
    QStringList Asked;
    bool ClosedByTest = false;
};
