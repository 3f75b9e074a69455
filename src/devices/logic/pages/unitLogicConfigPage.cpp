/*
 * Drives the device, day type and logic table choices of the page. A device choice fills
 * cboDayType, an entry there fills the tree or loads a logic number directly, and a tree click on
 * a logic number loads and draws it. ListsLogicNumbers picks between the two paths. The choice is
 * kept in shared globals (CurLogic..., CurHolidayIndex, CurWeekIndex), which the protocol calls
 * and dialogs work from, so each step has to set them before the next runs. Dialogs report back
 * through IsHadSaved or their entry, and the click handlers are then called again to show the new
 * state.
 */
#include "devices/logic/pages/unitLogicConfigPage.h"

#include "devices/logic/pages/unitLogicDialogEntries.h"
#include "devices/logic/pages/zanLogicDrawingView.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockCache.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicRemarkCache.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "devices/logic/protocol/zanLogicTableLoad.h"
#include "devices/logic/protocol/zanLogicWorkData.h"
#include "foundation/text/zanClockText.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/controls/zanGauge.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

constexpr int DayTypesOf1104 = 12;
constexpr int WeekdayImage = 4;
// ShowDayType asks the device for a remark only up to this logic number; a higher one is shown
// without a remark.
constexpr quint16 LogicNumbersWithRemark = 24;
// The read in ReadDeviceEnable and the write in bitbtnModifyDeviceEnableClick have to name the
// same flag, so both take it from here.
constexpr quint8 EnableFlagNo = 1;
// Also a separator that is parsed: trvDayClick splits a logic node's text at this gap to get the
// number back, so the captions around it must not contain four spaces in a row.
const QString NodeTextGap = QStringLiteral("    ");

// Splits the page's behaviour in two: true means cboDayType holds logic numbers and the tree is
// hidden, false means it holds day types. It follows CurLogicDeviceType, so the device has to be
// taken before it is asked.
bool ListsLogicNumbers()
{
    return CurLogicDeviceType >= 1105 && CurLogicDeviceType <= 1107;
}

int DayTypeCount()
{
    return CurLogicDeviceType == 1104 ? DayTypesOf1104 : LogicHolidayModes;
}

// The year is held as an offset from 2000 and month and day are not padded: 24, 3, 5 gives
// "2024/3/5", then the gap and the clock time.
QString DateText(int year, int month, int day, int hour, int minute, const QString& gap)
{
    return QStringLiteral("%1/%2/%3").arg(year + 2000).arg(month).arg(day) + gap + ClockText(hour, minute);
}

// The weekdays of defWeek in ID order, in the language shown.
std::vector<std::pair<int, QString>> Weekdays()
{
    std::vector<std::pair<int, QString>> days;
    // The IDs run from 0 and each weekday's place in the result equals its ID. ShowDayType and
    // trvDayClick both use that place as the index into Weeks, so the order must not change.
    for (int id = 0; id < LogicWeekdays; ++id) {
        QString note;
        GetNoteFrmIDInTable(QStringLiteral("defWeek"), quint8(id), note);
        days.emplace_back(id, note);
    }
    return days;
}

} // namespace

