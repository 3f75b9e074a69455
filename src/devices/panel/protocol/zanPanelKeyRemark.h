#pragma once
// The key-remark reply 0xE005 of wall panels, wireless receivers and the DMX input module: shown in the key grid
// of the window that asked and kept in tmpKey.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

constexpr quint16 PanelKeyRemarkContext = 176;     // frmPanel's key grid
constexpr quint16 DMXKeyRemarkContext = 450;       // frmDMX's key grid
constexpr quint16 RemoteSenderRemarkContext = 1000; // frmRemoteSender's key grid, not stored
constexpr quint16 KeyRemarkStoredOnlyContext = 310;

// The remark of the reply (payload: key number, 20 bytes of bus text, on wireless receivers the remote index)
// for the device of the frame's source in tmpDevice. Contexts 176 and 450 show it in the open window's key grid
// and store it; with that window closed nothing happens. Context 1000 shows it in the remote sender's grid only.
// Any other context stores it. True when the remark was shown or stored; false for a device that is not
// listed, a frame too short for the remark, or a closed window. An error is shown with its message.
bool ShowPanelKeyRemark(const QByteArray& frame, quint16 contextCode);

// Stores a key remark into the tmpKey row of the device and key (and remote index, when `useRemoteIndex`),
// inserting the row when there is none. Errors are ignored.
void SaveKeyRemarkToTmpKey(const QString& dIndex, quint8 keyNo, const QString& remark, quint8 remoteIndex,
                           bool useRemoteIndex);
