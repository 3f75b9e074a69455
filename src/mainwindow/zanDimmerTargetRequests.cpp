/*
 * Passes dimmer target requests on to handlers kept in one shared object; while a handler is
 * unset, its read returns false and the show does nothing.
 */
#include "mainwindow/zanDimmerTargetRequests.h"

TDimmerTargetRequests& DimmerTargetRequests()
{
    static TDimmerTargetRequests requests;
    return requests;
}

bool ReadTargetZoneRemark(quint8 zone, quint8 subNetID, quint8 deviceID, quint16 context, bool show)
{
    const auto& read = DimmerTargetRequests().ReadZoneRemark;
    // False therefore means either that no handler is set or that the handler itself returned
    // false.
    return read && read(zone, subNetID, deviceID, context, show);
}

bool ReadTargetQueRemark(quint8 zone, quint16 scene, quint8 subNetID, quint8 deviceID, quint16 context, bool show,
                         bool twoByte)
{
    const auto& read = DimmerTargetRequests().ReadQueRemark;
    return read && read(zone, scene, subNetID, deviceID, context, show, twoByte);
}

void ShowTargetQueCtrlConfig(std::span<const quint8> frame, quint16 context)
{
    if (const auto& show = DimmerTargetRequests().ShowQueCtrlConfig)
        show(frame, context);
}
