// The older channel page's actions: its eight buttons, the tree's popup and the page's refresh. Each first reads
// what its dialog edits and the tables lack (a read that fails opens nothing), then opens the dialog by name; only
// the channel-remark button rebuilds the tree afterwards. The page itself writes nothing: the dialogs check the
// user's rights when they save. The model handed on is always that of the device chosen on this page.

#include "devices/timer/pages/unitTimerChannelPage.h"

#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerCalendar.h"
#include "devices/timer/protocol/zanTimerReadThrough.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "devices/timer/pages/unitTimerPageAction.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTreeWidget>

namespace {

// A label's whole number, or nothing.
std::optional<int> NumberOf(const QLabel* label)
{
    // The ok flag is what tells a label showing 0 from one that holds no number, because toInt
    // answers 0 for both. " 7 " gives 7, while an empty label gives nothing. A negative number
    // still passes, so callers check the lower bound themselves.
    bool ok = false;
    const int value = label->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

// Creates the buttons and both menus with the page as parent, so Qt deletes them along with it. It
// has to run after trvChannelInfo is created, since the popup is attached to that tree, and before
// SetCaptions, which writes to the actions made here.
void TTimerChannelPage::BuildActions()
{
    btnEditChannelRemark = NewControl<QPushButton>("btnEditChannelRemark", this);
    btnEditChannelEnable = NewControl<QPushButton>("btnEditChannelEnable", this);
    btnEditSeason = NewControl<QPushButton>("btnEditSeason", this);
    btnEditGroup = NewControl<QPushButton>("btnEditGroup", this);
    btnEditFeastTable = NewControl<QPushButton>("btnEditFeastTable", this);
    btnEditRestDay = NewControl<QPushButton>("btnEditRestDay", this);
    btnViewCurChannelRunStatus = NewControl<QPushButton>("btnViewCurChannelRunStatus", this);
    btnViewSunriseAndSundown = NewControl<QPushButton>("btnViewSunriseAndSundown", this);
    pomnuEditTimer = new QMenu(this);
    pomnuEditTimer->setObjectName(QStringLiteral("pomnuEditTimer"));
    pomnuitemEditChannelRemark = AddPageMenuItem(pomnuEditTimer, "pomnuitemEditChannelRemark");
    pomnuitemEditSeason = AddPageMenuItem(pomnuEditTimer, "pomnuitemEditSeason");
    pomnuitemEditWorkingDayRemark = AddPageMenuItem(pomnuEditTimer, "pomnuitemEditWorkingDayRemark");
    pomnuitemEditRestDayRemark = AddPageMenuItem(pomnuEditTimer, "pomnuitemEditRestDayRemark");
    pomnuitemEditModeRemarkOld = AddPageMenuItem(pomnuEditTimer, "pomnuitemEditModeRemarkOld");
    pomnuitemModeContent = AddPageMenuItem(pomnuEditTimer, "pomnuitemModeContent");
    pomnuitemEditSensorGroup = AddPageMenuItem(pomnuEditTimer, "pomnuitemEditSensorGroup");
    pomnuitemEditGroupMember = AddPageMenuItem(pomnuEditTimer, "pomnuitemEditGroupMember");
    // All six start hidden. Only the channel remark and season items get a handler below and may
    // be shown again when the popup opens; the other four have nothing connected here, so showing
    // one of them would give the user an item that does nothing.
    for (QAction* hidden : {pomnuitemEditChannelRemark, pomnuitemEditSeason, pomnuitemEditWorkingDayRemark,
                            pomnuitemEditRestDayRemark, pomnuitemEditModeRemarkOld, pomnuitemEditGroupMember})
        hidden->setVisible(false);
    popmnuReleshInChannel = new QMenu(this);
    popmnuReleshInChannel->setObjectName(QStringLiteral("popmnuReleshInChannel"));
    pomnuitemRefreshInChannel = AddPageMenuItem(popmnuReleshInChannel, "pomnuitemRefreshInChannel");

    // The two menus split the page: a right click on the tree is about the selected node, one on
    // the page itself offers the refresh.
    PopUpOnRightClick(trvChannelInfo, pomnuEditTimer);
    PopUpOnRightClick(this, popmnuReleshInChannel);
    // aboutToShow fires just before the menu appears, so the items are chosen for the node
    // selected at that moment. Setting them once at construction would leave them out of step with
    // the selection.
    connect(pomnuEditTimer, &QMenu::aboutToShow, this, [this] { SetEditTimerMenuItems(); });
    // The handler is captured by value because the connection outlives this call. The outer lambda
    // drops the checked flag that triggered carries, as the handlers take no arguments, and
    // passing the page as context ends the connection when the page is destroyed.
    const auto onItem = [this](QAction* item, void (TTimerChannelPage::*handler)()) {
        connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    onItem(pomnuitemEditChannelRemark, &TTimerChannelPage::pomnuitemEditChannelRemarkClick);
    onItem(pomnuitemEditSeason, &TTimerChannelPage::pomnuitemEditSeasonClick);
    onItem(pomnuitemModeContent, &TTimerChannelPage::pomnuitemModeContentClick);
    onItem(pomnuitemEditSensorGroup, &TTimerChannelPage::pomnuitemEditSensorGroupClick);
    onItem(pomnuitemRefreshInChannel, &TTimerChannelPage::pomnuitemRefreshInChannelClick);
    // Same wiring for buttons. It stays a separate helper because the sender's type and signal
    // differ.
    const auto onButton = [this](QPushButton* button, void (TTimerChannelPage::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onButton(btnEditChannelRemark, &TTimerChannelPage::btnEditChannelRemarkClick);
    onButton(btnEditChannelEnable, &TTimerChannelPage::btnEditChannelEnableClick);
    onButton(btnEditSeason, &TTimerChannelPage::btnEditSeasonClick);
    onButton(btnEditGroup, &TTimerChannelPage::btnEditGroupClick);
    onButton(btnEditFeastTable, &TTimerChannelPage::btnEditFeastTableClick);
    onButton(btnEditRestDay, &TTimerChannelPage::btnEditRestDayClick);
    onButton(btnViewCurChannelRunStatus, &TTimerChannelPage::btnViewCurChannelRunStatusClick);
    onButton(btnViewSunriseAndSundown, &TTimerChannelPage::btnViewSunriseAndSundownClick);
}

// Relies on BuildActions having created every action. The hidden items get their texts too, so an
// item that is made visible later needs no further caption call.
void TTimerChannelPage::SetCaptions()
{
    // The buttons take their captions from the layout files.
    pomnuitemEditChannelRemark->setText(GetLanguageText("frmEditChannelRemark", "05015"));
    pomnuitemEditSeason->setText(GetLanguageText("frmTimer", "04804"));
    pomnuitemEditRestDayRemark->setText(GetLanguageText("frmTimer", "04805"));
    pomnuitemEditWorkingDayRemark->setText(GetLanguageText("frmTimer", "04806"));
    pomnuitemEditModeRemarkOld->setText(GetLanguageText("frmTimer", "04807"));
    pomnuitemModeContent->setText(GetLanguageText("frmTimer", "04808"));
    pomnuitemEditSensorGroup->setText(GetLanguageText("frmTimer", "04809"));
    pomnuitemEditGroupMember->setText(GetLanguageText("frmTimer", "04810"));
    pomnuitemRefreshInChannel->setText(GetLanguageText("public", "99830"));
}

// ---- Checks and values ------------------------------------------------------------------------------------------

bool TTimerChannelPage::IsDeviceAndChannelSelected(bool channelNeeded)
{
    // More than a check: on success it leaves the page's address, CurDIndex and, when asked for,
    // CurChannel matching the lists as they stand. Handlers must therefore call it before they use
    // any of these fields or build a table store from CurDIndex. The device is tested first, so
    // with both lists empty the user gets only the device message.
    if (cboDeviceInChannel->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
        return false;
    }
    if (channelNeeded && cboChannelsInChannels->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmTimer", "04814"), host_.Caption());
        return false;
    }
    // The address, DIndex and channel of the items shown now.
    if (!TakeDevice())
        return false;
    // With channelNeeded false, CurChannel keeps whatever an earlier action left in it. A handler
    // that passes false must not use it.
    if (channelNeeded) {
        bool ok = false;
        // Items read "number-remark", and only the part before the first dash is taken, so dashes
        // in the remark do no harm. "3-Hall" gives 3 and CurChannel becomes 2, since channels are
        // shown from 1 but kept from 0.
        const int number = cboChannelsInChannels->currentText().section(QLatin1Char('-'), 0, 0).toInt(&ok);
        // Fails without a message. A 0 has to stop here, because 0 - 1 stored in a quint8 would
        // become channel 255.
        if (!ok || number < 1)
            return false;
        CurChannel = quint8(number - 1);
    }
    return true;
}

QString TTimerChannelPage::ItemModel() const
{
    // Takes everything from the third dash-separated field to the end, so a model that contains
    // dashes itself stays whole: "1-20-AB-C" gives "AB-C". With fewer than three fields the result
    // is empty.
    return cboDeviceInChannel->currentText().trimmed().section(QLatin1Char('-'), 2);
}

// Works on CurChannel and CurDIndex, so both must already be set for the device and channel meant.
bool TTimerChannelPage::IsRestDaysOfSeasonRead(quint8 season) const
{
    QSqlQuery rows(PublicConnection);
    // A count always yields one row, even when nothing matches, so a missing row can only mean
    // that the query failed.
    if (!RunStatement(rows,
                      QStringLiteral("select count(*) from tmpRestDayTable where ChannelIndex=? and DIndex=? and "
                                     "SeasonIndex=? and IsHadUpdated=1"),
                      {CurChannel, DIndexParam(CurDIndex), season})
        || !rows.next())
        return false;
    // A season with only some of its rest days read counts as not read, which makes the caller
    // fetch all of them again instead of opening the dialog on a partial set.
    return rows.value(0).toInt() == TimerRestDaysPerSeason;
}

bool TTimerChannelPage::IsConditionOfModeRead(const TTimerDayKey& day, quint8 mode) const
{
    QSqlQuery rows(PublicConnection);
    // One marked row is enough, hence the limit and the test for a row instead of a count. Rows
    // without IsHadUpdated=1 do not count as read. The channel comes from the key here, not from
    // CurChannel.
    if (!RunStatement(rows,
                      QStringLiteral("select DIndex from tmpCondition where Mode=? and DayDtl=? and DayType=? and "
                                     "SeasonIndex=? and ChannelIndex=? and DIndex=? and IsHadUpdated=1 limit 1"),
                      {mode, day.Day, day.DayType, day.Season, day.Channel, DIndexParam(CurDIndex)}))
        return false;
    return rows.next();
}

// Turns the position labels, which count from 1, into the key used by the tables and the timer
// reads, which counts from 0. day and mode are written only on success, so after a false answer
// the caller must not use them.
bool TTimerChannelPage::LabelledMode(TTimerDayKey& day, quint8& mode)
{
    if (lblCurSeasonValue->text().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmTimer", "04822"), host_.Caption());
        return false;
    }
    if (lblCurModeValue->text().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmTimer", "04823"), host_.Caption());
        return false;
    }
    // Watch which label feeds which value: the day type is looked up from lblCurDayValue, and the
    // day's number is read from lblCurDayTypeValue. Swapping them would fail the number check or
    // give the wrong day.
    const int season = GetSeasonFrmSeasonNote(lblCurSeasonValue->text());
    const int dayType = GetDayTypeFrmDayTypeNote(lblCurDayValue->text());
    const std::optional<int> dayNumber = NumberOf(lblCurDayTypeValue);
    const std::optional<int> modeNumber = NumberOf(lblCurModeValue);
    // A label the lookups do not know (they said so) or a position without its day number ends the action.
    if (season > TimerOlderHolidaySeason || dayType > 2 || !dayNumber || *dayNumber < 1 || !modeNumber
        || *modeNumber < 1)
        return false;
    // The key takes its channel from CurChannel, so IsDeviceAndChannelSelected(true) has to come
    // first. With CurChannel 0, day label "2" and mode label "5", the key gets Channel 0 and Day
    // 1, and mode becomes 4.
    day = {CurChannel, quint8(season), quint8(dayType), quint8(*dayNumber - 1)};
    mode = quint8(*modeNumber - 1);
    return true;
}

// ---- Channel, seasons, groups -----------------------------------------------------------------------------------

void TTimerChannelPage::OpenChannelRemark()
{
    // Unlike OpenSeason, this method does not check the selection itself; both callers do so
    // beforehand. The busy object lives until the function returns and so spans the dialog as
    // well.
    const TTimerHostBusy busy(host_);
    RunFamilyDialog<ITimerChannelRemarkEntry>("frmEditChannelRemark", host_.Window(), [&](ITimerChannelRemarkEntry& dialog) {
        return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, ItemModel(), TimerSubNetID, TimerDeviceID, CurChannel,
                                             host_.State().CurDeviceType, CurDIndex);
    });
}

// The popup's way to the same dialog. It does not call cboChannelsInChannelsClick afterwards, so
// the tree is not rebuilt from here.
void TTimerChannelPage::pomnuitemEditChannelRemarkClick()
{
    RunTimerPageAction(this, [this] {
        if (IsDeviceAndChannelSelected(true))
            OpenChannelRemark();
    });
}

void TTimerChannelPage::btnEditChannelRemarkClick()
{
    // The last two arguments of RunTimerPageAction name the menu item or the button behind the
    // action. Handlers on this page pass at most one of them.
    RunTimerPageAction(this, [this] {
        if (IsDeviceAndChannelSelected(true))
            OpenChannelRemark();
    }, nullptr, btnEditChannelRemark);
    // The remarks may have changed: the tree is built again whatever the dialog did.
    cboChannelsInChannelsClick();
}

void TTimerChannelPage::btnEditChannelEnableClick()
{
    RunTimerPageAction(this, [this] {
        if (!IsDeviceAndChannelSelected(true))
            return;
        const TTimerHostBusy busy(host_);
        // The store is tied to CurDIndex, so it may only be built after the selection check has
        // set that field for the device now shown.
        const TTimerTableStore store(CurDIndex);
        // The channels the type has, not always twelve: a smaller timer would never answer the rest.
        const int channels = GetMaxValueFrmDeviceType(host_.State().CurDeviceType);
        // The enable state is fetched for each channel, not just the selected one. The first
        // failed read leaves the whole action, so the dialog does not open with some channels
        // unread.
        for (int c = 0; c < channels; ++c) {
            const auto channel = quint8(c);
            if (!ReadThrough([&] { return store.IsChannelEnableRead(channel); },
                             [&] { return ReadChannelEnable(TimerSubNetID, TimerDeviceID, channel, 0); }))
                return;
        }
        RunFamilyDialog<ITimerChannelEnableEntry>("frmEditChannelEnable", host_.Window(), [&](ITimerChannelEnableEntry& dialog) {
            // This dialog receives the channel counted from 1, whereas the page's other dialogs
            // that take a channel get CurChannel as it is. With CurChannel 2 it is handed 3.
            return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, ItemModel(), TimerSubNetID, TimerDeviceID,
                                                 quint8(CurChannel + 1), QString());
        });
    }, nullptr, btnEditChannelEnable);
}

void TTimerChannelPage::OpenSeason()
{
    // The selection check sits here so that the button and the popup item share it. Nothing is
    // read from the timer before the dialog opens.
    if (!IsDeviceAndChannelSelected(true))
        return;
    const TTimerHostBusy busy(host_);
    RunFamilyDialog<ITimerSeasonEntry>("frmEditSeason", host_.Window(), [&](ITimerSeasonEntry& dialog) {
        return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, ItemModel(), TimerSubNetID, TimerDeviceID, CurChannel);
    });
}

void TTimerChannelPage::pomnuitemEditSeasonClick()
{
    RunTimerPageAction(this, [this] { OpenSeason(); });
}

void TTimerChannelPage::btnEditSeasonClick()
{
    RunTimerPageAction(this, [this] { OpenSeason(); }, nullptr, btnEditSeason);
}

void TTimerChannelPage::btnEditGroupClick()
{
    RunTimerPageAction(this, [this] {
        // No channel is required, and CurChannel is accordingly left out of everything below.
        if (!IsDeviceAndChannelSelected(false))
            return;
        QSqlQuery row(PublicConnection);
        // The type is looked up in tmpDevice for the address and model chosen on this page, not
        // taken from the host's current type. If the query fails or no row matches, the action
        // ends quietly and no dialog opens.
        if (!RunStatement(row, QStringLiteral("select DeviceType from tmpDevice where SubNetID=? and DeviceID=? and Model=?"),
                          {TimerSubNetID, TimerDeviceID, ItemModel()})
            || !row.next())
            return;
        const auto deviceType = quint16(row.value(0).toUInt());
        const TTimerHostBusy busy(host_);
        RunFamilyDialog<ITimerSetGroupEntry>("frmSetGroup", host_.Window(), [&](ITimerSetGroupEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, ItemModel(), TimerSubNetID, TimerDeviceID,
                                                 deviceType, QString());
        });
    }, nullptr, btnEditGroup);
}

// ---- Holidays, rest days, run status, sun times -----------------------------------------------------------------

void TTimerChannelPage::btnEditFeastTableClick()
{
    RunTimerPageAction(this, [this] {
        if (!IsDeviceAndChannelSelected(true))
            return;
        // The holiday and rest-day dialogs are the two that follow the page's radio button; the
        // others are handed DialogWayOfDevice whatever is selected. The choice only affects what
        // the dialog is told: the reads below do not depend on it.
        const quint8 way = rdobtnReadFrmDeviceInChannels->isChecked() ? DialogWayOfDevice : DialogWayOfDatabase;
        const TTimerHostBusy busy(host_);
        const TTimerTableStore store(CurDIndex);
        // One check covers the channel's whole holiday table, but the reading goes position by
        // position, from 0 to TimerFeastPositions - 1. If any of it fails, the dialog stays
        // closed.
        if (!ReadThrough([&] { return store.IsFeastTableRead(CurChannel); }, 0, TimerFeastPositions - 1,
                         [&](int p) { return ReadFeastTable(TimerSubNetID, TimerDeviceID, CurChannel, quint8(p), 0); }))
            return;
        const QString channelText = cboChannelsInChannels->currentText();
        RunFamilyDialog<ITimerFeastTableEntry>("frmEditFeastTable", host_.Window(), [&](ITimerFeastTableEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(way, ItemModel(), TimerSubNetID, TimerDeviceID, CurChannel,
                                                 channelText, 0, CurDIndex, QString(), 0);
        });
    }, nullptr, btnEditFeastTable);
}

void TTimerChannelPage::btnEditRestDayClick()
{
    RunTimerPageAction(this, [this] {
        if (!IsDeviceAndChannelSelected(true))
            return;
        // An empty season label is allowed here, unlike in LabelledMode: the dialog then opens
        // without a season given.
        const QString seasonNote = lblCurSeasonValue->text().trimmed();
        int season = 0;
        if (!seasonNote.isEmpty()) {
            season = GetSeasonFrmSeasonNote(seasonNote);
            if (season > TimerOlderHolidaySeason)
                return;   // a note the lookup does not know: it said so
        }
        // The holidays have no rest days: their position gives no season.
        const bool seasonGiven = !seasonNote.isEmpty() && season < TimerSeasonsPerChannel;
        // Puts back a valid season number when the holidays' position was selected, so the dialog
        // never receives the holiday season. seasonGiven, passed along with it, is what separates
        // "season 0 was selected" from "no season was selected".
        if (!seasonGiven)
            season = 0;
        const quint8 way = rdobtnReadFrmDeviceInChannels->isChecked() ? DialogWayOfDevice : DialogWayOfDatabase;
        const TTimerHostBusy busy(host_);
        // Without a given season nothing is read. Otherwise one missing rest day causes all of the
        // season's rest days to be read, numbered from 0, and the first failure ends the action
        // before the dialog opens.
        if (seasonGiven && !IsRestDaysOfSeasonRead(quint8(season)))
            for (int r = 0; r < TimerRestDaysPerSeason; ++r)
                if (!ReadRestDaySetup(TimerSubNetID, TimerDeviceID, CurChannel, quint8(season), quint8(r), 0))
                    return;
        RunFamilyDialog<ITimerRestDayEntry>("frmEditRestDay", host_.Window(), [&](ITimerRestDayEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(way, ItemModel(), TimerSubNetID, TimerDeviceID, CurChannel,
                                                 seasonGiven, quint8(season));
        });
    }, nullptr, btnEditRestDay);
}

void TTimerChannelPage::btnViewCurChannelRunStatusClick()
{
    RunTimerPageAction(this, [this] {
        if (!IsDeviceAndChannelSelected(true))
            return;
        const TTimerHostBusy busy(host_);
        // Nothing is fetched beforehand; the dialog gets just the device's address and model and
        // the channel, counted from 0.
        RunFamilyDialog<ITimerChannelRunStatusEntry>(
            "frmViewChannelRunStatus", host_.Window(), [&](ITimerChannelRunStatusEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, ItemModel(), TimerSubNetID, TimerDeviceID,
                                                     CurChannel, QString());
            });
    }, nullptr, btnViewCurChannelRunStatus);
}

