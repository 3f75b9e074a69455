/*
 * Edits the basic record of one area, with its output addresses, levels and delays, and the area's
 * remark. The controls and the shared SecurityAreaInfo are kept in step: each control's handler
 * checks its value and writes it to its byte at once, also when code sets the control, so saving
 * sends the record as it stands. cboAreaNoClick reads the remark and then the record, and
 * ShowRecord puts the record into the controls. ResetControls works through the same handlers and
 * so changes the record too. The enable box decides whether the settings can be edited.
 */
#include "devices/security/module/pages/unitSecurityAreaPage.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "foundation/catalogue/zanBusConstants.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// Record bytes (SecurityAreaInfo) of the controls that are not address edits.
constexpr int AreaAt = 1;
constexpr int EnableAt = 2;
constexpr int BuzzerLevelAt = 6;
constexpr int ExitBuzzerAt = 11;      // sub-net, device, area of the exit buzzer ...
constexpr int ExitBuzzerCopyAt = 15;  // ... which the module wants twice
constexpr int InSirenLevelAt = 22;
constexpr int OutSirenLevelAt = 26;
constexpr int SirenDelayFlagAt = 31;
constexpr int SirenDelayAt = 32;
constexpr int EntryDelayAt = 33;
constexpr int ExitDelayAt = 34;
constexpr int ResetAlarmAt = 35;
constexpr int ExitRestartAt = 36;

constexpr int AddressMin = 1;
constexpr int AddressMax = 254;
constexpr int DelayMax = 180;
// Applied when the user leaves an edit and not while typing, see StoreDelay.
constexpr int LeftDelayMin = 10;
constexpr int ResetAlarmMax = 30;
constexpr int LevelMax = 100;
// RecBuf after the remark read: the frame from its length byte on; the payload starts at byte 9.
constexpr int RemarkPayloadAt = 2;

// The same value as LeftDelayMin, so a text that was put back passes the check on leaving.
const QString DelayReset = QStringLiteral("10");

// The address edits in record order: row label, then (edit name, record byte) per column.
struct TAddressEditEntry {
    const char* Name;
    int Byte;
};
// The bytes left out between 3 and 30 belong to others: 6, 22 and 26 to the sliders, 15 to 17 to
// the copy of the exit buzzer. The order counts when the edits are filled in turn: editExitSeries2
// must come after the edits of bytes 11 to 13, because its handler copies those bytes.
constexpr TAddressEditEntry AddressEdits[] = {
    {"editBuzzerID", 3},     {"editBuzzerDevID", 4},   {"editBuzzerChn", 5},     {"editEnterID", 7},
    {"editEnterDevID", 8},   {"editEnterArea", 9},     {"editEnterSeries", 10},  {"editExitID", 11},
    {"editExitDevID", 12},   {"editExitArea", 13},     {"editExitSeries1", 14},  {"editExitSeries2", 18},
    {"editInSirenID", 19},   {"editInSirenDevID", 20}, {"editInChn", 21},        {"editOutSirenID", 23},
    {"editOutSirenDevID", 24}, {"editOutChn", 25},     {"editFireID", 27},       {"editFireDevID", 28},
    {"editFireArea", 29},    {"editFireSeries", 30},
};
constexpr const char* RowLabels[] = {"lblBuzzer",  "lblEnterBuzzer", "lblExitBuzzer", "lblExitSeries2",
                                     "lblInSiren", "lblOutSiren",    "lblFireSiren"};
constexpr const char* ColumnLabels[] = {"lblColSubNet", "lblColDevice", "lblColChannel", "lblColSeries",
                                        "lblColLevel"};

// Three digits still allow values such as 999, so the handlers check the range before a value goes
// into a byte.
QLineEdit* NewNumberEdit(const char* name, QWidget* parent)
{
    auto* edit = NewControl<QLineEdit>(name, parent);
    AcceptDigitsOnly(edit);
    edit->setMaxLength(3);
    return edit;
}

QSlider* NewLevel(const char* name, QWidget* parent)
{
    auto* level = NewControl<QSlider>(name, parent);
    level->setOrientation(Qt::Horizontal);
    // QSlider limits what it is given to this range: a byte of 120 is shown as 100.
    level->setRange(0, LevelMax);
    return level;
}

} // namespace

