/*
 * Turns two picked addresses, a panel's and a module's, into nine confirmed writes to the panel:
 * one for the modes of its keys, then one target record per key. The click handler checks both
 * addresses and the permission, then hands four address bytes to the run, which ends at the first
 * write that is not confirmed. The run and the close event share stopRequested_: a close can
 * arrive during a pause, and the flag is looked at before each key. The window is reused after
 * closing, so a new run has to clear the flag first.
 */
#include "devices/panel/dialogs/unitCopyDeviceConfig.h"

#include "comm/frames/zanKeyTargetRecord.h"
#include "comm/requests/zanReplyWait.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <optional>

namespace {

constexpr quint8 ModuleArea = 1;
constexpr int KeysSetUp = 8;   // also on panels with fewer keys: they ignore the keys they lack
constexpr quint8 SingleSwitchMode = 1;
constexpr quint8 SceneFunction = 85;
constexpr quint8 FirstScene = 1;
// One pause follows the mode write and one follows each of the eight key writes, so a full run
// spends 9 x 400 = 3600 ms pausing.
constexpr int PauseBetweenWritesMs = 400;

// Takes the first two parts of a list entry split at "-": an entry starting "1-25-" gives subnet 1
// and device 25. The range is checked before the casts because quint8(300) would quietly become 44
// and address another device. Empty text, as in a list with nothing chosen, gives no address.
std::optional<std::pair<quint8, quint8>> AddressOf(const QString& item)
{
    const auto subNetID = TextToInt(GetSubString(item, 1, QStringLiteral("-")));
    const auto deviceID = TextToInt(GetSubString(item, 2, QStringLiteral("-")));
    const auto isByte = [](const std::optional<int>& value) { return value && *value >= 0 && *value <= 255; };
    if (item.trimmed().isEmpty() || !isByte(subNetID) || !isByte(deviceID))
        return std::nullopt;
    return std::pair{quint8(*subNetID), quint8(*deviceID)};
}

} // namespace

TfrmCopyDeviceConfig::TfrmCopyDeviceConfig(QWidget* owner)
    : TZanFormOf<QDialog>(owner, CopyDeviceConfigFormName)
{
    grpObjDevice = NewControl<QGroupBox>("grpObjDevice", this);
    lblObjDevice = NewControl<QLabel>("lblObjDevice", grpObjDevice);
    cboObjDevice = NewControl<QComboBox>("cboObjDevice", grpObjDevice);
    grpQueDevice = NewControl<QGroupBox>("grpQueDevice", this);
    lblQueDevice = NewControl<QLabel>("lblQueDevice", grpQueDevice);
    cboQueDevice = NewControl<QComboBox>("cboQueDevice", grpQueDevice);
    bitbtnCopyDevice = NewControl<QPushButton>("bitbtnCopyDevice", this);
    bitbtnClose = NewCloseButton(this);
    LoadFormIcon(this, QStringLiteral("Panel1.ico"));
    CreateForm();
    Quietly([this] {
        FillDeviceComboWithRemark(cboObjDevice, true, DeviceArea::Panel, true);
        FillDeviceComboWithRemark(cboQueDevice, true, ModuleArea, true);
    });
    connect(bitbtnCopyDevice, &QPushButton::clicked, this, [this] { bitbtnCopyDeviceClick(); });
}

void TfrmCopyDeviceConfig::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmCopyDeviceConfig", "00000"));
    grpObjDevice->setTitle(GetLanguageText("frmCopyDeviceConfig", "00001"));
    lblObjDevice->setText(GetLanguageText("frmCopyDeviceConfig", "00002"));
    grpQueDevice->setTitle(GetLanguageText("frmCopyDeviceConfig", "00003"));
    lblQueDevice->setText(GetLanguageText("frmCopyDeviceConfig", "00004"));
    bitbtnCopyDevice->setText(GetLanguageText("frmCopyDeviceConfig", "00005"));
}

QString TfrmCopyDeviceConfig::ObjDeviceText() const
{
    return cboObjDevice->currentText();
}

void TfrmCopyDeviceConfig::closeEvent(QCloseEvent* event)
{
    // Hidden, not freed: a run that is waiting stops before its next write.
    stopRequested_ = true;
    TZanFormOf<QDialog>::closeEvent(event);
}

bool TfrmCopyDeviceConfig::bitbtnCopyDeviceClick()
{
    bool done = false;
    Quietly([&] {
        const auto panel = AddressOf(cboObjDevice->currentText());
        if (!panel) {
            ShowMessageBox(GetLanguageText("frmCopyDeviceConfig", "00006"), windowTitle());
            return;
        }
        const auto module = AddressOf(cboQueDevice->currentText());
        if (!module) {
            ShowMessageBox(GetLanguageText("frmCopyDeviceConfig", "00007"), windowTitle());
            return;
        }
        if (!MayModifyDevices(windowTitle()))
            return;
        // Both guards end with this block, so the cursor and the button also recover when the run
        // fails. The button has to stay off meanwhile, because events are handled during the
        // pauses and a second click would start a run inside the first.
        const TWaitCursor hourglass;
        const TDisabledWhile<QPushButton> off(bitbtnCopyDevice);
        // A close sets the flag and the hidden window keeps it. Without this reset the next run
        // would change the key modes and then stop before key 1.
        stopRequested_ = false;
        done = RunSetUp(panel->first, panel->second, module->first, module->second);
        if (done)
            ShowMessageBox(GetLanguageText("frmCopyDeviceConfig", "00008"), windowTitle());
    });
    return done;
}

// The mode write carries one byte for each of the eight keys and comes before the targets. A write
// that fails ends the run at once; nothing is rolled back, and starting again writes all keys
// afresh.
bool TfrmCopyDeviceConfig::RunSetUp(quint8 panelSubNetID, quint8 panelDeviceID, quint8 moduleSubNetID,
                                    quint8 moduleDeviceID)
{
    if (!ModifyPanelKeyMode(panelSubNetID, panelDeviceID, QByteArray(KeysSetUp, char(SingleSwitchMode))))
        return false;
    PauseOnWaitClock(PauseBetweenWritesMs);
    for (int key = 1; key <= KeysSetUp; ++key) {
        if (stopRequested_ || IsAppClosing)
            return false;
        TKeyTarget target;
        target.Key = quint8(key);
        target.FunIndex = 1;
        target.Type = SceneFunction;
        target.SubNetID = moduleSubNetID;
        target.DeviceID = moduleDeviceID;
        // The key number doubles as the first parameter: key 3 gets 3 and 1 as its parameters,
        // zone 3 and scene 1 of the module.
        target.FirstParameter = quint8(key);
        target.SecondParameter = FirstScene;
        if (!ModifyPanelKeyFunConfig(panelSubNetID, panelDeviceID, target))
            return false;
        PauseOnWaitClock(PauseBetweenWritesMs);
    }
    // A close during the last pause also answers false, so no success message appears for a window
    // that is already hidden.
    return !stopRequested_;
}

void RegisterCopyDeviceConfigWindow()
{
    RegisterFormFactory(CopyDeviceConfigFormName,
                        [](QWidget* owner) -> QWidget* { return new TfrmCopyDeviceConfig(owner); });
}
