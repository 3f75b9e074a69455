/*
 * Shows one day mode of a timer for editing: its condition, enable flag, start delay and three
 * groups. The entry call stores the day key and mode, fills the group and mode pickers, and then
 * LoadMode() fills the rest. Data is taken from the working tables, and the timer is asked only
 * when those tables are not marked as read. Picking another mode changes mode_ and runs LoadMode()
 * again on the same day key. Edited() decides after each load or change whether the save button is
 * available.
 */
#include "devices/timer/dialogs/unitEditModeContent.h"

#include "devices/timer/dialogs/unitConditionSlots.h"
#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVariant>

// Only the part before the first "-" is parsed, so "12-Hall" gives 12. A number above 65535, such
// as 70000, becomes NoGroup instead of being cut down to a wrong 16-bit value.
quint16 ModeContentGroupOf(const QString& pickerText)
{
    bool numeric = false;
    const uint group = GetSubString(pickerText, 1, QStringLiteral("-")).toUInt(&numeric);
    return numeric && group <= 0xFFFF ? quint16(group) : TfrmEditModeContent::NoGroup;
}

TfrmEditModeContent::TfrmEditModeContent(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmEditModeContent"),
                      {.EditorName = nullptr, .ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true,
                       .ModelLabels = true, .FrameSavesOnButtons = false})
{
    lblChannel = NewControl<QLabel>("lblChannel", this);
    lblChannelValue = NewControl<QLabel>("lblChannelValue", this);
    lblSeason = NewControl<QLabel>("lblSeason", this);
    lblSeasonValue = NewControl<QLabel>("lblSeasonValue", this);
    lblDayType = NewControl<QLabel>("lblDayType", this);
    lblDayTypeValue = NewControl<QLabel>("lblDayTypeValue", this);
    lblDayDtl = NewControl<QLabel>("lblDayDtl", this);
    lblDayDtlValue = NewControl<QLabel>("lblDayDtlValue", this);
    lblCurMode = NewControl<QLabel>("lblCurMode", this);
    cboCurMode = NewControl<QComboBox>("cboCurMode", this);
    lblCondition = NewControl<QLabel>("lblCondition", this);
    Condition = std::make_unique<TConditionSlotRow>(this, [this] { Edited(); });
    bitbtnClearCondition = NewControl<QPushButton>("bitbtnClearCondition", this);
    lblConditionHint = NewControl<QLabel>("lblConditionHint", this);
    chkIsEnable = NewControl<QCheckBox>("chkIsEnable", this);
    lblRelayStart = NewControl<QLabel>("lblRelayStart", this);
    editRelayStart = NewControl<QLineEdit>("editRelayStart", this);
    lblGroup1 = NewControl<QLabel>("lblGroup1", this);
    cboGroup1 = NewControl<QComboBox>("cboGroup1", this);
    lblGroup2 = NewControl<QLabel>("lblGroup2", this);
    cboGroup2 = NewControl<QComboBox>("cboGroup2", this);
    lblGroup3 = NewControl<QLabel>("lblGroup3", this);
    cboGroup3 = NewControl<QComboBox>("cboGroup3", this);
    bitbtnSetGroup = NewControl<QPushButton>("bitbtnSetGroup", this);
    lblConditionHint->setWordWrap(true);
    CreateFrame();
    ApplyTimerDialogLook(this);
    // Nothing has been received yet, so there is no mode to save; Edited() turns the button on
    // once a working index is known.
    bitbtnModifyDevice->setEnabled(false);

    // activated is emitted for the user's choice only, so the setCurrentIndex() calls made while
    // loading do not start another load.
    connect(cboCurMode, &QComboBox::activated, this, [this] { cboCurModeActivated(); });
    for (QComboBox* picker : GroupPickers())
        connect(picker, &QComboBox::activated, this, [this] { Edited(); });
    connect(chkIsEnable, &QCheckBox::clicked, this, [this] { Edited(); });
    connect(editRelayStart, &QLineEdit::textEdited, this, [this] { Edited(); });
    connect(bitbtnClearCondition, &QPushButton::clicked, this, [this] { bitbtnClearConditionClick(); });
    connect(bitbtnSetGroup, &QPushButton::clicked, this, [this] { bitbtnSetGroupClick(); });
    connect(bitbtnModifyDevice, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceSave(); });
}

// Defined here, where unitConditionSlots.h is included: the header only declares
// TConditionSlotRow, and unique_ptr needs the complete type to delete it.
TfrmEditModeContent::~TfrmEditModeContent() = default;

