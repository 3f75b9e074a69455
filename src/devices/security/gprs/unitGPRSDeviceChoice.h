#pragma once
// The device choice every list page of the GPRS editor shares: the module its combo names ("1-60-<model>"),
// handed to the window so that the other pages follow it.

#include "devices/security/gprs/unitGPRSHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoShape.h"

#include <optional>

class QComboBox;

// The combo's module; none while its text names none.
std::optional<TDeviceAddress> GPRSModuleOf(const QComboBox* devices);
// The combo's module, taken by the window as the one every page works on; none while it names none.
std::optional<TDeviceAddress> TakeGPRSModuleOf(IGPRSHost& host, const QComboBox* devices);
