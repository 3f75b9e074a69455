#pragma once
// The IR options of a wall panel or an input module with a built-in IR receiver, as the IR function options
// dialog (frmNewRemote) reads and writes them. The requests and the values their replies leave are other
// families' (the panel family's 0xE0E0/0xE0E2; the sensor family's reply unit stores the 12-channel modules'
// answer): each fills its slots at start-up. A slot left empty reads or writes nothing (false).

#include <QtGlobal>
#include <functional>

struct TRemoteOptions {
    quint8 IRState = 0;    // 0 the IR function on, 1 off
    quint8 Dimming = 0;    // the low limit of IR dimming
    quint8 ShowTemp = 0;   // 1 the temperature shown
};

struct TRemoteOptionLinks {
    // 0xE0E0 -> 0xE0E1; true when answered (a time-out or a refusal was shown by the request).
    std::function<bool(quint8 subNetID, quint8 deviceID)> Read;
    // What the panel family's reply unit stored from the last answer of a panel.
    std::function<TRemoteOptions()> PanelOptions;
    // The dimming low limit the sensor family's reply unit stored from the last answer of a module of its areas.
    std::function<quint8()> SensorDimming;
    // 0xE0E2 -> 0xE0E3 with the options the device type takes; true when the device took them.
    std::function<bool(quint8 subNetID, quint8 deviceID, quint16 deviceType, const TRemoteOptions& options)> Modify;
};

inline TRemoteOptionLinks& RemoteOptionLinks()
{
    static TRemoteOptionLinks links;
    return links;
}
