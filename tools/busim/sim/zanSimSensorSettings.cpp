/*
 * Answers the sensors' settings requests from the device's memory, through the rules
 * SensorSettingSimRules puts together. Single values use generic read and write rules, while
 * records, rows and values whose form depends on the device type have builders. A builder that
 * takes a payload checks its length and range before RefuseWrites, so a malformed write gets no
 * answer even from a refusing device, and memory changes only after both checks. The presets fill
 * the same slots the builders read.
 */
#include "tools/busim/sim/zanSimSensorSettings.h"

#include "tools/busim/sim/zanSimItems.h"
#include "tools/busim/sim/zanSimRuleMakers.h"

namespace {

const QByteArray CurLevelSlot = QByteArrayLiteral("curlevel");
const QByteArray TargetSlot = QByteArrayLiteral("sensortarget");
const QByteArray MainSubSlot = QByteArrayLiteral("mainsub");
const QByteArray ShortTimeSlot = QByteArrayLiteral("shorttime");
const QByteArray ShortTimeStatusSlot = QByteArrayLiteral("shorttimestatus");
const QByteArray ReadyModeSlot = QByteArrayLiteral("readymode");   // on, time as 16 bits
const QByteArray ReadyRowSlot = QByteArrayLiteral("readyrow");
constexpr int ShortTargetBytes = 7;
constexpr int TargetBytes = 10;
constexpr int TargetsPerBlock = 99;   // objects 0..98
constexpr int MainSubRows = 16;
constexpr int ReadyModeRows = 8;

bool HasShortTarget(quint16 type)
{
    return type == 80 || type == 81;
}

bool HasWordReadyTime(quint16 type)
{
    return type == 122 || (type >= 125 && type <= 129) || (type >= 131 && type <= 133);
}

// The light the sensor sees drifts: each answer gives the level a step on from the one before (the first the level
// kept), staying below the usual maximum level. A read keeps nothing: the step is counted by the reads.
std::optional<QByteArray> CurLevelReply(TSimDevice& device, const TFrameView&)
{
    constexpr int DriftStep = 137;
    constexpr int DriftLimit = 20000;
    const QByteArray level = SimStoredOr(device, CurLevelSlot, WordBytes(0));
    // The high byte comes first; the casts keep bytes from 0x80 up from turning negative.
    const int first = (quint8(level[0]) << 8) | quint8(level[1]);
    // With 19900 kept, the first read gives 19900 and the second (19900 + 137) % 20000 = 37.
    const int reads = device.RequestCounts[0xD800];   // this one counted
    return QByteArray(1, '\0') + WordBytes(quint16((first + (reads - 1) * DriftStep) % DriftLimit));
}

// The key of a target: block and object on types 80 and 81, sensor type, block and object on the others.
QByteArray TargetKey(quint16 type, quint8 sensorType, quint8 block, quint8 object)
{
    return HasShortTarget(type) ? BytesOf({block, object}) : BytesOf({sensorType, block, object});
}

std::optional<QByteArray> TargetWriteReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray record = PayloadOf(request);
    // The length has to match exactly and is compared first, so record[2], the object, is read
    // only from a complete record.
    if (record.size() != (HasShortTarget(device.DeviceType) ? ShortTargetBytes : TargetBytes)
        || quint8(record[2]) >= TargetsPerBlock)
        return std::nullopt;
    if (device.RefuseWrites)
        return record + char(SimRefused);
    // The whole record is kept, key bytes included, so a read can return it as it stands. On types
    // 80 and 81 records starting 1, 2, 5 and 3, 2, 5 share the key 2, 5, and the later one
    // replaces the earlier.
    device.Memory[TargetSlot + TargetKey(device.DeviceType, quint8(record[0]), quint8(record[1]), quint8(record[2]))] =
        record;
    return record + char(SimDone);
}

std::optional<QByteArray> TargetReadReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    const bool isShort = HasShortTarget(device.DeviceType);
    if (payload.size() < (isShort ? 2 : 3))
        return std::nullopt;
    // The short read names no sensor type: the answer carries the one the sensor keeps once a block set it, else 0.
    const QByteArray asked =
        isShort ? SimStoredOr(device, QByteArrayLiteral("sensortype"), BytesOf({0})).left(1) + payload.left(2)
                : payload.left(3);
    // Both forms have the object at index 2 by now: a short request [4, 7] with sensor type 1 kept
    // has become [1, 4, 7].
    if (quint8(asked[2]) >= TargetsPerBlock)
        return std::nullopt;
    // The three key bytes are filled up to the record length, with 4 zeros in the short form and 7
    // in the long one.
    const QByteArray unwritten = asked + QByteArray((isShort ? ShortTargetBytes : TargetBytes) - 3, '\0');
    // A target that was written answers with the sensor type in its own record, which can differ
    // from the one put in front above.
    return SimStoredOr(device, TargetSlot + TargetKey(device.DeviceType, quint8(asked[0]), quint8(asked[1]),
                                                      quint8(asked[2])),
                  unwritten);
}

std::optional<QByteArray> MainSubWriteReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.size() < 4 || quint8(payload[0]) >= MainSubRows)
        return std::nullopt;
    if (device.RefuseWrites)
        return BytesOf({SimRefused});
    // The row is part of the slot name and not of the value; MainSubReadReply puts it back in
    // front of the three bytes.
    device.Memory[MainSubSlot + payload[0]] = payload.mid(1, 3);
    return BytesOf({SimDone});
}

std::optional<QByteArray> MainSubReadReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.isEmpty() || quint8(payload[0]) >= MainSubRows)
        return std::nullopt;
    return payload.left(1) + SimStoredOr(device, MainSubSlot + payload[0], QByteArray(3, '\0'));
}

