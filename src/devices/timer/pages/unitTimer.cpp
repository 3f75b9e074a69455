/*
 * Runs the timer editor window: builds five tabbed pages, chooses by device type which tabs show,
 * and hands calls from replies and dialogs to the page concerned. An entry call stores the type,
 * sets the tabs, fills the device lists, selects the device and starts the pacer that polls for
 * the monitor page. The pages share state_, which also carries the last chosen timer's text from
 * one tab to the next. While a page waits for the timer, the window is busy: the tab bar is
 * locked, and a new entry or a close is refused.
 */
#include "devices/timer/pages/unitTimer.h"

#include "devices/timer/pages/unitTimerChannelNewPage.h"
#include "devices/timer/pages/unitTimerChannelPage.h"
#include "devices/timer/pages/unitTimerMonitorPage.h"
#include "devices/timer/pages/unitTimerProgressPanel.h"
#include "devices/timer/pages/unitTimerDevicePage.h"
#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "devices/timer/pages/unitTimerSysSetupPage.h"
#include "ui/forms/zanFamilyDialog.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "mainwindow/zanPageRefresh.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QFrame>
#include <initializer_list>

namespace {

constexpr quint8 TimerDeviceArea = 4;
// The time between monitor polls, counted from the end of one poll to the start of the next.
constexpr int MonitorPacerMs = 2000;
// SetCtrlsEnabled's kind of the device page.
constexpr int DevicePageKind = 5;
constexpr int SysSetupPageKind = 11;
constexpr int ChannelPageKind = 10;

// Together with IsNewerType this sorts the types into two kinds; a type in neither, such as 103,
// gets every page.
bool IsOlderType(quint16 type)
{
    return type == 100 || type == 101 || type == 102 || type == 108;
}

bool IsNewerType(quint16 type)
{
    return type == 104 || type == 105;
}

// The starting set of tabs, and the one restored for a type of neither kind.
std::set<TTimerPage> EveryTimerPage()
{
    return {TTimerPage::Device, TTimerPage::Channel, TTimerPage::ChannelNew, TTimerPage::SysSetup, TTimerPage::Monitor};
}

// The device types a list leaves out or keeps, bound.
struct TListClause {
    // Holds one question mark for each entry of Params, in the same order. An empty text with no
    // parameters means no filter.
    QString Sql;
    TSqlParams Params;
};

// TypesIn(true, {100, 101, 108}) gives " and defDeviceType.DeviceType in (?,?,?)" with three bound
// values. The leading "and" means the text must follow a condition that is already in the query.
TListClause TypesIn(bool in, std::initializer_list<int> types)
{
    QStringList marks;
    TSqlParams params;
    for (int type : types) {
        marks << QStringLiteral("?");
        params << type;
    }
    return {QStringLiteral(" and defDeviceType.DeviceType %1 (%2)")
                .arg(in ? QStringLiteral("in") : QStringLiteral("not in"), marks.join(QLatin1Char(','))),
            params};
}

// The two newer lists differ only in type 102, which the page-entry list keeps; the monitor's
// page-entry list keeps 108 as well.
TListClause ClauseOf(TTimerDeviceList kind)
{
    switch (kind) {
    case TTimerDeviceList::All:
        return {};
    case TTimerDeviceList::Older:
        return TypesIn(true, {100, 101, 108});
    case TTimerDeviceList::NewerAtEntry:
        return TypesIn(false, {100, 101, 102, 108});
    case TTimerDeviceList::NewerAtPageEntry:
        return TypesIn(false, {100, 101, 108});
    case TTimerDeviceList::MonitorAtPageEntry:
        return TypesIn(false, {100, 101});
    }
    return {};
}

} // namespace

