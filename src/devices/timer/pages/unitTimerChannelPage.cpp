/*
 * Shows one timer channel as a tree of seasons, days, modes, group slots and sensor groups, read
 * from work tables that are topped up from the device. Choosing a device sets the address and
 * CurDIndex and lists its channels; choosing a channel sets CurChannel, reads the seasons and
 * builds the whole tree at once, mostly with empty texts. Expanding a node then fills the texts
 * below it, using the key stored on the node and the shared CurDIndex and CurChannel. So a device
 * and a channel must have been taken before a fill can ask for the right rows. Dialogs change the
 * finished tree through the methods at the end.
 */
#include "devices/timer/pages/unitTimerChannelPage.h"

#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerCalendar.h"
#include "devices/timer/protocol/zanTimerReadThrough.h"
#include "devices/timer/protocol/zanTimerTableStore.h"
#include "devices/timer/pages/unitTimerChannelNewPage.h"
#include "devices/timer/pages/unitTimerPageDevice.h"
#include "devices/timer/pages/unitTimerPageLook.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>

namespace {

constexpr int Holidays = 24;
// Also the completeness test for a mode: its group slots count as read when exactly this many
// updated rows exist.
constexpr int OlderModelGroupSlots = 3;
constexpr quint16 SeasonContext = 225;
constexpr quint16 WorkingDayRemarkContext = 226;
constexpr quint16 DayRemarkContext = 227;
// Matches the five SubNetID and five DeviceID columns that ShowSensorGroupOfMode selects; raising
// it alone would read past those columns.
constexpr int MostSensors = 5;
constexpr quint16 OlderModelNoGroup = 10000;

// What a node stands for; with its key (season, day type, day, mode, own number) kept on the node.
enum class TNode { Channel, Season, Holidays, WorkingDay, RestDays, RestDay, Holiday, Mode, Groups, GroupSlot,
                   SensorGroups, SensorGroup, SensorRow, Condition, RelayStart };
// AddNode writes these roles and KeyOf reads them back, so a new key field needs a role here and a
// line in both functions.
constexpr int KindRole = Qt::UserRole + 10;
constexpr int SeasonRole = Qt::UserRole + 11;
constexpr int DayTypeRole = Qt::UserRole + 12;
constexpr int DayRole = Qt::UserRole + 13;
constexpr int ModeRole = Qt::UserRole + 14;
constexpr int NumberRole = Qt::UserRole + 15;

// A field that does not apply to a node's level stays -1. The second rest day of the second
// season, for example, is {RestDay, 1, 1, 1, -1, 1}.
struct TNodeKey {
    TNode Kind = TNode::Channel;
    // Zero-based for the ordinary seasons; the holidays' branch carries TimerOlderHolidaySeason
    // instead, and the fills branch on that.
    int Season = -1;
    // 0 is a working day, 1 a rest day, 2 a holiday; the same numbers go into the DayType column
    // of the queries.
    int DayType = -1;
    int Day = -1;
    int Mode = -1;
    // The node's index among its siblings, with a meaning that depends on Kind: slots, modes and
    // days count from 0, sensor groups from 1, and some container nodes hold -1.
    int Number = -1;
};

// A role that was never set reads as 0, not -1. The channel node has its kind set and nothing
// else, so its key looks like season 0, day 0; callers must test Kind before trusting the other
// fields.
TNodeKey KeyOf(const QTreeWidgetItem* node)
{
    return {TNode(node->data(0, KindRole).toInt()), node->data(0, SeasonRole).toInt(),
            node->data(0, DayTypeRole).toInt(), node->data(0, DayRole).toInt(), node->data(0, ModeRole).toInt(),
            node->data(0, NumberRole).toInt()};
}

// The parent owns the new node, which is appended as its last child. The fills address children by
// position, so the order of the AddNode calls is part of the tree's contract.
QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& text, TNodeKey key)
{
    auto* node = new QTreeWidgetItem(parent, {text});
    node->setData(0, KindRole, int(key.Kind));
    node->setData(0, SeasonRole, key.Season);
    node->setData(0, DayTypeRole, key.DayType);
    node->setData(0, DayRole, key.Day);
    node->setData(0, ModeRole, key.Mode);
    node->setData(0, NumberRole, key.Number);
    return node;
}

// A fill runs only while the node's first child has no text yet.
bool IsUnfilled(const QTreeWidgetItem* node)
{
    // The empty text of the first child is the sole marker of "not filled yet". A node without
    // children therefore counts as filled, which is why the tree is built with empty placeholder
    // children.
    return node->childCount() > 0 && node->child(0)->text(0).isEmpty();
}

// The note of the first row of defValid in the active language: what an unused season shows.
QString InvalidText()
{
    QSqlQuery rows(PublicConnection);
    const QString column = LanguageNoteColumn();
    // A column name cannot be bound as a parameter, so it is put into the statement text; it comes
    // from LanguageNoteColumn and not from user input. A failed statement or an empty table gives
    // an empty note.
    if (!RunStatement(rows, QStringLiteral("select %1 from defValid order by ID").arg(column), {}) || !rows.next())
        return {};
    return rows.value(0).toString();
}

} // namespace

// Language 0 gives the Chinese form, any other value the English one: month 3, day 21 becomes
// "21st.Mar", and day 11 becomes "11th.Mar".
QString SeasonDateText(int month, int day, quint8 language)
{
    if (language == 0)
        return QStringLiteral("%1月%2日").arg(month).arg(day);
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // 11, 12 and 13 take "th" though they end in 1, 2 and 3.
    const int last = day % 10;
    // Taken from the last two digits: 12 % 100 is 12, so it is a teen and gets "th", while 22 is
    // not and gets "nd" from its last digit 2.
    const bool teen = day % 100 >= 11 && day % 100 <= 13;
    const char* suffix = teen ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    // The range test guards the table index. A month outside 1 to 12 is printed as its number, so
    // month 0 with day 5 reads "5th.0".
    const QString monthText = month >= 1 && month <= 12 ? QString::fromLatin1(months[month - 1]) : QString::number(month);
    return QStringLiteral("%1%2.%3").arg(day).arg(QLatin1String(suffix), monthText);
}

