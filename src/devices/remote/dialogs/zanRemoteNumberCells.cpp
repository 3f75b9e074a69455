/*
 * Checks whole numbers typed into line edits: AcceptTypedNumber lets an empty text stand while the
 * user is typing, CommittableNumber gives back only a text ready for use.
 */
#include "devices/remote/dialogs/zanRemoteNumberCells.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"

#include <QLineEdit>

std::optional<int> NumberIn(const QString& text, int low, int high)
{
    const std::optional<int> number = TextToInt(text.trimmed());
    // Both bounds belong to the range: with 1..255, 255 passes and 256 gives nothing.
    return number && *number >= low && *number <= high ? number : std::nullopt;
}

void FocusAndSelect(QLineEdit* edit)
{
    edit->setFocus();
    edit->selectAll();
}

bool AcceptTypedNumber(QLineEdit* editor, TNumberRange range)
{
    const QString text = editor->text().trimmed();
    if (text.isEmpty() || IsNumericInRange(text, true, range.Low, range.High, false))
        return true;
    // The last argument asks for the range message; the test above passes false and stays silent.
    IsNumericInRange(text, true, range.Low, range.High, true);
    FocusAndSelect(editor);
    return false;
}

QString CommittableNumber(const QLineEdit* editor, TNumberRange range)
{
    const QString text = editor->text().trimmed();
    return !text.isEmpty() && IsNumericInRange(text, true, range.Low, range.High, false) ? text : QString();
}