TfrmTimer::TfrmTimer(QWidget* owner) : TZanFormOf<QWidget>(owner, TimerEditorFormName)
{
    // Closing frees the window. That is why closeEvent refuses while a page waits, and why
    // MonitorTick checks that the window still exists after a poll.
    setAttribute(Qt::WA_DeleteOnClose);
    pageTimer = NewControl<QTabWidget>("pageTimer", this);
    tabsheetDevice = new TTimerDevicePage(*this, pageTimer);
    tabsheetChannel = new TTimerChannelPage(*this, pageTimer);
    tabsheetChannelNew = new TTimerChannelNewPage(*this, pageTimer);
    tabsheetSysSetup = new TTimerSysSetupPage(*this, pageTimer);
    tabsheetMonitor = new TTimerMonitorPage(*this, pageTimer);
    RefreshesByItself(tabsheetMonitor, tabsheetMonitor->lblMonitorNoAnswer);
    // The same five pages through their common interface; PageOf, PageAt, the captions and the tab
    // visibility all walk this list, so a further page has to be added here too.
    pages_ = {tabsheetDevice, tabsheetChannel, tabsheetChannelNew, tabsheetSysSetup, tabsheetMonitor};
    shownPages_ = EveryTimerPage();
    MonitorPacer = new QTimer(this);
    MonitorPacer->setObjectName(QStringLiteral("MonitorPacer"));
    MonitorPacer->setInterval(MonitorPacerMs);

    // The progress panel lies over the tree and the list while a long read runs.
    panShowProcess = NewControl<TTimerProgressPanel>("panShowProcess", this);
    DeclareOverlap(panShowProcess, pageTimer);
    CreateForm();
    SetFormIcon(this, TimerDeviceArea);
    pageTimer->setCurrentIndex(0);
    // Set by hand, since currentChanged is not connected yet and pageTimerChange has not run for
    // the first page.
    currentPage_ = PageAt(0);
    FillDeviceList(tabsheetDevice->cboDeviceInDevice, TTimerDeviceList::All);
    SetCtrlsEnabled(DevicePageKind, true);

    // Connected after the set-up, so choosing the first tab above does not enter a page while the
    // window is still being built.
    connect(pageTimer, &QTabWidget::currentChanged, this, [this](int index) { pageTimerChange(index); });
    connect(MonitorPacer, &QTimer::timeout, this, [this] { MonitorTick(); });
}

TfrmTimer::~TfrmTimer() = default;

void TfrmTimer::SetFormCaptions()
{
    // The area's note comes from the project; without one open the window keeps its registered name.
    setWindowTitle(PublicConnection.isOpen() ? GetDeviceAreaNoteFrmDeviceArea(TimerDeviceArea)
                                             : GetLanguageText("WindowCaptions", "00039"));
    // Tabs are found by their page and not by a fixed number, so the order in which they were
    // added does not matter here.
    pageTimer->setTabText(pageTimer->indexOf(tabsheetDevice), GetLanguageText("public", "99800"));
    pageTimer->setTabText(pageTimer->indexOf(tabsheetChannel), GetLanguageText("frmTimer", "04700"));
    pageTimer->setTabText(pageTimer->indexOf(tabsheetChannelNew), GetLanguageText("frmTimer", "04701"));
    pageTimer->setTabText(pageTimer->indexOf(tabsheetSysSetup), GetLanguageText("frmTimer", "04706"));
    pageTimer->setTabText(pageTimer->indexOf(tabsheetMonitor), GetLanguageText("frmTimer", "04719"));
    for (ITimerPage* page : pages_)
        page->SetCaptions();
}

void TfrmTimer::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
}

// Finds a page by its role whether or not its tab is shown; callers that care must look at
// shownPages_.
ITimerPage* TfrmTimer::PageOf(TTimerPage role) const
{
    for (ITimerPage* page : pages_)
        if (page->Role() == role)
            return page;
    return nullptr;
}

// Matches the widget behind a tab to its page. An index out of range, such as -1, has no widget
// and gives nullptr.
ITimerPage* TfrmTimer::PageAt(int index) const
{
    QWidget* widget = pageTimer->widget(index);
    for (ITimerPage* page : pages_)
        if (page->Widget() == widget)
            return page;
    return nullptr;
}

// ---- Entry ------------------------------------------------------------------------------------------------------