// Four zeros mark a season that is not in use, and the note for invalid takes the place of the
// dates. In English, 1 March to 31 May gives the season's name followed by "(1st.Mar-31st.May)". A
// single non-zero value is enough to show dates.
QString SeasonNodeText(int season, int monthFrm, int dayFrm, int monthTo, int dayTo, const QString& invalidText,
                       quint8 language)
{
    const QString names[] = {GetLanguageText("frmTimer", "04799"), GetLanguageText("frmTimer", "04800"),
                             GetLanguageText("frmTimer", "04801"), GetLanguageText("frmTimer", "04802")};
    // The bound is TimerSeasonsPerChannel while the table has four captions, so the constant must
    // not grow past four without a new caption. A season out of range gets an empty name.
    const QString name = season >= 0 && season < TimerSeasonsPerChannel ? names[season] : QString();
    if (monthFrm == 0 && dayFrm == 0 && monthTo == 0 && dayTo == 0)
        return name + '(' + invalidText + ')';
    return name + '(' + SeasonDateText(monthFrm, dayFrm, language) + '-' + SeasonDateText(monthTo, dayTo, language)
           + ')';
}

// Turns a sensor group into the texts of its child nodes. A type outside 0 to 6 gives an empty
// list, which the caller takes as "leave the node alone"; any other type gives at least two rows.
// Type 5 with two sensors gives seven: kind, enable state, condition, count, relation and one row
// for each sensor.
QStringList SensorGroupNodeRows(const TTimerSensorGroupRecord& group, quint8 language)
{
    if (group.Type < 0 || group.Type > 6)
        return {};
    // The timer's own captions of these rows, in the page's two languages.
    const bool chinese = language == 0;
    // The literals are decoded as UTF-8, so the source has to stay saved in that encoding or the
    // Chinese captions come out garbled.
    const auto text = [chinese](const char* chn, const char* eng) {
        return chinese ? QString::fromUtf8(chn) : QString::fromUtf8(eng);
    };
    // Splits minutes into hours and minutes, each padded to two digits: 450 gives 450 / 60 = 7 and
    // 450 % 60 = 30, shown as "07:30".
    const auto clock = [](int minutes) {
        return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    };
    // Types 5 and 6 alone have a sub-type, a sensor count and a sensor list; the others end after
    // their own row.
    const bool withSensors = group.Type == 5 || group.Type == 6;
    QString kind = GetLanguageText("frmTimer", "04757") + ':' + GetSensorTypeNoteFrmSensorType(quint8(group.Type));
    if (withSensors)
        kind += TimerTextGap + text("子类型:", "Sub-type:") + GetSensorSubTypeNoteFrmSensorSubType(quint8(group.SubType));
    QStringList rows{kind, GetLanguageText("frmTimer", "04756") + ':' + GetChannelEnableNoteFrmChannelEnable(quint8(group.Valid))};
    // Low and High change their meaning with the type: clock minutes for 1 and 2, a switch state
    // in Low for 5, plain limits for 6. Types 0, 3 and 4 add no row here.
    switch (group.Type) {
    case 1:
        rows << GetLanguageText("frmTimer", "04758") + clock(group.Low);
        break;
    case 2:
        rows << GetLanguageText("frmTimer", "04759") + clock(group.Low) + '-' + clock(group.High);
        break;
    case 5:
        // Just the low byte is the switch state, so a Low of 257 is looked up as 1.
        rows << text("满足条件:", "Condition met:") + GetSensorSwitchNoteFrmSensorSwitch(quint8(group.Low & 0xFF));
        break;
    case 6:
        rows << text("低限:", "Low limit:") + QString::number(group.Low) + TimerTextGap + text("高限:", "High limit:")
                    + QString::number(group.High);
        break;
    default:
        break;
    }
    if (!withSensors)
        return rows;
    // The count is shown as it was received; the clamp below limits the rows that follow, not this
    // figure.
    rows << text("传感器数:", "Sensors:") + QString::number(group.Count);
    // A group holds five sensors at most: a larger count from the timer adds no empty rows.
    const int sensors = std::clamp(group.Count, 0, MostSensors);
    // A relation has no meaning for a single sensor, so the row appears from two sensors on.
    if (group.Count >= 2)
        rows << text("传感器关系:", "Relation of the sensors:") + GetSensorRelationNoteFrmSensorRelation(quint8(group.Relation));
    for (int j = 0; j < sensors; ++j)
        rows << text("传感器", "Sensor ") + QString::number(j + 1) + text("(子网ID:", " (sub-net ID:")
                    + QString::number(group.SubNetIDs[std::size_t(j)]) + text(",设备ID:", ", device ID:")
                    + QString::number(group.DeviceIDs[std::size_t(j)]) + ')';
    return rows;
}

