#pragma once
// The main window's state of the communication way. Touched only on the GUI thread, like the shared values.

#include "comm/transport/zanUDPDatagram.h"

#include <QString>

enum class TCommunicateWay {
    Serial,   // CommunicateWayID 0
    UDP,      // any other value
};

extern TCommunicateWay CommunicateWay;
extern QString PCIPAddr;        // the PC's own IPv4 address: broadcast network and own-echo test
extern TIPv4Bytes PCIPBytes;    // its four octets, put into every datagram
extern bool IsWayOpen;          // the chosen way was opened

// Dispatcher state.
extern quint16 CurFrameDeviceType;   // device type of the frame being dispatched
extern qint32 AllFrameCount;         // numbers the test window's "All" lines; the serial assembler counts too

// Back to the program-start state (tests).
void ResetCommState();
