/*
 * Turns scene and sequence operations into bus requests and decides when each counts as answered.
 * Reads are matched by comparing the shared QueReply fields or LastReplyCommand with what was
 * asked; scene reads also note their target in QueReqZoneNo and QueReqQueNo, which
 * SettleSceneLevels uses afterwards. Most writes stop on a refusal through StopOnRefusal. Requests
 * whose contents are ready beforehand go through FixedRequest, the others build their frame inside
 * the runner.
 */
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"

#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueBase.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanReplyState.h"

namespace {

constexpr int NewLayoutSceneTimeoutMs = 4000;
constexpr quint16 PanelKeyFunSeriesContext = 146;

// A scene read waits for the reply entry to record the requested scene or the requested zone.
void WaitForScene(TBusRequest& bus, quint8 zone, quint16 scene)
{
    bus.BeforeEachSend = [zone, scene] {
        QueReqZoneNo = zone;
        QueReqQueNo = scene;
    };
    // Either match is enough: a read of zone 2, scene 5 also ends on a reply for zone 2, scene 1.
    // A caller that needs the levels of exactly that scene follows up with SettleSceneLevels.
    bus.IsReplied = [zone, scene] { return QueReplyQueNo == scene || QueReplyZoneNo == zone; };
}

// A request whose frame is complete before it runs.
bool FixedRequest(const QString& errorTag, const TBusRequest& bus, const QString& timeoutText)
{
    return RunQueRequest(errorTag, timeoutText, [&] { return bus; });
}

// The interval must fit 16 bits, so the longest is 109:13.5 (65400 + 130 + 5 = 65535 tenths). Each
// part must be zero or more, but seconds above 59 are accepted and simply added: 0:75.0 gives 750.
quint16 StepInterval(int minutes, int seconds, int tenths)
{
    const int interval = minutes * 600 + seconds * 10 + tenths;
    if (minutes < 0 || seconds < 0 || tenths < 0 || interval > 0xFFFF)
        throw EZanError(
            QStringLiteral("A step interval of %1:%2.%3 cannot be sent").arg(minutes).arg(seconds).arg(tenths));
    return quint16(interval);
}

// A scene read: false when the program closes meanwhile, unlike the unit's other requests.
bool SceneRead(const QString& timeoutText, const std::function<TBusRequest()>& build)
{
    TDeviceRequestReport report = QueReport(QStringLiteral("(TfrmMain.ReadQueOfZone)"), timeoutText);
    // Levels that never arrived must not pass for read ones, so closing the program makes the read
    // fail.
    report.ClosingIsSuccess = false;
    return RunQueReport(build, report);
}

} // namespace

bool ReadQueOfZone(quint8 zone, quint16 scene, quint8 subNetID, quint8 deviceID, quint16 context, bool newLayout,
                   quint16 channelMax)
{
    return SceneRead(GetLanguageText("frmMainZanVelmora", "00949"), [&] {
        TBusRequest bus;
        if (newLayout) {
            // The channel maximum matters only in the new layout, where it picks the operation
            // code; the frame is the same for both. Zone 2, scene 300 is sent as [0, 3, 2, 1, 44].
            const quint16 op = channelMax == QueBigChannelMax ? 0x1118 : 0x1000;
            bus =
                LongQueRequest(subNetID, deviceID, op, context, NewLayoutReadPayload(BytesOf({zone}) + WordBytes(scene)));
            bus.TimeoutMs = NewLayoutSceneTimeoutMs;
        } else {
            // Only the low byte fits here, so the scene must stay below 256: 300 would go out as
            // 44.
            bus = DeviceRequestWithContext(subNetID, deviceID, 0x0000, context, BytesOf({zone, quint8(scene & 0xFF)}));
        }
        WaitForScene(bus, zone, scene);
        return bus;
    });
}

// Call it straight after the scene read: it compares with the zone and scene noted by the last
// send, and another scene or remark read in between would replace them. It reports nothing, so
// levels that did not come in time look the same to the caller as levels that did.
void SettleSceneLevels(int ms)
{
    // The levels of the scene asked for are in once their reply named its zone and scene (a scene 0 reply
    // counts as scene 1); a read that ended on another reply of the zone waits for them, at most `ms`. Replies
    // already received are handled before the caller shows the levels.
    IReplyWaitClock& clock = ReplyWaitClock();
    const qint64 until = clock.NowMs() + ms;
    const auto levelsIn = [] {
        return QueReplyZoneNo == QueReqZoneNo && QueReplyQueNo == (QueReqQueNo == 0 ? 1 : QueReqQueNo);
    };
    if (!levelsIn())
        CommitStoreBatch();   // no transaction waits for the bus
    // The deadline is fixed once, so several short passes together still wait no longer than `ms`:
    // started at 5000 with 100, the loop ends at 5100. The conditions are tested again after each
    // pass because a reply may have arrived or the program may be closing.
    while (!IsAppClosing && !levelsIn() && clock.NowMs() < until)
        clock.PassUntil(until);
    // Needed even when the loop never ran, since replies may already be queued although the levels
    // asked for are in.
    clock.Pass();
}