TTimerChannelPage::TTimerChannelPage(ITimerEditorHost& host, QTabWidget* pages) : host_(host)
{
    setObjectName(QStringLiteral("tabsheetChannel"));
    // Adding the page to the tab widget makes that widget its parent, and with it the owner that
    // deletes it.
    pages->addTab(this, QString());
    rdobtnReadFrmDeviceInChannels = NewControl<QRadioButton>("rdobtnReadFrmDeviceInChannels", this);
    MarkChoosesNoSetting(rdobtnReadFrmDeviceInChannels);
    rdobtnReadFrmDBInChannels = NewControl<QRadioButton>("rdobtnReadFrmDBInChannels", this);
    MarkChoosesNoSetting(rdobtnReadFrmDBInChannels);
    // Sets the starting choice without loading anything: a radio button emits clicked for a user's
    // click, not for setChecked.
    rdobtnReadFrmDeviceInChannels->setChecked(true);
    cboDeviceInChannel = NewControl<QComboBox>("cboDeviceInChannel", this);
    cboChannelsInChannels = NewControl<QComboBox>("cboChannelsInChannels", this);
    MarkChoosesNoSetting(cboChannelsInChannels);
    trvChannelInfo = NewControl<QTreeWidget>("trvChannelInfo", this);
    trvChannelInfo->setHeaderHidden(true);
    trvChannelInfo->setAllColumnsShowFocus(true);
    trvChannelInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblCurSeasonValue = NewControl<QLabel>("lblCurSeasonValue", this);
    lblCurDayValue = NewControl<QLabel>("lblCurDayValue", this);
    lblCurDayTypeValue = NewControl<QLabel>("lblCurDayTypeValue", this);
    lblCurModeValue = NewControl<QLabel>("lblCurModeValue", this);
    lblCurSensorGroupValue = NewControl<QLabel>("lblCurSensorGroupValue", this);
    bitbtnCloseInChannels = NewControl<QPushButton>("bitbtnCloseInChannels", this);   // every page has its way out
    connect(bitbtnCloseInChannels, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    BuildActions();

    // The database way keeps its old behaviour: choosing it does nothing.
    connect(rdobtnReadFrmDeviceInChannels, &QRadioButton::clicked, this, [this] { rdobtnReadFrmDeviceInChannelsClick(); });
    // The activated signal comes from a user's choice only, so clearing and refilling the two
    // lists in code starts no request to the device.
    connect(cboDeviceInChannel, &QComboBox::activated, this, [this] { cboDeviceInChannelClick(); });
    connect(cboChannelsInChannels, &QComboBox::activated, this, [this] { cboChannelsInChannelsClick(); });
    // This signal also comes when code expands a node, as ShowSeasonInfoInTreeView does with the
    // channel node, so the handler must cope with kinds that need no fill.
    connect(trvChannelInfo, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { trvChannelInfoExpanding(node); });
    connect(trvChannelInfo, &QTreeWidget::currentItemChanged, this, [this] { trvChannelInfoGetSelectedIndex(); });
}

void TTimerChannelPage::Enter(const QString& deviceText)
{
    EnterTimerPageDevice(host_, cboDeviceInChannel, TTimerDeviceList::Older, deviceText);
}

QString TTimerChannelPage::DeviceText() const
{
    return cboDeviceInChannel->currentText().trimmed();
}

void TTimerChannelPage::SetControlsEnabled(bool enabled)
{
    setEnabled(enabled);
}

// Empties the labels that describe the selected node. The device list goes too if clearList is
// set; selecting a node or a channel passes false, since the chosen device must survive.
void TTimerChannelPage::ClearPage(bool clearList)
{
    if (clearList)
        cboDeviceInChannel->clear();
    for (QLabel* label : {lblCurSeasonValue, lblCurDayValue, lblCurDayTypeValue, lblCurModeValue, lblCurSensorGroupValue})
        label->clear();
}

void TTimerChannelPage::rdobtnReadFrmDeviceInChannelsClick()
{
    const TWaitCursor hourglass;
    try {
        host_.State().IsReadFrmDevice = 1;
        // The page is locked while the device list is refilled, so that no choice can be made from
        // a half-filled list.
        SetControlsEnabled(false);
        host_.FillDeviceList(cboDeviceInChannel, TTimerDeviceList::Older);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTimer.rdobtnReadFrmDeviceInChannelsClick)"));
    }
    // Placed after the catch block, so that the page is unlocked after a reported error as well as
    // after success.
    SetControlsEnabled(true);
}

// The address and DIndex of the device item; false for an item that is no "sub-net-device-model".
bool TTimerChannelPage::TakeDevice()
{
    // The address members are overwritten as soon as the text parses, before the index lookup is
    // judged, so a false result does not mean that they kept their old values.
    const std::optional<TTimerDeviceItem> item = ParseTimerDeviceItem(cboDeviceInChannel->currentText().trimmed());
    if (!item)
        return false;
    TimerSubNetID = item->SubNetID;
    TimerDeviceID = item->DeviceID;
    // The index comes back through CurDIndex, which the queries of this page filter by; an empty
    // one is reported as failure.
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(TimerSubNetID), QString::number(TimerDeviceID), item->Model,
                                       CurDIndex);
    return !CurDIndex.isEmpty();
}

// Takes over the device into the window state, adapts caption and pages to its type, then loads
// the remarks of its channels. The steps depend on each other: the type lookup needs the address
// that TakeDevice sets, and the remarks need CurDIndex.
void TTimerChannelPage::cboDeviceInChannelClick()
{
    const QString text = cboDeviceInChannel->currentText().trimmed();
    // A choice made while the host is busy is dropped, not queued.
    if (text.isEmpty() || host_.IsBusy())
        return;
    const TWaitCursor hourglass;
    const TTimerHostBusy busy(host_);
    try {
        TTimerWindowState& state = host_.State();
        state.CurDeviceText = text;
        // Takes the third part and all that follows, so a model with hyphens of its own stays
        // whole: "1-20-AB-C" gives "AB-C".
        state.CurModel = text.section(QLatin1Char('-'), 2);
        if (!TakeDevice())
            return;
        state.CurDeviceType = GetDeviceTypeFrmModel(state.CurModel, TimerSubNetID, TimerDeviceID, true);
        host_.SetCaption(GetDescribeFrmDeviceType(state.CurDeviceType));
        host_.ShowPagesByDeviceType();
        // With the database choice the work ends here: caption and pages follow the device, but
        // channel list and tree stay as they are.
        if (!rdobtnReadFrmDeviceInChannels->isChecked())
            return;
        // Cleared before the first request, so that a failed read cannot leave the channels of the
        // previous device on show under the new one.
        cboChannelsInChannels->clear();
        trvChannelInfo->clear();
        const TTimerTableStore store(CurDIndex);
        for (int c = 0; c < TimerChannelCount; ++c) {
            const auto channel = quint8(c);
            // The first function tells whether the work table already holds the remark, the second
            // asks the device for it. One channel that cannot be read ends the loop, and the
            // channel list stays empty.
            if (!ReadThrough([&] { return store.IsChannelRemarkRead(channel); },
                             [&] { return ReadChannelRemark(TimerSubNetID, TimerDeviceID, channel, TimerChannelRemarkContext); }))
                return;
        }
        ShowChannelList();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTimer.cboDeviceInChannelClick)"));
    }
}

