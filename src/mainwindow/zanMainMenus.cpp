/*
 * Builds the menu bar, the tool bar and the device pop-up from tables, then gives the created
 * actions their captions, icons, visibility and rights in separate steps. The steps share no
 * variables: each finds its actions through the window by object name and skips names it does not
 * find, so CreateMainMenus has to run before the others. ApplyMenuRights has to follow
 * ApplyMenuVisibilityByLanguage, because the language step shows mnuitemTestCommand to everyone
 * and the rights step then hides it from users who are not administrators.
 */
#include "mainwindow/zanMainMenus.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/program/zanProgramDir.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

namespace {

// One entry of the menu, tool-bar or pop-up table, filled by position. The row of
// mnuitemExitSystem, for example, writes false, false, nullptr, false only to reach
// SeparatorBefore. Parent and IsSubMenu matter only in the menu table; the tool bar and the pop-up
// are flat and do not read them.
struct TMenuRow {
    // Becomes the object name, which is the key for captions, icons, visibility, rights and the
    // connected handlers. It must be unique among the window's actions, since a lookup returns a
    // single match.
    const char* Name;
    const char* Parent;      // nullptr: a menu of the menu bar
    // True creates a QMenu that later rows can name as their parent; false creates a plain action.
    bool IsSubMenu = false;
    bool Hidden = false;     // hidden until the language step shows it, or for good
    // Key text as QKeySequence reads it, such as "Ctrl+Alt+B"; nullptr gives the item no shortcut.
    const char* Shortcut = nullptr;
    // Set for the skin and language items, which can show a tick at the current choice.
    bool Checkable = false;
    // Takes effect inside a submenu or on the tool bar; menus of the menu bar and the pop-up's
    // items get no separator.
    bool SeparatorBefore = false;
};

// The main menu in the design's order. Items without an action of their own in the design (separators, the
// empty window list, the help file) are left out.
const TMenuRow menuRows[] = {
    {"mnuitemSet", nullptr, true},
    {"mnuitemSetCommunicateWay", "mnuitemSet"},
    {"mnuitemSetPCSubNetID", "mnuitemSet"},
    {"mnuitemSetSearchSubNetID", "mnuitemSet"},
    {"mnuitemSystemCheck", "mnuitemSet"},
    {"mnuitemSetChnsLoadType", "mnuitemSet"},
    {"mnuSkin", "mnuitemSet", true, false, nullptr, false, true},
    {"mnuitemDefault", "mnuSkin", false, false, nullptr, true},
    {"mnuitemSkin1", "mnuSkin", false, false, nullptr, true},
    {"mnuitemSkin2", "mnuSkin", false, false, nullptr, true},
    {"mnuitemSkin3", "mnuSkin", false, false, nullptr, true},
    {"mnuitemSkin4", "mnuSkin", false, false, nullptr, true},
    {"mnuitemExitSystem", "mnuitemSet", false, false, nullptr, false, true},
    {"mnuitemAddrManage", nullptr, true},
    {"mnuitemAddrManage1", "mnuitemAddrManage", false, false, "Ctrl+D"},
    {"N19", "mnuitemAddrManage"},
    {"mnuItemDevice", nullptr, true},
    {"mnuItemQueCtrl", "mnuItemDevice"},
    {"mnuitemDALI", "mnuItemDevice"},
    {"mnuitemShowController", "mnuItemDevice"},
    {"mnuitemRelay", "mnuItemDevice"},
    {"mnuitemPanel", "mnuItemDevice"},
    {"mnuitemTimer", "mnuItemDevice"},
    {"mnuitemSwitch", "mnuItemDevice"},
    {"mnuitemUniversalSwitch1", "mnuItemDevice"},
    {"mnuitemSensorLinearity", "mnuItemDevice"},
    {"mnuitemSensorOnOff", "mnuItemDevice"},
    {"mnuitem12ChannelSensor", "mnuItemDevice", false, true},
    {"mnuitemRemoteLearner", "mnuItemDevice", false, true},
    {"mnuitemRemoter", "mnuItemDevice", false, true},
    {"mnuitemCurtainController", "mnuItemDevice", false, true},
    {"mnuitemAmmeter", "mnuItemDevice"},
    {"mnuitemAirCondition", "mnuItemDevice", false, true},
    {"mnuitemEditRoomDivision", "mnuItemDevice"},
    {"mnuitemWirelessReceiver", "mnuItemDevice"},
    {"mnuitemSamSung", "mnuItemDevice"},
    {"mnuitemTransfor", "mnuItemDevice", false, true},
    {"mnuitemEIB", "mnuItemDevice"},
    {"fdasf1", "mnuItemDevice", false, true},
    {"mnuitemLoadStatusCheck", nullptr, true},
    {"mnuitemStatusCheck6", "mnuitemLoadStatusCheck"},
    {"mnuitemStatusCheck12", "mnuitemLoadStatusCheck"},
    {"mnuitemStatusCheck24", "mnuitemLoadStatusCheck"},
    {"mnuLoadTest", nullptr, true},
    {"mnuitemLoadOutput", "mnuLoadTest"},
    {"mnuitemImage", nullptr, true},
    {"mnuitemTouchScreen", "mnuitemImage"},
    {"mnuLanguageSetup", nullptr, true},
    {"mnuitemChinese", "mnuLanguageSetup", false, false, nullptr, true},
    {"mnuitemEnglish", "mnuLanguageSetup", false, false, nullptr, true},
    {"mnuDataBackupAndRestore", nullptr, true},
    {"mnuitemDataBackup", "mnuDataBackupAndRestore", false, false, "Ctrl+Alt+B"},
    {"mnuitemDataRestore", "mnuDataBackupAndRestore", false, false, "Ctrl+Alt+R"},
    {"mnuitemCommunication", nullptr, true, true},
    {"mnuitemNetToDB", "mnuitemCommunication"},
    {"mnuitemDBToNet", "mnuitemCommunication"},
    {"mnuitemTools", nullptr, true},
    {"mnuitemTestCommand", "mnuitemTools", false, false, "Ctrl+T"},
    {"mnuitemUniversalSwitch", "mnuitemTools"},
    {"mnuitemCopyDeviceConfig", "mnuitemTools", false, true},
    {"pomnuitemCopyQue", "mnuitemTools", false, true},
    {"mnuitemUpdateDeviceType", "mnuitemTools", false, true},
    {"N15", "mnuitemTools", false, true},
    {"mnuModifyMAC", "mnuitemTools", false, true},
    {"mnuUser", nullptr, true},
    {"mnuitemAddNewAccount", "mnuUser"},
    {"mnuitemModifyPassword", "mnuUser"},
    {"mnuitemHelp", nullptr, true},
    {"mnuitemAbout", "mnuitemHelp"},
};

// The tool bar in the order of its image list; the exit button closes it.
const TMenuRow toolBarRows[] = {
    {"tobtnSearchDevice", nullptr},
    {"tobtnDeleteDevice", nullptr},
    {"tobtnAddressMassage", nullptr},
    {"tobtnQueCtrl", nullptr},
    {"tobtnRelay", nullptr},
    {"tobtnShowController", nullptr},
    {"tobtnPanel", nullptr},
    {"tobtnSensorLinearity", nullptr},
    {"tobtnSensorOnOff", nullptr},
    {"tobtn12ChannelSensor", nullptr},
    {"tobtnTransfor", nullptr},
    {"tobtnCurtainController", nullptr},
    {"tobtnRemoteLearner", nullptr},
    {"tobtnRemoteSenderAndReceiver", nullptr},
    {"tobtnTimer", nullptr},
    {"tobtnSwitch", nullptr},
    {"tobtnWirelessReceiver", nullptr},
    {"tobtnTS", nullptr},
    {"tobtnDALI", nullptr},
    {"tobtnUniversalSwitch", nullptr, false, true},
    {"tobtnExit", nullptr, false, false, nullptr, false, true},
};

// The shortcuts here include common editing keys such as Del and Ctrl+A, so CreatePopupMenu limits
// them to the widget that owns the pop-up.
const TMenuRow popupRows[] = {
    {"pomnuitemReadDeviceVersion", nullptr, false, false, "F2"},
    {"N9", nullptr, false, false, "Ctrl+A"},
    {"pomnuitemDeleteOLDevice", nullptr, false, false, "Del"},
};

// Pairs an image with the action that shows it. The order of the rows matters, because
// LoadIconRows stops at the first image it cannot load.
struct TIconRow {
    // File name inside the 32By32 icon folder.
    const char* File;
    // With nullptr the image is loaded but given to no action; if it is missing, the rows after it
    // are still left out.
    const char* Item;
};

// Menu image list: image index = row number (Tool.ico is loaded twice; the test item ends with the second).
const TIconRow menuIconRows[] = {
    {"NET1.ico", "mnuitemSetCommunicateWay"},   {"PC.ico", "mnuitemSetPCSubNetID"},
    {"Address.ico", "mnuitemAddrManage1"},      {"SceneController.ico", "mnuItemQueCtrl"},
    {"ShowController.ico", "mnuitemShowController"}, {"Relay.ico", "mnuitemRelay"},
    {"Panel1.ico", "mnuitemPanel"},             {"Timer.ico", "mnuitemTimer"},
    {"BUS.ico", "mnuitemSwitch"},               {"TS.ico", "mnuitemTouchScreen"},
    {"Backup.ico", "mnuitemDataBackup"},        {"Restore.ico", "mnuitemDataRestore"},
    {"Tool.ico", "mnuitemTestCommand"},         {"Tool.ico", "mnuitemTestCommand"},
    {"UserGroup.ico", "mnuitemAddNewAccount"},  {"Key3.ico", "mnuitemModifyPassword"},
    {"curtain.ico", "mnuitemCurtainController"}, {"LinearitySenosr.ico", "mnuitemSensorLinearity"},
    {"OnOffSensor.ico", "mnuitemSensorOnOff"},  {"Ammeter.ico", "mnuitemAmmeter"},
    {"Mutl-sensor.ico", "mnuitem12ChannelSensor"}, {"RemoteSender.ico", "mnuitemRemoter"},
    {"6Load.ico", "mnuitemStatusCheck6"},       {"12Load.ico", "mnuitemStatusCheck12"},
    {"24Load.ico", "mnuitemStatusCheck24"},     {"About.ico", "mnuitemAbout"},
    {"tick1.ico", "mnuitemSystemCheck"},        {"RoomDivision.ico", "mnuitemEditRoomDivision"},
    {"Wireless.ico", "mnuitemWirelessReceiver"}, {"DALI.ico", "mnuitemDALI"},
    {"SAMSUNG TO ZAN BUS.ico", "mnuitemSamSung"}, {"EIB.ico", "mnuitemEIB"},
    {"Light4.ico", "mnuitemLoadOutput"},
};

// Tool-bar image list: image 15 (Tool.ico) belongs to no button.
const TIconRow toolBarIconRows[] = {
    {"Search1.ico", "tobtnSearchDevice"},       {"Delete.ico", "tobtnDeleteDevice"},
    {"Address.ico", "tobtnAddressMassage"},     {"SceneController.ico", "tobtnQueCtrl"},
    {"Relay.ico", "tobtnRelay"},                {"ShowController.ico", "tobtnShowController"},
    {"Panel1.ico", "tobtnPanel"},               {"LinearitySenosr.ico", "tobtnSensorLinearity"},
    {"OnOffSensor.ico", "tobtnSensorOnOff"},    {"Mutl-sensor.ico", "tobtn12ChannelSensor"},
    {"RS232.ico", "tobtnTransfor"},             {"curtain.ico", "tobtnCurtainController"},
    {"remodeLearner.ico", "tobtnRemoteLearner"}, {"RemoteSender.ico", "tobtnRemoteSenderAndReceiver"},
    {"Timer.ico", "tobtnTimer"},                {"Tool.ico", nullptr},
    {"BUS.ico", "tobtnSwitch"},                 {"Wireless.ico", "tobtnWirelessReceiver"},
    {"TS.ico", "tobtnTS"},                      {"DALI.ico", "tobtnDALI"},
};

// Creates an action without a caption; the text comes later from the caption steps. The owner
// becomes its parent, so lookups through the window find it and it is deleted together with the
// window.
QAction* NewItem(QWidget* owner, const TMenuRow& row)
{
    auto* action = new QAction(owner);
    action->setObjectName(QLatin1String(row.Name));
    action->setVisible(!row.Hidden);
    action->setCheckable(row.Checkable);
    if (row.Shortcut)
        action->setShortcut(QKeySequence(QLatin1String(row.Shortcut)));
    return action;
}

// Builds the whole menu in one pass over the table. A submenu's row must therefore stand before
// the rows that name it as parent: mnuitemSet is created first, mnuSkin is then added to it, and
// only after that can mnuitemDefault find mnuSkin.
void CreateMenuBar(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("mmnuMain"));
    for (const TMenuRow& row : menuRows) {
        // Finds only menus created by earlier rows; a later or misspelt parent gives null.
        QMenu* parent = row.Parent ? MainSubMenu(window, QLatin1String(row.Parent)) : nullptr;
        if (parent && row.SeparatorBefore)
            parent->addSeparator();
        if (row.IsSubMenu) {
            // The window is the parent object even of nested menus; the place in the menu tree
            // comes from addMenu alone.
            auto* menu = new QMenu(window);
            menu->setObjectName(QLatin1String(row.Name));
            // The menu's own action gets the same name, so MainMenuItem finds submenus as well and
            // captions and visibility work on them as on plain items. The two objects do not
            // clash, because MainSubMenu searches for QMenu and MainMenuItem for QAction.
            menu->menuAction()->setObjectName(QLatin1String(row.Name));
            // Hiding goes through the action, since that is what stands for the menu in the bar or
            // in its parent.
            menu->menuAction()->setVisible(!row.Hidden);
            if (parent)
                parent->addMenu(menu);
            else
                bar->addMenu(menu);
        } else if (parent) {
            // A plain item needs an existing parent menu; without one the row creates nothing.
            parent->addAction(NewItem(window, row));
        }
    }
}