void TfrmEditModeContent::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditModeContent", "00000"));
}

bool TfrmEditModeContent::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                 quint8 deviceID, quint8 channel, quint8 season, quint8 mode,
                                                 quint8 dayType, quint8 dayDtl, const QString& seasonText,
                                                 const QString&)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    model_ = model;
    day_ = {.Channel = channel, .Season = season, .DayType = dayType, .Day = dayDtl};
    mode_ = mode;
    IsGroupsChanged = false;
    FillDeviceHeader(wayOfData, 4, model, subNetID, deviceID);
    // Channel, day and mode are held from zero and shown from one: channel 0 reads "1".
    lblChannelValue->setText(QString::number(channel + 1));
    lblSeasonValue->setText(seasonText);
    lblDayTypeValue->setText(GetDayTypeNoteFrmDayType(dayType));
    lblDayDtlValue->setText(QString::number(dayDtl + 1));
    FinishEntry();
    // The project database keeps no mode content of these timers: only the device way fills and saves.
    const bool served = wayOfData == DeviceWay;
    bitbtnModifyDevice->setEnabled(false);
    bitbtnSetGroup->setEnabled(served);
    // Other data ways still count as a successful entry: the header and labels are filled, while
    // the pickers and the mode are not loaded.
    if (!served)
        return true;
    dIndex_ = HeaderWorkingDIndex();
    try {
        // The group pickers come before LoadMode(), because SelectGroup() does nothing on a picker
        // without items.
        FillGroupPickers();
        FillModePicker();
        LoadMode();
    } catch (const std::exception&) {
        // A handler's error ends it quietly; the window shows what it had.
    }
    // Called although nothing was edited, so that the mode can be saved straight after opening if
    // the user has the right to modify.
    Edited();
    return true;
}

void TfrmEditModeContent::Edited()
{
    bitbtnModifyDevice->setEnabled(WayOfGetData == DeviceWay && !dIndex_.isEmpty() && CanModify());
}

void TfrmEditModeContent::FillGroupPickers()
{
    for (QComboBox* picker : GroupPickers())
        picker->clear();
    if (dIndex_.isEmpty())
        return;
    // The timer is asked for its groups only when tmpDevice does not mark them as read. If that
    // read fails, the pickers stay empty.
    if (!IsExsitData(QStringLiteral("select DIndex from tmpDevice where DIndex=? and IsHadUpdatedCountGroup=1"),
                     {DIndexParam(dIndex_)})
        && !ReadAllGroupPages(subNetID_, deviceID_))
        return;
    // The word for "no group" must stay the first item: SelectGroup() and LoadMode() use index 0
    // for it. The query leaves out NoGroup so that it is not offered a second time.
    QStringList items{GetInvalidGroupName(NoGroup)};
    // Only this timer's groups: another timer in the working tables may have groups this one lacks.
    QSqlQuery rows(PublicConnection);
    if (RunStatement(rows, QStringLiteral("select GroupName from tmpGroup where DIndex=? and GroupName<>? order by "
                                          "GroupName"),
                     {DIndexParam(dIndex_), NoGroup}))
        while (rows.next())
            items << rows.value(0).toString();
    for (QComboBox* picker : GroupPickers())
        picker->addItems(items);
}

// Items read as mode number from one, "-", remark: stored mode 2 with the remark "Night" becomes
// "3-Night". cboCurModeActivated() parses this form back, so both must change together.
void TfrmEditModeContent::FillModePicker()
{
    cboCurMode->clear();
    QSqlQuery rows(PublicConnection);
    if (!RunStatement(rows, QStringLiteral("select Mode, Remark from tmpDayMode where DIndex=? and ChannelIndex=? and "
                                           "SeasonIndex=? and DayType=? and DayDtl=? order by Mode"),
                      {DIndexParam(dIndex_), day_.Channel, day_.Season, day_.DayType, day_.Day}))
        return;
    while (rows.next())
        cboCurMode->addItem(QString::number(rows.value(0).toInt() + 1) + QLatin1Char('-')
                            + rows.value(1).toString());
    const QString wanted = QString::number(mode_ + 1);
    // Only the number field is compared, so a "-" inside the remark does no harm and "3" does not
    // match "13-Night".
    for (int i = 0; i < cboCurMode->count(); ++i)
        if (GetSubString(cboCurMode->itemText(i), 1, QStringLiteral("-")) == wanted)
            cboCurMode->setCurrentIndex(i);
}

