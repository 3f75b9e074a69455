/*
 * Sends the reads and writes of a panel's settings, each as one TPanelRequest run by
 * RunPanelRequest. The functions return only the outcome: what a read brings is put by the reply
 * handlers into shared buffers, and the caller takes it from there before a later reply replaces
 * it. The remote option write also draws on that shared state, so the options must be current
 * before it is called.
 */
#include "devices/panel/protocol/zanPanelSettingsRequests.h"

#include "comm/dispatch/zanCommWindows.h"
#include "comm/frames/zanFrame.h"
#include "devices/panel/protocol/zanPanelBlockRequest.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

namespace {

using enum TPanelRequestVariant;

constexpr int RoomTextBytes = 5;
// One error suffix for the room number, hotel card info and card sending requests alike.
constexpr char HotelCardTag[] = "(TfrmMain.ModifyPannelDelayClose)";

// The lamp-delay requests give up with the bare words that the device did not answer (a read) or confirm (a
// write), which name the read or the press under way: the key functions' words the design lends them name another
// request.
TPanelRequest WithLampDelayGiveUp(TPanelRequest request, bool writes)
{
    // Only the time-out text is replaced; a refusal still takes its words from the request's
    // variant.
    request.TimeoutText = writes ? GetLanguageText(QStringLiteral("public"), QStringLiteral("99903"))
                                 : GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"));
    return request;
}

// A room number or hotel text as the panel keeps it: the trimmed text's bus bytes, never half a character,
// blank-filled to 5 bytes.
QByteArray RoomTextBytesOf(const QString& text)
{
    // The result has 5 bytes whatever the length of the text: it is built with an explicit count,
    // so a zero byte would not cut it short.
    std::array<quint8, RoomTextBytes> field{};
    DecomposeRemark(text, field, 0, RoomTextBytes);
    return QByteArray(reinterpret_cast<const char*>(field.data()), RoomTextBytes);
}

// Panels whose remote option write takes two bytes, the value and RemoteOption2. Both ranges
// include their ends: 249 and 260 match, 250 to 259 do not.
bool IsRemoteOptionPairPanel(quint16 deviceType)
{
    switch (deviceType) {
    case 79: case 82: case 84: case 88: case 604: case 605:
        return true;
    default:
        return (deviceType >= 245 && deviceType <= 249) || (deviceType >= 260 && deviceType <= 286);
    }
}

// The device type decides which bytes go out; types 113 and 59 ignore the value passed in.
// RemoteOption2 and RemoteOption3 are shared, and a done reply to ReadRemoteOption fills them.
// With value 3 and these options at 7 and 9, type 86 sends 3, 7, 9, type 88 sends 3, 7, type 59
// sends 0, 7, type 113 sends 7, and an unlisted type sends 3.
QByteArray RemoteOptionPayload(quint8 value, quint16 deviceType)
{
    if (deviceType == 113)
        return BytesOf({RemoteOption2});
    if (deviceType == 59)
        return BytesOf({0, RemoteOption2});
    if (deviceType == 86 || deviceType == 87 || deviceType == 149)
        return BytesOf({value, RemoteOption2, RemoteOption3});
    if (IsRemoteOptionPairPanel(deviceType))
        return BytesOf({value, RemoteOption2});
    return BytesOf({value});
}

} // namespace

// The reply's context steers ShowLEDLevels: under 172 it also stores the LED block for the key
// lock, under another context it only shows the levels.
bool ReadPanelLEDLevel(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    TPanelRequest request = PanelBlockRequest(subNetID, deviceID, 0xE010, Plain, "(TfrmMain.ReadPanelLEDLevel)");
    request.ContextCode = contextCode;
    return RunPanelRequest(request);
}

bool ModifyPanelLEDLevel(quint8 subNetID, quint8 deviceID, quint8 redLevel, quint8 greenLevel, quint8 keyLock,
                         const std::array<quint16, 4>& remoteAddrs)
{
    // Eleven bytes in all: three single ones, then four addresses of two bytes, high byte first,
    // so 0x0102 goes out as 1, 2.
    QByteArray payload = BytesOf({redLevel, greenLevel, keyLock});
    for (quint16 addr : remoteAddrs)
        payload += BytesOf({quint8(addr >> 8), quint8(addr & 0xFF)});
    // The panel refuses with 0xF5: watched, so a refused write ends as failed at once.
    return RunPanelRequest(
        PanelBlockRequest(subNetID, deviceID, 0xE012, WriteWithRefusal, "(TfrmMain.ModifyPanelLEDLevel)", payload));
}

