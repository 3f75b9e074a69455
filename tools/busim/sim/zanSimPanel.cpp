#include "tools/busim/sim/zanSimPanel.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"
#include "tools/busim/sim/zanSimPanelHotel.h"
#include "tools/busim/sim/zanSimPanelPages.h"
#include "tools/busim/sim/zanSimPanelSettings.h"
#include "tools/busim/sim/zanSimRuleMakers.h"

#include <vector>

namespace {

constexpr int WiredMutexKeys = 16;
constexpr int WirelessMutexBytes = 17;   // group count, a group for keys 1..16
constexpr int PicturePacketHeader = 3;   // [3, picture, packet]

struct TPanelKind {
    int ModeKeys = 8;          // keys of a key-mode reply
    bool Relations = false;    // related keys follow the modes
    bool Wireless = false;     // requests name a remote index; replies repeat it
    bool SideByte = false;     // a key function is kept per last byte (remote index, DMX side)
    int MutexFlags = WiredMutexKeys;
};

const QByteArray KeyFunSlot = QByteArrayLiteral("keyfun");
const QByteArray KeyRemarkSlot = QByteArrayLiteral("keyremark");
const QByteArray KeyModesSlot = QByteArrayLiteral("keymodes");
const QByteArray MutexSlot = QByteArrayLiteral("mutex");
const QByteArray CloseDelaySlot = QByteArrayLiteral("closedelay");
const QByteArray PanelDelaySlot = QByteArrayLiteral("paneldelay");
const QByteArray AssembledSlot = QByteArrayLiteral("assembled");
const QByteArray PictureSlot = QByteArrayLiteral("picture");
const QByteArray KeyPictureSlot = QByteArrayLiteral("keypicture");
const QByteArray BlockPictureSlot = QByteArrayLiteral("blockpicture");
constexpr int KeyPictureHeader = 2;      // [page, row pair]
constexpr int BlockPictureBytes = 17;    // [block, 16 bytes]

QByteArray KeyFunSlotOf(quint8 key, quint8 funIndex, quint8 lastByte)
{
    return KeyFunSlot + SimOneByte(key) + SimOneByte(funIndex) + SimOneByte(lastByte);
}

// Key functions: read by [key, function (, DMX side or remote index)], written as the 10-byte record and
// confirmed with [key, function, 0xF8] (a device that refuses writes answers 0xF5 in its place). Panels without a
// side byte keep one function whatever last byte the write carried.
TSimRules KeyFunctionRules(bool sideByte)
{
    return {
        SimBuiltRule(0xE000, 0xE001, [sideByte](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray request = PayloadOf(frame);
            if (request.size() < 2)
                return std::nullopt;
            const quint8 last = request.size() > 2 ? quint8(request[2]) : 0;
            const QByteArray stored =
                SimStoredOr(device, KeyFunSlotOf(quint8(request[0]), quint8(request[1]), sideByte ? last : 0), {});
            return request.left(2) + stored.leftJustified(7, '\0', true) + SimOneByte(last);
        }),
        SimBuiltRule(0xE002, 0xE003, [sideByte](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray record = PayloadOf(frame);
            if (record.size() < KeyTargetRecordBytes)
                return std::nullopt;
            if (device.RefuseWrites)
                return record.left(2) + SimOneByte(SimRefused);
            const quint8 last = sideByte ? quint8(record[9]) : 0;
            device.Memory[KeyFunSlotOf(quint8(record[0]), quint8(record[1]), last)] = record.mid(2, 7);
            return record.left(2) + SimOneByte(SimDone);
        }),
    };
}

// Key remarks: [key (, remote index)] read, [key, 20 bytes (, remote index)] written.
TSimRules KeyRemarkRules(bool wireless)
{
    const auto slotOf = [wireless](const QByteArray& key, const QByteArray& remote) {
        return KeyRemarkSlot + key + (wireless ? remote.leftJustified(1, '\0') : QByteArray());
    };
    return {
        SimBuiltRule(0xE004, 0xE005,
                     [wireless, slotOf](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray request = PayloadOf(frame);
            const QByteArray key = request.left(1);
            const QByteArray remote = request.mid(1, 1);
            const QByteArray remark =
                SimStoredOr(device, slotOf(key, remote), QByteArray(RemarkBusBytes, ' ')).leftJustified(RemarkBusBytes, ' ');
            return key + remark + (wireless ? remote.leftJustified(1, '\0') : QByteArray());
        }),
        SimConfirmedWrite(0xE006, 1 + RemarkBusBytes, [slotOf](TSimDevice& device, const QByteArray& payload) {
            device.Memory[slotOf(payload.left(1), payload.mid(1 + RemarkBusBytes, 1))] = payload.mid(1, RemarkBusBytes);
        }),
    };
}

// Key modes (and related keys) of one remote address on wireless receivers.
TSimRules KeyModeRules(const TPanelKind& kind)
{
    return {
        SimBuiltRule(0xE008, 0xE009, [kind](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray remote = kind.Wireless ? PayloadOf(frame).left(1).leftJustified(1, '\0') : QByteArray();
            const QByteArray stored = SimStoredOr(device, KeyModesSlot + remote, {});
            QByteArray reply = stored.left(kind.ModeKeys).leftJustified(kind.ModeKeys, '\0') + remote;
            if (kind.Relations)
                reply += stored.mid(kind.ModeKeys, kind.ModeKeys).leftJustified(kind.ModeKeys, '\0');
            return reply;
        }),
        NamingItem(SimConfirmedWrite(0xE00A, 1,
                                     [kind](TSimDevice& device, const QByteArray& payload) {
                                         if (kind.Wireless)
                                             device.Memory[KeyModesSlot + payload.right(1)] = payload.chopped(1);
                                         else
                                             device.Memory[KeyModesSlot] = payload;
                                     }),
                   KeyModesSlot),
    };
}

// Mutex: wired panels a flag a key; wireless receivers the group count and a group a key per remote index.
TSimRules MutexRules(const TPanelKind& kind)
{
    return {
        SimBuiltRule(0xE320, 0xE321, [kind](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            if (!kind.Wireless)
                return SimStoredOr(device, MutexSlot, {}).leftJustified(kind.MutexFlags, '\0', true);
            const QByteArray remote = PayloadOf(frame).left(1).leftJustified(1, '\0');
            return SimStoredOr(device, MutexSlot + remote, {}).leftJustified(WirelessMutexBytes, '\0', true) + remote;
        }),
        SimConfirmedWrite(0xE322, kind.Wireless ? WirelessMutexBytes + 1 : kind.MutexFlags,
                          [kind](TSimDevice& device, const QByteArray& payload) {
                              if (kind.Wireless)
                                  device.Memory[MutexSlot + payload.mid(WirelessMutexBytes, 1)] = payload.left(WirelessMutexBytes);
                              else
                                  device.Memory[MutexSlot] = payload.left(kind.MutexFlags);
                          }),
    };
}

// Close delays of a key (by key index from 0), of the panel in tenths, and assembled keys.
TSimRules DelayAndAssembledRules(quint16 deviceType)
{
    const QByteArray noDelay(2, '\0');
    return {
        SimBuiltRule(0xE114, 0xE115, [noDelay](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray key = PayloadOf(frame).left(1);
            if (key.isEmpty())
                return std::nullopt;
            return SimOneByte(SimDone) + key + SimStoredOr(device, CloseDelaySlot + key, noDelay);
        }),
        SimConfirmedWrite(0xE116, 3, [](TSimDevice& device, const QByteArray& payload) {
            device.Memory[CloseDelaySlot + payload.left(1)] = payload.mid(1, 2);
        }),
        SimBuiltRule(0xDA45, 0xDA46, [noDelay](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
            return SimStoredOr(device, PanelDelaySlot, noDelay);
        }),
        SimConfirmedWrite(0xDA47, 2, [](TSimDevice& device, const QByteArray& payload) {
            device.Memory[PanelDelaySlot] = payload.left(2);
        }),
        // A key's delay (key 1, or no key: the panel's own), as 0xDA75 stores it; the hotel card panel answers
        // two bytes further on.
        SimBuiltRule(0xDA73, 0xDA74,
                     [noDelay, deviceType](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray key = PayloadOf(frame).left(1);
            const QByteArray slot = key.isEmpty() || key[0] == 1 ? PanelDelaySlot
                                                                 : CloseDelaySlot + SimOneByte(quint8(key[0]) - 1);
            const QByteArray delay = SimStoredOr(device, slot, noDelay);
            return deviceType == 3061 ? noDelay + delay : delay;
        }),
        SimConfirmedWrite(0xDA75, 3, [](TSimDevice& device, const QByteArray& payload) {
            // Key 1 is the panel's own delay; other keys keep theirs by index from 0.
            if (payload[0] == 1)
                device.Memory[PanelDelaySlot] = payload.mid(1, 2);
            else
                device.Memory[CloseDelaySlot + SimOneByte(quint8(payload[0]) - 1)] = payload.mid(1, 2);
        }),
        SimBuiltRule(0xE110, 0xE111, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray key = PayloadOf(frame).left(1);
            if (key.isEmpty())
                return std::nullopt;
            return SimOneByte(SimDone) + key + SimStoredOr(device, AssembledSlot + key, SimOneByte(0));
        }),
        SimConfirmedWrite(0xE112, 2, [](TSimDevice& device, const QByteArray& payload) {
            device.Memory[AssembledSlot + payload.left(1)] = payload.mid(1, 1);
        }),
    };
}