// Creates the buttons as actions owned by the window, so the same name lookups serve them and the
// menu items. The order of the table is the order on the bar.
void CreateToolBar(QMainWindow* window)
{
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("tobarMain"));
    bar->setMovable(false);
    // The caption stands under the image, so a button whose icon was not loaded still shows its
    // text.
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    window->addToolBar(Qt::TopToolBarArea, bar);
    for (const TMenuRow& row : toolBarRows) {
        if (row.SeparatorBefore)
            bar->addSeparator();
        bar->addAction(NewItem(window, row));
    }
}

// Creates the context menu and its shortcuts but does not show it. Without an owner widget the
// menu is still built, only its actions are not attached to a widget outside the menu.
void CreatePopupMenu(QMainWindow* window, QWidget* popupOwner)
{
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("pomnuOnLineDevice"));
    for (const TMenuRow& row : popupRows) {
        QAction* action = NewItem(window, row);
        // The shortcut acts only while the focus is in a widget the action was added to, or in one
        // of its children. With the default context, Del or Ctrl+A would apply to the whole
        // window, also while the user works elsewhere in it.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        menu->addAction(action);
        // This gives the shortcuts their widget: they work in the owner without the pop-up being
        // open.
        if (popupOwner)
            popupOwner->addAction(action);
    }
}

