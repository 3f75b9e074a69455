#pragma once
// The device choice the IR editor's pages share.

#include <QString>

class IRemoteEditorHost;
class QComboBox;
class QWidget;

// The device area of the IR devices.
inline constexpr quint8 RemoteDeviceArea = 13;

// Fills a page's device list once and selects `deviceText` in it. True when the page must read that device:
// it chose another one last, or its list showed another (a freshly filled list shows its first device).
bool SelectRemotePageDevice(QComboBox* list, const QString& chosenDevice, const QString& deviceText);

// The item "SubNetID-DeviceID-Model" a page chose made the IR device every page works on: its address, model,
// working row and type (CurIRDeviceText ... CurIRDeviceType), the window's caption and the pages of its type. False
// when that type lacks the page: the window shows another of the device's pages, and the page reads nothing.
bool TakeRemotePageDevice(IRemoteEditorHost& host, const QWidget* page, const QString& deviceText, int subNetID,
                          int deviceID);
