/*
 * Builds the tab for a panel's music switch, current zone and audio target, and moves those values
 * between the controls and the panel. The panel's type splits nearly every path: zone panels work
 * through the shared table MusicZoneTargets, single-target panels through one record in
 * PanelOptionBuf. Entering or refreshing reads the panel and fills the controls, typing on a zone
 * panel goes straight into the table, and only the save button sends anything that changes the
 * panel. The flag targetsRead_ ties the two ends together: a save that finds it false reads the
 * table first, because it always writes the table as a whole.
 */
#include "devices/panel/pages/unitPanelMusicPage.h"

#include "devices/panel/protocol/zanPanelPageFrames.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

// Bounds both the list and the table index: zone 24 uses bytes 46 and 47 of MusicZoneTargets.
constexpr int MusicZones = 24;
constexpr quint16 SwitchKeptPanel = 87;   // its music switch is the panel's own
constexpr int SignInBytesCleared = 5;

// The zone the list shows (1..24), nothing when it shows none.
std::optional<int> ShownZone(const QComboBox* zones)
{
    // With no item selected the text is empty, which gives no number and so no zone.
    const std::optional<int> zone = TextToInt(zones->currentText().trimmed());
    // Callers compute table indexes from this number, so the range has to hold here: zone 0 would
    // give 2 * 0 - 2 = -2, which turns into a huge index once cast to std::size_t.
    if (!zone || *zone < 1 || *zone > MusicZones)
        return std::nullopt;
    return zone;
}

// Runs after a successful save of either kind of panel. It zeroes one byte more than the four that
// the single-target save fills.
void ClearSignInBase()
{
    std::fill_n(AirSignInBase.begin(), SignInBytesCleared, quint8(0));
}

} // namespace

TPanelMusicPage::TPanelMusicPage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "TabMusic")
{
    grpMusicDevice = NewControl<QGroupBox>("grpMusicDevice", this);
    lbSuBnetIDMusic = NewControl<QLabel>("lbSuBnetIDMusic", grpMusicDevice);
    lbSuBnetIDMusicValue = NewControl<QLabel>("lbSuBnetIDMusicValue", grpMusicDevice);
    lbDevIDMusic = NewControl<QLabel>("lbDevIDMusic", grpMusicDevice);
    lbDevIDMusicValue = NewControl<QLabel>("lbDevIDMusicValue", grpMusicDevice);
    lbModelMusic = NewControl<QLabel>("lbModelMusic", grpMusicDevice);
    lbModelMusicValue = NewControl<QLabel>("lbModelMusicValue", grpMusicDevice);
    lbRemarkMusic = NewControl<QLabel>("lbRemarkMusic", grpMusicDevice);
    lbRemarkMusicValue = NewControl<QLabel>("lbRemarkMusicValue", grpMusicDevice);
    grpMusicState = NewControl<QGroupBox>("grpMusicState", this);
    RbtnOpen = NewControl<QRadioButton>("RbtnOpen", grpMusicState);
    RbtnClose = NewControl<QRadioButton>("RbtnClose", grpMusicState);
    grpMusicTarget = NewControl<QGroupBox>("grpMusicTarget", this);
    lbZoonAddress = NewControl<QLabel>("lbZoonAddress", grpMusicTarget);
    cboZoonAddress = NewControl<QComboBox>("cboZoonAddress", grpMusicTarget);
    // The items run in order from 1, so index = zone - 1. ShowMusicInfo and the single-target save
    // convert by that rule, so an extra item at the top would shift their zones.
    for (int zone = 1; zone <= MusicZones; ++zone)
        cboZoonAddress->addItem(QString::number(zone));
    // Qt selects the first item added to an empty list; -1 takes that back, so that no zone counts
    // as shown before a read.
    cboZoonAddress->setCurrentIndex(-1);
    lbSubIDMusic = NewControl<QLabel>("lbSubIDMusic", grpMusicTarget);
    edtSubIDMusic = NewControl<QLineEdit>("edtSubIDMusic", grpMusicTarget);
    lbDevIDTargetMusic = NewControl<QLabel>("lbDevIDTargetMusic", grpMusicTarget);
    edtDevIDMusic = NewControl<QLineEdit>("edtDevIDMusic", grpMusicTarget);
    // Three characters are enough for 255; larger entries such as 999 are dealt with in
    // TargetBoxChange.
    for (QLineEdit* box : {edtSubIDMusic, edtDevIDMusic})
        box->setMaxLength(3);
    btnSaveForMusic = NewControl<QPushButton>("btnSaveForMusic", this);
    bitbtnCloseInMusic = NewCloseButton(host_.Window(), this, "bitbtnCloseInMusic");
    N2 = NewPopupMenuItem(this, pomnuMusic, "pomnuMusic", "N2");

    // Qt emits clicked for the user's clicks but not for setChecked, which is why SetSwitch runs
    // the rule itself.
    for (QRadioButton* button : {RbtnOpen, RbtnClose})
        connect(button, &QRadioButton::clicked, this, [this] { RbtnCloseClick(); });
    // The activated signal comes only from a choice by the user. Code that sets the index has to
    // call ShowZoneTarget itself, as ReadZoneMusic does.
    connect(cboZoonAddress, &QComboBox::activated, this, [this] { cboZoonAddressChange(); });
    // Unlike textChanged, textEdited stays quiet on setText. Filling the boxes from the table
    // therefore does not write back into it, and the "0" that TargetBoxChange puts in does not
    // call it again.
    connect(edtSubIDMusic, &QLineEdit::textEdited, this, [this] { edtSubIDMusicChange(); });
    connect(edtDevIDMusic, &QLineEdit::textEdited, this, [this] { edtDevIDMusicChange(); });
    connect(btnSaveForMusic, &QPushButton::clicked, this, [this] { btnSaveForMusicClick(); });
    connect(N2, &QAction::triggered, this, [this] { N2Click(); });
}