void TfrmTimer::ReceiveValueFrmSrcForm(quint8 isReadFrmDevice, quint8 subNetID, quint8 deviceID,
                                       const QString& model, const QString&, quint16 deviceType, const QString&)
{
    // An entry during a wait would change the device under the page that is waiting, so it is
    // turned away before any state is touched.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99950"), Caption());
        return;
    }
    try {
        // Must come before ShowPagesByDeviceType, which reads the type from state_; the list
        // filling further down relies in turn on the tabs that call has set.
        state_.CurDeviceType = deviceType;
        ShowPagesByDeviceType();
        SetCtrlsEnabled(DevicePageKind, false);
        state_.IsReadFrmDevice = isReadFrmDevice;
        // Subnet 1, device 20 and model M give "1-20-M", the text by which the device is looked up
        // in the list below.
        const QString item = QStringLiteral("%1-%2-%3").arg(subNetID).arg(deviceID).arg(model);
        if (isReadFrmDevice == 1) {
            tabsheetDevice->lblSubNetIDValue->setText(QString::number(subNetID));
            tabsheetDevice->lblDeviceIDValue->setText(QString::number(deviceID));
            tabsheetDevice->ModelValue->setText(model);
            FillDeviceList(tabsheetDevice->cboDeviceInDevice, TTimerDeviceList::All);
            // The lists of the pages the type gets: the system page's beside the older channel page, the newer
            // channel page's and the monitor's otherwise.
            const bool older = shownPages_.contains(TTimerPage::Channel);
            for (const auto& [role, kind] :
                 {std::pair{TTimerPage::SysSetup, TTimerDeviceList::All},
                  std::pair{TTimerPage::ChannelNew, TTimerDeviceList::NewerAtEntry},
                  std::pair{TTimerPage::Monitor, TTimerDeviceList::NewerAtEntry}}) {
                ITimerPage* page = PageOf(role);
                // The comparison picks one group of lists. For type 104 the older channel page is
                // gone, older is false, and only the newer channel page and the monitor pass; for
                // type 100 older is true and only the system page passes.
                if (page && (role == TTimerPage::SysSetup) == older)
                    FillDeviceList(page->DeviceList(), kind);
            }
        }
        QComboBox* devices = tabsheetDevice->cboDeviceInDevice;
        // FillDeviceList leaves its list without a choice, so the device has to be selected after
        // the filling.
        devices->setCurrentIndex(GetItemIndexIncboCtrl(devices, item, true, 0));
        // Called directly, so the device is handled even when the index did not change through a
        // user's click.
        tabsheetDevice->cboDeviceInDeviceClick();
        // One pacer: a second entry starts it again rather than adding another.
        MonitorPacer->start();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QString());
    }
    // Also reached after a caught error, since the controls were disabled above and would
    // otherwise stay locked.
    SetCtrlsEnabled(DevicePageKind, true);
    pageTimer->setCurrentIndex(0);
}

// ---- Pages ------------------------------------------------------------------------------------------------------

void TfrmTimer::ShowPagesByDeviceType()
{
    const quint16 type = state_.CurDeviceType;
    if (!IsOlderType(type) && !IsNewerType(type)) {
        // A timer of neither kind (the New timer controller) has every page, as the window has before a timer is
        // chosen, whichever timer the window showed before.
        shownPages_ = EveryTimerPage();
        ApplyShownPages();
        return;
    }
    const bool newer = IsNewerType(type);
    // Type 105 hides the older channel page and shows the newer one and the monitor; type 101 does
    // the reverse. Only these three roles are touched, so the device and system pages keep their
    // tabs.
    for (const auto& [page, shown] : {std::pair{TTimerPage::Channel, !newer}, std::pair{TTimerPage::ChannelNew, newer},
                                      std::pair{TTimerPage::Monitor, newer}}) {
        if (shown)
            shownPages_.insert(page);
        else
            shownPages_.erase(page);
    }
    state_.IsNewChannelPage = newer ? 1 : 0;
    ApplyShownPages();
}

// Tabs are hidden and not removed, so indexes, page pointers and the forwarding methods below stay
// valid for a page that is not shown.
void TfrmTimer::ApplyShownPages()
{
    for (ITimerPage* page : pages_)
        pageTimer->setTabVisible(pageTimer->indexOf(page->Widget()), shownPages_.contains(page->Role()));
}

