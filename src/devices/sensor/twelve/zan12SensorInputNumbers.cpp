/*
 * Converts between the input numbers a user sees, counted from 1, and the indexes used by the
 * device and the working tables, and between switch type codes and their texts. On the four-input
 * types 92 and 93 the counting direction depends on the purpose, so callers pick the matching
 * function instead of subtracting 1 themselves. For type 113 the conversions and the text tests
 * share one list, where a text's position is its code except at the end; other types look theirs
 * up in defSwitchTypeOfMultiSensor.
 */
#include "devices/sensor/twelve/zan12SensorInputNumbers.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"

#include <QStringList>

namespace {

constexpr int UnusedSwitchType = 255;
constexpr int FourInputsLast = 3;   // the last input index of types 92 and 93

// switchType/00000..00007: codes 0..6, then 255.
QStringList Type113Texts()
{
    return {GetLanguageText("switchType", "00000"), GetLanguageText("switchType", "00001"),
            GetLanguageText("switchType", "00002"), GetLanguageText("switchType", "00003"),
            GetLanguageText("switchType", "00004"), GetLanguageText("switchType", "00005"),
            GetLanguageText("switchType", "00006"), GetLanguageText("switchType", "00007")};
}

bool SameText(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

int ListInputIndex(quint16 deviceType, int shown)
{
    // Shown 1 gives 3 - 0 = 3 and shown 4 gives 0. ListShownNumber must test the same types, or a
    // list row would lead back to a different input.
    if (deviceType == 92 || deviceType == 93)
        return FourInputsLast - (shown - 1);
    return shown - 1;
}

int TargetInputIndex(quint16 deviceType, int shown)
{
    if (deviceType == 93)
        return FourInputsLast - (shown - 1);
    return shown - 1;
}

int ListShownNumber(quint16 deviceType, int input)
{
    if (deviceType == 92 || deviceType == 93)
        return FourInputsLast - input + 1;
    return input + 1;
}

int SwitchTypeInputIndex(quint16 deviceType, int shown)
{
    return TargetInputIndex(deviceType, shown);
}

int AnalogChannelInput(int analogInput, int channel)
{
    constexpr int Channels = 5;
    if (channel < 1 || channel > Channels)
        return -1;
    // Channel 1 of input 1 gives 1 + 3 = 4 and channel 5 of input 2 gives 5 + 8 = 13, so the two
    // ranges adjoin without sharing an index.
    if (analogInput == 1)
        return channel + 3;
    if (analogInput == 2)
        return channel + 8;
    return -1;
}

QString SwitchTypeText(quint16 deviceType, int switchType)
{
    if (deviceType == 113) {
        const QStringList texts = Type113Texts();
        if (switchType == UnusedSwitchType)
            return texts.last();
        // The last position is excluded: code 7 gives an empty text, because the eighth text
        // belongs to 255.
        return switchType >= 0 && switchType < texts.size() - 1 ? texts[switchType] : QString();
    }
    return GetNoteFrmID(PublicQuery3, QStringLiteral("defSwitchTypeOfMultiSensor"), switchType);
}

int SwitchTypeOfText(quint16 deviceType, const QString& text)
{
    if (deviceType == 113) {
        const QStringList texts = Type113Texts();
        for (int i = 0; i < texts.size(); ++i)
            if (SameText(texts[i], text))
                return i == texts.size() - 1 ? UnusedSwitchType : i;
        return 0;
    }
    return GetIDFrmNote(PublicQuery3, QStringLiteral("defSwitchTypeOfMultiSensor"), text.trimmed());
}

bool Is113SingleTargetText(const QString& text)
{
    const QStringList texts = Type113Texts();
    return SameText(text, texts[1]) || SameText(text, texts[2]) || SameText(text, texts[3]);
}

bool Is113UnusedText(const QString& text)
{
    return SameText(text, Type113Texts().last());
}