// Picture packets [3, picture, packet, 16 bytes], on either operation code; the same packets read as key
// pictures [page, row pair, rows] are kept by page and row pair too. Panels without pages take their pictures
// as blocks [block, 16 bytes] on 0xE032 (done 0xF8 on 0xE033).
TSimRules PictureRules()
{
    const auto record = [](TSimDevice& device, const QByteArray& packet) {
        device.Memory[PictureSlot + packet.mid(1, 2)] = packet.mid(PicturePacketHeader);
        device.Memory[KeyPictureSlot + packet.left(KeyPictureHeader)] = packet.mid(KeyPictureHeader);
    };
    return {SimConfirmedWrite(0xE118, PicturePacketHeader, record), SimConfirmedWrite(0xE11E, PicturePacketHeader, record),
            SimConfirmedWrite(0xE032, BlockPictureBytes, [](TSimDevice& device, const QByteArray& block) {
                device.Memory[BlockPictureSlot + block.left(1)] = block.mid(1, BlockPictureBytes - 1);
            })};
}

TSimRules PanelRules(const TPanelKind& kind, quint16 deviceType)
{
    TSimRules rules = {
        SimBuiltRule(0xE2F0, 0xE2F1, [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
            return SimStoredOr(device, "remoteaddr", SimPanelRemoteAddr(device.SubNetID, device.DeviceID));
        }),
        {.Request = 0xE010,
         .Reply = 0xE011,
         .Kind = TSimRuleKind::Read,
         .Slot = "ledlevel",
         .Answer = QByteArray(2, 50)},
        {.Request = 0xE012, .Reply = 0xE013, .Kind = TSimRuleKind::Write, .Slot = "ledlevel", .EchoKey = false},
    };
    for (const TSimRules& more : {KeyFunctionRules(kind.SideByte), KeyRemarkRules(kind.Wireless), KeyModeRules(kind),
                                  MutexRules(kind), DelayAndAssembledRules(deviceType), PictureRules()})
        rules.insert(rules.end(), more.begin(), more.end());
    return rules;
}

