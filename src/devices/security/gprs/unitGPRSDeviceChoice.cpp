#include "devices/security/gprs/unitGPRSDeviceChoice.h"

#include "foundation/zanConvert.h"
#include "ui/zanDeviceTables.h"

#include <QComboBox>

std::optional<TDeviceAddress> GPRSModuleOf(const QComboBox* devices)
{
    const QStringList fields = devices->currentText().trimmed().split(u'-');
    if (fields.size() < 3)
        return std::nullopt;
    const std::optional<int> subNetID = TextToInt(fields[0]);
    const std::optional<int> deviceID = TextToInt(fields[1]);
    if (!subNetID || !deviceID || *subNetID < 0 || *subNetID > 255 || *deviceID < 0 || *deviceID > 255)
        return std::nullopt;
    return TDeviceAddress{quint8(*subNetID), quint8(*deviceID)};
}

std::optional<TDeviceAddress> TakeGPRSModuleOf(IGPRSHost& host, const QComboBox* devices)
{
    const std::optional<TDeviceAddress> module = GPRSModuleOf(devices);
    if (!module)
        return std::nullopt;
    const QString text = devices->currentText().trimmed();
    host.TakeDevice(text, module->SubNetID, module->DeviceID,
                    GetDeviceTypeFrmModel(text.section(u'-', 2), module->SubNetID, module->DeviceID, true));
    return module;
}
