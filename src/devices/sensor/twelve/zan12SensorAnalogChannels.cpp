/*
 * Maps the ten analog channel rows to their analog input and channel, and converts limits between
 * tenths and shown text, with unit and permitted range chosen by the input's kind.
 */
#include "devices/sensor/twelve/zan12SensorAnalogChannels.h"

#include "devices/sensor/protocol/zanSensorState.h"
#include "foundation/text/zanConvert.h"

T12SensorAnalogKind AnalogKindOfInput(quint16 deviceType, int analogInput)
{
    // Checked before the buffer is read, which also keeps the index at 1 or 2.
    if (deviceType != 116 || analogInput < 1 || analogInput > 2)
        return T12SensorAnalogKind::Voltage;
    return MultiSensorSettingBuf[std::size_t(analogInput)] == 1 ? T12SensorAnalogKind::Current
                                                                 : T12SensorAnalogKind::Voltage;
}

int AnalogInputOfRow(int row)
{
    // Rows 1 to 5 give 1, rows 6 to 10 give 2.
    return row <= AnalogChannelRows / 2 ? 1 : 2;
}

int AnalogChannelOfRow(int row)
{
    // Row 7: 6 % 5 + 1 = channel 2.
    return (row - 1) % (AnalogChannelRows / 2) + 1;
}

QString AnalogUnit(T12SensorAnalogKind kind)
{
    return kind == T12SensorAnalogKind::Current ? QStringLiteral("(mA)") : QStringLiteral("(V)");
}

QString AnalogLimitText(int tenths, T12SensorAnalogKind kind)
{
    // Expects tenths of 0 or more; -5 would read "0.-5".
    return QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10) + AnalogUnit(kind);
}

QString AnalogLimitNumber(const QString& cell)
{
    return StripQuoteChars(GetSubString(cell, 1, QStringLiteral("("))).trimmed();
}

void SplitAnalogLimit(const QString& cell, int& whole, int& digit)
{
    const QString number = AnalogLimitNumber(cell);
    whole = StrToIntDef(GetSubString(number, 1, QStringLiteral(".")).trimmed(), 0);
    digit = StrToIntDef(GetSubString(number, 2, QStringLiteral(".")).trimmed(), 0);
}

TAnalogLimitRange AnalogLimitRange(T12SensorAnalogKind kind)
{
    if (kind == T12SensorAnalogKind::Current)
        return {.LargestTenths = 200, .LowWholeMin = 4, .LowWholeMax = 20, .HighWholeMin = 4, .HighWholeMax = 20};
    // The low limit ends at 9.9; LargestTenths holds the high one to 10.0, as 10.5 would be 105.
    return {.LargestTenths = 100, .LowWholeMin = 0, .LowWholeMax = 9, .HighWholeMin = 0, .HighWholeMax = 10};
}