// A group the timer's list lacks is still the slot's group: offered in this picker for this mode only, so that
// a save that leaves the picker alone writes it back as the timer holds it rather than as no group.
void TfrmEditModeContent::SelectGroup(QComboBox* picker, quint16 group)
{
    if (picker->count() == 0)
        return;
    const QString wanted = QString::number(group);
    // Index 0 is the fallback, and the search starts at 1 to skip the invalid word. NoGroup finds
    // no match and so selects index 0.
    int index = 0;
    for (int i = 1; i < picker->count(); ++i)
        if (GetSubString(picker->itemText(i), 1, QStringLiteral("-")) == wanted)
            index = i;
    // If group 37 is not in the list, the item "37" is added with the HeldOnlyByTheMode mark and
    // selected. The mark lets DropGroupsHeldOnlyByTheMode() find it at the next load.
    if (index == 0 && group != NoGroup) {
        picker->addItem(wanted, HeldOnlyByTheMode);
        index = picker->count() - 1;
    }
    picker->setCurrentIndex(index);
}

void TfrmEditModeContent::DropGroupsHeldOnlyByTheMode()
{
    // Runs from the last item to the first, because removing an item shifts those after it.
    // Ordinary items carry no data, which reads as false, so they stay.
    for (QComboBox* picker : GroupPickers())
        for (int i = picker->count() - 1; i >= 0; --i)
            if (picker->itemData(i).toBool())
                picker->removeItem(i);
}

// Everything is reset before anything is read, so a mode that cannot be read does not show the
// previous mode's values. Groups added for that previous mode are dropped first, while their marks
// are still in the pickers.
void TfrmEditModeContent::LoadMode()
{
    DropGroupsHeldOnlyByTheMode();
    for (QComboBox* picker : GroupPickers())
        picker->setCurrentIndex(picker->count() > 0 ? 0 : -1);
    Condition->ClearAfterFirst();
    chkIsEnable->setChecked(false);
    editRelayStart->clear();
    if (dIndex_.isEmpty())
        return;
    // A mode whose condition is already held is shown without asking the timer. Otherwise it is
    // read first, and a failed read leaves the cleared fields.
    if (!IsTimerModeConditionRead(ModeKey())
        && !ReadDayModeContentOld(subNetID_, deviceID_, day_.DayType, day_.Channel, day_.Season, day_.Day, mode_, 0,
                                  TimerContentContextA))
        return;
    // An expression whose first text is neither empty nor the opening bracket brings up a message,
    // but its texts are still put into the slots.
    if (const std::optional<QStringList> texts = TimerModeConditionTexts(ModeKey())) {
        const QString first = texts->value(0).trimmed();
        if (!first.isEmpty() && first != OpeningBracket)
            ShowMessageBox(GetLanguageText("frmEditModeContent", "00006"), windowTitle());
        Condition->SetTexts(*texts);
    }

    // Both settings are optional: a value that is absent leaves the cleared checkbox or delay
    // field as it is.
    const TTimerModeSettings settings = TimerModeSettings(ModeKey());
    if (settings.Enabled)
        chkIsEnable->setChecked(*settings.Enabled);
    if (settings.RelayStart)
        editRelayStart->setText(settings.RelayStart->toString());

    // Each picker takes the slot of its own index: a slot without a row leaves its picker at the invalid word.
    for (const auto& [index, group] : TimerModeGroupSlots(ModeKey()))
        if (index >= 0 && index < GroupSlots)
            SelectGroup(GroupPickers()[index], quint16(group));
}

void TfrmEditModeContent::cboCurModeActivated()
{
    if (cboCurMode->currentText().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmEditModeContent", "00001"), windowTitle());
        return;
    }
    bool numeric = false;
    const int picked = GetSubString(cboCurMode->currentText(), 1, QStringLiteral("-")).toInt(&numeric);
    if (!numeric || picked < 1)
        return;
    // Set before LoadMode(), since ModeKey() is built from it. Picking "3-Night" gives 3 and so
    // mode_ 2.
    mode_ = quint8(picked - 1);
    Edited();
    // An exception must not pass out of a Qt slot into the event loop, so a failed load ends here.
    try {
        LoadMode();
    } catch (const std::exception&) {
    }
}

void TfrmEditModeContent::bitbtnClearConditionClick()
{
    // The first slot keeps its content; only the slots after it are emptied.
    Condition->ClearAfterFirst();
    Edited();
}

void RegisterEditModeContentWindow()
{
    RegisterFormFactory(QStringLiteral("frmEditModeContent"),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditModeContent(owner); });
}
