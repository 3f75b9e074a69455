#pragma once
// What the switch page and the group page of the RS232/RS485 converter window share: the converter their device
// list shows, taking the window's current device into that list, and the refresh command of a page.

#include <QString>
#include <optional>

class QAction;
class QComboBox;
class QWidget;

struct TRs485ListedConverter {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString Model;
    QString DIndex;
};
// The converter of the list's item "sub-net-device-model" with its working row; nothing without one.
std::optional<TRs485ListedConverter> Rs485ListedConverter(const QComboBox* list);
// Chooses the device in the list (ignoring case) when the list shows another; true when it did.
bool SelectRs485Device(QComboBox* list, const QString& deviceText);
// The page's refresh command: its pop-up menu item and Ctrl+R while the focus is on the page.
QAction* NewRs485RefreshAction(QWidget* page, const char* name);