void TTimerChannelPage::ShowChannelList()
{
    cboChannelsInChannels->clear();
    for (const TTimerChannelRemark& channel : ReadTimerChannelRemarks(CurDIndex))
        cboChannelsInChannels->addItem(channel.ItemText());
    // Qt selects the first item when one is added to an empty combo box. Undoing that makes the
    // user pick a channel, which is what starts the reading of the seasons.
    cboChannelsInChannels->setCurrentIndex(-1);
}

QStringList TTimerChannelPage::ChannelItems() const
{
    QStringList items;
    for (int i = 0; i < cboChannelsInChannels->count(); ++i)
        items << cboChannelsInChannels->itemText(i);
    return items;
}

// True when the work table holds an updated row for each of the four seasons of the current
// channel. A failed query counts as not read, so the caller asks the device again.
bool TTimerChannelPage::IsSeasonInfoRead() const
{
    QSqlQuery rows(PublicConnection);
    // The range 0 to 3 matters: InitTmpDayAndSeason adds a season 4 row that is also marked as
    // updated. Counting it would give 5 instead of 4, and the seasons would be read anew on each
    // choice of the channel.
    if (!RunStatement(rows,
                      QStringLiteral("select count(*) from tmpSeason where DIndex=? and ChannelIndex=? and "
                                     "IsHadUpdatedDate=1 and SeasonIndex between 0 and 3"),
                      {DIndexParam(CurDIndex), CurChannel})
        || !rows.next())
        return false;
    return rows.value(0).toInt() == TimerSeasonsPerChannel;
}

void TTimerChannelPage::cboChannelsInChannelsClick()
{
    const QString device = cboDeviceInChannel->currentText().trimmed();
    const QString channelText = cboChannelsInChannels->currentText().trimmed();
    if (device.isEmpty() || channelText.isEmpty() || host_.IsBusy())
        return;
    const TWaitCursor hourglass;
    const TTimerHostBusy busy(host_);
    try {
        ClearPage(false);
        bool ok = false;
        // The item starts with the channel number, counted from 1, up to the first hyphen:
        // "3-Hall" gives 3 and so CurChannel 2.
        const int number = channelText.section(QLatin1Char('-'), 0, 0).toInt(&ok);
        // The device is taken again here, so that address and index belong to the item now shown
        // in the device list.
        if (!ok || number < 1 || number > TimerChannelCount || !TakeDevice())
            return;
        CurChannel = quint8(number - 1);
        // Uses CurChannel, so it has to follow the assignment above. If one season is missing, all
        // four are requested again; a failed request returns before the tree is touched.
        if (!IsSeasonInfoRead())
            for (int s = 0; s < TimerSeasonsPerChannel; ++s)
                if (!ReadSeasonInfo(TimerSubNetID, TimerDeviceID, quint8(s), CurChannel, SeasonContext))
                    return;
        ShowSeasonInfoInTreeView();
    } catch (...) {
        // The previous tree stays; the request has shown its own message.
    }
}

// Builds the fixed subtree of a day: its modes, each with group slots, sensor groups, condition
// and relay start. Mode, slot and sensor row texts stay empty, which marks their parents as
// unfilled for IsUnfilled.
void TTimerChannelPage::AddModes(QTreeWidgetItem* day, bool workingDay)
{
    const TNodeKey dayKey = KeyOf(day);
    for (int m = 0; m < TimerModesPerDay; ++m) {
        // One key is changed step by step for the whole mode. Season, day type and day come from
        // the day node, and what is not reassigned carries over to the next node, so moving a line
        // changes the keys after it.
        TNodeKey key = dayKey;
        key.Kind = TNode::Mode;
        key.Mode = m;
        key.Number = m;
        QTreeWidgetItem* mode = AddNode(day, QString(), key);
        key.Kind = TNode::Groups;
        QTreeWidgetItem* groups = AddNode(mode, GetLanguageText("frmTimer", "04727"), key);
        for (int g = 0; g < OlderModelGroupSlots; ++g) {
            key.Kind = TNode::GroupSlot;
            key.Number = g;
            AddNode(groups, QString(), key);
        }
        key.Kind = TNode::SensorGroups;
        key.Number = -1;
        QTreeWidgetItem* sensorGroups = AddNode(mode, GetLanguageText("frmTimer", "04728"), key);
        // Counted from 1 because the number is passed on to ReadDayModeContentOld, where
        // ShowGroupsOfMode uses 0 to ask for the group slots.
        for (int k = 1; k <= TimerSensorGroupsPerMode; ++k) {
            key.Kind = TNode::SensorGroup;
            key.Number = k;
            // The placeholder %2 occurs twice and one arg call fills both, so group 3 reads as the
            // caption followed by "3(S3)".
            QTreeWidgetItem* group = AddNode(sensorGroups, QStringLiteral("%1%2(S%2)").arg(GetLanguageText("frmTimer", "04728")).arg(k), key);
            key.Kind = TNode::SensorRow;
            // A single empty row makes the group expandable before its content is known;
            // ShowSensorGroupOfMode later replaces it with the real number of rows.
            AddNode(group, QString(), key);
        }
        key.Kind = TNode::Condition;
        key.Number = -1;
        AddNode(mode, GetLanguageText("frmTimer", "04818"), key);
        key.Kind = TNode::RelayStart;
        AddNode(mode, workingDay ? GetLanguageText("frmTimer", "04819") : GetLanguageText("frmTimer", "04730"), key);
    }
}

