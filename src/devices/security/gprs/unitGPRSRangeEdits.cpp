/*
 * Keeps the two group number edits to valid input and turns them into a range; whether the first
 * number exceeds the last is left to the caller.
 */
#include "devices/security/gprs/unitGPRSRangeEdits.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "ui/controls/zanSettingControls.h"

#include <QLineEdit>

namespace {

void CheckGroupNumber(QLineEdit* edit, int maximum)
{
    if (IsNumericOrNA(edit->text().trimmed(), true, 1, maximum, false))
        return;
    edit->setText(QStringLiteral("1"));
    edit->selectAll();
}

} // namespace

void KeepGPRSGroupNumber(QLineEdit* edit, int maximum)
{
    ReadsLeaveAlone(edit);
    edit->setMaxLength(3);
    // textEdited comes from the user's editing only, so the "1" set by the check does not start it
    // again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, maximum] { CheckGroupNumber(edit, maximum); });
}

std::optional<std::pair<int, int>> GPRSGroupRange(QLineEdit* from, QLineEdit* to, int maximum)
{
    // Checked again here, since a text set by code raises no textEdited.
    CheckGroupNumber(from, maximum);
    CheckGroupNumber(to, maximum);
    const std::optional<int> first = TextToInt(from->text().trimmed());
    const std::optional<int> last = TextToInt(to->text().trimmed());
    if (!first || !last)
        return std::nullopt;
    return std::pair{*first, *last};
}
