/*
 * Builds the bus requests for a dimmer or relay module's address, zones and channels, and runs
 * each one until it is answered or given up. A function supplies a payload and a time-out text;
 * the shared procedure in the Base unit calls the build lambda, sends and waits, so an exception
 * for short data arises inside that procedure and comes back as false. Load types, limits, maximum
 * levels and change attributes take their codes from tables through PickQueOp. Replies are left in
 * shared state such as RecBuf and LastReplyCommand, so a caller must decode a copied reply before
 * it starts the next request.
 */
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"

#include "comm/requests/zanChannelRemarkRequests.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueBase.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/state/zanBusToolState.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanReplyState.h"

namespace {

// The six columns are request and reply for the old layout, then for the new layout, then for 512
// channels. A new-layout read with 48 channels therefore sends 0x1002 but waits for 0xF013, while
// 512 channels send 0x1104 and wait for 0x1105.
constexpr TQueOpVariants LoadTypeRead{0xF012, 0xF013, 0x1002, 0xF013, 0x1104, 0x1105};
constexpr TQueOpVariants LoadTypeWrite{0xF014, 0xF015, 0x1003, 0xF015, 0x1106, 0x1107};
constexpr TQueOpVariants LimitRead{0xF016, 0xF017, 0x1004, 0xF017, 0x1108, 0x1109};
constexpr TQueOpVariants LimitWrite{0xF018, 0xF019, 0x1005, 0xF019, 0x110A, 0x110B};
constexpr TQueOpVariants MaxLevelRead{0xF020, 0xF021, 0x1006, 0xF021, 0x110C, 0x110D};
// The change attributes exist only in the new layout.
constexpr TQueOpVariants ChangeRead{0, 0, 0x1008, 0xF089, 0x1110, 0x1111};
// The zeros in the old-layout columns are never picked, because both change requests pass
// newLayout as true.
constexpr TQueOpVariants ChangeWrite{0, 0, 0x1009, 0xF08B, 0x1112, 0x1113};

constexpr quint16 SlowLimitDeviceType = 40;
constexpr int SlowLimitTimeoutMs = 3000;
// These table numbers go out as the payload byte of 0xE908 and are also put into CurObjNo, so both
// uses must stay the same value.
constexpr quint8 HotelPowerOnDelayTable = 4;
constexpr quint8 HotelTurnOnDelayTable = 3;

// A read of the new layout: the count of the data bytes, sent as a long frame; the old layout sends the data.
TBusRequest ChannelRead(quint8 subNetID, quint8 deviceID, quint16 context, const TQueOp& op, bool newLayout,
                        const QByteArray& newLayoutData, const QByteArray& oldData)
{
    // The two layouts differ in frame as well as in payload: for upper limits the new one sends
    // [0, 1, 1] as a long frame, the old one just [1].
    TBusRequest bus = newLayout
        ? LongQueRequest(subNetID, deviceID, op.Op, context, NewLayoutReadPayload(newLayoutData))
        : DeviceRequestWithContext(subNetID, deviceID, op.Op, context, oldData);
    // The reply code has to be set from the table, since a new-layout code is not always answered
    // by code + 1 (0x1004 is answered by 0xF017).
    bus.ReplyOp = op.ReplyOp;
    return bus;
}

// A table write: the old layout sends the data alone, the new layout puts the table count in front.
TBusRequest ChannelTableWrite(quint8 subNetID, quint8 deviceID, const TQueOp& op, bool newLayout,
                              const QByteArray& data)
{
    // With 48 one-byte values the new layout sends 50 bytes: the count word [0, 50] and then the
    // values.
    TBusRequest bus = DeviceRequest(subNetID, deviceID, op.Op, newLayout ? NewLayoutTablePayload(data) : data);
    bus.ReplyOp = op.ReplyOp;
    return bus;
}

// Hotel models keep their delays in numbered tables that the reply must name.
TBusRequest DelayRead(quint8 subNetID, quint8 deviceID, quint16 context, quint16 deviceType, quint16 op,
                      quint8 hotelTable)
{
    // Other models need no table number, so they use the caller's own operation code with no data;
    // for hotel models that code is ignored and 0xE908 serves both kinds of delay.
    if (!DeviceTypeIsHotel(deviceType))
        return DeviceRequestWithContext(subNetID, deviceID, op, context);
    TBusRequest bus = DeviceRequestWithContext(subNetID, deviceID, 0xE908, context, BytesOf({hotelTable}));
    // CurObjNo is shared, so it is set again before every try and not just once. The table number
    // is captured by value because the function has returned by the time the request is sent.
    bus.BeforeEachSend = [hotelTable] { CurObjNo = hotelTable; };
    return bus;
}

} // namespace

