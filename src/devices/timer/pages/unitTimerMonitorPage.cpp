/*
 * Shows what a channel of a newer timer is running now. Choosing a device reads its channels into
 * a list, choosing a channel reads its running day and builds a tree of modes and sensor groups,
 * and clicking a node fills the list beside it. While the page is visible, PacerTick polls the
 * running day and the chosen sensor group, and a changed day rebuilds the tree. Reads run under
 * the window's busy guard, and the page's own flags keep the poll away from a tree being built.
 * The last methods let a reply's handler query and mark the tree by node position.
 */
#include "devices/timer/pages/unitTimerMonitorPage.h"

#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerCalendar.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "devices/timer/protocol/zanTimerReadThrough.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "devices/timer/protocol/zanTimerTables.h"
#include "devices/timer/pages/unitTimerChannelNewPage.h"
#include "devices/timer/pages/unitTimerPageDevice.h"
#include "devices/timer/pages/unitTimerPageLook.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "foundation/state/zanProgramState.h"
#include "mainwindow/zanPageRefresh.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// imglstMonitor (0 day, 1 running / fulfilled, 2 not running / not fulfilled, 5 sun, 6 holiday, 7 kept) and the
// channel marks (channel items: 0 enabled, 1 disabled); painted marks, the index kept on the item.
QIcon MonitorImage(int index)
{
    // An index without a mark of its own, 3 or 4 for example, gives an empty icon.
    QColor color;
    QChar mark;
    switch (index) {
    case 0: mark = u'D'; color = QColor(40, 80, 160); break;
    case 1: mark = u'\u25CF'; color = QColor(0, 150, 0); break;
    case 2: mark = u'\u25CB'; color = QColor(170, 170, 170); break;
    case 5: mark = u'*'; color = QColor(230, 140, 0); break;
    case 6: mark = u'H'; color = QColor(180, 30, 60); break;
    case 7: mark = u'\u25A0'; color = QColor(90, 90, 90); break;
    default: return {};
    }
    return TimerMarkIcon(mark, color);
}

// Channel items count the other way from the tree's marks: image 0 (enabled) takes the filled mark
// 1, anything else the hollow mark 2.
QIcon ChannelImage(int image)
{
    return MonitorImage(image == 0 ? 1 : 2);
}

// The index is kept beside the icon because an icon can't be read back; MonitorModeNodeImage
// returns this stored number.
void SetMonitorImage(QTreeWidgetItem* item, int image)
{
    item->setIcon(0, MonitorImage(image));
    item->setData(0, ImageIndexRole, image);
}

// The parent owns the new node. Kind and index are stored as data because the click and expand
// handlers decide by them, not by the node's text. The index counts from 0 for a mode and from 1
// for a sensor group.
QTreeWidgetItem* NewMonitorNode(QTreeWidgetItem* parent, TTimerMonitorNode kind, int index, const QString& text)
{
    auto* node = new QTreeWidgetItem(parent, {text});
    node->setData(0, NodeKindRole, int(kind));
    node->setData(0, NodeIndexRole, index);
    return node;
}

TTimerMonitorNode MonitorNodeKind(const QTreeWidgetItem* node)
{
    return TTimerMonitorNode(node->data(0, NodeKindRole).toInt());
}

} // namespace

