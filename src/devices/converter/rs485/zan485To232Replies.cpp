/*
 * Routes the replies of the converter currently addressed: read answers go into its working
 * tables, write confirmations to the shared confirmation check. ReceiveUDPFor485To232 first drops
 * frames from other addresses and from a converter without a working row, then splits by operation
 * code. Per-switch answers must match CurSwitchNo and report through ReplySwitchNo, whole-device
 * answers through LastReplyCommand. A read answer too short for its code is dropped without
 * touching either.
 */
#include "devices/converter/rs485/zan485To232Replies.h"

#include "comm/frames/zanFrame.h"
#include "comm/dispatch/zanWriteConfirmation.h"
#include "devices/converter/rs485/zan485To232Codes.h"
#include "devices/converter/rs485/zan485To232State.h"
#include "devices/converter/rs485/zan485To232Store.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/state/zanReplyState.h"

#include <exception>
#include <span>

namespace {

// Payload bytes from..from + count - 1.
QByteArray Rs485PayloadBytes(const TFrameView& view, int from, int count)
{
    // No length check here; the callers first test the last index they need with HasPayload.
    QByteArray bytes;
    for (int i = from; i < from + count; ++i)
        bytes.append(char(view.Payload(i)));
    return bytes;
}

// The per-switch replies: the switch asked for, stored, then the read released.
void StoreRs485SwitchValue(const QByteArray& frame, const TFrameView& view, quint16 op, const QString& dIndex)
{
    const quint8 switchNo = view.Payload(0);
    // A late answer for a switch asked about earlier is neither stored nor taken as the current
    // read's.
    if (switchNo != CurSwitchNo)
        return;
    if (op == 0xF801) {
        if (!view.HasPayload(28))
            return;
        // The reported length may exceed the field: 40 is cut to 25, so at most bytes 3..27 are
        // read and the style at 28 stays out of the command.
        const int length = qMin(int(view.Payload(2)), Rs485CommandBytes);
        Save485To232SwitchCOMVariant(dIndex, switchNo, view.Payload(1) != 0, Rs485PayloadBytes(view, 3, length),
                                     Rs485ShowStyleOf(view.Payload(28)));
    } else if (op == 0xF805) {
        if (!view.HasPayload(1))
            return;
        const quint8 status = view.Payload(1);
        Save485To232SwitchStatusNote(dIndex, switchNo, Get485To232SwitchStatusNoteFrmID(status), status);
    } else {
        if (!view.HasPayload(Rs485RemarkBytes))
            return;
        const auto bytes = std::span(reinterpret_cast<const quint8*>(frame.constData()), std::size_t(frame.size()));
        Save485To232SwitchRemark(dIndex, switchNo, GetRemark(bytes, 1, Rs485RemarkBytes));
    }
    // Not reached when a store throws, so a value that was never saved does not count as the
    // answer.
    ReplySwitchNo = switchNo;
}

// The whole-device reads: the read is released, then the values stored.
void StoreRs485DeviceValue(const TFrameView& view, quint16 op, const QString& dIndex)
{
    if (op == 0xF80D) {
        if (!view.HasPayload(Rs485SwitchCount))
            return;
        LastReplyCommand = op;
        // Byte 0 is the group count, cut to 20; the 20 bytes after it are passed on whatever the
        // count.
        Save485To232GroupInfo(dIndex, quint8(qMin(int(view.Payload(0)), Rs485SwitchCount)),
                              Rs485PayloadBytes(view, 1, Rs485SwitchCount));
        return;
    }
    if (!view.HasPayload(0))
        return;
    LastReplyCommand = op;
    if (op == 0xF811)
        Save485To232BoundRate(dIndex, Rs485SerialSettingsOf(view.Payload(0)));
    else
        Save485To232TransformType(dIndex, Rs485TransformTypeOf(view.Payload(0)));
}

// Payload byte that holds the status of a write's confirmation.
int Rs485ConfirmationStatusIndex(quint16 op)
{
    // Confirmations differ in how many bytes precede the status: two for 0xF803, one for 0xF807
    // and 0xF80B, none for the rest.
    switch (op) {
    case 0xF803: return 2;
    case 0xF807:
    case 0xF80B: return 1;
    default: return 0;
    }
}

} // namespace

void ReceiveUDPFor485To232(const QByteArray& frame, quint16 op, quint16)
{
    try {
        const TFrameView view(frame);
        // CurSubNetID and CurDeviceID must therefore still name the converter when its answer
        // arrives.
        if (view.SourceSubNetID() != CurSubNetID || view.SourceDeviceID() != CurDeviceID)
            return;
        QString dIndex;
        GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(view.SourceSubNetID()),
                                           QString::number(view.SourceDeviceID()), QString(), dIndex);
        if (dIndex.isEmpty())
            return;
        switch (op) {
        case 0xF801:
        case 0xF805:
        case 0xF809: StoreRs485SwitchValue(frame, view, op, dIndex); break;
        case 0xF80D:
        case 0xF811:
        case 0xF817: StoreRs485DeviceValue(view, op, dIndex); break;
        case 0xF803:
        case 0xF807:
        case 0xF80B:
        case 0xF80F:
        case 0xF813:
        case 0xF819: ConfirmWriteAt(frame, op, Rs485ConfirmationStatusIndex(op)); break;
        default: break;
        }
    } catch (const std::exception&) {
        // A reply that cannot be stored leaves its read waiting; the read reports the time-out.
    }
}
