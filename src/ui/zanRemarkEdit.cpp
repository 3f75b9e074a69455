/*
 * Shortens a remark during typing once its trimmed text takes more than maxBytes on the bus.
 */
#include "ui/zanRemarkEdit.h"

#include "foundation/zanConvert.h"

#include <QLineEdit>

void FitRemarkWhileTyping(QLineEdit* edit, int maxBytes)
{
    if (BusByteLength(edit->text().trimmed()) <= maxBytes)
        return;
    edit->setText(FitRemark(edit->text(), maxBytes));
    edit->setCursorPosition(maxBytes);
}
