#include "tools/busim/sim/zanSimTargetWrites.h"

#include "tools/busim/sim/zanSimDevice.h"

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

QByteArray OpBytes(quint16 op)
{
    return QByteArray(1, char(op >> 8)) + char(op & 0xFF);
}

TSimRule ConverterObjectWrite(quint16 op)
{
    return StoringWrite(op, 9, [op](TSimDevice& device, const QByteArray& payload) {
        device.Memory[SimConverterObjectSlot + OpBytes(op) + payload.left(2)] = payload.mid(2, 7);
        return payload.left(2);
    });
}

} // namespace

void RegisterSimTargetWriteKinds()
{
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
                               int count = 0;
                               while (device.Memory.count(SimHaiObjectSlot + char(count)))
                                   ++count;
                               device.Memory[SimHaiObjectSlot + char(count)] = payload.left(10);
                               return QByteArray();
                           })});
    RegisterSimDeviceKind({1102}, {StoringWrite(0xDA32, 22, [](TSimDevice& device, const QByteArray& payload) {
                               device.Memory[SimGroupRemarkSlot + payload.left(2)] = payload.mid(2, 20);
                               return payload.left(2);
                           })});
}

QByteArray SimConverterObject(const TSimDevice& device, quint16 op, quint8 command, quint8 object)
{
    const auto it = device.Memory.find(SimConverterObjectSlot + OpBytes(op) + char(command) + char(object));
    return it == device.Memory.end() ? QByteArray() : it->second;
}