TTimerMonitorPage::TTimerMonitorPage(ITimerEditorHost& host, QTabWidget* pages) : host_(host)
{
    setObjectName(QStringLiteral("tabsheetMonitor"));
    pages->addTab(this, QString());
    grpMonitor = NewControl<QGroupBox>("grpMonitor", this);
    lblDeviceInMonitor = NewControl<QLabel>("lblDeviceInMonitor", grpMonitor);
    cboDeviceInMonitor = NewControl<QComboBox>("cboDeviceInMonitor", grpMonitor);
    lblChannelInMonitor = NewControl<QLabel>("lblChannelInMonitor", grpMonitor);
    cboChannelInMonitor = NewControl<TTimerNoTypingCombo>("cboChannelInMonitor", grpMonitor);
    MarkChoosesNoSetting(cboChannelInMonitor);
    trvChannelInMonitor = NewControl<QTreeWidget>("trvChannelInMonitor", this);
    trvChannelInMonitor->setHeaderHidden(true);
    lsvInMonitor = NewControl<QTreeWidget>("lsvInMonitor", this);
    lsvInMonitor->setRootIsDecorated(false);
    grpTooltipInMonitor = NewControl<QGroupBox>("grpTooltipInMonitor", this);
    Image1 = NewControl<QLabel>("Image1", grpTooltipInMonitor);
    Image1->setStyleSheet(QStringLiteral("color: #009600;"));   // the tree's running mark
    lblTooltip1 = NewControl<QLabel>("lblTooltip1", grpTooltipInMonitor);
    Image2 = NewControl<QLabel>("Image2", grpTooltipInMonitor);
    Image2->setStyleSheet(QStringLiteral("color: #aaaaaa;"));   // the tree's not-running mark
    lblTooltip2 = NewControl<QLabel>("lblTooltip2", grpTooltipInMonitor);
    bitbtnCloseInMonitor = NewControl<QPushButton>("bitbtnCloseInMonitor", this);
    lblMonitorNoAnswer = NewControl<QLabel>("lblMonitorNoAnswer", this);
    pomnuMonitor = new QMenu(this);
    pomnuMonitor->setObjectName(QStringLiteral("pomnuMonitor"));
    pomnuitemRefreshMonitor = pomnuMonitor->addAction(QString());
    pomnuitemRefreshMonitor->setObjectName(QStringLiteral("pomnuitemRefreshMonitor"));

    connect(bitbtnCloseInMonitor, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    // The activated signal comes from the user's choice only. Setting the index in code, as
    // ShowMonitorChannelList and the refresh do, therefore starts no read.
    connect(cboDeviceInMonitor, &QComboBox::activated, this, [this] { cboDeviceInMonitorClick(); });
    connect(cboChannelInMonitor, &QComboBox::activated, this, [this] { cboChannelInMonitorClick(); });
    connect(trvChannelInMonitor, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { trvChannelInMonitorExpanding(node); });
    connect(trvChannelInMonitor, &QTreeWidget::itemClicked, this, [this] { trvChannelInMonitorClick(); });
    PopUpOnRightClick(trvChannelInMonitor, pomnuMonitor);
    connect(pomnuitemRefreshMonitor, &QAction::triggered, this, [this] { pomnuitemRefreshMonitorClick(); });
}

void TTimerMonitorPage::SetCaptions()
{
    // The group, labels and the legend (its two marks too, as text) take their captions from the layout files.
    pomnuitemRefreshMonitor->setText(GetLanguageText("frmTimer", "04765"));
}

void TTimerMonitorPage::Enter(const QString& deviceText)
{
    // A read of the channels that ended early (stopped, or no answer) left none to poll: entering the page again
    // reads them again, as choosing the timer again would.
    const bool channelsUnread = cboChannelInMonitor->count() == 0 && !DeviceText().isEmpty();
    // Only the device already shown is read again here. When another device is handed over, the
    // normal entry below chooses it, and that choice reads its channels.
    if (channelsUnread && (deviceText.isEmpty() || deviceText == DeviceText())) {
        cboDeviceInMonitorClick();
        return;
    }
    EnterTimerPageDevice(host_, cboDeviceInMonitor, TTimerDeviceList::MonitorAtPageEntry, deviceText);
}

QString TTimerMonitorPage::DeviceText() const
{
    return cboDeviceInMonitor->currentText().trimmed();
}

void TTimerMonitorPage::SetControlsEnabled(bool enabled)
{
    setEnabled(enabled);
}

// The key is put together anew at each call, so it follows the day type and day the timer reported
// last. The tree, the mode contents and the sensor-group settings are all looked up by it.
TTimerDayKey TTimerMonitorPage::MonitorDay() const
{
    return {CurChannel, CurSeasonIndex, TimerMonitorDayType, TimerMonitorDayDtl};
}

void TTimerMonitorPage::ClearTreeAndList()
{
    // The group is forgotten along with its node; otherwise the poll would go on asking for a
    // group the tree no longer shows.
    CurMonitorSensorGroup = -1;
    trvChannelInMonitor->clear();
    ClearMonitorListView();
}

// ---- The device and its channels --------------------------------------------------------------------------------

void TTimerMonitorPage::cboDeviceInMonitorClick()
{
    const QString text = cboDeviceInMonitor->currentText().trimmed();
    // A choice made while another read waits is dropped, not queued.
    if (text.isEmpty() || host_.IsBusy())
        return;
    const TWaitCursor hourglass;
    // Held until the method returns, so the channel list is also filled while the window refuses
    // to close or change page.
    const TTimerHostBusy busy(host_);
    try {
        // Everything of the previous device goes before the first read. If a read fails, the
        // channel list stays empty, which is the state Enter looks for to try again.
        ClearTreeAndList();
        cboChannelInMonitor->clear();
        const std::optional<TTimerDeviceItem> item = TakeNewerTimerDevice(host_, text, CurDIndex);
        if (!item)
            return;
        TimerSubNetID = item->SubNetID;
        TimerDeviceID = item->DeviceID;
        if (ReadTimerChannelRemarksAndEnables(CurDIndex, TimerSubNetID, TimerDeviceID,
                                              GetMaxValueFrmDeviceType(host_.State().CurDeviceType)))
            ShowMonitorChannelList();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTimer.cboDeviceInMonitorClick)"));
    }
}