// The texts in list order, copied out so that the caller does not depend on the list itself.
QStringList TfrmTimer::DevicePageItems() const
{
    QStringList items;
    for (int i = 0; i < tabsheetDevice->cboDeviceInDevice->count(); ++i)
        items << tabsheetDevice->cboDeviceInDevice->itemText(i);
    return items;
}

// The view is found by its form name and filled through its entry interface, so this window does
// not need the dialog's class.
void TfrmTimer::ViewSunriseAndSundown(quint8 subNetID, quint8 deviceID, const QString& model)
{
    RunFamilyDialog<ITimerSunriseViewEntry>(SunriseViewFormName.toLatin1().constData(), this,
                                            [&](ITimerSunriseViewEntry& view) {
                                                return view.ReceiveValueFrmSrcForm(subNetID, deviceID, model);
                                            });
}

// Shows the message itself, so a caller only has to stop on false. A null list and a text of
// blanks both count as nothing selected.
bool TfrmTimer::IsDeviceSelected(const QComboBox* list)
{
    if (list && !list->currentText().trimmed().isEmpty())
        return true;
    ShowMessageBox(GetLanguageText("frmQueControl", "00612"), Caption());
    return false;
}

void TfrmTimer::FillDeviceList(QComboBox* list, TTimerDeviceList kind)
{
    // Without an open project there is no device table to read, and the list keeps what it has.
    if (!list || !PublicConnection.isOpen())
        return;
    try {
        const TListClause clause = ClauseOf(kind);
        TCachedQuery query;
        FillDeviceComboByAreaOnQuery(query, list, TimerDeviceArea, clause.Sql, clause.Params);
        // Leaves no device chosen, so a caller that wants one must select it afterwards.
        list->setCurrentIndex(-1);
    } catch (...) {
        // A list that cannot be read stays as it is.
    }
}

// Kind 5 switches the whole tab widget and the device page, kind 11 the system page alone. With
// any other kind only the MAC lines at the end have an effect.
void TfrmTimer::SetCtrlsEnabled(int kind, bool enabled)
{
    if (kind == DevicePageKind) {
        pageTimer->setEnabled(enabled);
        tabsheetDevice->SetControlsEnabled(enabled);
    } else if (kind == SysSetupPageKind) {
        tabsheetSysSetup->SetControlsEnabled(enabled);
    }
    // Every kind keeps the MAC shown only.
    tabsheetDevice->bitbtnModifyMAC->hide();
    // Stays behind the SetControlsEnabled calls, so that enabling the device page cannot leave the
    // MAC editable.
    tabsheetDevice->maskeditMAC->setEnabled(false);
}

// Only kinds 5 and 10 clear a page. A standard exception is reported here and goes no further, so
// the caller carries on after it.
void TfrmTimer::ClearCtrls(int kind, bool clearList)
{
    try {
        if (kind == DevicePageKind)
            tabsheetDevice->ClearPage(clearList);
        if (kind == ChannelPageKind)
            tabsheetChannel->ClearPage(clearList);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTimer.ClearCtrls)"));
    }
}

void TfrmTimer::LoadCurChannelRunStatus(int channel, const QString& dIndex)
{
    try {
        QSqlQuery rows(PublicConnection);
        if (!RunStatement(rows, QStringLiteral("select DayType, SeasonIndex, WeekID, FeastID from"
                                               " tmpCurChannelRuningStatus where DIndex=? and ChannelIndex=?"
                                               " and IsHadUpdated=1"),
                          {DIndexParam(dIndex), channel}))
            return;
        // The values follow the column order of the select. If several rows match, the last one
        // read wins; if none does, the former status remains.
        while (rows.next())
            state_.CurChannelRunStatus = {quint8(rows.value(0).toUInt()), quint8(rows.value(1).toUInt()),
                                          quint8(rows.value(2).toUInt()), quint8(rows.value(3).toUInt())};
    } catch (...) {
        // The status stays as it was.
    }
}

