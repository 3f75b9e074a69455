#include "tools/busim/sim/zanSimRemote.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"
#include "tools/busim/sim/zanSimRuleMakers.h"
#include "tools/busim/sim/zanSimTargetWrites.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int HalfBytes = 10;
constexpr int FullBatch = 11;
constexpr int PackageBytes = 16;
constexpr quint8 NoCodeReason = 1;
constexpr quint8 SwitchOn = 0xFF;

// A write: kept by `store` unless the device refuses writes; the reply is `done` or `refused`.
TSimRule AnsweredWrite(quint16 request, int minPayload, std::function<void(TSimDevice&, const QByteArray&)> store,
                       std::function<QByteArray(const QByteArray&)> done, std::function<QByteArray(const QByteArray&)> refused)
{
    return SimPayloadRule(request, minPayload, [=](TSimDevice& device, const QByteArray& payload) {
        if (device.RefuseWrites)
            return refused(payload);
        store(device, payload);
        return done(payload);
    });
}

QByteArray Blank()
{
    return QByteArray(RemarkBusBytes, ' ');
}

quint8 At(const QByteArray& payload, int i)
{
    return quint8(payload.at(i));
}

// ---- Keys with learned codes -----------------------------------------------------------------------------------

QByteArray Keys(const TSimDevice& device)
{
    return SimStoredOr(device, "irkeys", {});
}

void SetKeys(TSimDevice& device, QByteArray keys)
{
    std::sort(keys.begin(), keys.end(), [](char a, char b) { return quint8(a) < quint8(b); });
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    device.Memory["irkeys"] = keys;
}

void ForgetKey(TSimDevice& device, quint8 key)
{
    QByteArray keys = Keys(device);
    keys.replace(QByteArray(1, char(key)), QByteArray());
    SetKeys(device, keys);
    device.Memory.erase(SimItemKey("irkeyremark", {key}));
    device.Memory.erase(SimItemKey("ircode", {key}));
}

std::vector<TSimRule> KeyRules()
{
    const auto statusOnly = [](const QByteArray&) { return BytesOf({SimDone}); };
    const auto refusedOnly = [](const QByteArray&) { return BytesOf({SimRefused}); };
    return {
        SimPayloadRule(0xD914, 0,
                       [](TSimDevice& device, const QByteArray&) {
                           const QByteArray keys = Keys(device);
                           return BytesOf({SimDone, quint8(keys.size()), quint8(keys.isEmpty() ? 0 : keys.at(0))});
                       }),
        // The keys from the first one asked on, as many as asked (fewer when the list ends).
        SimPayloadRule(0xD916, 2,
                       [](TSimDevice& device, const QByteArray& payload) {
                           const quint8 from = At(payload, 0);
                           QByteArray batch;
                           for (const char key : Keys(device))
                               if (quint8(key) >= from)
                                   batch += key;
                           const QByteArray taken = batch.left(At(payload, 1));
                           QByteArray reply = BytesOf({SimDone, 0, from, quint8(taken.size())}) + taken;
                           if (taken.size() >= FullBatch)
                               reply += batch.size() > taken.size() ? batch.at(taken.size()) : char(0);
                           return reply;
                       }),
        SimPayloadRule(0xD90C, 2,
                       [](TSimDevice& device, const QByteArray& payload) -> std::optional<QByteArray> {
                           const quint8 key = At(payload, 0);
                           const quint8 half = At(payload, 1);
                           if (half > 1)
                               return BytesOf({SimRefused, 0, key, half});
                           return BytesOf({SimDone, 0, key, half})
                                  + SimStoredOr(device, SimItemKey("irkeyremark", {key}), Blank()).mid(half * HalfBytes, HalfBytes);
                       }),
        AnsweredWrite(
            0xD90E, 2 + HalfBytes,
            [](TSimDevice& device, const QByteArray& payload) {
                const quint8 key = At(payload, 0);
                const int half = std::min<int>(At(payload, 1), 1);
                QByteArray remark = SimStoredOr(device, SimItemKey("irkeyremark", {key}), Blank());
                remark.replace(half * HalfBytes, HalfBytes, payload.mid(2, HalfBytes));
                device.Memory[SimItemKey("irkeyremark", {key})] = remark;
            },
            statusOnly, refusedOnly),
        AnsweredWrite(
            0xD900, 3,
            [](TSimDevice& device, const QByteArray& payload) {
                const quint8 key = At(payload, 0);
                SetKeys(device, Keys(device) + char(key));
                device.Memory[SimItemKey("ircode", {key})] = payload.mid(1, 2);
                device.Memory["iraddedkey"] = payload.left(1);
            },
            [](const QByteArray& payload) { return BytesOf({SimDone, 0, At(payload, 0)}); },
            [](const QByteArray& payload) { return BytesOf({SimRefused, 1, At(payload, 0)}); }),
        // Each package of the key added last, echoed by its number from 1.
        SimPayloadRule(0xD906, PackageBytes,
                       [](TSimDevice& device, const QByteArray& payload) {
                           if (device.RefuseWrites)
                               return BytesOf({SimRefused, 0, 0});
                           const QByteArray codeSlot = "ircode" + SimStoredOr(device, "iraddedkey", QByteArray(1, '\0'));
                           QByteArray& code = device.Memory[codeSlot];
                           code += payload.left(PackageBytes);
                           const int packages = (code.size() - 2) / PackageBytes;
                           return BytesOf({SimDone, 0, quint8(packages)});
                       }),
        AnsweredWrite(
            0xD904, 1, [](TSimDevice& device, const QByteArray& payload) { ForgetKey(device, At(payload, 0)); },
            statusOnly, refusedOnly),
        AnsweredWrite(
            0xD9E0, 0,
            [](TSimDevice& device, const QByteArray&) {
                for (const char key : Keys(device))
                    ForgetKey(device, quint8(key));
            },
            statusOnly, refusedOnly),
        SimPayloadRule(0xD912, 2,
                       [](TSimDevice& device, const QByteArray& payload) {
                           const quint8 key = At(payload, 0);
                           // A test may make the sender refuse every key with a reason of its choice.
                           if (const auto reason = device.Memory.find("irsendrefusal"); reason != device.Memory.end())
                               return BytesOf({SimRefused, 0, key, At(reason->second, 0)});
                           if (!Keys(device).contains(char(key)))
                               return BytesOf({SimRefused, 0, key, NoCodeReason});
                           return BytesOf({SimDone, 0, key, 0});
                       }),
        SimPayloadRule(0xD910, 0, [](TSimDevice&, const QByteArray&) { return QByteArray(); }),
    };
}