void TTimerChannelPage::btnViewSunriseAndSundownClick()
{
    RunTimerPageAction(this, [this] {
        // The device is enough here, so an empty channel list does not block the view. The host
        // opens it, which is why no dialog is named in this handler.
        if (!IsDeviceAndChannelSelected(false))
            return;
        const TTimerHostBusy busy(host_);
        host_.ViewSunriseAndSundown(TimerSubNetID, TimerDeviceID, ItemModel());
    }, nullptr, btnViewSunriseAndSundown);
}

// ---- The mode of the position labels ----------------------------------------------------------------------------

void TTimerChannelPage::pomnuitemModeContentClick()
{
    RunTimerPageAction(this, [this] {
        TTimerDayKey day;
        quint8 mode = 0;
        // The order matters: LabelledMode copies CurChannel into the key, so the selection check
        // must have set it. It also means the user is told of a missing device or channel before a
        // missing season or mode.
        if (!IsDeviceAndChannelSelected(true) || !LabelledMode(day, mode))
            return;
        const TTimerHostBusy busy(host_);
        // Whether the mode's condition is in tmpCondition alone decides if the timer is asked. The
        // 0 before the context stands where the sensor group action passes its group number.
        if (!ReadThrough([&] { return IsConditionOfModeRead(day, mode); },
                         [&] { return ReadDayModeContentOld(TimerSubNetID, TimerDeviceID, day.DayType, CurChannel,
                                                            day.Season, day.Day, mode, 0, TimerContentContextA); }))
            return;
        const QString seasonText = lblCurSeasonValue->text();
        RunFamilyDialog<ITimerModeContentEntry>("frmEditModeContent", host_.Window(), [&](ITimerModeContentEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, ItemModel(), TimerSubNetID, TimerDeviceID,
                                                 CurChannel, day.Season, mode, day.DayType, day.Day, seasonText,
                                                 QString());
        });
    }, pomnuitemModeContent);
}

