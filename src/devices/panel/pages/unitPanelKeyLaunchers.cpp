// The key page's buttons that open the panel dialogs: key lock, close delay, combined keys, key relation, mutex
// (wired and wireless), IR functions, the panel test window, state and adjust-save. Each opens its dialog by
// window name (a name with no registered dialog opens nothing and shows "This window is not available."), handing
// it the page's way of data in the dialogs' coding; the reads a dialog needs first (mutex, close delay) must
// succeed or nothing is opened. Every dialog that can write asks the modify right first.

#include "devices/panel/pages/unitPanelKeyPage.h"

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/protocol/zanPanelCloseDelayPlan.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelPageFrames.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "devices/panel/dialogs/unitTestPanel.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/events/zanQuietly.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Each click handler goes through the same steps: check that the dialog may open, gather the
// panel's data, do the read the dialog depends on, then open it and pass the data to its entry
// interface in a callback. Some handlers take the address from the device box through ChosenPanel,
// others from the host's window state. Waits are wrapped in guards whose blocks end before the
// dialog opens, except where the dialog's own entry does the reading. The clock dialog is the one
// that is shown without blocking and outlives its handler. ConnectLaunchers ties the buttons and
// menu actions to the handlers.
constexpr quint16 MutexContext = 0;   // the mutex store keeps what every reply says, whoever asked

} // namespace

// The key selection is tested first, so without a selected key the modify right is not asked at
// all.
bool TPanelKeyPage::MayOpenWritingDialog()
{
    return IsKeySelected(false) && MayModifyDevices(host_.Caption());
}

// Empty when the box's text cannot be parsed as a panel; the handlers that use it then return
// without opening anything.
std::optional<TPanelDeviceText> TPanelKeyPage::ChosenPanel() const
{
    return ParsePanelDeviceText(cboDeviceInKey->currentText().trimmed());
}

void TPanelKeyPage::bitbtnEditKeyLockClick()
{
    Quietly([this] {
        if (!MayOpenWritingDialog())
            return;
        const auto panel = ChosenPanel();
        if (!panel)
            return;
        const TPanelWindowState& state = host_.State();
        RunFamilyDialog<IEditKeyLockEntry>(EditKeyLockFormName, host_.Window(), [&](IEditKeyLockEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOf(state.PanelWayOfData), panel->Model, panel->SubNetID,
                                                 panel->DeviceID, state.DeviceType, QString());
        });
    });
}

// PlanCloseDelay decides from the device type, the shown key and its mode whether a dialog opens,
// which value is read first and what DialogMode the dialog gets. Only the steps that break out of
// the switch reach the dialog; the others return from the handler.
void TPanelKeyPage::bitbtnEditCloseDelayClick()
{
    Quietly([this] {
        if (!MayModifyDevices(host_.Caption()))
            return;
        const TPanelWindowState& state = host_.State();
        const TCloseDelayPlan plan = PlanCloseDelay(state.DeviceType, ShownKeyNo(), ShownKeyModeID());
        switch (plan.Step) {
        case TCloseDelayStep::Nothing:
            return;
        case TCloseDelayStep::NotInMode2:
            ShowMessageBox(QStringLiteral("当前状态下不存在关闭延时!"), host_.Caption());
            return;
        case TCloseDelayStep::PanelDelay: {
            // Both guards belong to this case's block, so the hourglass and the busy state are
            // gone by the time the dialog opens.
            const TWaitCursor hourglass;
            const TPanelHostBusy busy(host_);
            if (!ReadPanelDelayClose(state.PanelSubNetID, state.PanelDeviceID))
                return;
            break;
        }
        case TCloseDelayStep::KeyDelay: {
            const TWaitCursor hourglass;
            const TPanelHostBusy busy(host_);
            // Cleared before the read, so a delay left from an earlier panel or key cannot pass
            // for this one's.
            PanelCloseDelayTenths = 0;
            // DialogMode serves twice here: as the key number in the request when the plan says
            // so, and later as the dialog's first argument. Otherwise the request goes out without
            // a key.
            const std::optional<quint8> key = plan.SendsKey ? std::optional<quint8>(plan.DialogMode) : std::nullopt;
            if (!ReadDoorPanelCloseDelay(state.PanelSubNetID, state.PanelDeviceID, key))
                return;
            break;
        }
        // This step needs no value from the panel in advance and goes straight to the dialog.
        case TCloseDelayStep::KeyList:
            break;
        }
        const QString dIndex = DialogDIndex(false);
        RunFamilyDialog<IEditPanelCloseDelayEntry>(
            EditPanelCloseDelayFormName, host_.Window(), [&](IEditPanelCloseDelayEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(plan.DialogMode, state.PanelModel, state.PanelSubNetID,
                                                     state.PanelDeviceID, state.PanelCurPage, state.PanelKeysPerPage,
                                                     dIndex);
            });
    });
}

