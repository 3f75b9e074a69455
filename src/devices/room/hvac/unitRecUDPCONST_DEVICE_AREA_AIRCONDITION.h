#pragma once
// The reply entry of the HVAC controllers (device area 21). Frames count only while the HVAC window
// ("frmAirCondition") is open and only from the device of the pending request (CurSubNetID/CurDeviceID); each
// handler first checks that the frame carries the bytes it reads (a shorter frame changes nothing):
//
// - 0xEC51 status [status, ?, ?, temperature in tenths high, low]: 0xF8 seen, 0xF5 refused; the temperature goes
//   to the window as "23.1" when its control page shows the replying device;
// - 0xEC53, 0xEC55, 0xE0FB write confirmations: 0xF8 seen, 0xF5 refused, anything else ignored;
// - 0xE0F9 broadcast settings: the five bytes into AirBroadcastTempRead, seen;
// - 0xE01D switch answer: seen (the dispatcher itself takes the one naming CurSwitchNo).
// Exceptions are kept inside: the request goes on waiting.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

void ReceiveUDPOfAirCondition(const QByteArray& frame, quint16 op, quint16 contextCode);

// A temperature in tenths of a degree as the window shows it: 231 -> "23.1".
QString AirTemperatureText(quint16 tenths);