bool ReadNewAddress(quint8 subNetID, quint8 deviceID)
{
    return RunModuleRequest(QStringLiteral("()"), DeviceRequest(subNetID, deviceID, 0xE5F0), true);
}

// The && runs the request first and reads IsNewAddrDone only after the wait, when the reply has
// had its chance to set it. The order must stay.
bool ModifyNewAddress(quint8 subNetID, quint8 deviceID, quint8 startAddress)
{
    // Answered is not yet taken: the module's answer says whether it took the address.
    return RunModuleRequest(QString(), DeviceRequest(subNetID, deviceID, 0xE5F2, BytesOf({startAddress})), false)
        && IsNewAddrDone;
}

bool ReadZoneRemark(quint8 zone, quint8 subNetID, quint8 deviceID, quint16 context, bool show)
{
    return RunQueRequest(QStringLiteral("(TfrmMain.ReadZoneRemark)"),
                         show ? GetLanguageText("frmMainZanVelmora", "00937") : QString(), [&] {
                             TBusRequest bus =
                                 DeviceRequestWithContext(subNetID, deviceID, 0xF00A, context, BytesOf({zone}));
                             // The wait is decided by the zone number in the reply, so a late
                             // answer for zone 3 does not end a read of zone 4.
                             bus.IsReplied = [zone] { return QueReplyZoneNo == zone || IsPanelKeyFunReadCancelled(); };
                             return bus;
                         });
}

bool ModifyZoneRemark(quint8 subNetID, quint8 deviceID, quint8 zone, const QString& remark)
{
    return RunQueRequest(
        QStringLiteral("(TfrmMain.ModifyZoneRemark)"), GetLanguageText("frmMainZanVelmora", "00967"),
        [&] {
            // The payload is 21 bytes, the zone and the fixed remark field. The zone is passed a
            // second time as the byte the answer has to repeat.
            return RefusableWrite(DeviceRequest(subNetID, deviceID, 0xF00C, BytesOf({zone}) + QueRemarkField(remark)),
                                  BytesOf({zone}), TStatusPlace::Open);
        });
}

bool ReadAllZoneRemark(quint8 zoneCount, quint8 subNetID, quint8 deviceID, quint16 context)
{
    // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would never end
    // for 255 zones.
    for (int zone = 1; zone <= zoneCount; ++zone)
        if (!ReadZoneRemark(quint8(zone), subNetID, deviceID, context, true))
            return false;
    return true;
}

bool ReadChnsRemark(quint16 channel, quint8 subNetID, quint8 deviceID, quint16 context, bool twoByte)
{
    return RunQueRequest(QStringLiteral("(TfrmMain.ReadChnsRemark)"), GetLanguageText("frmMainZanVelmora", "00927"),
                         [&] { return ChnsRemarkReadRequest(subNetID, deviceID, channel, context, twoByte); });
}

bool ReadChnsLoadType(quint8 subNetID, quint8 deviceID, quint16 context, bool newLayout, quint16 channelMax)
{
    return RunQueRequest(QStringLiteral("(TfrmMain.ReadChnsLoadType)"), GetLanguageText("frmMainZanVelmora", "00948"),
                         [&] {
                             // Load types need no item number, so both data arguments are empty;
                             // the new layout still sends its count word, [0, 0].
                             return ChannelRead(subNetID, deviceID, context,
                                                PickQueOp(LoadTypeRead, newLayout, channelMax), newLayout, {}, {});
                         });
}