void TTimerMonitorPage::ShowMonitorChannelList()
{
    cboChannelInMonitor->clear();
    const TTimerTableStore store = Store();
    for (const TTimerChannelRemark& channel : ReadTimerChannelRemarks(CurDIndex)) {
        // The image runs against the enable value: a stored 1 gives image 0, and any other value
        // gives 1, which the click and the poll take as disabled.
        const int image = store.GetChannelEnable(quint8(channel.Channel)) == 1 ? 0 : 1;
        cboChannelInMonitor->addItem(ChannelImage(image), channel.ItemText());
        cboChannelInMonitor->setItemData(cboChannelInMonitor->count() - 1, image, ImageIndexRole);
    }
    // A combo box makes its first added item current by itself. Resetting to -1 leaves no channel
    // chosen, so the poll rests until the user picks one.
    cboChannelInMonitor->setCurrentIndex(-1);
}

QStringList TTimerMonitorPage::ChannelItems() const
{
    QStringList items;
    for (int i = 0; i < cboChannelInMonitor->count(); ++i)
        items << cboChannelInMonitor->itemText(i);
    return items;
}

void TTimerMonitorPage::RenameChannelItem(int index, const QString& text)
{
    // An index outside the list is ignored, so a rename may arrive while the list is empty.
    if (index >= 0 && index < cboChannelInMonitor->count())
        cboChannelInMonitor->setItemText(index, text);
}

// ---- The channel and its running day ----------------------------------------------------------------------------

void TTimerMonitorPage::cboChannelInMonitorClick()
{
    if (host_.IsBusy())
        return;
    // Cleared before the checks below, so a disabled channel leaves an empty tree, and an empty
    // tree keeps the poll quiet.
    ClearTreeAndList();
    const int index = cboChannelInMonitor->currentIndex();
    if (index < 0)
        return;
    if (cboChannelInMonitor->itemData(index, ImageIndexRole).toInt() == 1) {
        ShowMessageBox(GetLanguageText("frmTimer", "04766"), host_.Caption());
        return;
    }
    const TWaitCursor hourglass;
    const TTimerHostBusy busy(host_);
    // Item texts begin with the channel number from 1 and a dash, while requests count from 0:
    // "3-Hall" gives 3 and so CurChannel 2.
    CurChannel = quint8(cboChannelInMonitor->currentText().section(QLatin1Char('-'), 0, 0).toInt() - 1);
    MonitorModeShown.fill(false);
    MonitorModeList.clear();
    // The tree is built only when the running day was read; without an answer it stays empty and
    // the user has to choose again.
    if (ReadTimerModeLogicOfMonitor(TimerSubNetID, TimerDeviceID, CurChannel, true, TimerMonitorChosenContext))
        ShowChannelInfoForMonitor();
}