void TfrmTimer::pageTimerChange(int index)
{
    const TWaitCursor hourglass;
    try {
        // A page whose list lacks the timer chosen last (the older models' channel page for a newer timer)
        // passes that choice on rather than an empty one.
        if (currentPage_ && !currentPage_->DeviceText().trimmed().isEmpty())
            state_.CurDeviceText = currentPage_->DeviceText();
        // Replaced only after the old page's choice has been saved, because that text is read
        // through currentPage_. Enter then gets the saved text, so the new page can take up the
        // same timer.
        currentPage_ = PageAt(index);
        if (currentPage_)
            currentPage_->Enter(state_.CurDeviceText);
        if (currentPage_ == tabsheetSysSetup)
            SetCtrlsEnabled(SysSetupPageKind, true);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmTimer.pageTimerChange)"));
    }
}

// Counts nested waits, and only the outermost one switches the tab bar. After two calls here and
// one LeaveBusy the depth is 1 and the tabs are still locked.
void TfrmTimer::EnterBusy()
{
    if (busyDepth_++ == 0)
        pageTimer->tabBar()->setEnabled(false);
}

void TfrmTimer::LeaveBusy()
{
    // The first test keeps an unmatched call from taking the depth below 0, which would make the
    // next EnterBusy miss its lock.
    if (busyDepth_ > 0 && --busyDepth_ == 0)
        pageTimer->tabBar()->setEnabled(true);
}

void TfrmTimer::ShowProgressPanel(const QString& title)
{
    panShowProcess->ShowProgressPanel(title);
}

void TfrmTimer::HideProgressPanel()
{
    panShowProcess->HideProgressPanel();
}

void TfrmTimer::ResetProgress()
{
    panShowProcess->ResetProgress();
}

void TfrmTimer::StepProgress(int n)
{
    panShowProcess->StepProgress(n);
}

bool TfrmTimer::IsProgressPanelShown() const
{
    // Asks isHidden rather than isVisible, so the answer depends on the panel's own state and
    // stays true while the window around it is not visible.
    return !panShowProcess->isHidden();
}

void TfrmTimer::MonitorTick()
{
    // A read the installer stopped here ends the monitor's polling too, until he reads again.
    if (!isActiveWindow() || IsBusy() || IsRefreshHeld(this))
        return;
    // The early returns leave the pacer running, so the conditions are tested again at the next
    // tick.
    if (!IsMonitorPageCurrent())
        return;
    // The next pass comes 2000 ms after this one ends: a slow device never gets polls stacked up.
    MonitorPacer->stop();
    // A poll may let events run while it waits, and the window can be closed and freed in that
    // time. The pointer turns null then, and no member may be touched.
    const QPointer<QWidget> alive(this);
    tabsheetMonitor->PacerTick();
    // The order matters: alive is tested before isVisible, which would already use the freed
    // window. A window that was closed or hidden meanwhile does not start the pacer again.
    if (!alive.isNull() && isVisible())
        MonitorPacer->start();
}

void TfrmTimer::closeEvent(QCloseEvent* event)
{
    // A page's wait runs inside one of its handlers: the window must not be freed under it.
    if (IsBusy()) {
        ShowMessageBox(GetLanguageText("public", "99908"), Caption());
        // Without this the close would go on, and the window would be deleted because of
        // WA_DeleteOnClose.
        event->ignore();
        return;
    }
    // Stopped only once the close is certain; a refused close leaves the polling as it was.
    MonitorPacer->stop();
    // These tables are read again on every opening, for every timer.
    for (const char* table : {"tmpGroup", "tmpSeason", "tmpGroupMember"})
        ClearTable(QLatin1String(table));
    QWidget::closeEvent(event);
}

// ---- What the replies hand the window ---------------------------------------------------------------------------

void TfrmTimer::ShowDeviceRemark(const QString& remark)
{
    tabsheetDevice->ShowDeviceRemark(remark);
}

void TfrmTimer::ShowDeviceMAC(const QString& mac)
{
    tabsheetDevice->ShowDeviceMAC(mac);
}