void RegisterKind(quint16 deviceType, const TPanelKind& kind)
{
    RegisterSimDeviceKind({deviceType}, PanelRules(kind, deviceType));
}

} // namespace

QByteArray SimPanelRemoteAddr(quint8 subNetID, quint8 deviceID)
{
    return QByteArray(1, char(subNetID)) + char(deviceID);
}

void SetSimPanelKeyTarget(TSimDevice& device, const TKeyTarget& target)
{
    device.Memory[KeyFunSlotOf(target.Key, target.FunIndex, target.LastByte)] =
        EncodeKeyTargetRecord(target).mid(2, 7);
}

TKeyTarget SimPanelKeyTarget(const TSimDevice& device, quint8 key, quint8 funIndex, quint8 lastByte)
{
    const QByteArray stored =
        SimStoredOr(device, KeyFunSlotOf(key, funIndex, lastByte), {}).leftJustified(7, '\0', true);
    return *DecodeKeyTargetRecord(SimOneByte(key) + SimOneByte(funIndex) + stored + SimOneByte(lastByte));
}

void SetSimPanelKeyRemark(TSimDevice& device, quint8 key, const QByteArray& remark, int remoteIndex)
{
    const QByteArray remote = remoteIndex < 0 ? QByteArray() : SimOneByte(remoteIndex);
    device.Memory[KeyRemarkSlot + SimOneByte(key) + remote] = remark.leftJustified(RemarkBusBytes, ' ', true);
}

