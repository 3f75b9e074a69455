// The device page's own writes: the LED levels, and the address change in the project (the database way). Each
// asks the modify right first and keeps the window busy while it waits for the panel.

#include "devices/panel/pages/unitPanelDevicePage.h"
#include "devices/panel/pages/unitPanelDevicePageKit.h"

#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanWaitCursor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

// ---- LED levels -------------------------------------------------------------------------------------------------

void TPanelDevicePage::scrbarLevelChange()
{
    panRedLevel->setText(QString::number(scrbarRedLevel->value()));
    panGreenLevel->setText(QString::number(scrbarGreenLevel->value()));
    // Set even without the modify right; only the button below depends on that right.
    levelsEdited_ = true;
    if (CanModify())
        bitbtnModifyLEDLevel->setEnabled(true);
}

// Takes both levels from the bars and saves them by the window's way of data: to the panel and
// then its tmpDevice row, or to the tblDevice row alone. The edit flag and the button are cleared
// only on success.
void TPanelDevicePage::bitbtnModifyLEDLevelClick()
{
    try {
        if (!MayWrite() || !IsDeviceChosen())
            return;
        // Both objects last to the end of the try block, so the early returns below and an
        // exception release them too.
        const TWaitCursor hourglass;
        const TPanelHostBusy busy(host_);
        const TPanelWindowState& state = host_.State();
        // The cast keeps the low eight bits, so the bars must stay within 0-255: a position of 256
        // would become 0.
        const quint8 red = quint8(scrbarRedLevel->value());
        const quint8 green = quint8(scrbarGreenLevel->value());
        if (state.PanelWayOfData == TWayOfData::Device) {
            QString dIndex;
            GetSearchResultFrmDB(QStringLiteral("select DIndex from tmpDevice where SubNetID=? and DeviceID=?"),
                                 QStringLiteral("DIndex"), QString(), dIndex,
                                 {state.PanelSubNetID, state.PanelDeviceID});
            // The key lock travels in the same request as the levels, so the stored value is sent
            // along with them. It stays 0 when the type has no key lock or the panel has no
            // tmpDevice row.
            quint8 keyLock = 0;
            if (DeviceTypeIsHasKeyLock(state.DeviceType) && !dIndex.isEmpty())
                keyLock = GetByteFrmSQL(QStringLiteral("select KeyLock from tmpDevice where DIndex=?"),
                                        QStringLiteral("KeyLock"), {dIndex.toInt()});
            // On failure the working row is left as it was and the edit stays pending, so the user
            // can save again.
            if (!ModifyPanelLEDLevel(state.PanelSubNetID, state.PanelDeviceID, red, green, keyLock, {1, 1, 1, 1}))
                return;
            // The row is written only after the panel took the levels; IsHadUpdatedLevel=1 marks
            // them as known, so they need not be read again.
            if (!dIndex.isEmpty())
                ExecSQL(QStringLiteral("update tmpDevice set QtyRedLevel=?, QtyGreenLevel=?, IsHadUpdatedLevel=1"
                                       " where DIndex=?"),
                        {red, green, dIndex.toInt()});
            levelsEdited_ = false;
            bitbtnModifyLEDLevel->setEnabled(false);
            return;
        }
        QString dIndex;
        GetDIndexFrmSubNetIDAndDeviceID(state.PanelSubNetID, state.PanelDeviceID, dIndex);
        if (!dIndex.isEmpty()
            && ExecSQL(QStringLiteral("update tblDevice set QtyRedLevel=?, QtyGreenLevel=? where DIndex=?"),
                       {red, green, dIndex.toInt()})) {
            levelsEdited_ = false;
            bitbtnModifyLEDLevel->setEnabled(false);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, ErrorTag("bitbtnModifyLEDLevelClick"));
    }
}

// ---- MAC and address ------------------------------------------------------------------------------------------

void TPanelDevicePage::maskeditMACChange()
{
    bitbtnModifyMAC->setEnabled(false);
}

void TPanelDevicePage::DeviceMoved(TDeviceAddress, TDeviceAddress to, const QString& model)
{
    // The text the list returns is also stored as the window's device text, so both name the panel
    // identically.
    const QString item = ShowMovedInList(to, model);
    // A reference, so the assignments change the host's own state; the LED save above takes its
    // target address from there.
    TPanelWindowState& state = host_.State();
    state.PanelSubNetID = to.SubNetID;
    state.PanelDeviceID = to.DeviceID;
    state.PanelDeviceText = item;
}