TLogicConfigPage::TLogicConfigPage(ILogicEditorHost& host, QTabWidget* pages) : host_(host)
{
    setObjectName(QStringLiteral("tabsheetConfig"));
    // The tab widget becomes the owner of the page here.
    pages->addTab(this, QString());
    lblDeviceInConfig = NewControl<QLabel>("lblDeviceInConfig", this);
    cboDeviceInConfig = NewControl<QComboBox>("cboDeviceInConfig", this);
    chkDeviceEnable = NewControl<QCheckBox>("chkDeviceEnable", this);
    bitbtnModifyDeviceEnable = NewControl<QPushButton>("bitbtnModifyDeviceEnable", this);
    grpDayType = NewControl<QGroupBox>("grpDayType", this);
    lblDayType = NewControl<QLabel>("lblDayType", grpDayType);
    cboDayType = NewControl<QComboBox>("cboDayType", grpDayType);
    MarkChoosesNoSetting(cboDayType);
    trvDay = NewControl<QTreeWidget>("trvDay", this);
    trvDay->setHeaderHidden(true);
    bitbtnCloseInConfig = NewControl<QPushButton>("bitbtnCloseInConfig", this);
    scrbox = NewControl<QScrollArea>("scrbox", this);
    lsvMember = NewControl<QTreeWidget>("lsvMember", this);
    lsvMember->hide();
    drawing = new TLogicDrawingView;
    drawing->SetGauge(host_.Gauge());
    // The view's argument is ignored: the editor opens for the logic number held in CurLogicNO,
    // just as from the menu.
    drawing->SetOpenEditor([this](int) { pomnuitemModifyLogicDrawingClick(); });
    scrbox->setWidget(drawing);
    // The drawing keeps its own size, so the box scrolls over a large table instead of squeezing
    // it.
    scrbox->setWidgetResizable(false);

    BuildMenus();
    // activated fires only when the user picks an entry, not on setCurrentIndex. Code that selects
    // an entry therefore has to call cboDeviceInConfigClick or cboDayTypeClick itself, as
    // RefreshClick does.
    connect(cboDeviceInConfig, &QComboBox::activated, this, [this] { cboDeviceInConfigClick(); });
    connect(cboDayType, &QComboBox::activated, this, [this] { cboDayTypeClick(); });
    connect(trvDay, &QTreeWidget::itemClicked, this, [this] { trvDayClick(); });
    connect(bitbtnCloseInConfig, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    connect(bitbtnModifyDeviceEnable, &QPushButton::clicked, this, [this] { bitbtnModifyDeviceEnableClick(); });
}

void TLogicConfigPage::BuildMenus()
{
    // Makes one menu item with its object name and ties it to a method of the page. The text stays
    // empty until SetCaptions gives it one in the language shown.
    const auto item = [this](QMenu* menu, const char* name, void (TLogicConfigPage::*click)()) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [this, click] { (this->*click)(); });
        return action;
    };
    pomnuModifyLogicDrawing = new QMenu(this);
    pomnuModifyLogicDrawing->setObjectName(QStringLiteral("pomnuModifyLogicDrawing"));
    pomnuitemModifyLogicDrawing = item(pomnuModifyLogicDrawing, "pomnuitemModifyLogicDrawing",
                                       &TLogicConfigPage::pomnuitemModifyLogicDrawingClick);
    pomnuModifyLogicDrawing->addSeparator();
    pomnuitemRefreshInRelation = item(pomnuModifyLogicDrawing, "pomnuitemRefreshInRelation",
                                      &TLogicConfigPage::RefreshClick);
    pomnuitemAllControllgroup = item(pomnuModifyLogicDrawing, "pomnuitemAllControllgroup",
                                     &TLogicConfigPage::pomnuitemAllControllgroupClick);
    // Meant for the models that list logic numbers; cboDeviceInConfigClick shows or hides it for
    // each device taken.
    pomnuitemAllControllgroup->setVisible(false);

    pomnuModifyMode = new QMenu(this);
    pomnuModifyMode->setObjectName(QStringLiteral("pomnuModifyMode"));
    pomnuitemModifyHolidayInfo = item(pomnuModifyMode, "pomnuitemModifyHolidayInfo",
                                      &TLogicConfigPage::pomnuitemModifyHolidayInfoClick);
    pomnuitemModifyMode = item(pomnuModifyMode, "pomnuitemModifyMode", &TLogicConfigPage::pomnuitemModifyModeClick);
    pomnuModifyMode->addSeparator();
    pomnuitemRefreshInConfig = item(pomnuModifyMode, "pomnuitemRefreshInConfig", &TLogicConfigPage::RefreshClick);
    pomnuModifyMode->addSeparator();
    popCopyHoliday = item(pomnuModifyMode, "popCopyHoliday", &TLogicConfigPage::popCopyHolidayClick);
    popDateBack = item(pomnuModifyMode, "popDateBack", &TLogicConfigPage::popDateBackClick);

    pomnuModifyMember = new QMenu(this);
    pomnuModifyMember->setObjectName(QStringLiteral("pomnuModifyMember"));
    pomnuitemModifyMember = item(pomnuModifyMember, "pomnuitemModifyMember", &TLogicConfigPage::pomnuitemModifyMemberClick);
    pomnuModifyMember->addSeparator();
    pomnuitemRefreshInMember = item(pomnuModifyMember, "pomnuitemRefreshInMember", &TLogicConfigPage::RefreshClick);
    connect(lsvMember, &QTreeWidget::itemDoubleClicked, this, [this] { pomnuitemModifyMemberClick(); });

    // The drawing's requests reach the box around it.
    PopUpOnRightClick(scrbox, pomnuModifyLogicDrawing);
    PopUpOnRightClick(trvDay, pomnuModifyMode);
    PopUpOnRightClick(lsvMember, pomnuModifyMember);
}

