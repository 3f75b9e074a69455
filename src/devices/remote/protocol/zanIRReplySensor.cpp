// The remote sensor's settings (delay, sensitivity, light level and limits, inputs, state), its logic functions
// (blocks, remark halves, targets, status) and security items, and the item remarks of area 13.
#include "devices/remote/protocol/zanIRReply.h"

#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/protocol/zanRemoteWindowLinks.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/forms/zanFormRegistry.h"

#include <algorithm>
#include <span>

namespace {

constexpr int LogicRemarkHalf0 = 14;   // bytes of LogicRemarkBuf the first half fills (the record's head too)
constexpr int RemarkItemAt = 20;       // payload byte of the item index in the item-remark reply

void ShowDepartTimeInEditor(int seconds)
{
    if (auto* editor = FindFormAs<IRemoteSenderReplyLink>(RemoteSenderFormName))
        editor->ShowDepartTime(seconds);
}

// Payload bytes 0..count-1 into the start of `to` (never past its end).
void CopyPayload(const TIRReply& r, std::span<quint8> to, int count)
{
    const std::size_t n = std::min(std::size_t(count), to.size());
    for (std::size_t i = 0; i < n; ++i)
        to[i] = r.P(int(i));
}

} // namespace

void ShowDelayWritten(const TIRReply& r)
{
    if (!r.Has(1))
        return;
    r.Seen();
    ShowDepartTimeInEditor(r.Word(0));
}

void StoreSensorTarget(const TIRReply& r)
{
    if (SaveSensorObjectInfo(r.Bytes(), int(r.Frame.size()), r.View.SourceDeviceType()))
        r.Seen();
}

void ShowDepartTime(const TIRReply& r)
{
    if (!r.Has(1))
        return;
    r.Seen();
    IRDepartTime = r.Word(0);
    ShowDepartTimeInEditor(IRDepartTime);
}

void ShowSensitivity(const TIRReply& r)
{
    if (!r.Has(0))
        return;
    r.Seen();
    IRSensitivity = r.P(0);
    if (auto* editor = FindFormAs<IRemoteSenderReplyLink>(RemoteSenderFormName))
        editor->ShowSensitivity(RemoteSensitivityBase - IRSensitivity);
}

// Payload: part (0 or 1), -, status; the reader takes the rest from RecBuf. Part 1 is the key list, which then
// no longer matches the list read at the editor's entry.
void CopyLogicBlock(const TIRReply& r)
{
    if (!r.Has(2) || r.P(2) != IRDone || r.P(0) > 1)
        return;
    r.CopyToRecBuf();
    if (r.P(0) == 1)
        IsRemoteKeyListValid = false;
    r.Seen();
}

// Payload: -, logic function, half, status, then the half's bytes: half 0 brings the record's head and the
// first ten text bytes (payload 0..13), half 1 the last ten (payload 4..13).
void ShowLogicRemarkHalf(const TIRReply& r)
{
    if (!r.Has(13) || r.P(3) != IRDone || r.P(1) != CurSecurityItemNo)
        return;
    if (r.P(2) == 0) {
        CopyPayload(r, LogicRemarkBuf, LogicRemarkHalf0);
    } else if (r.P(2) == 1) {
        for (int i = 4; i <= 13; ++i)
            LogicRemarkBuf[std::size_t(LogicRemarkHalf0 + i - 4)] = r.P(i);
    } else {
        return;
    }
    r.Seen();
}

// Payload: logic function, target, then the target's record.
void StoreLogicTarget(const TIRReply& r)
{
    if (!r.Has(8) || r.P(0) != CurLogicNo || r.P(1) != IRReceiverObjNo)
        return;
    if (SaveRemote305ObjectInfo(r.Bytes(), int(r.Frame.size())))
        r.Seen();
}

void ShowLightLimits(const TIRReply& r)
{
    if (!r.Has(4))
        return;
    CopyPayload(r, Remote305Limits, 5);
    r.Seen();
}

// The light level goes where the read came from: the IR editor or the remote-sensor window.
void ShowLightLevel(const TIRReply& r)
{
    if (!r.Has(1))
        return;
    r.Seen();
    const int level = r.Word(0);
    if (IsLightReadBySender) {
        if (auto* editor = FindFormAs<IRemoteSenderReplyLink>(RemoteSenderFormName))
            editor->ShowCurrentLight(level);
    } else if (auto* sensor = FindFormAs<IRemoteSensorReplyLink>(RemoteSensorFormName)) {
        sensor->ShowCurrentLight(level);
    }
}

void ShowInputEnables(const TIRReply& r)
{
    if (!r.Has(5))
        return;
    CopyPayload(r, Remote305Enables, 6);
    r.Seen();
}

void ShowRemote305State(const TIRReply& r)
{
    if (!r.Has(7))
        return;
    r.Seen();
    auto* sensor = FindFormAs<IRemoteSensorReplyLink>(RemoteSensorFormName);
    if (!sensor)
        return;
    TRemote305State state;
    CopyPayload(r, state.InputStates, int(state.InputStates.size()));
    state.OutCondition1 = r.P(4);
    state.OutCondition2 = r.P(5);
    state.DepartSeconds = r.Word(6);
    sensor->ShowRemote305Config(state);
}

void ShowSecurityItem(const TIRReply& r)
{
    if (!r.Has(int(SecurityItemBuf.size()) - 1))
        return;
    CopyPayload(r, SecurityItemBuf, int(SecurityItemBuf.size()));
    r.Seen();
}

// Payload: 20 remark bytes, then the item index asked.
void CopyItemRemark(const TIRReply& r)
{
    if (!r.Has(RemarkItemAt) || r.P(RemarkItemAt) != RemoteRemarkItemNo)
        return;
    r.CopyToRecBuf();
    r.Seen();
}

void ShowLogicStatus(const TIRReply& r)
{
    if (!r.Has(1) || r.P(0) != IRSenderKeyCount)
        return;
    LogicFunctionStatus = r.P(1);
    r.Seen();
}

// Payload: the index asked, then its remark bytes.
void CopyIndexedRemark(const TIRReply& r)
{
    if (!r.Has(0) || r.P(0) != RemoteRemarkItemNo)
        return;
    r.CopyToRecBuf();
    r.Seen();
}

void ConfirmDeviceRemark(const TIRReply& r)
{
    if (!r.Has(0))
        return;
    if (r.P(0) == CurRemarkItemNo)
        r.Seen();
    else
        r.Refuse();
}
