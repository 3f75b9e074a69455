/*
 * Turns a group member into its packed or full bytes and back, with the caller's packed flag
 * choosing the layout both ways. The forms differ in length and field order, so a record must be
 * read with the flag it was written with.
 */
#include "devices/timer/protocol/zanTimerMemberRecord.h"

#include "comm/frames/zanFrame.h"

namespace {

constexpr int PackedKindOfNoTarget = 3;

quint8 ByteAt(const QByteArray& bytes, int i)
{
    return i >= 0 && i < bytes.size() ? quint8(bytes[i]) : 0;
}

} // namespace

quint16 TimerRunSeconds(quint8 minutes, quint8 seconds)
{
    // 5 minutes 30 seconds give 330; even 255 and 255 give 15555, which fits 16 bits.
    return quint16(minutes * 60 + seconds);
}

QByteArray TimerMemberBytes(const TTargetBytes& m, bool packed)
{
    // The masks keep the two fields apart: kind 1 with first parameter 5 gives 0x45, but a first
    // parameter of 70 would travel as 6.
    if (packed)
        return BytesOf({m.SubNetID, m.DeviceID, quint8((m.Kind & 0x03) << 6 | (m.First & 0x3F)), m.Second});
    return BytesOf({m.SubNetID, m.DeviceID, m.First, m.Second}) + WordBytes(TimerRunSeconds(m.Third, m.Fourth))
           + BytesOf({m.Kind});
}

TTimerMemberFields TimerMemberFrom(const QByteArray& bytes, int at, bool packed)
{
    TTimerMemberFields m{.SubNetID = ByteAt(bytes, at), .DeviceID = ByteAt(bytes, at + 1)};
    if (packed) {
        m.Kind = ByteAt(bytes, at + 2) >> 6;
        if (m.Kind != PackedKindOfNoTarget) {
            m.Parameter1 = ByteAt(bytes, at + 2) & 0x3F;
            m.Parameter2 = ByteAt(bytes, at + 3);
        }
        return m;
    }
    m.Parameter1 = ByteAt(bytes, at + 2);
    m.Parameter2 = ByteAt(bytes, at + 3);
    m.RunSeconds = ByteAt(bytes, at + 4) << 8 | ByteAt(bytes, at + 5);
    m.Kind = ByteAt(bytes, at + 6);
    return m;
}