// ---- Receiver keys, settings, logic functions, items ---------------------------------------------------------

// A read of a slot keyed by the request's first byte: the reply puts `before` and `after` around the item.
TSimRule KeyedRead(quint16 request, const char* slot, QByteArray fallback, bool keyFirst, bool keyLast = false)
{
    return SimPayloadRule(request, 1, [=](TSimDevice& device, const QByteArray& payload) {
        const quint8 key = At(payload, 0);
        const QByteArray item = SimStoredOr(device, SimItemKey(slot, {key}), fallback);
        return (keyFirst ? QByteArray(1, char(key)) : QByteArray()) + item
               + (keyLast ? QByteArray(1, char(key)) : QByteArray());
    });
}

// A write of the bytes after the request's first byte under that byte, answered as `done` says (or nothing).
TSimRule KeyedWrite(quint16 request, const char* slot, int itemBytes, std::function<QByteArray(quint8)> done,
                    std::function<QByteArray(quint8)> refused)
{
    return SimPayloadRule(request, 1 + itemBytes, [=](TSimDevice& device, const QByteArray& payload) {
        const quint8 key = At(payload, 0);
        if (device.RefuseWrites)
            return refused(key);
        device.Memory[SimItemKey(slot, {key})] = payload.mid(1, itemBytes);
        return done(key);
    });
}

TSimRule PlainWrite(quint16 request, const char* slot, int bytes)
{
    return SimPayloadRule(request, bytes, [=](TSimDevice& device, const QByteArray& payload) {
        if (!device.RefuseWrites)
            device.Memory[slot] = payload.left(bytes);
        return QByteArray();
    });
}

TSimRule PlainRead(quint16 request, const char* slot, QByteArray fallback)
{
    return SimPayloadRule(request, 0, [=](TSimDevice& device, const QByteArray&) { return SimStoredOr(device, slot, fallback); });
}

