#pragma once
// The stores of a panel's key settings in tmpKey: key modes with their related keys (0xE009, which the caller
// reads with ReadPanelKeyMode and passes on from RecBuf), mutex flags or groups (0xE321) and the close delay of
// a key (0xE115). The row of a key is found by its device (tmpDevice, by address and device type), its key and,
// on wireless receivers (device area 22), its remote index.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

constexpr quint16 PanelKeyModeContext = 173;      // into the panel editor
constexpr quint16 CopyKeyModeContext = 174;       // written on to the copy dialog's device
constexpr quint16 DeviceVersionContext = 350;     // the version read leaves its text in ReplyText

// Type 604, and type 79 whose version text ends in a date before "09/28" (an empty text counts as earlier), carry
// mode 15 as 8 on the bus, both ways; their lists never offer mode 8.
bool IsOldKeyModeFirmware(const QString& versionText);
// Whether the panel carries mode 15 as 8: type 79 reads its version (context 350) for it, nothing when that read
// failed; every other type answers at once.
std::optional<bool> PanelCarriesMode15As8(quint16 deviceType, quint8 subNetID, quint8 deviceID);
// The key mode those panels carry as 8.
inline constexpr quint8 KeyMode15 = 15;
quint8 KeyModeToWire(quint8 mode, bool carries15As8);     // 15 -> 8
quint8 KeyModeFromWire(quint8 mode, bool carries15As8);   // 8 -> 15

// The key count a key-mode reply carries: 50 for type 285, 16 with the pagination capability, else the type's
// MaxValue.
int PanelKeyModeCount(quint16 deviceType);

// The KeyModeID of keys 1..keyCount of the panel's tmpKey rows of one remote index (0 on wired panels), in key
// order; nothing when a key of them has no mode read yet (a write of the list would change that key).
std::optional<std::vector<quint8>> PanelKeyModeListOf(const QString& dIndex, quint8 remoteIndex, int keyCount);

// Decodes a key-mode reply (a frame from its length byte on) and stores it with SaveKeyModeAndRelation. A mode
// above 103 becomes 0; on type 604, and on type 79 whose version (read once per reply) ends below "09/28",
// mode 8 becomes 15. Relations (key-relation capability only) above the type's MaxValue become 0; relation
// bytes the reply does not carry are 0. Context 174 writes the modes to the copy dialog's device, contexts 191
// and 192 hand them to the test window. Nothing happens for a device that is not listed or a reply too short
// for its modes.
void SaveKeyModesFromReply(const QByteArray& frame, quint16 contextCode);

// Writes mode i and relation i of keys 1..n into tmpKey (KeyModeID, the mode's note in the current language,
// IsHadUpdatedMode, RelationKey), inserting missing rows, in one transaction. A mode without a note becomes 0.
// False when a statement failed (nothing is kept then).
bool SaveKeyModeAndRelation(const QString& dIndex, const std::vector<quint8>& modes,
                            const std::vector<quint8>& relations, quint8 remoteIndex, bool isWireless);

// 0xE321: wireless receivers keep the group (0..8) of keys 1..16 from payload[1..16] with the remote index of
// payload[17]; type 64 the flag (0/1) of keys 1..6 from payload[0..5]; other panels the flags of keys 1..16.
// Wired panels' rows are updated only. In one transaction. False only for a frame too short for it.
bool SaveKeyMutex(const QByteArray& frame, quint16 contextCode);

// 0xE115 [status, key − 1, seconds high, low]: with 0xF8 and a listed device, the delay (at most 3599 s above
// an hour) into CloseDelayMinute/CloseDelaySecond of the key's row. True when the update ran.
bool SaveKeyCloseDelay(const QByteArray& frame, quint16 contextCode);
