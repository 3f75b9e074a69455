// The newer channel page's actions: its popup items and its two channel buttons. Each first reads what its
// dialog edits and the tables lack (a read that fails opens nothing), then opens the dialog by name with the way of
// data 0 (the working tables); only the day remark, the rest day and the channel enable change what the page shows
// afterwards. The page itself writes nothing: the dialogs check the user's rights when they save.

#include "devices/timer/pages/unitTimerChannelNewPage.h"

#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerCalendar.h"
#include "devices/timer/protocol/zanTimerReadThrough.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "devices/timer/protocol/zanTimerWindowLinks.h"
#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "devices/timer/pages/unitTimerPageAction.h"
#include "devices/timer/pages/unitTimerPageLook.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <utility>

namespace {

// The kind sits on the node under NodeKindRole and comes back here as the enum. The role has to be
// set when a node is built: without it toInt() yields 0, which is TTimerNewNode::Day, and the node
// would be offered the day's items.
TTimerNewNode NodeKind(const QTreeWidgetItem* node)
{
    return TTimerNewNode(node->data(0, NodeKindRole).toInt());
}

} // namespace

// Creates the three menus, their items and the two buttons, then connects them to the handlers.
// The group box, the tree and the detail list must exist before this runs, since the buttons go
// into the first and two of the menus onto the others. The action and button members have no
// initial value in the class, so SetCaptions, HideChannelNewMenuItems and ShowChannelNewMenuItems
// may run only afterwards.
void TTimerChannelNewPage::BuildActions()
{
    pomnuChannelNew = new QMenu(this);
    pomnuChannelNew->setObjectName(QStringLiteral("pomnuChannelNew"));
    pomnuitemEditDayRemarkNew = AddPageMenuItem(pomnuChannelNew, "pomnuitemEditDayRemarkNew");
    pomnuitemSetFeastNew = AddPageMenuItem(pomnuChannelNew, "pomnuitemSetFeastNew");
    pomnuitemSetRestDayNew = AddPageMenuItem(pomnuChannelNew, "pomnuitemSetRestDayNew");
    pomnuitemEditModeContentNew = AddPageMenuItem(pomnuChannelNew, "pomnuitemEditModeContentNew");
    pomnuitemViewSunriseAndSumdown = AddPageMenuItem(pomnuChannelNew, "pomnuitemViewSunriseAndSumdown");
    pomnuitemEditSensorGroupNew = AddPageMenuItem(pomnuChannelNew, "pomnuitemEditSensorGroupNew");
    pomnuitemEditModeRemark = AddPageMenuItem(pomnuChannelNew, "pomnuitemEditModeRemark");
    pomnuitemGoupManageInChnsNew = AddPageMenuItem(pomnuChannelNew, "pomnuitemGoupManageInChnsNew");
    pomnuitemSetOverDay = AddPageMenuItem(pomnuChannelNew, "pomnuitemSetOverDay");
    pomnuChannelNew->addSeparator();
    pomnuitemRefreshInChnsNew = AddPageMenuItem(pomnuChannelNew, "pomnuitemRefreshInChnsNew");
    // The list gets actions of its own even where the tree offers the same thing, because the two
    // are shown and hidden separately: a Groups node offers group management in the tree's menu
    // but not in the list's.
    pomnuLsvNew = new QMenu(this);
    pomnuLsvNew->setObjectName(QStringLiteral("pomnuLsvNew"));
    pomnuitemEditSensorGroupInLsv = AddPageMenuItem(pomnuLsvNew, "pomnuitemEditSensorGroupInLsv");
    pomnuitemGroupManage = AddPageMenuItem(pomnuLsvNew, "pomnuitemGroupManage");
    pomnuitemSetFeastInLsvNew = AddPageMenuItem(pomnuLsvNew, "pomnuitemSetFeastInLsvNew");
    pomnuLsvNew->addSeparator();
    pomnuitemRefreshInLsvNew = AddPageMenuItem(pomnuLsvNew, "pomnuitemRefreshInLsvNew");
    pomnuRefreshInChannelNew = new QMenu(this);
    pomnuRefreshInChannelNew->setObjectName(QStringLiteral("pomnuRefreshInChannelNew"));
    pomnuitemRfreshInChannelNew = AddPageMenuItem(pomnuRefreshInChannelNew, "pomnuitemRfreshInChannelNew");
    bitbtnEditChannelEnableNew = NewControl<QPushButton>("bitbtnEditChannelEnableNew", grpChannelNew);
    bitbtnEditChannelEnable = NewControl<QPushButton>("bitbtnEditChannelEnable", grpChannelNew);
    // No node has been clicked yet, so the menus start without the items that depend on one. Of
    // the fifteen actions four stay visible: the over-day item and the three refresh items.
    HideChannelNewMenuItems();

    // Tree and list have their own menus; the page itself gets the one with nothing but refresh.
    PopUpOnRightClick(trvChannelInInNew, pomnuChannelNew);
    PopUpOnRightClick(lsvDtlInNew, pomnuLsvNew);
    PopUpOnRightClick(this, pomnuRefreshInChannelNew);
    // triggered carries a checked flag that the handlers do not take, so the inner lambda drops
    // it. With the page as context object, the connection ends when the page is destroyed.
    const auto on = [this](QAction* item, void (TTimerChannelNewPage::*handler)()) {
        connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    on(pomnuitemEditDayRemarkNew, &TTimerChannelNewPage::pomnuitemEditDayRemarkNewClick);
    on(pomnuitemSetFeastNew, &TTimerChannelNewPage::pomnuitemSetFeastNewClick);
    // Items of both menus share a handler. That works because the handlers go by the page's Cur...
    // fields and not by the item that fired, so either item acts on the same channel, day and
    // mode.
    on(pomnuitemSetFeastInLsvNew, &TTimerChannelNewPage::pomnuitemSetFeastNewClick);
    on(pomnuitemSetRestDayNew, &TTimerChannelNewPage::pomnuitemSetRestDayNewClick);
    on(pomnuitemEditModeContentNew, &TTimerChannelNewPage::pomnuitemEditModeContentNewClick);
    on(pomnuitemViewSunriseAndSumdown, &TTimerChannelNewPage::pomnuitemViewSunriseAndSumdownClick);
    on(pomnuitemEditSensorGroupNew, &TTimerChannelNewPage::pomnuitemEditSensorGroupNewClick);
    on(pomnuitemEditSensorGroupInLsv, &TTimerChannelNewPage::pomnuitemEditSensorGroupNewClick);
    on(pomnuitemEditModeRemark, &TTimerChannelNewPage::pomnuitemEditModeRemarkClick);
    on(pomnuitemGoupManageInChnsNew, &TTimerChannelNewPage::pomnuitemGroupManageClick);
    on(pomnuitemGroupManage, &TTimerChannelNewPage::pomnuitemGroupManageClick);
    on(pomnuitemSetOverDay, &TTimerChannelNewPage::pomnuitemSetOverDayClick);
    on(pomnuitemRefreshInChnsNew, &TTimerChannelNewPage::pomnuitemRfreshInChannelNewClick);
    on(pomnuitemRefreshInLsvNew, &TTimerChannelNewPage::pomnuitemRfreshInChannelNewClick);
    on(pomnuitemRfreshInChannelNew, &TTimerChannelNewPage::pomnuitemRfreshInChannelNewClick);
    connect(bitbtnEditChannelEnableNew, &QPushButton::clicked, this, [this] { bitbtnEditChannelEnableNewClick(); });
    connect(bitbtnEditChannelEnable, &QPushButton::clicked, this, [this] { bitbtnEditChannelEnableClick(); });
}

// Sets texts and nothing else, so it can be repeated without disturbing which items are visible or
// what they are connected to. The actions must have been built before.
void TTimerChannelNewPage::SetCaptions()
{
    // The group, its labels and buttons take their captions from the layout files.
    pomnuitemEditDayRemarkNew->setText(GetLanguageText("frmTimer", "04746"));
    pomnuitemSetFeastNew->setText(GetLanguageText("frmTimer", "04747"));
    pomnuitemSetFeastInLsvNew->setText(GetLanguageText("frmTimer", "04747"));
    pomnuitemSetRestDayNew->setText(GetLanguageText("frmTimer", "04748"));
    pomnuitemEditModeContentNew->setText(GetLanguageText("frmTimer", "04749"));
    pomnuitemViewSunriseAndSumdown->setText(GetLanguageText("frmTimer", "04750"));
    pomnuitemEditSensorGroupNew->setText(GetLanguageText("frmTimer", "04751"));
    pomnuitemEditSensorGroupInLsv->setText(GetLanguageText("frmTimer", "04752"));
    pomnuitemEditModeRemark->setText(GetLanguageText("frmTimer", "04753"));
    pomnuitemGoupManageInChnsNew->setText(GetLanguageText("frmTimer", "04754"));
    pomnuitemGroupManage->setText(GetLanguageText("frmTimer", "04754"));
    pomnuitemSetOverDay->setText(GetLanguageText("frmTimer", "04755"));
    for (QAction* refresh : {pomnuitemRefreshInChnsNew, pomnuitemRefreshInLsvNew, pomnuitemRfreshInChannelNew})
        refresh->setText(GetLanguageText("frmTimer", "04765"));
}

// Has to precede ShowChannelNewMenuItems, which only switches items on: without this step the
// items of the node clicked before would stay in the menus beside those of the new one. An action
// added for particular nodes belongs in this list too.
void TTimerChannelNewPage::HideChannelNewMenuItems()
{
    for (QAction* item : {pomnuitemEditDayRemarkNew, pomnuitemSetFeastNew, pomnuitemSetFeastInLsvNew,
                          pomnuitemViewSunriseAndSumdown, pomnuitemEditModeContentNew, pomnuitemEditSensorGroupNew,
                          pomnuitemGoupManageInChnsNew, pomnuitemGroupManage, pomnuitemEditSensorGroupInLsv,
                          pomnuitemSetRestDayNew, pomnuitemEditModeRemark})
        item->setVisible(false);
}

// Visibility is built up in layers: the root's remark item, then the items that depend on the day
// type, then those of the node's kind. The node must not be null, and CurDayType must already be
// that of the tree shown, since the second layer is chosen by it and not by the node.
void TTimerChannelNewPage::ShowChannelNewMenuItems(const QTreeWidgetItem* node)
{
    const TTimerNewNode kind = NodeKind(node);
    // Adds to what is visible and hides nothing, so naming an item twice does no harm. A Feast
    // node directly below a holiday's root gets pomnuitemSetFeastNew from the day type and again
    // from the switch.
    const auto show = [](std::initializer_list<QAction*> items) {
        for (QAction* item : items)
            item->setVisible(true);
    };
    if (kind == TTimerNewNode::Day) {
        show({pomnuitemEditDayRemarkNew});
    }
    // The day's own items on the root and on every node of the level below it.
    if (kind == TTimerNewNode::Day || (node->parent() && !node->parent()->parent())) {
        // Day type 1 is the rest day and 2 the holiday; the working day, 0, has neither item. On a
        // holiday a Mode node below the root therefore offers the holiday dates as well as its own
        // two items, while a node with a grandparent gets only what the switch gives it.
        if (CurDayType == 1)
            show({pomnuitemSetRestDayNew});
        if (CurDayType == 2)
            show({pomnuitemSetFeastNew});
    }
    // Day is the one kind without a case here, as its items were added above.
    switch (kind) {
    case TTimerNewNode::Mode:
        show({pomnuitemEditModeContentNew, pomnuitemEditModeRemark});
        break;
    case TTimerNewNode::Sun:
        show({pomnuitemViewSunriseAndSumdown});
        break;
    case TTimerNewNode::Feast:
        // The list's item comes along because the dates this node puts into the list are what the
        // dialog edits.
        show({pomnuitemSetFeastNew, pomnuitemSetFeastInLsvNew});
        break;
    case TTimerNewNode::SensorGroups:
        show({pomnuitemEditSensorGroupNew});
        break;
    case TTimerNewNode::Groups:
        show({pomnuitemEditModeContentNew, pomnuitemGoupManageInChnsNew});
        break;
    case TTimerNewNode::Condition:
    case TTimerNewNode::RelayStart:
        show({pomnuitemEditModeContentNew});
        break;
    // Unlike the SensorGroups branch above, a single group also gets the list's item, for its
    // detail rows.
    case TTimerNewNode::SensorGroup:
        show({pomnuitemEditSensorGroupNew, pomnuitemEditSensorGroupInLsv});
        break;
    case TTimerNewNode::GroupSlot:
        show({pomnuitemEditModeContentNew, pomnuitemGroupManage, pomnuitemGoupManageInChnsNew});
        break;
    default:
        break;
    }
}

// Asks for both the text in the device box and CurDIndex, the key under which Store() finds the
// timer's tables; one without the other does not count as a chosen device. The over-day item, the
// two buttons and refresh ask this first because they can be reached without a clicked node. The
// remaining handlers hang on items that stay hidden until a node has been clicked.
bool TTimerChannelNewPage::HasDevice()
{
    if (!cboDeviceInNew->currentText().trimmed().isEmpty() && !CurDIndex.isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
    return false;
}

// ---- The day ----------------------------------------------------------------------------------------------------

void TTimerChannelNewPage::pomnuitemEditDayRemarkNewClick()
{
    // Must come before TTimerHostBusy is taken below, otherwise the handler would find the window
    // busy through its own doing. IsFree gives the busy message itself, so returning is enough.
    // The other handlers keep the same order.
    if (!IsFree())
        return;
    RunTimerPageAction(this, [this] {
        // Lives until the lambda ends, so the window stays busy while the dialog is open and while
        // the texts are refreshed, and an early return releases it as well.
        const TTimerHostBusy busy(host_);
        const QString& model = host_.State().CurModel;
        const bool shown = RunFamilyDialog<ITimerDayRemarkEntry>(
            "frmEditDayRemark", host_.Window(), [&](ITimerDayRemarkEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, model, TimerSubNetID, TimerDeviceID,
                                                     host_.State().CurDeviceType, CurChannel, CurDayType, CurDayDtl,
                                                     CurSeasonIndex, CurDIndex, CurDayText,
                                                     Store().GetDayRemark(Day()));
            });
        if (!shown)
            return;
        // What the dialog saved: the root and the day's item show the new remark.
        if (QTreeWidgetItem* root = trvChannelInInNew->topLevelItem(0))
            root->setText(0, DayRootText());
        // With no day chosen in the box there is no item to rename.
        const int index = cboDayTypeInNew->currentIndex();
        if (index < 0)
            return;
        // Keeps the part before the first bracket and puts the stored remark in new ones: "Day
        // 3(old)" with the remark "Fair" becomes "Day 3(Fair)". Cutting at the first bracket also
        // removes an old remark that had brackets in it. An item without a bracket is kept whole
        // and gains the remark; an empty remark leaves "()".
        QString text = cboDayTypeInNew->itemText(index).section(QLatin1Char('('), 0, 0) + QLatin1Char('(') +
                       Store().GetDayRemark(Day()) + QLatin1Char(')');
        // Items other than the working day are indented by TimerTextGap. The part kept above
        // normally still has the gap, so it is added only where it is missing; adding it
        // regardless would push the item further right with each edit.
        if (CurDayType != 0 && !text.startsWith(TimerTextGap))
            text = TimerTextGap + text;
        cboDayTypeInNew->setItemText(index, text);
    }, pomnuitemEditDayRemarkNew);
}

void TTimerChannelNewPage::pomnuitemSetRestDayNewClick()
{
    if (!IsFree())
        return;
    RunTimerPageAction(this, [this] {
        const TTimerHostBusy busy(host_);
        const TTimerTableStore store = Store();
        // The first lambda asks the tables, the second asks the timer and runs only when the
        // tables lack this rest day. Without an answer the dialog stays shut, as it would have no
        // setup to edit.
        if (!ReadThrough([&] { return store.IsRestDaySetupRead(CurChannel, CurSeasonIndex, CurDayDtl); },
                         [&] {
                             return ReadRestDaySetup(TimerSubNetID, TimerDeviceID, CurChannel, CurSeasonIndex,
                                                     CurDayDtl, 0);
                         }))
            return;
        const bool shown = RunFamilyDialog<ITimerRestDayNewEntry>(
            "frmEditRestDayNew", host_.Window(), [&](ITimerRestDayNewEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, host_.State().CurModel, TimerSubNetID,
                                                     TimerDeviceID, CurChannel, CurSeasonIndex, CurDayDtl);
            });
        // The weekdays appear in the root's text, so that is what is rebuilt: day text, weekday
        // caption, weekdays from the tables, remark. The item in the day box shows no weekdays and
        // is left alone. An empty tree has no root to rename.
        if (shown)
            if (QTreeWidgetItem* root = trvChannelInInNew->topLevelItem(0))
                root->setText(0, CurDayText + TimerTextGap + GetLanguageText("frmTimer", "04708") +
                                     store.GetRestDayWeekText(CurChannel, CurSeasonIndex, CurDayDtl) + TimerTextGap +
                                     store.GetDayRemark(Day()));
    }, pomnuitemSetRestDayNew);
}

