/*
 * Turns the texts of two line edits into a checked number range. Both range functions read the
 * first edit and then the last through one parser and stop at the first fault, so the user gets
 * one message and the focus lands in the edit to correct. They use different language texts, and
 * TakeObjectRange also compares the two ends.
 */
#include "backup/zanObjectRange.h"

#include "foundation/text/zanCheck.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

#include <QLineEdit>

namespace {

// Blank text, a fraction or a number too large for an int fails in toInt and gives nothing, as 0
// does. With a limit of 8, " 8 " gives 8 and "9" gives nothing.
std::optional<int> NumberOfEdit(const QLineEdit* edit, int limit)
{
    bool isNumber = false;
    const int number = edit->text().trimmed().toInt(&isNumber);
    if (!isNumber || number < 1 || number > limit)
        return std::nullopt;
    return number;
}

void RefuseEdit(QLineEdit* edit, const QString& message, const QString& caption)
{
    ShowMessageBox(message, caption);
    edit->setFocus();
    edit->selectAll();
}

} // namespace

int SensorObjectLimit(quint16 deviceType)
{
    return deviceType == 81 || deviceType == 91 ? 8 : 99;
}

std::optional<TObjectRange> TakeObjectRange(QLineEdit* first, QLineEdit* last, int limit, const QString& caption)
{
    const QString limitText = QString::number(limit);
    const std::optional<int> from = NumberOfEdit(first, limit);
    if (!from) {
        RefuseEdit(first, GetLanguageText("frmSensorTouchPoint", "03340").replace(QLatin1Char('%'), limitText), caption);
        return std::nullopt;
    }
    const std::optional<int> to = NumberOfEdit(last, limit);
    if (!to) {
        RefuseEdit(last, GetLanguageText("frmSensorTouchPoint", "03341").replace(QLatin1Char('%'), limitText), caption);
        return std::nullopt;
    }
    // Equal ends pass, so 5 to 5 is a range of one object. For 7 to 5 the last edit is the one
    // selected.
    if (*to < *from) {
        RefuseEdit(last, GetLanguageText("frmSensorTouchPoint", "03342"), caption);
        return std::nullopt;
    }
    return TObjectRange{*from, *to};
}

std::optional<TObjectRange> TakeNumberRange(QLineEdit* first, QLineEdit* last, int limit, const QString& caption)
{
    const QString limitText = QString::number(limit);
    const std::optional<int> from = NumberOfEdit(first, limit);
    if (!from) {
        RefuseEdit(first, GetLanguageText("other", "00420").replace(QLatin1Char('%'), limitText), caption);
        return std::nullopt;
    }
    const std::optional<int> to = NumberOfEdit(last, limit);
    if (!to) {
        RefuseEdit(last, GetLanguageText("other", "00421").replace(QLatin1Char('%'), limitText), caption);
        return std::nullopt;
    }
    // The ends are not compared here: 7 to 5 comes back as First 7 and Last 5, so a caller must
    // cope with First above Last.
    return TObjectRange{*from, *to};
}

void KeepRangeEditNumeric(QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    if (!text.isEmpty() && !IsNumericOrNA(text, false, 0, 0, true))
        edit->setText(QStringLiteral("1"));
}
