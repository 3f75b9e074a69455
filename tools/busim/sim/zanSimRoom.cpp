/*
 * Describes the curtain and fresh-air controllers as tables of request rules and registers each
 * table for its device types. A rule's Build reads the request's payload, works on device.Memory
 * and returns the reply's payload, or nullopt when nothing is to be sent. Memory is the only state
 * the rules share: a read finds what a write or PresetSimRoomDevice left under the same slot and
 * key byte. RegisterSimRoomKinds has to run before these types can answer by their rules, and it
 * brings in the room-division and HVAC kinds as well.
 */
#include "tools/busim/sim/zanSimRoom.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimItems.h"
#include "tools/busim/sim/zanSimRoomDivision.h"
#include "tools/busim/sim/zanSimRoomHvac.h"

#include <vector>

namespace {

constexpr int RelayFunctionBytes = 5;   // function and four step times
constexpr int NowStatusBytes = 10;
// A 0x0182 write replaces bytes 0 to 6 of the ten; bytes 7 to 9 survive it.
constexpr int NowStatusWritten = 7;
constexpr quint8 Relays = 3;

bool IsCurtainChannel(int channel)
{
    return channel >= 1 && channel <= SimCurtainChannels;
}

// A channel's time or remark: read [channel] -> [channel, item]; unknown channels get no answer.
TSimRule ChannelRead(quint16 request, const QByteArray& slot, int bytes, char fill)
{
    // The lambda copies slot, bytes and fill, because the rule is kept long after this call and
    // its arguments are gone.
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [slot, bytes, fill](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
                const quint8 channel = SimByte(PayloadOf(frame), 0);
                if (!IsCurtainChannel(channel))
                    return std::nullopt;
                // The item is fitted to a fixed width, so a channel nothing was stored for still
                // gets a full-length answer of fill bytes. With the preset run time of 20 s,
                // channel 2 answers 2, 0, 20.
                return char(channel) + SimFitted(SimStoredOr(device, SimItemKey(slot, {channel}), {}), bytes, fill);
            }};
}

// Write [channel, item] -> [channel, 0xF8], or [channel, 0xF5] for a channel it does not have.
TSimRule ChannelWrite(quint16 request, const QByteArray& slot, int bytes)
{
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [slot, bytes](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
                const QByteArray payload = PayloadOf(frame);
                const quint8 channel = SimByte(payload, 0);
                // A payload too short for the item is refused like an unknown channel, before
                // memory is touched. A run time needs 1 + 2 = 3 bytes; bytes beyond that are
                // ignored.
                if (device.RefuseWrites || !IsCurtainChannel(channel) || payload.size() < 1 + bytes)
                    return QByteArray(1, char(channel)) + char(SimRefused);
                device.Memory[SimItemKey(slot, {channel})] = payload.mid(1, bytes);
                // The reply starts as a one-byte QByteArray because char + char would add the two
                // numbers instead of joining them.
                return QByteArray(1, char(channel)) + char(SimDone);
            }};
}

// Without `withDelays` the table simply has no rules for the four delay requests, which is what
// sets the 702 apart from the 701.
TSimRules CurtainRules(bool withDelays)
{
    TSimRules rules = {
        ChannelRead(0xE800, SimCurtainRunTime, 2, '\0'),
        ChannelWrite(0xE802, SimCurtainRunTime, 2),
        ChannelRead(0xF00E, SimCurtainRemark, RemarkBusBytes, ' '),
        ChannelWrite(0xF010, SimCurtainRemark, RemarkBusBytes),
    };
    if (withDelays)
        rules.insert(rules.end(), {ChannelRead(0xE805, SimCurtainOnDelay, 2, '\0'),
                                   ChannelWrite(0xE807, SimCurtainOnDelay, 2),
                                   ChannelRead(0xE809, SimCurtainOffDelay, 2, '\0'),
                                   ChannelWrite(0xE80B, SimCurtainOffDelay, 2)});
    return rules;
}