TSecurityAreaPage::TSecurityAreaPage(ISecurityModuleHost& host, QTabWidget* pages)
    : TSecurityPage(host, pages, "TabSheet1", TSecurityPageKind::Basic)
{
    grpDeviceInBasic = NewControl<QGroupBox>("grpDeviceInBasic", this);
    lblDeviceInBasic = NewControl<QLabel>("lblDeviceInBasic", grpDeviceInBasic);
    cboDeviceInBasic = NewControl<QComboBox>("cboDeviceInBasic", grpDeviceInBasic);
    cboDeviceInBasic->setEnabled(false);   // set by the page change only
    grpArea = NewControl<QGroupBox>("grpArea", this);
    lblAreaNo = NewControl<QLabel>("lblAreaNo", grpArea);
    cboAreaNo = NewSecurityAreaCombo("cboAreaNo", grpArea, true);
    lblAreaRemark = NewControl<QLabel>("lblAreaRemark", grpArea);
    editAreaRemark = NewControl<QLineEdit>("editAreaRemark", grpArea);
    editAreaRemark->setMaxLength(RemarkBusBytes);
    chbEnable = NewControl<QCheckBox>("chbEnable", grpArea);
    BuildOutputs();
    BuildDelays();
    Button2 = NewControl<QPushButton>("Button2", this);
    Button1 = NewControl<QPushButton>("Button1", this);
    N2 = new QAction(this);
    N2->setObjectName(QStringLiteral("N2"));
    // The action has no button. Together with the ActionsContextMenu policy below, adding it to
    // the page puts it into the right-click menu.
    addAction(N2);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Must come last: it walks addressEdits_ and uses the sliders and delay edits that the two
    // Build methods create. It also means that building the controls writes nothing into the
    // record.
    ConnectControls();
}

void TSecurityAreaPage::BuildOutputs()
{
    grpOutputs = NewControl<QGroupBox>("grpOutputs", this);
    for (const char* name : RowLabels)
        NewControl<QLabel>(name, grpOutputs);
    for (const char* name : ColumnLabels)
        NewControl<QLabel>(name, grpOutputs);
    for (const TAddressEditEntry& entry : AddressEdits) {
        QLineEdit* edit = NewNumberEdit(entry.Name, grpOutputs);
        // addressEdits_ drives storing, showing and resetting, settings_ the enabling. An edit
        // missing from the first would never reach the record; one missing from the second would
        // ignore the enable box.
        addressEdits_.push_back({edit, entry.Byte});
        settings_.push_back(edit);
    }
    TBuzzerLevel = NewLevel("TBuzzerLevel", grpOutputs);
    NewControl<QLabel>("StaticText4", grpOutputs);
    TInSirenLevel = NewLevel("TInSirenLevel", grpOutputs);
    NewControl<QLabel>("StaticText5", grpOutputs);
    TOutSirenLevel = NewLevel("TOutSirenLevel", grpOutputs);
    NewControl<QLabel>("StaticText6", grpOutputs);
    settings_.insert(settings_.end(), {TBuzzerLevel, TInSirenLevel, TOutSirenLevel});
}

// These edits have limits of their own and are not in addressEdits_. A further delay therefore has
// to be added by hand to ConnectControls, ShowRecord and ResetControls as well.
void TSecurityAreaPage::BuildDelays()
{
    grpDelays = NewControl<QGroupBox>("grpDelays", this);
    ChbSirenDelay = NewControl<QCheckBox>("ChbSirenDelay", grpDelays);
    chbExitRestart = NewControl<QCheckBox>("chbExitRestart", grpDelays);
    NewControl<QLabel>("lblSirenDelay", grpDelays);
    editSirenDelay = NewNumberEdit("editSirenDelay", grpDelays);
    NewControl<QLabel>("lblEntryDelay", grpDelays);
    editEntryDelay = NewNumberEdit("editEntryDelay", grpDelays);
    NewControl<QLabel>("lblExitDelay", grpDelays);
    editExitDelay = NewNumberEdit("editExitDelay", grpDelays);
    NewControl<QLabel>("lblResetAlam", grpDelays);
    editResetAlam = NewNumberEdit("editResetAlam", grpDelays);
    settings_.insert(settings_.end(), {ChbSirenDelay, editSirenDelay, editEntryDelay, editExitDelay, editResetAlam,
                                       chbExitRestart});
}

// Finds an edit by its object name and gives null if the page has none of that name.
QLineEdit* TSecurityAreaPage::AddressEdit(const char* name) const
{
    return findChild<QLineEdit*>(QLatin1String(name));
}