void TTimerChannelPage::pomnuitemEditSensorGroupClick()
{
    RunTimerPageAction(this, [this] {
        TTimerDayKey day;
        quint8 mode = 0;
        if (!IsDeviceAndChannelSelected(true))
            return;
        // The group is checked before the mode is looked up, so that a wrong group costs no lookup message.
        if (lblCurSeasonValue->text().trimmed().isEmpty() || lblCurModeValue->text().trimmed().isEmpty()) {
            // Called only for its message, so the result is ignored. One of the two labels is
            // known to be empty, so it returns before touching day or mode: an empty season label
            // gives 04822, otherwise the empty mode label gives 04823.
            LabelledMode(day, mode);   // says which is missing
            return;
        }
        // Without a sensor group in the position labels, for instance when the mode node itself is
        // selected, the action falls back to group 1.
        int group = 1;
        if (!lblCurSensorGroupValue->text().trimmed().isEmpty()) {
            const std::optional<int> number = NumberOf(lblCurSensorGroupValue);
            // Only a number from 1 to TimerSensorGroupsPerMode is accepted. Text that is no
            // number, a 0 or a group beyond the last all end with the same message, and nothing
            // has been read by then.
            if (!number || *number < 1 || *number > TimerSensorGroupsPerMode) {
                ShowMessageBox(GetLanguageText("frmTimer", "04824"), host_.Caption());
                return;
            }
            group = *number;
        }
        if (!LabelledMode(day, mode))
            return;
        // Sensor groups keep counting from 1, while day.Day and mode were already lowered by one.
        // Label "2" therefore stays 2 in the store check, the timer read and the dialog.
        const auto k = quint8(group);
        const TTimerHostBusy busy(host_);
        const TTimerTableStore store(CurDIndex);
        if (!ReadThrough([&] { return store.IsSensorGroupRead(day, mode, k); },
                         [&] { return ReadDayModeContentOld(TimerSubNetID, TimerDeviceID, day.DayType, CurChannel,
                                                            day.Season, day.Day, mode, k, TimerSensorGroupContext); }))
            return;
        const QString seasonText = lblCurSeasonValue->text();
        RunFamilyDialog<ITimerSensorGroupEntry>("frmEditSensorGroup", host_.Window(), [&](ITimerSensorGroupEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, ItemModel(), TimerSubNetID, TimerDeviceID,
                                                 CurChannel, day.Season, mode, day.DayType, day.Day, seasonText, k,
                                                 host_.State().CurDeviceType);
        });
    }, pomnuitemEditSensorGroup);
}

// ---- Refresh ----------------------------------------------------------------------------------------------------

void TTimerChannelPage::pomnuitemRefreshInChannelClick()
{
    RunTimerPageAction(this, [this] {
        // The selection check goes first because it sets the CurDIndex whose rows are cleared
        // below. A busy host stops the refresh without a message, since clearing the working
        // tables could take rows away from an action still using them.
        if (!IsDeviceAndChannelSelected(true) || host_.IsBusy())
            return;
        // This timer's cached values go (its channel rows stay): the seasons are read again and the tree rebuilt.
        ClearTimerTmpData(true, true, CurDIndex);
        // Has to follow the clearing. Built before it, the tree would find the old rows still
        // marked as read and show them again instead of asking the timer.
        cboChannelsInChannelsClick();
    });
}