void TLogicConfigPage::SetCaptions()
{
    pomnuitemModifyLogicDrawing->setText(GetLanguageText("frmLogicDevice", "09121"));
    pomnuitemRefreshInRelation->setText(GetLanguageText("frmLogicDevice", "09122"));
    pomnuitemRefreshInConfig->setText(GetLanguageText("frmLogicDevice", "09122"));
    pomnuitemAllControllgroup->setText(GetLanguageText("frmLogicDevice", "09123"));
    pomnuitemModifyHolidayInfo->setText(GetLanguageText("frmLogicDevice", "09124"));
    pomnuitemModifyMode->setText(GetLanguageText("frmLogicDevice", "09125"));
    popCopyHoliday->setText(GetLanguageText("frmLogicDevice", "09126"));
    popDateBack->setText(GetLanguageText("frmLogicDevice", "09127"));
    pomnuitemModifyMember->setText(GetLanguageText("frmLogicDevice", "09129"));
    pomnuitemRefreshInMember->setText(GetLanguageText("frmLogicDevice", "09122"));
}

void TLogicConfigPage::FillDeviceList(const QString& entry)
{
    if (PublicConnection.isOpen()) {
        TCachedQuery query;
        FillDeviceComboByAreaOnQuery(query, cboDeviceInConfig, DeviceArea::Logic, QString());
    }
    // An empty entry leaves nothing chosen. Setting the index does not emit activated, so filling
    // the list reads nothing from a device.
    cboDeviceInConfig->setCurrentIndex(
        entry.trimmed().isEmpty() ? -1 : GetItemIndexIncbo(cboDeviceInConfig, entry.trimmed(), true, 0));
}

void TLogicConfigPage::ApplyRights()
{
    const bool mayModify = CanModify();
    bitbtnModifyDeviceEnable->setEnabled(mayModify);
    // The refresh items are left out, as reading needs no modify right. The edit methods check the
    // right again themselves, since the drawing and the member list can also call them without the
    // menu.
    for (QAction* edit : {pomnuitemModifyLogicDrawing, pomnuitemModifyMode, pomnuitemModifyHolidayInfo,
                          popCopyHoliday, popDateBack, pomnuitemAllControllgroup, pomnuitemModifyMember})
        edit->setEnabled(mayModify);
}

// The reply keeps the flag in LogicDeviceEnableFlag while the window does not take it itself.
bool TLogicConfigPage::ReadDeviceEnable()
{
    // Reset first, so that a flag left from another device cannot pass for this one's. Any value
    // but 0 counts as enabled.
    LogicDeviceEnableFlag = 0;
    if (!zanReadLogicDeviceEnable(CurLogicSubNetID, CurLogicDeviceID, EnableFlagNo))
        return false;
    chkDeviceEnable->setChecked(LogicDeviceEnableFlag != 0);
    return true;
}

void TLogicConfigPage::SetPanels(const QString& panel0, const QString& panel1, const QString& panel2)
{
    host_.ShowStatus(0, panel0);
    host_.ShowStatus(1, panel1);
    host_.ShowStatus(2, panel2);
}

void TLogicConfigPage::ClearDrawing()
{
    drawing->ClearLogicDrawing();
}