// Builds the tree for the day MonitorDay names: a root, a node for each mode that is enabled and
// has a valid sensor group, then the sun node and, on a holiday, the dates node. Both callers hold
// the window busy around it, since it sends requests and waits for them.
void TTimerMonitorPage::ShowChannelInfoForMonitor()
{
    // PollMonitor returns at once while this is set, so no poll works on a half-built tree. It has
    // to be cleared on every way out, which is why the code below breaks out of the loop instead
    // of returning.
    IsShowingMonitor = true;
    CurMonitorSensorGroup = -1;   // its node goes with the tree
    trvChannelInMonitor->clear();
    ClearMonitorListView();
    MonitorModeShown.fill(false);
    MonitorModeList.clear();
    try {
        const TTimerDayKey day = MonitorDay();
        const TTimerTableStore store = Store();
        if (ReadTimerAllModeEnable(TimerSubNetID, TimerDeviceID, day.DayType, CurChannel, CurSeasonIndex, day.Day,
                                   TimerAllModeEnableContext, true)) {
            auto* root = new QTreeWidgetItem(trvChannelInMonitor, {QString()});
            root->setData(0, NodeKindRole, int(TTimerMonitorNode::Day));
            SetMonitorImage(root, 0);
            // Turns false when a mode's remark can't be read. The modes added before it stay, but
            // the sun and holiday nodes are left out and the root is not expanded.
            bool built = true;
            for (int m = 0; m < TimerModesPerDay && built; ++m) {
                const auto mode = quint8(m);
                // Sensor groups are numbered from 1. The valid ones are collected first because a
                // mode without any gets no node at all.
                std::vector<int> groups;
                if (store.GetModeEnable(day, mode) == 1)
                    for (int g = 1; g <= TimerSensorGroupsPerMode; ++g)
                        if (store.GetSensorGroupValid(day, mode, quint8(g)) == 1)
                            groups.push_back(g);
                if (groups.empty())
                    continue;
                // Modes are listed in node order, so a node's position is not its mode number:
                // with only modes 0 and 3 shown, the node at position 1 is mode 3.
                // MonitorModeShown answers the opposite question, whether a given mode is shown.
                MonitorModeList.push_back(mode);
                MonitorModeShown[std::size_t(m)] = true;
                // The first function tells whether the remark is already stored, the second
                // requests it from the timer.
                if (!ReadThrough([&] { return store.IsModeRemarkRead(day, mode); },
                                 [&] {
                                     return ReadDayModeRemark(TimerSubNetID, TimerDeviceID, day.DayType, CurChannel,
                                                              CurSeasonIndex, day.Day, mode, TimerModeRemarkContext);
                                 })) {
                    built = false;
                    break;
                }
                auto* node = NewMonitorNode(root, TTimerMonitorNode::Mode, m,
                                            GetLanguageText("frmTimer", "04726") + QString::number(m + 1) +
                                                TimerTextGap + GetLanguageText("public", "99815") +
                                                store.GetModeRemark(day, mode));
                // Modes and groups start with the hollow mark, not running; the Set...Image
                // methods change it later.
                SetMonitorImage(node, 2);
                for (int g : groups) {
                    auto* group = NewMonitorNode(node, TTimerMonitorNode::SensorGroup, g,
                                                 GetLanguageText("frmTimer", "04728") + QString::number(g) + QStringLiteral("(S%1)").arg(g));
                    SetMonitorImage(group, 2);
                }
                // These two must stay the last children, in this order: expanding the mode finds
                // them by counting back from the end. They get only their captions here, and their
                // contents are read when the mode is first expanded.
                NewMonitorNode(node, TTimerMonitorNode::Condition, m, GetLanguageText("frmTimer", "04729"));
                NewMonitorNode(node, TTimerMonitorNode::RelayStart, m, GetLanguageText("frmTimer", "04730"));
            }
            // The sun and holiday nodes follow the modes, so mode nodes keep the positions from 0
            // that ModeNodeAt is asked for.
            if (built) {
                SetMonitorImage(
                    NewMonitorNode(root, TTimerMonitorNode::Sun, 0, GetLanguageText("frmTimer", "04731")), 5);
                if (day.DayType == TimerDayType::Holiday)
                    SetMonitorImage(
                        NewMonitorNode(root, TTimerMonitorNode::Feast, 0, GetLanguageText("frmTimer", "04732")), 6);
                root->setExpanded(true);
            }
        }
    } catch (const std::exception& e) {
        // The error is shown and not passed on, so the flag below is still cleared and polling can
        // go on.
        ShowErrorBox(QString::fromUtf8(e.what()) + QStringLiteral("(TfrmTimer.ShowChannelInfoForMonitor)"), QString());
    }
    IsShowingMonitor = false;
}

