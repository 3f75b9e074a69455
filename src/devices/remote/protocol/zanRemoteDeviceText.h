#pragma once
// The device lists of the IR windows show a device as "sub-net-device-model"; the address read back from such a
// text is a number in 0..255 on both sides, or none (the text may come from an edited list).

#include <QString>
#include <optional>

struct TRemoteDeviceText {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString Model;
};

std::optional<TRemoteDeviceText> ParseRemoteDeviceText(const QString& text);