bool TLogicConfigPage::IsDayTypeChosen(bool showMessage) const
{
    if (cboDayType->currentIndex() >= 0)
        return true;
    if (showMessage)
        ShowMessageBox(GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00068")));
    return false;
}

QString TLogicConfigPage::GetLogicNORemark(quint8 subNetID, quint8 deviceID, quint16 logicNo)
{
    // The reply arrives in the shared LogicReplyText, which the next remark read overwrites; the
    // caller gets its own copy. Logic number 0 returns empty without asking the device.
    LogicReplyText.clear();
    if (logicNo == 0 || !zanReadLogicNORemark(subNetID, deviceID, logicNo, CurLogicDeviceType))
        return {};
    return LogicReplyText;
}

void TLogicConfigPage::cboDeviceInConfigClick()
{
    const QString entry = cboDeviceInConfig->currentText().trimmed();
    // Taking the device comes before everything else: the lines below choose their path by the
    // device type and read with its subnet and device ID.
    if (entry.isEmpty() || !host_.TakeDevice(entry))
        return;
    const TLogicBusy busy(host_, cboDeviceInConfig);
    const TWaitCursor wait;
    try {
        ClearDrawing();
        cboDayType->clear();
        trvDay->clear();
        trvDay->setVisible(!ListsLogicNumbers());
        pomnuitemAllControllgroup->setVisible(ListsLogicNumbers());
        // LoadLogicNO uses cached blocks in place of a read, so a device is listed only when the
        // cache has a path and could be emptied.
        if (LogicBlockCachePath().isEmpty() || !EmptyLogicBlockCache())
            return;
        if (!ListsLogicNumbers()) {
            ListDayTypes();
            return;
        }
        if (!ReadDeviceEnable())
            return;
        // The list is shown whole or not at all: a device that stops answering leaves it empty.
        QStringList items;
        // The logic numbers the model keeps (1105-1107: its 12).
        for (int n = 1; n <= LogicModelOfReply(CurLogicDeviceType).HighestLogicNo; ++n) {
            // Cleared on each round, so that a remark from the previous number is not carried into
            // this item.
            LogicReplyText.clear();
            if (!zanReadLogicNORemark(CurLogicSubNetID, CurLogicDeviceID, quint16(n), CurLogicDeviceType))
                return;
            // The item text is the number, a colon and the remark, such as "3:Lobby".
            // ShowLogicNumberRemark writes the same form, and the item's index is always the
            // number less 1.
            items << QString::number(n) + ":" + LogicReplyText;
        }
        cboDayType->addItems(items);
        cboDayType->setCurrentIndex(-1);   // listed, not chosen yet
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmLogicDevice.cboDeviceInConfigClick)"));
    }
}

bool TLogicConfigPage::HeldDayTypesAreThisDevices() const
{
    // One record that is unread or belongs to another device is enough for the whole set to be
    // read again; there is no partial reuse.
    return std::all_of(HolidayModes.begin(), HolidayModes.end(), [](const THolidayModeFor1102& day) {
        return day.IsDateRead && day.SubNetID == CurLogicSubNetID && day.DeviceID == CurLogicDeviceID;
    });
}

void TLogicConfigPage::ListDayTypes()
{
    if (CurLogicDeviceText.isEmpty())
        return;
    const TWaitCursor wait;
    // Locked while the device is read, so no entry can be picked from a half-built list. Each way
    // out from here on has to enable it again.
    cboDayType->setEnabled(false);
    cboDayType->clear();
    trvDay->clear();
    ClearDrawing();
    if (!ReadDeviceEnable()) {
        cboDayType->setEnabled(true);
        return;
    }
    const int count = DayTypeCount();
    // Records already held for this device are listed without any reading, which also makes a
    // repeated call cheap.
    if (!HeldDayTypesAreThisDevices()) {
        ShowGauge(host_.Gauge(), true);
        for (int k = 1; k <= count; ++k) {
            // The step follows the number of day types: 100 / 12 gives 8 on the 1104, 100 / 40
            // gives 2 on the others.
            StepGauge(host_.Gauge(), quint8(100 / count));
            // The list stays empty (and the gauge shown) when the device stops answering.
            if (!zanReadLogicHolidayRemark(CurLogicSubNetID, CurLogicDeviceID, quint8(k)) ||
                !zanReadLogicHolidayDate(CurLogicSubNetID, CurLogicDeviceID, quint8(k))) {
                cboDayType->setEnabled(true);
                return;
            }
            // The record is marked as this device's only after both reads succeeded. If day type 5
            // fails, 1 to 4 carry the mark but 5 does not, so HeldDayTypesAreThisDevices does not
            // accept the set on the strength of those four.
            HolidayModes[std::size_t(k)].SubNetID = CurLogicSubNetID;
            HolidayModes[std::size_t(k)].DeviceID = CurLogicDeviceID;
        }
    }
    for (int k = 1; k <= count; ++k)
        cboDayType->addItem(QString::number(k) + ":" + HolidayModes[std::size_t(k)].Remark);
    cboDayType->setCurrentIndex(-1);   // listed, not chosen yet
    ShowGauge(host_.Gauge(), false);
    cboDayType->setEnabled(true);
}

