#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"

#include "comm/requests/zanPendingRequest.h"
#include "comm/requests/zanReplyWait.h"
#include "comm/dispatch/zanWriteConfirmation.h"
#include "devices/timer/protocol/zanTimerAskedItem.h"
#include "devices/timer/protocol/zanTimerReplyFrame.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanMessage.h"
#include "familylinks/zanUniversalSwitchStatus.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCatalogue.h"
#include "foundation/state/zanReplyState.h"
#include "mainwindow/zanMenuWindowLinks.h"

#include <algorithm>
#include <map>

namespace {

constexpr int UniversalSwitchCount = 24;

// A write's acknowledgement in payload byte 0: 0xF8 seen, 0xF5 refused, anything else ignored.
void AcknowledgeOnP0(const TTimerReply& r)
{
    if (!r.Has(0))
        return;
    if (r.P(0) == TimerDone)
        r.Seen();
    else if (r.P(0) == TimerRefused)
        r.Refuse();
}

// A write whose reply says no more than that it arrived.
void SeenOnly(const TTimerReply& r)
{
    r.Seen();
}

// A write whose reply counts whatever it carries, except a refusal (0xF5 first), which must not pass for done.
void TimerSeenUnlessRefused(const TTimerReply& r)
{
    MarkUnlessRefused(r.View, r.Op);
}

void ShowGroupCount(const TTimerReply& r)
{
    if (!r.Has(1))
        return;
    TimerGroupCount = r.Word(0);
    r.Seen();
}

// The holiday-table write echoes position and channel; the request waits on them.
void ShowFeastWriteEcho(const TTimerReply& r)
{
    if (!r.Has(1))
        return;
    TimerReplyPosition = r.P(0);
    TimerReplyChannel = r.P(1);
}

// A group member written with its 10-byte record: only the acknowledgement of the member the pending write
// names (TimerGroupNo, TimerReqTargetNo, set by ModifySensorObjectInfo) ends its wait.
void AcknowledgeMemberWrite(const TTimerReply& r)
{
    if (!r.Has(3))
        return;
    if (r.P(3) == TimerDone && r.Word(0) == TimerGroupNo && r.P(2) == TimerReqTargetNo)
        r.Seen();
    else if (r.P(3) == TimerRefused)
        r.Refuse();
}

void AcknowledgeSensorObjectWrite(const TTimerReply& r)
{
    if (!r.Has(10))
        return;
    if (r.P(10) == TimerDone)
        r.Seen();
    else if (r.P(10) == TimerRefused)
        r.Refuse();
}

bool TimerReplyFromAskedDevice(const TTimerReply& r)
{
    return r.View.SourceSubNetID() == CurSubNetID && r.View.SourceDeviceID() == CurDeviceID;
}

void ShowOneUniversalSwitch(const TTimerReply& r)
{
    // Shown from any timer, but the answer only of the device asked: a timer announcing its switch must not end
    // another device's wait for this code (the logic controller's enable write), nor mark over a reply taken.
    if (IsAnswerOfPendingRequest(r.View))
        r.Seen();
    if (r.Has(1) && UniversalSwitchLink())
        ShowUniversalSwitchStatus(r.P(0), r.P(1));
}

// Every switch the frame carries, with the tool open or not.
void ShowAllUniversalSwitches(const TTimerReply& r)
{
    const int carried = std::min(UniversalSwitchCount, r.PayloadLength());
    for (int i = 0; i < carried; ++i)
        ShowUniversalSwitchStatus(quint8(i + 1), r.P(i));
}

struct TTimerCode {
    TTimerReplyHandler Handler = nullptr;
    bool AnySource = false;     // shown from any device (its handler checks the sender before it marks)
    const char* ErrorName = nullptr;   // reports its exceptions under this name; nullptr: swallows them
};

const std::map<quint16, TTimerCode>& TimerCodes()
{
    static const std::map<quint16, TTimerCode> codes = [] {
        std::map<quint16, TTimerCode> table;
        for (quint16 op : {0xD003, 0xD007, 0xD009, 0xD019, 0xD01D, 0xD01F, 0xF71F, 0xF105, 0xF107, 0xF115, 0xF119,
                           0xF12D})
            table[op] = {AcknowledgeOnP0};
        for (quint16 op : {0xD02F, 0xD047, 0xD081})
            table[op] = {SeenOnly};
        // The calendar, channel and mode remark and location writes.
        for (quint16 op : {0xD023, 0xD027, 0xD033, 0xD037, 0xD03D, 0xD043, 0xD051, 0xD053, 0xD06B})
            table[op] = {TimerSeenUnlessRefused};
        table[0xD001] = {ShowTimerDate};
        table[0xD00B] = {ShowGroupMember, false, "ShowGroupMember"};
        table[0xD013] = {ShowCountGroupMember, false, "ShowCountGroupMember"};
        table[0xD025] = {ShowRestDaySetupInfo, false, "ShowRestDaySetupInfo"};
        table[0xD029] = {ShowFeastTable, false, "ShowFeastTable"};
        table[0xD02B] = {ShowFeastWriteEcho};
        table[0xD02D] = {ShowChannelEnable, false, "ShowChannelEnable"};
        table[0xD031] = {ShowWorkingDayRemark, false, "ShowWorkingDayRemark"};
        table[0xD035] = {ShowRestDayRemark, false, "ShowRestDayRemark"};
        table[0xD03B] = {ShowFeastRemark, false, "ShowFeastRemark"};
        table[0xD03F] = {ShowSeasonInfo, false, "ShowSeasonInfo"};
        table[0xD041] = {ShowDayModeRemark, false, "ShowDayModeRemark"};
        table[0xD045] = {ShowDayModeContent, false, "ShowDayModeContent"};
        table[0xD04F] = {ShowLatitudeAndLongitude, false, "ShowLatitudeAndLongitude"};
        table[0xD055] = {ShowChannelRemark, false, "ShowChannelRemark"};
        table[0xD061] = {ShowGroupCount};
        table[0xD063] = {ShowAllGroupInfo, false, "ShowAllGroupInfo"};
        table[0xD065] = {ShowCurChannelRunningStatus, false, "ShowCurChannelRunningStatus"};
        table[0xD067] = {ShowSunriseAndSundown, false, "ShowSunriseAndSundown"};
        table[0xD069] = {ShowOverDayTable, false, "ShowOverDayTable"};
        table[0xD06D] = {ShowDayModeEnable};
        table[0xD06F] = {ShowMonitorModeStatus};
        table[0xD071] = {ShowMonitorSensorGroup};
        table[0xD083] = {ShowGroupRemark};
        table[0xD085] = {AcknowledgeMemberWrite};
        table[0xD087] = {ShowGroupMemberInfo2};
        table[0xD80B] = {AcknowledgeSensorObjectWrite};
        table[0xF117] = {ShowOneUniversalSwitch, true};
        table[0xF12F] = {ShowAllUniversalSwitches, true};
        return table;
    }();
    return codes;
}

// The frame taken as the answer it is: the source check and the code's handler. Exceptions stay inside.
void DecodeWith(const TTimerCode& code, const TTimerReply& reply)
{
    if (!code.AnySource && !TimerReplyFromAskedDevice(reply))
        return;
    try {
        code.Handler(reply);
    } catch (const std::exception& e) {
        if (code.ErrorName)
            ShowErrorBox(e, QStringLiteral("(%1)").arg(QLatin1String(code.ErrorName)));
    }
}

} // namespace

