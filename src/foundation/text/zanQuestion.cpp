/*
 * Puts a question to the installed asker and falls back one step when there is none: the question
 * with "Yes to all" becomes Yes/No/Cancel, which becomes the message sink's Yes/No. Stored rows
 * are committed before each wait for the user.
 */
#include "foundation/text/zanQuestion.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanUserBox.h"
#include "foundation/text/zanMessage.h"

namespace {

// Built on first use, so an asker can be installed even while other static objects are being
// constructed.
TYesNoCancelAsker& Asker()
{
    static TYesNoCancelAsker asker;
    return asker;
}

TYesToAllAsker& YesToAllAsker()
{
    static TYesToAllAsker asker;
    return asker;
}

} // namespace

void SetYesNoCancelAsker(TYesNoCancelAsker asker)
{
    Asker() = std::move(asker);
}

TAnswer AskYesNoCancel(QWidget* owner, const QString& text, const QString& caption)
{
    CommitStoreBatch();   // nothing a read stored waits on the user's answer uncommitted
    if (Asker()) {
        // Announced only on this branch, because the AskYesNo fallback announces its own box.
        const TUserBoxOpen box(TUserBoxKind::YesNoCancel);
        return Asker()(owner, text, caption);
    }
    return AskYesNo(owner, text, caption) ? TAnswer::Yes : TAnswer::No;
}

void SetYesToAllAsker(TYesToAllAsker asker)
{
    YesToAllAsker() = std::move(asker);
}

TAnswerForAll AskYesNoCancelYesToAll(QWidget* owner, const QString& text, const QString& caption)
{
    CommitStoreBatch();
    if (YesToAllAsker()) {
        const TUserBoxOpen box(TUserBoxKind::YesToAll);
        return YesToAllAsker()(owner, text, caption);
    }
    switch (AskYesNoCancel(owner, text, caption)) {
    case TAnswer::Yes:
        return TAnswerForAll::Yes;
    case TAnswer::No:
        return TAnswerForAll::No;
    case TAnswer::Cancel:
        break;
    }
    return TAnswerForAll::Cancel;
}