void TLogicConfigPage::cboDayTypeClick()
{
    const int index = cboDayType->currentIndex();
    // Remembered because ListDayTypes clears the choice; popCopyHolidayClick uses it to select the
    // same entry again.
    lastDayTypeIndex_ = index;
    if (index < 0)
        return;
    const TLogicBusy busy(host_, cboDayType);
    const TWaitCursor wait;
    try {
        // Choosing an entry means fresh data: remarks, cached blocks and the read flags are
        // dropped before anything is shown. Without this the conditional reads in ShowDayType
        // could skip the device.
        EmptyLogicRemarkCaches();
        EmptyLogicBlockCache();
        ClearHolidayReadFlags();
        if (ListsLogicNumbers()) {
            // Item 0 is logic number 1.
            const quint16 logicNo = quint16(index + 1);
            CurLogicNO = logicNo;
            ClearDrawing();
            // The object count is read first, and a failure there skips the load; a failed load
            // skips the drawing, which then stays empty.
            if (ReadObjCount(CurLogicSubNetID, CurLogicDeviceID, logicNo) && LoadLogicNO(logicNo))
                ShowLogicTable(logicNo);
            return;
        }
        CurHolidayKind = index < LogicHolidayModes ? 1 : 0;
        // Day types count from 1, so item 4 is day type 5. The value 0 means no day type:
        // ShowDayType then only clears, and trvDayClick ignores clicks.
        CurHolidayIndex = index < LogicHolidayModes ? quint8(index + 1) : 0;
        // Takes the number in front of the colon: "12:Holiday" is cut to "12:Ho" and gives "12".
        // Five characters are enough for any number listed here.
        CurDayTypeText = cboDayType->currentText().left(5).section(QLatin1Char(':'), 0, 0).trimmed();
        ShowDayType(CurHolidayIndex);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmLogicDevice.cboDayTypeClick)"));
    }
}

QString TLogicConfigPage::DayTypeNodeText(int dayType) const
{
    const THolidayModeFor1102& day = HolidayModes[std::size_t(dayType)];
    return QString::number(dayType) + ":" + day.Remark + " " +
           GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00069")) +
           DateText(day.StarYear, day.StarMonth, day.StarDay, day.StarHour, day.StarMinute, " ") + " " +
           GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00070")) +
           DateText(day.EndYear, day.EndMonth, day.EndDay, day.EndHour, day.EndMinute, " ");
}

void TLogicConfigPage::ShowDayType(int dayType)
{
    SetPanels({}, {}, {});
    trvDay->clear();
    ClearDrawing();
    // Keeps the index within the records before HolidayModes is touched; the panels, tree and
    // drawing are already cleared by then.
    if (dayType < 1 || dayType > LogicHolidayModes)
        return;
    // A reference, not a copy: the reads below fill this same record, and its texts are used right
    // after them.
    THolidayModeFor1102& day = HolidayModes[std::size_t(dayType)];
    if (!day.IsRemarkRead && !zanReadLogicHolidayRemark(CurLogicSubNetID, CurLogicDeviceID, quint8(dayType)))
        return;
    if (!day.IsDateRead && !zanReadLogicHolidayDate(CurLogicSubNetID, CurLogicDeviceID, quint8(dayType)))
        return;
    auto* root = new QTreeWidgetItem(trvDay, {DayTypeNodeText(dayType)});
    root->setData(0, Qt::UserRole, day.Flag);
    ShowGauge(host_.Gauge(), true);
    for (const auto& [id, note] : Weekdays()) {
        StepGauge(host_.Gauge(), 15);
        // The weekday is added before its mode is read. When that read fails the tree ends with
        // this weekday, without a logic number under it, and is not expanded.
        auto* weekday = new QTreeWidgetItem(root, {note});
        weekday->setData(0, Qt::UserRole, WeekdayImage);
        TarayWeekTypeFor1102& week = day.Weeks[std::size_t(id)];
        if (!week.IsRead &&
            !zanReadLogicHolidayMode(CurLogicSubNetID, CurLogicDeviceID, quint8(dayType), 0, 0, quint8(id))) {
            ShowGauge(host_.Gauge(), false);
            return;
        }
        // Only the low 16 bits are the logic number: a LogicTableNo of 0x10007 gives 7.
        const quint16 logicNo = quint16(week.LogicTableNo & 0xFFFF);
        // The remark is stored in the week record as well as shown, because trvDayClick takes it
        // from there for the status panel. Number 0 passes this test but GetLogicNORemark answers
        // it with an empty text.
        week.LogicRemark = logicNo <= LogicNumbersWithRemark
                               ? GetLogicNORemark(CurLogicSubNetID, CurLogicDeviceID, logicNo)
                               : QString();
        // The text is caption, gap, number, gap, then the remark's caption and the remark.
        // trvDayClick relies on the number being the second part.
        auto* logic = new QTreeWidgetItem(
            weekday, {GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00011")) + NodeTextGap +
                          QString::number(logicNo) + NodeTextGap +
                          GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00009")) +
                          week.LogicRemark});
        logic->setData(0, Qt::UserRole, week.Flag);
    }
    trvDay->expandAll();
    ShowGauge(host_.Gauge(), false);
}

