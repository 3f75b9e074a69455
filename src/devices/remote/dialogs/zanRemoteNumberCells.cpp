#include "devices/remote/dialogs/zanRemoteNumberCells.h"

#include "foundation/zanCheck.h"

#include <QLineEdit>

bool AcceptTypedNumber(QLineEdit* editor, TNumberRange range)
{
    const QString text = editor->text().trimmed();
    if (text.isEmpty() || IsNumericInRange(text, true, range.Low, range.High, false))
        return true;
    IsNumericInRange(text, true, range.Low, range.High, true);
    editor->setFocus();
    editor->selectAll();
    return false;
}

QString CommittableNumber(const QLineEdit* editor, TNumberRange range)
{
    const QString text = editor->text().trimmed();
    return !text.isEmpty() && IsNumericInRange(text, true, range.Low, range.High, false) ? text : QString();
}
