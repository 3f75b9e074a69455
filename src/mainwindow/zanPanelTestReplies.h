#pragma once
// The stores of the panel replies that the panel test window reads: the key modes (0xE009, which the window
// decodes from RecBuf) and one key function (0xE001, which the panel family's reply entry hands over for the
// test window's contexts 191 and 192).

#include <QByteArray>
#include <QtGlobal>

// The key modes of a 0xE009 reply (a frame from its length byte on) into TestPanelKeyModes, key 1 first, for the
// test window's contexts; other contexts change nothing. All eight are cleared first; the panel's keys (16 with
// the pagination capability, else MaxValue of its type, type 285 50) fill them, at most eight and as far as
// the reply carries them; a mode above 103 becomes 0.
void SaveTestPanelKeyModes(const QByteArray& frame, quint16 contextCode);

// The key function of a 0xE001 reply into TestPanelKeyTargets for the test window's contexts: function number,
// target sub-net, target device, function type, first and second parameter, run-time minutes and seconds. The
// run time is decoded by the function type as the panels send it; a reply too short for the record changes
// nothing.
void SaveTestPanelKeyTarget(const QByteArray& frame, quint16 contextCode);
