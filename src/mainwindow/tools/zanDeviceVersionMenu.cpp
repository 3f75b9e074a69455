/*
 * The version of the device selected in the on-line list is read and shown in a message box. The
 * address comes from the row's texts, and the answer arrives through the shared ReplyText, which
 * is cleared before the request and looked at after it.
 */
#include "mainwindow/tools/zanDeviceVersionMenu.h"

#include "foundation/text/zanReadName.h"
#include "foundation/text/zanCheck.h"
#include "comm/requests/zanDeviceRequests.h"
#include "ui/grids/zanListView.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanReplyState.h"
#include "ui/deviceviews/zanOnlineList.h"

#include <QAction>
#include <QApplication>
#include <QTreeWidget>

namespace {

constexpr quint16 VersionContext = 350;

// Disables the menu item and shows the busy cursor while it lives.
class TBusyMenuItem {
public:
    explicit TBusyMenuItem(QAction* item) : item_(item)
    {
        if (item_)
            item_->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TBusyMenuItem()
    {
        // Qt stacks override cursors, so each set needs exactly one restore; that is why copying
        // is deleted below.
        QApplication::restoreOverrideCursor();
        if (item_)
            item_->setEnabled(true);
    }
    TBusyMenuItem(const TBusyMenuItem&) = delete;
    TBusyMenuItem& operator=(const TBusyMenuItem&) = delete;

private:
    QAction* item_;
};

} // namespace

void ReadDeviceVersionOfSelectedDevice(QAction* menuItem)
{
    const QTreeWidget* list = MainOnlineList();
    // With no list or no current row, the command ends silently.
    const QTreeWidgetItem* row = list ? list->currentItem() : nullptr;
    if (!row)
        return;
    const QString subNetText = SubItem(row, 0).trimmed();
    const QString deviceText = SubItem(row, 1).trimmed();
    if (!IsNumericOrNA(subNetText, true, 0, 254, true) || !IsNumericOrNA(deviceText, true, 0, 254, true))
        return;
    // Created after the checks, so a refused address never disables the item; it lasts until the
    // function returns, whichever way that happens.
    const TBusyMenuItem busy(menuItem);
    ReplyText.clear();   // a text left from an earlier read must not pass for this device's
    // A successful read with no text shows the time-out words; a failed read shows nothing from
    // here.
    if (ReadDeviceVersion(quint8(subNetText.toInt()), quint8(deviceText.toInt()), VersionContext))
        ShowMessageBox(ReplyText.isEmpty() ? BareTimeOutWords().trimmed() : ReplyText, QStringLiteral("version"));
}