void TfrmTimer::ShowDeviceNetInfo(const TDeviceNetInfo& info)
{
    tabsheetDevice->ShowDeviceNetInfo(info);
}

void TfrmTimer::ShowDeviceClock(const TTimerDeviceClock& clock)
{
    // PageOf returns the common page interface, which has to be cast to the system page's view. If
    // the page does not offer that view, the clock is dropped without a message.
    if (auto* page = dynamic_cast<ITimerSysSetupView*>(PageOf(TTimerPage::SysSetup)))
        page->ShowDeviceClock(clock);
}

void TfrmTimer::ShowLocation(const TTimerLocationView& location)
{
    if (auto* page = dynamic_cast<ITimerSysSetupView*>(PageOf(TTimerPage::SysSetup)))
        page->ShowLocation(location);
}

bool TfrmTimer::IsMonitorPageCurrent() const
{
    // Tested for null first, as PageAt may have found no page for the current tab.
    return currentPage_ && currentPage_->Role() == TTimerPage::Monitor;
}

// ---- What the dialogs change -------------------------------------------------------------------------------------

QStringList TfrmTimer::ChannelItems(TTimerChannelList list) const
{
    // Any value other than Older and Newer ends at the monitor's list; RenameChannelItem falls
    // back in the same way.
    if (list == TTimerChannelList::Older)
        return tabsheetChannel->ChannelItems();
    return list == TTimerChannelList::Newer ? tabsheetChannelNew->ChannelItems() : tabsheetMonitor->ChannelItems();
}

void TfrmTimer::RenameChannelItem(TTimerChannelList list, int index, const QString& text)
{
    if (list == TTimerChannelList::Newer)
        tabsheetChannelNew->RenameChannelItem(index, text);
    else if (list == TTimerChannelList::Older)
        tabsheetChannel->RenameChannelItem(index, text);
    else
        tabsheetMonitor->RenameChannelItem(index, text);
}

// True when the newer channel page and the monitor show the same device, so a change on one
// concerns the other. Texts are compared, hence both lists must write a device alike; two empty
// lists do not count as equal.
bool TfrmTimer::MonitorShowsNewerDevice() const
{
    const QString shown = tabsheetChannelNew->DeviceList()->currentText();
    return !shown.isEmpty() && shown == tabsheetMonitor->DeviceList()->currentText();
}

// A call for the monitor's list does nothing here; its images go through SetMonitorChannelImage.
void TfrmTimer::SetChannelItemImage(TTimerChannelList list, int index, int image)
{
    if (list == TTimerChannelList::Newer)
        tabsheetChannelNew->SetChannelItemImage(index, image);
    else if (list == TTimerChannelList::Older)
        tabsheetChannel->SetChannelItemImage(index, image);
}

// Dialogs name a node by its key and hold no tree item, so finding the item is left to the page,
// here and in the three methods that follow.
void TfrmTimer::RenameNewerNode(const TTimerNodeKey& node, const QString& text)
{
    tabsheetChannelNew->RenameNode(node, text);
}

void TfrmTimer::SetNewerNodeImage(const TTimerNodeKey& node, int image)
{
    tabsheetChannelNew->SetNodeImage(node, image);
}

void TfrmTimer::ReloadNewerNode(const TTimerNodeKey& node)
{
    tabsheetChannelNew->ReloadNode(node);
}

void TfrmTimer::ReselectNewerNode(const TTimerNodeKey& node)
{
    tabsheetChannelNew->ReselectNode(node);
}

// Reports the kind of timer set by ShowPagesByDeviceType, not whether the newer channel page is
// the open tab.
bool TfrmTimer::IsNewChannelPageShown() const
{
    return state_.IsNewChannelPage == 1;
}

void TfrmTimer::ReselectNewerHolidayDates()
{
    tabsheetChannelNew->ReselectHolidayDates();
}

void TfrmTimer::GroupManageClosed(bool membersChanged, bool remarkChanged)
{
    tabsheetChannelNew->GroupManageClosed(membersChanged, remarkChanged);
}

