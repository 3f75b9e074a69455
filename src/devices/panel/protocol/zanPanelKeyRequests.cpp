/*
 * Builds the payloads for reading and writing key functions and for reading key remarks, and hands
 * them to RunPanelRequest. The reply handling and these requests meet in shared state: before each
 * send the expected key is set and the last echo is cleared, and the read conditions then look at
 * the echoes. A key-function read also flushes the copies that its reply may have queued, which
 * come back through ModifyPanelKeyFunConfig. That flush has to wait until no request is pending.
 */
#include "devices/panel/protocol/zanPanelKeyRequests.h"

#include "comm/requests/zanDeviceRequestForm.h"
#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/panel/protocol/zanPanelKeyRemark.h"
#include "devices/panel/protocol/zanPanelKeyTargets.h"
#include "devices/panel/protocol/zanPanelRequest.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/text/zanLanguage.h"
#include "familylinks/zanPanelDialogLinks.h"
#include "familylinks/zanPanelKeyRemarkEcho.h"
#include "foundation/state/zanReplyState.h"
#include "ui/forms/zanFormRegistry.h"

#include <QScopeGuard>

namespace {

constexpr int PauseAfterFunctionMs = 300;

// Sets the key and function a key-function reply must echo, and forgets the last echo.
std::function<void()> ExpectKeyFunction(quint8 key, quint8 funIndex)
{
    // The work is returned as a closure because it must run again before every try, not once when
    // the request is built. Key and function are captured by value, so the closure does not depend
    // on the caller's arguments. Clearing the echoes keeps a match left by an earlier request from
    // ending this one.
    return [key, funIndex] {
        CurKeyNo = key;
        CurKeyFunIndex = funIndex;
        PanelReplyKeyNo = TPanelRequest::NoEcho;
        PanelReplyFunNo = TPanelRequest::NoEcho;
    };
}

} // namespace

bool ReadPanelKeyFunConfig(quint8 subNetID, quint8 deviceID, quint8 key, quint8 funIndex, quint16 contextCode,
                           const TKeyFunReadExtra& extra)
{
    // Key 3, function 2 and remote index 1 give the bytes 3, 2, 1. At most one extra byte is
    // added: when both flags are set, the DMX status wins and the remote index is left out.
    QByteArray payload = BytesOf({key, funIndex});
    if (extra.WithDMXStatus)
        payload.append(char(extra.DMXStatus));
    else if (extra.WithRemote)
        payload.append(char(extra.RemoteIndex));
    const QString timeoutText = GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00956"));
    const bool read = RunPanelRequest({.SubNetID = subNetID,
                                       .DeviceID = deviceID,
                                       .Op = 0xE000,
                                       .Payload = payload,
                                       .ContextCode = contextCode,
                                       .BeforeEachSend = ExpectKeyFunction(key, funIndex),
                                       .IsReplied = [key, funIndex] {
                                           return PanelReplyKeyNo == key || PanelReplyFunNo == funIndex;
                                       },
                                       .TimeoutText = timeoutText,
                                       .Name = QStringLiteral("ReadPanelKeyFunConfig"),
                                       .StopOnCancelRead = IsFormOpen(KeyFunConfigDialogName)});
    // Inside another request's wait the copies would be refused as busy: they wait for the next read.
    if (IsRequestPending())
        return read;
    // The copies are sent first and the read's result is applied afterwards, so queued copies go
    // out even when the read itself failed. With the operands swapped, a failed read would leave
    // them in the queue.
    return SendQueuedKeyTargetCopies() && read;
}

bool ReadAllPanelKeyFunConfig(quint8 subNetID, quint8 deviceID, quint8 count, quint8 key, quint16 contextCode,
                              const TKeyFunReadExtra& extra)
{
    try {
        // The counter is an int although count is a byte: a quint8 counter would wrap from 255 to
        // 0 and never end the loop for a count of 255. A count of 0 sends nothing and gives true.
        for (int funIndex = 1; funIndex <= count; ++funIndex) {
            if (!ReadPanelKeyFunConfig(subNetID, deviceID, key, quint8(funIndex), contextCode, extra))
                return false;
            PauseOnWaitClock(PauseAfterFunctionMs);
        }
        return true;
    } catch (...) {
        return true;
    }
}

bool ModifyPanelKeyFunConfig(quint8 subNetID, quint8 deviceID, const TKeyTarget& target)
{
    // The same key and function go into the record, the expected state and the refusal echo, so
    // all three must come from this one target. No IsReplied is given, which leaves the test for
    // the confirmation to the request procedure.
    return RunPanelRequest({.SubNetID = subNetID,
                            .DeviceID = deviceID,
                            .Op = 0xE002,
                            .Payload = EncodeKeyTargetRecord(target),
                            .Variant = TPanelRequestVariant::ReadWithRefusal,
                            .BeforeEachSend = ExpectKeyFunction(target.Key, target.FunIndex),
                            .TimeoutText =
                                GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00984")),
                            .Name = QStringLiteral("ModifyPanelKeyFunConfig"),
                            // A refusal repeating the key and function would pass for the confirmation.
                            .RefusalEcho = BytesOf({target.Key, target.FunIndex})});
}

bool ReadPanelKeyRemark(quint8 key, quint8 subNetID, quint8 deviceID, quint16 contextCode, bool withRemote,
                        quint8 remoteIndex)
{
    QByteArray payload = BytesOf({key});
    if (withRemote)
        payload.append(char(remoteIndex));
    // The reply entry takes only the answer of this read while it waits; a read refused as busy leaves the one
    // that waits as it was.
    const bool wasAsked = IsPanelKeyRemarkAsked;
    const quint8 askedKey = PanelReqKeyRemarkNo;
    const quint8 askedRemote = PanelReqRemarkRemoteIndex;
    // Puts the three values back on every way out, also when the request throws. If no read was
    // waiting before, the flag returns to false and AnswersPanelKeyRemarkRead refuses whatever
    // comes later; if one for key 5 was waiting, key 5 is expected again. The guard needs its
    // name, as an unnamed one would run at once.
    const auto restoreAsked = qScopeGuard([&] {
        IsPanelKeyRemarkAsked = wasAsked;
        PanelReqKeyRemarkNo = askedKey;
        PanelReqRemarkRemoteIndex = askedRemote;
    });
    return RunPanelRequest({.SubNetID = subNetID,
                            .DeviceID = deviceID,
                            .Op = 0xE004,
                            .Payload = payload,
                            .ContextCode = contextCode,
                            // Both echoes are forgotten every try, so a reply of an earlier try cannot end it.
                            .BeforeEachSend = [key, withRemote, remoteIndex] {
                                PanelReplyKeyRemarkNo = TPanelRequest::NoEcho;
                                RecRemarkRemoteIndex = TPanelRequest::NoEcho;
                                AskPanelKeyRemark(key, withRemote, remoteIndex);
                            },
                            .IsReplied = [key, withRemote, remoteIndex] {
                                // Without a remote index the key alone ends the wait. With one, a
                                // reply for the same key at another remote address does not count,
                                // since key numbers repeat from address to address.
                                return PanelReplyKeyRemarkNo == key
                                       && (!withRemote || RecRemarkRemoteIndex == remoteIndex);
                            },
                            .TimeoutText =
                                GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("00928")),
                            .Name = QStringLiteral("ReadPanelKeyRemark")});
}
