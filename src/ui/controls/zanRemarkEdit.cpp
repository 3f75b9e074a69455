#include "ui/controls/zanRemarkEdit.h"

#include "foundation/text/zanConvert.h"

#include <QLineEdit>

void FitRemarkWhileTyping(QLineEdit* edit, int maxBytes)
{
    if (BusByteLength(edit->text().trimmed()) <= maxBytes)
        return;
    edit->setText(FitRemark(edit->text(), maxBytes));
    edit->setCursorPosition(maxBytes);
}