// ---- The tree ---------------------------------------------------------------------------------------------------

void TTimerMonitorPage::trvChannelInMonitorExpanding(QTreeWidgetItem* node)
{
    // Only a mode node has contents to read on expanding. At least two children are needed because
    // the last two are addressed from the end.
    if (!node || MonitorNodeKind(node) != TTimerMonitorNode::Mode || host_.IsBusy() || node->childCount() < 2)
        return;
    CurMode = quint8(node->data(0, NodeIndexRole).toInt());
    QTreeWidgetItem* last = node->child(node->childCount() - 1);
    // Any text after the first colon of the last child means the mode was filled before, so
    // expanding it again sends no request.
    if (!last->text(0).section(QLatin1Char(':'), 1).trimmed().isEmpty())
        return;
    const TWaitCursor hourglass;
    const TTimerHostBusy busy(host_);
    const TTimerDayKey day = MonitorDay();
    const TTimerTableStore store = Store();
    const quint8 mode = CurMode;
    if (!ReadThrough([&] { return store.IsModeContentRead(day, mode); },
                     [&] {
                         return ReadDayModeContent(TimerSubNetID, TimerDeviceID, day.DayType, CurChannel,
                                                   CurSeasonIndex, day.Day, mode, 0, TimerContentContextB);
                     }))
        return;
    // Second from the end is the condition node, and the last is the relay-start node. Each text
    // is written whole, caption included, so nothing is appended to an older text.
    node->child(node->childCount() - 2)->setText(0, GetLanguageText("frmTimer", "04729") + TimerTextGap + store.GetModeConditionText(day, mode));
    last->setText(0, GetLanguageText("frmTimer", "04730") + TimerTextGap + TimerTextGap +
                         store.GetModeRelayStartText(day, mode));
}

void TTimerMonitorPage::trvChannelInMonitorClick()
{
    // Every click first drops the polled group, even one refused because the window is busy; only
    // ClickSensorGroup sets it again.
    CurMonitorSensorGroup = -1;
    QTreeWidgetItem* node = trvChannelInMonitor->currentItem();
    if (!node || host_.IsBusy())
        return;
    const TWaitCursor hourglass;
    const TTimerHostBusy busy(host_);
    try {
        // The root and the condition and relay-start nodes fall to the default, which just empties
        // the list. A mode node empties it too, but also becomes the current mode.
        switch (MonitorNodeKind(node)) {
        case TTimerMonitorNode::Mode:
            CurMode = quint8(node->data(0, NodeIndexRole).toInt());
            ClearMonitorListView();
            break;
        case TTimerMonitorNode::Sun:
            ClickSun();
            break;
        case TTimerMonitorNode::Feast:
            ClickFeast();
            break;
        case TTimerMonitorNode::SensorGroup:
            ClickSensorGroup(node);
            break;
        default:
            ClearMonitorListView();
            break;
        }
    } catch (...) {
        // Ends as any click does.
    }
    // Reached after an early return of a click method and after an exception alike.
    // ClickSensorGroup relies on this to clear IsReadingMonitorSensor, which it sets but never
    // resets itself.
    host_.HideProgressPanel();
    IsReadingMonitorSensor = false;
}