void TTimerChannelNewPage::pomnuitemSetFeastNewClick()
{
    if (!IsFree())
        return;
    RunTimerPageAction(this, [this] {
        const TTimerHostBusy busy(host_);
        const QString channelText = cboChannelInNew->currentText();
        // The dialog links holiday dates to over-day entries: both tables must be known, or a free entry could
        // be taken that holds a date nobody has read.
        if (!ReadHolidayDateTables(host_, Store(), TimerSubNetID, TimerDeviceID, CurChannel))
            return;
        RunFamilyDialog<ITimerFeastTableEntry>("frmEditFeastTable", host_.Window(), [&](ITimerFeastTableEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, host_.State().CurModel, TimerSubNetID,
                                                 TimerDeviceID, CurChannel, channelText, CurSeasonIndex, CurDIndex,
                                                 QString(), 1);
        });
    }, pomnuitemSetFeastNew);
    // Reached after an early return from the lambda too, so a progress panel cannot outlast the
    // action.
    host_.HideProgressPanel();
}

void TTimerChannelNewPage::pomnuitemSetOverDayClick()
{
    if (!HasDevice() || !IsFree())
        return;
    RunTimerPageAction(this, [this] {
        const TTimerHostBusy busy(host_);
        const TTimerTableStore store = Store();
        // Asked once, before the first read, and kept for the whole run. The flag stands for the
        // entire table, while the reads go position by position; asking again in between could let
        // the answer change halfway and leave the later positions unread.
        const bool read = store.IsOverDayTableRead(CurChannel);
        // Nothing to read means no panel, and a panel that is already up is not started again.
        if (!read && !host_.IsProgressPanelShown())
            host_.ShowProgressPanel(GetLanguageText("frmQueControl", "00611"));
        const bool answered = ReadThrough(
            [&] { return read; }, TimerFirstOverDayPosition, TimerLastOverDayPosition,
            [&](int p) { return ReadOverDayTable(TimerSubNetID, TimerDeviceID, CurChannel, quint8(p), 0); },
            [&](int) { host_.StepProgress(1); });
        // Comes before the test of the answer, so the panel is gone both when a read failed and
        // when the dialog opens.
        host_.HideProgressPanel();
        if (!answered)
            return;
        const QString channelText = cboChannelInNew->currentText();
        RunFamilyDialog<ITimerOverDayTableEntry>(
            "frmEditOverDayTable", host_.Window(), [&](ITimerOverDayTableEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, host_.State().CurModel, TimerSubNetID,
                                                     TimerDeviceID, CurChannel, channelText, CurSeasonIndex, CurDIndex,
                                                     QString());
            });
    }, pomnuitemSetOverDay);
    host_.HideProgressPanel();
}

