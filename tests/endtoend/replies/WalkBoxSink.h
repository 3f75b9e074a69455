#pragma once
// The boxes of the reply-path walks: every box the program opens through the message helpers (a message, a question,
// an error) comes to Show with its text, so that a walk can keep it open in a loop of its own as a user would.

#include "foundation/text/zanMessage.h"

#include <QString>

class TWalkBoxSink : public IMessageSink {
public:
    void ShowMessage(const QString& text, const QString&) override { Show(text); }
    // Answered No, once the box has closed.
    bool AskYesNo(QWidget*, const QString& text, const QString&) override
    {
        Show(text);
        return false;
    }
    void ShowError(const QString& text) override { Show(text); }

protected:
    virtual void Show(const QString& text) = 0;
};