// Rebuilds the tree for CurChannel from the work table, without asking the device. Channel,
// seasons and holidays get their texts now; days and modes wait until they are expanded. True
// means that all four season rows were found.
bool TTimerChannelPage::ShowSeasonInfoInTreeView()
{
    try {
        const QString invalid = InvalidText();
        // Deletes the old nodes, so no node pointer may be kept across this call.
        trvChannelInfo->clear();
        // The channel is the one top-level node; SetSeasonNodeTexts and ModeNode find it as item
        // 0.
        auto* channel = new QTreeWidgetItem(trvChannelInfo, {GetLanguageText("frmTimer", "04775") + cboChannelsInChannels->currentText()});
        channel->setData(0, KindRole, int(TNode::Channel));
        QSqlQuery rows(PublicConnection);
        if (!RunStatement(rows,
                          QStringLiteral("select SeasonIndex, MonthFrm, DayFrm, MonthTo, DayTo from tmpSeason where "
                                         "DIndex=? and ChannelIndex=? and IsHadUpdatedDate=1 and SeasonIndex between 0 "
                                         "and 3 order by SeasonIndex"),
                          {DIndexParam(CurDIndex), CurChannel}))
            return false;
        seasonRows_ = 0;
        while (rows.next()) {
            const int s = rows.value(0).toInt();
            // Remembers how many children of the channel are seasons, so that SetSeasonNodeTexts
            // can stop before the holidays.
            ++seasonRows_;
            QTreeWidgetItem* season = AddNode(channel,
                                              SeasonNodeText(s, rows.value(1).toInt(), rows.value(2).toInt(),
                                                             rows.value(3).toInt(), rows.value(4).toInt(), invalid,
                                                             LanguageType),
                                              {TNode::Season, s, -1, -1, -1, s});
            // Must stay the first child, with the rest days second: ShowDayTypesOfSeason writes
            // their texts by position.
            QTreeWidgetItem* working = AddNode(season, QString(), {TNode::WorkingDay, s, 0, 0, -1, 0});
            AddModes(working, true);
            QTreeWidgetItem* restDays = AddNode(season, QString(), {TNode::RestDays, s, 1, -1, -1, -1});
            for (int r = 0; r < TimerRestDaysPerSeason; ++r)
                AddModes(AddNode(restDays, QString(), {TNode::RestDay, s, 1, r, -1, r}), false);
        }
        // Added after the seasons, so that a season's row position and its node position agree.
        QTreeWidgetItem* holidays = AddNode(channel, GetLanguageText("frmTimer", "04738"), {TNode::Holidays, TimerOlderHolidaySeason, 2, -1, -1, -1});
        for (int n = 0; n < Holidays; ++n)
            AddModes(AddNode(holidays, QString(), {TNode::Holiday, TimerOlderHolidaySeason, 2, n, -1, n}), false);
        channel->setExpanded(true);
        return seasonRows_ == TimerSeasonsPerChannel;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTimer.ShowSeasonInfoInTreeView)"));
        return false;
    }
}

// The popup of the actions (unitTimerChannelPageActions.cpp) by the kind of the node selected.
void TTimerChannelPage::SetEditTimerMenuItems()
{
    // Hidden first, so that an empty tree or a missing selection leaves none of them on offer.
    for (QAction* item : {pomnuitemEditChannelRemark, pomnuitemEditSeason, pomnuitemEditWorkingDayRemark,
                          pomnuitemEditRestDayRemark})
        item->setVisible(false);
    const QTreeWidgetItem* node = trvChannelInfo->currentItem();
    if (trvChannelInfo->topLevelItemCount() == 0 || !node)
        return;
    const TNode kind = KeyOf(node).Kind;
    pomnuitemEditChannelRemark->setVisible(kind == TNode::Channel);
    pomnuitemEditSeason->setVisible(kind == TNode::Season || kind == TNode::Holidays);
}

void TTimerChannelPage::trvChannelInfoGetSelectedIndex()
{
    ClearPage(false);
    const QTreeWidgetItem* node = trvChannelInfo->currentItem();
    if (!node)
        return;
    const TNodeKey key = KeyOf(node);
    // The channel node stores no season, which would read as 0, and the label would name the first
    // season for it.
    if (key.Kind == TNode::Channel)
        return;
    lblCurSeasonValue->setText(GetSeasonNoteFrmSeason(quint8(key.Season)));
    // Negative fields belong to levels above which the node sits; their labels stay cleared. A
    // season node shows the season alone.
    if (key.DayType >= 0)
        lblCurDayValue->setText(GetDayTypeNoteFrmDayType(quint8(key.DayType)));
    // Days and modes are stored from 0 and shown from 1, so rest day 0 appears as 1.
    if (key.Day >= 0)
        lblCurDayTypeValue->setText(QString::number(key.Day + 1));
    if (key.Mode >= 0)
        lblCurModeValue->setText(QString::number(key.Mode + 1));
    // Shown without adding 1, as sensor groups already count from 1. The kind is tested because
    // Number means something else on other nodes.
    if (key.Kind == TNode::SensorGroup || key.Kind == TNode::SensorRow)
        lblCurSensorGroupValue->setText(QString::number(key.Number));
}

