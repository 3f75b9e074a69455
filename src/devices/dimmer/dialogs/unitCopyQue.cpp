/*
 * Writes a ready-made set of scenes and channel settings to one module chosen from a list of relay
 * and dimmer modules. The button handler takes the address from the chosen text, looks up the
 * device type, puts the channels into zone 1 and then follows the relay or the dimmer path. Both
 * paths write the scenes of StandardScenes first, and the dimmer path may end with a sequence
 * whose steps name those scenes, so the order matters. The first request that fails ends the run,
 * and nothing already written is undone.
 */
#include "devices/dimmer/dialogs/unitCopyQue.h"

#include "devices/dimmer/protocol/unitRecQueSeries.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueScene.h"
#include "devices/dimmer/protocol/zanChannelRequests.h"
#include "devices/dimmer/protocol/zanQueRequests.h"
#include "comm/requests/zanDeviceRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace {

// The dimmer type that keeps no sequences: its set ends after the maximum levels.
constexpr quint16 NoSequenceDimmer = 17;
// Serves both as the zone number in the requests and as the byte filled into the channel table
// that assigns the channels to it.
constexpr quint8 Zone1 = 1;
constexpr quint8 Sequence1 = 1;
constexpr quint8 RunThroughMode = 2;
// The status read whose answer gives the dialog the number of zone 1's sequences.
constexpr quint16 SeriesOfZone1Context = 148;
constexpr quint8 On = 100;
constexpr quint8 Off = 0;
// Run time of a one-channel scene and also of the sequence step that names it; sharing the
// constant keeps the two equal.
constexpr quint8 StepSeconds = 1;
constexpr quint8 LastStepSeconds = 3;
// First byte of a limit table: it tells ModifyChnsLimit whether the channel bytes after it are low
// or high limits.
constexpr quint8 LowLimits = 0;
constexpr quint8 HighLimits = 1;
// The relay modules' turn-on delay of channel k: k times this.
constexpr int TurnOnDelayStep = 10;

QByteArray Filled(int channels, quint8 value)
{
    return QByteArray(channels, char(value));
}

} // namespace

// For a dimmer with three channels the levels are 0,0,0 for scene 0, then 100,0,0 and 0,100,0 and
// 0,0,100 for scenes 1 to 3, and 100,100,100 for scene 4. WriteSequence relies on this numbering,
// because its step k names scene k.
std::vector<TStandardScene> StandardScenes(bool relay, int channels)
{
    std::vector<TStandardScene> scenes{{0, Filled(channels, Off), 0}};
    if (relay) {
        scenes.push_back({1, Filled(channels, On), 0});
        return scenes;
    }
    for (int k = 1; k <= channels; ++k) {
        QByteArray levels = Filled(channels, Off);
        // Scene numbers count from 1 here but bytes from 0, so scene 3 raises byte 2.
        levels[k - 1] = char(On);
        scenes.push_back({quint16(k), levels, StepSeconds});
    }
    scenes.push_back({quint16(channels + 1), Filled(channels, On), LastStepSeconds});
    return scenes;
}