// Sets a caption by name. An unknown name is passed over in silence, so a misspelt one shows only
// as an item without text.
void SetText(const QMainWindow* window, const char* name, const QString& text)
{
    if (QAction* item = MainMenuItem(window, QLatin1String(name)))
        item->setText(text);
}

// A tool button's caption and hint; buttons the design shows by image only have their hint as caption too, so
// that they stay usable when their image is missing.
void SetButton(const QMainWindow* window, const char* name, const QString& caption)
{
    if (QAction* item = MainMenuItem(window, QLatin1String(name))) {
        item->setText(caption);
        item->setToolTip(caption);
    }
}

// An image file of Icon/32By32 (the user's chosen one first); a null icon when the file is missing or unreadable.
QIcon IconFile(const QString& file)
{
    // For NET1.ico this asks for "32By32/NET1.ico".
    const QString path = IconFilePath(QStringLiteral("32By32/") + file);
    return QFile::exists(path) ? ReadIconFile(path) : QIcon();
}

// Gives the images of the rows from first up to, but not including, last to their actions.
void LoadIconRows(const QMainWindow* window, const TIconRow* first, const TIconRow* last)
{
    for (const TIconRow* row = first; row != last; ++row) {
        const QIcon icon = IconFile(QLatin1String(row->File));
        // The first image that cannot be loaded ends the whole run, not just its own row. If
        // Timer.ico, the eighth menu row, is missing, the seven rows before it have their icons
        // and the later ones get none.
        if (icon.isNull())
            return;
        // A row without an item has still passed the check above, so its file must exist for the
        // rows after it to be reached.
        if (row->Item)
            if (QAction* item = MainMenuItem(window, QLatin1String(row->Item)))
                item->setIcon(icon);
    }
}

