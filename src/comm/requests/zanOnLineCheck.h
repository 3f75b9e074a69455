#pragma once
// Whether a device is still on the bus: 0xF065 without payload, answered by 0xF066, which the dispatcher
// accepts from CheckSubNetID/CheckDeviceID only. The automatic on-line check asks each listed device in turn;
// other windows use the single question too.

#include <QtGlobal>

enum class TOnLineAnswer {
    Answered,      // the device answered (or the program began closing)
    Silent,        // every try ran out of time
    Interrupted,   // the question could not be completed: another request was waiting, a user's request ran
                   // meanwhile, or the on-line list became busy; nothing is known about the device
};

// Asks the device: once, or with `retry` up to four times, 2000 ms each. The question is a background check:
// it is skipped quietly while another request waits, and gives way to a user's request started during its
// wait. It ends at once when IsOnLineListBusy is set. The reply state is reset afterwards. An error is shown
// with "(TfrmMain.CheckDeviceOnLine)" and counts as interrupted.
TOnLineAnswer AskDeviceOnLine(quint8 subNetID, quint8 deviceID, bool retry);
// The same as a flag: true only when the device answered (or the program began closing).
bool CheckDeviceOnLine(quint8 subNetID, quint8 deviceID, bool retry);
