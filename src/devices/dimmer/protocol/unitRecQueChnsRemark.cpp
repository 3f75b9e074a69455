/*
 * Takes in the reply that brings one channel's remark. ShowChnsRemark decodes it, ShowInWindow
 * hands it to the window that CurContextCode points to, and SaveChnsRemark stores it only if that
 * returned true. CurContextCode must therefore still be the request's own when the reply is
 * decoded.
 */
#include "devices/dimmer/protocol/unitRecQueChnsRemark.h"

#include "devices/dimmer/pages/unitQueContextTable.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/protocol/zanDimmerReplyLinks.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/database/zanWorkTable.h"

#include <QWidget>

namespace {

// The channel dialogs that read the remarks of the zone's channels, by the context of their reads.
struct TChnsDialog {
    quint16 Context;
    const char* FormName;
};
constexpr TChnsDialog ChnsDialogs[] = {
    {52, EditChnsLoadTypeFormName},
    {56, "frmEditChnsMaxLevel"},
    {57, "frmEditChnsLimit"},
    {95, "frmEditQueBright"},
};

// Shows the remark where the context says; false when its window is closed or its row is 0, which leaves the
// remark unstored.
bool ShowInWindow(const TQueFrame& f, quint16 channel, const QString& remark, quint16 context)
{
    // The dialogs are tried first, then the page table, then the curtain controller; the first
    // match decides.
    for (const TChnsDialog& dialog : ChnsDialogs) {
        if (dialog.Context != context)
            continue;
        auto* window = FindFormAs<IChannelDialogView>(QString::fromLatin1(dialog.FormName));
        if (!window)
            return false;
        window->ShowChannelRemark(channel, remark);
        return true;
    }
    if (const std::optional<TQuePage> page = QueReceivingPage(context, TQueTopic::ChannelRemark)) {
        // The page asked for one row of its channel grid; without it the reply belongs to nobody.
        IQueControlLink* editor = FindQueControlByArea(f.Area());
        // The zone page keeps its row in CurGridRow, other pages in CurChnsRow; a closed editor
        // counts as row 0.
        const int row = !editor ? 0 : *page == TQuePage::Zone ? editor->CurGridRow() : editor->CurChnsRow();
        if (row == 0)
            return false;
        DeliverQueResult(f.Area(), context,
                         TChannelRemarkResult{row, channel, QueChannelLabel(f.DeviceType(), channel), remark});
        return true;
    }
    switch (context) {
    case 400: {
        auto* curtain = FindFormAs<ICurtainSwitchGridLink>(CurtainControllerFormName);
        if (!curtain)
            return false;
        curtain->ShowSwitchRemark(channel, remark);
        return true;
    }
    default:
        // A context that no window claims counts as shown, so its remark is still stored.
        return true;
    }
}

} // namespace

void SaveChnsRemark(quint8 subNetID, quint8 deviceID, quint16 channel, const QString& remark)
{
    const QVariant device = TmpDeviceIndex(subNetID, deviceID);
    if (device.isNull())
        return;
    // Keyed by device and channel, whereas SaveChnsInfo only updates rows that exist.
    UpsertQueRow("tmpChns", {{"DIndex", device}, {"ChnsIndex", channel}},
                 {{"Remark", remark}, {"IsHadUpdatedChnsName", 1}}, {{"ZoneIndex", 1}});
}

void ShowChnsRemark(std::span<const quint8> frame)
{
    try {
        const TQueFrame f(frame);
        const bool wide = f.Is512();
        // The 512-channel models send the channel as a word, since 300 would not fit a byte; their
        // remark thus begins at byte 2.
        const std::optional<QString> remark = f.Remark(wide ? 2 : 1);
        if (!remark)
            return;
        const quint16 channel = wide ? f.W(0) : f.B(0);
        // Set before the display, so it names the channel even when the remark is not stored.
        QueReplyChnsNo = channel;
        if (ShowInWindow(f, channel, *remark, CurContextCode))
            SaveChnsRemark(f.SubNetID(), f.DeviceID(), channel, *remark);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmMain.ShowChnsRemark)"));
    }
}
