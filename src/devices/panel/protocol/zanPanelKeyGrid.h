#pragma once
// The panel editor's key-function grid (strgrdKeyFunInKey of frmPanel, panels without 99 key objects) and
// tmpKeyFun: the grid's rows are copied into the table, and the targets' zone, scene and sequence remarks are
// shown in it. Each routine works only while frmPanel is open.

#include <QtGlobal>

// Replaces the key's tmpKeyFun rows by the grid's rows (function, type note, target text, two level texts; the
// type from its note) in one transaction: a row without a function number, or a failed statement, keeps the
// rows the key had. Nothing happens for a device that is not listed or a key without a tmpKey row. True when
// the rows were replaced. A wireless receiver's rows are those of the remote index the targets came with.
bool SaveKeyFunOfDevice(quint8 subNetID, quint8 deviceID, quint8 keyNo, quint8 remoteIndex = 0);

// For every grid row: the function number must be a whole number (else frmPanel/00306 and the routine stops);
// scenes and sequences get their zone's and their own remark from the dimmer's working tables ("number-remark"
// in columns 4 and 5); a row whose zone or number is not a whole number ends the routine quietly. Skipped
// while the program closes. False only on an error.
bool ShowObjRemarkInPanel();

// Column 4 (the zone) or 5 (the scene or sequence) of grid row `row` := "number-remark" from tmpZone, tmpQue or
// tmpSeries of the device at the address. True when the remark was found.
bool ShowZoneRemarkInKeyGrid(quint8 subNetID, quint8 deviceID, quint8 zone, int row);
bool ShowQueRemarkInKeyGrid(quint8 subNetID, quint8 deviceID, quint8 zone, int row, quint8 scene);
bool ShowSeriesRemarkInKeyGrid(quint8 subNetID, quint8 deviceID, quint8 zone, int row, quint8 sequence);
