/*
 * Builds the payloads of the page requests and passes them to one blocking send, so that they
 * share the same wait settings and report success the same way. The music zone targets do not fit
 * that one-to-one pattern: they travel as two requests with a pause between. The radio reads and
 * the frequency write also note in CurRadioChannel which channel or item they are about, before
 * they send. The two frequency text functions convert between the word on the bus and what the
 * user sees or types.
 */
#include "devices/panel/protocol/zanPanelPageFrames.h"

#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/text/zanConvert.h"

#include <array>

namespace {

constexpr int ZoneHalfBytes = 24;
constexpr int HalfPauseMs = 5;   // the panel takes the second half only after a short pause
constexpr int RadioNameBytes = 20;

bool SendPageFrame(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload = {})
{
    return SendAndWaitReply(subNetID, deviceID, payload, int(payload.size()), op, false, QString(), QString(), 0);
}

// The half number leads the payload and also picks the bytes: half 0 takes bytes 0 to 23 of
// MusicZoneTargets, half 1 bytes 24 to 47. A higher number would read past those two halves.
QByteArray ZoneHalf(quint8 half)
{
    QByteArray payload = BytesOf({half});
    payload.append(reinterpret_cast<const char*>(MusicZoneTargets.data()) + half * ZoneHalfBytes, ZoneHalfBytes);
    return payload;
}

bool SendRadioFrame(quint8 subNetID, quint8 deviceID, quint16 op, quint8 echo, const QByteArray& payload)
{
    // Set before sending, because the send returns only when the wait is over and the answer is
    // matched against this value during that wait.
    CurRadioChannel = echo;
    return SendPageFrame(subNetID, deviceID, op, payload);
}

} // namespace

// ---- Music ------------------------------------------------------------------------------------------------------

bool ReadMusicZoneState(quint8 subNetID, quint8 deviceID)
{
    return SendPageFrame(subNetID, deviceID, 0x1930);
}

bool ModifyMusicZoneState(quint8 subNetID, quint8 deviceID, quint8 on, quint8 zone)
{
    return SendPageFrame(subNetID, deviceID, 0x1932, BytesOf({on, zone}));
}

bool ReadMusicZoneTargets(quint8 subNetID, quint8 deviceID)
{
    if (!SendPageFrame(subNetID, deviceID, 0x1934, BytesOf({0})))
        return false;
    PauseOnWaitClock(HalfPauseMs);
    return SendPageFrame(subNetID, deviceID, 0x1934, BytesOf({1}));
}

bool ModifyMusicZoneTargets(quint8 subNetID, quint8 deviceID)
{
    if (!SendPageFrame(subNetID, deviceID, 0x1936, ZoneHalf(0)))
        return false;
    // By now the first half is confirmed, so a false from the second send means the panel may hold
    // new targets in one half and old ones in the other.
    PauseOnWaitClock(HalfPauseMs);
    return SendPageFrame(subNetID, deviceID, 0x1936, ZoneHalf(1));
}

// ---- Basic settings -------------------------------------------------------------------------------------------

bool ReadVoicePanelLamp(quint8 subNetID, quint8 deviceID)
{
    return SendPageFrame(subNetID, deviceID, 0x1919);
}

bool ModifyVoicePanelLamp(quint8 subNetID, quint8 deviceID, quint8 time, quint8 level, quint8 voice)
{
    return SendPageFrame(subNetID, deviceID, 0x191B, BytesOf({time, level, voice}));
}

bool ReadPanelTestValues(quint8 subNetID, quint8 deviceID)
{
    return SendPageFrame(subNetID, deviceID, 0x1926);
}

// ---- Radio ------------------------------------------------------------------------------------------------------

bool ReadRadioFrequency(quint8 subNetID, quint8 deviceID, quint8 channel)
{
    return SendRadioFrame(subNetID, deviceID, 0xE140, channel, BytesOf({channel}));
}

bool ReadRadioName(quint8 subNetID, quint8 deviceID, quint8 channel)
{
    return SendRadioFrame(subNetID, deviceID, 0xE144, channel, BytesOf({channel}));
}

bool ModifyRadioFrequency(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 frequency)
{
    // High byte first: 101.5 MHz is 10150, or 0x27A6, and goes out as 0x27, 0xA6.
    return SendRadioFrame(subNetID, deviceID, 0xE142, channel,
                          BytesOf({channel, quint8(frequency >> 8), quint8(frequency & 0xFF)}));
}

bool ModifyRadioName(quint8 subNetID, quint8 deviceID, quint8 channel, const QString& name)
{
    // One byte for the channel and 20 for the name, all zero at first. The name is written from
    // index 1 so that it cannot overwrite the channel.
    std::array<quint8, 1 + RadioNameBytes> payload{};
    payload[0] = channel;
    DecomposeRemark(name, payload, 1, RadioNameBytes);
    return SendPageFrame(subNetID, deviceID, 0xE146,
                         QByteArray(reinterpret_cast<const char*>(payload.data()), int(payload.size())));
}

bool ReadRadioState(quint8 subNetID, quint8 deviceID, TRadioItem item)
{
    return SendRadioFrame(subNetID, deviceID, 0x2100, quint8(item), BytesOf({quint8(item), 1}));
}

bool SendRadioControl(quint8 subNetID, quint8 deviceID, TRadioItem item, quint8 a, quint8 b)
{
    return SendPageFrame(subNetID, deviceID, 0x2102, BytesOf({quint8(item), a, b}));
}

QString RadioFrequencyText(quint16 frequency)
{
    // 10150 gives 101 and 50 / 10 = 5, so "101.5". The hundredths are cut and not rounded: 10157
    // shows the same text, and reading that text back gives 10150.
    return QStringLiteral("%1.%2").arg(frequency / 100).arg((frequency % 100) / 10);
}

std::optional<quint16> RadioFrequencyOfText(const QString& text)
{
    const QString trimmed = text.trimmed();
    const std::optional<int> whole = TextToInt(GetSubString(trimmed, 1, QStringLiteral(".")));
    const QString decimals = GetSubString(trimmed, 2, QStringLiteral("."));
    // A text without decimals counts as tenth 0, so "101" becomes 10100. Decimals that are present
    // must be a number.
    const std::optional<int> tenth = decimals.isEmpty() ? std::optional<int>(0) : TextToInt(decimals);
    // The empty results are tested first, since the later tests dereference them. The last test
    // keeps the value within 16 bits: "655.3" gives 65530 and passes, "655.4" gives 65540 and is
    // refused. "101.55" fails because 55 is more than one digit.
    if (!whole || !tenth || *whole < 0 || *tenth < 0 || *tenth > 9 || *whole * 100 + *tenth * 10 > 0xFFFF)
        return std::nullopt;
    return quint16(*whole * 100 + *tenth * 10);
}

bool ReadDoorPanelCloseDelay(quint8 subNetID, quint8 deviceID, std::optional<quint8> key)
{
    // Without a key the payload is empty. That is a different request from one that names key 0.
    return SendPageFrame(subNetID, deviceID, 0xDA73, key ? BytesOf({*key}) : QByteArray());
}