// The caller sizes StateSetBuf beforehand, since StoreStateSet copies no more than the buffer
// holds. With 10 bytes of room and 6 in the reply, the last 4 keep their old content; an empty
// buffer takes nothing, yet the read succeeds.
bool ReadPanelStateSet(quint8 subNetID, quint8 deviceID)
{
    return RunPanelRequest(PanelBlockRequest(subNetID, deviceID, 0xE130, Plain, "(TfrmMain.ReadDeviceMAC)"));
}

bool ModifyPanelStateSet(quint8 subNetID, quint8 deviceID, const QByteArray& data)
{
    return RunPanelRequest(
        PanelBlockRequest(subNetID, deviceID, 0xE132, WriteWithRefusal, "(TfrmMain.ReadDeviceMAC)", data));
}

// AdjustSaveBuf must be sized beforehand in the same way. Only type 59 is sent the value; other
// types get an empty payload.
bool ReadPanelAdjustSave(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 value)
{
    return RunPanelRequest(
        PanelBlockRequest(subNetID, deviceID, 0xE134, Plain, "", deviceType == 59 ? BytesOf({value}) : QByteArray()));
}

bool ModifyPanelAdjustSave(quint8 subNetID, quint8 deviceID, const QByteArray& data)
{
    return RunPanelRequest(
        PanelBlockRequest(subNetID, deviceID, 0xE136, WriteWithRefusal, "(TfrmMain.ReadDeviceMAC)", data));
}

// The seven flag bytes land in PanelPageFlags. A shorter reply is not released, so the request is
// tried again.
bool ReadPageShowInfo(quint8 subNetID, quint8 deviceID)
{
    return RunPanelRequest(PanelBlockRequest(subNetID, deviceID, 0xE12C, ReadWithRefusal, "(ReadAirTimeType)"));
}

bool savePageShowInfo(quint8 subNetID, quint8 deviceID, const QByteArray& values, quint16 deviceType)
{
    // The count is taken from the front of values, which therefore needs at least 7 bytes for
    // types 87 and 149 and 6 for the others.
    const int count = deviceType == 87 || deviceType == 149 ? 7 : 6;
    return RunPanelRequest(
        PanelDataRequest(subNetID, deviceID, 0xE12E, ReadWithRefusal, "(savePageShowInfo)", values, 0, count));
}

bool ReadLampDelayOfCondition(quint8 subNetID, quint8 deviceID, quint8 mode)
{
    if (mode > 1)
        return false;
    // The mode also decides where the result lies: mode 0 fills four bytes of PanelLampBytes
    // (reply 0xE139), mode 1 five bytes of PanelPageFlags (reply 0x191F).
    return RunPanelRequest(WithLampDelayGiveUp(PanelBlockRequest(subNetID, deviceID, mode == 0 ? 0xE138 : 0x191E,
                                                                 Plain, "(ReadLampDelayOfCondition)"),
                                               false));
}

bool ModifyLampDelayOfCondition(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b, quint8 c, quint8 d,
                                quint16 deviceType)
{
    // Type 83 takes five bytes, with 0 and 20 fixed in the middle and d left out: 1, 2, 3, 4 goes
    // out as 1, 2, 0, 20, 3.
    const QByteArray payload = deviceType == 83 ? BytesOf({a, b, 0, 20, c}) : BytesOf({a, b, c, d});
    return RunPanelRequest(WithLampDelayGiveUp(
        PanelBlockRequest(subNetID, deviceID, 0xE13A, WriteWithRefusal, "(ModifyLampDelayOfCondition)", payload),
        true));
}

bool ModifyLampDelayOfConditionMulti(quint8 subNetID, quint8 deviceID, const QByteArray& data)
{
    TPanelRequest request = WithLampDelayGiveUp(
        PanelDataRequest(subNetID, deviceID, 0x1920, Plain, "(ModifyLampDelayOfCondition)", data, 0, 5), true);
    // Reply 0x1921 is released without a look at its status, so IsReplyFail is not set by it. An
    // echo that is set but empty makes a refusal standing alone count as one; leaving it unset
    // would not.
    request.RefusalEcho = QByteArray();
    return RunPanelRequest(request);
}