TfrmCopyQue::TfrmCopyQue(QWidget* owner) : TZanFormOf<QDialog>(owner, QString::fromLatin1(CopyQueFormName))
{
    GroupBox2 = NewControl<QGroupBox>("GroupBox2", this);
    Label2 = NewControl<QLabel>("Label2", GroupBox2);
    cboObjDevice = NewControl<QComboBox>("cboObjDevice", GroupBox2);
    BitBtn1 = NewDialogButton("BitBtn1", this);
    bitbtnClose = NewDialogButton("bitbtnClose", this);
    CreateForm(false);
    // The relay modules first, the dimmer modules after them.
    QComboBox dimmers;
    FillDeviceComboWithRemark(cboObjDevice, true, DeviceArea::Relay, true);
    FillDeviceComboWithRemark(&dimmers, true, DeviceArea::Dimmer, true);
    // Only the texts are carried over from the scratch list: BitBtn1Click reads the target's
    // address out of the item text and needs no item data.
    for (int i = 0; i < dimmers.count(); ++i)
        cboObjDevice->addItem(dimmers.itemText(i));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(bitbtnClose, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmCopyQue::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmCopyQue", "00001"));
}

void TfrmCopyQue::showEvent(QShowEvent* event)
{
    // Closing only hides the window: the menu shows the same one again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    TZanFormOf<QDialog>::showEvent(event);
}

void TfrmCopyQue::BitBtn1Click()
{
    // The button stays disabled while a copy runs, so a call that arrives meanwhile ends here.
    if (!BitBtn1->isEnabled() || !MayModifyDevices(windowTitle()))
        return;
    bool copied = false;
    {
        // Lives only to the end of this block, so it is gone before the success message opens.
        const TWaitCursor hourglass;
        BitBtn1->setEnabled(false);
        try {
            if (cboObjDevice->count() == 0 || cboObjDevice->currentIndex() < 0) {
                ShowMessageBox(GetLanguageText("frmCopyQue", "00002"), windowTitle());
            } else {
                const QString item = cboObjDevice->currentText();
                // The first two parts between hyphens are the address: an item starting with 1-15-
                // gives subnet 1 and device 15. A part that is not a number becomes 0.
                const quint8 subNetID = quint8(GetSubString(item, 1, QStringLiteral("-")).trimmed().toUInt());
                const quint8 deviceID = quint8(GetSubString(item, 2, QStringLiteral("-")).trimmed().toUInt());
                QString model;
                GetSearchResultFrmDB(QStringLiteral("select Model from tmpDevice where SubNetID=? and DeviceID=?"),
                                     QStringLiteral("Model"), QString(), model, {subNetID, deviceID});
                // The type by the working row, so the area and channel count do not depend on the language of
                // the model's name.
                const quint16 deviceType = GetDeviceTypeFrmModel(model, subNetID, deviceID, true);
                const quint8 area = GetDeviceAreaFrmDeviceType(deviceType);
                const int channels = GetMaxValueFrmDeviceType(deviceType);
                // The scenes and the sequence address zone 1, so the channels are assigned to it
                // first. With a channel count of 0, a failed assignment or an area that is neither
                // relay nor dimmer, copied stays false.
                if (channels > 0
                    && ModifyDeviceConfig(subNetID, deviceID, Filled(channels, Zone1), 1, channels, false)) {
                    if (area == DeviceArea::Relay)
                        copied = CopyToRelay(subNetID, deviceID, channels);
                    else if (area == DeviceArea::Dimmer)
                        copied = CopyToDimmer(subNetID, deviceID, channels, deviceType);
                }
            }
        } catch (...) {
            // An exception ends here and counts as not copied; Qt does not support exceptions that
            // leave a slot.
            copied = false;
        }
    }
    if (copied)
        ShowMessageBox(GetLanguageText("frmCopyQue", "00003"), windowTitle());
    // Also reached after a failed copy or a caught exception, so the button does not stay
    // disabled.
    BitBtn1->setEnabled(true);
}

bool TfrmCopyQue::WriteScenes(quint8 subNetID, quint8 deviceID, int channels, bool relay)
{
    for (const TStandardScene& scene : StandardScenes(relay, channels))
        if (!ModifyQueOfZone(subNetID, deviceID, channels, Zone1, scene.Scene, 0, scene.Seconds, scene.Levels, false,
                             0))
            return false;
    return true;
}

bool TfrmCopyQue::CopyToRelay(quint8 subNetID, quint8 deviceID, int channels)
{
    if (!WriteScenes(subNetID, deviceID, channels, true))
        return false;
    QByteArray turnOn;
    // One byte per channel: channel 1 gets 10, channel 12 gets 120. Channel 25 with 250 is the
    // last whose delay fits into the byte without the mask changing it.
    for (int k = 1; k <= channels; ++k)
        turnOn += char((k * TurnOnDelayStep) & 0xFF);
    return ModifyChnsTurnOnDelayTime(subNetID, deviceID, channels, turnOn, 0)
           && ModifyChnsPowerOnDelayTime(subNetID, deviceID, channels, Filled(channels, 0), 0);
}

bool TfrmCopyQue::CopyToDimmer(quint8 subNetID, quint8 deviceID, int channels, quint16 deviceType)
{
    // The chain runs from left to right and stops at the first failure. A limit table is one byte
    // longer than the channel count: for two channels the low limits go out as 0,0,0 and the high
    // limits as 1,100,100.
    if (!WriteScenes(subNetID, deviceID, channels, false)
        || !ModifyChnsLimit(subNetID, deviceID, deviceType, channels,
                            QByteArray(1, char(LowLimits)) + Filled(channels, 0), false, 0)
        || !ModifyChnsLimit(subNetID, deviceID, deviceType, channels,
                            QByteArray(1, char(HighLimits)) + Filled(channels, On), false, 0)
        || !ModifyChnsMaxLevel(subNetID, deviceID, channels, Filled(channels, On), false))
        return false;
    return deviceType == NoSequenceDimmer || WriteSequence(subNetID, deviceID, channels);
}

bool TfrmCopyQue::WriteSequence(quint8 subNetID, quint8 deviceID, int channels)
{
    // Cleared before the read, so that a count left from an earlier target is not taken for this
    // one's.
    SeriesCountOfZone1 = 0;
    if (!ReadSeriesTotal(Zone1, subNetID, deviceID, SeriesOfZone1Context))
        return false;
    // The count comes back through SetSeriesPlaces, not as a return value, so this has to run
    // before the test of SeriesCountOfZone1.
    ShowSeriesStatus(RecBuf, SeriesOfZone1Context);
    // A zone that already has sequences gets its sequence 1 overwritten; only an empty zone needs
    // one added first.
    if (SeriesCountOfZone1 == 0 && !AddNewSeries(Zone1, Sequence1, subNetID, deviceID, true))
        return false;
    // Scene 0 gets no step. Four channels make five steps: steps 1 to 4 last 1 second each and
    // step 5, all channels on, lasts 3.
    const int steps = channels + 1;
    if (!ModifySeries(subNetID, deviceID, Zone1, Sequence1, RunThroughMode, quint8(steps), 0))
        return false;
    for (int k = 1; k <= steps; ++k)
        if (!ModifyStepOfSeries(subNetID, deviceID, Zone1, Sequence1, quint8(k), quint16(k), 0,
                                k == steps ? LastStepSeconds : StepSeconds, 0, false))
            return false;
    return true;
}

void RegisterCopyQueWindow()
{
    RegisterFormFactory(QString::fromLatin1(CopyQueFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmCopyQue(owner); });
}
