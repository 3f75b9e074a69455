/*
 * Ties the actions of the main window to the windows and tools they open. Most of them come from
 * one table whose rows are run the same way: the right is checked, the window is opened, and an
 * exception is reported as the row asks. Items that need more than opening a window have handlers
 * of their own, and most tool buttons only trigger the matching menu item. The link is the object
 * name, so the actions must exist before ConnectMainMenuActions runs; a name that is not found is
 * skipped. A second call would connect the handlers again and run them twice per click.
 */
#include "mainwindow/zanMainMenuActions.h"

#include "mainwindow/unitMainZanVelmora.h"
#include "mainwindow/tools/unitTest.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanError.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/zanMenuWindowLinks.h"
#include "mainwindow/zanMenuWindowOpen.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/settings/zanSkin.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanWaitCursor.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>
#include <optional>
#include <vector>

namespace {

// What an item shows when opening its window throws.
enum class TErrorReport {
    Silent,   // nothing
    Tagged,   // the error box with the item's tag
    Plain,    // the error box with the message alone (no handler of the item's own)
};

// HasRight tests this at each trigger, not when the item is connected.
enum class TItemRight {
    None,
    Modify,   // CanModify: the item writes to devices or the project
};

// One table row, filled by position: to set a later field, a row has to spell out the ones before
// it, as mnuModifyMAC does to reach Hourglass. The pointers refer to string literals, so a copied
// row stays valid after the table is gone.
struct TMenuAction {
    const char* Item;
    TMenuWindow How;
    TErrorReport Report = TErrorReport::Silent;
    // Used only when Report is Tagged.
    const char* ErrorTag = "";
    TItemRight Right = TItemRight::None;
    bool Hourglass = false;
};

// The device an editor opened from the menu receives: the way of data and the area (and a type where the menu
// names one), no address, model or remark.
TDeviceToOpen MenuDevice(quint8 area, bool fromDevice = true, quint16 deviceType = 0)
{
    TDeviceToOpen device;
    device.DeviceArea = area;
    device.FromDevice = fromDevice;
    device.DeviceType = deviceType;
    return device;
}

// Starts a row's window description. Editor, Normal and ToFront each take such a description by
// value and return the changed copy, so the calls can be nested inside a table row.
TMenuWindow Window(const char* formName, TWindowOpenMode mode)
{
    TMenuWindow how;
    how.FormName = QLatin1String(formName);
    how.Mode = mode;
    return how;
}

TMenuWindow Editor(const char* formName, TDeviceToOpen device, TWindowOpenMode mode = TWindowOpenMode::Reused)
{
    TMenuWindow how = Window(formName, mode);
    how.Entry = device;
    return how;
}

// Without a page name FirstPage stays as it was, so the choice of page is left to the opening
// code.
TMenuWindow Normal(TMenuWindow how, const char* firstPage = nullptr)
{
    how.ShowNormal = true;
    if (firstPage)
        how.FirstPage = QLatin1String(firstPage);
    return how;
}

TMenuWindow ToFront(TMenuWindow how)
{
    how.BringToFront = true;
    return how;
}

// The relay item: when the editor lists no device yet, it reads them from the bus.
void ReadRelaysWhenNoneListed(QWidget* window)
{
    // Both widgets are found by object name, so renaming them in the form turns this step into a
    // silent no-op.
    auto* devices = window->findChild<QComboBox*>(QStringLiteral("cboDeviceInDevice"));
    auto* readFromDevice = window->findChild<QAbstractButton*>(QStringLiteral("rdobtnReadFrmDeviceInDevice"));
    // click() emits the button's signals as a user's click would and does nothing on a disabled
    // button.
    if (devices && readFromDevice && devices->count() == 0)
        readFromDevice->click();
}

// The search window shows how many devices its list holds.
void ShowSearchCount(QWidget* window)
{
    const auto* list = window->findChild<QTreeWidget*>(QStringLiteral("lsvOnlineDevice"));
    auto* count = window->findChild<QLabel*>(QStringLiteral("lblCountDeviceValue"));
    // Only top-level rows are counted; rows nested under a device would not add to the number.
    if (list && count)
        count->setText(QString::number(list->topLevelItemCount()));
}

// Builds the table afresh on each call. One form may serve several items that differ in the device
// they pass: frmQueControl is opened with area 1, 23, 7 or 6, depending on the item.
std::vector<TMenuAction> MenuActions()
{
    using enum TWindowOpenMode;
    // Relay and search are built ahead of the table because BeforeShow is set by assignment; the
    // nesting helpers do not cover it.
    TMenuWindow relay = Normal(Editor("frmQueControl", MenuDevice(6)), "pageQueControl");
    relay.BeforeShow = ReadRelaysWhenNoneListed;
    TMenuWindow search = Window("frmSearchDevice", Modal);
    search.BeforeShow = ShowSearchCount;
    return {
        {"mnuitemSetCommunicateWay", Window("frmSetCommunicateWay", Modal)},
        {"mnuitemSetPCSubNetID", Window("frmSetSysSubNetID", Modal)},
        {"mnuitemSetSearchSubNetID", Window("frmSubNetTable", Modal)},
        {"mnuitemSystemCheck", Window("frmSetSystemCheckInfo", Modal)},
        {"mnuitemSetChnsLoadType", Window("frmSetChnsLoadType", Modal), TErrorReport::Silent, "", TItemRight::Modify},
        {"mnuitemAddrManage1", Window("frmAddressManagement", Modal)},
        {"N19", Window("frmSetAddress", Modal)},
        {"mnuItemQueCtrl", Normal(Editor("frmQueControl", MenuDevice(1))), TErrorReport::Tagged,
         "TfrmMain.mnuItemQueCtrlClick"},
        {"mnuitemDALI", Editor("frmQueControl", MenuDevice(23), ByHintTag), TErrorReport::Plain},
        {"mnuitemShowController", Normal(Editor("frmQueControl", MenuDevice(7))), TErrorReport::Tagged,
         "TfrmMain.mnuitemShowControllerClick"},
        {"mnuitemRelay", relay, TErrorReport::Tagged, "TfrmMain.mnuItemQueCtrlClick"},
        {"mnuitemPanel", Normal(Editor("frmPanel", MenuDevice(2)))},
        {"mnuitemTimer", Normal(Editor("frmTimer", MenuDevice(4, true, 103)), "pageTimer")},
        {"mnuitem12ChannelSensor", Window("frm12ChannelSensor", Reused)},
        {"mnuitemRemoteLearner", Normal(Window("frmRemote", ReusedModal))},
        {"mnuitemRemoter", Normal(Window("frmRemoteSender", Reused), "pageRemote")},
        {"mnuitemCurtainController", Window("frmCurtainController", Reused)},
        {"mnuitemAmmeter", Window("frmAmmeter", Reused)},
        {"mnuitemAirCondition", Normal(Window("frmAirCondition", Reused)), TErrorReport::Plain},
        {"mnuitemEditRoomDivision", Window("frmRoomDivision", Reused), TErrorReport::Plain},
        {"mnuitemWirelessReceiver", Editor("frmPanel", MenuDevice(22), ByHintTag)},
        {"mnuitemSamSung", Window("frmSumSungConvertToZanBus", Reused), TErrorReport::Plain},
        {"mnuitemTransfor", Editor("frmRS232To485", MenuDevice(11))},
        {"mnuitemEIB", Editor("frmEIB", MenuDevice(25))},
        {"fdasf1", Window("frmTouchScreen", New), TErrorReport::Tagged, "(TfrmMain.fdasf1Click)"},
        {"mnuitemStatusCheck6", Window("frm6ChnsLoadCheck", ReusedModal), TErrorReport::Tagged,
         "(TfrmMain.mnuitemStatusCheckClick)"},
        {"mnuitemStatusCheck12", Window("frm12ChnsLoadCheck", ReusedModal), TErrorReport::Tagged,
         "(TfrmMain.mnuitemStatusCheckClick)"},
        {"mnuitemStatusCheck24", Window("frm24ChnsLoadCheck", ReusedModal), TErrorReport::Tagged,
         "(TfrmMain.mnuitemStatusCheck24Click)"},
        {"mnuitemLoadOutput", ToFront(Window("frmViewLoadPst", Reused)), TErrorReport::Plain},
        {"mnuitemTouchScreen", Window("frmEditImage", Modal), TErrorReport::Tagged,
         "(TfrmMain.mnuitemTouchScreenClick)"},
        {"mnuitemDataBackup", Normal(Window("frmDataBackup", Reused))},
        {"mnuitemDataRestore", Normal(Window("frmDataRestore", Reused))},
        {"mnuitemNetToDB", Window("frmNetToDB", Modal), TErrorReport::Tagged, "(TfrmMain.mnuitemNetToDBClick)",
         TItemRight::Modify},
        {"mnuitemDBToNet", Window("frmDBToNet", Modal), TErrorReport::Tagged, "(TfrmMain.mnuitemDBToNetClick)",
         TItemRight::Modify},
        {"mnuitemCopyDeviceConfig", Normal(Window("frmCopyDeviceConfig", Reused)), TErrorReport::Plain, "",
         TItemRight::Modify},
        {"pomnuitemCopyQue", Normal(Window("frmCopyQue", Reused)), TErrorReport::Plain},
        {"mnuitemUpdateDeviceType", Window("frmUpdateDeviceType", Modal), TErrorReport::Plain},
        {"N15", Normal(Window("frmModifyToolbarIcon", Reused)), TErrorReport::Plain},
        {"mnuModifyMAC", Window("frmModifyMAC", Reused), TErrorReport::Silent, "", TItemRight::None, true},
        {"mnuitemAbout", Window("frmAbout", ReusedModal)},
        {"tobtnUniversalSwitch", Window("frmUniversalSwitch", Reused), TErrorReport::Plain},
        {"mnuitemUniversalSwitch", Window("frmUniversalSwitch", Reused), TErrorReport::Plain},
        {"mnuitemUniversalSwitch1", Window("frmUniversalSwitch", Reused), TErrorReport::Plain},
        {"tobtnSearchDevice", search},
    };
}

// Returns whether the item may run. A refusal has already been shown to the user here, so the
// caller just stops.
bool HasRight(TItemRight right, const QWidget* main)
{
    switch (right) {
    case TItemRight::None:
        return true;
    case TItemRight::Modify:
        if (CanModify())
            return true;
        ShowMessageBox(GetLanguageText("frmMainZanVelmora", "00920"), main->windowTitle());
        return false;
    }
    // Reached only by a value outside the enumerators, which is refused.
    return false;
}

// Silent matches neither branch, so the error ends here without a box.
void Report(const std::exception& error, TErrorReport report, const char* tag)
{
    if (report == TErrorReport::Tagged)
        ShowErrorBox(error, QLatin1String(tag));
    else if (report == TErrorReport::Plain)
        ShowErrorBox(error, QString());
}

// Runs one table row. The right is checked first, so a refused user sees neither a wait cursor nor
// a window. The exception is caught here because Qt does not support exceptions leaving a handler
// through its signal delivery.
void RunAction(const TMenuAction& action, TfrmMainZanVelmora* main)
{
    if (!HasRight(action.Right, main))
        return;
    try {
        // The optional creates the cursor only for rows that ask for it. It is destroyed on
        // leaving the try block, also by an exception, so it is gone before Report shows its box.
        std::optional<TWaitCursor> hourglass;
        if (action.Hourglass)
            hourglass.emplace();
        OpenMenuWindow(action.How, main);
    } catch (const std::exception& e) {
        Report(e, action.Report, action.ErrorTag);
    }
}

// The sensor items: an open window only comes out of its minimised state; before a new one is built every
// sensor working row is emptied, so that it reads its sensors afresh.
void OpenSensorWindow(const char* formName, const TDeviceToOpen& device, const char* errorTag)
{
    try {
        // The early return also keeps the working rows of an open window from being emptied under
        // it.
        if (QWidget* open = FindForm(QLatin1String(formName))) {
            open->showNormal();
            return;
        }
        // Checked before the tables are cleared, so nothing is emptied for a window that cannot be
        // opened.
        if (!IsFormAvailable(QLatin1String(formName))) {
            ShowFormNotAvailable(QLatin1String(formName));
            return;
        }
        // Must come before the window is opened, because its reading starts from these rows.
        ClearSensorTmpTables(true, false, QString(), false);
        // New is enough here, since FindForm has just found no open window of this name.
        TMenuWindow how = Window(formName, TWindowOpenMode::New);
        how.Entry = device;
        OpenMenuWindow(how);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QLatin1String(errorTag));
    }
}