void TTimerMonitorPage::ClickSun()
{
    // The columns are laid out before the reads, so a read without an answer leaves headers and no
    // row.
    InitSunColumns(lsvInMonitor);
    if (!ReadTimerDate(TimerSubNetID, TimerDeviceID, TimerDateContext, false) || TimerDateText.isEmpty())
        return;
    // Copied before the next request, so the row shows the very date the sun times were asked for.
    const QString date = TimerDateText;
    const QStringList fields = date.split(QLatin1Char('-'));
    if (fields.size() != 3)
        return;
    // The request takes the year in two digits: "2024-5-17" is sent as 24, 5 and 17.
    if (!ReadSunriseAndSundown(TimerSubNetID, TimerDeviceID, quint8(fields[0].toInt() % 100),
                               quint8(fields[1].toInt()), quint8(fields[2].toInt())))
        return;
    // The row adds itself to the list, which owns it from then on.
    auto* row = new QTreeWidgetItem(lsvInMonitor, {date, GetLanguageText("frmTimer", "04733") + TimerTextGap + TimerSunriseText + QLatin1Char(';') +
                                                             GetLanguageText("frmTimer", "04734") + TimerTextGap + TimerSunsetText});
    Q_UNUSED(row);
}

void TTimerMonitorPage::ClickFeast()
{
    // The holiday columns are in place before the read; when it fails the method ends without
    // listing dates.
    InitMonitorFeastListView();
    if (!ReadHolidayDateTables(host_, Store(), TimerSubNetID, TimerDeviceID, CurChannel))
        return;
    // The holiday the channel runs now, not the one chosen on the channel page.
    ShowFeastDates(lsvInMonitor, CurDIndex, CurChannel, TimerMonitorDayDtl);
}

void TTimerMonitorPage::ClickSensorGroup(QTreeWidgetItem* node)
{
    // The mode comes from the parent node, because a group can be clicked without its mode having
    // been clicked first.
    CurMode = quint8(node->parent()->data(0, NodeIndexRole).toInt());
    // Emptied before the read, so that rows found afterwards can only be live values that came
    // with it.
    lsvInMonitor->clear();
    const int group = node->data(0, NodeIndexRole).toInt();
    // Nodes and stored settings count groups from 1, the live request from 0: node S3 is asked for
    // as 2. The value stays set after the click, and the poll goes on reading this group.
    CurMonitorSensorGroup = group - 1;
    // The row count is looked at only after a successful read. Rows mean live values are on show;
    // no answer ends the click as well, so the stored settings appear only when the timer answered
    // without values.
    if (!ReadTimerSensorLogicOfMonitor(TimerSubNetID, TimerDeviceID, CurChannel, CurMode,
                                       quint8(CurMonitorSensorGroup), false) ||
        lsvInMonitor->topLevelItemCount() > 0)
        return;
    // The timer reports no live values for the group: its settings instead.
    const TTimerDayKey day = MonitorDay();
    const TTimerTableStore store = Store();
    // Keeps the poll from requesting live values while the settings are being read; the click
    // handler clears it.
    IsReadingMonitorSensor = true;
    if (!ReadThrough([&] { return store.IsSensorGroupRead(day, CurMode, quint8(group)); },
                     [&] {
                         return ReadDayModeContent(TimerSubNetID, TimerDeviceID, day.DayType, CurChannel,
                                                   CurSeasonIndex, day.Day, CurMode, quint8(group),
                                                   TimerSensorGroupContext);
                     }))
        return;
    InitSensorGroupColumns(lsvInMonitor);
    ShowSensorGroupDetail(lsvInMonitor, CurDIndex, quint8(group), day, CurMode);
}

void TTimerMonitorPage::pomnuitemRefreshMonitorClick()
{
    // An empty CurDIndex means no device was taken, so there is nothing to read again.
    if (!host_.IsDeviceSelected(cboDeviceInMonitor) || CurDIndex.isEmpty())
        return;
    ClearTreeAndList();
    // Remembered because rebuilding the channel list clears the choice.
    const int remembered = cboChannelInMonitor->currentIndex();
    {
        // This block ends before the clicks below on purpose: both handlers return at once while
        // the window is busy, so the guard must be released first.
        const TWaitCursor hourglass;
        const TTimerHostBusy busy(host_);
        // Every channel of the timer: a channel switched on or off elsewhere shows its new mark.
        const int channels = GetMaxValueFrmDeviceType(host_.State().CurDeviceType);
        // The first channel without an answer ends the refresh. The channel list then keeps its
        // old marks and choice, but the tree stays empty, so polling rests until a channel is
        // chosen again.
        for (int c = 0; c < channels; ++c)
            if (!ReadChannelEnable(TimerSubNetID, TimerDeviceID, quint8(c), 0))
                return;
        ShowMonitorChannelList();
        // The choice is restored by position. With 4 items now, a remembered 5 becomes -1, and a
        // remembered -1 stays -1.
        cboChannelInMonitor->setCurrentIndex(remembered < cboChannelInMonitor->count() ? remembered : -1);
        ClearTimerTmpData(true, true, CurDIndex);
    }
    // With a channel restored, its day is read and the tree built anew; with none, the whole
    // device is read again.
    if (!cboChannelInMonitor->currentText().trimmed().isEmpty())
        cboChannelInMonitorClick();
    else
        cboDeviceInMonitorClick();
}

