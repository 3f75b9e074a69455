/*
 * Builds the channel requests of dimmer and relay modules and runs them on the bus. Except for
 * SetSingleChannel, the functions hand RunDeviceRequest a builder and the time-out text; the
 * builder picks the operation code and payload from the model, the layout or the device area.
 * Where several settings or blocks share one code, the payload starts with a selector, page or
 * group. SetSingleChannel drives RunBusRequest itself, because it chooses its own number of sends
 * and turns each outcome into its result.
 */
#include "devices/dimmer/protocol/zanChannelRequests.h"

#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueBase.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"

namespace {

constexpr quint8 NewLayoutArea = 7;
constexpr int SingleChannelRetries = 5;

// The delays of hotel models travel on one code behind a selector byte that the reply echoes.
TBusRequest ChannelDelayRequest(quint8 subNetID, quint8 deviceID, int length, const QByteArray& timeBytes,
                                quint16 deviceType, quint8 hotelSelector, quint16 op)
{
    const QByteArray times = FirstBytes(timeBytes, length, "bytes");
    TBusRequest request;
    if (DeviceTypeIsHotel(deviceType)) {
        request = DeviceRequest(subNetID, deviceID, 0xE90A, BytesOf({hotelSelector}) + times);
        // The selector is captured by value because the request is returned and sent after this
        // function has ended. Setting CurObjNo at each send, not once, makes a repeat carry the
        // right selector too.
        request.BeforeEachSend = [hotelSelector] { CurObjNo = hotelSelector; };
    } else {
        request = DeviceRequest(subNetID, deviceID, op, times);
    }
    // Set after the branches so that hotel and other models both stop on a refusal.
    request.StopOnReplyFail = true;
    return request;
}

} // namespace

bool ModifyChnsMaxLevel(quint8 subNetID, quint8 deviceID, int channelCount, const QByteArray& levels,
                        bool newProtocol)
{
    return RunDeviceRequest(
        [&] {
            const QByteArray channelLevels = FirstBytes(levels, channelCount, "bytes");
            if (!newProtocol)
                return RefusableWrite(DeviceRequest(subNetID, deviceID, 0xF022, channelLevels));
            // The count alone selects the 512-channel codes; no model is passed in, so a caller
            // must give exactly QueBigChannelMax to get them.
            const bool is512 = channelCount == QueBigChannelMax;
            // The leading word counts its own two bytes as well as the levels: 48 channels
            // announce 50, and 512 announce 514.
            TBusRequest request = DeviceRequest(subNetID, deviceID, is512 ? 0x110E : 0x1007,
                                                WordBytes(quint16(channelCount + 2)) + channelLevels);
            // 0x1007 is answered with the old layout's 0xF023, which does not follow from its own
            // code, so the reply code is named here, before RefusableWrite receives the request.
            request.ReplyOp = is512 ? 0x110F : 0xF023;
            return RefusableWrite(request);
        },
        {.Name = QStringLiteral("ModifyChnsMaxLevel"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00974"))});
}

bool ModifyChnsPowerOnDelayTime(quint8 subNetID, quint8 deviceID, int length, const QByteArray& timeBytes,
                                quint16 deviceType)
{
    return RunDeviceRequest(
        [&] { return ChannelDelayRequest(subNetID, deviceID, length, timeBytes, deviceType, 4, 0xF041); },
        {.Name = QStringLiteral("ModifyChnsPowerOnDelayTime"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00976"))});
}

bool ModifyChnsTurnOnDelayTime(quint8 subNetID, quint8 deviceID, int length, const QByteArray& timeBytes,
                               quint16 deviceType)
{
    // Differs from the power-on write only in selector and code. Hotel models answer both on
    // 0xE90B, so there the selector alone tells the two delays apart.
    return RunDeviceRequest(
        [&] { return ChannelDelayRequest(subNetID, deviceID, length, timeBytes, deviceType, 3, 0xF04F); },
        {.Name = QStringLiteral("ModifyChnsTurnOnDelayTime"),
         .TimeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00977"))});
}

bool ReadChnsDistributeTable(quint8 subNetID, quint8 deviceID, quint16 contextCode, quint8 deviceArea, quint8 page,
                             bool is512)
{
    // An exception counts as success here, unlike in the writes above, so true does not prove that
    // a table arrived.
    return RunDeviceRequest(
        [&] {
            // Only this branch looks at is512, and page is used only by the last one; for the
            // other areas the caller's values have no effect.
            if (deviceArea == NewLayoutArea) {
                TBusRequest request =
                    DeviceRequestWithContext(subNetID, deviceID, is512 ? 0x1114 : 0x100A, contextCode, BytesOf({0, 0}));
                request.ReplyOp = is512 ? 0x1115 : 0xF05A;
                return request;
            }
            if (deviceArea == DeviceArea::DALI)
                return DeviceRequestWithContext(subNetID, deviceID, 0xA012, contextCode);
            // Every page comes back with one code and names its block first.
            TBusRequest request = DeviceRequestWithContext(subNetID, deviceID, 0xF059, contextCode, BytesOf({1, page}));
            // The code 0xF05A alone would let a late answer for page 1 complete the wait for page
            // 2, so the page must match too.
            request.IsReplied = RepliedWithItem(0xF05A, page);
            return request;
        },
        {.Name = QStringLiteral("ReadChnsDistributeTable"),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
         .ExceptionIsSuccess = true});
}

bool Modify96ChannelGroupRemark(quint8 subNetID, quint8 deviceID, quint8 group, const QString& remark)
{
    return RunDeviceRequest(
        [&] {
            // The answer names the group before its status; only the group's confirmation is taken as done.
            TBusRequest request = RefusableWrite(
                DeviceRequest(subNetID, deviceID, 0xF906, BytesOf({group}) + RemarkField(remark)), BytesOf({group}));
            // Runs before each of the repeated sends, so CurChnsNo names this group even if it
            // changed between two tries.
            request.BeforeEachSend = [group] { CurChnsNo = group; };
            return request;
        },
        {.Name = QStringLiteral("Modify96ChannelGroupRemark"),
         .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915"))});
}

bool SetSingleChannel(quint8 subNetID, quint8 deviceID, quint8 channel, quint8 level, bool showMessage, bool retry)
{
    try {
        TBusRequest request = DeviceRequest(subNetID, deviceID, 0x0031, BytesOf({channel, level, 0, 1}));
        request.Tries = retry ? SingleChannelRetries : 1;
        // Every outcome is listed without a default, so a compiler can warn when TWaitOutcome
        // gains a value; the return after the switch covers a value outside the list.
        switch (RunBusRequest(request)) {
        case TWaitOutcome::Replied:
        case TWaitOutcome::Closing:
            return true;
        case TWaitOutcome::TimedOut:
            if (retry && showMessage)
                ShowMessageBox(GetLanguageText(QStringLiteral("frmViewLoadPst"), QStringLiteral("00023")), QString());
            return false;
        // These outcomes fail without a message, even with retry and showMessage set; only a
        // time-out can show one here.
        case TWaitOutcome::Refused:
        case TWaitOutcome::Cancelled:
        case TWaitOutcome::Busy:
        case TWaitOutcome::LineLost:
        case TWaitOutcome::Abandoned:
        case TWaitOutcome::StoreFailed:
            return false;
        }
        return false;
    } catch (const std::exception&) {
        // The load output test goes on with its next channel.
        return true;
    }
}
