/*
 * Lets a user walk from a device to a channel, to one of its days and down a tree of that day's
 * modes, with the details of the clicked node in a list beside it. A choice moves into the Cur
 * members, which the reads and table lookups of the later steps take as their key, so they must be
 * set before a lower level is filled. Days, modes, groups and holiday dates are looked up in the
 * table store first, and the device is asked only for what is absent there; the sun times are
 * asked for on each click. Handlers test whether the editor is free, then hold it busy while they
 * read. The dialogs come back through node keys, which act only when their day is the one in the
 * tree.
 */
#include "devices/timer/pages/unitTimerChannelNewPage.h"

#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerCalendar.h"
#include "devices/timer/protocol/zanTimerReadThrough.h"
#include "devices/timer/protocol/zanTimerState.h"
#include "devices/timer/pages/unitTimerMemberRows.h"
#include "devices/timer/pages/unitTimerPageDevice.h"
#include "devices/timer/pages/unitTimerPageLook.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTreeWidget>
#include <cmath>
#include <utility>

namespace {

constexpr int GroupSlots = 16;
// All 80 holiday remarks must be in the tables before the day list is filled, though only the
// first 24 holidays get an item in it.
constexpr int HolidayRemarks = 80;
constexpr int HolidaysListed = 24;
constexpr int GroupMembers = 26;
// Positions in cboDayTypeInNew, in the order ShowDayTypeList() adds the items: 0 the working day,
// 1 the rest heading, 2 to 4 the rest days, 5 the holiday heading, 6 onwards the holidays. They
// hold only while TimerRestDaysPerSeason is 3; another count moves the holiday heading and
// everything after it.
constexpr int HeadingRest = 1;
constexpr int HeadingHoliday = 5;
constexpr int FirstRestItem = 2;
constexpr int FirstHolidayItem = 6;
// Stands for a slot without a group. ClickGroupSlot() also falls back to it for text that is no
// number, so no group with this number can be opened.
constexpr quint16 NoGroup = 0xFFFF;

// imglstChannelNew: small painted marks, one per index; the index is kept on the item too.
QIcon ImageOf(int index)
{
    // The place in this table is the image index that the nodes and items carry, so an entry put
    // in the middle would change the marks of all that follow. The Image constants must keep to
    // this order.
    static const struct {
        QChar Mark;
        QColor Color;
    } marks[] = {{u'V', QColor(0, 140, 0)}, {u'X', QColor(200, 0, 0)}, {u'D', QColor(40, 80, 160)},
                 {u'#', QColor(90, 90, 90)}, {u'L', QColor(90, 90, 90)}, {u'C', QColor(140, 80, 0)},
                 {u'R', QColor(120, 0, 120)}, {u'G', QColor(0, 110, 130)}, {u'S', QColor(160, 110, 0)},
                 {u'*', QColor(230, 140, 0)}, {u'H', QColor(180, 30, 60)}};
    // An index outside the table gives an empty icon, so the item simply shows no mark.
    if (index < 0 || index >= int(std::size(marks)))
        return {};
    return TimerMarkIcon(marks[index].Mark, marks[index].Color);
}

void SetImage(QTreeWidgetItem* item, int image)
{
    // The index is stored beside the icon because an icon can't be turned back into its number.
    // The two must change together, which is why marks are set through here.
    item->setIcon(0, ImageOf(image));
    item->setData(0, ImageIndexRole, image);
}

QTreeWidgetItem* NewNode(QTreeWidgetItem* parent, TTimerNewNode kind, int index, const QString& text, int image)
{
    // Building the item with its parent appends it there and gives the parent ownership. The order
    // of the NewNode() calls is therefore the order of the children, and clearing the tree frees
    // them all.
    auto* node = new QTreeWidgetItem(parent, {text});
    node->setData(0, NodeKindRole, int(kind));
    node->setData(0, NodeIndexRole, index);
    SetImage(node, image);
    return node;
}

TTimerNewNode KindOf(const QTreeWidgetItem* node)
{
    // An item that was never given a kind reads as 0, which is a valid number for an enum, so
    // every node of the tree has to be tagged when it is made.
    return TTimerNewNode(node->data(0, NodeKindRole).toInt());
}

int IndexOf(const QTreeWidgetItem* node)
{
    return node->data(0, NodeIndexRole).toInt();
}

// The mode a node lies under (its own index for a mode node).
int ModeOf(const QTreeWidgetItem* node)
{
    // Climbs from a slot or a sensor group to the mode above it. A node with no mode above it
    // gives 0, the same as the first mode, so callers pass only nodes that lie under one.
    while (node && KindOf(node) != TTimerNewNode::Mode)
        node = node->parent();
    return node ? IndexOf(node) : 0;
}

// A row of a detail list: caption, one text each column after it, image 1 unless told.
void AddRow(QTreeWidget* list, const QStringList& texts, int image = ImageDisabled)
{
    auto* row = new QTreeWidgetItem(list, texts);
    SetImage(row, image);
}

// The second field of a text split at a separator: empty when there is none.
QString SecondField(const QString& text, const QString& separator)
{
    // Used both to see whether a line has been filled and to get a group number back out of its
    // text. "A:12" split at ":" gives "12", while "A" gives an empty text.
    const QStringList fields = text.split(separator);
    return fields.size() > 1 ? fields.at(1) : QString();
}

QString Two(int value)
{
    // Pads to two digits: 3 becomes "03" and 12 stays "12". The width is a minimum, so 128 is not
    // cut.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QIcon ChannelNewImage(int index)
{
    // Gives code outside this file the same marks, since the table itself is local to it.
    return ImageOf(index);
}

void InitListColumns(QTreeWidget* list, const std::vector<TListColumn>& columns)
{
    // The rows go before the columns change, so no row of the previous layout is left under the
    // new captions.
    list->clear();
    list->setColumnCount(int(columns.size()));
    QStringList captions;
    for (const TListColumn& column : columns)
        captions << column.Caption;
    list->setHeaderLabels(captions);
    // Each column its share of the width, never narrower than its caption: the list scrolls sideways instead.
    const double tenth = list->width() / 10.0;
    // A factor counts tenths of the list's width. With a list 500 wide, factors 3 and 6.8 give 150
    // and 340, and the 10 left over keep the columns inside the list. The caption width is taken
    // after the captions are set, as it is measured on the header.
    for (int i = 0; i < int(columns.size()); ++i)
        list->setColumnWidth(i, std::max(int(std::lround(tenth * columns[std::size_t(i)].Factor)),
                                         HeaderCaptionWidth(list->header(), i)));
}

// ---- The shared detail lists ------------------------------------------------------------------------------------

void InitSensorGroupColumns(QTreeWidget* list)
{
    InitListColumns(list, {{GetLanguageText("frmTimer", "04741"), 3}, {GetLanguageText("frmTimer", "04742"), 6.8}});
}

void InitSunColumns(QTreeWidget* list)
{
    InitListColumns(list, {{GetLanguageText("frmTimer", "04744"), 3}, {GetLanguageText("frmTimer", "04745"), 6.8}});
}

void ShowSensorGroupDetail(QTreeWidget* list, const QString& dIndex, quint8 sensorGroup, const TTimerDayKey& day,
                           quint8 mode)
{
    // Shows one stored sensor group, whose columns mean different things for each type. The list
    // is emptied first, so a group without an updated row leaves it blank instead of showing the
    // group clicked before. The device is not asked here; the caller has to bring the row in
    // first.
    list->clear();
    QSqlQuery row(PublicConnection);
    if (!RunStatement(row,
                      QStringLiteral("select SensorValid, SensorGroupType, QtyCount, SubNetID1, SubNetID2, SubNetID3, "
                                     "SubNetID4, SubNetID5, DeviceID1, DeviceID2, DeviceID3, DeviceID4, DeviceID5, "
                                     "LowLimit, HighLimit, Relation from tmpSensorGroup where DIndex=? and "
                                     "ChannelIndex=? and SeasonIndex=? and DayType=? and DayDtl=? and Mode=? and "
                                     "SensorGroupIndex=? and IsHadUpdated=1"),
                      {DIndexParam(dIndex), day.Channel, day.Season, day.DayType, day.Day, mode, sensorGroup}) ||
        !row.next())
        return;
    // Values are taken by their place in the select list: 3 to 7 are the five subnet numbers, 8 to
    // 12 the five device numbers, 13 and 14 the limits, 15 the relation. A column added in the
    // middle of the statement would shift them all.
    const auto at = [&row](int i) { return row.value(i).toInt(); };
    const int type = at(1);
    // The table has five subnet and device pairs and the caption arrays below have five entries,
    // so a larger stored count must not drive the loops past them.
    const int count = std::min(at(2), 5);
    const auto subNet = [&](int i) { return at(3 + i); };   // i from 0
    const auto device = [&](int i) { return at(8 + i); };
    const int low = at(13);
    const int high = at(14);
    AddRow(list, {GetLanguageText("frmTimer", "04756"), GetChannelEnableNoteFrmChannelEnable(quint8(at(0)))});
    AddRow(list, {GetLanguageText("frmTimer", "04757"), GetSensorTypeNoteFrmSensorType(quint8(type))});
    if (type == 1) {
        const QString captions[] = {GetLanguageText("frmEditSensorGroup", "05139"),
                                    GetLanguageText("frmEditSensorGroup", "05140"),
                                    GetLanguageText("frmEditSensorGroup", "05141"),
                                    GetLanguageText("frmEditSensorGroup", "05142"),
                                    GetLanguageText("frmEditSensorGroup", "05143")};
        for (int i = 0; i < count; ++i)
            AddRow(list, {captions[i], Two(subNet(i)) + QLatin1Char(':') + Two(device(i))});
    } else if (type == 2) {
        // For type 2 the address columns hold times: the subnet number is the hour and the device
        // number the minute, and two pairs make one range. Subnets 8 and 17 with devices 30 and 45
        // show as "8:30-17:45".
        const auto range = [](int h1, int m1, int h2, int m2) {
            return QStringLiteral("%1:%2-%3:%4").arg(h1).arg(m1).arg(h2).arg(m2);
        };
        if (count >= 1)
            AddRow(list, {GetLanguageText("frmEditSensorGroup", "05134"), range(subNet(0), device(0), subNet(1), device(1))});
        if (count >= 2)
            AddRow(list, {GetLanguageText("frmEditSensorGroup", "05137"), range(subNet(2), device(2), subNet(3), device(3))});
        // Two ranges use up four of the five pairs, so the third lies in the limits as minutes of
        // the day: 1050 is 1050 / 60 = 17 and 1050 % 60 = 30, shown as 17:30.
        if (count >= 3)
            AddRow(list, {GetLanguageText("frmEditSensorGroup", "05138"), range(low / 60, low % 60, high / 60, high % 60)});
    } else if (type == 5 || type == 6) {
        // Type 5 keeps a switch state in the low limit; type 6 uses both limits as plain numbers.
        // The lines after this choice are the same for both.
        if (type == 5) {
            AddRow(list, {GetLanguageText("frmTimer", "04760"), GetSensorSwitchNoteFrmSensorSwitch(quint8(low))});
        } else {
            AddRow(list, {GetLanguageText("frmTimer", "04761"), QString::number(low)});
            AddRow(list, {GetLanguageText("frmTimer", "04762"), QString::number(high)});
        }
        AddRow(list, {GetLanguageText("frmEditSensorGroup", "05132"), QString::number(count)});
        // A relation joins sensors with each other, so it is shown only from two sensors up.
        if (count >= 2)
            AddRow(list, {GetLanguageText("frmTimer", "04764"), GetSensorRelationNoteFrmSensorRelation(quint8(at(15)))});
        const QString captions[] = {GetLanguageText("frmEditSensorGroup", "05146"),
                                    GetLanguageText("frmEditSensorGroup", "05147"),
                                    GetLanguageText("frmEditSensorGroup", "05148"),
                                    GetLanguageText("frmEditSensorGroup", "05149"),
                                    GetLanguageText("frmEditSensorGroup", "05150")};
        for (int i = 0; i < count; ++i)
            AddRow(list, {captions[i], GetLanguageText("public", "99804") + QString::number(subNet(i)) +
                                           QLatin1Char(',') + GetLanguageText("public", "99805") +
                                           QString::number(device(i))});
    }
}

void ShowFeastDates(QTreeWidget* list, const QString& dIndex, quint8 channel, quint8 feastIndex)
{
    // Lists the stored dates of one holiday in calendar order, with the stored position, which
    // counts from 0, shown from 1. Position 0 with month 5 and day 1 gives "1" and "5月1日".
    list->clear();
    QSqlQuery rows(PublicConnection);
    bool any = false;
    if (RunStatement(rows,
                     QStringLiteral("select distinct PositionIndex, QtyMonth, QtyDay from tmpFeastTable where DIndex=? "
                                    "and ChannelIndex=? and FeastIndex=? order by QtyMonth, QtyDay"),
                     {DIndexParam(dIndex), channel, feastIndex})) {
        while (rows.next()) {
            // Set before the range check on purpose of the line below the loop: rows that exist
            // but hold no usable date leave the list empty, while the text for no dates appears
            // only when there are no rows at all or the statement fails.
            any = true;
            const int month = rows.value(1).toInt();
            const int day = rows.value(2).toInt();
            if (month < 1 || month > 12 || day < 1 || day > 31)
                continue;
            AddRow(list, {QString::number(rows.value(0).toInt() + 1),
                          QStringLiteral("%1月%2日").arg(month).arg(day)});
        }
    }
    if (!any)
        AddRow(list, {GetLanguageText("other", "00052")});
}

bool ReadHolidayDateTables(ITimerEditorHost& host, const TTimerTableStore& store, quint8 subNetID, quint8 deviceID,
                           quint8 channel)
{
    // Both flags are taken once, before any read, and the tests below return these fixed values.
    // Rows that arrive during the reads therefore don't change which tables are asked for.
    const bool feastRead = store.IsFeastTableRead(channel);
    const bool overDayRead = store.IsOverDayTableRead(channel);
    // With both tables already stored there is nothing to wait for, so the panel never appears.
    if (!feastRead || !overDayRead)
        host.ShowProgressPanel(GetLanguageText("frmQueControl", "00611"));
    // 80 holiday positions and 64 over-day ones: a step of the bar every second read.
    const bool answered =
        ReadThrough([&] { return feastRead; }, 0, TimerFeastPositions - 1,
                    [&](int p) { return ReadFeastTable(subNetID, deviceID, channel, quint8(p), 0); },
                    [&](int p) {
                        if (p % 2 == 1)
                            host.StepProgress(1);
                    }) &&
        ReadThrough([&] { return overDayRead; }, TimerFirstOverDayPosition, TimerLastOverDayPosition,
                    [&](int p) { return ReadOverDayTable(subNetID, deviceID, channel, quint8(p), 0); },
                    [&](int p) {
                        if (p % 2 == 0)
                            host.StepProgress(1);
                    });
    // The large last step fills the bar only after success. The panel is hidden either way, and
    // the caller must not show dates when false comes back.
    if (answered)
        host.StepProgress(100);
    host.HideProgressPanel();
    return answered;
}

// ---- The page ---------------------------------------------------------------------------------------------------

TTimerChannelNewPage::TTimerChannelNewPage(ITimerEditorHost& host, QTabWidget* pages) : host_(host)
{
    setObjectName(QStringLiteral("tabsheetChannelNew"));
    // The tab widget takes ownership of the page here. The tab gets no text yet.
    pages->addTab(this, QString());
    grpChannelNew = NewControl<QGroupBox>("grpChannelNew", this);
    lblDeviceInNew = NewControl<QLabel>("lblDeviceInNew", grpChannelNew);
    cboDeviceInNew = NewControl<QComboBox>("cboDeviceInNew", grpChannelNew);
    lblChannelInNew = NewControl<QLabel>("lblChannelInNew", grpChannelNew);
    cboChannelInNew = NewControl<TTimerNoTypingCombo>("cboChannelInNew", grpChannelNew);
    MarkChoosesNoSetting(cboChannelInNew);
    lblDayTypeInNew = NewControl<QLabel>("lblDayTypeInNew", grpChannelNew);
    cboDayTypeInNew = NewControl<QComboBox>("cboDayTypeInNew", grpChannelNew);
    MarkChoosesNoSetting(cboDayTypeInNew);
    trvChannelInInNew = NewControl<QTreeWidget>("trvChannelInInNew", this);
    trvChannelInInNew->setHeaderHidden(true);
    lsvDtlInNew = NewControl<QTreeWidget>("lsvDtlInNew", this);
    lsvDtlInNew->setRootIsDecorated(false);
    bitbtnCloseInNew = NewControl<QPushButton>("bitbtnCloseInNew", this);
    BuildActions();

    connect(bitbtnCloseInNew, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    // The activated signal comes only from a choice by the user, not when code fills a list or
    // sets its index. So refilling a list starts no read of its own.
    connect(cboDeviceInNew, &QComboBox::activated, this, [this] { cboDeviceInNewClick(); });
    connect(cboChannelInNew, &QComboBox::activated, this, [this] { cboChannelInNewClick(); });
    connect(cboDayTypeInNew, &QComboBox::activated, this, [this] { cboDayTypeInNewClick(); });
    // Unlike a click, an expansion is also signalled when code calls setExpanded() on a closed
    // node, so the handler must cope with being called from inside this page's own methods.
    connect(trvChannelInInNew, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { trvChannelInInNewExpanding(node); });
    connect(trvChannelInInNew, &QTreeWidget::itemClicked, this, [this] { trvChannelInInNewClick(); });
}

void TTimerChannelNewPage::Enter(const QString& deviceText)
{
    EnterTimerPageDevice(host_, cboDeviceInNew, TTimerDeviceList::NewerAtPageEntry, deviceText);
}

QString TTimerChannelNewPage::DeviceText() const
{
    return cboDeviceInNew->currentText().trimmed();
}

void TTimerChannelNewPage::SetControlsEnabled(bool enabled)
{
    setEnabled(enabled);
}

bool TTimerChannelNewPage::IsFree()
{
    // Has to be asked before the handler takes its own TTimerHostBusy, since IsBusy() is true from
    // then on and the handler would refuse itself.
    if (!host_.IsBusy())
        return true;
    ShowMessageBox(GetLanguageText("public", "99950"), host_.Caption());
    return false;
}

void TTimerChannelNewPage::ClearTreeAndList()
{
    // The list holds details of a node in the tree, so the two are emptied together.
    trvChannelInInNew->clear();
    lsvDtlInNew->clear();
}

// ---- The device -------------------------------------------------------------------------------------------------

void TTimerChannelNewPage::cboDeviceInNewClick()
{
    // An empty field is tested first, so it ends quietly and without the busy message.
    const QString text = cboDeviceInNew->currentText().trimmed();
    if (text.isEmpty() || !IsFree())
        return;
    const TWaitCursor hourglass;
    const TTimerHostBusy busy(host_);
    try {
        // The tree and day list of the previous device go before the new one is looked up, so a
        // device that can't be taken leaves none of them on show.
        ClearTreeAndList();
        cboDayTypeInNew->clear();
        const std::optional<TTimerDeviceItem> item = TakeNewerTimerDevice(host_, text, CurDIndex);
        if (!item)
            return;
        // All later requests of the page go to this address, so it is set before the first read.
        TimerSubNetID = item->SubNetID;
        TimerDeviceID = item->DeviceID;
        cboChannelInNew->clear();
        // The channels are listed only if the device answered; otherwise the list stays empty and
        // no channel can be picked.
        if (ReadTimerChannelRemarksAndEnables(CurDIndex, TimerSubNetID, TimerDeviceID,
                                              GetMaxValueFrmDeviceType(host_.State().CurDeviceType)))
            ShowChannelList();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTimer.cboDeviceInNewClick)"));
    }
}

void TTimerChannelNewPage::ShowChannelList()
{
    cboChannelInNew->clear();
    const TTimerTableStore store = Store();
    for (const TTimerChannelRemark& channel : ReadTimerChannelRemarks(CurDIndex)) {
        // Stops at the number of channels a timer may have, however many rows are stored.
        if (cboChannelInNew->count() >= TimerChannelCount)
            break;
        const int image = store.GetChannelEnable(quint8(channel.Channel)) == 1 ? ImageEnabled : ImageDisabled;
        cboChannelInNew->addItem(ImageOf(image), channel.ItemText());
        cboChannelInNew->setItemData(cboChannelInNew->count() - 1, image, ImageIndexRole);
    }
    // Adding to an empty combo box makes the first item current. This takes that back, so no
    // channel looks chosen before the user has picked one.
    cboChannelInNew->setCurrentIndex(-1);
}

// ---- The channel and its days -----------------------------------------------------------------------------------

void TTimerChannelNewPage::cboChannelInNewClick()
{
    // Ends by refilling the day list for the new channel. The tree is emptied at once, as it
    // belongs to a day of the channel left.
    if (!IsFree())
        return;
    const TWaitCursor hourglass;
    const TTimerHostBusy busy(host_);
    ClearTreeAndList();
    const QString text = cboChannelInNew->currentText().trimmed();
    if (!text.isEmpty())
        CurChannel = quint8(text.section(QLatin1Char('-'), 0, 0).toInt() - 1);
    ShowDayTypeList();
}

void TTimerChannelNewPage::ShowDayTypeList()
{
    // Needs the remarks of the working day, the rest days and the holidays before it adds an item.
    // If one read fails, it returns with the list still empty, so the user never gets a list whose
    // positions are incomplete.
    cboDayTypeInNew->clear();
    const TTimerTableStore store = Store();
    // The type numbers are 0 for the working day, 1 for a rest day and 2 for a holiday; the day
    // counts from 0 within its type.
    const auto dayOf = [this](quint8 type, quint8 day) { return TTimerDayKey{CurChannel, CurSeasonIndex, type, day}; };
    // The holiday loop disables the page and may open the progress panel, so every way out of this
    // method has to pass through here.
    const auto finish = [this] {
        setEnabled(true);
        host_.HideProgressPanel();
    };
    if (!ReadThrough([&] { return store.IsDayRemarkRead(dayOf(0, 0)); },
                     [&] { return ReadWorkingDayRemark(TimerSubNetID, TimerDeviceID, CurSeasonIndex, CurChannel, 0); }))
        return finish();
    for (quint8 rest = 0; rest < TimerRestDaysPerSeason; ++rest)
        if (!ReadThrough([&] { return store.IsDayRemarkRead(dayOf(1, rest)); },
                         [&] { return ReadRestDayRemark(TimerSubNetID, TimerDeviceID, CurChannel, CurSeasonIndex, rest, 0); }))
            return finish();
    for (int h = 0; h < HolidayRemarks; ++h) {
        const auto holiday = quint8(h);
        // Remarks already stored are skipped before the panel is touched. It therefore appears
        // only at the first one that must be asked for, and not at all when the whole set is
        // stored.
        if (store.IsDayRemarkRead(dayOf(2, holiday)))
            continue;
        if (!host_.IsProgressPanelShown())
            host_.ShowProgressPanel(GetLanguageText("frmTimer", "04739"));
        setEnabled(false);
        if (!ReadFeastRemark(TimerSubNetID, TimerDeviceID, holiday, CurChannel, 0))
            return finish();
        host_.StepProgress(1);
    }
    host_.StepProgress(100);
    const QString working = GetLanguageText("frmTimer", "04736");
    const QString rest = GetLanguageText("frmTimer", "04737");
    const QString holiday = GetLanguageText("frmTimer", "04738");
    const auto remark = [&](quint8 type, quint8 day) {
        return QStringLiteral("(%1)").arg(store.GetDayRemark(dayOf(type, day)));
    };
    // The order of these items is what cboDayTypeInNewClick() turns back into a day type and day.
    // With three rest days, the 24 holidays take positions 6 to 29.
    cboDayTypeInNew->addItem(working + remark(0, 0));
    cboDayTypeInNew->addItem(rest);
    // The "|--" and the opening bracket before the remark are cut off again when the item is
    // chosen, so both marks must stay as they are.
    for (quint8 k = 1; k <= TimerRestDaysPerSeason; ++k)
        cboDayTypeInNew->addItem(QStringLiteral("    |--%1%2%3").arg(rest).arg(k).arg(remark(1, quint8(k - 1))));
    cboDayTypeInNew->addItem(holiday);
    for (quint8 k = 1; k <= HolidaysListed; ++k)
        cboDayTypeInNew->addItem(QStringLiteral("    |--%1%2%3").arg(holiday).arg(k).arg(remark(2, quint8(k - 1))));
    cboDayTypeInNew->setCurrentIndex(-1);
    finish();
}

void TTimerChannelNewPage::cboDayTypeInNewClick()
{
    // A day means nothing without a device and a channel, so the click is ignored until both
    // fields are filled.
    if (cboDeviceInNew->currentText().trimmed().isEmpty() || cboChannelInNew->currentText().trimmed().isEmpty())
        return;
    const int index = cboDayTypeInNew->currentIndex();
    if (index < 0 || !IsFree())
        return;
    const TWaitCursor hourglass;
    // The headings only divide the list. Choosing one brings a message and empties the tree, so
    // the day chosen before doesn't stay on show under a heading. No busy hold is needed as
    // nothing is read.
    if (index == HeadingRest || index == HeadingHoliday) {
        ShowMessageBox(index == HeadingRest ? GetLanguageText("frmTimer", "04723")
                                            : GetLanguageText("frmTimer", "04724"),
                       host_.Caption());
        ClearTreeAndList();
        return;
    }
    const TTimerHostBusy busy(host_);
    HideChannelNewMenuItems();
    ClearTreeAndList();
    CurSeasonIndex = 0;
    // Turns the position into the day key. Position 3 gives type 1 and day 3 - 2 = 1, the second
    // rest day; position 8 gives type 2 and day 8 - 6 = 2, the third holiday.
    if (index == 0) {
        CurDayType = 0;
        CurDayDtl = 0;
    } else if (index < HeadingHoliday) {
        CurDayType = 1;
        CurDayDtl = quint8(index - FirstRestItem);
    } else {
        CurDayType = 2;
        CurDayDtl = quint8(index - FirstHolidayItem);
    }
    pomnuitemSetFeastNew->setVisible(CurDayType == 2);
    // Reduces the item to the day's name: "    |--Rest2(abc)" is trimmed to "|--Rest2(abc)", loses
    // three characters and is cut at the bracket, leaving "Rest2". Without the trim the marker
    // would not be at the start. The remark is dropped because DayRootText() adds the stored one.
    QString text = cboDayTypeInNew->currentText().trimmed();
    if (text.startsWith(QLatin1String("|--")))
        text = text.mid(3);
    CurDayText = text.section(QLatin1Char('('), 0, 0);
    // The tree is drawn only once all its texts are stored. If a read fails it stays empty.
    if (ReadDayOfTree())
        ShowModeTreeNew(CurDayType, CurDayText);
}

bool TTimerChannelNewPage::ReadDayOfTree()
{
    // Brings in what the tree shows when it is first drawn: the mode marks and remarks, the week
    // days of a rest day and the day's own remark. The contents of modes and groups are left for
    // the moment a node is opened or clicked, which keeps this step short.
    const TTimerTableStore store = Store();
    const TTimerDayKey day = Day();
    if (!ReadThrough([&] { return store.IsAllModeEnableRead(day); },
                     [&] {
                         return ReadTimerAllModeEnable(TimerSubNetID, TimerDeviceID, CurDayType, CurChannel,
                                                       CurSeasonIndex, CurDayDtl, 0, true);
                     }))
        return false;
    for (int m = 0; m < TimerModesPerDay; ++m) {
        const auto mode = quint8(m);
        if (!ReadThrough([&] { return store.IsModeRemarkRead(day, mode); },
                         [&] {
                             return ReadDayModeRemark(TimerSubNetID, TimerDeviceID, CurDayType, CurChannel,
                                                      CurSeasonIndex, CurDayDtl, mode, TimerModeRemarkContext);
                         }))
            return false;
    }
    // Only a rest day shows week days in its root text, so the other types skip this request.
    if (CurDayType == 1 &&
        !ReadThrough([&] { return store.IsRestDaySetupRead(CurChannel, CurSeasonIndex, CurDayDtl); },
                     [&] { return ReadRestDaySetup(TimerSubNetID, TimerDeviceID, CurChannel, CurSeasonIndex, CurDayDtl, 0); }))
        return false;
    return ReadThrough([&] { return store.IsDayRemarkRead(day); },
                       [&] {
                           // Each day type has its own request, and the order of channel, season
                           // and day differs between them. They are all plain numbers, so the
                           // compiler would not notice two of them swapped.
                           switch (CurDayType) {
                           case 0:
                               return ReadWorkingDayRemark(TimerSubNetID, TimerDeviceID, CurSeasonIndex, CurChannel, 0);
                           case 1:
                               return ReadRestDayRemark(TimerSubNetID, TimerDeviceID, CurChannel, CurSeasonIndex,
                                                        CurDayDtl, 0);
                           default:
                               return ReadFeastRemark(TimerSubNetID, TimerDeviceID, CurDayDtl, CurChannel, 0);
                           }
                       });
}

// ---- The tree ---------------------------------------------------------------------------------------------------

void TTimerChannelNewPage::ShowModeTreeNew(quint8 dayType, const QString& dayText)
{
    try {
        // The caller must have set the Cur members and brought in the rows, as this method only
        // reads the tables. The dayType argument decides on the holiday node alone; the rest
        // follows from Day().
        trvChannelInInNew->clear();
        const TTimerTableStore store = Store();
        const TTimerDayKey day = Day();
        const QString remarkTitle = GetLanguageText("public", "99815");
        // Must come before DayRootText(), which builds the root from this member and not from the
        // argument.
        CurDayText = dayText;
        const QString rootText = DayRootText();
        auto* root = new QTreeWidgetItem(trvChannelInInNew, {rootText});
        // The root isn't made by NewNode(), so it has to be tagged by hand for KindOf() to know it
        // as the day.
        root->setData(0, NodeKindRole, int(TTimerNewNode::Day));
        SetImage(root, ImageDay);
        // The modes are added before anything else under the root, so mode m is child m.
        // ApplyGroupManageChanges() relies on that when it takes child CurMode directly.
        for (int m = 0; m < TimerModesPerDay; ++m) {
            const auto mode = quint8(m);
            QTreeWidgetItem* node =
                NewNode(root, TTimerNewNode::Mode, m,
                        GetLanguageText("frmTimer", "04726") + QStringLiteral(" %1").arg(m + 1) + TimerTextGap +
                            remarkTitle + store.GetModeRemark(day, mode),
                        store.GetModeEnable(day, mode) == 1 ? ImageEnabled : ImageDisabled);
            QTreeWidgetItem* groups = NewNode(node, TTimerNewNode::Groups, 0, GetLanguageText("frmTimer", "04727"), ImageGroups);
            // The line ends with the gap and nothing after it. That empty second field is how
            // trvChannelInInNewExpanding() sees that the slots still have to be filled.
            for (int s = 1; s <= GroupSlots; ++s)
                NewNode(groups, TTimerNewNode::GroupSlot, s - 1, QStringLiteral("NO.") + Two(s) + TimerTextGap,
                        ImageGroupSlot);
            QTreeWidgetItem* sensors =
                NewNode(node, TTimerNewNode::SensorGroups, 1, GetLanguageText("frmTimer", "04728"), ImageSensorGroups);
            // The tables count sensor groups from 1, while the node index counts from 0.
            for (int g = 1; g <= TimerSensorGroupsPerMode; ++g)
                NewNode(sensors, TTimerNewNode::SensorGroup, g - 1, QStringLiteral("S%1:").arg(g),
                        store.GetSensorGroupValid(day, mode, quint8(g)) == 1 ? ImageEnabled : ImageDisabled);
            NewNode(node, TTimerNewNode::Condition, 2, GetLanguageText("frmTimer", "04729"), ImageCondition);
            NewNode(node, TTimerNewNode::RelayStart, 3, GetLanguageText("frmTimer", "04730"), ImageRelayStart);
        }
        NewNode(root, TTimerNewNode::Sun, TimerModesPerDay, GetLanguageText("frmTimer", "04731"), ImageSun);
        if (dayType == 2)
            NewNode(root, TTimerNewNode::Feast, TimerModesPerDay + 1, GetLanguageText("frmTimer", "04732"), ImageFeast);
        // This also signals an expansion, but the handler has nothing to do for a day node.
        root->setExpanded(true);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTimer.ShowModeTreeNew)"));
    }
}

QString TTimerChannelNewPage::DayRootText()
{
    const TTimerTableStore store = Store();
    // Puts together the day's name, the week days if it is a rest day, and the remark, separated
    // by TimerTextGap.
    QString text = CurDayText;
    if (CurDayType == 1)
        text += TimerTextGap + GetLanguageText("frmTimer", "04725") + store.GetRestDayWeekText(CurChannel, CurSeasonIndex, CurDayDtl);
    return text + TimerTextGap + GetLanguageText("public", "99815") + store.GetDayRemark(Day());
}

void TTimerChannelNewPage::trvChannelInInNewExpanding(QTreeWidgetItem* node)
{
    // Returns without a message, unlike IsFree(), because code may expand nodes while a dialog
    // still holds the editor busy. The node opens all the same; only the filling is left out.
    if (!node || host_.IsBusy())
        return;
    try {
        if (KindOf(node) == TTimerNewNode::Mode) {
            CurMode = quint8(IndexOf(node));
            QTreeWidgetItem* last = node->child(node->childCount() - 1);
            if (last && SecondField(last->text(0), TimerTextGap).isEmpty())
                FillModeContent(node);
        } else if (KindOf(node) == TTimerNewNode::Groups) {
            // GetGroupSlotText() looks the slots up under CurMode, so it must name this branch's
            // mode before FillGroupSlots() runs.
            CurMode = quint8(ModeOf(node));
            // The first slot speaks for all sixteen, as they are filled together. "NO.01" followed
            // by an empty field means not yet filled; once text stands there, a further expansion
            // reads nothing.
            QTreeWidgetItem* first = node->child(0);
            if (first && SecondField(first->text(0), TimerTextGap).isEmpty())
                FillGroupSlots(node);
        }
    } catch (...) {
        // The node stays as it was; a later expand tries again.
    }
}

void TTimerChannelNewPage::FillModeContent(QTreeWidgetItem* mode)
{
    const TWaitCursor hourglass;
    const TTimerHostBusy busy(host_);
    const TTimerTableStore store = Store();
    const TTimerDayKey day = Day();
    // The mode comes from the node and not from CurMode, so the texts always match the branch they
    // are written to.
    const auto m = quint8(IndexOf(mode));
    // On a failed read the method leaves before touching the nodes, and their texts stay as they
    // were.
    if (!ReadThrough([&] { return store.IsModeContentRead(day, m); },
                     [&] {
                         return ReadDayModeContent(TimerSubNetID, TimerDeviceID, CurDayType, CurChannel, CurSeasonIndex,
                                                   CurDayDtl, m, 0, TimerContentContextB);
                     }))
        return;
    // The children are found by kind, so their order under the mode doesn't matter here.
    for (int i = 0; i < mode->childCount(); ++i) {
        QTreeWidgetItem* child = mode->child(i);
        if (KindOf(child) == TTimerNewNode::Condition)
            child->setText(0, GetLanguageText("frmTimer", "04729") + TimerTextGap + store.GetModeConditionText(day, m));
        else if (KindOf(child) == TTimerNewNode::RelayStart)
            child->setText(0, GetLanguageText("frmTimer", "04730") + TimerTextGap + TimerTextGap +
                                  store.GetModeRelayStartText(day, m));
    }
}

void TTimerChannelNewPage::FillGroupSlots(QTreeWidgetItem* groups)
{
    // Filling a slot may ask the device for a group's remark, sixteen times at worst, hence the
    // wait cursor and the busy hold. The caller has to set CurMode first.
    const TWaitCursor hourglass;
    const TTimerHostBusy busy(host_);
    for (int s = 0; s < groups->childCount(); ++s)
        groups->child(s)->setText(0, QStringLiteral("NO.") + Two(s + 1) + TimerTextGap + GetGroupSlotText(quint8(s)));
}

QString TTimerChannelNewPage::GetGroupSlotText(quint8 slot)
{
    // Returns the part of a slot line after its number, or an empty text if no slot is stored.
    // ClickGroupSlot() reads the group number back out of this text, so the order of its fields is
    // more than a matter of looks.
    const TTimerTableStore store = Store();
    const std::optional<TTimerGroupSlot> found = store.GetGroupSlot(Day(), CurMode, slot);
    if (!found)
        return QString();
    QString number;
    QString remark;
    // An unused slot shows a word from the defValid table in place of a number. When clicked, that
    // word fails the number conversion and leads back to NoGroup.
    if (found->GroupNumber == NoGroup) {
        GetNoteFrmIDInTable(QStringLiteral("defValid"), 0, number);
    } else {
        number = QString::number(found->GroupNumber);
        remark = found->Remark.value_or(QString());
        // A remark that is stored but empty counts as known and is not asked for again; only an
        // absent one starts the request.
        if (!found->Remark) {
            // The remark is missing: asked once; a silent device leaves it empty.
            ReadGroupRemark(TimerSubNetID, TimerDeviceID, found->GroupNumber);
            if (const std::optional<TTimerGroupSlot> again = store.GetGroupSlot(Day(), CurMode, slot))
                remark = again->Remark.value_or(QString());
        }
    }
    // For ClickGroupSlot() the caption must put a ":" directly before the number and contain no
    // other one.
    return GetLanguageText("frmTimer", "04735") + number + TimerTextGap + GetLanguageText("public", "99815") + remark;
}

// ---- Clicking a node --------------------------------------------------------------------------------------------

void TTimerChannelNewPage::trvChannelInInNewClick()
{
    // Works on the current item, not on one passed in. The methods that repeat a click from code
    // therefore make the node current first and then call this.
    QTreeWidgetItem* node = trvChannelInInNew->currentItem();
    if (!node || !IsFree())
        return;
    const TWaitCursor hourglass;
    const TTimerHostBusy busy(host_);
    HideChannelNewMenuItems();
    ShowChannelNewMenuItems(node);
    lsvDtlInNew->clear();
    // With no columns left, the column tests in ClickSensorGroup() and ClickGroupSlot() fail and
    // the right layout is built anew. Nodes without details leave the list blank.
    lsvDtlInNew->setColumnCount(0);
    try {
        switch (KindOf(node)) {
        case TTimerNewNode::Mode:
            CurMode = quint8(IndexOf(node));
            break;
        case TTimerNewNode::Sun:
            ClickSun();
            break;
        case TTimerNewNode::Feast:
            ClickFeast();
            break;
        case TTimerNewNode::SensorGroup:
            ClickSensorGroup(node);
            break;
        case TTimerNewNode::GroupSlot:
            ClickGroupSlot(node);
            break;
        default:
            break;
        }
    } catch (...) {
        // Ends as any click does: the controls enabled again.
    }
    // ClickFeast() disables the group box and ClickGroupSlot() the whole page, and both can return
    // early or throw. They rely on these lines to undo it, so no return may be put between the
    // switch and here.
    grpChannelNew->setEnabled(true);
    setEnabled(true);
    host_.HideProgressPanel();
}

void TTimerChannelNewPage::ClickSun()
{
    // Works in two steps: the device's own date is read, then the sun times for that date. The
    // columns come first, so a failure at either step leaves an empty list with its captions.
    InitSunColumns(lsvDtlInNew);
    // Only the date this read brought counts: an unanswered read must not reuse another device's date.
    if (!ReadTimerDate(TimerSubNetID, TimerDeviceID, TimerDateContext, false) || TimerDateText.isEmpty())
        return;
    // Copied before the second request, so the row shows the date the sun times were asked for.
    const QString date = TimerDateText;
    const QStringList fields = date.split(QLatin1Char('-'));
    if (fields.size() != 3)
        return;
    bool okYear = false, okMonth = false, okDay = false;
    const int year = fields[0].toInt(&okYear);
    const int month = fields[1].toInt(&okMonth);
    const int day = fields[2].toInt(&okDay);
    if (!okYear || !okMonth || !okDay)
        return;
    // The year goes out as two digits: 2024 % 100 is 24. The sunrise and sunset texts below are
    // shared variables, so they are used only after this read has succeeded.
    if (!ReadSunriseAndSundown(TimerSubNetID, TimerDeviceID, quint8(year % 100), quint8(month), quint8(day)))
        return;
    AddRow(lsvDtlInNew, {date, GetLanguageText("frmTimer", "04733") + TimerTextGap + TimerSunriseText +
                                   QLatin1Char(';') + GetLanguageText("frmTimer", "04734") + TimerTextGap +
                                   TimerSunsetText});
}

void TTimerChannelNewPage::ClickFeast()
{
    // Keeps the device, channel and day fields from being changed during the long read; the
    // calling click enables them again.
    grpChannelNew->setEnabled(false);
    InitFeastListView();
    if (ReadHolidayDateTables(host_, Store(), TimerSubNetID, TimerDeviceID, CurChannel))
        ShowFeastDates(lsvDtlInNew, CurDIndex, CurChannel, CurDayDtl);
}

void TTimerChannelNewPage::ClickSensorGroup(QTreeWidgetItem* node)
{
    CurMode = quint8(ModeOf(node));
    if (lsvDtlInNew->columnCount() != 2)
        InitSensorGroupColumns(lsvDtlInNew);
    // The node index counts from 0 and the stored number from 1, so the third node, index 2, is
    // group 3.
    CurSensorGroupNo = quint8(IndexOf(node) + 1);
    const TTimerTableStore store = Store();
    const TTimerDayKey day = Day();
    if (!ReadThrough([&] { return store.IsSensorGroupRead(day, CurMode, CurSensorGroupNo); },
                     [&] {
                         // The same request as in FillModeContent(), which passes 0 for the group
                         // to get the mode's own content; here the number picks one sensor group.
                         return ReadDayModeContent(TimerSubNetID, TimerDeviceID, CurDayType, CurChannel, CurSeasonIndex,
                                                   CurDayDtl, CurMode, CurSensorGroupNo, TimerSensorGroupContext);
                     }))
        return;
    ShowSensorGroupDetail(lsvDtlInNew, CurDIndex, CurSensorGroupNo, day, CurMode);
}

void TTimerChannelNewPage::ClickGroupSlot(QTreeWidgetItem* node)
{
    // There is no enabling here on any of the returns; trvChannelInInNewClick() does it for all of
    // them.
    setEnabled(false);
    CurMode = quint8(ModeOf(node));
    if (lsvDtlInNew->columnCount() != 7)
        InitGroupMemberListView();
    CurGroupSlot = quint8(IndexOf(node));
    // Takes the number out of the line in two cuts. In "NO.03", gap, "Group:12", gap, remark, the
    // second field at the gap is "Group:12" and its second field at ":" is "12". A slot that was
    // never filled gives an empty text and ends here.
    const QString group = SecondField(SecondField(node->text(0), TimerTextGap), QStringLiteral(":"));
    if (group.isEmpty())
        return;
    bool numeric = false;
    const uint number = group.toUInt(&numeric);
    // Text that is no number, or a number from 65535 up, becomes NoGroup. The member is set before
    // the return below, so it doesn't go on naming the group clicked before.
    CurGroupNo = numeric && number < NoGroup ? quint16(number) : NoGroup;
    if (CurGroupNo == NoGroup)
        return;
    const TTimerTableStore store = Store();
    // The members are asked for one at a time, and the first silence ends the click with an empty
    // list, so a partly read group is never shown as if it were whole.
    for (int m = 0; m < GroupMembers; ++m)
        if (!ReadThrough([&] { return store.IsGroupMemberRead(CurGroupNo, quint8(m)); },
                         [&] { return ReadGroupMemberNew(TimerSubNetID, TimerDeviceID, CurGroupNo, quint8(m)); }))
            return;
    ShowGroupMembers(CurGroupNo);
}

void TTimerChannelNewPage::ShowGroupMembers(quint16 group)
{
    // The texts of a row have to follow the seven columns of InitGroupMemberListView() in number
    // and order.
    for (const TTimerMemberRow& member : ListTimerGroupMembers(CurDIndex, group))
        AddRow(lsvDtlInNew, NewerTimerMemberTexts(member), ImageEnabled);
}

// ---- The list layouts -------------------------------------------------------------------------------------------

void TTimerChannelNewPage::InitGroupMemberListView()
{
    // Seven columns, the count ClickGroupSlot() tests for; a column added here has to be counted
    // there too. The factors add up to 9.9 tenths of the width.
    InitListColumns(lsvDtlInNew, {{GetLanguageText("frmTimer", "04740"), 1},
                                  {GetLanguageText("frmSensorTouchPoint", "03313"), 1},
                                  {GetLanguageText("frmSensorTouchPoint", "03314"), 1},
                                  {GetLanguageText("frmSensorTouchPoint", "03315"), 1.2},
                                  {GetLanguageText("frmSensorTouchPoint", "03316"), 1.7},
                                  {GetLanguageText("frmSensorTouchPoint", "03317"), 2},
                                  {GetLanguageText("frmSensorTouchPoint", "03319"), 2}});
}

void TTimerChannelNewPage::InitFeastListView()
{
    // The columns match the two texts ShowFeastDates() puts in a row: the position and the date.
    InitListColumns(lsvDtlInNew, {{GetLanguageText("frmTimer", "04743"), 5}, {GetLanguageText("frmTimer", "04744"), 4.8}});
}

// ---- What the dialogs change ------------------------------------------------------------------------------------

QStringList TTimerChannelNewPage::ChannelItems() const
{
    QStringList items;
    for (int i = 0; i < cboChannelInNew->count(); ++i)
        items << cboChannelInNew->itemText(i);
    return items;
}

void TTimerChannelNewPage::RenameChannelItem(int index, const QString& text)
{
    // An index outside the list is ignored, as the list may have been refilled or emptied
    // meanwhile. The new text must still begin with the channel number and a hyphen, because
    // cboChannelInNewClick() reads the channel from it.
    if (index >= 0 && index < cboChannelInNew->count())
        cboChannelInNew->setItemText(index, text);
}

void TTimerChannelNewPage::SetChannelItemImage(int index, int image)
{
    if (index < 0 || index >= cboChannelInNew->count())
        return;
    // The icon and the stored index change together, as in SetImage() for the tree.
    cboChannelInNew->setItemIcon(index, ImageOf(image));
    cboChannelInNew->setItemData(index, image, ImageIndexRole);
}

bool TTimerChannelNewPage::IsShownDay(const TTimerNodeKey& key) const
{
    // The tree holds one day only, so a key counts only if channel, day type and day agree with
    // it. A negative season in the key fits whichever season is shown.
    return key.ChannelIndex == CurChannel && key.DayType == CurDayType && key.DayDtl == CurDayDtl &&
           (key.SeasonIndex < 0 || key.SeasonIndex == CurSeasonIndex);
}

QTreeWidgetItem* TTimerChannelNewPage::ModeNode(int mode) const
{
    // An emptied tree has no root, so no mode is found.
    QTreeWidgetItem* root = trvChannelInInNew->topLevelItem(0);
    if (!root)
        return nullptr;
    for (int i = 0; i < root->childCount(); ++i)
        if (KindOf(root->child(i)) == TTimerNewNode::Mode && IndexOf(root->child(i)) == mode)
            return root->child(i);
    return nullptr;
}

QTreeWidgetItem* TTimerChannelNewPage::NodeOf(const TTimerNodeKey& key) const
{
    // Turns a dialog's key into a node. A negative mode means the day itself and gives the root. A
    // key of another day gives null, which makes the methods built on this do nothing.
    if (!IsShownDay(key))
        return nullptr;
    return key.Mode < 0 ? trvChannelInInNew->topLevelItem(0) : ModeNode(key.Mode);
}

void TTimerChannelNewPage::RenameNode(const TTimerNodeKey& key, const QString& text)
{
    if (QTreeWidgetItem* node = NodeOf(key))
        node->setText(0, text);
}

void TTimerChannelNewPage::SetNodeImage(const TTimerNodeKey& key, int image)
{
    if (QTreeWidgetItem* node = NodeOf(key))
        SetImage(node, image);
}

void TTimerChannelNewPage::ReloadNode(const TTimerNodeKey& key)
{
    QTreeWidgetItem* node = NodeOf(key);
    if (!node || KindOf(node) != TTimerNewNode::Mode)
        return;
    // FillGroupSlots() below finds its slots through CurMode, so this has to be set first.
    CurMode = quint8(IndexOf(node));
    // Refills the mode's texts and its slots without waiting for an expansion, since the node may
    // be open already and would then signal none.
    FillModeContent(node);
    for (int i = 0; i < node->childCount(); ++i)
        if (KindOf(node->child(i)) == TTimerNewNode::Groups)
            FillGroupSlots(node->child(i));
    node->setExpanded(true);
}

void TTimerChannelNewPage::ReselectNode(const TTimerNodeKey& key)
{
    if (QTreeWidgetItem* node = NodeOf(key)) {
        // Making a node current from code doesn't count as a click, so the click handler is called
        // by hand afterwards.
        trvChannelInInNew->setCurrentItem(node);
        trvChannelInInNewClick();
    }
}

void TTimerChannelNewPage::ReselectHolidayDates()
{
    QTreeWidgetItem* root = trvChannelInInNew->topLevelItem(0);
    // Only a holiday's tree has this node. For the other day types the loop finds none and nothing
    // happens.
    for (int i = 0; root && i < root->childCount(); ++i)
        if (KindOf(root->child(i)) == TTimerNewNode::Feast) {
            trvChannelInInNew->setCurrentItem(root->child(i));
            trvChannelInInNewClick();
            return;
        }
}

void TTimerChannelNewPage::GroupManageClosed(bool membersChanged, bool remarkChanged)
{
    // The overview closes while its opener still holds the editor busy: the tree follows once it is free.
    groupMembersChanged_ = groupMembersChanged_ || membersChanged;
    // Both flags add up over several closings, so a later one without changes doesn't wipe out an
    // earlier one with changes.
    groupRemarkChanged_ = groupRemarkChanged_ || remarkChanged;
}

void TTimerChannelNewPage::ApplyGroupManageChanges()
{
    // The flags are taken and reset before any work, so the clicks below can't start the same
    // update twice. They are also dropped if the tree no longer has a matching node.
    const bool membersChanged = std::exchange(groupMembersChanged_, false);
    const bool remarkChanged = std::exchange(groupRemarkChanged_, false);
    QTreeWidgetItem* root = trvChannelInInNew->topLevelItem(0);
    // The modes are the first children of the root, so CurMode can serve as the child's position.
    // The bound covers a root without that child.
    QTreeWidgetItem* mode = root && CurMode < root->childCount() ? root->child(CurMode) : nullptr;
    QTreeWidgetItem* groups = nullptr;
    for (int i = 0; mode && i < mode->childCount(); ++i)
        if (KindOf(mode->child(i)) == TTimerNewNode::Groups)
            groups = mode->child(i);
    if (!groups)
        return;
    // Clicking the slot again is enough to list the changed members, since the click reads and
    // shows them.
    if (membersChanged && CurGroupSlot < groups->childCount()) {
        trvChannelInInNew->setCurrentItem(groups->child(CurGroupSlot));
        trvChannelInInNewClick();
    }
    if (remarkChanged && groups->childCount() > 0) {
        // An empty first line makes the expansion fill the slot lines again.
        groups->child(0)->setText(0, QString());
        groups->setExpanded(true);
        // Needed for a node that is already open, because setExpanded() then signals nothing. If
        // it was closed, the signal has filled the lines by now, and this call finds the first one
        // filled and stops.
        trvChannelInInNewExpanding(groups);
    }
}

void TTimerChannelNewPage::ReloadSensorGroupNode(const TTimerNodeKey& mode)
{
    // Only sets the marks of the sensor groups again from the tables; nothing is asked of the
    // device. A key without a mode gives the root, which has no sensor group branch directly below
    // it, so nothing changes.
    QTreeWidgetItem* node = NodeOf(mode);
    if (!node)
        return;
    const TTimerTableStore store = Store();
    for (int i = 0; i < node->childCount(); ++i) {
        QTreeWidgetItem* sensors = node->child(i);
        if (KindOf(sensors) != TTimerNewNode::SensorGroups)
            continue;
        for (int g = 0; g < sensors->childCount(); ++g)
            SetImage(sensors->child(g), store.GetSensorGroupValid(Day(), quint8(IndexOf(node)), quint8(g + 1)) == 1
                                            ? ImageEnabled
                                            : ImageDisabled);
    }
}

QTreeWidgetItem* TTimerChannelNewPage::SensorGroupNode(const TTimerNodeKey& mode, int group) const
{
    QTreeWidgetItem* node = NodeOf(mode);
    if (!node || KindOf(node) != TTimerNewNode::Mode)
        return nullptr;
    for (int i = 0; i < node->childCount(); ++i) {
        QTreeWidgetItem* sensors = node->child(i);
        // The group counts from 1, so group 1 is child 0. A number outside the branch gives null.
        if (KindOf(sensors) == TTimerNewNode::SensorGroups)
            return group >= 1 && group <= sensors->childCount() ? sensors->child(group - 1) : nullptr;
    }
    return nullptr;
}

void TTimerChannelNewPage::SelectSensorGroupNode(const TTimerNodeKey& mode, int group)
{
    QTreeWidgetItem* node = SensorGroupNode(mode, group);
    if (!node)
        return;
    // The node is made current even while the editor is busy, so a click made later works on the
    // right one.
    trvChannelInInNew->setCurrentItem(node);
    // Clicking now would only meet the busy message of the dialog that saved.
    if (host_.IsBusy()) {
        // Only notes that the click is still owed; the details are not shown at this point.
        sensorGroupClickPending_ = true;
        return;
    }
    trvChannelInInNewClick();
}