// The bus switches: an open switch window is shown again; a new one is shown only when its working tables were
// emptied and the reads of every switch, their remarks and their network settings all succeeded.
void OpenBusSwitchWindow(QAction* item)
{
    // A disabled action ignores further triggers, so this handler cannot be entered again while
    // the switches are read or the modal window is open. The item must not be null.
    item->setEnabled(false);
    try {
        // Created at once, but held in an optional so that each branch can drop it before a window
        // or message appears; otherwise the wait cursor would lie over something the user has to
        // operate.
        std::optional<TWaitCursor> hourglass(std::in_place);
        const QString formName = QStringLiteral("frmSwitch");
        if (QWidget* open = FindForm(formName)) {
            hourglass.reset();
            ShowWindowModal(open);
        } else if (QWidget* window = CreateRegisteredForm(formName)) {
            window->setAttribute(Qt::WA_DeleteOnClose);
            // Null when the form does not implement the link; filled then stays false and the
            // window is deleted unshown.
            auto* link = dynamic_cast<IBusSwitchWindowLink*>(window);
            bool filled = false;
            if (link) {
                link->SetFilling(true);
                // The chain stops at the first failure: no switch is read unless both deletes
                // succeeded, and remarks and network settings are read only after the
                // configuration was.
                filled = RunInTransaction([] {
                             return ExecSQLOnQuery(PublicQuery1, QStringLiteral("delete from tmpSwitchPort"))
                                    && ExecSQLOnQuery(PublicQuery1, QStringLiteral("delete from tmpSwitch"));
                         })
                         && link->ReadSwitchConfig() && link->ReadAllSwitchRemark() && link->ReadAllSwitchNetInfo();
                // The tree is built only from a complete read; SetFilling(false) follows in either
                // case.
                if (filled)
                    link->ShowSwitchInTreeView();
                link->SetFilling(false);
            }
            hourglass.reset();
            // A shown window deletes itself on closing. One that is never shown is never closed,
            // so it has to be deleted by hand.
            if (filled)
                ShowWindowModal(window);
            else
                delete window;
        } else {
            hourglass.reset();
            ShowFormNotAvailable(formName);
        }
    } catch (const std::exception&) {
        // The item comes back; the window was not shown.
    }
    item->setEnabled(true);
}

