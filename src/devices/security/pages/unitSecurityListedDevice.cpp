/*
 * Splits a device list item at its dashes into an address and a model, and builds the target
 * editor's entry from them. The two functions are separate steps: the address comes from the first
 * and is passed to the second, which does not check it against the item.
 */
#include "devices/security/pages/unitSecurityListedDevice.h"

#include "foundation/text/zanConvert.h"
#include "ui/deviceviews/zanDeviceTables.h"

#include <QStringList>

std::optional<TDeviceAddress> ListedDeviceAddress(const QString& item, int leastFields)
{
    const QStringList fields = item.trimmed().split(u'-');
    // The fixed minimum of two guards fields[1] even if leastFields is smaller. With leastFields
    // 3, "1-20" is refused.
    if (fields.size() < leastFields || fields.size() < 2)
        return std::nullopt;
    const std::optional<int> subNetID = TextToInt(fields[0]);
    const std::optional<int> deviceID = TextToInt(fields[1]);
    // The range is tested on the int, since a cast of 256 to quint8 would give 0, another address.
    if (!subNetID || !deviceID || *subNetID < 0 || *subNetID > 255 || *deviceID < 0 || *deviceID > 255)
        return std::nullopt;
    return TDeviceAddress{quint8(*subNetID), quint8(*deviceID)};
}

TTargetEditorEntry ListedDeviceTargetEntry(const QString& item, TDeviceAddress device)
{
    TTargetEditorEntry entry;
    entry.WayOfData = TWayOfData::Device;
    // Takes field 2 to the end, so dashes within the model survive: "1-20-AB-3" gives "AB-3".
    entry.ModelText = item.trimmed().section(u'-', 2);
    entry.SubNetID = device.SubNetID;
    entry.DeviceID = device.DeviceID;
    entry.DeviceType = GetDeviceTypeFrmModel(entry.ModelText, device.SubNetID, device.DeviceID, true);
    return entry;
}
