#pragma once
// Decoders of a module's scenes: the channel levels and run time of a scene, and its remark. Both arrive through
// the reply entry, which hands them over only for the zone and scene the pending read asked for
// (QueReqZoneNo, QueReqQueNo); frames are given from their length byte on.

#include <QString>
#include <span>

// Scene levels 0x0001 / 0x10FF / 0x1119. Layout by the sender's area: area 7 with 0x10FF zone byte 0, scene
// bytes 1-2, run time bytes 3-4 in tenths; area 7 otherwise (a long frame) zone byte 2, scene bytes 3-4, run
// time bytes 5-6, levels from byte 7; area 23 zone byte 0, scene byte 1, the fade time index in byte 3 (kept as
// the seconds, shown as its text); any other area zone byte 0, scene byte 1, run time bytes 2-3 in seconds,
// levels from byte 4. Run times above 60:00.0 become 60:00.0. By context: 89 (DMX level dialog open) and 99
// (editor and scene-level dialog open) store the levels in tmpQueBright and tmpEditQueBright; 93 (scene page)
// hands the run time to the scene page as TSceneRunTimeResult for the row that lists the scene (SceneRowOf) and
// stores it in tmpQue, with the levels outside area 7; 94 stores the levels; 310 stores the run time and then
// the levels; any other context stores nothing. False when the scene is not the pending one or its row on the
// scene page is not there, so that the read goes on waiting.
bool ShowQueLight(std::span<const quint8> frame, quint16 context);
// Stores the levels of the zone's channels (tmpChns) for the scene in tmpQueBright (and tmpEditQueBright with
// `alsoEdit`), in one transaction: scene 0 is all 0; byte ch + 6 on area-7 frames, ch + 3 on the others; the
// hotel module's relays 3..6 keep 0 or 100 and its curtain 9 0..2; above 100 is 100 unless Is512. False when
// the frame does not carry a level or a statement failed.
bool SaveQueBright(quint8 subNetID, quint8 deviceID, quint8 zone, quint16 scene, std::span<const quint8> frame,
                   bool alsoEdit, bool area7, bool is512);

// Scene remark 0xF025: zone byte 0, scene bytes 1-2 and the remark from byte 3 on area 7, else scene byte 1 and
// the remark from byte 2. Only for the pending scene. By context: 90 the scene page, for the row that lists the
// scene (SceneRowOf); 91 the sequence page's step grid, row CurGridRow (both TSceneRemarkResult); 179 the panel's
// key-function grid; 182 the key function dialog's scene remark; stored in tmpQue where shown, and always for
// other contexts.
void ShowQueRemark(std::span<const quint8> frame, quint16 context);
// Remark, IsHadUpdatedQueName and IsQueCtrl of the scene's tmpQue row (inserted when missing).
void SaveQueRemark(quint8 subNetID, quint8 deviceID, quint8 zone, quint16 scene, const QString& remark);