// The receiver keys' remarks and modes.
std::vector<TSimRule> ReceiverKeyRules()
{
    const auto nothing = [](quint8) { return QByteArray(); };
    return {
        KeyedRead(0xD93A, "irrkremark", Blank(), true),
        KeyedWrite(0xD93C, "irrkremark", RemarkBusBytes, nothing, nothing),
        KeyedRead(0xD940, "irrkmode", BytesOf({0}), true),
        KeyedWrite(0xD942, "irrkmode", 1, nothing, nothing),
    };
}

// What the IR editor's logic page asks: sensitivity 0xD828 -> [byte], light 0xD992 -> [high, low], leave delay
// 0xD818 -> [high, low], and the logic functions' status and remark halves.
std::vector<TSimRule> LogicPageRules()
{
    return {
        PlainRead(0xD828, "irsensitivity", BytesOf({100})),
        PlainRead(0xD992, "irlight", BytesOf({0x01, 0x2C})),
        PlainWrite(0xD826, "irsensitivity", 1),
        PlainRead(0xD818, "irdepart", BytesOf({0, 30})),
        // The leave delay written and echoed; a sensor that refuses writes keeps its own and answers F5.
        SimPayloadRule(0xD80C, 2,
                       [](TSimDevice& device, const QByteArray& payload) {
                           if (device.RefuseWrites)
                               return SimRefusedReply;
                           device.Memory["irdepart"] = payload.left(2);
                           return payload.left(2);
                       }),
        KeyedRead(0xDB32, "irlogicstatus", BytesOf({0}), true),
        KeyedWrite(0xDB30, "irlogicstatus", 1, [](quint8 logic) { return BytesOf({logic, 0, SimDone}); },
                   [](quint8 logic) { return BytesOf({logic, 0, SimRefused}); }),
        // Logic remark halves: [0, logic, half, status, ten text bytes].
        SimPayloadRule(0xD986, 3,
                       [](TSimDevice& device, const QByteArray& payload) {
                           const quint8 logic = At(payload, 1);
                           const int half = std::min<int>(At(payload, 2), 1);
                           return BytesOf({0, logic, quint8(half), SimDone})
                                  + SimStoredOr(device, SimItemKey("irlogicremark", {logic}), Blank()).mid(half * HalfBytes, HalfBytes);
                       }),
        SimPayloadRule(0xD988, 3 + HalfBytes,
                       [](TSimDevice& device, const QByteArray& payload) {
                           const quint8 logic = At(payload, 1);
                           const int half = std::min<int>(At(payload, 2), 1);
                           if (device.RefuseWrites)
                               return BytesOf({0, logic, quint8(half), SimRefused});
                           QByteArray remark = SimStoredOr(device, SimItemKey("irlogicremark", {logic}), Blank());
                           remark.replace(half * HalfBytes, HalfBytes, payload.mid(3, HalfBytes));
                           device.Memory[SimItemKey("irlogicremark", {logic})] = remark;
                           return BytesOf({0, logic, quint8(half), SimDone});
                       }),
        // A logic block part written: [part, logic, six bytes], kept for 0xD982, answered [part, logic, status].
        SimPayloadRule(0xD984, 8,
                       [](TSimDevice& device, const QByteArray& payload) {
                           const quint8 part = At(payload, 0);
                           const quint8 logic = At(payload, 1);
                           if (device.RefuseWrites)
                               return BytesOf({part, logic, SimRefused});
                           device.Memory[SimItemKey("irblock", {part, logic})] = payload.mid(2, 6) + QByteArray(2, 0);
                           return BytesOf({part, logic, SimDone});
                       }),
        SimPayloadRule(0xD982, 2,
                       [](TSimDevice& device, const QByteArray& payload) {
                           const quint8 part = At(payload, 0);
                           const quint8 logic = At(payload, 1);
                           return BytesOf({part, logic, SimDone}) + SimStoredOr(device, SimItemKey("irblock", {part, logic}), QByteArray(8, 0));
                       }),
        // Item remarks: the whole one of 305 and 309 ([20 bytes, item]) and the indexed one of the others.
        SimPayloadRule(0xDB08, RemarkBusBytes + 1,
                       [](TSimDevice& device, const QByteArray& payload) {
                           const quint8 item = At(payload, RemarkBusBytes);
                           if (device.RefuseWrites)
                               return BytesOf({item, SimRefused});
                           device.Memory[SimItemKey("iritemremark", {item})] = payload.left(RemarkBusBytes);
                           return BytesOf({item, SimDone});
                       }),
        KeyedRead(0xDB0A, "iritemremark", Blank(), false, true),
        KeyedRead(0xDB34, "iritemremark", Blank(), true),
        // The indexed remark written is the one read back with 0xDB34 (the remote sensor's external switches).
        KeyedWrite(0xDB36, "iritemremark", RemarkBusBytes, [](quint8 item) { return BytesOf({item}); },
                   [](quint8 item) { return BytesOf({quint8(item + 1)}); }),
        // Security items: the nine-byte record begins with its item.
        SimPayloadRule(0xDB04, 9,
                       [](TSimDevice& device, const QByteArray& payload) {
                           const quint8 item = At(payload, 0);
                           if (device.RefuseWrites)
                               return BytesOf({item, SimRefused});
                           device.Memory[SimItemKey("irsecurity", {item})] = payload.left(9);
                           return BytesOf({item, SimDone});
                       }),
        SimPayloadRule(0xDB06, 1,
                       [](TSimDevice& device, const QByteArray& payload) {
                           const quint8 item = At(payload, 0);
                           return SimStoredOr(device, SimItemKey("irsecurity", {item}), BytesOf({item}) + QByteArray(8, 0));
                       }),
        // The six input flags are the universal switches 254, 255, 253, 252, 251, 250 (in the reply's byte
        // order): 1 for a switch that is on (as every switch never written is), 0 for one written off.
        SimPayloadRule(0xD994, 0,
                       [](TSimDevice& device, const QByteArray&) {
                           QByteArray flags;
                           for (const quint8 switchNo : {254, 255, 253, 252, 251, 250}) {
                               const QByteArray state = SimStoredOr(device, SimItemKey("irswitch", {switchNo}), BytesOf({SwitchOn}));
                               flags += char(state.startsWith('\0') ? 0 : 1);
                           }
                           return flags;
                       }),
        // Light limits: [item, high, low], each 16 bits.
        KeyedRead(0xD990, "irlimits", QByteArray(4, 0), true),
        KeyedWrite(0xD98E, "irlimits", 4, [](quint8) { return BytesOf({SimDone}); },
                   [](quint8) { return BytesOf({SimRefused}); }),
        PlainRead(0xDB00, "irstate", QByteArray(8, 0)),
        // The targets the target editor wrote: the receiver keys' (0xD80A, read with 0xD814 [kind, block,
        // target]) and the logic functions' (0xD98C, read with 0xD98A [logic, target]).
        SimPayloadRule(0xD814, 3,
                       [](TSimDevice& device, const QByteArray& payload) {
                           const QByteArray kept = SimTargetWrite(device, 0xD80A, payload.left(3));
                           return kept.isEmpty() ? payload.left(3) + QByteArray(7, 0) : kept;
                       }),
        SimPayloadRule(0xD98A, 2,
                       [](TSimDevice& device, const QByteArray& payload) {
                           const QByteArray kept = SimTargetWrite(device, 0xD98C, payload.left(2));
                           return kept.isEmpty() ? payload.left(2) + QByteArray(7, 0) : kept;
                       }),
    };
}