// ---- The modes --------------------------------------------------------------------------------------------------

void TTimerChannelNewPage::pomnuitemEditModeContentNewClick()
{
    if (!IsFree())
        return;
    RunTimerPageAction(this, [this] {
        const TTimerHostBusy busy(host_);
        const TTimerTableStore store = Store();
        // Reads the content of CurMode alone; the day's other modes are not needed, because the
        // dialog is handed this one mode.
        if (!ReadThrough([&] { return store.IsModeContentRead(Day(), CurMode); },
                         [&] {
                             return ReadDayModeContent(TimerSubNetID, TimerDeviceID, CurDayType, CurChannel,
                                                       CurSeasonIndex, CurDayDtl, CurMode, 0, TimerContentContextB);
                         }))
            return;
        RunFamilyDialog<ITimerModeContentNewEntry>(
            "frmEditModeContentNew", host_.Window(), [&](ITimerModeContentNewEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, host_.State().CurModel, TimerSubNetID,
                                                     TimerDeviceID, CurChannel, CurSeasonIndex, CurMode, CurDayType,
                                                     CurDayDtl, QString(), QString());
            });
    }, pomnuitemEditModeContentNew);
}

void TTimerChannelNewPage::pomnuitemEditModeRemarkClick()
{
    if (!IsFree())
        return;
    RunTimerPageAction(this, [this] {
        const TTimerHostBusy busy(host_);
        const TTimerTableStore store = Store();
        // The dialog is given the day but no mode, so it needs the remarks of the whole day and
        // not just that of the clicked mode. Modes count from 0. The first unanswered read ends
        // the action; remarks already in the tables are not asked for again at the next try.
        for (int m = 0; m < TimerModesPerDay; ++m)
            if (!ReadThrough([&] { return store.IsModeRemarkRead(Day(), quint8(m)); },
                             [&] {
                                 return ReadDayModeRemark(TimerSubNetID, TimerDeviceID, CurDayType, CurChannel,
                                                          CurSeasonIndex, CurDayDtl, quint8(m), TimerModeRemarkContext);
                             }))
                return;
        RunFamilyDialog<ITimerModeRemarkEntry>("frmEditModeRemark", host_.Window(), [&](ITimerModeRemarkEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, host_.State().CurModel, TimerSubNetID,
                                                 TimerDeviceID, host_.State().CurDeviceType, CurChannel, CurDayType,
                                                 CurDayDtl, CurSeasonIndex, CurDIndex);
        });
    }, pomnuitemEditModeRemark);
}