void TPanelMusicPage::SetCaptions()
{
    N2->setText(GetLanguageText("frmNewAirSet", "00058"));
}

void TPanelMusicPage::ApplyDeviceType(quint16 deviceType)
{
    // Disabled buttons can still be set from code, so type 87 goes on showing the switch it
    // reports.
    RbtnOpen->setEnabled(deviceType != SwitchKeptPanel);
    RbtnClose->setEnabled(deviceType != SwitchKeptPanel);
    // A panel chosen anew starts with its targets editable: the switch rule of an earlier panel is not its own
    // (and never comes back on type 87).
    for (QWidget* control : std::initializer_list<QWidget*>{cboZoonAddress, edtSubIDMusic, edtDevIDMusic})
        control->setEnabled(true);
}

// ---- Showing ------------------------------------------------------------------------------------------------------

void TPanelMusicPage::SetSwitch(bool open, bool close)
{
    // Both buttons may be off: exclusivity is lifted while they are set.
    for (QRadioButton* button : {RbtnOpen, RbtnClose})
        button->setAutoExclusive(false);
    // An auto-exclusive button that is the checked one refuses to be unchecked, so with
    // exclusivity on, SetSwitch(false, false) would leave one of them marked.
    RbtnOpen->setChecked(open);
    RbtnClose->setChecked(close);
    for (QRadioButton* button : {RbtnOpen, RbtnClose})
        button->setAutoExclusive(true);
    // setChecked emits no clicked signal, so the enabling of the targets is brought in line here.
    RbtnCloseClick();
}

void TPanelMusicPage::RbtnCloseClick()
{
    // On this type the targets stay editable whatever the switch shows, as ApplyDeviceType left
    // them.
    if (Type() == SwitchKeptPanel)
        return;
    // With neither button checked, as during a refresh, the controls keep the state they had.
    for (QWidget* control : std::initializer_list<QWidget*>{cboZoonAddress, edtSubIDMusic, edtDevIDMusic}) {
        if (RbtnClose->isChecked())
            control->setEnabled(false);
        else if (RbtnOpen->isChecked())
            control->setEnabled(true);
    }
}

void TPanelMusicPage::ShowZoneTarget()
{
    const std::optional<int> zone = ShownZone(cboZoonAddress);
    if (!zone) {
        edtSubIDMusic->clear();
        edtDevIDMusic->clear();
        return;
    }
    // Each zone has two bytes, sub-net first and device second: zone 1 is at 0 and 1, zone 5 at 8
    // and 9.
    edtSubIDMusic->setText(QString::number(MusicZoneTargets[std::size_t(2 * *zone - 2)]));
    edtDevIDMusic->setText(QString::number(MusicZoneTargets[std::size_t(2 * *zone - 1)]));
}

