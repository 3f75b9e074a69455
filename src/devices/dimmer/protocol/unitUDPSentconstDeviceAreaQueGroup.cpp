/*
 * Reads and writes the levels and remarks of the 96-channel module's groups. A level read is
 * matched to its group through the shared DMX96GroupNo and DMX96ReplyGroupNo, while the level
 * write looks for a refusal in the answer itself.
 */
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueGroup.h"

#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueBase.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "devices/dimmer/protocol/zanDimmerState.h"

namespace {

// DMX96ReplyGroupNo before the level reply: no group has this number.
constexpr quint8 NoGroupYet = 255;

} // namespace

bool Read96ChannelLevel(quint8 subNetID, quint8 deviceID, quint8 group)
{
    return RunQueRequest(QStringLiteral("(TfrmMain.Read96ChannelLevel)"), GetLanguageText("public", "99915"), [&] {
        // Group 255 equals the marker set before each send, so its read would count as answered
        // before any reply came.
        if (group == NoGroupYet)
            throw EZanError(QStringLiteral("%1 is not a group number").arg(group));
        TBusRequest bus = DeviceRequest(subNetID, deviceID, 0xF900, BytesOf({group}));
        // Without this reset a second read of group 5 would end at once on the 5 left by the
        // first.
        bus.BeforeEachSend = [group] {
            DMX96GroupNo = group;
            DMX96ReplyGroupNo = NoGroupYet;
        };
        bus.IsReplied = [group] { return DMX96ReplyGroupNo == group; };
        return bus;
    });
}

bool Modify96ChannelGroupLevel(quint8 subNetID, quint8 deviceID, const QByteArray& data)
{
    // The reply entry takes any answer as done; a refusal, alone or beside the group, is caught before it.
    constexpr int groupByte = 2;
    // The group is the third byte of the caller's data; data of one or two bytes leaves it empty
    // instead of reading past the end.
    const QByteArray group = data.size() > groupByte ? data.mid(groupByte, 1) : QByteArray();
    TBusRequest bus = RefusableWrite(DeviceRequest(subNetID, deviceID, 0xF902, data), group, TStatusPlace::Open);
    bus.IsLong = true;
    return RunModuleRequest(QStringLiteral("(TfrmMain.Modify96ChannelGroupLevel)"), bus, true);
}

bool Read96ChannelGroupRemark(quint8 subNetID, quint8 deviceID, quint8 group)
{
    return RunModuleRequest(QStringLiteral("(TfrmMain.Read96ChannelGroupRemark)"),
                            DeviceRequest(subNetID, deviceID, 0xF904, BytesOf({group})), false);
}