// Shows or hides an item by name. For a submenu's name this reaches the menu's own action and so
// takes the whole menu in or out.
void SetVisible(const QMainWindow* window, const char* name, bool visible)
{
    if (QAction* item = MainMenuItem(window, QLatin1String(name)))
        item->setVisible(visible);
}

// Greys an item out or releases it without touching its visibility, so a hidden item stays hidden
// when it is enabled.
void SetEnabled(const QMainWindow* window, const char* name, bool enabled)
{
    if (QAction* item = MainMenuItem(window, QLatin1String(name)))
        item->setEnabled(enabled);
}

} // namespace

// Meant to run once per window and before the other functions here. A second run would add
// everything again under the same names, and a lookup would then reach only one of the two copies.
// popupOwner may be null.
void CreateMainMenus(QMainWindow* window, QWidget* popupOwner)
{
    CreateMenuBar(window);
    CreateToolBar(window);
    CreatePopupMenu(window, popupOwner);
}

// Searches all descendants of the window, so it finds menu items, submenu actions, tool buttons
// and pop-up items alike. The result is null for a null window or an unknown name, and callers
// have to test it.
QAction* MainMenuItem(const QWidget* window, const QString& name)
{
    return window ? window->findChild<QAction*>(name) : nullptr;
}

// Returns the menu itself, to which items can be added; MainMenuItem with the same name returns
// the action that carries its caption and visibility.
QMenu* MainSubMenu(const QWidget* window, const QString& name)
{
    return window ? window->findChild<QMenu*>(name) : nullptr;
}