void TSecurityAreaPage::ConnectControls()
{
    // textChanged also reports setText, unlike textEdited. ShowRecord and ResetControls depend on
    // this to get their values checked and stored.
    for (const TEditByte& item : addressEdits_)
        connect(item.Edit, &QLineEdit::textChanged, this, [this, item] { StoreAddress(item.Edit, item.Byte); });
    connect(editSirenDelay, &QLineEdit::textChanged, this,
            [this] { StoreDelay(editSirenDelay, SirenDelayAt, DelayMax, DelayReset); });
    connect(editEntryDelay, &QLineEdit::textChanged, this,
            [this] { StoreDelay(editEntryDelay, EntryDelayAt, DelayMax, DelayReset); });
    connect(editExitDelay, &QLineEdit::textChanged, this,
            [this] { StoreDelay(editExitDelay, ExitDelayAt, DelayMax, DelayReset); });
    connect(editResetAlam, &QLineEdit::textChanged, this,
            [this] { StoreDelay(editResetAlam, ResetAlarmAt, ResetAlarmMax, SecurityDefaultNumberText); });
    // The siren and entry delays get the stricter check on leaving. The exit delay and the alarm
    // reset do not, so they may stay below 10.
    connect(editSirenDelay, &QLineEdit::editingFinished, this, [this] { LeaveDelay(editSirenDelay); });
    connect(editEntryDelay, &QLineEdit::editingFinished, this, [this] { LeaveDelay(editEntryDelay); });
    // Ties a slider to its number label and its record byte. The inner handler copies text and
    // byte because it runs long after this helper is gone. The slider's range of 0 to 100 makes
    // the cast to a byte lossless.
    const auto level = [this](QSlider* slider, const char* text, int byte) {
        connect(slider, &QSlider::valueChanged, this, [this, text, byte](int value) {
            findChild<QLabel*>(QLatin1String(text))->setText(QString::number(value));
            SecurityAreaInfo[byte] = quint8(value);
        });
    };
    level(TBuzzerLevel, "StaticText4", BuzzerLevelAt);
    level(TInSirenLevel, "StaticText5", InSirenLevelAt);
    level(TOutSirenLevel, "StaticText6", OutSirenLevelAt);
    // toggled is emitted only when the state changes; ShowRecord therefore stores this byte and
    // the exit restart byte itself as well.
    connect(ChbSirenDelay, &QCheckBox::toggled, this,
            [](bool on) { SecurityAreaInfo[SirenDelayFlagAt] = SecurityFlagOf(on); });
    connect(chbExitRestart, &QCheckBox::toggled, this,
            [](bool on) { SecurityAreaInfo[ExitRestartAt] = SecurityFlagOf(on); });
    connect(chbEnable, &QCheckBox::toggled, this, [this] { chbEnableClick(); });
    connect(cboAreaNo, &QComboBox::activated, this, [this] { cboAreaNoClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(N2, &QAction::triggered, this, [this] { N2Click(); });
}

void TSecurityAreaPage::SetCaptions()
{
    SetTabCaption(GetLanguageText("frmsecurityModule", "00123"));
    N2->setText(GetLanguageText("public", "99830"));
    for (QLabel* level : {findChild<QLabel*>("StaticText4"), findChild<QLabel*>("StaticText5"),
                          findChild<QLabel*>("StaticText6")})
        level->setText(QStringLiteral("0"));
}

void TSecurityAreaPage::SetControlsEnabled(bool enabled)
{
    const bool modify = CanModify();
    cboAreaNo->setEnabled(enabled);
    Button2->setEnabled(enabled);
    Button1->setEnabled(enabled && modify);
    editAreaRemark->setEnabled(enabled && modify);
    chbEnable->setEnabled(enabled && modify);
    // Must follow the line that enables or disables chbEnable, since it looks at that state to
    // decide about the settings.
    chbEnableClick();
}

// Stores the enable flag and switches the settings. The byte follows the tick alone, while the
// settings need the box to be ticked and usable, so a user without the right to modify sees them
// greyed out.
void TSecurityAreaPage::chbEnableClick()
{
    SecurityAreaInfo[EnableAt] = SecurityFlagOf(chbEnable->isChecked());
    const bool on = chbEnable->isChecked() && chbEnable->isEnabled();
    for (QWidget* setting : settings_)
        setting->setEnabled(on);
}

// ---- Edits: each value checked, then into its byte ----------------------------------------------------------------

void TSecurityAreaPage::StoreAddress(QLineEdit* edit, int byte)
{
    // 0 and 255 are both refused, as addresses run from 1 to 254. The text put back then emits
    // textChanged and brings this method a second, valid call.
    const std::optional<int> value =
        QuietlyCheckedSecurityNumber(edit, AddressMin, AddressMax, SecurityDefaultNumberText);
    if (!value)
        return;   // the default put back has stored itself
    SecurityAreaInfo[byte] = quint8(*value);
    // Copies bytes 11, 12 and 13 to 15, 16 and 17. This happens on a change of the second series
    // only, so a later change of sub-net, device or area is not in the copy until Button1Click
    // makes it again.
    if (edit->objectName() == QLatin1String("editExitSeries2"))
        for (int i = 0; i < 3; ++i)
            SecurityAreaInfo[ExitBuzzerCopyAt + i] = SecurityAreaInfo[ExitBuzzerAt + i];
}

// The lower limit is 1 and not 10 because this runs at every keystroke: to type 15 the edit first
// holds 1, which a limit of 10 would replace before the 5 could follow.
void TSecurityAreaPage::StoreDelay(QLineEdit* edit, int byte, int maximum, const QString& reset)
{
    if (const std::optional<int> value = QuietlyCheckedSecurityNumber(edit, 1, maximum, reset))
        SecurityAreaInfo[byte] = quint8(*value);
}

// Runs on Enter or loss of focus, not on setText. A 5 that StoreDelay accepted during typing is
// refused here, and the text put back reaches the record through textChanged.
void TSecurityAreaPage::LeaveDelay(QLineEdit* edit)
{
    // The siren and entry delays must be at least 10 s; the edit keeps the focus until it is.
    if (QuietlyCheckedSecurityNumber(edit, LeftDelayMin, DelayMax, DelayReset))
        return;
    edit->setFocus();
    edit->selectAll();
}

// ---- Read, save, refresh ------------------------------------------------------------------------------------------

std::optional<quint8> TSecurityAreaPage::CheckedArea()
{
    // Works from the text and not from the index of the combo box, so spaces, letters and numbers
    // out of range have to be ruled out here.
    const QString text = cboAreaNo->currentText().trimmed();
    const std::optional<int> area = TextToInt(text);
    if (area && *area >= 1 && *area <= SecurityAreaCount)
        return quint8(*area);
    IsNumericInRange(text, true, 1, SecurityAreaCount, true);
    // A bad area returns the focus to the box, and callers stop before anything is sent.
    cboAreaNo->setFocus();
    return std::nullopt;
}

// The area text handed in is not used; the page reads the area its own combo box shows.
void TSecurityAreaPage::Enter(const QString&)
{
    cboAreaNoClick();
}

void TSecurityAreaPage::cboAreaNoClick()
{
    // With no module or no area chosen there is nothing to read, and the page stays as it is
    // without a message.
    if (host_.CurDeviceText().isEmpty() || cboAreaNo->currentText().trimmed().isEmpty())
        return;
    const std::optional<quint8> area = CheckedArea();
    if (!area)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QComboBox> off(cboAreaNo);
    // The address comes from the host and not from this page's device combo box.
    const quint8 subNetID = host_.SecuritySubNetID();
    const quint8 deviceID = host_.SecurityDeviceID();
    // The last argument selects what is read: 1 the remark, 0 the record. If the remark does not
    // arrive, the record is not asked for.
    if (!ReadSecurityByCmd1(subNetID, deviceID, *area, true, 1))
        return;
    // The remark has to be taken out of RecBuf now, before the next read is sent.
    editAreaRemark->setText(GetRemark(RecBuf, RemarkPayloadAt, RemarkBusBytes));
    // The record names its own area in byte 1. It is shown only if that is the area asked for, so
    // a record of another area does not end up in the controls.
    if (ReadSecurityByCmd1(subNetID, deviceID, *area, true, 0) && SecurityAreaInfo[AreaAt] == *area)
        ShowRecord();
}

void TSecurityAreaPage::ShowRecord()
{
    // Each control's own handler stores its value back: a byte the edit cannot show becomes its default.
    const TBytes<37> record = SecurityAreaInfo;
    // The texts come from the local copy because the handlers write to SecurityAreaInfo while this
    // runs: storing editExitSeries2 alone changes bytes 15 to 17.
    for (const TEditByte& item : addressEdits_)
        item.Edit->setText(QString::number(record[item.Byte]));
    TBuzzerLevel->setValue(record[BuzzerLevelAt]);
    TInSirenLevel->setValue(record[InSirenLevelAt]);
    TOutSirenLevel->setValue(record[OutSirenLevelAt]);
    ChbSirenDelay->setChecked(record[SirenDelayFlagAt] == SecurityFlagOn);
    // If the box already had this state, toggled was not emitted and the byte would keep what the
    // module sent, even if it is neither of the two flag values. Storing it here settles it.
    SecurityAreaInfo[SirenDelayFlagAt] = SecurityFlagOf(ChbSirenDelay->isChecked());
    // A siren delay of 0 fails the minimum of 1 in StoreDelay, so the edit goes to 10 and byte 32
    // becomes 10.
    editSirenDelay->setText(QString::number(record[SirenDelayAt]));
    editEntryDelay->setText(QString::number(record[EntryDelayAt]));
    editExitDelay->setText(QString::number(record[ExitDelayAt]));
    editResetAlam->setText(QString::number(record[ResetAlarmAt]));
    chbExitRestart->setChecked(record[ExitRestartAt] == SecurityFlagOn);
    SecurityAreaInfo[ExitRestartAt] = SecurityFlagOf(chbExitRestart->isChecked());
    chbEnable->setChecked(record[EnableAt] == SecurityFlagOn);
    // Needed even after setChecked: with an unchanged tick no toggled comes, and the flag byte and
    // the settings would not be brought up to date.
    chbEnableClick();
}

// Saves the record, then the remark. The values need no further check, as each handler checked its
// own before storing it.
void TSecurityAreaPage::Button1Click()
{
    if (!CanModify() || host_.CurDeviceText().isEmpty())
        return;
    const std::optional<quint8> area = CheckedArea();
    if (!area)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(Button1);
    // Makes the exit buzzer copy again, since bytes 11 to 13 may have changed after
    // editExitSeries2 last stored them.
    for (int i = 0; i < 3; ++i)
        SecurityAreaInfo[ExitBuzzerCopyAt + i] = SecurityAreaInfo[ExitBuzzerAt + i];
    const quint8 subNetID = host_.SecuritySubNetID();
    const quint8 deviceID = host_.SecurityDeviceID();
    // The remark is sent only after the record was written, with the quote characters taken out.
    if (ModifySecurity0108(subNetID, deviceID, *area, SecurityAreaInfo, true))
        ModifySecurity014E(subNetID, deviceID, *area, StripQuoteChars(editAreaRemark->text()));
}

// Puts the controls back to their defaults. Their handlers store these values, so SecurityAreaInfo
// changes as well and no longer holds what was read before.
void TSecurityAreaPage::ResetControls()
{
    for (QCheckBox* check : {chbEnable, ChbSirenDelay, chbExitRestart})
        check->setChecked(false);
    for (const TEditByte& item : addressEdits_) {
        // editInChn is passed over and keeps its text and its byte 21; editExitSeries2 gets 2
        // where the others get the common default.
        const QString name = item.Edit->objectName();
        if (name == QLatin1String("editInChn"))
            continue;
        item.Edit->setText(name == QLatin1String("editExitSeries2") ? QStringLiteral("2") : SecurityDefaultNumberText);
    }
    for (QSlider* level : {TBuzzerLevel, TInSirenLevel, TOutSirenLevel})
        level->setValue(0);
    // setText does not emit editingFinished, so LeaveDelay and its minimum of 10 do not come into
    // play here.
    for (QLineEdit* delay : {editSirenDelay, editEntryDelay, editExitDelay, editResetAlam})
        delay->setText(SecurityDefaultNumberText);
}

void TSecurityAreaPage::Button2Click()
{
    // Resetting comes first so that a failed read leaves the defaults on the page and not the old
    // values. The remark keeps its text until the read replaces it.
    ResetControls();
    cboAreaNoClick();
}

void TSecurityAreaPage::N2Click()
{
    // With no area chosen nothing is reset, unlike Button2Click, which resets in any case.
    if (cboAreaNo->currentText().trimmed().isEmpty())
        return;
    ResetControls();
    // Clears the remark too, so after a failed read it is empty and does not show an old text.
    editAreaRemark->clear();
    cboAreaNoClick();
}
