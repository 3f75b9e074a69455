/*
 * Shows and saves the relay settings of an ultrasonic sensor, one channel at a time. Choosing a
 * device fills the channel grid from remark requests; the selected row then decides which
 * channel's settings are requested, decoded from the shared RecBuf and split over the spin boxes.
 * Saving joins the boxes into one settings value and sends remark and settings as two steps. The
 * channel number in a grid cell doubles as the sign that its row has been read, so a cleared grid
 * accepts no row click and no save.
 */
#include "devices/sensor/ultrasonic/unitsonicRelayPage.h"

#include "devices/sensor/area30/pages/unitSensorsHPageKit.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <tuple>

namespace {

constexpr quint16 ReadRelaySettings = 0x167E;
constexpr quint16 WriteRelaySettings = 0x1680;
constexpr quint16 ReadRelayRemark = 0x1682;
constexpr quint16 WriteRelayRemark = 0x1684;
constexpr int PauseAfterRemarkMs = 200;

// A box clamps what setValue gives it to 0..maximum, so a reading beyond the range ends at the
// limit. With a maximum of 60 minutes, 3700 s gives 61, which becomes 60.
QSpinBox* NewSpin(const char* name, QWidget* parent, int maximum)
{
    auto* spin = NewControl<QSpinBox>(name, parent);
    spin->setRange(0, maximum);
    return spin;
}

} // namespace

TUltrasonicRelayPage::TUltrasonicRelayPage(ISensorsHEditorHost& host, QTabWidget* pages) : host_(host)
{
    AddSensorsHPage(pages, this, "tabRelays");
    grpDevRelays = NewControl<QGroupBox>("grpDevRelays", this);
    cboRelays = NewControl<QComboBox>("cboRelays", grpDevRelays);

    grpRelaysInfo = NewControl<QGroupBox>("grpRelaysInfo", this);
    strGridRelays = NewControl<TZanStringGrid>("strGridRelays", grpRelaysInfo);
    strGridRelays->SetColCount(ColRemark + 1);
    // Row 0 holds the titles, so channel n sits in row n and the two numbers are used
    // interchangeably below.
    strGridRelays->SetRowCount(UltrasonicRelayChannels + 1);
    strGridRelays->setSelectionBehavior(QAbstractItemView::SelectRows);
    strGridRelays->setSelectionMode(QAbstractItemView::SingleSelection);
    strGridRelays->SetEditing(false);

    grpRelaySet = NewControl<QGroupBox>("grpRelaySet", this);
    lblRelayRemark = NewControl<QLabel>("lblRelayRemark", grpRelaySet);
    edtRelayRemark = NewControl<QLineEdit>("edtRelayRemark", grpRelaySet);
    // The limit counts characters while the bus counts bytes, so a remark with multi-byte
    // characters can still take more bytes than this; FitRemark deals with that for the grid's
    // copy.
    edtRelayRemark->setMaxLength(RemarkBusBytes);
    grpRelayMode = NewControl<QGroupBox>("grpRelayMode", grpRelaySet);
    rbtnNormal = NewControl<QRadioButton>("rbtnNormal", grpRelayMode);
    rbtncycle = NewControl<QRadioButton>("rbtncycle", grpRelayMode);
    rbtnNormal->setChecked(true);
    lblSwitchOnDelay = NewControl<QLabel>("lblSwitchOnDelay", grpRelaySet);
    speditMinute = NewSpin("speditMinute", grpRelaySet, UltrasonicRelayMaxSwitchOnTenths / 10);
    lblSwitchOnPoint = NewControl<QLabel>("lblSwitchOnPoint", grpRelaySet);
    speditSecond = NewSpin("speditSecond", grpRelaySet, 9);
    lblSwitchOnUnit = NewControl<QLabel>("lblSwitchOnUnit", grpRelaySet);
    lblProtection = NewControl<QLabel>("lblProtection", grpRelaySet);
    SDelay = NewSpin("SDelay", grpRelaySet, UltrasonicRelayMaxProtectionMinutes);
    lblProtectionUnit = NewControl<QLabel>("lblProtectionUnit", grpRelaySet);
    lblCycleOn = NewControl<QLabel>("lblCycleOn", grpRelaySet);
    SOpenM = NewSpin("SOpenM", grpRelaySet, UltrasonicRelayMaxCycleSeconds / 60);
    lblOpenM = NewControl<QLabel>("lblOpenM", grpRelaySet);
    SOPenS = NewSpin("SOPenS", grpRelaySet, 59);
    lblOpenS = NewControl<QLabel>("lblOpenS", grpRelaySet);
    lblCycleOff = NewControl<QLabel>("lblCycleOff", grpRelaySet);
    ScloseM = NewSpin("ScloseM", grpRelaySet, UltrasonicRelayMaxCycleSeconds / 60);
    lblCloseM = NewControl<QLabel>("lblCloseM", grpRelaySet);
    SCloseS = NewSpin("SCloseS", grpRelaySet, 59);
    lblCloseS = NewControl<QLabel>("lblCloseS", grpRelaySet);
    btnRelays = NewControl<QPushButton>("btnRelays", grpRelaySet);
    bitbtnCloseInRelays = NewCloseButton(host_.Window(), this, "bitbtnCloseInRelays");

    connect(cboRelays, &QComboBox::activated, this, [this] { cboRelaysClick(); });
    connect(strGridRelays, &QTableWidget::cellClicked, this, [this] { strGridRelaysClick(); });
    connect(btnRelays, &QPushButton::clicked, this, [this] { btnRelaysClick(); });
    // The part boxes are not connected, so LockSecondsAtMaximum can set them without being called
    // again by its own change.
    for (QSpinBox* whole : {speditMinute, SOpenM, ScloseM})
        connect(whole, &QSpinBox::valueChanged, this, [this] { LockSecondsAtMaximum(); });
}