void TPanelMusicPage::Enter()
{
    const TPanelWindowState& state = host_.State();
    lbSuBnetIDMusicValue->setText(QString::number(state.PanelSubNetID));
    lbDevIDMusicValue->setText(QString::number(state.PanelDeviceID));
    lbModelMusicValue->setText(state.PanelModel);
    lbRemarkMusicValue->setText(host_.DeviceRemarkText());
    const QString dIndex = WorkingDIndexOfPanel(state);
    // The index goes into the window's shared state as well, even when it is empty.
    host_.State().PanelDIndex = dIndex;
    // Tested first, so a zone panel is read even if the working table has no row for it.
    if (IsZoneMusicPanel(Type())) {
        ReadZoneMusic();
    } else if (Type() == 88 || dIndex.isEmpty()) {
        // Emptying the sub-net label also blocks saving: btnSaveForMusicClick returns at once when
        // it is empty.
        for (QLabel* value : {lbSuBnetIDMusicValue, lbDevIDMusicValue, lbModelMusicValue, lbRemarkMusicValue})
            value->clear();
    } else {
        ShowMusicInfo();
    }
}

void TPanelMusicPage::ReadZoneMusic()
{
    const TPanelWindowState& state = host_.State();
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(host_);
    // Lowered before the first request, so that a read failing at either step leaves the table
    // marked as unread and the next save fetches it.
    targetsRead_ = false;
    if (!ReadMusicZoneState(state.PanelSubNetID, state.PanelDeviceID))
        return;
    // Only 1 means on; any other value is shown as off, so one of the two buttons is checked after
    // a successful read.
    const bool open = RecBuf[0] == 1;
    SetSwitch(open, !open);
    cboZoonAddress->setCurrentIndex(GetItemIndexIncboCtrl(cboZoonAddress, QString::number(RecBuf[1]), true, 0));
    // If this second read fails, the switch and zone just received stay on the page, but
    // targetsRead_ stays false.
    if (!ReadMusicZoneTargets(state.PanelSubNetID, state.PanelDeviceID))
        return;
    targetsRead_ = true;
    ShowZoneTarget();
}

bool TPanelMusicPage::ReadZoneTableIfUnread()
{
    const TPanelWindowState& state = host_.State();
    if (targetsRead_)
        return true;
    // Runs inside the save, which already holds the busy guard and the wait cursor.
    if (!ReadMusicZoneTargets(state.PanelSubNetID, state.PanelDeviceID))
        return false;
    // The read has just replaced the table, including what was typed for the shown zone, so both
    // boxes are applied again. With zone 3 shown and 1 and 20 typed, bytes 4 and 5 become 1 and
    // 20. An empty box changes nothing, and the panel's own byte stays.
    targetsRead_ = true;
    // What the installer typed for the shown zone stays his.
    TargetBoxChange(edtSubIDMusic, 0);
    TargetBoxChange(edtDevIDMusic, 1);
    return true;
}

void TPanelMusicPage::ShowMusicInfo()
{
    if (!IsSingleTargetMusicPanel(Type()))
        return;
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(host_);
    if (!ReadInfoOfMusicPanel(host_.State().PanelSubNetID, host_.State().PanelDeviceID))
        return;
    // The record holds the switch in byte 0, the sub-net in 1, the device in 2 and the zone in 3.
    // A switch value other than 0 or 1 leaves the buttons as they were.
    if (PanelOptionBuf[0] == 0) {
        SetSwitch(false, true);
        edtSubIDMusic->setEnabled(false);
        edtDevIDMusic->setEnabled(false);
    } else if (PanelOptionBuf[0] == 1) {
        SetSwitch(true, false);
    }
    // Zones count from 1 and items from 0: 7 selects index 6, while 0 or 25 selects nothing.
    cboZoonAddress->setCurrentIndex(PanelOptionBuf[3] >= 1 && PanelOptionBuf[3] <= MusicZones ? PanelOptionBuf[3] - 1 : -1);
    edtSubIDMusic->setText(QString::number(PanelOptionBuf[1]));
    edtDevIDMusic->setText(QString::number(PanelOptionBuf[2]));
}

void TPanelMusicPage::N2Click()
{
    if (host_.IsBusy())
        return;
    // Emptied before reading, so that a panel that does not answer leaves blanks instead of old
    // values that look current.
    SetSwitch(false, false);
    edtSubIDMusic->clear();
    edtDevIDMusic->clear();
    cboZoonAddress->setCurrentIndex(-1);
    if (IsZoneMusicPanel(Type()))
        ReadZoneMusic();
    else
        ShowMusicInfo();
}

