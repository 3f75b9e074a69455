#include "ui/controls/zanRemarkEdit.h"

#include "foundation/text/zanConvert.h"

#include <QLineEdit>

void FitRemarkWhileTyping(QLineEdit* edit, int maxBytes)
{
    if (BusByteLength(edit->text().trimmed()) <= maxBytes)
        return;
    const bool typed = edit->isModified();
    edit->setText(FitRemark(edit->text(), maxBytes));
    // What is left of the typed text is still the user's edit.
    edit->setModified(typed);
    edit->setCursorPosition(maxBytes);
}
