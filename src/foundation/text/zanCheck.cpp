/*
 * Validates typed text and counts, and answers with a bool. The integer checks share one helper
 * that differs by a style (caption, blank, "N/A"), while the IP and MAC checks cut the text into
 * fields and test each one silently, so that a failure brings up a single message for the whole
 * address. Parsing and byte lengths come from zanConvert, and most message texts from the language
 * file.
 */
#include "foundation/text/zanCheck.h"

#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

#include <optional>

namespace {

// How a number check words its range message and captions its boxes.
struct TNumberCheckStyle {
    QString Caption;
    // Puts a space between the message text and the limits, as in "<99905> 0-255" against
    // "<99905>0-255".
    bool BlankBeforeRange = false;
    bool AcceptNA = false;
};

// Tests run in a fixed order: the "N/A" exemption, then whether the text is a number, then the
// range. At most one message is shown, and "N/A" passes whatever the limits are.
bool CheckNumber(const QString& text, bool range, int minimum, int maximum, bool show,
                 const TNumberCheckStyle& style)
{
    if (style.AcceptNA && text == QLatin1String("N/A"))
        return true;
    // -1 stands for a failed conversion here, so a typed "-1" is refused as not a number even when
    // the range would include it.
    const int value = StrToIntDef(text, -1);
    if (value == -1) {
        if (show)
            ShowMessageBox(GetLanguageText("public", "99904"), style.Caption);
        return false;
    }
    if (range && (value < minimum || value > maximum)) {
        if (show)
            ShowMessageBox(GetLanguageText("public", "99905") + (style.BlankBeforeRange ? " " : "")
                               + QString::number(minimum) + "-" + QString::number(maximum),
                           style.Caption);
        return false;
    }
    return true;
}

// The silent counterpart of CheckNumber, for one field of an address. A missing field arrives as
// an empty text, which does not convert and so fails.
bool IsByteNumber(const QString& text, int minimum, int maximum)
{
    const int value = StrToIntDef(text, -1);
    return value != -1 && value >= minimum && value <= maximum;
}

} // namespace

bool IsNumeric(const QString& text, bool range, int minimum, int maximum, bool show)
{
    return CheckNumber(text, range, minimum, maximum, show,
                       {GetLanguageText("frmSensorTouchPoint", "03410"), false, false});
}

bool IsNumericInRange(const QString& text, bool range, int minimum, int maximum, bool show)
{
    return CheckNumber(text, range, minimum, maximum, show, {QString(), false, false});
}

bool IsNumericOrNA(const QString& text, bool range, int minimum, int maximum, bool show)
{
    return CheckNumber(text, range, minimum, maximum, show, {QString(), true, true});
}

bool IsFloatNumber(const QString& text, bool range, bool show, double minimum, double maximum)
{
    // The default -1.0 makes an unreadable text and a typed -1 fail the same test.
    if (TextToFloat(text).value_or(-1.0) != -1.0)
        return true;
    if (show)
        ShowMessageBox(GetLanguageText("public", "99904"));
    return false;
}

bool IsValidIP(const QString& text, bool show)
{
    for (int n = 1; n <= 4; ++n) {
        const QString field = GetSubString(text, n, QStringLiteral("."));
        const int minimum = n == 1 ? 1 : 0;
        const int maximum = n == 1 ? 223 : 255;
        if (IsByteNumber(field, minimum, maximum))
            continue;
        if (show) {
            QString message = GetLanguageText("public", "99907");
            message.replace('%', field).replace('&', QString::number(minimum)).replace('*', QString::number(maximum));
            ShowMessageBox(message);
        }
        return false;
    }
    return true;
}

bool IsValidMacAddr(const QString& text, bool show, bool hex)
{
    QString decimal = text;
    if (hex) {
        try {
            // After this the loop below handles both notations alike: the field "FF" has become
            // "255". The conversion throws on a field that is not hexadecimal, hence the handler.
            decimal = MACHexToDec(text);
        } catch (const std::exception& e) {
            ShowErrorBox(e, QStringLiteral("(TfrmMain.IsValidMacAddr)"));
            return false;
        }
    }
    for (int n = 1; n <= 8; ++n) {
        if (IsByteNumber(GetSubString(decimal, n, QStringLiteral(".")), 0, 255))
            continue;
        if (show)
            ShowMessageBox(GetLanguageText("public", "99906"));
        return false;
    }
    return true;
}

bool IsValidString(const QString& text, int maximum, bool show)
{
    return BusByteLength(text) <= maximum;
}

bool zanIsValidString(const QString& text, int maximum, bool show, quint8 language)
{
    // The limit counts encoded bytes, not characters: three Chinese characters take 6 bytes and do
    // not fit a limit of 5.
    if (BusByteLength(text) <= maximum)
        return true;
    if (show) {
        const QString limit = QString::number(maximum);
        if (language == 0)
            ShowMessageBox(QStringLiteral("超出备注的最大长度") + limit
                               + QStringLiteral("字节(1个汉字占用2个字节,1个字母占用1个字节)"),
                           QStringLiteral("IsValidString"));
        else
            ShowMessageBox(QStringLiteral("Over the allowable length ") + limit
                               + QStringLiteral(" bit of remark(one chacracter is constituted by 2 bytes,")
                               + QStringLiteral(" one letter is constitutes by 1 bytes)"),
                           QStringLiteral("IsValidString"));
    }
    return false;
}

bool IsQueNumberOverLimit(quint8 deviceArea, quint16 sceneCount, quint8 zoneCount, bool show, bool mode)
{
    // Other device areas have no limit here, and leaving on zero zones also keeps the divisions
    // below from dividing by zero.
    if (deviceArea != 7 || zoneCount == 0)
        return false;
    // Integer division rounds down: with 4 zones the limit is 500 / 4 - 1 = 124 with mode and 99 /
    // 4 = 24 without. A count equal to the limit still passes.
    const int limit = mode ? 500 / zoneCount - 1 : 99 / zoneCount;
    if (sceneCount <= limit)
        return false;
    if (show)
        ShowMessageBox(GetLanguageText("frmQueControl", "00673").replace('%', QString::number(limit)));
    return true;
}

bool IsPageInRange(quint8 page, quint16 count, quint16 start, bool largePage)
{
    if (count == 0)
        return false;
    const int size = largePage ? 64 : 60;
    // Pages count from 0 and entries from 1. For page 1 of 60 entries, a count up to 120 and a
    // start from 61 pass; a count of 121 or a start of 60 fails.
    return size * (page + 1) >= count && (page == 0 || start >= size * page + 1);
}
