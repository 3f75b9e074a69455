/*
 * Converts a close delay between its cell text, its two edited parts and the bytes a panel takes.
 * CloseDelayWriteOf picks the unit first; that choice is then handed to the limits, the separator,
 * the reading of a reported value and the write, so they must all get the same one.
 * WriteCloseDelay tests the range itself before it narrows the parts to bytes. No state is kept
 * between calls.
 */
#include "devices/panel/protocol/zanPanelCloseDelayWrite.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"

#include <QStringList>

namespace {

constexpr int MaxPanelTenths = 2500;

bool IsDoorPanel(quint16 type)
{
    return IsPanelTypeOf(type, {3054, 3056, 3059, 3061});
}

} // namespace

TCloseDelayWrite CloseDelayWriteOf(quint16 deviceType, quint8 mode)
{
    // The mode is tested before the type, so a door panel in mode 1 is written in tenths too.
    if (mode == PanelWideMode)
        return TCloseDelayWrite::PanelTenths;
    return IsDoorPanel(deviceType) ? TCloseDelayWrite::DoorKeySeconds : TCloseDelayWrite::KeySeconds;
}

TCloseDelayLimits CloseDelayLimitsOf(TCloseDelayWrite write)
{
    return write == TCloseDelayWrite::PanelTenths ? TCloseDelayLimits{250, 9} : TCloseDelayLimits{60, 59};
}

QChar CloseDelaySeparator(TCloseDelayWrite write)
{
    return write == TCloseDelayWrite::PanelTenths ? QLatin1Char('.') : QLatin1Char(':');
}

QString CloseDelayText(TCloseDelayWrite write, TCloseDelayValue value)
{
    return QString::number(value.First) + CloseDelaySeparator(write) + QString::number(value.Second);
}

std::optional<TCloseDelayValue> ParseCloseDelayText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // A full stop wins over a colon, and the unit plays no part here: "2.5" and "2:5" both give
    // {2, 5}. "N/A" stays in one part and is turned away below.
    const QStringList parts = trimmed.split(trimmed.contains(QLatin1Char('.')) ? QLatin1Char('.') : QLatin1Char(':'));
    if (parts.size() != 2)
        return std::nullopt;
    bool firstOk = false;
    bool secondOk = false;
    const int first = parts[0].trimmed().toInt(&firstOk);
    const int second = parts[1].trimmed().toInt(&secondOk);
    if (!firstOk || !secondOk || first < 0 || second < 0)
        return std::nullopt;
    return TCloseDelayValue{first, second};
}

TCloseDelayValue CloseDelayFromReported(TCloseDelayWrite write, quint16 reported)
{
    // A reported 125 becomes {12, 5} in tenths (12.5 seconds) but {2, 5} in seconds (2 minutes 5
    // seconds).
    const int divisor = write == TCloseDelayWrite::PanelTenths ? 10 : 60;
    return {reported / divisor, reported % divisor};
}

bool IsCloseDelayInRange(TCloseDelayWrite write, TCloseDelayValue value)
{
    const TCloseDelayLimits limits = CloseDelayLimitsOf(write);
    if (value.First < 0 || value.Second < 0 || value.First > limits.MaxFirst || value.Second > limits.MaxSecond)
        return false;
    // Each part can be within its own limit and the sum still too high: 250 and 1 make 2501
    // tenths, above 2500, while 249 and 9 make 2499.
    return write != TCloseDelayWrite::PanelTenths || value.First * 10 + value.Second <= MaxPanelTenths;
}

bool WriteCloseDelay(quint8 subNetID, quint8 deviceID, TCloseDelayWrite write, int key, TCloseDelayValue value)
{
    if (!IsCloseDelayInRange(write, value) || key < 1 || key > 255)
        return false;
    switch (write) {
    case TCloseDelayWrite::PanelTenths:
        return ModifyPanelDelayCloseTenths(subNetID, deviceID, quint8(value.First), quint8(value.Second));
    case TCloseDelayWrite::KeySeconds:
        // This operation counts keys from 0; the lower bound tested above keeps key - 1 from
        // wrapping to 255.
        return ModifyPannelDelayClose(subNetID, deviceID, quint8(key - 1), quint8(value.First), quint8(value.Second));
    case TCloseDelayWrite::DoorKeySeconds: {
        // At most 60 * 60 + 59 = 3659, which goes out high byte first as 14 and 75.
        const int seconds = value.First * 60 + value.Second;
        QByteArray payload;
        payload.append(char(key)).append(char(seconds >> 8)).append(char(seconds & 0xFF));
        return SendAndWaitReply(subNetID, deviceID, payload, int(payload.size()), 0xDA75, false, QString(), QString(),
                                0);
    }
    }
    return false;
}
