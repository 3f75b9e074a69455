// The IR receiver keys as the IR editor shows them (remark, mode, the key remarks the panels' read brings), and
// the sender page's device values (memory in use, IR function on or off).
#include "devices/remote/protocol/zanIRReply.h"

#include "familylinks/zanPanelKeyRemarkLinks.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/protocol/zanRemoteWindowLinks.h"
#include "familylinks/zanPanelKeyRemarkEcho.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/forms/zanFormRegistry.h"

namespace {

constexpr quint8 HighestReceiverMode = 7;   // a mode above it is none

// The editor's key grid has a title row: receiver key k (from 0) is row k + 1.
int ReceiverRow(quint8 receiverKey)
{
    return receiverKey + 1;
}

} // namespace

// Payload: receiver key, 20 remark bytes, kept as the device sent them.
void ShowReceiverKeyRemark(const TIRReply& r)
{
    if (!r.Has(RemarkBusBytes))
        return;
    r.Seen();
    IRReceiveRemark = BytesToTextAt10(r.Bytes(), RemarkBusBytes);
    if (auto* editor = FindFormAs<IRemoteSenderKeyRemarkLink>(RemoteSenderFormName))
        editor->ShowRemoterKeyRemark(ReceiverRow(r.P(0)), IRReceiveRemark);
}

void ShowReceiverKeyMode(const TIRReply& r)
{
    if (!r.Has(1))
        return;
    IRReceiveMode = r.P(1) > HighestReceiverMode ? 0 : r.P(1);
    r.Seen();
    if (auto* editor = FindFormAs<IRemoteSenderReplyLink>(RemoteSenderFormName))
        editor->ShowReceiverKeyMode(ReceiverRow(r.P(0)),
                                    GetNoteFrmID(PublicQuery1, QStringLiteral("defNewKeyMode"), IRReceiveMode));
}

// Payload: memory size and memory in use, 16 bits each.
void ShowMemoryUse(const TIRReply& r)
{
    if (!r.Has(3))
        return;
    r.Seen();
    const int size = r.Word(0);
    auto* editor = FindFormAs<IRemoteSenderReplyLink>(RemoteSenderFormName);
    // A device that reports no memory has no share to show.
    if (editor && size > 0)
        editor->ShowMemoryUse(QString::number(double(r.Word(2)) / size * 100, 'f', 2) + QLatin1Char('%'));
}

// The key-remark read of the panels, sent to an IR device: the panel family's decoder shows or stores it. The
// key is recorded for the read that waits on it, whatever the decoder made of the reply. A key the receiver
// does not have (128, 255) is no answer of it: nothing is stored.
void ShowKeyRemarkOfReceiver(const TIRReply& r)
{
    if (!r.Has(0) || r.P(0) < 1 || r.P(0) > IRReceiverKeyCount)
        return;
    PanelReplyKeyRemarkNo = r.P(0);
    ShowPanelFamilyKeyRemark(r.Frame, r.Context);
    r.Seen();
}

void ShowFunctionEnable(const TIRReply& r)
{
    if (!r.Has(1))
        return;
    r.Seen();
    if (auto* editor = FindFormAs<IRemoteSenderReplyLink>(RemoteSenderFormName))
        editor->ShowFunctionEnabled(r.P(1) != 0);
}