void TLogicConfigPage::trvDayClick()
{
    QTreeWidgetItem* node = trvDay->currentItem();
    // The second test protects the array access below, as 0 stands for no day type.
    if (!node || CurHolidayIndex == 0)
        return;
    host_.ShowStatus(1, {});
    host_.ShowStatus(2, {});
    const THolidayModeFor1102& day = HolidayModes[std::size_t(CurHolidayIndex)];
    // The depth tells what was clicked: 0 the day type, 1 a weekday, 2 a logic number.
    const int level = node->parent() ? (node->parent()->parent() ? 2 : 1) : 0;
    if (level == 0) {
        CurWeekNo = 0;
        ClearDrawing();
        SetPanels(CurDayTypeText + ":" + day.Remark,
                  GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00069")) + "  " +
                      DateText(day.StarYear, day.StarMonth, day.StarDay, day.StarHour, day.StarMinute, "  "),
                  GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00070")) + "  " +
                      DateText(day.EndYear, day.EndMonth, day.EndDay, day.EndHour, day.EndMinute, "  "));
        return;
    }
    // For a logic number the weekday is its parent, so the parent's place under the day type is
    // taken instead of the node's own.
    const int weekday = level == 1 ? node->parent()->indexOfChild(node) : node->parent()->parent()->indexOfChild(
                                                                              node->parent());
    if (level == 1) {
        // CurWeekNo counts from 1 and CurWeekIndex from 0: the third weekday gives 3 and 2. A
        // click on the day type sets CurWeekNo to 0, for no weekday.
        CurWeekNo = quint8(weekday + 1);
        CurWeekIndex = quint8(weekday);
        host_.ShowStatus(1, node->text(0));
        return;
    }
    const TLogicBusy busy(host_, trvDay);
    const TWaitCursor wait;
    ClearDrawing();
    // The weekday is found by its place under the day type, which lists defWeek in ID order: no lookup by its
    // shown text is needed.
    CurWeekIndex = quint8(weekday);
    // Reads the number back from the shown text: part 1 between the gaps is "7" for a node showing
    // logic number 7. Text that is no number gives 0 and ends in the message below.
    const quint16 logicNo = quint16(node->text(0).section(NodeTextGap, 1, 1).trimmed().toUInt());
    CurLogicNO = logicNo;
    if (logicNo == 0) {
        ShowMessageBox(GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00018")),
                       host_.Window()->windowTitle());
        return;
    }
    host_.ShowStatus(1, GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00017")) +
                            QString::number(logicNo));
    host_.ShowStatus(2, GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00009")) +
                            day.Weeks[std::size_t(weekday)].LogicRemark);
    // On a failed load the drawing stays as ClearDrawing left it, so no blocks of the number
    // clicked before remain under the new status text.
    if (LoadLogicNO(logicNo))
        ShowLogicTable(logicNo);
}

void TLogicConfigPage::ShowLogicNumberRemark(quint16 logicNo, const QString& remark)
{
    // On the other models the list holds day types, which a logic number's remark does not name.
    if (!ListsLogicNumbers() || logicNo < 1 || logicNo > cboDayType->count())
        return;
    cboDayType->setItemText(logicNo - 1, QString::number(logicNo) + ":" + remark);
}

bool TLogicConfigPage::LoadLogicNO(quint16 logicNo)
{
    ClearDrawing();
    ShowGauge(host_.Gauge(), true);
    // Progress comes through the callback while the load runs. The gauge is hidden whether or not
    // it succeeds, and the result is left to the caller, which must not draw after false.
    const bool loaded = LoadLogicTable(CurLogicSubNetID, CurLogicDeviceID, logicNo, 1,
                                       [this](int percent) { StepGauge(host_.Gauge(), quint8(percent)); });
    ShowGauge(host_.Gauge(), false);
    return loaded;
}