void ReceiveUDPOfTimer(const QByteArray& frame, quint16 op, quint16 contextCode)
{
    try {
        const auto found = TimerCodes().find(op);
        if (found == TimerCodes().end())
            return;
        const TTimerReply reply(frame, op, contextCode);
        // The statuses come unasked; anything else only as the answer to the waiting request.
        if (!found->second.AnySource
            && (!IsAwaitingReply(op) || !NamesAskedItem(reply, PendingRequestPayload())))
            return;
        DecodeWith(found->second, reply);
    } catch (...) {
        // The receive path goes on with the next frame; the request keeps waiting and sends again.
    }
}

void DecodeTimerReply(const QByteArray& frame, quint16 op, quint16 contextCode)
{
    try {
        const auto found = TimerCodes().find(op);
        if (found != TimerCodes().end())
            DecodeWith(found->second, TTimerReply(frame, op, contextCode));
    } catch (...) {
        // The receive path goes on with the next frame; the request keeps waiting and sends again.
    }
}

void TimerUniversalSwitchSubjects(const TFrameView& frame, std::vector<quint32>& subjects)
{
    const quint16 op = frame.OperationCode();
    if ((op != 0xF117 && op != 0xF12F) || !IsFormOpen(UniversalSwitchFormName)
        || CatalogueDeviceArea(frame.SourceDeviceType()) != DeviceArea::Timer)
        return;
    if (op == 0xF117) {
        if (frame.HasPayload(0))
            subjects.push_back(UniversalSwitchSubject(frame.Payload(0)));
        return;
    }
    const int carried = std::min(UniversalSwitchCount, frame.PayloadLength());
    for (int i = 0; i < carried; ++i)
        subjects.push_back(UniversalSwitchSubject(quint8(i + 1)));
}
