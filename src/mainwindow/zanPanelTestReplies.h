#pragma once
// The panel replies that the panel test window reads: the key modes (0xE009) and one key function (0xE001).
// Until the panel family's reply unit is built, device areas 2, 14 and 22 are served by the small entry below;
// that unit then takes over the registration and calls the two stores for the test window's contexts (191 and
// 192).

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

// Registers the reply entry of device areas 2, 14 and 22: 0xE009 from the expected source is copied into
// RecBuf and marked; 0xE001 from it is marked, and stored, only when it carries the key and function asked for
// (CurKeyNo, CurKeyFunIndex).
void RegisterPanelTestReplies();