void TLogicConfigPage::ShowLogicTable(quint16 logicNo)
{
    drawing->ShowLogicTable(logicNo);
}

void TLogicConfigPage::bitbtnModifyDeviceEnableClick()
{
    if (!CanModify() || !IsComboChosen(cboDeviceInConfig, true))
        return;
    const TLogicBusy busy(host_, bitbtnModifyDeviceEnable);
    const TWaitCursor wait;
    // The message confirms a write that succeeded; otherwise the method ends without it and the
    // check box keeps the state the user gave it.
    if (ModifyLogicDeviceEnable(CurLogicSubNetID, CurLogicDeviceID, EnableFlagNo,
                                chkDeviceEnable->isChecked() ? 255 : 0))
        ShowMessageBox(GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("09118")),
                       host_.Window()->windowTitle());
}

void TLogicConfigPage::RefreshClick()
{
    if (!IsComboChosen(cboDeviceInConfig, true))
        return;
    // Copied before ResetLogicWorkData empties the work data, as the chosen day type is needed
    // again further down.
    const quint8 kind = CurHolidayKind;
    const quint8 index = CurHolidayIndex;
    EmptyLogicRemarkCaches();
    SetPanels({}, {}, {});
    ResetLogicWorkData();
    // With no entry chosen the device is listed anew and the earlier day type is selected again:
    // index 3 becomes item 2. If the listing fails, count() is 0 and nothing is selected.
    if (!IsDayTypeChosen(false)) {
        cboDeviceInConfigClick();
        if (kind == 1 && index >= 1 && index <= cboDayType->count()) {
            cboDayType->setCurrentIndex(index - 1);
            cboDayTypeClick();
        }
        return;
    }
    // With an entry chosen the list itself stays, and only that entry is read and shown again.
    ClearHolidayReadFlags();
    cboDayTypeClick();
}

// ---- Dialogs ----------------------------------------------------------------------------------------------------

bool TLogicConfigPage::MayEdit() const
{
    // The tests run in order and stop at the first that fails, so the request to choose a day type
    // appears only when the right and the device are in order.
    return CanModify() && IsComboChosen(cboDeviceInConfig, true) && IsDayTypeChosen(true);
}

void TLogicConfigPage::ShowChoiceAgain()
{
    ClearDrawing();
    // Repeats the click that drew the table. For the day type models that is the current tree
    // node, so with a weekday or the day type current only the status panels change and the
    // drawing stays empty.
    if (ListsLogicNumbers())
        cboDayTypeClick();
    else
        trvDayClick();
}

void TLogicConfigPage::pomnuitemModifyLogicDrawingClick()
{
    if (!MayEdit())
        return;
    IsHadSaved = false;
    // On these models the number comes from the list. On the others CurLogicNO still holds the
    // logic node clicked last in the tree.
    if (ListsLogicNumbers())
        CurLogicNO = quint16(cboDayType->currentIndex() + 1);
    const bool shown = RunFamilyDialog<IModifyLogicDrawingEntry>(
        ModifyLogicDrawingFormName, host_.Window(), [this](IModifyLogicDrawingEntry& entry) {
            // The values go in before Load, which takes no arguments and so depends on what the
            // entry has received.
            entry.ReceiveValueFrmSrcForm(CurLogicNO, CurLogicSubNetID, CurLogicDeviceID, CurLogicModel,
                                         CurLogicDeviceType, CurWeekIndex, cboDayType->currentText());
            entry.Load();
            return true;
        });
    // The table is shown again whenever the dialog was shown, without asking IsHadSaved.
    if (shown)
        ShowChoiceAgain();
}

void TLogicConfigPage::pomnuitemModifyModeClick()
{
    if (!MayEdit() || !trvDay->currentItem())
        return;
    // Cleared before the dialog opens, because the flag is shared: a save made in an earlier
    // dialog would otherwise count for this one.
    IsHadSaved = false;
    RunFamilyDialog<IModifyLogicNoEntry>(ModifyLogicNoFormName, host_.Window(), [this](IModifyLogicNoEntry& entry) {
        entry.ReceiveValueFrmSrcForm(CurLogicSubNetID, CurLogicDeviceID, CurLogicModel, cboDayType->currentText(),
                                     cboDayType->currentIndex(), CurLogicDeviceType, CurWeekIndex);
        return true;
    });
    // A save changes what the tree shows, so the day type is read and built again; without a save
    // the tree stays as it is.
    if (IsHadSaved)
        cboDayTypeClick();
}