void TPanelKeyPage::bitbtnEditAssembledClick()
{
    Quietly([this] {
        if (!MayModifyDevices(host_.Caption()))
            return;
        const TPanelWindowState& state = host_.State();
        // Kept so that the value after the dialog can be compared with it; an unchanged pattern
        // spares the reload of the key list.
        const quint8 before = PanelAssembledType;
        RunFamilyDialog<IEditPanelAssembledEntry>(
            EditPanelAssembledFormName, host_.Window(), [&](IEditPanelAssembledEntry& dialog) {
                // The dialog counts pages from 0 while the state counts from 1: page 3 is passed
                // as 2. The lower bound of 1 keeps page 0 from turning into -1, which would become
                // 255 as a byte.
                return dialog.ReceiveValueFrmSrcForm(DialogWayOf(state.PanelWayOfData), state.PanelModel,
                                                     state.PanelSubNetID, state.PanelDeviceID,
                                                     quint8(std::max<int>(state.PanelCurPage, 1) - 1), before,
                                                     QString());
            });
        // A new pattern joins other keys: the list is drawn again.
        if (PanelAssembledType != before)
            ReloadKeyList();
    });
}

// Shared by the key relation and the wired mutex dialogs: both implement the same entry interface
// and differ only in the window name. Checks and first reads are the caller's part.
void TPanelKeyPage::RunPageKeysDialog(const char* formName)
{
    const TPanelWindowState& state = host_.State();
    const QString dIndex = DialogDIndex(false);
    RunFamilyDialog<IEditPanelPageKeysEntry>(formName, host_.Window(), [&](IEditPanelPageKeysEntry& dialog) {
        return dialog.ReceiveValueFrmSrcForm(DialogWayOf(state.PanelWayOfData), state.PanelModel, state.PanelSubNetID,
                                             state.PanelDeviceID, dIndex, state.DeviceType, state.PanelKeysPerPage,
                                             state.PanelHasPagination, state.PanelCurPage);
    });
}

// True when the current page holds at least one key in mode 4 and at least one in mode 5; the two
// need not be neighbours. Looks at the rows of tmpKey, not at the panel.
bool TPanelKeyPage::PageHasCombinedKeyPair() const
{
    const TPanelWindowState& state = host_.State();
    // Pages count from 1: page 2 with 8 keys a page covers keys 9 to 16. Page 0 would give -7 to 0
    // and match no real key.
    const int first = (state.PanelCurPage - 1) * state.PanelKeysPerPage + 1;
    const int last = state.PanelKeysPerPage * state.PanelCurPage;
    const auto hasMode = [&](int mode) {
        return IsExsitData(QStringLiteral("select * from tmpKey where DIndex=? and KeyIndex>=? and KeyIndex<=? and "
                                          "RemodeAddrIndex=? and KeyModeID=?"),
                           {state.PanelDIndex.toInt(), first, last, state.PanelRemoteIndex, mode});
    };
    return hasMode(4) && hasMode(5);
}

void TPanelKeyPage::bitbtnEditRelationClick()
{
    Quietly([this] {
        if (!MayOpenWritingDialog())
            return;
        TPanelWindowState& state = host_.State();
        // Must come before the pair check, which works out its key range from the page. The value
        // stays in the window state and is also what the dialog receives.
        if (!state.PanelHasPagination)
            state.PanelCurPage = 1;
        if (!PageHasCombinedKeyPair()) {
            // The text marks its line breaks with %.
            ShowMessageBox(GetLanguageText("frmEditPanelKeyRelation", "04606").replace(QLatin1Char('%'), "\n"),
                           host_.Caption());
            return;
        }
        RunPageKeysDialog(EditPanelKeyRelationFormName);
    });
}