bool ModifyChnsLoadType(quint8 subNetID, quint8 deviceID, int count, const QByteArray& loadTypes, bool newLayout)
{
    return RunQueRequest(
        QStringLiteral("(TfrmMain.ModifyChnsLoadType)"), GetLanguageText("frmMainZanVelmora", "00975"), [&] {
            // The count does double duty: it picks the numbering and says how many bytes to take
            // from the array. If the array holds fewer, FirstBytes throws while the request is
            // being built and nothing is sent.
            return RefusableWrite(ChannelTableWrite(subNetID, deviceID, PickQueOp(LoadTypeWrite, newLayout, quint16(count)),
                                                    newLayout, FirstBytes(loadTypes, count, "values")));
        });
}

bool ReadChnsLimit(bool lower, quint8 subNetID, quint8 deviceID, quint16 context, bool newLayout, quint16 channelMax)
{
    const QString timeoutText =
        lower ? GetLanguageText("frmMainZanVelmora", "00952") : GetLanguageText("frmMainZanVelmora", "00953");
    return RunQueRequest(QStringLiteral("(TfrmMain.ReadChnsLimit)"), timeoutText, [&] {
        const quint8 table = lower ? 0 : 1;
        TBusRequest bus = ChannelRead(subNetID, deviceID, context, PickQueOp(LimitRead, newLayout, channelMax),
                                      newLayout, BytesOf({table}), BytesOf({table}));
        // Both limit tables come back under the same reply code, so the code alone cannot tell
        // them apart; the test also wants the table number. It reads bus.ReplyOp, which
        // ChannelRead must have filled in first.
        bus.IsReplied = RepliedWithItem(bus.ReplyOp, table);
        return bus;
    });
}

namespace {

// A failed write names the table it wrote, by the kind byte in front of it.
QString LimitTableTimeoutText(const QByteArray& values)
{
    // An empty array counts as kind 0 here because this text is chosen before the size of the
    // array is checked. Kind 1 and unlisted kinds fall to the default text.
    switch (values.isEmpty() ? 0 : quint8(values.at(0))) {
    case 0:
        return GetLanguageText("frmMainZanVelmora", "00978");
    case DLFadeRate:
        return GetLanguageText("frmMainZanVelmora", "00990");
    case DLSysFail:
        return GetLanguageText("frmMainZanVelmora", "00991");
    case DLPowerOn:
        return GetLanguageText("frmMainZanVelmora", "00992");
    default:
        return GetLanguageText("frmMainZanVelmora", "00979");
    }
}

} // namespace

bool ModifyChnsLimit(quint8 subNetID, quint8 deviceID, quint16 deviceType, int count, const QByteArray& values,
                     bool newLayout, quint8 /*unused*/)
{
    return RunQueRequest(QStringLiteral("(TfrmMain.ModifyChnsLimit)"), LimitTableTimeoutText(values), [&] {
        // The kind and the limits, nothing after them (13 bytes for 12 channels on the old layout); the new
        // layout puts its count in front.
        const QByteArray table = FirstBytes(values, count + 1, "values");
        // The numbering is picked by the number of channels, not by the table length, which is one
        // more for the kind byte. For 48 channels the table has 49 bytes and the new layout's
        // count says 51; for 512 channels the table has 513 bytes, yet the comparison with 512
        // still holds.
        TBusRequest bus = ChannelTableWrite(subNetID, deviceID, PickQueOp(LimitWrite, newLayout, quint16(count)),
                                            newLayout, table);
        if (deviceType == SlowLimitDeviceType)
            bus.TimeoutMs = SlowLimitTimeoutMs;
        // The device repeats which limit the table holds (its first byte) beside its status.
        return RefusableWrite(bus, table.left(1), TStatusPlace::Open);
    });
}

bool ReadChnsMaxLevel(quint8 subNetID, quint8 deviceID, quint16 context, bool newLayout, quint16 channelMax)
{
    return RunQueRequest(QStringLiteral("(TfrmMain.ReadChnsMaxLevel)"), GetLanguageText("frmMainZanVelmora", "00945"),
                         [&] {
                             // The reply codes differ between the columns here too: 0x1006 is
                             // answered by 0xF021, but 0x110C by 0x110D.
                             return ChannelRead(subNetID, deviceID, context,
                                                PickQueOp(MaxLevelRead, newLayout, channelMax), newLayout, {}, {});
                         });
}

