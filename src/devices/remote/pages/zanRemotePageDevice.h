#pragma once
// The device choice the IR editor's pages share.

#include <QString>

class QComboBox;

// The device area of the IR devices.
inline constexpr quint8 RemoteDeviceArea = 13;

// Fills a page's device list once and selects `deviceText` in it. True when the page must read that device:
// it chose another one last, or its list showed another (a freshly filled list shows its first device).
bool SelectRemotePageDevice(QComboBox* list, const QString& chosenDevice, const QString& deviceText);

// The item "SubNetID-DeviceID-Model" a page chose made the IR device every page works on: its address, model,
// working row and type (CurIRDeviceText ... CurIRDeviceType).
void TakeRemotePageDevice(const QString& deviceText, int subNetID, int deviceID);
