// The IR receiver page's dialogs, opened by window name and shown modally: the key-remark dialog and the
// key-mode dialog on the page shown, the control-target editor on the selected key. Each writes to the sensor
// itself and hands its result back through the window's links; until a dialog's family registers it, its
// button says that it is not available yet.

#include "devices/sensor/ultrasonic/unitsonicIRReceivePage.h"

#include "devices/sensor/area30/pages/unitSensorsHLogicKit.h"
#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "foundation/state/zanWayOfData.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The remark dialog lists the page's keys 1..8 and numbers them on the wire by the page.
constexpr bool KeysArePaged = true;

} // namespace

void TUltrasonicIRReceivePage::bitbtnEditKeyRemarkInReceiverClick()
{
    if (!CanModify() || !HasDevice() || cboPage->currentIndex() < 0)
        return;
    const TSensorsHBusy busy(host_, bitbtnEditKeyRemarkInReceiver);
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInReceiver->currentText().trimmed());
    RunFamilyDialog<IEditPanelKeyRemarkEntry>(
        EditPanelKeyRemarkFormName, host_.Window(), [&](IEditPanelKeyRemarkEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), device.Model, host_.DevSubNetID(),
                                                 host_.DevDeviceID(), QString(), KeyRemarkUltrasonic, KeysArePaged,
                                                 quint8(CurPage()), 0);
        });
}

QByteArray TUltrasonicIRReceivePage::PageKeyModesShown() const
{
    QByteArray modes;
    for (int row = 1; row <= UltrasonicKeysPerPage; ++row)
        modes.append(char(row < strgrdRemoterKey->RowCount() ? ModeOfRow(row) : 0));
    return modes;
}

void TUltrasonicIRReceivePage::bitbtnSetModeNewClick()
{
    if (!CanModify() || !HasDevice() || cboPage->currentIndex() < 0)
        return;
    const TWaitCursor hourglass;
    const TSensorsHBusy busy(host_, bitbtnSetModeNew);
    PageKeyModes = PageKeyModesShown();
    const TSensorsHDevice device = ParseSensorsHDevice(cboDeviceInReceiver->currentText().trimmed());
    // The dialog reads the page again through the window's link once it changed a mode.
    RunFamilyDialog<ISetModeNewEntry>(SetModeNewFormName, host_.Window(), [&](ISetModeNewEntry& dialog) {
        return dialog.ReceiveValueFrmSrcForm(host_.DevSubNetID(), host_.DevDeviceID(), quint8(CurPage()),
                                             host_.DevType(), device.Model);
    });
}

void TUltrasonicIRReceivePage::ShowKeyModeTexts(const QStringList& texts)
{
    for (int row = 1; row < strgrdRemoterKey->RowCount() && row <= texts.size(); ++row)
        strgrdRemoterKey->SetCells(ColMode, row, texts.at(row - 1));
}

void TUltrasonicIRReceivePage::bitbtnEditObjectInReceiverClick()
{
    const int key = SelectedKey();
    if (!CanModify() || !HasDevice() || key == 0 || cboPage->currentIndex() < 0)
        return;
    CurIRKeyNo = quint8(key);
    RunSensorsHAction(host_, bitbtnEditObjectInReceiver, [this] {
        TTargetEditorEntry entry = SensorsHTargetEditorEntry(host_);
        entry.Page = quint8(CurPage());
        entry.BlockNo = CurIRKeyNo;
        // The editor's selector of the key targets (its other use is the logic lists).
        entry.KeyNo = 1;
        entry.KeyModeText = strgrdRemoterKey->Cells(ColMode, CurIRKeyNo);
        OpenTargetEditor(host_.Window(), entry);
    });
}

// ---- What the remark dialog reads and gives back ---------------------------------------------------------------

std::vector<TRemoterKeyRow> TUltrasonicIRReceivePage::RemoterKeyRows() const
{
    std::vector<TRemoterKeyRow> rows;
    for (int row = 1; row < strgrdRemoterKey->RowCount(); ++row)
        rows.push_back({strgrdRemoterKey->Cells(ColKey, row), strgrdRemoterKey->Cells(ColRemark, row)});
    return rows;
}

void TUltrasonicIRReceivePage::SetRemoterKeyRemarks(const QStringList& remarks)
{
    for (int row = 1; row < strgrdRemoterKey->RowCount() && row <= remarks.size(); ++row)
        strgrdRemoterKey->SetCells(ColRemark, row, remarks.at(row - 1));
}

void TUltrasonicIRReceivePage::SetRemoterKeyRows(const std::vector<TRemoterKeyRow>& rows)
{
    for (int row = 1; row < strgrdRemoterKey->RowCount() && row <= int(rows.size()); ++row) {
        strgrdRemoterKey->SetCells(ColKey, row, rows[std::size_t(row - 1)].Key);
        strgrdRemoterKey->SetCells(ColRemark, row, rows[std::size_t(row - 1)].Remark);
    }
}
