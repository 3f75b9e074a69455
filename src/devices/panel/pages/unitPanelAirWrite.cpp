// The HVAC page writes each block back, opens its dialogs, re-reads the page and forgets the panel when the
// window closes. Every write asks the modify right and keeps the window busy while it waits.

#include "devices/panel/pages/unitPanelAirPage.h"

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/protocol/zanPanelAirRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

namespace {

quint8 Flag(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

// Opens a dialog that may write (by window name: until it exists the user is told so), shows it modally and
// tells whether it saved.
template <typename TEntry, typename TReceive>
bool RunSavingDialog(const char* formName, QWidget* owner, TReceive&& receive)
{
    // The dialog is held until the function returns, so the entry can still be asked after exec
    // has ended. A dialog that did not open, or whose receive step failed, counts as not saved.
    auto [dialog, entry] = OpenFamilyDialog<TEntry>(formName, owner);
    if (!entry || !ReceiveIntoDialog(*dialog, *entry, std::forward<TReceive>(receive)))
        return false;
    dialog->exec();
    return entry->IsHadSaved();
}

} // namespace

// The subnet label serves as the sign that a panel is chosen: while it is empty the user gets a
// message and the caller stops.
bool TPanelAirPage::IsAirPageDeviceSelected()
{
    if (!lblCurSubNetIDValue->text().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmPanel", "00296"), host_.Caption());
    return false;
}

// The selection is tested first, so without a panel the modify right is not asked for.
bool TPanelAirPage::MayWrite()
{
    return IsAirPageDeviceSelected() && MayModifyDevices(host_.Caption());
}

// The common frame of the page's writes: it checks the right, keeps the window busy and the button
// disabled while write runs, and reports success. The callable is run before the method returns,
// so it may capture the caller's locals by reference. A write that returns false brings no message
// from here.
template <typename TWrite>
void TPanelAirPage::RunWrite(QPushButton* button, TWrite&& write)
{
    Quietly([&] {
        if (!MayWrite())
            return;
        const TWaitCursor hourglass;
        const TPanelHostBusy busy(host_);
        // The button may be destroyed while the write waits for the panel; after that neither it
        // nor a message may be touched.
        const QPointer<QPushButton> alive(button);
        button->setEnabled(false);
        const bool saved = write();
        if (!alive)
            return;
        button->setEnabled(true);
        if (saved)
            ShowMessageBox(GetLanguageText("frmAmmeter", "00030"), QString());
    });
}

// Copies the controls into the shared base block, sends it and reads the page again.
void TPanelAirPage::btnSignINBaseClick()
{
    // Kept outside the lambda because the page is read again after RunWrite has returned, when its
    // busy guard has ended.
    bool saved = false;
    // The voice panels' HVAC switch is the panel's own, shown and not set here: it goes back as the panel holds it,
    // read first when the page's read did not bring it.
    const bool panelsOwnSwitch = !chAirStateInBase->isEnabled();
    RunWrite(btnSignINBase, [&] {
        const TPanelWindowState& state = host_.State();
        // This read must come before the bytes below are filled: it refills AirSignInBase and
        // would otherwise overwrite what the user typed.
        if (panelsOwnSwitch && !baseRead_) {
            if (!ReadSignINBase(state.PanelSubNetID, state.PanelDeviceID))
                return false;
            baseRead_ = true;
            // The box is set from the panel's byte so that the common line below puts the same
            // value back.
            chAirStateInBase->setChecked(AirSignInBase[0] == 1);
        }
        AirSignInBase[0] = Flag(chAirStateInBase);
        AirSignInBase[1] = ShownByte(editSubNetID->text());
        AirSignInBase[2] = ShownByte(editDeviceID->text());
        AirSignInBase[3] = quint8(TbTem->value());
        // On other types bytes 4 and 5 are left as they are; byte 4 is also the mark ReadAirPage
        // tests.
        if (IsPanelTypeOf(state.DeviceType, {86, 87, 88, 149})) {
            AirSignInBase[4] = ShownByte(edtACNo->text());
            // No selection is index -1, which as a byte would be 255; it is sent as 0 instead.
            AirSignInBase[5] = quint8(std::max(cbocontrolType->currentIndex(), 0));
        }
        // The call gets no values of its own, so the shared block must be complete by now.
        saved = ModifySignINBase(state.PanelSubNetID, state.PanelDeviceID, state.DeviceType);
        return saved;
    });
    if (saved)
        popMenuReClick();
}

void TPanelAirPage::btnSignINModeClick()
{
    // An empty text also stands for index -1, which must not reach the packing of mode and wind
    // below. The wind speed is tested next for the same reason.
    if (!IsAirPageDeviceSelected() || cboAirMode->currentText().isEmpty())
        return;
    if (cboWindSpeed->currentText().isEmpty()) {
        ShowMessageBox(QString(), host_.Caption());
        return;
    }
    bool saved = false;
    RunWrite(btnSignINMode, [&] {
        const TPanelWindowState& state = host_.State();
        // In the fixed-speed mode the combo does not count and the wind position held from the
        // panel is kept: with 0x21 held and the fourth mode chosen, 0x31 is sent.
        const bool fixedSpeed = cboAirMode->currentText() == ModeNote(ModeOfFixedSpeed);
        const int wind = fixedSpeed ? (AirSignInMode[2] & 0x0F) : cboWindSpeed->currentIndex();
        // The order sent is not the order read: heating goes out as byte 4 and is read from byte
        // 5, and automatic, drying and the wind flag go out as 5, 6 and 7 and are read from 7, 8
        // and 9. Bytes a type does not have stay 0.
        std::array<quint8, 8> values{};
        values[0] = Flag(chkAirOnOff);
        values[1] = ShownByte(lblCoolTEM->text());
        // The mode takes the high half and the wind the low half: positions 2 and 1 give 33, which
        // is 0x21 and which ReadAirPage splits again.
        values[2] = quint8(cboAirMode->currentIndex() * 16 + (wind & 0x0F));
        values[3] = Flag(chkLocal);
        values[4] = ShownByte(lblHeatTEM->text());
        values[5] = IsNewAirModel(state.DeviceType) ? quint8(BarAuto->value()) : 0;
        if (IsLongHVACPanel(state.DeviceType)) {
            values[6] = quint8(barDry->value());
            values[7] = Flag(chbWind);
        }
        saved = SaveAirSetTem(state.PanelSubNetID, state.PanelDeviceID, values, state.DeviceType);
        return saved;
    });
    if (saved)
        popMenuReClick();
}

// Puts the typed values into the shared board block and sends them from there. Byte 3, the read
// mark, is not changed here.
void TPanelAirPage::btnSaveBoradClick()
{
    RunWrite(btnSaveBorad, [&] {
        AirBoardInfo[0] = Flag(cbBoradFun);
        AirBoardInfo[1] = ShownByte(editBoradSubNetID->text());
        AirBoardInfo[2] = ShownByte(editBroadDeviceID->text());
        return SaveBroadAirInfo(host_.State().PanelSubNetID, host_.State().PanelDeviceID, AirBoardInfo[0],
                                AirBoardInfo[1], AirBoardInfo[2]);
    });
}

void TPanelAirPage::btnConnSaveInfoClick()
{
    const std::optional<int> number = TextToInt(cbMoreNo->currentText().trimmed());
    // Checked before the write starts, so that the index below stays inside AirConnStates; the
    // blank entry ends here without a message.
    if (!number || *number < 1 || *number > AirConnStateCount)
        return;
    RunWrite(btnConnSaveInfo, [&] {
        TAirConnState& record = AirConnStates[std::size_t(*number - 1)];
        // The entry carries its own number, counted from 1, while its place in the array counts
        // from 0.
        record[0] = quint8(*number);
        record[1] = Flag(chConnState);
        record[2] = ShownByte(editConnSubNetID->text());
        record[3] = ShownByte(editConnDeviceID->text());
        return SaveAirSetConn(host_.State().PanelSubNetID, host_.State().PanelDeviceID, record[0], record[1],
                              record[2], record[3]);
    });
}

// Sends AirConnSetting and not the state of chRouteState, so that variable must be up to date
// before the click.
void TPanelAirPage::btnSaveClick()
{
    RunWrite(btnSave, [&] {
        return SaveAirRouteState(host_.State().PanelSubNetID, host_.State().PanelDeviceID, AirConnSetting);
    });
}

void TPanelAirPage::btnsavesetClick()
{
    RunWrite(btnsaveset, [&] {
        // The remote flag counts just while its box is enabled. With both boxes ticked the value
        // is 0x11, and with the run mode alone 0x10.
        quint8 value = chbRemoteControl->isEnabled() && chbRemoteControl->isChecked() ? 1 : 0;
        if (chbRunMode->isChecked())
            value += 0x10;
        return SetAirIRAutoControl(host_.State().PanelSubNetID, host_.State().PanelDeviceID, value);
    });
}

// ---- Objects and dialogs ----------------------------------------------------------------------------------------

void TPanelAirPage::cboAirTypeChange()
{
    // Disables the type list, the object button and the grid while the objects are read, so that
    // no second type can be chosen in between.
    const QPointer<QWidget> alive(this);
    for (QWidget* control : std::initializer_list<QWidget*>{cboAirType, btnReadObjInfo, strgrd})
        control->setEnabled(false);
    Quietly([this] {
        if (cboAirType->currentIndex() < 0)
            return;
        // The list counts from 0 and the types from 1. The value is kept in a shared variable
        // because the object dialog and the read after it use it too.
        PanelAirObjType = quint8(cboAirType->currentIndex() + 1);
        ReadAirObjsOfType(PanelAirObjType);
    });
    if (!alive)
        return;
    // Stands after the guarded block, so the controls come back even when that block left early
    // without a selection.
    for (QWidget* control : std::initializer_list<QWidget*>{cboAirType, btnReadObjInfo, strgrd})
        control->setEnabled(true);
}

void TPanelAirPage::btnReadObjInfoClick()
{
    Quietly([this] {
        if (!IsAirPageDeviceSelected())
            return;
        if (cboAirType->currentIndex() < 0) {
            ShowMessageBox(GetLanguageText("frmNewAirSet", "00081"), host_.Caption());
            return;
        }
        if (!MayModifyDevices(host_.Caption()))
            return;
        const TPanelWindowState& state = host_.State();
        const TWaitCursor hourglass;
        const TPanelHostBusy busy(host_);
        const QPointer<QPushButton> alive(btnReadObjInfo);
        btnReadObjInfo->setEnabled(false);
        const bool saved = RunSavingDialog<IAirObjInfoEntry>(
            AirObjInfoFormName, host_.Window(), [&](IAirObjInfoEntry& dialog) {
                // The source is set before the dialog receives its values, so it is in place if
                // the dialog needs objects straight away. The callback lets it read through this
                // page into its own grid and gauge.
                dialog.SetObjectSource({state.PanelDIndex, quint8(UnitText() == QStringLiteral("F") ? 1 : 0),
                                        [this](quint8 type, TZanStringGrid* grid, TGauge* gauge) {
                                            ReadAirObjsOfType(type, grid, gauge);
                                        }});
                return dialog.ReceiveValueFrmSrcForm(state.PanelSubNetID, state.PanelDeviceID, strgrd->Row(),
                                                     state.DeviceType, PanelAirObjType);
            });
        if (!alive)
            return;
        btnReadObjInfo->setEnabled(true);
        // While tmpAirObjInfo still has rows of this type, this redraws the grid from the table
        // and sends no request.
        if (saved)
            ReadAirObjsOfType(PanelAirObjType);
    });
}

void TPanelAirPage::btnAirOptionClick()
{
    Quietly([this] {
        if (!IsAirPageDeviceSelected() || !MayModifyDevices(host_.Caption()))
            return;
        const TPanelWindowState& state = host_.State();
        const QPointer<QPushButton> alive(btnAirOption);
        btnAirOption->setEnabled(false);
        const TPanelHostBusy busy(host_);
        const bool saved = RunSavingDialog<IAirOptionFor75Entry>(
            AirOptionFor75FormName, host_.Window(), [&](IAirOptionFor75Entry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(state.PanelSubNetID, state.PanelDeviceID, state.DeviceType);
            });
        if (!alive)
            return;
        btnAirOption->setEnabled(true);
        // The whole page is read again and not one block, so the bar ranges are set anew along
        // with the values.
        if (saved)
            popMenuReClick();
    });
}

void TPanelAirPage::btnReadACBmpClick()
{
    // The modify right is not asked for and the page is not read again afterwards, unlike in
    // btnAirOptionClick.
    Quietly([this] {
        if (!IsAirPageDeviceSelected())
            return;
        const TPanelWindowState& state = host_.State();
        const QPointer<QPushButton> alive(btnReadACBmp);
        btnReadACBmp->setEnabled(false);
        RunFamilyDialog<IAirControlBmpFor75Entry>(
            AirControlBmpFor75FormName, host_.Window(), [&](IAirControlBmpFor75Entry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(state.PanelSubNetID, state.PanelDeviceID, state.DeviceType);
            });
        if (alive)
            btnReadACBmp->setEnabled(true);
    });
}

void TPanelAirPage::Button1Click()
{
    Quietly([this] {
        const TPanelWindowState& state = host_.State();
        RunFamilyDialog<INewRemoteEntry>(NewRemoteFormName, host_.Window(), [&](INewRemoteEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(0, state.PanelModel, state.PanelSubNetID, state.PanelDeviceID,
                                                 state.DeviceType);
        });
    });
}

// ---- Re-read and closing ----------------------------------------------------------------------------------------

namespace {

// An index limits the deletion to one panel; without one the objects of all panels go.
void ClearTmpAirObjInfo(const QString& dIndex)
{
    if (dIndex.isEmpty())
        ExecSQL(QStringLiteral("delete from tmpAirObjInfo"));
    else
        ExecSQL(QStringLiteral("delete from tmpAirObjInfo where DIndex=?"), {dIndex});
}

// Zeroes the three bytes ReadAirPage tests before it asks for a block. The other bytes keep their
// values until the next read.
void ResetAirBaseReadFlags()
{
    AirSignInBase[4] = 0;
    AirSignInMode[5] = 0;
    AirBoardInfo[3] = 0;
}

// The connection entries 1 to 4 are read again; 5 to 8 keep what was read.
void ResetAirReadFlags()
{
    ResetAirBaseReadFlags();
    // Byte 4 is the mark ShowAirConnState tests, and n counts from 0, so index 3 is entry 4.
    for (int n = 0; n < 4; ++n)
        AirConnStates[std::size_t(n)][4] = 0;
}

} // namespace

// Gives code outside this file a way to force a new read of the base, mode and board blocks. The
// marks of the connection entries stay.
void ForgetAirPageReadMarks()
{
    ResetAirBaseReadFlags();
}

// Forgets what is held for the panel and reads the page again. The stored objects and the marks
// must go first, or the reads would find them and show the old values without asking the panel.
void TPanelAirPage::popMenuReClick()
{
    Quietly([this] {
        const QPointer<QWidget> alive(this);
        ClearTmpAirObjInfo(host_.State().PanelDIndex);
        ClearGridCells(strgrd);
        ResetAirReadFlags();
        ClearAirBaseCtrls();
        ReadAirPage();
        // With the HVAC switch off, the connection entry and the objects are not read.
        if (!alive || !chAirStateInBase->isChecked())
            return;
        ShowAirConnState();
        if (alive && cboAirType->currentIndex() >= 0) {
            // The type is taken from the list again, and since its stored rows were deleted above,
            // the objects come from the panel.
            PanelAirObjType = quint8(cboAirType->currentIndex() + 1);
            ReadAirObjsOfType(PanelAirObjType);
        }
    });
}

// Drops what was held for the panel when the window closes, so that the next opening reads the
// base, mode and board blocks anew.
void TPanelAirPage::FormCloseQuery()
{
    ClearTmpAirObjInfo(host_.State().PanelDIndex);
    // This table and the next are emptied completely, whereas the objects above are deleted for
    // the current panel if it has an index.
    ExecSQL(QStringLiteral("delete from tmpKeyFun"));
    ExecSQL(QStringLiteral("delete from tmpKey"));
    host_.State().ConnPicFiles.fill(QString());
    ResetAirBaseReadFlags();
}
