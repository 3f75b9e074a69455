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

// The key remark read that waits now (ReadPanelKeyRemark), for the reply entry: only its answer is taken, so a
// panel's unrequested or late 0xE005 changes nothing. Without a remote index any one is taken.
void AskPanelKeyRemark(quint8 key, bool withRemoteIndex, quint8 remoteIndex);
// Whether the reply (payload: key, 20 bytes, remote index) answers the read that waits.
bool AnswersPanelKeyRemarkRead(const QByteArray& frame);

// The keys a panel model has: MaxValue of its type, twice that on wireless receivers (two per remote button),
// four times on paged panels; 0 for a type the catalogue does not know.
int PanelKeyTableSize(quint16 deviceType);

// The remark of the reply (payload: key number, 20 bytes of bus text, on wireless receivers the remote index)
// for the device of the frame's source in tmpDevice. Contexts 176 and 450 show it in the open window's key grid
// and store it; with that window closed nothing happens. Context 1000 shows it in the remote sender's grid only.
// Any other context stores it. True when the remark was shown or stored; false for a device that is not
// listed, a frame too short for the remark, a key outside the model's key table (or a remote index outside
// 0..3), or a closed window. An error is shown with its message.
bool ShowPanelKeyRemark(const QByteArray& frame, quint16 contextCode);

// Stores a key remark into the tmpKey row of the device and key (and remote index, when `useRemoteIndex`),
// inserting the row when there is none. Errors are ignored.
void SaveKeyRemarkToTmpKey(const QString& dIndex, quint8 keyNo, const QString& remark, quint8 remoteIndex,
                           bool useRemoteIndex);