// ---- The poll ---------------------------------------------------------------------------------------------------

void TTimerMonitorPage::PacerTick()
{
    PollMonitor();
}

// One pass sends up to two requests: the running day, then the live values of the chosen sensor
// group. It does nothing while a tree is being built, before a tree exists, when no device or
// channel is chosen, or when the chosen channel is disabled.
void TTimerMonitorPage::PollMonitor()
{
    // The window calls only while it is active and no request of it waits; the page itself must be current.
    if (IsShowingMonitor || !isVisible() || !HasMonitorDeviceAndChannel() ||
        trvChannelInMonitor->topLevelItemCount() == 0 || IsMonitorChannelOff())
        return;
    // The page may be destroyed while the request waits, so this is checked before any member is
    // touched again.
    QPointer<TTimerMonitorPage> alive(this);
    {
        const TTimerHostBusy busy(host_);
        const bool answered =
            ReadTimerModeLogicOfMonitor(TimerSubNetID, TimerDeviceID, CurChannel, false, TimerMonitorRefreshContext);
        if (alive.isNull() || IsAppClosing)
            return;
        // Told of both outcomes, so it must come before the return for a missing answer.
        NoteRefreshAnswered(this, answered);
        if (!answered)
            return;
    }
    if (TimerMonitorChanged) {
        // Lowered before the rebuild, not after it: a change reported while the rebuild's own
        // reads run is then kept for the next pass.
        TimerMonitorChanged = false;
        // The timer runs another day: the tree is built anew for it, with no sensor group chosen.
        ClearTimerTmpData(true, true, CurDIndex);
        // The first guard ended with its block, so the rebuild takes its own.
        const TTimerHostBusy busy(host_);
        ShowChannelInfoForMonitor();
        return;
    }
    // Checked after the first request, since a group matters only if the day stayed the same; -1
    // means none is chosen.
    if (CurMonitorSensorGroup < 0 || IsReadingMonitorSensor || IsShowingMonitor)
        return;
    const TTimerHostBusy busy(host_);
    ReadTimerSensorLogicOfMonitor(TimerSubNetID, TimerDeviceID, CurChannel, CurMode, quint8(CurMonitorSensorGroup),
                                  false);
}

// ---- The list layouts -------------------------------------------------------------------------------------------

void TTimerMonitorPage::ClearMonitorListView()
{
    // Columns go as well as rows. With a column count of 0, ShowMonitorSensors knows it has to lay
    // out its own columns again.
    lsvInMonitor->clear();
    lsvInMonitor->setColumnCount(0);
    lsvInMonitor->setHeaderLabels({});
}

void TTimerMonitorPage::InitMonitorListView()
{
    ClearMonitorListView();
    InitListColumns(lsvInMonitor, {{GetLanguageText("public", "99804"), 2},
                                   {GetLanguageText("public", "99805"), 2},
                                   {GetLanguageText("other", "00091"), 5.7}});
}

void TTimerMonitorPage::InitMonitorFeastListView()
{
    InitListColumns(lsvInMonitor, {{GetLanguageText("frmTimer", "04743"), 3}, {GetLanguageText("frmTimer", "04744"), 6.8}});
}

// ---- What the reply unit reads and marks ------------------------------------------------------------------------

bool TTimerMonitorPage::HasMonitorDeviceAndChannel() const
{
    // An index of -1 counts as no channel, which is how the list stands right after it was filled.
    return !cboDeviceInMonitor->currentText().trimmed().isEmpty() && cboChannelInMonitor->currentIndex() >= 0;
}

