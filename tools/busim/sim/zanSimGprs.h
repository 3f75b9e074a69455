#pragma once
// The simulated GPRS module (device type 33, device area 33). It keeps what its editor reads and writes and
// answers each read with it (zeros until written): the 99 control groups (871 bytes, group index first), the 24
// report groups in three parts of 598 bytes, the simple-control block in its control (438) and query (448) forms,
// the transfer (720) and temporary (798) number lists, the message centre with its clock, the area code and the
// transfer flag byte. Long requests and long replies as the module speaks them. A write is answered with its
// code + 1 and 0xF8, or 0xF5 while RefuseWrites is set (then nothing is kept); a report part write echoes the
// group and the part. A request too short for its record, or an index outside the module's lists, gets no
// answer.

#include "tools/busim/sim/zanSimBus.h"

constexpr quint16 SimGprsType = 33;

// Registers the kind above with the simulator (RegisterSimDeviceKind), once.
void RegisterSimGprsKinds();

// The demo installation's GPRS module "Gateway GPRS" at 1/112, its clock set.
void AddSimDemoGprs(TSimBus& bus);