bool ReadQueOfZoneNew(quint8 zone, quint16 scene, quint8 subNetID, quint8 deviceID, quint16 context)
{
    return SceneRead(GetLanguageText("frmMainZanVelmora", "00949"), [&] {
        TBusRequest bus =
            DeviceRequestWithContext(subNetID, deviceID, 0x10FE, context, BytesOf({zone}) + WordBytes(scene));
        bus.TimeoutMs = NewLayoutSceneTimeoutMs;
        WaitForScene(bus, zone, scene);
        return bus;
    });
}

bool ReadQueRemark(quint8 zone, quint16 scene, quint8 subNetID, quint8 deviceID, quint16 context, quint8 /*unused*/,
                   bool show, bool twoByte)
{
    // Runs outside SceneRead, so closing the program does not count as a failure here. Without
    // `show` the time-out text is empty and the caller has only the result to go by.
    return RunQueRequest(QStringLiteral("(TfrmMain.ReadQueRemark)"),
                         show ? GetLanguageText("frmMainZanVelmora", "00951") : QString(), [&] {
                             // Scene 5 becomes [5], or [0, 5] in the two-byte form; the form must
                             // suit the model, as nothing here checks it.
                             const QByteArray sceneBytes = twoByte ? WordBytes(scene) : BytesOf({quint8(scene & 0xFF)});
                             TBusRequest bus = DeviceRequestWithContext(subNetID, deviceID, 0xF024, context,
                                                                        BytesOf({zone}) + sceneBytes);
                             WaitForScene(bus, zone, scene);
                             return bus;
                         });
}

bool ModifyPowerOnResumeQue(quint8 subNetID, quint8 deviceID, const QByteArray& table)
{
    // The table is sent as given, without a check of its length or contents.
    return FixedRequest(QStringLiteral("(TfrmMain.ModifyPowerOnResumeQue)"),
                        StopOnRefusal(DeviceRequest(subNetID, deviceID, 0xF057, table)),
                        GetLanguageText("frmMainZanVelmora", "00941"));
}

bool ReadSeriesTotal(quint8 zone, quint8 subNetID, quint8 deviceID, quint16 context)
{
    // The key-function dialog lists sequences with this read; cancelling there ends it when the dialog was
    // already open as the read began.
    const bool cancellable =
        context == PanelKeyFunSeriesContext && IsFormOpen(QStringLiteral("frmEditPanelKeyFunConfig"));
    TBusRequest bus = DeviceRequestWithContext(subNetID, deviceID, 0xF067, context, BytesOf({zone}));
    // The reply's command alone ends the read; its zone is not compared. A cancel ends it as
    // answered too, so the caller must look at IsCancelRead before using the result.
    bus.IsReplied = [cancellable] { return LastReplyCommand == 0xF068 || (cancellable && IsCancelRead); };
    return FixedRequest(QStringLiteral("(TfrmMain.ReadSeriesTotal)"), bus,
                        GetLanguageText("frmMainZanVelmora", "00931"));
}

// A refusal ends the request at once instead of using up the tries. `show` affects only the
// time-out text.
bool AddNewSeries(quint8 zone, quint8 sequence, quint8 subNetID, quint8 deviceID, bool show)
{
    return FixedRequest(QStringLiteral("(TfrmMain.AddNewSeries)"),
                        StopOnRefusal(DeviceRequest(subNetID, deviceID, 0xF069, BytesOf({zone, sequence}))),
                        show ? GetLanguageText("frmMainZanVelmora", "00934") : QString());
}

bool FreeRoomSeries(quint8 zone, quint8 sequence, quint8 subNetID, quint8 deviceID, bool show, quint16 context)
{
    // A module that cannot release the sequence answers 0xF5: the release ends on it, not on a time-out.
    return FixedRequest(QStringLiteral("(TfrmMain.FreeRoomSeries)"),
                        StopOnRefusal(DeviceRequestWithContext(subNetID, deviceID, 0xF06B, context,
                                                               BytesOf({zone, sequence}))),
                        show ? GetLanguageText("frmMainZanVelmora", "00935") : QString());
}

// The module's address comes first here, but after zone and sequence in AddNewSeries and
// FreeRoomSeries. All four are quint8, so swapped arguments compile without a warning.
bool DeleteSeries(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 sequence, bool show)
{
    // A module that keeps the sequence answers 0xF5.
    return FixedRequest(QStringLiteral("(TfrmMain.DeleteSeries)"),
                        StopOnRefusal(DeviceRequest(subNetID, deviceID, 0xF072, BytesOf({zone, sequence}))),
                        show ? GetLanguageText("frmMainZanVelmora", "00982") : QString());
}