// Without a chosen channel the answer is false, not off; callers have to check
// HasMonitorDeviceAndChannel for that case.
bool TTimerMonitorPage::IsMonitorChannelOff() const
{
    const int index = cboChannelInMonitor->currentIndex();
    return index >= 0 && cboChannelInMonitor->itemData(index, ImageIndexRole).toInt() == 1;
}

// A mode number outside the day's range answers false instead of reading past the array.
bool TTimerMonitorPage::IsMonitorModePresent(int mode) const
{
    return mode >= 0 && mode < TimerModesPerDay && MonitorModeShown[std::size_t(mode)];
}

// The channel counts from 0 and the item texts from 1, so channel 2 marks the item starting "3-".
// Icon and stored index change together, because cboChannelInMonitorClick and the poll decide by
// the stored index.
void TTimerMonitorPage::SetMonitorChannelImage(int channel, int image)
{
    for (int i = 0; i < cboChannelInMonitor->count(); ++i)
        if (cboChannelInMonitor->itemText(i).section(QLatin1Char('-'), 0, 0).toInt() == channel + 1) {
            cboChannelInMonitor->setItemIcon(i, ChannelImage(image));
            cboChannelInMonitor->setItemData(i, image, ImageIndexRole);
        }
}

// Without a tree the text is dropped.
void TTimerMonitorPage::SetMonitorRootText(const QString& text)
{
    if (QTreeWidgetItem* root = trvChannelInMonitor->topLevelItem(0))
        root->setText(0, text);
}

// Takes a position under the root, not a mode number; MonitorModeList translates between them. A
// position outside the tree, or one holding the sun or holiday node, gives nullptr, and the
// methods below then do nothing or return an empty result.
QTreeWidgetItem* TTimerMonitorPage::ModeNodeAt(int node) const
{
    QTreeWidgetItem* root = trvChannelInMonitor->topLevelItem(0);
    if (!root || node < 0 || node >= root->childCount())
        return nullptr;
    QTreeWidgetItem* item = root->child(node);
    return MonitorNodeKind(item) == TTimerMonitorNode::Mode ? item : nullptr;
}

// Returns 0 when there is no such mode node; a mode node starts with 2, so 0 doesn't mean not
// running.
int TTimerMonitorPage::MonitorModeNodeImage(int node) const
{
    const QTreeWidgetItem* item = ModeNodeAt(node);
    return item ? item->data(0, ImageIndexRole).toInt() : 0;
}

void TTimerMonitorPage::SetMonitorModeNodeImage(int node, int image)
{
    if (QTreeWidgetItem* item = ModeNodeAt(node))
        SetMonitorImage(item, image);
}

// Lists the condition and relay-start texts too, after the groups. Each text's position is the
// child number SetMonitorModeChildImage takes.
QStringList TTimerMonitorPage::MonitorModeChildTexts(int node) const
{
    QStringList texts;
    if (const QTreeWidgetItem* item = ModeNodeAt(node))
        for (int i = 0; i < item->childCount(); ++i)
            texts << item->child(i)->text(0);
    return texts;
}

// The child is a position, not a group number: with groups 1 and 4 valid, S4 is child 1. The kind
// check keeps marks off the condition and relay-start nodes.
void TTimerMonitorPage::SetMonitorModeChildImage(int node, int child, int image)
{
    QTreeWidgetItem* item = ModeNodeAt(node);
    if (item && child >= 0 && child < item->childCount() &&
        MonitorNodeKind(item->child(child)) == TTimerMonitorNode::SensorGroup)
        SetMonitorImage(item->child(child), image);
}

void TTimerMonitorPage::ShowMonitorSensors(const std::vector<TTimerMonitorSensorLine>& lines)
{
    // The layout is recognised by its column count alone: a list that already has three columns
    // keeps them, and only its rows are replaced.
    if (lsvInMonitor->columnCount() != 3)
        InitMonitorListView();
    // Each call replaces the rows of the one before, so no lines at all leave an empty list under
    // its headers, and ClickSensorGroup then turns to the stored settings.
    lsvInMonitor->clear();
    for (const TTimerMonitorSensorLine& line : lines)
        new QTreeWidgetItem(lsvInMonitor, {line.Caption, line.Device, line.Value});
}
