/*
 * Shows the answer to a device remark request in the window that asked for it.
 * RegisterPanelRemarkViews ties each handler to its context code and has to run before such
 * answers arrive. A handler looks its window up by name at every reply, because the window may
 * have been closed meanwhile, and returns false if it is gone.
 */
#include "devices/panel/protocol/zanPanelRemarkViews.h"

#include "familylinks/zanPanelDialogLinks.h"
#include "familylinks/zanPanelKeyPageLinks.h"
#include "foundation/state/zanReplyState.h"
#include "mainwindow/zanReplyDisplay.h"
#include "ui/forms/zanFormRegistry.h"

#include <QWidget>

namespace {

constexpr quint16 KeyFunTargetRemarkContext = 177;
constexpr quint16 KeyFunConfigRemarkContext = 187;

} // namespace

bool ShowKeyFunTargetRemark(std::span<const quint8> frame)
{
    const TDeviceRemarkReply reply = DeviceRemarkReplyOf(frame);
    QWidget* panel = FindForm(PanelKeyPageFormName);
    if (!panel)
        return false;
    // A window without this interface is left unchanged, and the reply still counts as handled.
    if (auto* link = dynamic_cast<IPanelKeyFunTargetLink*>(panel))
        link->ShowKeyFunTargetDevice(CurKeyFunIndex, QStringLiteral("%1-%2-%3(%4)")
                                                         .arg(reply.SubNetID)
                                                         .arg(reply.DeviceID)
                                                         .arg(reply.Model, reply.Remark));
    return true;
}

bool ShowKeyFunConfigRemark(std::span<const quint8> frame)
{
    const TDeviceRemarkReply reply = DeviceRemarkReplyOf(frame);
    QWidget* dialog = FindForm(KeyFunConfigDialogName);
    if (!dialog)
        return false;
    if (auto* link = dynamic_cast<IKeyFunConfigDeviceLink*>(dialog))
        link->SetObjDeviceText(link->ObjDeviceText().trimmed() + "-" + reply.Model + "  Remark:" + reply.Remark);
    return true;
}

void RegisterPanelRemarkViews()
{
    RegisterRemarkContextView(KeyFunTargetRemarkContext, ShowKeyFunTargetRemark);
    RegisterRemarkContextView(KeyFunConfigRemarkContext, ShowKeyFunConfigRemark);
}