bool ReadSeriesOfZone(quint8 zone, quint8 sequence, quint8 subNetID, quint8 deviceID, quint16 context)
{
    TBusRequest bus = DeviceRequestWithContext(subNetID, deviceID, 0x0012, context, BytesOf({zone, sequence}));
    // The field is compared with the sequence number, whatever its name says, and the zone plays
    // no part in the match.
    bus.IsReplied = [sequence] { return QueReplySeriesZone == sequence; };
    return FixedRequest(QStringLiteral("(TfrmMain.ReadSeriesOfZone)"), bus,
                        GetLanguageText("frmMainZanVelmora", "00930"));
}

bool ReadStepOfSeries(quint8 zone, quint8 sequence, quint8 step, quint8 subNetID, quint8 deviceID, quint16 context)
{
    TBusRequest bus = DeviceRequestWithContext(subNetID, deviceID, 0x0014, context, BytesOf({zone, sequence, step}));
    // Only the step number is compared, so steps of different sequences should be read one after
    // another.
    bus.IsReplied = [step] { return QueReplyStepNo == step; };
    return FixedRequest(QStringLiteral("(TfrmMain.ReadStepOfSeries)"), bus,
                        GetLanguageText("frmMainZanVelmora", "00933"));
}

bool ModifyStepOfSeries(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 sequence, quint8 step, quint16 scene,
                        int minutes, int seconds, int tenths, bool twoByte)
{
    // The frame is built inside the runner because StepInterval may throw; nothing has been sent
    // by then.
    return RunQueRequest(QStringLiteral("(TfrmMain.ModifyStepOfSeries)"), GetLanguageText("frmMainZanVelmora", "00983"),
                         [&] {
                             const QByteArray sceneBytes = twoByte ? WordBytes(scene) : BytesOf({quint8(scene & 0xFF)});
                             // Zone 1, sequence 2, step 3, scene 4 after 1:30.5 (600 + 300 + 5 =
                             // 905 tenths) gives [1, 2, 3, 4, 3, 137], or [1, 2, 3, 0, 4, 3, 137]
                             // with a two-byte scene.
                             const QByteArray payload = BytesOf({zone, sequence, step}) + sceneBytes
                                 + WordBytes(StepInterval(minutes, seconds, tenths));
                             return StopOnRefusal(DeviceRequest(subNetID, deviceID, 0x0016, payload));
                         });
}

bool ModifySeries(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 sequence, quint8 mode, quint8 totalSteps,
                  quint8 runTimes)
{
    // Writes the header only; the steps counted by `totalSteps` are written one by one with
    // ModifyStepOfSeries.
    return FixedRequest(
        QStringLiteral("(TfrmMain.ModifySeries)"),
        StopOnRefusal(DeviceRequest(subNetID, deviceID, 0x0018, BytesOf({zone, sequence, mode, totalSteps, runTimes}))),
        GetLanguageText("frmMainZanVelmora", "00981"));
}

bool ReadWhichZoneHasSeries(quint8 subNetID, quint8 deviceID, quint16 context)
{
    return FixedRequest(QStringLiteral("(TfrmMain.ReadWhichZoneHasSeries)"),
                        DeviceRequestWithContext(subNetID, deviceID, 0x001C, context),
                        GetLanguageText("frmMainZanVelmora", "00930"));
}

bool ModifyWhichZoneHasSeries(quint8 subNetID, quint8 deviceID, quint8 zone)
{
    // Goes through RunModuleRequest, so a refusal stops it, and it has no time-out text of its own
    // as the matching read does.
    return RunModuleRequest(QStringLiteral("(TfrmMain.ModifyWhichZoneHasSeries)"),
                            DeviceRequest(subNetID, deviceID, 0x001E, BytesOf({zone})), true);
}

bool ReadSeriesRemark(quint8 zone, quint8 sequence, quint8 subNetID, quint8 deviceID, quint16 context, bool show)
{
    TBusRequest bus = DeviceRequestWithContext(subNetID, deviceID, 0xF028, context, BytesOf({zone, sequence}));
    // The cancel is asked for at every check, while ReadSeriesTotal settles before sending whether
    // it can be cancelled at all. A cancelled read returns as answered although no remark came.
    bus.IsReplied = [sequence] { return QueReplySeriesNo == sequence || IsPanelKeyFunReadCancelled(); };
    return FixedRequest(QStringLiteral("(TfrmMain.ReadSeriesRemark)"), bus,
                        show ? GetLanguageText("frmMainZanVelmora", "00929") : QString());
}

bool ModifySeriesRemark(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 sequence, const QString& remark)
{
    return RunQueRequest(
        QStringLiteral("(TfrmMain.ModifySeriesRemark)"), GetLanguageText("frmMainZanVelmora", "00969"), [&] {
            // The zone and sequence are passed a second time so that a refusal standing after them
            // in the answer is recognised, as with the group in Modify96ChannelGroupLevel. The
            // remark field is always 20 bytes, which makes the payload 22.
            return RefusableWrite(
                DeviceRequest(subNetID, deviceID, 0xF030, BytesOf({zone, sequence}) + QueRemarkField(remark)),
                BytesOf({zone, sequence}), TStatusPlace::Open);
        });
}