// Writes the captions taken from the language texts. It only overwrites text on existing actions,
// so it can be run again when the language changes. A new table row needs a line here or in
// SetMainMenuCatalogueCaptions, otherwise it appears without a caption.
void SetMainMenuCaptions(QMainWindow* window)
{
    SetText(window, "mnuitemSet", GetLanguageText("Menu", "00000"));
    SetText(window, "mnuitemSetCommunicateWay", GetLanguageText("Menu", "00001"));
    SetText(window, "mnuitemSetPCSubNetID", GetLanguageText("Menu", "00002"));
    SetText(window, "mnuitemSetSearchSubNetID", GetLanguageText("Menu", "00003"));
    SetText(window, "mnuitemSystemCheck", GetLanguageText("Menu", "00004"));
    SetText(window, "mnuitemSetChnsLoadType", GetLanguageText("Menu", "00005"));
    SetText(window, "mnuSkin", GetLanguageText("2006-10-26", "00002"));
    SetText(window, "mnuitemDefault", GetLanguageText("2006-10-26", "00003"));
    // The caption of these skins is the digit itself, the same in each language: "1" gives the
    // name mnuitemSkin1 and the text 1.
    for (const char* skin : {"1", "2", "3", "4"})
        SetText(window, QByteArray("mnuitemSkin").append(skin).constData(), QLatin1String(skin));
    SetText(window, "mnuitemExitSystem", GetLanguageText("frmMainZanVelmora", "01109"));
    // The menu and its first item share one text.
    SetText(window, "mnuitemAddrManage", GetLanguageText("frmAddressManagement", "03750"));
    SetText(window, "mnuitemAddrManage1", GetLanguageText("frmAddressManagement", "03750"));
    SetText(window, "N19", GetLanguageText("frmMainZanVelmora", "01101"));
    SetText(window, "mnuItemDevice", GetLanguageText("Menu", "00030"));
    SetText(window, "mnuItemQueCtrl", GetLanguageText("Menu", "00031"));
    SetText(window, "mnuitemDALI", GetLanguageText("DALI", "00064"));
    SetText(window, "mnuitemShowController", GetLanguageText("ToolBar", "00223"));
    SetText(window, "mnuitemRelay", GetLanguageText("Menu", "00032"));
    SetText(window, "mnuitemPanel", GetLanguageText("Menu", "00033"));
    SetText(window, "mnuitemTimer", GetLanguageText("Menu", "00034"));
    SetText(window, "mnuitemSwitch", GetLanguageText("Menu", "00035"));
    SetText(window, "mnuitemSensorLinearity", GetLanguageText("Menu", "00037"));
    SetText(window, "mnuitemSensorOnOff", GetLanguageText("Menu", "00036"));
    SetText(window, "mnuitem12ChannelSensor", GetLanguageText("Menu", "00039"));
    SetText(window, "mnuitemRemoteLearner", GetLanguageText("Menu", "00041"));
    SetText(window, "mnuitemRemoter", GetLanguageText("Menu", "00042"));
    SetText(window, "mnuitemCurtainController", GetLanguageText("Menu", "00043"));
    SetText(window, "mnuitemAmmeter", GetLanguageText("Menu", "00049"));
    SetText(window, "mnuitemAirCondition", GetLanguageText("frmMainZanVelmora", "01102"));
    // The dots are added here because the same text without them serves as the name of the window.
    SetText(window, "mnuitemEditRoomDivision", GetLanguageText("frmRoomDivision", "00000") + QStringLiteral("..."));
    SetText(window, "mnuitemWirelessReceiver", GetLanguageText("2006-10-26", "00004"));
    SetText(window, "mnuitemTransfor", GetLanguageText("Menu", "00040"));
    SetText(window, "fdasf1", GetLanguageText("frmMainZanVelmora", "01103"));
    SetText(window, "mnuitemLoadStatusCheck", GetLanguageText("Menu", "00090"));
    SetText(window, "mnuitemStatusCheck6", GetLanguageText("Menu", "00044"));
    SetText(window, "mnuitemStatusCheck12", GetLanguageText("Menu", "00091"));
    SetText(window, "mnuitemStatusCheck24", GetLanguageText("Menu", "00045"));
    SetText(window, "mnuLoadTest", GetLanguageText("frmViewLoadPst", "00000"));
    SetText(window, "mnuitemLoadOutput", GetLanguageText("frmViewLoadPst", "00000") + QStringLiteral("..."));
    SetText(window, "mnuitemImage", GetLanguageText("frmMainZanVelmora", "01003"));
    SetText(window, "mnuitemTouchScreen", GetLanguageText("frmMainZanVelmora", "01004"));
    SetText(window, "mnuLanguageSetup", GetLanguageText("Menu", "00172"));
    SetText(window, "mnuitemChinese", GetLanguageText("Menu", "00174"));
    SetText(window, "mnuitemEnglish", GetLanguageText("Menu", "00173"));
    SetText(window, "mnuDataBackupAndRestore", GetLanguageText("Menu", "00053"));
    SetText(window, "mnuitemDataBackup", GetLanguageText("Menu", "00054"));
    SetText(window, "mnuitemDataRestore", GetLanguageText("Menu", "00055"));
    SetText(window, "mnuitemCommunication", GetLanguageText("Menu", "00070"));
    SetText(window, "mnuitemNetToDB", GetLanguageText("Menu", "00071"));
    SetText(window, "mnuitemDBToNet", GetLanguageText("Menu", "00072"));
    SetText(window, "mnuitemTools", GetLanguageText("Menu", "00050"));
    SetText(window, "mnuitemTestCommand", GetLanguageText("Menu", "00051"));
    // The universal switch tool is a test tool of the bus: offered beside the command test and the device windows.
    for (const char* item : {"mnuitemUniversalSwitch", "mnuitemUniversalSwitch1"})
        SetText(window, item, GetLanguageText("frmMainZanVelmora", "01108") + QStringLiteral("..."));
    SetText(window, "mnuitemCopyDeviceConfig", GetLanguageText("Menu", "00052"));
    SetText(window, "pomnuitemCopyQue", GetLanguageText("frmMainZanVelmora", "01104"));
    SetText(window, "mnuitemUpdateDeviceType", GetLanguageText("frmMainZanVelmora", "01105"));
    SetText(window, "N15", GetLanguageText("frmMainZanVelmora", "01106"));
    SetText(window, "mnuModifyMAC", GetLanguageText("frmMainZanVelmora", "01107"));
    SetText(window, "mnuUser", GetLanguageText("Menu", "00110"));
    SetText(window, "mnuitemAddNewAccount", GetLanguageText("Menu", "00111"));
    SetText(window, "mnuitemModifyPassword", GetLanguageText("Menu", "00112"));
    SetText(window, "mnuitemHelp", GetLanguageText("Menu", "00150"));
    SetText(window, "mnuitemAbout", GetLanguageText("Menu", "00152"));

    // Tool buttons go through SetButton, which sets the hint along with the caption. tobtnDALI is
    // not among them; its text comes from the device catalogue.
    SetButton(window, "tobtnSearchDevice", GetLanguageText("ToolBar", "00215"));
    SetButton(window, "tobtnDeleteDevice", GetLanguageText("ToolBar", "00216"));
    SetButton(window, "tobtnAddressMassage", GetLanguageText("frmAddressManagement", "03750"));
    SetButton(window, "tobtnQueCtrl", GetLanguageText("ToolBar", "00217"));
    SetButton(window, "tobtnRelay", GetLanguageText("ToolBar", "00218"));
    SetButton(window, "tobtnShowController", GetLanguageText("ToolBar", "00223"));
    SetButton(window, "tobtnPanel", GetLanguageText("ToolBar", "00219"));
    SetButton(window, "tobtnTimer", GetLanguageText("ToolBar", "00220"));
    SetButton(window, "tobtnSwitch", GetLanguageText("ToolBar", "00221"));
    SetButton(window, "tobtnSensorLinearity", GetLanguageText("frmSensorLinearity", "03400"));
    SetButton(window, "tobtnSensorOnOff", GetLanguageText("frmSensorTouchPoint", "03300"));
    SetButton(window, "tobtn12ChannelSensor", GetLanguageText("frm12ChannelSensor", "00000"));
    SetButton(window, "tobtnTransfor", GetLanguageText("frmRS232To485", "00000"));
    SetButton(window, "tobtnCurtainController", GetLanguageText("frmCurtainController", "00000"));
    SetButton(window, "tobtnRemoteLearner", GetLanguageText("frmRemote", "00000"));
    SetButton(window, "tobtnRemoteSenderAndReceiver", GetLanguageText("frmRemoteSender", "00000"));
    SetButton(window, "tobtnWirelessReceiver", GetLanguageText("2006-10-26", "00008"));
    SetButton(window, "tobtnTS", GetLanguageText("frmMainZanVelmora", "01003"));
    SetButton(window, "tobtnUniversalSwitch", GetLanguageText("frmMainZanVelmora", "01108"));
    SetButton(window, "tobtnExit", GetLanguageText("frmMainZanVelmora", "01109"));

    // The pop-up's items are actions of the window too, so they are found by name like the others.
    SetText(window, "pomnuitemReadDeviceVersion", GetLanguageText("frmMainZanVelmora", "01007"));
    SetText(window, "N9", GetLanguageText("frmMainZanVelmora", "01110"));
    SetText(window, "pomnuitemDeleteOLDevice", GetLanguageText("frmMainZanVelmora", "01008"));
}

