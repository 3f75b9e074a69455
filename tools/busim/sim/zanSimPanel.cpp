#include "tools/busim/sim/zanSimPanel.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimPanelSettings.h"

#include <vector>

namespace {

using TRules = std::vector<TSimRule>;

constexpr int RemarkBytes = 20;
constexpr int KeyFunctionBytes = 7;   // function type, sub-net, device, two parameters, run time (2)
constexpr quint16 WirelessReceiverType = 2201;

QByteArray StoredOr(const TSimDevice& device, const QByteArray& slot, const QByteArray& fallback)
{
    const auto found = device.Memory.find(slot);
    return found == device.Memory.end() ? fallback : found->second;
}

// A key remark read: [key] answered with the key and its 20 bytes; the wireless receiver's request also names
// the remote address, which its answer repeats after the remark.
TSimRule KeyRemarkRead(bool wireless)
{
    return {.Request = 0xE004,
            .Reply = 0xE005,
            .Build = [wireless](TSimDevice& device, const TFrameView& request) -> std::optional<QByteArray> {
                const QByteArray key = PayloadOf(request).left(wireless ? 2 : 1);
                const QByteArray remark =
                    StoredOr(device, "keyremark" + key, QByteArray(RemarkBytes, ' ')).leftJustified(RemarkBytes, ' ');
                return key.left(1) + remark + (wireless ? key.mid(1, 1).leftJustified(1, '\0') : QByteArray());
            }};
}

TRules PanelRules(int keys, bool wireless)
{
    return {
        {.Request = 0xE2F0,
         .Reply = 0xE2F1,
         .Build = [](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
             return StoredOr(device, "remoteaddr", SimPanelRemoteAddr(device.SubNetID, device.DeviceID));
         }},
        {.Request = 0xE008,
         .Reply = 0xE009,
         .Build = [keys](TSimDevice& device, const TFrameView&) -> std::optional<QByteArray> {
             return StoredOr(device, "keymodes", QByteArray(keys, '\0'));
         }},
        {.Request = 0xE000,
         .Reply = 0xE001,
         .Kind = TSimRuleKind::Read,
         .Slot = "keyfun",
         .KeyBytes = 2,
         .Answer = QByteArray(KeyFunctionBytes, '\0')},
        {.Request = 0xE002, .Reply = 0xE003, .Kind = TSimRuleKind::Write, .Slot = "keyfun", .KeyBytes = 2},
        KeyRemarkRead(wireless),
        {.Request = 0xE00A,
         .Reply = 0xE00B,
         .Kind = TSimRuleKind::Write,
         .Slot = "keyremark",
         .KeyBytes = wireless ? 2 : 1,
         .EchoKey = false},
        {.Request = 0xE010, .Reply = 0xE011, .Kind = TSimRuleKind::Read, .Slot = "ledlevel", .Answer = QByteArray(2, 50)},
        {.Request = 0xE012, .Reply = 0xE013, .Kind = TSimRuleKind::Write, .Slot = "ledlevel", .EchoKey = false},
    };
}

} // namespace

QByteArray SimPanelRemoteAddr(quint8 subNetID, quint8 deviceID)
{
    return QByteArray(1, char(subNetID)) + char(deviceID);
}

void RegisterSimPanelKinds()
{
    // Rules registered again would only pile up behind the first ones.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterSimDeviceKind({172, 149, 274, 3061, 2214}, PanelRules(8, false));
    RegisterSimDeviceKind({249}, PanelRules(4, false));
    RegisterSimDeviceKind({604}, PanelRules(16, false));
    RegisterSimDeviceKind({WirelessReceiverType}, PanelRules(8, true));
    // Settings blocks, HVAC page and the DMX start address, on top of the rules above.
    RegisterSimPanelSettingsKinds();
}
