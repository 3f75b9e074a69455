#include "tools/busim/sim/zanSimPanel.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimPanelHotel.h"
#include "tools/busim/sim/zanSimPanelPages.h"
#include "tools/busim/sim/zanSimPanelSettings.h"

#include <vector>

namespace {

using TRules = std::vector<TSimRule>;
using TBuild = std::function<std::optional<QByteArray>(TSimDevice&, const TFrameView&)>;

constexpr int RemarkBytes = 20;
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

QByteArray Byte(int value)
{
    return QByteArray(1, char(value));
}

QByteArray StoredOr(const TSimDevice& device, const QByteArray& slot, const QByteArray& fallback)
{
    const auto found = device.Memory.find(slot);
    return found == device.Memory.end() ? fallback : found->second;
}

QByteArray KeyFunSlotOf(quint8 key, quint8 funIndex, quint8 lastByte)
{
    return KeyFunSlot + Byte(key) + Byte(funIndex) + Byte(lastByte);
}

// A rule computed from the request.
TSimRule Rule(quint16 request, quint16 reply, TBuild build)
{
    return {.Request = request, .Reply = reply, .Build = std::move(build)};
}

// A write confirmed with 0xF8 after `store` took it (nothing when the payload is too short), or refused with
// 0xF5 and not stored by a device that refuses writes.
TSimRule Write(quint16 request, quint16 reply, int minimumBytes,
               std::function<QByteArray(TSimDevice&, const QByteArray&)> store)
{
    return Rule(request, reply,
                [minimumBytes, store](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
        const QByteArray payload = PayloadOf(frame);
        if (payload.size() < minimumBytes)
            return std::nullopt;
        if (device.RefuseWrites)
            return Byte(SimRefused);
        return store(device, payload);
    });
}

// Key functions: read by [key, function (, DMX side or remote index)], written as the 10-byte record and
// confirmed with [key, function, 0xF8] (a device that refuses writes answers 0xF5 in its place). Panels without a
// side byte keep one function whatever last byte the write carried.
TRules KeyFunctionRules(bool sideByte)
{
    return {
        Rule(0xE000, 0xE001, [sideByte](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray request = PayloadOf(frame);
            if (request.size() < 2)
                return std::nullopt;
            const quint8 last = request.size() > 2 ? quint8(request[2]) : 0;
            const QByteArray stored =
                StoredOr(device, KeyFunSlotOf(quint8(request[0]), quint8(request[1]), sideByte ? last : 0), {});
            return request.left(2) + stored.leftJustified(7, '\0', true) + Byte(last);
        }),
        Rule(0xE002, 0xE003, [sideByte](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray record = PayloadOf(frame);
            if (record.size() < KeyTargetRecordBytes)
                return std::nullopt;
            if (device.RefuseWrites)
                return record.left(2) + Byte(SimRefused);
            const quint8 last = sideByte ? quint8(record[9]) : 0;
            device.Memory[KeyFunSlotOf(quint8(record[0]), quint8(record[1]), last)] = record.mid(2, 7);
            return record.left(2) + Byte(SimDone);
        }),
    };
}

// Key remarks: [key (, remote index)] read, [key, 20 bytes (, remote index)] written.
TRules KeyRemarkRules(bool wireless)
{
    const auto slotOf = [wireless](const QByteArray& key, const QByteArray& remote) {
        return KeyRemarkSlot + key + (wireless ? remote.leftJustified(1, '\0') : QByteArray());
    };
    return {
        Rule(0xE004, 0xE005,
             [wireless, slotOf](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray request = PayloadOf(frame);
            const QByteArray key = request.left(1);
            const QByteArray remote = request.mid(1, 1);
            const QByteArray remark =
                StoredOr(device, slotOf(key, remote), QByteArray(RemarkBytes, ' ')).leftJustified(RemarkBytes, ' ');
            return key + remark + (wireless ? remote.leftJustified(1, '\0') : QByteArray());
        }),
        Write(0xE006, 0xE007, 1 + RemarkBytes, [slotOf](TSimDevice& device, const QByteArray& payload) {
            device.Memory[slotOf(payload.left(1), payload.mid(1 + RemarkBytes, 1))] = payload.mid(1, RemarkBytes);
            return Byte(SimDone);
        }),
    };
}

// Key modes (and related keys) of one remote address on wireless receivers.
TRules KeyModeRules(const TPanelKind& kind)
{
    return {
        Rule(0xE008, 0xE009, [kind](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray remote = kind.Wireless ? PayloadOf(frame).left(1).leftJustified(1, '\0') : QByteArray();
            const QByteArray stored = StoredOr(device, KeyModesSlot + remote, {});
            QByteArray reply = stored.left(kind.ModeKeys).leftJustified(kind.ModeKeys, '\0') + remote;
            if (kind.Relations)
                reply += stored.mid(kind.ModeKeys, kind.ModeKeys).leftJustified(kind.ModeKeys, '\0');
            return reply;
        }),
        Write(0xE00A, 0xE00B, 1, [kind](TSimDevice& device, const QByteArray& payload) {
            if (kind.Wireless)
                device.Memory[KeyModesSlot + payload.right(1)] = payload.chopped(1);
            else
                device.Memory[KeyModesSlot] = payload;
            return Byte(SimDone);
        }),
    };
}

// Mutex: wired panels a flag a key; wireless receivers the group count and a group a key per remote index.
TRules MutexRules(const TPanelKind& kind)
{
    return {
        Rule(0xE320, 0xE321, [kind](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            if (!kind.Wireless)
                return StoredOr(device, MutexSlot, {}).leftJustified(kind.MutexFlags, '\0', true);
            const QByteArray remote = PayloadOf(frame).left(1).leftJustified(1, '\0');
            return StoredOr(device, MutexSlot + remote, {}).leftJustified(WirelessMutexBytes, '\0', true) + remote;
        }),
        Write(0xE322, 0xE323, kind.Wireless ? WirelessMutexBytes + 1 : kind.MutexFlags,
              [kind](TSimDevice& device, const QByteArray& payload) {
                  if (kind.Wireless)
                      device.Memory[MutexSlot + payload.mid(WirelessMutexBytes, 1)] = payload.left(WirelessMutexBytes);
                  else
                      device.Memory[MutexSlot] = payload.left(kind.MutexFlags);
                  return Byte(SimDone);
              }),
    };
}

// Close delays of a key (by key index from 0), of the panel in tenths, and assembled keys.
TRules DelayAndAssembledRules(quint16 deviceType)
{
    const QByteArray noDelay(2, '\0');
    return {
        Rule(0xE114, 0xE115, [noDelay](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray key = PayloadOf(frame).left(1);
            if (key.isEmpty())
                return std::nullopt;
            return Byte(SimDone) + key + StoredOr(device, CloseDelaySlot + key, noDelay);
        }),
        Write(0xE116, 0xE117, 3, [](TSimDevice& device, const QByteArray& payload) {
            device.Memory[CloseDelaySlot + payload.left(1)] = payload.mid(1, 2);
            return Byte(SimDone);
        }),
        Rule(0xDA45, 0xDA46, [noDelay](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
            return StoredOr(device, PanelDelaySlot, noDelay);
        }),
        Write(0xDA47, 0xDA48, 2, [](TSimDevice& device, const QByteArray& payload) {
            device.Memory[PanelDelaySlot] = payload.left(2);
            return Byte(SimDone);
        }),
        // A key's delay (key 1, or no key: the panel's own), as 0xDA75 stores it; the hotel card panel answers
        // two bytes further on.
        Rule(0xDA73, 0xDA74,
             [noDelay, deviceType](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray key = PayloadOf(frame).left(1);
            const QByteArray slot = key.isEmpty() || key[0] == 1 ? PanelDelaySlot
                                                                 : CloseDelaySlot + Byte(quint8(key[0]) - 1);
            const QByteArray delay = StoredOr(device, slot, noDelay);
            return deviceType == 3061 ? noDelay + delay : delay;
        }),
        Write(0xDA75, 0xDA76, 3, [](TSimDevice& device, const QByteArray& payload) {
            // Key 1 is the panel's own delay; other keys keep theirs by index from 0.
            if (payload[0] == 1)
                device.Memory[PanelDelaySlot] = payload.mid(1, 2);
            else
                device.Memory[CloseDelaySlot + Byte(quint8(payload[0]) - 1)] = payload.mid(1, 2);
            return Byte(SimDone);
        }),
        Rule(0xE110, 0xE111, [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
            const QByteArray key = PayloadOf(frame).left(1);
            if (key.isEmpty())
                return std::nullopt;
            return Byte(SimDone) + key + StoredOr(device, AssembledSlot + key, Byte(0));
        }),
        Write(0xE112, 0xE113, 2, [](TSimDevice& device, const QByteArray& payload) {
            device.Memory[AssembledSlot + payload.left(1)] = payload.mid(1, 1);
            return Byte(SimDone);
        }),
    };
}

// Picture packets [3, picture, packet, 16 bytes], on either operation code; the same packets read as key
// pictures [page, row pair, rows] are kept by page and row pair too. Panels without pages take their pictures
// as blocks [block, 16 bytes] on 0xE032 (done 0xF8 on 0xE033).
TRules PictureRules()
{
    const auto record = [](TSimDevice& device, const QByteArray& packet) {
        device.Memory[PictureSlot + packet.mid(1, 2)] = packet.mid(PicturePacketHeader);
        device.Memory[KeyPictureSlot + packet.left(KeyPictureHeader)] = packet.mid(KeyPictureHeader);
        return Byte(SimDone);
    };
    return {Write(0xE118, 0xE119, PicturePacketHeader, record), Write(0xE11E, 0xE11F, PicturePacketHeader, record),
            Write(0xE032, 0xE033, BlockPictureBytes, [](TSimDevice& device, const QByteArray& block) {
                device.Memory[BlockPictureSlot + block.left(1)] = block.mid(1, BlockPictureBytes - 1);
                return Byte(SimDone);
            })};
}

TRules PanelRules(const TPanelKind& kind, quint16 deviceType)
{
    TRules rules = {
        Rule(0xE2F0, 0xE2F1, [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
            return StoredOr(device, "remoteaddr", SimPanelRemoteAddr(device.SubNetID, device.DeviceID));
        }),
        {.Request = 0xE010,
         .Reply = 0xE011,
         .Kind = TSimRuleKind::Read,
         .Slot = "ledlevel",
         .Answer = QByteArray(2, 50)},
        {.Request = 0xE012, .Reply = 0xE013, .Kind = TSimRuleKind::Write, .Slot = "ledlevel", .EchoKey = false},
    };
    for (const TRules& more : {KeyFunctionRules(kind.SideByte), KeyRemarkRules(kind.Wireless), KeyModeRules(kind),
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
        StoredOr(device, KeyFunSlotOf(key, funIndex, lastByte), {}).leftJustified(7, '\0', true);
    return *DecodeKeyTargetRecord(Byte(key) + Byte(funIndex) + stored + Byte(lastByte));
}

void SetSimPanelKeyRemark(TSimDevice& device, quint8 key, const QByteArray& remark, int remoteIndex)
{
    const QByteArray remote = remoteIndex < 0 ? QByteArray() : Byte(remoteIndex);
    device.Memory[KeyRemarkSlot + Byte(key) + remote] = remark.leftJustified(RemarkBytes, ' ', true);
}

void SetSimPanelKeyModes(TSimDevice& device, const QByteArray& modesAndRelations, int remoteIndex)
{
    device.Memory[KeyModesSlot + (remoteIndex < 0 ? QByteArray() : Byte(remoteIndex))] = modesAndRelations;
}

void SetSimPanelCloseDelay(TSimDevice& device, quint8 keyIndex, quint16 seconds)
{
    device.Memory[CloseDelaySlot + Byte(keyIndex)] = Byte(seconds >> 8) + Byte(seconds & 0xFF);
}

void SendSimPanelKeyTarget(TSimDevice& device, const TKeyTarget& target, int delayMs)
{
    device.Outbox.push_back({delayMs, 0xF035, EncodeKeyTargetRecord(target)});
}

QByteArray SimPanelPicturePacket(const TSimDevice& device, quint8 pictureNo, quint8 packetNo)
{
    return StoredOr(device, PictureSlot + Byte(pictureNo) + Byte(packetNo), {});
}

QByteArray SimPanelKeyPicturePacket(const TSimDevice& device, quint8 page, quint8 rowPair)
{
    return StoredOr(device, KeyPictureSlot + Byte(page) + Byte(rowPair), {});
}

QByteArray SimPanelPictureBlock(const TSimDevice& device, quint8 block)
{
    return StoredOr(device, BlockPictureSlot + Byte(block), {});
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
