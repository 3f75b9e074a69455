/*
 * Runs the key requests of IR senders: reading key counts and remarks, adding and deleting keys,
 * sending code packages, and starting or stopping a key's code. Each function gives
 * RunDeviceRequest a lambda that builds the frame and its waiting rules, together with the texts
 * for a failure. Replies are recognised through shared reply state, so expected values and cleared
 * echoes are set before each send, never while the request is built. AddNewRemoteKey alone keeps
 * that state after the wait, reads the refusal's reason from it and then resets it itself.
 */
#include "devices/remote/protocol/zanIRKeyRequests.h"

#include "comm/dispatch/zanCommWindows.h"
#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "comm/frames/zanSwitchStatusFrames.h"
#include "devices/remote/protocol/zanIRRequestForm.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanReplyState.h"

namespace {

// Put into an echo field before a send to mean that nothing has come back yet. This works only
// while the key, half or count asked for is not 255 itself, since the comparison would then match
// at once.
constexpr quint8 NoEcho = 255;
// The value of the `quiet` argument that selects a quiet read; any other value, 0 and 1 included,
// gives the watched read. It shares its number with NoEcho but not its meaning.
constexpr quint8 QuietRead = 255;
// Meaningful in ReplyKeyNo only after a refusal, because a confirmed key 3 leaves the same number
// there.
constexpr quint8 NoRoomReason = 3;

// A request to an IR sender: the replies it waits for come only from the type given. The type (as every
// value a request expects) is set only once the request runs, so that a request refused as busy leaves the
// waiting one's alone.
TBusRequest SenderRequest(
    quint8 subNetID, quint8 deviceID, quint16 deviceType, quint16 op, const QByteArray& payload = {})
{
    TBusRequest request = DeviceRequest(subNetID, deviceID, op, payload);
    // This is a plain assignment, so callers that expect more values must add them with
    // AlsoBeforeEachSend; assigning BeforeEachSend again would lose the device type.
    request.BeforeEachSend = [deviceType] { CurDeviceType = deviceType; };
    return request;
}

TBusRequest StopOnFail(TBusRequest request)
{
    request.StopOnReplyFail = true;
    return request;
}

} // namespace

bool ReadRemoteHowManyKeysD914(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint16 contextCode)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = StopOnFail(SenderRequest(subNetID, deviceID, deviceType, 0xD914));
            // The context code goes into the request's own fields and not into the frame's
            // payload, which stays empty.
            request.SetContext = true;
            request.ContextCode = contextCode;
            request.Writes = false;   // a read here; an energy meter writes a power calibration with the code
            return request;
        },
        {.Name = {}, .TimeoutText = GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03850")),
            .ErrorTag = QStringLiteral("(TfrmMain.ReadRemoteHowManyKeys)")});
}

bool ReadRemoteHowManyKeys(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 fromKey, quint8 count)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request
                = StopOnFail(SenderRequest(subNetID, deviceID, deviceType, 0xD916, BytesOf({fromKey, count})));
            request.TimeoutMs = KeyBatchTimeoutMs;
            // Both echoes are cleared before every try, so a value left by an earlier request
            // cannot end this wait.
            AlsoBeforeEachSend(request, [fromKey, count] {
                KeyCountReqFirst = fromKey;
                KeyCountReqSecond = count;
                KeyCountEchoFirst = KeyCountEchoSecond = NoEcho;
            });
            // Any one of the three signs is enough. For keys from 1 with count 10, an echo of 1 in
            // KeyCountEchoFirst ends the wait even while KeyCountEchoSecond is still 255.
            request.IsReplied = [fromKey, count] {
                return LastReplyCommand == 0xD917 || KeyCountEchoFirst == fromKey || KeyCountEchoSecond == count;
            };
            return request;
        },
        {.Name = {}, .TimeoutText = GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03851")),
            .ErrorTag = QStringLiteral("(TfrmMain.ReadRemoteHowManyKeys)")});
}

