#pragma once
// The area-30 replies that go straight to the open sensor window: the remark items, the live readings, the
// enable flags, compensation and tolerance, and the simulation state. The sender's device type picks the
// window: 308 the ultrasonic sensor's "frmUltrasonic", any other the multi-function sensor's "frmSensorsH".
// Each reply is decoded here (ranges checked, out-of-range values corrected, texts in the active language)
// and handed to the window's link as values.

#include "comm/frames/zanFrame.h"
#include "devices/sensor/area30/protocol/zanSensorHLinks.h"

#include <QByteArray>
#include <optional>

constexpr quint16 MultiFunctionSensorType = 307;
constexpr quint16 UltrasonicSensorType = 308;

enum class TSensorsHDisplay {
    ItemRemark = 0,     // 0x1625, 0x1667
    LiveStatus = 1,     // 0x1605, 0x1646
    EnableFlags = 2,    // 0x161D, 0x165F
    Compensation = 3,   // 0x1601, 0x1642
    Simulation = 4,     // 0x1621, 0x1663
};

// The 20-byte remark at the payload offset as text (empty when all bytes are 0xFF).
QString SensorsHRemarkAt(const QByteArray& frame, int payloadOffset);

// "Now In Simulation State" or "Now In Normal State" in the active language.
QString SensorsHSimulationStateText(bool simulating);

// The last payload byte the display needs for the sender's type.
int SensorsHDisplayLastByte(quint16 deviceType, TSensorsHDisplay mode);

// The decoders of the display replies (frames from their length byte on, the payload long enough as above).
TSensorsHCompensation DecodeSensorsHCompensation(const TFrameView& reply);
TSensorsHLiveStatus DecodeSensorsHLiveStatus(const TFrameView& reply);
TUltrasonicLiveStatus DecodeUltrasonicLiveStatus(const TFrameView& reply);
std::vector<bool> DecodeSensorsHEnableFlags(const TFrameView& reply);
TSensorsHSimulation DecodeSensorsHSimulation(const TFrameView& reply);

// Shows the reply in the window of its sender's type when that window is open. False, showing nothing, when the
// frame is too short for what its mode shows; true otherwise, window open or not.
bool ShowSensorsHReply(const QByteArray& frame, TSensorsHDisplay mode);
