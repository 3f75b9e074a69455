#pragma once
// The address in a device list item ("sub-net-device-model") as every list of the security family's editors
// names it.

#include "mainwindow/deviceinfo/zanDeviceInfoShape.h"

#include <QString>
#include <optional>

// The first two fields as sub-net and device (each 0-255); none when the item has fewer than `leastFields`
// fields ("-"-separated) or those two are no address.
std::optional<TDeviceAddress> ListedDeviceAddress(const QString& item, int leastFields);