// Sets the captions that come from the device catalogue instead of the language texts.
// SetMainMenuCaptions does not touch these three, so without this call they stay without text.
void SetMainMenuCatalogueCaptions(QMainWindow* window)
{
    SetText(window, "mnuitemSamSung", GetDeviceAreaNoteFrmDeviceArea(24) + QStringLiteral("..."));
    // Area 25 is also the area that the mnuitemEIB handler passes to its editor, so the two
    // numbers belong together.
    SetText(window, "mnuitemEIB", GetDeviceAreaNoteFrmDeviceArea(25) + QStringLiteral("..."));
    // This lookup takes a device type, not an area as the two above, so 40 must not be read as an
    // area number.
    SetButton(window, "tobtnDALI", GetDescribeFrmDeviceType(40));
}

// Menu and tool bar are loaded separately, so a missing image in one table does not cut short the
// other, even where both use the same file.
void LoadMenuIcons(QMainWindow* window)
{
    LoadIconRows(window, std::begin(menuIconRows), std::end(menuIconRows));
}

// tobtnUniversalSwitch and tobtnExit have no row in the table and keep their caption alone.
void LoadToolBarIcons(QMainWindow* window)
{
    LoadIconRows(window, std::begin(toolBarIconRows), std::end(toolBarIconRows));
}