void TUltrasonicRelayPage::SetCaptions()
{
    strGridRelays->SetCells(ColChannel, 0, GetLanguageText("frmUltrasonic", "00040"));
    strGridRelays->SetCells(ColRemark, 0, GetLanguageText("frmsensorH", "00028"));
}

void TUltrasonicRelayPage::LayOutGrid()
{
    LayOutGridColumns(strGridRelays, {0.2, 0.778});
}

// The channel numbers go too, which makes SelectedChannel return 0. Setting a whole box from its
// maximum to 0 fires valueChanged, which unlocks its seconds. The mode buttons keep their state.
void TUltrasonicRelayPage::ClearPage()
{
    for (int row = 1; row < strGridRelays->RowCount(); ++row)
        for (int col = 1; col < strGridRelays->ColCount(); ++col)
            strGridRelays->SetCells(col, row, QString());
    edtRelayRemark->clear();
    for (QSpinBox* spin : {speditMinute, speditSecond, SDelay, SOpenM, SOPenS, ScloseM, SCloseS})
        spin->setValue(0);
}

void TUltrasonicRelayPage::ApplyRights()
{
    // The button state is not the sole check: btnRelaysClick asks CanModify again before it
    // writes.
    btnRelays->setEnabled(CanModify());
}

void TUltrasonicRelayPage::LockSecondsAtMaximum()
{
    const std::pair<QSpinBox*, QSpinBox*> pairs[] = {{speditMinute, speditSecond}, {SOpenM, SOPenS}, {ScloseM, SCloseS}};
    for (const auto& [whole, part] : pairs) {
        const bool atMaximum = whole->value() == whole->maximum();
        if (atMaximum)
            part->setValue(0);
        // Runs for pairs below the maximum as well, so a part box locked earlier opens again once
        // its whole is lowered.
        part->setEnabled(!atMaximum);
    }
}

void TUltrasonicRelayPage::ShowRelay(const TUltrasonicRelaySettings& settings)
{
    (settings.Cycle ? rbtncycle : rbtnNormal)->setChecked(true);
    // Times are split into whole and remainder, and RelaySettings joins them again: 187 tenths
    // show as 18 and 7, and 18 * 10 + 7 gives 187.
    speditMinute->setValue(settings.SwitchOnTenths / 10);
    speditSecond->setValue(settings.SwitchOnTenths % 10);
    SDelay->setValue(settings.ProtectionMinutes);
    SOpenM->setValue(settings.CycleOnSeconds / 60);
    SOPenS->setValue(settings.CycleOnSeconds % 60);
    ScloseM->setValue(settings.CycleOffSeconds / 60);
    SCloseS->setValue(settings.CycleOffSeconds % 60);
    // Called directly because setValue emits nothing when the value stays the same. If the minutes
    // were at 60 and are 60 again, no signal would clear the seconds just set above.
    LockSecondsAtMaximum();
}

TUltrasonicRelaySettings TUltrasonicRelayPage::RelaySettings() const
{
    TUltrasonicRelaySettings settings;
    settings.Channel = quint8(SelectedChannel());
    settings.Cycle = rbtncycle->isChecked();
    settings.SwitchOnTenths = speditMinute->value() * 10 + speditSecond->value();
    settings.ProtectionMinutes = SDelay->value();
    settings.CycleOnSeconds = SOpenM->value() * 60 + SOPenS->value();
    settings.CycleOffSeconds = ScloseM->value() * 60 + SCloseS->value();
    return settings;
}

