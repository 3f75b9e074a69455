#pragma once
// The device a room-division page's list names ("SubNetID-DeviceID-Model", the model taking the rest of the
// text) becomes the window's device: DivDeviceText, DivSubNetID, DivDeviceID, DivModel, and DivDeviceType and
// DivDIndex from tmpDevice. False (nothing taken) when the text names no address.

#include <QString>

bool TakeDivisionDevice(const QString& listText);
// Whether the window's device is of the combination variant (DivisionCombinationType).
bool IsDivisionCombinationDevice();
