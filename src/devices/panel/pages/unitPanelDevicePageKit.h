#pragma once
// Steps the device pages of the panel family's editors share beyond the shared device-information page: the
// wall-panel editor's and the DMX input editor's. Both change a device's address in the project in the database
// way and forget a device's reads on the refresh.

#include <QString>

// Moves the stored device (its tblDevice row and its tblPic pictures, in one transaction) from the old to the
// new address. frmPanel/00293 (no stored row) or frmPanel/00298 then 00310 (another stored device has the new
// address) under `caption`, and nothing changes. After the move the main window's stored list and the active
// window's device lists name the new address. True when moved.
bool MoveStoredDeviceAddress(quint8 oldSubNetID, quint8 oldDeviceID, quint8 newSubNetID, quint8 newDeviceID,
                             const QString& model, const QString& picTitle, const QString& caption);

// The device page's refresh: in the device way the working row of the listed device ("SubNetID-DeviceID-Model")
// forgets its remark, MAC and levels, so that choosing the device reads them again. False when that failed.
bool ForgetDeviceHeaderReads(const QString& deviceText, bool deviceWay);
