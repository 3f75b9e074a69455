#pragma once
// The key-target store: a key function that a panel, wireless receiver or DMX input module sends (0xE001 as
// the answer to a read, 0xF035 on its own) goes where the context of the read says: into tmpKeyFun, the panel
// editor's or DMX editor's target grid, the key-function dialog, the copy target or the test window.

#include "comm/frames/zanKeyTargetRecord.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

constexpr quint16 PanelKeyTargetContext = 175;      // frmPanel's target grid
constexpr quint16 KeyFunDialogContext = 186;        // the key-function dialog
constexpr quint16 CopyKeyTargetContext = 189;       // written on to the copy dialog's device
constexpr quint16 DMXKeyTargetContext = 450;        // frmDMX's ON/OFF grids

// Decodes the frame's record (comm/frames/zanKeyTargetRecord.h, limits by the source's device type) and stores it as
// its context says. False only when the frame is too short for the record. The test window's contexts (191,
// 192) take the target from whatever panel the window reads; otherwise a source without a tmpDevice row is
// dropped (true, so the read ends). A window's context with that window closed keeps the target in tmpKeyFun
// like any other context: a function is inserted or updated; no function (a type the model cannot hold reads as
// none) inserts nothing but turns a row an earlier read kept into none, so that a backup never keeps, nor a
// restore writes back, what the panel no longer holds. Errors of the tables are swallowed.
bool SaveKeyTargets(const QByteArray& frame, quint16 contextCode);

// "sub-net-device-model" of a working-table device; the model is empty when the device is not listed.
QString KeyTargetDeviceText(quint8 subNetID, quint8 deviceID);
// The Model of the tmpDevice row at the address; empty when there is none.
QString GetModelFrmTmpSubNetIDAndDeviceID(quint8 subNetID, quint8 deviceID);

// Writes the key function into its tmpKeyFun row (device, key, function, remote index and DMX side), inserting
// it when there is none; IsHadUpdated is set. False on a database error.
bool StoreKeyFunRow(const QString& dIndex, const TKeyTarget& target, quint8 remoteIndex, quint8 dmxOnOffStatus);
// The key's function as none (type 0, its texts emptied) in the row an earlier read kept; no row is added.
bool ForgetKeptKeyFunction(const QString& dIndex, const TKeyTarget& target, quint8 remoteIndex);

// The copy dialog's device: the sub-net and device of its cboObjDevice text ("sub-net-device-model"); nothing
// while the dialog is closed or its text names no address.
std::optional<std::pair<quint8, quint8>> CopyDialogDevice();

// Key targets that a read in the copy context asked to write to another device. They are sent when the read
// that received them has returned, never from inside the reply handler (where the write would find the read
// still waiting). SendQueuedKeyTargetCopies empties the queue and sends; false at the first write that failed
// (the rest are dropped).
struct TQueuedKeyTargetCopy {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    TKeyTarget Target;
};
std::vector<TQueuedKeyTargetCopy>& QueuedKeyTargetCopies();
bool SendQueuedKeyTargetCopies();