void SetSimPanelKeyModes(TSimDevice& device, const QByteArray& modesAndRelations, int remoteIndex)
{
    device.Memory[KeyModesSlot + (remoteIndex < 0 ? QByteArray() : SimOneByte(remoteIndex))] = modesAndRelations;
}

void SetSimPanelCloseDelay(TSimDevice& device, quint8 keyIndex, quint16 seconds)
{
    device.Memory[CloseDelaySlot + SimOneByte(keyIndex)] = SimOneByte(seconds >> 8) + SimOneByte(seconds & 0xFF);
}

void SendSimPanelKeyTarget(TSimDevice& device, const TKeyTarget& target, int delayMs)
{
    device.Outbox.push_back({delayMs, 0xF035, EncodeKeyTargetRecord(target)});
}

QByteArray SimPanelPicturePacket(const TSimDevice& device, quint8 pictureNo, quint8 packetNo)
{
    return SimStoredOr(device, PictureSlot + SimOneByte(pictureNo) + SimOneByte(packetNo), {});
}

QByteArray SimPanelKeyPicturePacket(const TSimDevice& device, quint8 page, quint8 rowPair)
{
    return SimStoredOr(device, KeyPictureSlot + SimOneByte(page) + SimOneByte(rowPair), {});
}

QByteArray SimPanelPictureBlock(const TSimDevice& device, quint8 block)
{
    return SimStoredOr(device, BlockPictureSlot + SimOneByte(block), {});
}

void RegisterSimPanelKinds()
{
    // Rules registered again would only pile up behind the first ones.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterKind(64, {.ModeKeys = 6, .Relations = true, .MutexFlags = 6});
    for (quint16 type : {172, 149, 86})
        RegisterKind(type, {.Relations = true});
    for (quint16 type : {274, 3054, 3056, 3060, 3061, 3064, 79})
        RegisterKind(type, {});
    // The voice doorbell panel keeps its delays like the other door panels.
    RegisterKind(3059, {});
    RegisterKind(2214, {.SideByte = true});
    for (quint16 type : {84, 249, 604})
        RegisterKind(type, {.ModeKeys = 16, .Relations = true});
    RegisterKind(2201, {.Wireless = true, .SideByte = true});
    RegisterKind(59, {.Wireless = true, .SideByte = true});
    // The HVAC-page panels without key rules here still take the HVAC page's pictures.
    RegisterSimDeviceKind({75, 77, 78, 82, 83, 87, 88, 605}, PictureRules());
    // Settings blocks, HVAC page and the DMX start address, on top of the rules above.
    RegisterSimPanelSettingsKinds();
    // The music, basic-settings and radio pages' own frames.
    RegisterSimPanelPageKinds();
    // The doorbell and hotel sheets' own frames.
    RegisterSimPanelHotelKinds();
}