bool ReadRemoteKeyRemark(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 key, quint8 half, quint8 quiet)
{
    const bool isQuiet = quiet == QuietRead;
    return RunDeviceRequest(
        [&] {
            TBusRequest request = SenderRequest(subNetID, deviceID, deviceType, 0xD90C, BytesOf({key, half}));
            // A quiet read must not stop on a refusal here, so that IsReplied below can take it as
            // an answer. Its caller gets true either way and cannot tell a refusal from a remark
            // by the result.
            request.StopOnReplyFail = !isQuiet;
            // Only the half is compared as an echo; the key is stored but not checked by
            // IsReplied.
            AlsoBeforeEachSend(request, [key, half] {
                RemoteKeyRemarkKey = key;
                RemoteKeyRemarkNo = half;
                RemoteKeyRemarkNo2 = NoEcho;
            });
            // A quiet read ends on a refusal as if answered: the remote-sensor window asks every key this way.
            request.IsReplied = [half, isQuiet] {
                return LastReplyCommand == 0xD90D || RemoteKeyRemarkNo2 == half || (isQuiet && IsReplyFail);
            };
            return request;
        },
        {.Name = {}, .TimeoutText = GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03852")),
            .ErrorTag = QStringLiteral("(TfrmMain.ReadRemoteKeyRemark)")});
}

bool ModifyRemoteKeyRemark(
    quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 key, quint8 half, const QString& remark)
{
    return RunDeviceRequest(
        [&] {
            // Throwing inside the builder means no request comes into being, so nothing is sent
            // for a wrong half.
            if (half > 1)
                throw EZanError(QStringLiteral("A key remark has no half %1").arg(half));
            // Half 0 starts at byte 0 and half 1 at RemoteRemarkHalfBytes, so a whole remark takes
            // two calls. The step relies on RemarkField giving both halves in full, as mid returns
            // fewer bytes from a shorter array.
            const QByteArray bytes = RemarkField(remark).mid(half * RemoteRemarkHalfBytes, RemoteRemarkHalfBytes);
            return StopOnFail(SenderRequest(subNetID, deviceID, deviceType, 0xD90E, BytesOf({key, half}) + bytes));
        },
        {.Name = {}, .TimeoutText = GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03853")),
            .ErrorTag = QStringLiteral("(TfrmMain.ModifyRemoteKeyRemark)")});
}

bool AddNewRemoteKey(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 key, quint16 word)
{
    // The refusal's text depends on the reason the device gives, known only after the wait: the request shows
    // it itself and then resets the reply state as the others do.
    const bool done = RunDeviceRequest(
        [&] {
            // The word travels high byte first: key 5 with word 0x1234 gives 05 12 34.
            TBusRequest request = StopOnFail(SenderRequest(
                subNetID, deviceID, deviceType, 0xD900, BytesOf({key, quint8(word >> 8), quint8(word & 0xFF)})));
            request.TimeoutMs = AddKeyTimeoutMs;
            // ReplyKeyNo is cleared before each try because it serves twice: as the confirmation
            // during the wait and as the refusal's reason after it.
            AlsoBeforeEachSend(request, [key] {
                AddedKeyNo = key;
                ReplyKeyNo = NoEcho;
            });
            // A refusal's reason lands in ReplyKeyNo too and may equal the key: it is no confirmation.
            request.IsReplied = [key] { return LastReplyCommand == 0xD901 || (ReplyKeyNo == key && !IsReplyFail); };
            return request;
        },
        {.Name = {}, .TimeoutText = GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03854")),
            .ResetAfter = false,
            .ErrorTag = QStringLiteral("(TfrmMain.AddNewRemoteKey)"),
            .ShowRefusal = false});
    // While the program closes, neither the message nor the reset of the reply state below takes
    // place.
    if (IsAppClosing)
        return done;
    // A time-out also leaves `done` false but sets no refusal, so it gets no second message here;
    // its text was already handed to RunDeviceRequest.
    if (!done && IsReplyFail)
        ShowMessageBox(ReplyKeyNo == NoRoomReason
                ? GetLanguageText(QStringLiteral("frmAddNewSeries"), QStringLiteral("01862"))
                : GetLanguageText(QStringLiteral("public"), QStringLiteral("99917")),
            MainWindowCaption());
    // Must stay behind the message, which still reads IsReplyFail and ReplyKeyNo. It runs after a
    // success too, since ResetAfter is off.
    ResetReplyState();
    return done;
}

