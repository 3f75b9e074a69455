#pragma once
// Simulated sensors of device areas 8 (dry contact and motion sensors), 15 (linear sensors) and 16 (multi-input
// sensor modules). Besides the standard answers of every device (search, remark, MAC) they keep their one-value
// settings in memory and answer their reads and writes:
// - dry contact and motion sensors: action delay (0xD80C / 0xD818, two bytes), report delay (0xD822 / 0xD824,
//   two bytes), sensitivity (0xD826 / 0xD828) and re-trigger switch (0xD82A / 0xD82C);
// - linear sensors: action delay, maximum level (0xD816 / 0xD81A, two bytes, 20000 until written), change value
//   (0xD81E / 0xD820) and jumpiness (0xD832 / 0xD830, kept from 0 to 50).
// Writes are confirmed with F8; a read of a setting never written answers zero (the maximum level 20000).
// Every kind also answers the main window's sensor requests (block, maximum level, power-on state, 12-channel
// target write, universal switches, blocks and the valid bits; zanSimSensorRequests.h), and the switch, motion and
// linear sensors keep their targets, current level, motion mode, master/slave table, short time and ready mode
// (zanSimSensorSettings.h), the motion sensors with a presence status that status and those linked to a security
// module its record and remark (zanSimSensorSecurity.h), the 12-channel sensors their inputs, analog channels and keys
// (zanSimSensor12Channel.h).

#include "tools/busim/sim/zanSimBus.h"

#include <vector>

// The sensor types of the catalogue, by area.
const std::vector<quint16>& SimSwitchSensorTypes();
const std::vector<quint16>& SimLinearSensorTypes();
const std::vector<quint16>& SimMultiInputSensorTypes();

// Registers the kinds above with the simulator (RegisterSimDeviceKind), once, and the area-30 sensors
// (zanSimSensorH.h).
void RegisterSimSensorKinds();

// The demo installation's sensors: the dry contact sensor "Garden contacts" (type 80) at 2/5, the motion
// sensor "Hall motion" (type 125) at 2/7, the security motion sensor "Corridor security" (type 132, somebody
// present) at 2/8, the multi-function sensor "Lobby sensor" (type 307) at 2/9 and the
// ultrasonic sensor "Office ultrasonic" (type 308) at 2/11, and the 12-channel sensors "Door keys" (type 114) at
// 2/13 and "Boiler analog" (type 116) at 2/15, and the linear sensor "Daylight" (type 91) at 2/16.
void AddSimDemoSensors(TSimBus& bus);