void TLogicConfigPage::pomnuitemModifyHolidayInfoClick()
{
    if (!MayEdit())
        return;
    IsHadSaved = false;
    RunFamilyDialog<IModifyHolidayEntry>(ModifyHolidayFormName, host_.Window(), [](IModifyHolidayEntry& entry) {
        entry.ReceiveValueFrmSrcForm(CurLogicSubNetID, CurLogicDeviceID, CurHolidayIndex, CurDayTypeText,
                                     CurLogicDeviceType);
        return true;
    });
    if (!IsHadSaved)
        return;
    // The day type's item takes the remark the device now holds; an edit that was not saved leaves it as it was.
    const int item = cboDayType->currentIndex();
    // The bounds are tested before the record is used, as CurHolidayIndex can be 0. The item keeps
    // its number: item 4 becomes "5:" and the remark.
    if (item >= 0 && CurHolidayIndex >= HolidayModes.Low() && CurHolidayIndex <= HolidayModes.High())
        cboDayType->setItemText(item, QString::number(item + 1) + ":" + HolidayModes[CurHolidayIndex].Remark.trimmed());
    cboDayTypeClick();
}

void TLogicConfigPage::popCopyHolidayClick()
{
    if (!CanModify())
        return;
    auto [dialog, entry] = OpenFamilyDialog<ICopyHolidayEntry>(CopyHolidayFormName, host_.Window());
    if (!entry)
        return;
    ReceiveIntoDialog(*dialog, *entry, [](ICopyHolidayEntry& copy) {
        copy.ReceiveValueFrmSrcForm(CurWeekIndex, CurHolidayIndex, CurLogicDeviceID, CurLogicSubNetID,
                                    CurLogicDeviceType);
    });
    dialog->exec();
    // The entry is asked after exec() returns, so the dialog has to live on until the end of the
    // method.
    if (!entry->HolidayCopied())
        return;
    // ListDayTypes leaves nothing selected, so the remembered entry is chosen again below. The
    // range test covers a list that came back shorter or empty.
    if (entry->HolidayListChanged())
        ListDayTypes();
    if (lastDayTypeIndex_ >= 0 && lastDayTypeIndex_ < cboDayType->count()) {
        cboDayType->setCurrentIndex(lastDayTypeIndex_);
        cboDayTypeClick();
    }
}

void TLogicConfigPage::popDateBackClick()
{
    if (!CanModify())
        return;
    auto [dialog, entry] = OpenFamilyDialog<ILogicBackupEntry>(LogicBackupFormName, host_.Window());
    if (!entry)
        return;
    ReceiveIntoDialog(*dialog, *entry, [](ILogicBackupEntry& backup) {
        backup.ReceiveValueFrmSrcForm(CurHolidayIndex, CurLogicSubNetID, CurLogicDeviceID, CurLogicDeviceType);
    });
    dialog->exec();
    // A restore can touch more than the day type shown, so the full refresh runs rather than
    // cboDayTypeClick alone.
    if (entry->Restored())
        RefreshClick();
}

// Shown beside the editor, one at a time: an open one takes the device again.
void TLogicConfigPage::pomnuitemAllControllgroupClick()
{
    if (!MayEdit())
        return;
    QWidget* window = OpenOrCreateForm(QString::fromLatin1(AllControlGroupsFormName), host_.Window());
    auto* entry = dynamic_cast<IAllControlGroupsEntry*>(window);
    if (!entry) {
        // The cast gives null both for no window and for one of another type. Only a window that
        // is not visible is deleted, so one the user already has open is left alone.
        if (window && !window->isVisible())
            delete window;
        ShowFormNotAvailable(QString::fromLatin1(AllControlGroupsFormName));
        return;
    }
    // The device is handed over before show(), so the window appears with it selected; an open
    // window takes it in the same way.
    entry->AddAndSelectDevice(cboDeviceInConfig->currentText());
    window->show();
    window->raise();
}

void TLogicConfigPage::pomnuitemModifyMemberClick()
{
    // The checks come first, so without a chosen entry the user is asked for that and the message
    // below does not appear.
    if (!MayEdit())
        return;
    ShowMessageBox(GetLanguageText(QStringLiteral("frmLogicDevice"), QStringLiteral("00058")),
                   host_.Window()->windowTitle());
}
