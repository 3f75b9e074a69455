#pragma once
// The restore of wall panels and wireless receivers (device areas 2, 22): writes what a device backup holds back
// into a panel of the same type, one request at a time. It only reads the backup (opened by the caller on its own
// connection) and never touches the project database; it returns true when each write that decides its result
// was confirmed, and the first failed one ends it with false, leaving on the device what was already written. The
// request that failed has shown its own message. The caller code 2 is the restore window: only then does it
// advance its progress bar and honour its cancel request (backup/zanDownloadProgress.h).
//
// `key` is the backup device's DIndex (the backup's first tmpDevice row), as text; every select is limited to
// its rows. `channelCount` is the MaxValue of the target's model.

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

// A wall panel or wireless receiver: LED levels (when the backup holds them), keys (modes, remarks, targets, state saving) page by page,
// the HVAC page, the maximum level and change value, the radio keys of the voice panel.
bool zanDownloadPanel(QSqlDatabase backup, const QString& key, quint8 subNetID, quint8 deviceID, quint8 deviceArea,
                      quint8 caller, quint16 deviceType);

// What the restore writes for a panel type beyond its keys: the state saving (IsSaveStatus, LightingInfo), the
// HVAC page (the device row's options and tmpAirObjInfo), the maximum level and change value.
bool PanelHasStateSaving(quint16 type);
// Whether the restore writes the type's key pages (modes, remarks, targets): all but the voice panels 83 and 274.
bool PanelRestoresKeyPages(quint16 type);
bool PanelHasAirPage(quint16 type);
bool PanelHasLevelAndChange(quint16 type);
// The IR areas of the HVAC page the backup keeps in TmpACarea: eight on the types 86 to 88 and 149, else six.
int PanelAirAreaPieces(quint16 type);
