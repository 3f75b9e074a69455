#pragma once
// Requests of the load-monitoring modules (their power, their load information, the load test). Same request
// form as the scene requests (zanQueRequests.h); the time-out texts show only when asked.

#include <QtGlobal>

// 0xE025 without payload, reply 0xE026. Time-out frmMainZanVelmora/00942.
bool ReadLoadPower(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage);
// 0xE027 without payload, reply 0xE028. Time-out frmMainZanVelmora/00943.
bool ReadLoadInfo(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage);
// Starts the load test: 0xE029 without payload, reply 0xE02A. A load-check window that stops
// (IsStop6ChnsLoadCheck, IsStop12ChnsLoadCheck, IsStop24ChnsLoadCheck) ends the wait, as a success. Time-out
// frmMainZanVelmora/00944.
bool StartLoadTest(quint8 subNetID, quint8 deviceID, bool showMessage);
