#include "tools/busim/sim/zanSimTargetWrites.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimLogic.h"

#include <vector>

namespace {

using TStore = std::function<QByteArray(TSimDevice& device, const QByteArray& payload)>;

// A write of at least `minimumBytes`: stored by `store`, which gives what follows the status in the answer.
TSimRule StoringWrite(quint16 request, int minimumBytes, TStore store)
{
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [minimumBytes, store](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
                const QByteArray payload = PayloadOf(frame);
                if (payload.size() < minimumBytes)
                    return std::nullopt;
                if (device.RefuseWrites)
                    return QByteArray(1, char(SimRefused));
                return QByteArray(1, char(SimDone)) + store(device, payload);
            }};
}

TSimRule ConverterObjectWrite(quint16 op)
{
    return StoringWrite(op, 9, [op](TSimDevice& device, const QByteArray& payload) {
        device.Memory[SimConverterObjectSlot + WordBytes(op) + payload.left(2)] = payload.mid(2, 7);
        return payload.left(2);
    });
}

// A target write kept whole under its code and leading `keyBytes`; the answer is the status followed by the
// payload bytes `echo` names.
TSimRule KeptTargetWrite(quint16 op, int minimumBytes, int keyBytes, std::vector<int> echo = {})
{
    return StoringWrite(op, minimumBytes, [op, keyBytes, echo](TSimDevice& device, const QByteArray& payload) {
        device.Memory[SimTargetWriteSlot + WordBytes(op) + payload.left(keyBytes)] = payload;
        QByteArray answer;
        for (int i : echo)
            answer.append(payload[i]);
        return answer;
    });
}

// The sensors' target record write 0xD80A as the IR receivers and the energy meter take it: the 10-byte record
// kept under its leading `keyBytes`, answered with the record echoed and the status after it.
TSimRule EchoedRecordWrite(quint16 op, int keyBytes)
{
    constexpr int RecordBytes = 10;
    return {.Request = op,
            .Reply = quint16(op + 1),
            .Build = [op, keyBytes](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
                const QByteArray record = PayloadOf(frame).left(RecordBytes);
                if (record.size() < RecordBytes)
                    return std::nullopt;
                if (device.RefuseWrites)
                    return record + char(SimRefused);
                device.Memory[SimTargetWriteSlot + WordBytes(op) + record.left(keyBytes)] = record;
                return record + char(SimDone);
            }};
}

} // namespace

void RegisterSimTargetWriteKinds()
{
    // Rules registered again would only pile up behind the first ones (the room-division kinds call it too).
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterSimLogicKinds();
    // Security modules: the older one's alarm commands (0x0118) and 12-channel-style lists (0xD21E with the
    // 11-byte record, echoing its first three bytes: area, group kind, mode), the newer one's list writes; each
    // echoes the area.
    RegisterSimDeviceKind({3055}, {KeptTargetWrite(0x0118, 11, 4, {0}), KeptTargetWrite(0xD21E, 11, 4, {0, 1, 2})});
    RegisterSimDeviceKind({3048, 3049},
                          {KeptTargetWrite(0x0118, 11, 4, {0}), KeptTargetWrite(0x024E, 10, 3, {0}),
                           KeptTargetWrite(0x0262, 9, 2, {0}), KeptTargetWrite(0x026A, 10, 3, {0}),
                           KeptTargetWrite(0x026E, 10, 3, {0}), KeptTargetWrite(0x0272, 10, 3, {0})});
    // The voltage-monitoring meter's alarm targets; IR receivers' key targets and remote-305 receivers.
    RegisterSimDeviceKind({899}, {EchoedRecordWrite(0xD80A, 3)});
    RegisterSimDeviceKind({305, 309}, {EchoedRecordWrite(0xD80A, 3), KeptTargetWrite(0xD98C, 9, 2)});
    RegisterSimDeviceKind({303}, {EchoedRecordWrite(0xD80A, 3)});
    // The newer EIB converter's entries (scene entries: mode, zone, scene, entry).
    RegisterSimDeviceKind({1040}, {KeptTargetWrite(0x0156, 8, 4)});

    RegisterSimDeviceKind({200}, {StoringWrite(0xE46A, 10, [](TSimDevice& device, const QByteArray& payload) {
                               device.Memory[SimDivisionMemberSlot + payload.left(3)] = payload.mid(3, 7);
                               return QByteArray();
                           })});
    RegisterSimDeviceKind({202}, {StoringWrite(0xE21A, 9, [](TSimDevice& device, const QByteArray& payload) {
                               device.Memory[SimDivisionMemberSlot + payload.left(2)] = payload.mid(2, 7);
                               return payload.left(2);
                           })});
    RegisterSimDeviceKind({1005, 1006, 1007, 1008, 1009, 1013, 1016},
                          {ConverterObjectWrite(0xE407), ConverterObjectWrite(0xE416), ConverterObjectWrite(0xDA57)});
    RegisterSimDeviceKind({1030}, {StoringWrite(0x023A, 10, [](TSimDevice& device, const QByteArray& payload) {
                               KeepSimHaiObject(device, payload);
                               return QByteArray();
                           })});
}

void KeepSimHaiObject(TSimDevice& device, const QByteArray& payload)
{
    int count = 0;
    while (device.Memory.count(SimHaiObjectSlot + char(count)))
        ++count;
    device.Memory[SimHaiObjectSlot + char(count)] = payload.left(10);
}

QByteArray SimConverterObject(const TSimDevice& device, quint16 op, quint8 command, quint8 object)
{
    const auto it = device.Memory.find(SimConverterObjectSlot + WordBytes(op) + char(command) + char(object));
    return it == device.Memory.end() ? QByteArray() : it->second;
}

QByteArray SimTargetWrite(const TSimDevice& device, quint16 op, const QByteArray& key)
{
    const auto it = device.Memory.find(SimTargetWriteSlot + WordBytes(op) + key);
    return it == device.Memory.end() ? QByteArray() : it->second;
}