bool ReadChnsChange(quint8 subNetID, quint8 deviceID, quint16 context, quint16 channelMax)
{
    return RunQueRequest(
        QStringLiteral("(TfrmMain.ReadChnsChange)"), GetLanguageText("frmMainZanVelmora", "01002"), [&] {
            const TQueOp op = PickQueOp(ChangeRead, true, channelMax);
            // ChannelRead is not used because it would mark the new-layout read as a long frame,
            // and this one travels in an ordinary frame. Only the payload form is shared.
            TBusRequest bus = DeviceRequestWithContext(subNetID, deviceID, op.Op, context, NewLayoutReadPayload({}));
            bus.ReplyOp = op.ReplyOp;
            return bus;
        });
}

bool ModifyChnsChange(quint8 subNetID, quint8 deviceID, const QByteArray& data, int count)
{
    return RunQueRequest(QStringLiteral("(TfrmMain.ModifyChnsChange)"), GetLanguageText("frmEditChnsChange", "03252"),
                         [&] {
                             // Each record is one byte here, as FirstBytes takes `count` bytes: 48
                             // records make a payload of 50 bytes. The layout is fixed to the new
                             // one.
                             return StopOnRefusal(ChannelTableWrite(subNetID, deviceID,
                                                                    PickQueOp(ChangeWrite, true, quint16(count)), true,
                                                                    FirstBytes(data, count, "values")));
                         });
}

bool ModifyChnsDistributeTable(quint8 subNetID, quint8 deviceID, const QByteArray& table, quint8 deviceArea,
                               quint16 channelMax)
{
    return RunQueRequest(QStringLiteral("(TfrmMain.ModifyChnsDistributeTable)"),
                         GetLanguageText("frmMainZanVelmora", "00988"), [&] {
                             // The device area is tested before the channel maximum, so 512
                             // matters only on area 7. There a 48-channel module gets 0x100B and
                             // answers 0xF08B, the same reply code as a change write.
                             TQueOp op{0xF05B, 0xF05C};
                             if (deviceArea == 23)
                                 op = {0xA010, 0xA011};
                             else if (deviceArea == 7)
                                 op = channelMax == QueBigChannelMax ? TQueOp{0x1116, 0x1117} : TQueOp{0x100B, 0xF08B};
                             // No count is put in front and the length is not checked, so the
                             // caller must pass the table in the exact form the module expects.
                             TBusRequest bus = DeviceRequest(subNetID, deviceID, op.Op, table);
                             bus.ReplyOp = op.ReplyOp;
                             return StopOnRefusal(bus);
                         });
}

bool ReadChnsPowerOnDelayTime(quint8 subNetID, quint8 deviceID, quint16 context, quint16 deviceType)
{
    return RunQueRequest(
        QStringLiteral("(TfrmMain.ReadChnsPowerOnDelayTime)"), GetLanguageText("frmMainZanVelmora", "00946"),
        [&] { return DelayRead(subNetID, deviceID, context, deviceType, 0xF03F, HotelPowerOnDelayTable); });
}

bool ReadChnsTurnOnDelayTime(quint8 subNetID, quint8 deviceID, quint16 context, quint16 deviceType)
{
    return RunQueRequest(
        QStringLiteral("(TfrmMain.ReadChnsTurnOnDelayTime)"), GetLanguageText("frmMainZanVelmora", "00947"), [&] {
            TBusRequest bus = DelayRead(subNetID, deviceID, context, deviceType, 0xF04D, HotelTurnOnDelayTable);
            // Set after DelayRead so that it covers both the hotel and the ordinary form of the
            // request; the power-on read leaves this setting as it is.
            bus.StopOnReplyFail = true;
            return bus;
        });
}

bool ReadDLChnsInfo(quint8 subNetID, quint8 deviceID, quint8 item)
{
    // The limits' read: the reply names the item as it names a limit table.
    TBusRequest bus = DeviceRequest(subNetID, deviceID, 0xF016, BytesOf({item}));
    // Limit reads of the old layout use the same code pair, so the item in the reply is what
    // separates, for example, fade rates (2) from upper limits (1).
    bus.IsReplied = RepliedWithItem(0xF017, item);
    return RunModuleRequest(QStringLiteral("(TfrmMain.ReadDLChnsInfo)"), bus, false);
}