void TTimerChannelPage::trvChannelInfoExpanding(QTreeWidgetItem* node)
{
    if (cboDeviceInChannel->currentText().trimmed().isEmpty()
        || cboChannelsInChannels->currentText().trimmed().isEmpty() || host_.IsBusy())
        return;
    const TWaitCursor hourglass;
    const TTimerHostBusy busy(host_);
    try {
        // The expanded node becomes the selected one, unless the expansion came from selecting a node inside it
        // (the tree opens the parents of a node selected while hidden): that selection stands.
        bool inside = false;
        // Climbs from the selected node towards the root and stops at the expanded one. With
        // nothing selected the loop does not run, and the expanded node gets selected.
        for (QTreeWidgetItem* item = trvChannelInfo->currentItem(); item && !inside; item = item->parent())
            inside = item == node;
        if (!inside)
            trvChannelInfo->setCurrentItem(node);
        const TNodeKey key = KeyOf(node);
        switch (key.Kind) {
        case TNode::Season:
        case TNode::Holidays:
            ShowDayTypesOfSeason(node, key.Season);
            break;
        case TNode::WorkingDay:
        case TNode::RestDays:
        case TNode::Holiday:
            ShowDaysAndModes(node, key.Season);
            break;
        case TNode::RestDay:
            ShowModesOfRestDay(node, key.Season, quint8(key.Day));
            break;
        case TNode::Groups:
            // Done before the fill, so that the holidays' season and day rows are in place when
            // the content of the mode is read.
            if (key.Season == TimerOlderHolidaySeason)
                InitTmpDayAndSeason();
            ShowGroupsOfMode(node);
            break;
        case TNode::SensorGroup:
            if (key.Season == TimerOlderHolidaySeason)
                InitTmpDayAndSeason();
            ShowSensorGroupOfMode(node);
            break;
        // Nothing to fetch for the other kinds: channel, mode and sensor group containers have
        // children whose texts were set when the tree was built or are filled by their own
        // expansion.
        default:
            break;
        }
    } catch (...) {
        // A failed request has shown its message; the texts not filled are tried again on the next expansion.
    }
}

void TTimerChannelPage::ShowDayTypesOfSeason(QTreeWidgetItem* seasonNode, int season)
{
    if (!IsUnfilled(seasonNode))
        return;
    const TTimerTableStore store(CurDIndex);
    const QString remarkCaption = GetLanguageText("public", "99815");
    // Ordinary seasons have two children, working day and rest days; the holidays' node has one
    // child for each holiday and goes on below.
    if (season < TimerSeasonsPerChannel) {
        const TTimerDayKey working{CurChannel, quint8(season), 0, 0};
        if (!ReadThrough([&] { return store.IsDayRemarkRead(working); },
                         [&] { return ReadWorkingDayRemark(TimerSubNetID, TimerDeviceID, quint8(season), CurChannel,
                                                           WorkingDayRemarkContext); }))
            return;
        // Written after the remark has been read, so a failed request leaves the first child empty
        // and the next expansion tries again.
        seasonNode->child(0)->setText(0, GetLanguageText("frmTimer", "04736") + TimerTextGap + remarkCaption + store.GetDayRemark(working));
        seasonNode->child(1)->setText(0, GetLanguageText("frmTimer", "04737"));
        return;
    }
    // The holidays: each remark asked once per expansion, whatever the answer, so one silent holiday hides no other.
    for (int n = 0; n < Holidays && n < seasonNode->childCount(); ++n) {
        const TTimerDayKey holiday{CurChannel, quint8(TimerOlderHolidaySeason), 2, quint8(n)};
        if (!store.IsDayRemarkRead(holiday))
            ReadFeastRemark(TimerSubNetID, TimerDeviceID, quint8(n), CurChannel, 0);
        seasonNode->child(n)->setText(0, GetLanguageText("frmTimer", "04738") + QString::number(n + 1) + TimerTextGap + remarkCaption
                                             + store.GetDayRemark(holiday));
    }
}

// Shared by working days, rest days and holidays, which differ only in season, day type and day.
// Each mode gets its text as soon as its remark is there; a failed read ends the loop.
void TTimerChannelPage::ShowModesOfDay(QTreeWidgetItem* dayNode, int season, quint8 dayType, quint8 day)
{
    const TTimerTableStore store(CurDIndex);
    const TTimerDayKey key{CurChannel, quint8(season), dayType, day};
    const QString remarkCaption = GetLanguageText("public", "99815");
    for (int m = 0; m < TimerModesPerDay && m < dayNode->childCount(); ++m) {
        const auto mode = quint8(m);
        if (!ReadThrough([&] { return store.IsModeRemarkRead(key, mode); },
                         [&] { return ReadDayModeRemark(TimerSubNetID, TimerDeviceID, dayType, CurChannel,
                                                        quint8(season), day, mode, DayRemarkContext); }))
            return;
        dayNode->child(m)->setText(0, GetLanguageText("frmTimer", "04726") + QString::number(m + 1) + TimerTextGap + remarkCaption
                                          + store.GetModeRemark(key, mode));
    }
}

// The children of a working day or a holiday are modes, those of the rest days node are days. The
// modes of a rest day are therefore filled one level further down, by ShowModesOfRestDay.
void TTimerChannelPage::ShowDaysAndModes(QTreeWidgetItem* dayNode, int season)
{
    if (!IsUnfilled(dayNode))
        return;
    const TNodeKey key = KeyOf(dayNode);
    if (key.Kind == TNode::WorkingDay) {
        ShowModesOfDay(dayNode, season, 0, 0);
        return;
    }
    if (key.Kind == TNode::Holiday) {
        ShowModesOfDay(dayNode, TimerOlderHolidaySeason, 2, quint8(key.Day));
        return;
    }
    const TTimerTableStore store(CurDIndex);
    const QString remarkCaption = GetLanguageText("public", "99815");
    for (int r = 0; r < TimerRestDaysPerSeason && r < dayNode->childCount(); ++r) {
        const auto restDay = quint8(r);
        const TTimerDayKey day{CurChannel, quint8(season), 1, restDay};
        if (!ReadThrough([&] { return store.IsDayRemarkRead(day); },
                         [&] { return ReadRestDayRemark(TimerSubNetID, TimerDeviceID, CurChannel, quint8(season),
                                                        restDay, DayRemarkContext); }))
            return;
        // A rest day needs a second answer besides its remark: the setup, from which the text in
        // brackets is taken. The node's text is set once both are there.
        if (!ReadThrough([&] { return store.IsRestDaySetupRead(CurChannel, quint8(season), restDay); },
                         [&] { return ReadRestDaySetup(TimerSubNetID, TimerDeviceID, CurChannel, quint8(season),
                                                       restDay, 0); }))
            return;
        dayNode->child(r)->setText(0, GetLanguageText("frmTimer", "04737") + QString::number(r + 1) + '('
                                          + store.GetRestDayWeekText(CurChannel, quint8(season), restDay) + ')'
                                          + TimerTextGap + remarkCaption + store.GetDayRemark(day));
    }
}