// A one-byte value whose write is answered with the value kept.
TSimRule EchoedWrite(quint16 request, const QByteArray& slot)
{
    // The builder holds its own copy of the slot name, as it runs after this call has returned.
    // The reply code is the request plus one: 0xD944 is answered with 0xD945.
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [slot](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
                const QByteArray payload = PayloadOf(frame);
                if (payload.isEmpty())
                    return std::nullopt;
                if (device.RefuseWrites)
                    return BytesOf({SimRefused});
                device.Memory[slot] = payload.left(1);
                return payload.left(1);
            }};
}

TSimRule ValueRead(quint16 request, const QByteArray& slot)
{
    return {.Request = request, .Reply = quint16(request + 1), .Kind = TSimRuleKind::Read, .Slot = slot,
            .Answer = QByteArray(1, '\0')};
}

// [on, time] in either width: kept as on and a 16-bit time; the reply repeats what was taken.
std::optional<QByteArray> ReadyModeWriteReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.size() < 2)
        return std::nullopt;
    if (device.RefuseWrites)
        return BytesOf({SimRefused});
    // The payload's length, not the device type, decides the width: [1, 1, 44] gives 1 * 256 + 44
    // = 300 and [1, 44] gives 44. Either way three bytes are kept, which ReadyModeReadReply relies
    // on.
    const quint16 time = payload.size() >= 3 ? quint16(quint8(payload[1]) << 8 | quint8(payload[2])) : quint8(payload[1]);
    device.Memory[ReadyModeSlot] = payload.left(1) + WordBytes(time);
    return payload;
}

std::optional<QByteArray> ReadyModeReadReply(TSimDevice& device, const TFrameView&)
{
    const QByteArray kept = SimStoredOr(device, ReadyModeSlot, QByteArray(3, '\0'));
    // The one-byte form sends the low byte of the time, so a kept 300 is answered as 44.
    return HasWordReadyTime(device.DeviceType) ? kept : kept.left(1) + kept.mid(2, 1);
}

std::optional<QByteArray> ReadyRowWriteReply(TSimDevice& device, const TFrameView& request)
{
    const QByteArray payload = PayloadOf(request);
    if (payload.size() < 2 || quint8(payload[0]) >= ReadyModeRows)
        return std::nullopt;
    if (device.RefuseWrites)
        return BytesOf({SimRefused});
    device.Memory[ReadyRowSlot + payload[0]] = payload.mid(1, 1);
    return BytesOf({SimDone});
}

std::optional<QByteArray> ReadyRowsReply(TSimDevice& device, const TFrameView&)
{
    QByteArray rows;
    // An unwritten row adds a zero rather than nothing, so the answer has eight bytes and each
    // value stands at its row's index.
    for (int row = 0; row < ReadyModeRows; ++row)
        rows += SimStoredOr(device, ReadyRowSlot + char(row), QByteArray(1, '\0'));
    return rows;
}

} // namespace

std::vector<TSimRule> SensorSettingSimRules()
{
    // A write and the read that belongs to it must name the same slot; for the motion mode that is
    // the literal given in both rules.
    return {
        NamingItem({.Request = 0xD800, .Reply = 0xD801, .Build = CurLevelReply}, CurLevelSlot),
        {.Request = 0xD80A, .Reply = 0xD80B, .Build = TargetWriteReply},
        {.Request = 0xD814, .Reply = 0xD815, .Build = TargetReadReply},
        {.Request = 0xD936, .Reply = 0xD937, .Kind = TSimRuleKind::Write, .Slot = "motionmode"},
        ValueRead(0xD930, "motionmode"),
        {.Request = 0xD95C, .Reply = 0xD95D, .Build = MainSubWriteReply},
        {.Request = 0xD95E, .Reply = 0xD95F, .Build = MainSubReadReply},
        EchoedWrite(0xD944, ShortTimeSlot),
        ValueRead(0xD946, ShortTimeSlot),
        EchoedWrite(0xD948, ShortTimeStatusSlot),
        ValueRead(0xD94A, ShortTimeStatusSlot),
        {.Request = 0xD94C, .Reply = 0xD94D, .Build = ReadyModeWriteReply},
        {.Request = 0xD94E, .Reply = 0xD94F, .Build = ReadyModeReadReply},
        {.Request = 0xD950, .Reply = 0xD951, .Build = ReadyRowWriteReply},
        {.Request = 0xD952, .Reply = 0xD953, .Build = ReadyRowsReply},
    };
}

void PresetSimSensorTarget(TSimDevice& device, const TSimSensorTarget& t)
{
    // The first five bytes are the same in both record forms. The object is not checked here, but
    // TargetReadReply answers nothing for objects from 99 up, so such a preset cannot be read
    // back.
    const QByteArray key = BytesOf({t.SensorType, t.Block, t.Object, t.SubNetID, t.DeviceID});
    // In the short form First 5 and Kind 2 give 5 + 2 * 64 = 133. First has to stay below 64 and
    // Kind below 4, or they run into each other or lose bits.
    const QByteArray record =
        HasShortTarget(device.DeviceType)
            ? key + BytesOf({quint8(t.First | t.Kind << 6), t.Second})
            : key + BytesOf({t.First, t.Second}) + WordBytes(t.RunSeconds) + BytesOf({t.Kind});
    device.Memory[TargetSlot + TargetKey(device.DeviceType, t.SensorType, t.Block, t.Object)] = record;
}

void PresetSimSensorCurLevel(TSimDevice& device, quint16 level)
{
    // The count of reads goes on: after three reads a preset of 500 is answered as 500 + 3 * 137 =
    // 911.
    device.Memory[CurLevelSlot] = WordBytes(level);
}