// A write the device confirms with 0xF8 alone after `keep` stored what it takes (0xF5 when it refuses writes).
TSimRule ConfirmedIfKept(quint16 request, std::function<bool(TSimDevice&, const QByteArray& payload)> keep)
{
    // `keep` returns false to refuse, and must then have stored nothing, since the reply tells the
    // program that the old value stands.
    return {.Request = request,
            .Reply = quint16(request + 1),
            .Build = [keep](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
                // RefuseWrites is tested first, so `keep` does not run at all on a device that
                // refuses writes.
                if (device.RefuseWrites || !keep(device, PayloadOf(frame)))
                    return QByteArray(1, char(SimRefused));
                return QByteArray(1, char(SimDone));
            }};
}

// One table serves the 109, 111 and 112, and ModuleRules extends it for the 117.
TSimRules FreshAirRules()
{
    TSimRules rules = {
        // [item, value, eight fixed bytes]
        ConfirmedIfKept(0xE3F0,
                        [](TSimDevice& device, const QByteArray& payload) {
                            // Ten bytes are the item, its value and the eight fixed ones; the
                            // fixed bytes must be present but are neither compared nor stored.
                            if (payload.size() < 10)
                                return false;
                            device.Memory[SimItemKey(SimAirControl, {SimByte(payload, 0)})] = payload.mid(1, 1);
                            return true;
                        }),
        {.Request = 0xE3F2,
         .Reply = 0xE3F3,
         .Build = [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
             // The item number is not range-checked: an item never written answers with the value
             // 0.
             const quint8 item = SimByte(PayloadOf(frame), 0);
             return char(item) + SimFitted(SimStoredOr(device, SimItemKey(SimAirControl, {item}), {}), 1, '\0');
         }},
        // [0xF8, relay] -> [0xF8, relay, function, steps]
        {.Request = 0xE3FC,
         .Reply = 0xE3FD,
         .Build = [](TSimDevice& device, const TFrameView& frame) -> std::optional<QByteArray> {
             const quint8 relay = SimByte(PayloadOf(frame), 1);
             // Relays are numbered from 1 to 3; for another number the answer is the single byte
             // 0xF5, without the relay.
             if (relay < 1 || relay > Relays)
                 return QByteArray(1, char(SimRefused));
             // The preset relay 2 answers 0xF8, 2, 2, 10, 20, 30, 40: status, relay, function and
             // four step times.
             return QByteArray(1, char(SimDone)) + char(relay)
                    + SimFitted(SimStoredOr(device, SimItemKey(SimAirRelay, {relay}), {}), RelayFunctionBytes, '\0');
         }},
        ConfirmedIfKept(0xE3FE,
                        [](TSimDevice& device, const QByteArray& payload) {
                            const quint8 relay = SimByte(payload, 1);
                            // The relay is the second byte here too, so a full write has 2 + 5 = 7
                            // bytes. The first byte is not looked at.
                            if (payload.size() < 2 + RelayFunctionBytes || relay < 1 || relay > Relays)
                                return false;
                            device.Memory[SimItemKey(SimAirRelay, {relay})] = payload.mid(2, RelayFunctionBytes);
                            return true;
                        }),
    };
    // These slot names repeat the values of SimAirTime and SimAirWindEle, under which the preset
    // stores its values; change both together.
    AddSimItems(rules, {
                           {.Read = 0xE3F4, .Write = 0xE3F6, .Slot = "airtime", .DataBytes = 4, .NoStatus = true},
                           {.Read = 0xE3F8, .Write = 0xE3FA, .Slot = "airwind", .DataBytes = 3, .NoStatus = true},
                       });
    return rules;
}