void TTimerChannelPage::ShowModesOfRestDay(QTreeWidgetItem* restDay, int season, quint8 day)
{
    ShowModesOfDay(restDay, season, 1, day);
}

// A mode's group slots arrive together and count as read at exactly three updated rows; fewer rows
// or a failed query lead to a new request.
bool TTimerChannelPage::IsGroupsOfModeRead(const TTimerDayKey& day, quint8 mode) const
{
    QSqlQuery rows(PublicConnection);
    if (!RunStatement(rows,
                      QStringLiteral("select count(*) from tmpGroupInDayMode where DIndex=? and ChannelIndex=? and "
                                     "SeasonIndex=? and DayType=? and DayDtl=? and Mode=? and IsHadUpdated=1"),
                      {DIndexParam(CurDIndex), day.Channel, day.Season, day.DayType, day.Day, mode})
        || !rows.next())
        return false;
    return rows.value(0).toInt() == OlderModelGroupSlots;
}

void TTimerChannelPage::ShowGroupsOfMode(QTreeWidgetItem* groups)
{
    if (!IsUnfilled(groups))
        return;
    const TNodeKey key = KeyOf(groups);
    const TTimerDayKey day{CurChannel, quint8(key.Season), quint8(key.DayType), quint8(key.Day)};
    const auto mode = quint8(key.Mode);
    // The 0 after the mode asks for the group slots; ShowSensorGroupOfMode makes the same call
    // with a sensor group's number there.
    if (!ReadThrough([&] { return IsGroupsOfModeRead(day, mode); },
                     [&] { return ReadDayModeContentOld(TimerSubNetID, TimerDeviceID, day.DayType, CurChannel,
                                                        day.Season, day.Day, mode, 0, TimerContentContextA); }))
        return;
    const TTimerTableStore store(CurDIndex);
    const QString remarkCaption = GetLanguageText("public", "99815");
    for (int g = 0; g < OlderModelGroupSlots && g < groups->childCount(); ++g) {
        const std::optional<TTimerGroupSlot> slot = store.GetGroupSlot(day, mode, quint8(g));
        // A slot without a row is skipped and keeps its empty text, while the remaining slots are
        // still shown.
        if (!slot)
            continue;
        // 10000 and 65535 both mark a slot without a group.
        const bool none = slot->GroupNumber == OlderModelNoGroup || slot->GroupNumber == 0xFFFF;
        // Both marks are shown by the name looked up for 10000, so a slot holding 65535 reads the
        // same as one holding 10000; a group number such as 12 is shown as "12".
        const QString group = none ? GetInvalidGroupName(OlderModelNoGroup)
                                                           : QString::number(slot->GroupNumber);
        groups->child(g)->setText(0, GetLanguageText("frmTimer", "04821") + QString::number(g + 1) + TimerTextGap + GetLanguageText("frmTimer", "04735") + group + TimerTextGap
                                         + remarkCaption + slot->Remark.value_or(QString()));
    }
}

// Makes sure the group's record is in the work table, then replaces the one empty row below the
// group by the texts from SensorGroupNodeRows, adding or removing child nodes to fit.
void TTimerChannelPage::ShowSensorGroupOfMode(QTreeWidgetItem* group)
{
    if (!IsUnfilled(group))
        return;
    const TNodeKey key = KeyOf(group);
    const TTimerDayKey day{CurChannel, quint8(key.Season), quint8(key.DayType), quint8(key.Day)};
    const auto mode = quint8(key.Mode);
    const auto k = quint8(key.Number);
    const TTimerTableStore store(CurDIndex);
    if (!ReadThrough([&] { return store.IsSensorGroupRead(day, mode, k); },
                     [&] { return ReadDayModeContentOld(TimerSubNetID, TimerDeviceID, day.DayType, CurChannel,
                                                        day.Season, day.Day, mode, k, TimerSensorGroupContext); }))
        return;
    QSqlQuery row(PublicConnection);
    if (!RunStatement(row,
                      QStringLiteral("select SensorGroupType, SensorGroupSubType, SensorValid, LowLimit, HighLimit, "
                                     "QtyCount, Relation, SubNetID1, SubNetID2, SubNetID3, SubNetID4, SubNetID5, "
                                     "DeviceID1, DeviceID2, DeviceID3, DeviceID4, DeviceID5 from tmpSensorGroup where "
                                     "DIndex=? and ChannelIndex=? and SeasonIndex=? and DayType=? and DayDtl=? and "
                                     "Mode=? and SensorGroupIndex=?"),
                      {DIndexParam(CurDIndex), day.Channel, day.Season, day.DayType, day.Day, mode, k})
        || !row.next())
        return;
    TTimerSensorGroupRecord record;
    // The values are taken by column position, so the order of the select list and these numbers
    // must change together. A null column reads as 0.
    record.Type = row.value(0).toInt();
    record.SubType = row.value(1).toInt();
    record.Valid = row.value(2).toInt();
    record.Low = row.value(3).toInt();
    record.High = row.value(4).toInt();
    record.Count = row.value(5).toInt();
    record.Relation = row.value(6).toInt();
    // The sub-net IDs fill columns 7 to 11 and the device IDs 12 to 16, so the third sensor, j =
    // 2, takes columns 9 and 14.
    for (int j = 0; j < MostSensors; ++j) {
        record.SubNetIDs[std::size_t(j)] = row.value(7 + j).toInt();
        record.DeviceIDs[std::size_t(j)] = row.value(12 + j).toInt();
    }
    const QStringList rows = SensorGroupNodeRows(record, LanguageType);
    if (rows.isEmpty())
        return;   // a kind the page does not know fills nothing
    // The rows inherit the group's number, so selecting one of them shows the sensor group it
    // belongs to.
    TNodeKey rowKey = key;
    rowKey.Kind = TNode::SensorRow;
    // takeChild hands the node over to the caller, which has to delete it. Removing from the end
    // keeps the remaining positions valid.
    while (group->childCount() > rows.size())
        delete group->takeChild(group->childCount() - 1);
    while (group->childCount() < rows.size())
        AddNode(group, QString(), rowKey);
    for (int i = 0; i < rows.size(); ++i)
        group->child(i)->setText(0, rows.at(i));
}

