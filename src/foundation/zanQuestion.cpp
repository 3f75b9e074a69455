/*
 * Routes a three-way question to the installed asker or, while that is empty, to AskYesNo, whose
 * false answer becomes No and never Cancel.
 */
#include "foundation/zanQuestion.h"

#include "foundation/zanMessage.h"

namespace {

TYesNoCancelAsker& Asker()
{
    static TYesNoCancelAsker asker;
    return asker;
}

} // namespace

void SetYesNoCancelAsker(TYesNoCancelAsker asker)
{
    Asker() = std::move(asker);
}

TAnswer AskYesNoCancel(QWidget* owner, const QString& text, const QString& caption)
{
    if (Asker())
        return Asker()(owner, text, caption);
    return AskYesNo(owner, text, caption) ? TAnswer::Yes : TAnswer::No;
}