void TTimerChannelNewPage::pomnuitemEditSensorGroupNewClick()
{
    if (!IsFree())
        return;
    RunTimerPageAction(this, [this] {
        // Cleared before the dialog opens, so that a request left over from earlier cannot cause a
        // click when this dialog saves nothing.
        sensorGroupClickPending_ = false;
        {
            // The inner block ends the busy state before the pending click is carried out. With
            // the lock still held, trvChannelInInNewClick would run into the rule that a click
            // during a busy window is refused.
            const TTimerHostBusy busy(host_);
            RunFamilyDialog<ITimerSensorGroupEntry>(
                "frmEditSensorGroup", host_.Window(), [&](ITimerSensorGroupEntry& dialog) {
                    return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, host_.State().CurModel, TimerSubNetID,
                                                         TimerDeviceID, CurChannel, CurSeasonIndex, CurMode, CurDayType,
                                                         CurDayDtl, QString(), CurSensorGroupNo,
                                                         host_.State().CurDeviceType);
                });
        }
        // The group node a save chose shows its content once the editor is free again.
        if (std::exchange(sensorGroupClickPending_, false))
            trvChannelInInNewClick();
    });
}

void TTimerChannelNewPage::pomnuitemGroupManageClick()
{
    if (!IsFree())
        return;
    RunTimerPageAction(this, [this] {
        {
            // Scoped like the sensor group's: the lock has to be gone before
            // ApplyGroupManageChanges runs. The dialog gets CurGroupNo as it stands, which is
            // 0xFFFF until a group has been chosen.
            const TTimerHostBusy busy(host_);
            RunFamilyDialog<ITimerGroupManageEntry>("frmGroupManage", host_.Window(), [&](ITimerGroupManageEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, host_.State().CurModel, TimerSubNetID,
                                                     TimerDeviceID, host_.State().CurDeviceType, CurGroupNo, CurDIndex);
            });
        }
        // What the overview changed shows once the editor is free again.
        ApplyGroupManageChanges();
    });
}

