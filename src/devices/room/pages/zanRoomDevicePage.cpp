/*
 * Shows a chosen list item through the shared page and adds its type, worked out from model and
 * address; an item that is no device gives none.
 */
#include "devices/room/pages/zanRoomDevicePage.h"

#include "ui/deviceviews/zanDeviceTables.h"

std::optional<TRoomDevicePage::TShownDevice> TRoomDevicePage::ShowEntryDevice(const QString& text)
{
    const std::optional<TListedDevice> listed = ShowListedDevice(text);
    if (!listed)
        return std::nullopt;
    const TDeviceAddress address = listed->Address;
    return TShownDevice{*listed, GetDeviceTypeFrmModel(listed->Model, address.SubNetID, address.DeviceID, true)};
}
