#pragma once
// The main window's main menu (mmnuMain), tool bar (tobarMain) and the on-line list's pop-up menu
// (pomnuOnLineDevice). Every item is a QAction whose objectName is the item's design name; a sub-menu is a
// QMenu of that name whose menu action carries the name too. What an item does is connected by the window or
// the part that owns the item's window.

#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

// Creates every item, hidden where the design hides it, with its shortcut. The pop-up's actions are also
// added to `popupOwner` so that their shortcuts work while it has the focus.
void CreateMainMenus(QMainWindow* window, QWidget* popupOwner);

// The item (or sub-menu action) of that name; nullptr when there is none.
QAction* MainMenuItem(const QWidget* window, const QString& name);
QMenu* MainSubMenu(const QWidget* window, const QString& name);

// Captions (and hints) of every item from the language file.
void SetMainMenuCaptions(QMainWindow* window);
// The captions that name device areas and types from the definition tables (the database must be open).
void SetMainMenuCatalogueCaptions(QMainWindow* window);

// Menu and tool-bar images from Icon/32By32 (the user's chosen icon, else the shipped one), in the design's
// order; the first file that is missing or unreadable ends the loading, and the items after it stay without
// image.
void LoadMenuIcons(QMainWindow* window);
void LoadToolBarIcons(QMainWindow* window);

// The items that the language decides to show or hide.
void ApplyMenuVisibilityByLanguage(QMainWindow* window, quint8 language);
// The items that the user's rights enable or show: the modify items by CanModify, account management and the
// command test window by the admin right.
void ApplyMenuRights(QMainWindow* window, bool canModify, bool isAdmin);