// Passes on the timer and its model but no channel, day or mode, as the sun times do not depend on
// them here. No TTimerHostBusy is taken in this handler; the window's own method does the rest.
void TTimerChannelNewPage::pomnuitemViewSunriseAndSumdownClick()
{
    if (!IsFree())
        return;
    RunTimerPageAction(this, [this] { host_.ViewSunriseAndSundown(TimerSubNetID, TimerDeviceID, host_.State().CurModel); });
}

// ---- The channels -----------------------------------------------------------------------------------------------

void TTimerChannelNewPage::bitbtnEditChannelEnableNewClick()
{
    // The device is checked first, so with no timer chosen the user is told that and not that the
    // window is busy.
    if (!HasDevice() || !IsFree())
        return;
    RunTimerPageAction(this, [this] {
        const TTimerHostBusy busy(host_);
        const TTimerTableStore store = Store();
        // Every channel the type has: a type with fewer than twelve would otherwise never get its dialog.
        const int channels = GetMaxValueFrmDeviceType(host_.State().CurDeviceType);
        // Channels count from 0 here: a type with six channels is asked for 0 to 5. The dialog
        // opens only when each of these flags is known, and one unanswered read ends the action.
        for (int c = 0; c < channels; ++c)
            if (!ReadThrough([&] { return store.IsChannelEnableRead(quint8(c)); },
                             [&] { return ReadChannelEnable(TimerSubNetID, TimerDeviceID, quint8(c), 0); }))
                return;
        if (!RunFamilyDialog<ITimerChannelEnableEntry>(
                "frmEditChannelEnable", host_.Window(), [&](ITimerChannelEnableEntry& dialog) {
                    return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, host_.State().CurModel, TimerSubNetID,
                                                         TimerDeviceID, CurChannel, QString());
                }))
            return;
        // The channels' marks as the dialog left the flags; the chosen channel stays chosen.
        for (int i = 0; i < std::min(cboChannelInNew->count(), TimerChannelCount); ++i) {
            // The item's text starts with the channel number counted from 1, followed by a dash:
            // "3-Hall-left" gives "3" and so channel 2. Dashes in the remark do no harm, since
            // only the part before the first one is used. Whoever changes the item's text must
            // keep that leading number.
            const auto channel = quint8(cboChannelInNew->itemText(i).section(QLatin1Char('-'), 0, 0).toInt() - 1);
            // Only the flag value 1 earns the enabled mark; another value shows as disabled.
            // Changing just the image leaves the selection, the tree and the list as they are.
            SetChannelItemImage(i, store.GetChannelEnable(channel) == 1 ? ImageEnabled : ImageDisabled);
        }
    }, nullptr, bitbtnEditChannelEnableNew);
}

