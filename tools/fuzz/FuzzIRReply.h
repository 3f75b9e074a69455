#pragma once
// The fuzz target's unit for the IR reply unit of area 13: the frame with the echo values of the IR requests
// taken from its own bytes (so that both the matching and the other branch of every echo test are reached), the
// device type asked equal to the sender's or not by the flags, and the IR windows open or closed.

#include "comm/frames/zanFrame.h"
#include "familylinks/zanPanelKeyRemarkLinks.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "devices/remote/protocol/unitconstDeviceAreaIRReceiveAndSender.h"
#include "devices/remote/protocol/zanRemoteState.h"
#include "devices/remote/protocol/zanRemoteWindowLinks.h"
#include "foundation/state/zanReplyState.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <memory>

namespace fuzz_ir {

// The IR editor and the remote-sensor window under the name given; what they are handed is dropped.
struct TIRWindows final : TZanFormOf<QWidget>, IRemoteSenderReplyLink, IRemoteSenderKeyRemarkLink,
                          IRemoteSensorReplyLink {
    explicit TIRWindows(const QString& name) : TZanFormOf<QWidget>(nullptr, name), name_(name) {}
    void SetOpen(bool open) { setObjectName(open ? name_ : QStringLiteral("closed")); }
    void ShowDepartTime(int) override {}
    void ShowSensitivity(int) override {}
    void ShowReceiverKeyMode(int, const QString&) override {}
    void ShowMemoryUse(const QString&) override {}
    void ShowCurrentLight(int) override {}
    void ShowFunctionEnabled(bool) override {}
    void ShowRemoterKeyRemark(int, const QString&) override {}
    void ShowRemote305Config(const TRemote305State&) override {}

private:
    QString name_;
};

inline void DriveIRReply(const QByteArray& frame, quint8 flags)
{
    static const std::unique_ptr<TIRWindows> editor = std::make_unique<TIRWindows>(RemoteSenderFormName);
    static const std::unique_ptr<TIRWindows> sensor = std::make_unique<TIRWindows>(RemoteSensorFormName);
    editor->SetOpen(flags & 0x08);
    sensor->SetOpen(flags & 0x04);
    const TFrameView view(frame);
    CurDeviceType = flags & 0x01 ? view.SourceDeviceType() : quint16(~view.SourceDeviceType());
    IsLightReadBySender = flags & 0x02;
    // Each echo the unit compares, from the payload byte it is compared with.
    CurCodePackNo = AddedKeyNo = view.Payload(2);
    RemoteKeyRemarkKey = view.Payload(2);
    RemoteKeyRemarkNo = view.Payload(3);
    KeyCountReqFirst = view.Payload(2);
    KeyCountReqSecond = view.Payload(3);
    CurSecurityItemNo = view.Payload(1);
    CurLogicNo = view.Payload(0);
    IRReceiverObjNo = view.Payload(1);
    RemoteRemarkItemNo = view.Payload(flags & 0x10 ? 0 : 20);
    IRSenderKeyCount = view.Payload(0);
    CurRemarkItemNo = view.Payload(0);
    ProcessIRReply(frame, view.OperationCode(), CurContextCode);
}

} // namespace fuzz_ir