// Connects a handler to the action of that name. The main window is the context object, so the
// connection ends with it and the handlers' captured pointer is not used afterwards. The checked
// flag of triggered is dropped, as the handler takes no argument.
void Connect(TfrmMainZanVelmora* main, const char* item, std::function<void()> handler)
{
    if (QAction* action = main->MenuItem(QLatin1String(item)))
        QObject::connect(action, &QAction::triggered, main, std::move(handler));
}

// A tool button that stands for a menu item.
void RunsItem(TfrmMainZanVelmora* main, const char* button, const char* item)
{
    // The item is looked up at each click, and trigger() on a disabled action does nothing, so
    // disabling the menu item stops its button too.
    Connect(main, button, [main, item] {
        if (QAction* action = main->MenuItem(QLatin1String(item)))
            action->trigger();
    });
}

} // namespace

void ConnectMainMenuActions(TfrmMainZanVelmora* main)
{
    // The row is captured by value because the table lives only as long as this loop.
    for (const TMenuAction& action : MenuActions())
        Connect(main, action.Item, [main, action] { RunAction(action, main); });

    Connect(main, "mnuitemSensorLinearity", [] {
        OpenSensorWindow("frmSensorLinearity", MenuDevice(15), "TfrmMain.mnuitemSensorLinearityClick");
    });
    // This is the one menu entry that passes FromDevice as false.
    Connect(main, "mnuitemSensorOnOff", [] {
        OpenSensorWindow("frmSensorTouchPoint", MenuDevice(8, false), "TfrmMain.mnuitemOnOffSensorClick");
    });
    // The command test window is the administrator's; it checks the right and loads its stored target.
    Connect(main, "mnuitemTestCommand", [] {
        // A null window means there is nothing to show, and the click ends without a message from
        // here.
        try {
            if (TfrmTest* window = OpenTestWindow())
                window->showNormal();
        } catch (const std::exception& e) {
            ShowErrorBox(e, QString());
        }
    });
    Connect(main, "mnuitemSwitch", [main] { OpenBusSwitchWindow(main->MenuItem(QStringLiteral("mnuitemSwitch"))); });
    // Not in the button table below, because this button also disables itself. trigger() returns
    // only when OpenBusSwitchWindow has finished, so the button comes back after the modal window
    // is closed.
    Connect(main, "tobtnSwitch", [main] {
        QAction* button = main->MenuItem(QStringLiteral("tobtnSwitch"));
        button->setEnabled(false);
        if (QAction* item = main->MenuItem(QStringLiteral("mnuitemSwitch")))
            item->trigger();
        button->setEnabled(true);
    });

    // The skin number is worked out once while connecting and captured, so a click needs no name
    // lookup.
    for (const char* item : SkinItemNames) {
        const int skin = SkinNumberOfItem(QLatin1String(item));
        Connect(main, item, [main, skin] { main->mnuitemDefaultClick(skin); });
    }
    Connect(main, "mnuitemChinese", [main] { main->mnuitemChineseClick(); });
    Connect(main, "mnuitemEnglish", [main] { main->mnuitemEnglishClick(); });

    // Button on the left, the menu item it runs on the right. tobtnSearchDevice and
    // tobtnUniversalSwitch are absent because they have rows of their own in MenuActions.
    const std::pair<const char*, const char*> buttons[] = {
        {"tobtnAddressMassage", "mnuitemAddrManage1"},
        {"tobtnQueCtrl", "mnuItemQueCtrl"},
        {"tobtnDALI", "mnuitemDALI"},
        {"tobtnRelay", "mnuitemRelay"},
        {"tobtnShowController", "mnuitemShowController"},
        {"tobtnPanel", "mnuitemPanel"},
        {"tobtnTimer", "mnuitemTimer"},
        {"tobtnSensorLinearity", "mnuitemSensorLinearity"},
        {"tobtnSensorOnOff", "mnuitemSensorOnOff"},
        {"tobtn12ChannelSensor", "mnuitem12ChannelSensor"},
        {"tobtnTransfor", "mnuitemTransfor"},
        {"tobtnCurtainController", "mnuitemCurtainController"},
        {"tobtnRemoteLearner", "mnuitemRemoteLearner"},
        {"tobtnRemoteSenderAndReceiver", "mnuitemRemoter"},
        {"tobtnWirelessReceiver", "mnuitemWirelessReceiver"},
        {"tobtnTS", "mnuitemTouchScreen"},
    };
    for (const auto& [button, item] : buttons)
        RunsItem(main, button, item);
}
