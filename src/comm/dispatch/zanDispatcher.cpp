#include "comm/dispatch/zanDispatcher.h"

#include "comm/transport/zanCommState.h"
#include "comm/dispatch/zanCommWindows.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCatalogue.h"
#include "comm/dispatch/zanDispatchSteps.h"
#include "comm/dispatch/zanReceiveOrder.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanMessage.h"
#include "comm/dispatch/zanReplyRegistry.h"
#include "comm/requests/zanPendingRequest.h"
#include "comm/requests/zanReplyWait.h"
#include "comm/transport/zanTestLog.h"
#include "foundation/program/zanPCIdentity.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/state/zanUiLinks.h"

#include <optional>

namespace {

enum class TLogKind { All, CRC };

// Steps 1 and 3: the command test window's log, when it asks for this kind of line, stamped with the frame's
// arrival.
void LogToTestWindow(TLogKind kind, const TDispatchFrame& frame, const std::optional<QTime>& arrivedAt)
{
    ITestWindowLink* window = TestWindowLink();
    if (!window)
        return;
    const TTestWindowOptions options = window->Options();
    const bool wanted = kind == TLogKind::All ? options.LogAll : options.LogCRC;
    if (!options.IsOutput || !wanted)
        return;
    if (!PassesTestLogFilter(options, frame.View(), PCSubNetID, PCDeviceID))
        return;
    const int number = kind == TLogKind::All ? ++AllFrameCount : ++TestFrameCount;
    const QString prefix = kind == TLogKind::All ? QStringLiteral("All") : QStringLiteral("CRC");
    window->AppendLogLine(
        TestLogLine(prefix, number, arrivedAt.value_or(QTime::currentTime()), frame.View(), frame.Len));
}

// Step 2. Long frames are not checked.
bool PassesCRC(const TDispatchFrame& frame)
{
    if (frame.IsLong)
        return true;
    if (frame.Len < 2 || frame.Len > frame.Frame.size())
        return false;
    return CheckCRC(reinterpret_cast<const quint8*>(frame.Frame.constData()), frame.Len - 2);
}

// Step 5.
void RouteByDeviceArea(const TDispatchFrame& frame)
{
    const int area = DeviceAreaOf(frame.T());
    const TRegisteredReplyEntry* entry = FindReplyEntry(area);
    if (entry) {
        entry->Entry(frame.Frame, frame.O(), CurContextCode);
        switch (entry->After) {
        case TAfterReplyEntry::End:
            return;
        case TAfterReplyEntry::WatchingWindows:
            RunOpenWindowFrameHandlers(frame.Frame, frame.O());
            return;
        case TAfterReplyEntry::DefaultStep:
            break;
        }
    }
    RunDefaultStep(frame, area);
}

// Steps 2 to 5.
void RunDispatchSteps(const TDispatchFrame& dispatch, const std::optional<QTime>& arrivedAt)
{
    CurFrameDeviceType = dispatch.T();
    if (!PassesCRC(dispatch))
        return;
    LogToTestWindow(TLogKind::CRC, dispatch, arrivedAt);
    // A refused write whose reply unit would take any reply as done ends its wait as refused here; another item's
    // answer is not its answer.
    if (StopsAtPendingWrite(dispatch.View()))
        return;
    if (HandleOwnCode(dispatch) == TOwnCodeResult::End)
        return;
    RouteByDeviceArea(dispatch);
}

// A frame that goes on now; arrivedAt: when it came, if it was held (nothing: now); arrival: its number. One that came
// before the waiting request's send is handled as it would have been before the send.
void Dispatch(const QByteArray& frame, int len, bool isLong, const std::optional<QTime>& arrivedAt, quint64 arrival,
              TFrameSubjects subjects)
{
    const TFrameView view(frame);
    const TFrameInHand inHand(view.SourceSubNetID(), view.SourceDeviceID(), std::move(subjects));
    try {
        const TDispatchFrame dispatch{frame, len, isLong};
        LogToTestWindow(TLogKind::All, dispatch, arrivedAt);
        const auto handle = [&] {
            RunDispatchSteps(dispatch, arrivedAt);
            NoteFrameHandled(dispatch.S(), dispatch.D());
        };
        if (CameBeforePendingSend(arrival))
            HandOnAsBeforeSend(handle);
        else
            handle();
    } catch (...) {
        // A frame that breaks a handler is lost; the receive path goes on with the next one.
    }
}

void DispatchHeldFrame(const QByteArray& frame, int len, bool isLong, const QTime& arrivedAt, quint64 arrival,
                       TFrameSubjects subjects)
{
    Dispatch(frame, len, isLong, arrivedAt, arrival, std::move(subjects));
}

const bool heldFrameHandOnSet = (SetHeldFrameHandOn(DispatchHeldFrame), true);

} // namespace

int DeviceAreaOf(quint16 deviceType)
{
    return CatalogueDeviceArea(deviceType);
}

void DispatchFrame(const QByteArray& frame, int len, bool isLong)
{
    const quint64 arrival = NoteFrameArrival();
    TFrameSubjects subjects = FrameSubjectsOf(TFrameView(frame));
    if (HoldReceivedFrame(frame, len, isLong, arrival, subjects))
        return;
    Dispatch(frame, len, isLong, std::nullopt, arrival, std::move(subjects));
    // The frames that waited for this one's handling go on now, before anything the line brings next. Those that the
    // release hands on do not come back here: their release goes on in its own loop, however many there are.
    if (HeldFrameCount() > 0)
        ReleaseHeldFrames();
}

bool IsExistOnLineDeviceInLsv(quint8 subNetID, quint8 deviceID, const QString& model, bool compareRemark,
                              const QString& remark)
{
    try {
        if (!UiLinks().IsDeviceInOnlineList)
            return false;
        return UiLinks().IsDeviceInOnlineList(subNetID, deviceID, model,
                                              compareRemark ? std::optional<QString>(remark) : std::nullopt);
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.IsExistOnLineDeviceInLsv)"));
        return false;
    }
}
