#pragma once
// The device remark: the 20-byte text every device keeps (GBK on the bus, blank-filled).

#include <QString>
#include <QtGlobal>

// Reads the remark: 0x000E without payload, reply 0x000F, which the dispatcher copies into RecBuf (bytes after
// the remark's first zero byte cleared); ShowDeviceRemark then puts it where the context says. With
// showMessage, the time-out shows frmMainZanVelmora/00959.
bool ReadDeviceRemark(quint8 subNetID, quint8 deviceID, quint16 contextCode, bool showMessage);

// Writes the remark: 0x0010 with the trimmed text's first 20 bytes (a two-byte character is never split),
// blank-filled to 20; reply 0x0011 with 0xF8. A refusal (0xF5) ends it at once with public/99917. Time-out:
// frmMainZanVelmora/00989.
bool ModifyDeviceRemark(quint8 subNetID, quint8 deviceID, const QString& remark);

// Writes the remark to the device, then into its tmpDevice row (as the device keeps it) and the main window's
// on-line list. False when the write or the statement failed.
bool SaveDeviceRemark(quint8 subNetID, quint8 deviceID, const QString& remark);

// Writes the remark of a numbered item (an IR key, a logic table, ...): kind 200 sends 0xE472 [group, item,
// 20-byte remark], reply 0xE473; other kinds 0xE21E [item, remark], reply 0xE21F. CurObjNo is the item. Time-out
// public/99915 under the main window's title; an error is shown with its message alone.
bool ModifyRemarkByCmd(quint8 subNetID, quint8 deviceID, quint8 item, const QString& remark, quint8 group,
                       quint8 kind);