void TTimerChannelPage::InitTmpDayAndSeason()
{
    // The holidays are kept as season 4, day type 2: their rows are made here, since the timer has no season 4 to
    // read. Errors leave the tables as they are.
    const TSqlParams channel{DIndexParam(CurDIndex), CurChannel};
    QSqlQuery rows(PublicConnection);
    // The row is added when the query worked and found nothing, so repeated expansions make no
    // duplicates, and a failed query does not lead to an insert.
    if (RunStatement(rows, QStringLiteral("select DIndex from tmpSeason where DIndex=? and ChannelIndex=? and SeasonIndex=4"),
                     channel)
        && !rows.next())
        ExecSQLQuiet(QStringLiteral("insert into tmpSeason(SeasonIndex, ChannelIndex, DIndex, IsHadUpdatedDate) "
                               "values(4, ?, ?, 1)"),
                {CurChannel, DIndexParam(CurDIndex)});
    QSqlQuery days(PublicConnection);
    if (RunStatement(days, QStringLiteral("select DIndex from tmpDay where DIndex=? and ChannelIndex=? and DayType=2 "
                                          "and SeasonIndex=4"),
                     channel)
        && !days.next())
        ExecSQLQuiet(QStringLiteral("insert into tmpDay(DayType, SeasonIndex, ChannelIndex, DIndex) values(2, 4, ?, ?)"),
                {CurChannel, DIndexParam(CurDIndex)});
}

// ---- What the dialogs change ------------------------------------------------------------------------------------

void TTimerChannelPage::RenameChannelItem(int index, const QString& text)
{
    if (index >= 0 && index < cboChannelsInChannels->count())
        cboChannelsInChannels->setItemText(index, text);
}

void TTimerChannelPage::SetChannelItemImage(int index, int image)
{
    if (index < 0 || index >= cboChannelsInChannels->count())
        return;
    cboChannelsInChannels->setItemIcon(index, ChannelNewImage(image));
    // The image number is kept beside the icon, since it cannot be read back from the icon itself.
    cboChannelsInChannels->setItemData(index, image, ImageIndexRole);
}

// Takes one text for each season in node order. A change to a channel other than the one on show
// is ignored, as its nodes are not in the tree.
void TTimerChannelPage::SetSeasonNodeTexts(int channel, const QStringList& texts)
{
    QTreeWidgetItem* root = trvChannelInfo->topLevelItem(0);
    if (!root || channel != CurChannel)
        return;
    // Only the season nodes: the holidays' node after them keeps its text.
    for (int k = 0; k < texts.size() && k < seasonRows_ && k < root->childCount(); ++k)
        root->child(k)->setText(0, texts.at(k));
}

// Searches the tree for the mode with the given season, day type, day and mode, and returns null
// if it is not there. A negative channel index stands for the channel on show; any other must
// equal CurChannel.
QTreeWidgetItem* TTimerChannelPage::ModeNode(const TTimerNodeKey& mode) const
{
    QTreeWidgetItem* root = trvChannelInfo->topLevelItem(0);
    if (!root || (mode.ChannelIndex >= 0 && mode.ChannelIndex != CurChannel))
        return nullptr;
    // Down to the days only: a day's children are its modes.
    std::vector<QTreeWidgetItem*> pending{root};
    while (!pending.empty()) {
        QTreeWidgetItem* node = pending.back();
        pending.pop_back();
        for (int i = 0; i < node->childCount(); ++i) {
            QTreeWidgetItem* child = node->child(i);
            const TNodeKey key = KeyOf(child);
            if (key.Kind == TNode::Mode) {
                if (key.Season == mode.SeasonIndex && key.DayType == mode.DayType && key.Day == mode.DayDtl
                    && key.Mode == mode.Mode)
                    return child;
                // Modes are not searched further: the nodes below repeat the mode's key and can
                // hold no other mode.
                continue;
            }
            // Follows the branch of the wanted season and skips the others. The holidays' node is
            // always opened, but its days are followed only if their season matches.
            if (key.Season == mode.SeasonIndex || key.Kind == TNode::Holidays || key.Kind == TNode::Channel)
                pending.push_back(child);
        }
    }
    return nullptr;
}

// Makes the sensor group nodes of a mode show changed data. Nothing happens if the mode is not in
// the present tree.
void TTimerChannelPage::ReloadSensorGroupNodes(const TTimerNodeKey& mode)
{
    QTreeWidgetItem* node = ModeNode(mode);
    if (!node)
        return;
    for (int i = 0; i < node->childCount(); ++i) {
        QTreeWidgetItem* sensors = node->child(i);
        // Found by kind, not by position, so the order of the nodes below a mode can change
        // without harm here.
        if (KeyOf(sensors).Kind != TNode::SensorGroups)
            continue;
        for (int g = 0; g < sensors->childCount(); ++g) {
            QTreeWidgetItem* group = sensors->child(g);
            // Back to its one empty child, so that the fill runs anew: now for a shown group, else on expanding.
            while (group->childCount() > 1)
                delete group->takeChild(group->childCount() - 1);
            // The emptied text is what IsUnfilled looks for; without it ShowSensorGroupOfMode
            // would return at once and the old row would stay.
            if (group->childCount() == 1)
                group->child(0)->setText(0, QString());
            // Filled directly and not through the expand handler, since an open node sends no new
            // expand signal; the handler's selection of the node is also avoided this way.
            if (group->isExpanded())
                ShowSensorGroupOfMode(group);
        }
    }
}
