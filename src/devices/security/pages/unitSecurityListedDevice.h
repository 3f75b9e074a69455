#pragma once
// The address in a device list item ("sub-net-device-model") as every list of the security family's editors
// names it, and the control-target editor opened on the device an item names.

#include "mainwindow/deviceinfo/zanDeviceInfoShape.h"
#include "familylinks/zanTargetEditorLinks.h"

#include <QString>
#include <optional>

// The first two fields as sub-net and device (each 0-255); none when the item has fewer than `leastFields`
// fields ("-"-separated) or those two are no address.
std::optional<TDeviceAddress> ListedDeviceAddress(const QString& item, int leastFields);

// The control-target editor's entry on the listed device at `device` (in the device way): the item's model (what
// follows the address), the address, and the model's type as the working table knows it.
TTargetEditorEntry ListedDeviceTargetEntry(const QString& item, TDeviceAddress device);