// Any tree other than Newer goes to the older page.
void TfrmTimer::ReloadSensorGroupNode(TTimerChannelTree tree, const TTimerNodeKey& mode)
{
    if (tree == TTimerChannelTree::Newer)
        tabsheetChannelNew->ReloadSensorGroupNode(mode);
    else
        tabsheetChannel->ReloadSensorGroupNodes(mode);
}

void TfrmTimer::SelectSensorGroupNode(const TTimerNodeKey& mode, int group)
{
    tabsheetChannelNew->SelectSensorGroupNode(mode, group);
}

void TfrmTimer::SetSeasonNodeTexts(int channelIndex, const QStringList& texts)
{
    tabsheetChannel->SetSeasonNodeTexts(channelIndex, texts);
}

// ---- Registration -----------------------------------------------------------------------------------------------

ITimerDialogHost* FindTimerDialogHost()
{
    return FindFormAs<ITimerDialogHost>(TimerEditorFormName);
}

// Must run before the window can be created by name or opened for a device of the timer area.
void RegisterTimerEditor()
{
    RegisterFormFactory(TimerEditorFormName, [](QWidget* owner) -> QWidget* { return new TfrmTimer(owner); });
    RegisterDeviceEditor({TimerDeviceArea},
                         {.FormName = TimerEditorFormName,
                          .Entry =
                              [](QWidget* window, const TDeviceToOpen& device) {
                                  // A window of another class is left alone. The 1 is
                                  // isReadFrmDevice, so the entry takes the branch that fills the
                                  // device page's values and the lists.
                                  if (auto* editor = dynamic_cast<TfrmTimer*>(window))
                                      editor->ReceiveValueFrmSrcForm(1, device.SubNetID, device.DeviceID, device.Model,
                                                                     device.Remark, device.DeviceType, QString());
                              },
                          // The window reads timers on line only: the stored list opens none.
                          .Prepare = [](const TDeviceToOpen& device) { return device.FromDevice; },
                          .ShowNormal = true,
                          .BringToFront = true});
}

// ---- The monitor page as the reply unit reaches it ---------------------------------------------------------------

bool TfrmTimer::HasMonitorDeviceAndChannel() const { return tabsheetMonitor->HasMonitorDeviceAndChannel(); }
// These calls do not ask whether the monitor tab is shown: the page exists for the window's whole
// life, so they work on it even while its tab is hidden. IsMonitorPageCurrent tells whether it is
// the open page.
bool TfrmTimer::IsMonitorChannelOff() const { return tabsheetMonitor->IsMonitorChannelOff(); }
int TfrmTimer::MonitorChannel() const { return tabsheetMonitor->MonitorChannel(); }
int TfrmTimer::MonitorMode() const { return tabsheetMonitor->MonitorMode(); }
int TfrmTimer::MonitorSensorGroup() const { return tabsheetMonitor->MonitorSensorGroup(); }
bool TfrmTimer::IsMonitorModePresent(int mode) const { return tabsheetMonitor->IsMonitorModePresent(mode); }
void TfrmTimer::SetMonitorChannelImage(int channel, int image) { tabsheetMonitor->SetMonitorChannelImage(channel, image); }
void TfrmTimer::SetMonitorRootText(const QString& text) { tabsheetMonitor->SetMonitorRootText(text); }
int TfrmTimer::MonitorModeNodeImage(int node) const { return tabsheetMonitor->MonitorModeNodeImage(node); }
void TfrmTimer::SetMonitorModeNodeImage(int node, int image) { tabsheetMonitor->SetMonitorModeNodeImage(node, image); }
QStringList TfrmTimer::MonitorModeChildTexts(int node) const { return tabsheetMonitor->MonitorModeChildTexts(node); }
void TfrmTimer::SetMonitorModeChildImage(int node, int child, int image)
{
    tabsheetMonitor->SetMonitorModeChildImage(node, child, image);
}
void TfrmTimer::ShowMonitorSensors(const std::vector<TTimerMonitorSensorLine>& lines)
{
    tabsheetMonitor->ShowMonitorSensors(lines);
}