// Despite its name this opens the channel remark dialog; the enable flags belong to
// bitbtnEditChannelEnableNewClick. It reads nothing beforehand and refreshes nothing afterwards: a
// new remark reaches the channel list through RenameChannelItem, which the dialogs call by way of
// the window.
void TTimerChannelNewPage::bitbtnEditChannelEnableClick()
{
    if (!HasDevice() || !IsFree())
        return;
    RunTimerPageAction(this, [this] {
        const TTimerHostBusy busy(host_);
        RunFamilyDialog<ITimerChannelRemarkEntry>(
            "frmEditChannelRemark", host_.Window(), [&](ITimerChannelRemarkEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(DialogWayOfDevice, host_.State().CurModel, TimerSubNetID,
                                                     TimerDeviceID, CurChannel, host_.State().CurDeviceType,
                                                     CurDIndex);
            });
    }, nullptr, bitbtnEditChannelEnable);
}

// ---- Refresh ----------------------------------------------------------------------------------------------------

void TTimerChannelNewPage::pomnuitemRfreshInChannelNewClick()
{
    if (!HasDevice() || !IsFree())
        return;
    // The view goes before the cached values it was built from, so no node is left showing data
    // the tables no longer hold.
    ClearTreeAndList();
    // This timer's cached values go; its channel rows stay (unflagged), other timers' rows are untouched.
    ClearTimerTmpData(true, true, CurDIndex);
    // With a channel and a day chosen, loading the day again is enough and both choices survive.
    // Otherwise the refresh starts over from the device. Either way the values are read from the
    // timer, as the tables have just been emptied. This handler takes no TTimerHostBusy, since the
    // reads that follow hold the window themselves.
    if (!cboChannelInNew->currentText().trimmed().isEmpty() && cboDayTypeInNew->currentIndex() >= 0)
        cboDayTypeInNewClick();
    else
        cboDeviceInNewClick();
}