// ---- Zone table -----------------------------------------------------------------------------------------------------

void TPanelMusicPage::cboZoonAddressChange()
{
    // A single-target panel has one target whatever its zone, so choosing a zone there leaves the
    // boxes alone.
    if (IsZoneMusicPanel(Type()))
        ShowZoneTarget();
}

void TPanelMusicPage::TargetBoxChange(QLineEdit* box, int offset)
{
    // Runs at every keystroke, so an empty box must be allowed while a number is being replaced.
    // The table keeps the last number: deleting "12" character by character stores 1, and the
    // empty box then leaves that 1.
    if (box->text().trimmed().isEmpty())
        return;
    // An entry out of range is replaced at once: "300" turns into "0", and 0 is what gets stored.
    if (!IsNumericOrNA(box->text().trimmed(), true, 0, 255, true))
        box->setText(QStringLiteral("0"));
    const std::optional<int> value = TextToInt(box->text().trimmed());
    const std::optional<int> zone = ShownZone(cboZoonAddress);
    // "N/A" or no zone shown: nothing to keep.
    if (!IsZoneMusicPanel(Type()) || !value || !zone)
        return;
    // The check above has held the number to 0..255, so the cast loses nothing. Zone 4 with offset
    // 1 gives index 2 * 4 - 2 + 1 = 7.
    MusicZoneTargets[std::size_t(2 * *zone - 2 + offset)] = quint8(*value);
}

void TPanelMusicPage::edtSubIDMusicChange()
{
    TargetBoxChange(edtSubIDMusic, 0);
}

void TPanelMusicPage::edtDevIDMusicChange()
{
    TargetBoxChange(edtDevIDMusic, 1);
}

// ---- Saving ---------------------------------------------------------------------------------------------------------

void TPanelMusicPage::btnSaveForMusicClick()
{
    // Tested from left to right, so the modify right is asked only when there is a panel to save
    // to and no exchange is running.
    if (lbSuBnetIDMusicValue->text().isEmpty() || host_.IsBusy() || !MayModifyDevices(host_.Caption()))
        return;
    const TPanelWindowState& state = host_.State();
    const TWaitCursor hourglass;
    btnSaveForMusic->setEnabled(false);
    {
        const TPanelHostBusy busy(host_);
        // With neither button checked the panel is sent 0, the same as off.
        const quint8 on = RbtnOpen->isChecked() ? 1 : 0;
        bool saved = false;
        // The state goes first and the table only after it succeeded, so saved is true only when
        // both did. A failure in between leaves the new state on the panel and brings no success
        // message.
        if (IsZoneMusicPanel(Type())) {
            // A zone list that shows nothing has no zone to send.
            if (const std::optional<int> zone = ShownZone(cboZoonAddress); zone && ReadZoneTableIfUnread())
                saved = ModifyMusicZoneState(state.PanelSubNetID, state.PanelDeviceID, on, quint8(*zone))
                        && ModifyMusicZoneTargets(state.PanelSubNetID, state.PanelDeviceID);
        } else {
            // Both boxes must hold a number or nothing is sent. Their range was already enforced
            // while typing, by TargetBoxChange.
            const std::optional<int> subNetID = TextToInt(edtSubIDMusic->text().trimmed());
            const std::optional<int> deviceID = TextToInt(edtDevIDMusic->text().trimmed());
            if (subNetID && deviceID) {
                AirSignInBase[0] = on;
                AirSignInBase[1] = quint8(*subNetID);
                AirSignInBase[2] = quint8(*deviceID);
                // The reverse of ShowMusicInfo: index 23 is sent as zone 24, and an empty list
                // (-1) as 0.
                AirSignInBase[3] = quint8(cboZoonAddress->currentIndex() + 1);
                saved = saveMusicPanel(state.PanelSubNetID, state.PanelDeviceID, AirSignInBase[0], AirSignInBase[1],
                                       AirSignInBase[2], AirSignInBase[3]);
            }
        }
        if (saved) {
            ShowMessageBox(GetLanguageText("frmAmmeter", "00030"));
            ClearSignInBase();
        }
    }
    // Comes after the inner block, so the window is no longer held busy by this save when the
    // button can be pressed again.
    btnSaveForMusic->setEnabled(true);
}