// True means the dialog may open: either the read succeeded or none was needed. The result goes to
// the mutex store and not back to the caller, so the read has to precede the dialog.
bool TPanelKeyPage::ReadMutexFirst(bool wireless)
{
    const TPanelWindowState& state = host_.State();
    // The database way shows the project's rows: nothing is read from the panel.
    if (state.PanelWayOfData != TWayOfData::Device)
        return true;
    // The guards end with this method, before the caller opens its dialog.
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(host_);
    return ReadPanelKeyMutex(state.PanelSubNetID, state.PanelDeviceID, MutexContext, wireless,
                             state.PanelRemoteIndex);
}

void TPanelKeyPage::btnMutexClick()
{
    Quietly([this] {
        if (!MayOpenWritingDialog())
            return;
        // Lives until the handler's end, so the button stays off during the read as well as the
        // dialog call.
        const TDisabledWhile off(btnMutex);
        if (!ReadMutexFirst(false))
            return;
        RunPageKeysDialog(EditPanelKeyMutexFormName);
    });
}

void TPanelKeyPage::btnMutexForWirelessClick()
{
    Quietly([this] {
        if (!MayOpenWritingDialog())
            return;
        const TDisabledWhile off(btnMutexForWireless);
        // The same preparation as for the wired mutex, but with the wireless form of the request.
        // The dialog has an entry interface of its own, so RunPageKeysDialog cannot serve it.
        if (!ReadMutexFirst(true))
            return;
        const TPanelWindowState& state = host_.State();
        const QString dIndex = DialogDIndex(false);
        RunFamilyDialog<IEditWirelessMutexEntry>(
            EditWirelessMutexFormName, host_.Window(), [&](IEditWirelessMutexEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(state.PanelModel, state.PanelSubNetID, state.PanelDeviceID,
                                                     dIndex, state.PanelRemoteIndex, state.PanelCurPage,
                                                     state.PanelKeysPerPage);
            });
    });
}

// The address and model come from the device box, whereas the way of data and the device type come
// from the window state.
void TPanelKeyPage::btnRemoteClick()
{
    Quietly([this] {
        if (!MayOpenWritingDialog())
            return;
        const auto panel = ChosenPanel();
        if (!panel)
            return;
        const TPanelWindowState& state = host_.State();
        RunFamilyDialog<INewRemoteEntry>(NewRemoteFormName, host_.Window(), [&](INewRemoteEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOf(state.PanelWayOfData), panel->Model, panel->SubNetID,
                                                 panel->DeviceID, state.DeviceType);
        });
    });
}

void TPanelKeyPage::btnClockClick()
{
    Quietly([this] {
        const auto panel = ChosenPanel();
        // The key number is the part of the label before the first "-": "12-..." gives 12. A label
        // without a number there ends the click, and so does one outside 0 to 255, since the key
        // is passed on as a byte.
        const std::optional<int> key = TextToInt(GetSubString(lblKeyValueInKey->text(), 1, QStringLiteral("-")));
        if (!panel || !key || *key < 0 || *key > 255)
            return;
        // Opened without a parent window. Until the release below, the local pointer owns the
        // dialog, so an early return also destroys it.
        auto [dialog, entry] = OpenFamilyDialog<IClocksettingEntry>(ClocksettingFormName, nullptr);
        if (!entry)
            return;
        {
            // The entry reads the key's alarm: the editor stays open until that wait has ended.
            const TPanelHostBusy busy(host_);
            // A failed read leaves the handler here, and the dialog is destroyed without having
            // been shown.
            if (!ReceiveIntoDialog(*dialog, *entry, [&](IClocksettingEntry& alarm) {
                    return alarm.ReceiveValueFrmSrcForm(panel->SubNetID, panel->DeviceID, panel->Model, quint8(*key),
                                                        host_.State().PanelCurPage);
                }))
                return;
        }
        // Not modal: the dialog frees itself when it is closed.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // Ownership passes from the local pointer to the dialog itself: without the release it
        // would be destroyed at the end of the handler, and without the delete-on-close attribute
        // it would never be freed.
        dialog.release()->show();
    });
}

// Asks only for a selected key, not for the modify right.
void TPanelKeyPage::btnTestPanelClick()
{
    Quietly([this] {
        if (!IsKeySelected(false))
            return;
        const auto panel = ChosenPanel();
        if (!panel)
            return;
        const quint16 type = host_.State().DeviceType;
        RunFamilyDialog<TfrmTestPanel>(TestPanelFormName, host_.Window(), [&](TfrmTestPanel& window) {
            // This call reports no result, so the callback returns true itself and the window
            // opens in any case.
            window.ReceiveValueFrmSrcForm(panel->SubNetID, panel->DeviceID, type);
            return true;
        });
    });
}

