#pragma once
// The dimmer family's reads of a target module's zones and scene remarks as other families' dialogs reach them
// (the panel key-function dialog), without linking the dimmer family: it fills the slots when it registers at
// start-up (RegisterDimmerFamily). Until then every call fails and sends nothing.

#include <QtGlobal>
#include <functional>
#include <span>

struct TDimmerTargetRequests {
    // A zone's remark (0xF00A); the dimmer decoder hands it to the window the context names.
    std::function<bool(quint8 zone, quint8 subNetID, quint8 deviceID, quint16 context, bool show)> ReadZoneRemark{};
    // A scene's remark (0xF024; two scene bytes for `twoByte`).
    std::function<bool(quint8 zone, quint16 scene, quint8 subNetID, quint8 deviceID, quint16 context, bool show,
                       bool twoByte)>
        ReadQueRemark{};
    // Decodes a zone-configuration reply (ReadDeviceConfig) in `context`: stores the zones, tells the window.
    std::function<void(std::span<const quint8> frame, quint16 context)> ShowQueCtrlConfig{};
};

inline TDimmerTargetRequests& DimmerTargetRequests()
{
    static TDimmerTargetRequests requests;
    return requests;
}

inline bool ReadTargetZoneRemark(quint8 zone, quint8 subNetID, quint8 deviceID, quint16 context, bool show)
{
    const auto& read = DimmerTargetRequests().ReadZoneRemark;
    return read && read(zone, subNetID, deviceID, context, show);
}

inline bool ReadTargetQueRemark(quint8 zone, quint16 scene, quint8 subNetID, quint8 deviceID, quint16 context,
                                bool show, bool twoByte)
{
    const auto& read = DimmerTargetRequests().ReadQueRemark;
    return read && read(zone, scene, subNetID, deviceID, context, show, twoByte);
}

inline void ShowTargetQueCtrlConfig(std::span<const quint8> frame, quint16 context)
{
    if (const auto& show = DimmerTargetRequests().ShowQueCtrlConfig)
        show(frame, context);
}
