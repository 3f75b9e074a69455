/*
 * Turns the text of a page's device combo into a module address and, on request, makes that module
 * the one the whole window works on.
 */
#include "devices/security/gprs/unitGPRSDeviceChoice.h"

#include "devices/security/pages/unitSecurityListedDevice.h"
#include "ui/deviceviews/zanDeviceTables.h"

#include <QComboBox>

std::optional<TDeviceAddress> GPRSModuleOf(const QComboBox* devices)
{
    return ListedDeviceAddress(devices->currentText(), 3);
}

std::optional<TDeviceAddress> TakeGPRSModuleOf(IGPRSHost& host, const QComboBox* devices)
{
    const std::optional<TDeviceAddress> module = GPRSModuleOf(devices);
    if (!module)
        return std::nullopt;
    const QString text = devices->currentText().trimmed();
    // Everything from the third field on is the model, so "1-60-A-B" gives "A-B" with its own
    // hyphen kept.
    host.TakeDevice(text, module->SubNetID, module->DeviceID,
                    GetDeviceTypeFrmModel(text.section(u'-', 2), module->SubNetID, module->DeviceID, true));
    return module;
}