// Sets visibility from the language number, though only mnuitemSamSung depends on it; the other
// items named here get the same state in each language. Items that the tables hide and this
// function does not name, such as mnuitemCommunication or N15, stay hidden.
void ApplyMenuVisibilityByLanguage(QMainWindow* window, quint8 language)
{
    SetVisible(window, "mnuModifyMAC", false);
    // Some of these start hidden in the tables, such as mnuitemTransfor and mnuitemRemoter, and
    // appear only through this step. Showing mnuitemTestCommand here undoes an earlier
    // ApplyMenuRights, which therefore has to run again afterwards.
    for (const char* name : {"mnuitem12ChannelSensor", "mnuitemTransfor", "mnuitemRemoter", "mnuitemCurtainController",
                             "mnuitemRemoteLearner", "mnuitemLoadStatusCheck", "mnuitemImage",
                             "mnuDataBackupAndRestore", "mnuitemTools", "mnuitemTestCommand", "mnuitemAmmeter",
                             "mnuitemDALI", "tobtnDALI"})
        SetVisible(window, name, true);
    // The way back to the other language is there in both: nobody should need to edit a file to return.
    SetVisible(window, "mnuLanguageSetup", true);
    // Shown for language 0 and hidden for any other number, also when the language is changed back
    // and forth.
    SetVisible(window, "mnuitemSamSung", language == 0);
}

// Applies the user's rights to the items. It sets both states, on and off, so it can be run again
// for another user without a reset in between.
void ApplyMenuRights(QMainWindow* window, bool canModify, bool isAdmin)
{
    // These are the same items that carry the Modify right in the table of menu actions, where the
    // right is checked again on each trigger. An item added to one list belongs in the other as
    // well.
    for (const char* name : {"mnuitemSetChnsLoadType", "mnuitemCopyDeviceConfig", "mnuitemNetToDB", "mnuitemDBToNet"})
        SetEnabled(window, name, canModify);
    // The account item stays visible but greyed out for other users.
    SetEnabled(window, "mnuitemAddNewAccount", isAdmin);
    // Hidden, not greyed out, for users who are not administrators; this has to be the last word
    // on the item's visibility.
    SetVisible(window, "mnuitemTestCommand", isAdmin);
}
