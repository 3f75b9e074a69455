/*
 * Fills a simulated device's memory with a ready-made input module setup. Remarks and targets go
 * in through the panel helpers, while the start address and thresholds are packed here into one
 * item.
 */
#include "tools/busim/sim/zanSimDMXInput.h"

#include "tools/busim/sim/zanSimDevice.h"
#include "tools/busim/sim/zanSimPanel.h"

namespace {

constexpr int Channels = 8;
enum : quint8 { OffSide = 0, OnSide = 1, Scene = 85, Switch = 88 };

} // namespace

void PresetSimDMXInput(TSimDevice& device)
{
    for (int channel = 1; channel <= Channels; ++channel)
        SetSimPanelKeyRemark(device, quint8(channel), QStringLiteral("Input %1").arg(channel).toLatin1());
    QByteArray start;
    // High byte first: 17 is stored as 0x00, 0x11. With the eight thresholds after it, the item is
    // ten bytes long.
    start.append(char(SimDMXInputStartAddr >> 8));
    start.append(char(SimDMXInputStartAddr & 0xFF));
    for (int channel = 1; channel <= Channels; ++channel)
        start.append(char(channel * 10));
    device.Memory["dmxstart"] = start;
    SetSimPanelKeyTarget(device, {.Key = 1, .FunIndex = 1, .Type = Scene, .SubNetID = 1, .DeviceID = 50,
                                  .FirstParameter = 1, .SecondParameter = 2, .LastByte = OnSide});
    // Same Key and FunIndex as the ON target above; only the scene and LastByte differ.
    SetSimPanelKeyTarget(device, {.Key = 1, .FunIndex = 1, .Type = Scene, .SubNetID = 1, .DeviceID = 50,
                                  .FirstParameter = 1, .SecondParameter = 0, .LastByte = OffSide});
    SetSimPanelKeyTarget(device, {.Key = 2, .FunIndex = 2, .Type = Switch, .SubNetID = 1, .DeviceID = 10,
                                  .FirstParameter = 3, .SecondParameter = 255, .LastByte = OnSide});
}
