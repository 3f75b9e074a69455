#pragma once
// What dimmer and relay modules restore at power-on: per zone a flag (the scene before the power cut, or a
// chosen scene) and the chosen scene. The dispatcher marks the replies 0xF052 and 0xF056 from the expected
// source and hands them to the stores (zanPowerOnResumeStore in the main window's layer).
// Same request form as the scene requests (zanQueRequests.h).

#include <QByteArray>
#include <QtGlobal>

// 0xF051 without payload, reply 0xF052. Time-out frmMainZanVelmora/00938.
bool ReadPowerOnResumeQueFlag(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage);
// 0xF055 without payload, reply 0xF056. Time-out frmMainZanVelmora/00939.
bool ReadPowerOnResumeQue(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage);
// 0xF053 with one flag byte per zone, reply 0xF054. Time-out frmMainZanVelmora/00940; an error gives false.
bool ModifyPowerOnResumeQueFlag(quint8 subNetID, quint8 deviceID, const QByteArray& flags);
