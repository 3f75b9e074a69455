#pragma once
// The write codes of the requests the shared layers send themselves (zanRequestKind): the device's remark, MAC,
// address and network settings, the zone configuration, channel and key remarks, clocks, curtain times, the
// universal switch and the whole-memory restore. The registry of write codes starts with them, so that every program
// that asks it has them; the families add theirs as they register.

#include <QtGlobal>

#include <vector>

const std::vector<quint16>& SharedWriteCodes();