// ---- Reads and writes -------------------------------------------------------------------------------------------

bool TUltrasonicRelayPage::IsDeviceChosen() const
{
    return !host_.DevText().isEmpty() && !cboRelays->currentText().trimmed().isEmpty();
}

// A row counts as a channel once its number cell matches the row, which cboRelaysClick sees to
// after a reply. The title row and cleared rows therefore give 0, which callers take as no
// channel.
int TUltrasonicRelayPage::SelectedChannel() const
{
    const int row = strGridRelays->Row();
    if (row < 1 || row > UltrasonicRelayChannels)
        return 0;
    return strGridRelays->Cells(ColChannel, row) == QString::number(row) ? row : 0;
}

void TUltrasonicRelayPage::cboRelaysClick()
{
    ChooseSensorsHDevice(host_, cboRelays, [this] {
        strGridRelays->SetRowCount(UltrasonicRelayChannels + 1);
        for (int channel = 1; channel <= UltrasonicRelayChannels; ++channel) {
            curRelayNo_ = quint8(channel);
            // Channels start at 1, so a zeroed buffer cannot pass the echo test below with bytes
            // left from an earlier reply.
            RecBuf.fill(0);
            const bool answered =
                SensorsHRequest(host_, ReadRelayRemark, QByteArray(1, char(channel)), grpRelaysInfo->title());
            // Reset before the result is looked at, so a failed request does not leave a channel
            // marked as awaited.
            curRelayNo_ = 0;
            if (!answered)
                return;
            // The number is written for an answered request even when the echo differs; the remark
            // cell then keeps its earlier text. A request without an answer ends the whole read,
            // before later channels and the settings.
            strGridRelays->SetCells(ColChannel, channel, QString::number(channel));
            if (RecBuf[0] == channel)
                strGridRelays->SetCells(ColRemark, channel, GetBufferRemark(RecBuf, 1, RemarkBusBytes));
        }
        // The loop has numbered the channel rows by now, so row 1 is a valid fallback when the
        // selection is on no channel.
        if (SelectedChannel() == 0)
            strGridRelays->SetRow(1);
        ReadChannel(SelectedChannel());
    });
}

// Also false when the row is out of range or DecodeUltrasonicRelay yields no settings for this
// channel; the controls then stay as they were.
bool TUltrasonicRelayPage::ReadChannel(int row)
{
    if (row < 1 || row > UltrasonicRelayChannels)
        return false;
    RecBuf.fill(0);
    if (!SensorsHRequest(host_, ReadRelaySettings, QByteArray(1, char(row)), QString()))
        return false;
    const auto settings = DecodeUltrasonicRelay(RecBuf, quint8(row));
    if (!settings)
        return false;
    // The remark comes from the grid, not from this reply, so the grid must be filled first and
    // kept up to date, as the save does.
    edtRelayRemark->setText(strGridRelays->Cells(ColRemark, row));
    ShowRelay(*settings);
    return true;
}

void TUltrasonicRelayPage::strGridRelaysClick()
{
    const int row = SelectedChannel();
    if (row == 0 || !IsDeviceChosen())
        return;
    RunSensorsHAction(host_, strGridRelays, [this, row] { ReadChannel(row); });
}

void TUltrasonicRelayPage::btnRelaysClick()
{
    const int channel = SelectedChannel();
    if (!CanModify() || channel == 0 || !IsDeviceChosen())
        return;
    RunSensorsHAction(host_, btnRelays, [this, channel] {
        const QString remark = edtRelayRemark->text();
        const auto writeRemark = [this, channel, remark] {
            if (!SensorsHRequest(host_, WriteRelayRemark, UltrasonicRelayRemarkPayload(quint8(channel), remark),
                                 QString()))
                return false;
            // Stored after a successful write, since ReadChannel later takes the remark from this
            // cell; a failed write leaves the old text.
            strGridRelays->SetCells(ColRemark, channel, FitRemark(remark, RemarkBusBytes));
            return true;
        };
        const auto writeSettings = [this] {
            const TUltrasonicRelaySettings settings = RelaySettings();
            // A cycle time of 0 goes out as 1 s, and the fields say so.
            for (auto [minutes, seconds, total] : {std::tuple{SOpenM, SOPenS, settings.CycleOnSeconds},
                                                   std::tuple{ScloseM, SCloseS, settings.CycleOffSeconds}})
                if (total == 0)
                    seconds->setValue(1);
            return SensorsHRequest(host_, WriteRelaySettings, UltrasonicRelayPayload(settings),
                                   grpRelaysInfo->title());
        };
        RunSensorsHSteps({writeRemark, writeSettings}, PauseAfterRemarkMs);
    });
}
