/*
 * Turns typed command text into sendable values or into the message that refuses it. The text
 * functions only compute a result, and AddEnterToEdit is the one that touches an editor or shows a
 * message. CommandByteValue and CommandByteText are counterparts, one parsing the typed form and
 * the other producing the normalised one.
 */
#include "devices/converter/dialogs/zanCommandDialogRules.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

#include <QLineEdit>
#include <QRegularExpression>

QStringList EndCharacterChoices()
{
    return {QStringLiteral("NONE"), QStringLiteral("<CR>"), QStringLiteral("<CR+LF>")};
}

TAddEnter AddEnterTo(const QString& text, int n)
{
    const QString trimmed = text.trimmed();
    if (trimmed.endsWith(QLatin1String("<CR>")))
        return {trimmed, GetLanguageText("frmSumSungConvertToZanBus", "00060")};
    if (trimmed.size() >= n)
        return {trimmed, GetLanguageText("frmSumSungConvertToZanBus", "00061") + QLatin1Char(':') + QString::number(n)
                             + QLatin1Char('\n') + GetLanguageText("frmSumSungConvertToZanBus", "00062")};
    return {trimmed + QLatin1String("<CR>"), QString()};
}

bool AddEnterToEdit(QLineEdit* edit, int n, const QString& caption)
{
    const TAddEnter added = AddEnterTo(edit->text(), n);
    // An empty message is the only sign of success, so AddEnterTo must fill it in whenever it
    // refuses.
    if (!added.Message.isEmpty()) {
        ShowMessageBox(added.Message, caption);
        return false;
    }
    edit->setText(added.Text);
    return true;
}

bool HasHexPrefix(const QString& text)
{
    return text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
}

std::optional<quint8> CommandByteValue(const QString& text, quint8 low, quint8 high)
{
    // The anchors make the whole trimmed text count, and at most two digits keep the value within
    // a byte. For limits 0xC1..0xC6, "0xc3" gives 195, while "0xC7" and "C3" both give nothing;
    // the result doesn't tell the two reasons apart.
    static const QRegularExpression typed(QStringLiteral("^0[xX]([0-9A-Fa-f]{1,2})$"));
    const QRegularExpressionMatch match = typed.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const uint value = match.captured(1).toUInt(nullptr, 16);
    if (value < low || value > high)
        return std::nullopt;
    return quint8(value);
}

QString CommandByteText(quint8 value)
{
    // Upper-casing the digits also changes the prefix, which is then put back: 10 goes from "0x0a"
    // through "0X0A" to "0x0A".
    return QStringLiteral("0x%1").arg(value, 2, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"),
                                                                                           QLatin1String("0x"));
}

QString CommandByteHexText()
{
    return GetLanguageText("other", "00700");
}

QString CommandByteRangeText(int byte)
{
    return byte == 0 ? GetLanguageText("other", "00701") : GetLanguageText("other", "00702");
}

QString CommandNotSentText(int commandNo)
{
    return GetLanguageText("other", "00705").replace(QLatin1Char('%'), QString::number(commandNo));
}
