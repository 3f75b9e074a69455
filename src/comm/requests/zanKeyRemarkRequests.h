#pragma once
// The key remark writes that panels, wireless receivers, the DMX input module and the IR receivers share: the
// key remark dialog and the panel restore send them. Both carry the 20-byte remark field (GBK, a two-byte
// character never split, blank-filled) and wait for op + 1 from the device, four tries.

#include <QString>
#include <QtGlobal>

// 0xE006 [key, 20-byte remark] or, with `withRemoteIndex`, [key, remark, remote index] (22 bytes); reply 0xE007,
// tries of 500 ms. Time-out frmMainZanVelmora/00971; closing counts as done.
bool ModifyPanelKeyRemark(quint8 subNetID, quint8 deviceID, quint8 key, quint8 remoteIndex, bool withRemoteIndex,
                          const QString& remark);

// The IR receivers' key remark (device types 303, 304, 305 and 309): 0xD93C [key index from 0, 20-byte remark];
// reply 0xD93D, tries of 2000 ms. Time-out frmMainZanVelmora/00971.
bool ModifyRemote305KeyRemark(quint8 subNetID, quint8 deviceID, quint8 keyIndex, const QString& remark);