// ---- Control object and key groups -----------------------------------------------------------------------------

std::vector<TSimRule> ControlGroupRules()
{
    const auto nothing = [](quint8) { return QByteArray(); };
    return {
        PlainRead(0xD962, "irctrlkeys", BytesOf({1, 0})),
        SimPayloadRule(0xD960, 2,
                       [](TSimDevice& device, const QByteArray& payload) {
                           if (!device.RefuseWrites) {
                               QByteArray keys = SimStoredOr(device, "irctrlkeys", BytesOf({1, 0}));
                               keys[std::min<int>(At(payload, 0), 1)] = payload.at(1);
                               device.Memory["irctrlkeys"] = keys;
                           }
                           return QByteArray();
                       }),
        PlainRead(0xD964, "irctrlstate", BytesOf({0, 0})),
        PlainRead(0xD970, "irctrltime", BytesOf({10, 5})),
        PlainWrite(0xD972, "irctrltime", 2),
        PlainRead(0xD974, "irctrlcurrent", BytesOf({0})),
        KeyedRead(0xD96E, "irgrouptime", BytesOf({0}), true),
        KeyedWrite(0xD96C, "irgrouptime", 1, nothing, nothing),
        // A key's group and value: [group, value, key]; a key in no group has group 255.
        SimPayloadRule(0xD968, 1,
                       [](TSimDevice& device, const QByteArray& payload) {
                           const quint8 key = At(payload, 0);
                           return SimStoredOr(device, SimItemKey("irgroup", {key}), BytesOf({255, 0})) + char(key);
                       }),
        SimPayloadRule(0xD966, 3,
                       [](TSimDevice& device, const QByteArray& payload) {
                           if (!device.RefuseWrites)
                               device.Memory[SimItemKey("irgroup", {At(payload, 2)})] = payload.left(2);
                           return QByteArray();
                       }),
        SimPayloadRule(0xD976, 1,
                       [](TSimDevice& device, const QByteArray& payload) {
                           if (!device.RefuseWrites)
                               device.Memory.erase(SimItemKey("irgroup", {At(payload, 0)}));
                           return QByteArray();
                       }),
        SimPayloadRule(0xE3D0, 4, [](TSimDevice&, const QByteArray&) { return QByteArray(); }),
        // A universal switch: [switch, status] kept and echoed (a device that refuses writes answers [switch, F5]);
        // its state read as [switch, status]. A switch never written is on (the IR function of a 306 is switch 255).
        SimPayloadRule(0xE01C, 2,
                       [](TSimDevice& device, const QByteArray& payload) {
                           if (device.RefuseWrites)
                               return payload.left(1) + SimRefusedReply;
                           device.Memory[SimItemKey("irswitch", {At(payload, 0)})] = payload.mid(1, 1);
                           return payload.left(1) + SimStoredOr(device, SimItemKey("irswitch", {At(payload, 0)}), BytesOf({SwitchOn}));
                       }),
        SimPayloadRule(0xE017, 1,
                       [](TSimDevice& device, const QByteArray& payload) {
                           return payload.left(1) + SimStoredOr(device, SimItemKey("irswitch", {At(payload, 0)}), BytesOf({SwitchOn}));
                       }),
    };
}

