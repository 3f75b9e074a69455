#pragma once
// The reads and the curtain-mode write of the newer EIB converter (device area 27). The dispatcher takes their
// answers before it routes by device area, through the steps the family registers (zanEibNewOwnCodes): 0x0155
// copied whole into RecBuf, 0x0193's mode kept in EibNewReplyByte, 0x0195 confirming with 0xF8 (0xF5 refuses).
//
// Each sets the expected source to the converter and sends up to 4 times, waiting 2000 ms for its answer. True on
// the answer and while the program closes; false on a refusal (public/99917), after the fourth miss (the bare
// public/99915, which the read or button under way names: "Reading 1-138 ... (Lighting) timed out! ...", without
// caption) and on an error (shown with "(TfrmEibNew.<request>)").
//
// ReadEIBObject: 0x0154 [kind (0 lighting, 1 curtain), zone, entry] or [2, zone, scene, entry]; the answer must echo
// zone and entry (and the scene) and carry every byte the page reads, else the read keeps waiting:
//   lighting and curtain payload [F8, kind, zone, entry, zone, light number, sub-net, device, parameter];
//   scene payload [F8, 2, zone, scene, entry, kind, sub-net, device, parameter 1, parameter 2, run time (2)].
// ReadCurtainMode: 0x0192 [zone] -> 0x0193 [F8, zone, mode]; EibNewCurtainMode() gives the mode.
// ModifyCurtainMode: 0x0194 [zone, mode] -> 0x0195 [F8].

#include <QByteArray>
#include <QString>

struct TDeviceRequestReport;

inline constexpr quint8 EibNewLightingKind = 0;
inline constexpr quint8 EibNewCurtainKind = 1;
inline constexpr quint8 EibNewSceneKind = 2;
inline constexpr quint8 EibNewCurtainControl = 1;
inline constexpr quint8 EibNewSceneControl = 2;

bool ReadEIBObject(quint8 subNetID, quint8 deviceID, quint8 pageKind, quint8 zone, quint8 entryNo, quint8 sceneNo = 0);
// The payload of the last entry read (the bytes above, from the status on).
QByteArray EibNewEntryReply();

bool ReadCurtainMode(quint8 subNetID, quint8 deviceID, quint8 zone);
quint8 EibNewCurtainMode();
bool ModifyCurtainMode(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 mode);

// What a time-out of a request says: named by the read or the button under way (the reads, the curtain mode's write),
// or as the write of an EIB entry (frmMainZanVelmora/99915).
enum class TEibNewTimeOut { Named, EntryWrite };
// How the converter's requests report their end: the time-out text without caption, errors under this window.
TDeviceRequestReport EibNewReport(const QString& request, TEibNewTimeOut timeOut);