bool ReadModifyRoomNumber(quint8 subNetID, quint8 deviceID, quint8 mode, const QString& text)
{
    // Another mode fails silently, with nothing sent and no message.
    if (mode > 1)
        return false;
    // Mode 0 ignores the text, and its reply is copied to RecBuf as a whole frame, so the payload
    // starts at RecBuf[9].
    return RunPanelRequest(mode == 0 ? PanelBlockRequest(subNetID, deviceID, 0xE480, WriteWithRefusal, HotelCardTag)
                                     : PanelBlockRequest(subNetID, deviceID, 0xE482, WriteWithRefusal, HotelCardTag,
                                                         RoomTextBytesOf(text)));
}

bool ReadModifyHotelCardInfo(quint8 subNetID, quint8 deviceID, quint8 mode, quint8 value, const QString& text)
{
    if (mode > 1)
        return false;
    // A write carries six bytes, the value and then the 5-byte text; a read uses neither, and its
    // reply too is a whole frame in RecBuf.
    return RunPanelRequest(mode == 0 ? PanelBlockRequest(subNetID, deviceID, 0xE486, WriteWithRefusal, HotelCardTag)
                                     : PanelBlockRequest(subNetID, deviceID, 0xE488, WriteWithRefusal, HotelCardTag,
                                                         BytesOf({value}) + RoomTextBytesOf(text)));
}

bool SendHotelCard(quint8 subNetID, quint8 deviceID)
{
    return RunPanelRequest(PanelBlockRequest(subNetID, deviceID, 0xE484, WriteWithRefusal, HotelCardTag));
}

bool ReadInfoOfMusicPanel(quint8 subNetID, quint8 deviceID)
{
    // The reply's four bytes go to the front of PanelOptionBuf, which the 0x1901 reply fills as
    // well, so the later of the two wins.
    return RunPanelRequest(
        PanelBlockRequest(subNetID, deviceID, 0x190B, Plain, "(TfrmPanel.ReadInfoOfMusicPanel)"));
}

bool saveMusicPanel(quint8 subNetID, quint8 deviceID, quint8 a, quint8 b, quint8 c, quint8 d)
{
    return RunPanelRequest(
        PanelBlockRequest(subNetID, deviceID, 0x190D, ReadWithRefusal, "(saveMusicPanel)", BytesOf({a, b, c, d})));
}

bool ReadRemoteOption(quint8 subNetID, quint8 deviceID)
{
    // After a false result RemoteOption1 to RemoteOption3 may still hold the values of an earlier
    // read.
    TPanelRequest request = PanelBlockRequest(subNetID, deviceID, 0xE0E0, ReadWithRefusal, "()");
    // The options are read for the IR function options dialog, whose own words tell a refusal.
    request.RefusalText = GetLanguageText(QStringLiteral("frmNewRemote"), QStringLiteral("00008"));
    return RunPanelRequest(request);
}

bool ModifyRemoteOption(quint8 subNetID, quint8 deviceID, quint8 value, quint16 deviceType)
{
    TPanelRequest request =
        PanelBlockRequest(subNetID, deviceID, 0xE0E2, Plain, "()", RemoteOptionPayload(value, deviceType));
    // The answer releases the write in either case and says in IsPanelReplyOK whether the panel took it; a
    // refusal is a failure, not a success the caller has to look behind.
    request.BeforeEachSend = [] { IsPanelReplyOK = 1; };
    if (!RunPanelRequest(request))
        return false;
    // The flag is checked only after a successful run. Preset to 1 before each send, it stays 1
    // when the program's closing ends the wait, so no refusal is reported then.
    if (IsPanelReplyOK != 0)
        return true;
    // RunPanelRequest saw a released reply and showed nothing, so the refusal is told here.
    ShowMessageBox(GetLanguageText(QStringLiteral("frmNewRemote"), QStringLiteral("00004")), MainWindowCaption());
    return false;
}

bool ReadDMXStartAddr(quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    // The reply is released only when the installed SaveDMXStartAddrAndTarryValue store reports
    // success; otherwise the read runs out its tries.
    TPanelRequest request = PanelBlockRequest(subNetID, deviceID, 0xEFF4, Plain, "(TfrmMain.ReadDeviceMAC)");
    request.ContextCode = contextCode;
    return RunPanelRequest(request);
}

bool ModifyDMXStartAddr(quint8 subNetID, quint8 deviceID, const QByteArray& data)
{
    TPanelRequest request = PanelBlockRequest(subNetID, deviceID, 0xEFF6, Plain, "(TfrmMain.ModifyDMXStartAddr)", data);
    // Reply 0xEFF7 is likewise released whatever its status, so the refusal has to be found
    // through the empty echo.
    request.RefusalEcho = QByteArray();
    return RunPanelRequest(request);
}