bool SendPackToRemote(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QByteArray& package)
{
    return RunDeviceRequest(
        [&] {
            // The length is checked before the request is built, so a package that is too short or
            // too long never reaches the bus.
            if (package.size() != CodePackageBytes)
                throw EZanError(QStringLiteral("A code package has %1 bytes where %2 are due")
                                    .arg(package.size())
                                    .arg(CodePackageBytes));
            TBusRequest request = StopOnFail(SenderRequest(subNetID, deviceID, deviceType, 0xD906, package));
            request.TimeoutMs = AddKeyTimeoutMs;
            return request;
        },
        {.Name = {}, .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            .ErrorTag = QStringLiteral("(TfrmMain.SendPackToRemote)")});
}

bool DeleteRemoteKey(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 key)
{
    return RunDeviceRequest(
        [&] { return StopOnFail(SenderRequest(subNetID, deviceID, deviceType, 0xD904, BytesOf({key}))); },
        {.Name = {}, .TimeoutText = GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03855")),
            .ErrorTag = QStringLiteral("(TfrmMain.DeleteRemoteKey)")});
}

bool DeleteRemoteKeyD9E0(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    // No key number is sent, the payload being empty; text and tag are those of DeleteRemoteKey,
    // so a failure reads the same for both.
    return RunDeviceRequest([&] { return StopOnFail(SenderRequest(subNetID, deviceID, deviceType, 0xD9E0)); },
        {.Name = {}, .TimeoutText = GetLanguageText(QStringLiteral("frmRemoteSender"), QStringLiteral("03855")),
            .ErrorTag = QStringLiteral("(TfrmMain.DeleteRemoteKey)")});
}

bool PCSendKeyCode(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 key, quint8 value)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request
                = StopOnFail(SenderRequest(subNetID, deviceID, deviceType, 0xD912, BytesOf({key, value})));
            // Added to the device type that SenderRequest sets, not put in its place. IsReplied is
            // left as DeviceRequest made it.
            AlsoBeforeEachSend(request, [key] {
                CurSwitchNo = key;
                ReplyKeyNo = NoEcho;
            });
            // With StopOnFail and ShowRefusal off, a refusal ends the wait and returns false
            // without the refusal message.
            return request;
        },
        {.Name = {}, .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            .ErrorTag = QStringLiteral("(TfrmMain.PCSendKeyCode)"),
            .ShowRefusal = false});
}

bool StopSendKeyCode(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint16 contextCode)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = StopOnFail(SenderRequest(subNetID, deviceID, deviceType, 0xD910));
            request.SetContext = true;
            request.ContextCode = contextCode;
            return request;
        },
        {.Name = {}, .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            .ErrorTag = QStringLiteral("(TfrmMain.StopSendKeyCode)")});
}

bool PCSendKeyCodeE01C(quint8 subNetID, quint8 deviceID, quint8 switchNo, quint8 status)
{
    return RunDeviceRequest(
        [&] {
            TBusRequest request = StopOnFail(SwitchStatusWriteRequest(subNetID, deviceID, switchNo, status));
            // Assigned outright, so CurSwitchNo is all that gets set before a send. There is no
            // device type parameter, and CurDeviceType is not touched here, unlike in the requests
            // built by SenderRequest.
            request.BeforeEachSend = [switchNo] { CurSwitchNo = switchNo; };
            return request;
        },
        {.Name = {}, .TimeoutText = GetLanguageText(QStringLiteral("public"), QStringLiteral("99915")),
            .ErrorTag = QStringLiteral("(TfrmMain.PCSendKeyCode)")});
}