TSimRules ModuleRules()
{
    TSimRules rules = FreshAirRules();
    // The slot names again match the header's constants. The status has no write request here
    // because 0x0182 changes only part of the record and needs its own rule below.
    AddSimItems(rules, {
                           {.Read = 0x018C, .Write = 0x018E, .Slot = "autorun", .DataBytes = 1},
                           {.Read = 0x0184, .Write = 0x0186, .Slot = "outputkind", .DataBytes = 1},
                           {.Read = 0x017C, .Write = 0x017E, .Slot = "autosetting", .DataBytes = 9, .NoStatus = true},
                           {.Read = 0x0180, .Slot = "nowstatus", .DataBytes = NowStatusBytes, .NoStatus = true},
                       });
    // The written part of the status; what the module measures and runs at stays its own.
    rules.push_back(ConfirmedIfKept(0x0182, [](TSimDevice& device, const QByteArray& payload) {
        if (payload.size() < NowStatusWritten)
            return false;
        // Fitting to ten bytes first gives the replacement a whole record to work on, even when no
        // status was stored yet.
        QByteArray status = SimFitted(SimStoredOr(device, SimNowStatus, {}), NowStatusBytes, '\0');
        // Written over the preset status, the first seven bytes change and the last three stay 25,
        // 1, 0.
        status.replace(0, NowStatusWritten, payload.left(NowStatusWritten));
        device.Memory[SimNowStatus] = status;
        return true;
    }));
    return rules;
}

} // namespace

void RegisterSimRoomKinds()
{
    // Rules registered again would only pile up behind the first ones.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterSimDeviceKind({SimCurtainWithDelaysType}, CurtainRules(true));
    RegisterSimDeviceKind({SimCurtainType}, CurtainRules(false));
    RegisterSimDeviceKind({SimFreshAirStateType, SimFreshAirHumidType, SimFreshAirType}, FreshAirRules());
    RegisterSimDeviceKind({SimFreshAirModuleType}, ModuleRules());
    // Both of these keep a flag of their own, so it does no harm if one was already called
    // directly.
    RegisterSimRoomDivisionKinds();
    RegisterSimRoomHvacKinds();
}

// A type that is not one of the two curtain types is filled as a fresh-air controller, so call
// this only for the types registered here with this file's own tables.
void PresetSimRoomDevice(TSimDevice& device)
{
    auto& memory = device.Memory;
    if (device.DeviceType == SimCurtainWithDelaysType || device.DeviceType == SimCurtainType) {
        for (quint8 channel = 1; channel <= SimCurtainChannels; ++channel) {
            // '0' + channel gives one digit, which is enough while there are fewer than ten
            // channels.
            memory[SimItemKey(SimCurtainRemark, {channel})] =
                QByteArray("Curtain ").append(char('0' + channel)).leftJustified(RemarkBusBytes, ' ');
            memory[SimItemKey(SimCurtainRunTime, {channel})] = WordBytes(channel * 10);
            // The 702 has no rules that would read delays, so none are stored for it.
            if (device.DeviceType == SimCurtainWithDelaysType) {
                memory[SimItemKey(SimCurtainOnDelay, {channel})] = WordBytes(channel);
                memory[SimItemKey(SimCurtainOffDelay, {channel})] = WordBytes(channel * 2);
            }
        }
        return;
    }
    // 0x12 is 1 x 16 + 2: mode 1, state 2.
    memory[SimItemKey(SimAirControl, {1})] = BytesOf({0x12});
    memory[SimAirTime] = BytesOf({3, 4, 5, 6});
    memory[SimAirWindEle] = BytesOf({10, 6, 3});
    for (quint8 relay = 1; relay <= Relays; ++relay)
        memory[SimItemKey(SimAirRelay, {relay})] = BytesOf({relay, 10, 20, 30, 40});
    if (device.DeviceType != SimFreshAirModuleType)
        return;
    memory[SimAutoRunFlag] = BytesOf({1});
    memory[SimOutputKind] = BytesOf({2});
    memory[SimAutoSetting] = BytesOf({0x0F, 0x0F, 1, 16, 30, 10, 28, 18, 26});
    memory[SimNowStatus] = BytesOf({1, 60, 24, 22, 23, 2, 1, 25, 1, 0});
}