// ---- Memory use of the 304 and 306 ------------------------------------------------------------------------------

// 0xD978 -> [size, in use], 16 bits each, high byte first ("irmemory"); 512 of 4096 bytes until set.
std::vector<TSimRule> MemoryRules()
{
    return {PlainRead(0xD978, "irmemory", BytesOf({0x10, 0x00, 0x02, 0x00}))};
}

// ---- The receiver panel --------------------------------------------------------------------------------------

// Its keys' remarks as the panels keep theirs: 0xE004 [key] -> [key, 20 bytes], 0xE006 [key, 20 bytes] -> [F8].
std::vector<TSimRule> PanelKeyRemarkRules()
{
    return {
        SimPayloadRule(0xE004, 1,
                       [](TSimDevice& device, const QByteArray& payload) {
                           const quint8 key = At(payload, 0);
                           return BytesOf({key}) + SimStoredOr(device, SimItemKey("irpanelremark", {key}), Blank());
                       }),
        AnsweredWrite(0xE006, 1 + RemarkBusBytes,
                      [](TSimDevice& device, const QByteArray& payload) {
                          device.Memory[SimItemKey("irpanelremark", {At(payload, 0)})] = payload.mid(1, RemarkBusBytes);
                      },
                      [](const QByteArray&) { return BytesOf({SimDone}); },
                      [](const QByteArray&) { return BytesOf({SimRefused}); }),
    };
}

} // namespace

void RegisterSimRemoteKinds()
{
    std::vector<TSimRule> rules = KeyRules();
    for (const auto& topic : {ReceiverKeyRules(), LogicPageRules(), ControlGroupRules()})
        rules.insert(rules.end(), topic.begin(), topic.end());
    RegisterSimDeviceKind({302, 303, 304, 305, 306, 309}, rules);
    RegisterSimDeviceKind({304, 306}, MemoryRules());
    // The receiver panel keeps its keys as the panels do and answers the logic page as the other receivers.
    std::vector<TSimRule> panel = PanelKeyRemarkRules();
    const std::vector<TSimRule> logic = LogicPageRules();
    panel.insert(panel.end(), logic.begin(), logic.end());
    RegisterSimDeviceKind({SimIRReceiverPanelType}, panel);
}
