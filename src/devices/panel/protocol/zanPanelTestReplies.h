#pragma once
// The stores of the panel replies that the panel test window reads: the key modes (0xE009, which the window
// decodes from RecBuf) and one key function (0xE001, which the panel family's key-target store hands over,
// decoded, for the test window's contexts 191 and 192).

#include "comm/frames/zanKeyTargetRecord.h"

#include <QByteArray>
#include <QtGlobal>
#include <vector>

// The key modes of a 0xE009 reply (a frame from its length byte on) into TestPanelKeyModes, key 1 first, for the
// test window's contexts; other contexts change nothing. All eight are cleared first; the panel's keys (16 with
// the pagination capability, else MaxValue of its type, type 285 50) fill them, at most eight and as far as
// the reply carries them; a mode above 103 becomes 0.
void SaveTestPanelKeyModes(const QByteArray& frame, quint16 contextCode);
// The decoded modes of keys 1.. into TestPanelKeyModes for the test window's contexts (all eight cleared first,
// at most eight taken); other contexts change nothing.
void SetTestPanelKeyModes(const std::vector<quint8>& modes, quint16 contextCode);

// A decoded key function into TestPanelKeyTargets for the test window's contexts: function number, target
// sub-net, target device, function type, first and second parameter, run-time minutes and seconds. Other
// contexts change nothing.
void SaveTestPanelKeyTarget(const TKeyTarget& target, quint16 contextCode);