// Works on the panel and page of the window state, so neither a selected key nor a readable device
// box is required.
void TPanelKeyPage::popuSetStateClick()
{
    Quietly([this] {
        if (!MayModifyDevices(host_.Caption()))
            return;
        const TPanelWindowState& state = host_.State();
        const QString dIndex = DialogDIndex(false);
        RunFamilyDialog<ISetStateEntry>(SetStateFormName, host_.Window(), [&](ISetStateEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(state.PanelSubNetID, state.PanelDeviceID, 0, state.PanelCurPage,
                                                 state.PanelKeysPerPage, state.DeviceType, state.PanelModel, dIndex);
        });
    });
}

// Also reached from btnKeyLightingClick for the panel types that have no lighting path of their
// own there.
void TPanelKeyPage::popuAdjustSaveClick()
{
    Quietly([this] {
        if (!MayModifyDevices(host_.Caption()))
            return;
        const TPanelWindowState& state = host_.State();
        const QString dIndex = DialogDIndex(false);
        RunFamilyDialog<IAdjSaveEntry>(AdjSaveFormName, host_.Window(), [&](IAdjSaveEntry& dialog) {
            // The hourglass while the dialog reads the panel, not over the dialog once it is shown.
            const TWaitCursor hourglass;
            return dialog.ReceiveValueFrmSrcForm(state.PanelSubNetID, state.PanelDeviceID, state.PanelRemoteIndex,
                                                 state.PanelCurPage, state.PanelKeysPerPage, state.DeviceType,
                                                 state.PanelModel, dIndex);
        });
    });
}

void TPanelKeyPage::btnKeyLightingClick()
{
    // Ends the click while another wait is running, before either path below can start a second
    // exchange with the panel.
    if (host_.IsBusy())
        return;
    const quint16 type = host_.State().DeviceType;
    // These four types take the host's doorbell settings read; any other type falls back to the
    // adjust-save dialog, which asks the modify right itself.
    if (!IsPanelTypeOf(type, {3054, 3056, 3059, 3061})) {
        popuAdjustSaveClick();
        return;
    }
    const std::optional<TPanelDeviceText> device = ParsePanelDeviceText(cboDeviceInKey->currentText());
    if (!device)
        return;
    // The hourglass and the disabled button last until the host's read has returned.
    const TWaitCursor hourglass;
    const TDisabledWhile<QPushButton> disabled(btnKeyLighting);
    host_.ReadDoorbellSettings(device->SubNetID, device->DeviceID, type);
}

// The buttons and actions must exist before this runs, and it must run only once: a second call
// would connect them again, and one click would then run its handler twice. With the page as
// context object, Qt drops the connections when the page is destroyed.
void TPanelKeyPage::ConnectLaunchers()
{
    connect(bitbtnEditKeyLock, &QPushButton::clicked, this, [this] { bitbtnEditKeyLockClick(); });
    connect(bitbtnEditCloseDelay, &QPushButton::clicked, this, [this] { bitbtnEditCloseDelayClick(); });
    connect(bitbtnEditAssembled, &QPushButton::clicked, this, [this] { bitbtnEditAssembledClick(); });
    connect(bitbtnEditRelation, &QPushButton::clicked, this, [this] { bitbtnEditRelationClick(); });
    connect(btnMutex, &QPushButton::clicked, this, [this] { btnMutexClick(); });
    connect(btnMutexForWireless, &QPushButton::clicked, this, [this] { btnMutexForWirelessClick(); });
    connect(btnRemote, &QPushButton::clicked, this, [this] { btnRemoteClick(); });
    connect(btnClock, &QPushButton::clicked, this, [this] { btnClockClick(); });
    connect(btnTestPanel, &QPushButton::clicked, this, [this] { btnTestPanelClick(); });
    connect(popuSetState, &QAction::triggered, this, [this] { popuSetStateClick(); });
    connect(popuAdjustSave, &QAction::triggered, this, [this] { popuAdjustSaveClick(); });
    connect(btnKeyLighting, &QPushButton::clicked, this, [this] { btnKeyLightingClick(); });
}
