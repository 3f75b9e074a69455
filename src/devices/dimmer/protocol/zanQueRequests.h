#pragma once
// Scene and sequence requests of dimmer and relay modules that several editors and dialogs call.
//
// Each one sets the expected reply source (and the context code where it takes one), then sends up to four
// times, waiting 2000 ms for its reply. The time-out texts are shown under the main window's title; those
// with `showMessage` stay silent unless asked. The program closing during a wait counts as success. An error is
// shown in the error box; the reads then still report success, the writes failure.
//
// Old-layout modules use the 0xF0xx codes; modules of the new layout (device area 7) the 0x10xx codes, or the
// 0x11xx codes for the 512-channel model. "newProtocol" picks the new layout, channelCount 512 the 0x11xx codes.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The free sequence memory of a module: 0xF070 without payload, reply 0xF071. Time-out
// frmMainZanVelmora/00932.
bool ReadSeriesLeftCountRoom(quint8 subNetID, quint8 deviceID, quint16 contextCode);

// Resumes a freed sequence of a zone: 0xF06E [zone, sequence], reply 0xF06F. Time-out frmMainZanVelmora/00936.
bool ResumeSeries(quint8 zone, quint8 sequence, quint8 subNetID, quint8 deviceID, bool showMessage);

// Shows the levels on the module without storing them: one send, no wait. Old layout: 0xF074 with the level
// bytes; new layout: 0x100C (512 channels: 0x1120) in a long frame, the caller's bytes unchanged (their count
// included). The expected source becomes the module, unless another request is waiting. True unless an error
// was shown.
bool PreviewQue(quint8 subNetID, quint8 deviceID, const QByteArray& levels, bool newProtocol, int channelCount);

// Ends the preview: 0xF076 [zone, scene's low byte] (new layout [zone, scene high, scene low]), reply 0xF077;
// the 512-channel model 0x1122, reply 0x1123. Time-out frmMainZanVelmora/00950.
bool EndPreviewQue(quint8 zone, quint16 scene, quint8 subNetID, quint8 deviceID, bool showMessage,
                   bool newProtocol, int channelCount);

// Writes a scene's remark: 0xF026, reply 0xF027. Old layout [zone, scene, 20-byte remark] (22 bytes), new layout
// [zone, scene high, scene low, remark] (23 bytes). Time-out frmMainZanVelmora/00968.
bool ModifyQueRemark(quint8 subNetID, quint8 deviceID, quint8 zone, quint16 scene, const QString& remark,
                     bool newProtocol);

// Writes a scene: its run time and the levels of the zone's channels, one byte a channel row of the zone in
// channel order (the module gives the k-th level to the zone's k-th channel).
// Old layout: 0x0008 [zone, scene's low byte, time (minutes x 60 + seconds, 2 bytes)] + channelCount level
// bytes: the given levels, cut at channelCount or followed by 0 up to it; reply 0x0009.
// New layout: 0x1001 (512 channels: 0x111A, reply 0x111B; otherwise reply 0x0009) in a long frame
// [n (2 bytes) = payload length - 2 = levels + 5, zone, scene (2), time in tenths (minutes x 600 + seconds x 10 +
// tenths, 2)] + the given level bytes, no more. Time-out frmMainZanVelmora/00980.
bool ModifyQueOfZone(quint8 subNetID, quint8 deviceID, int channelCount, quint8 zone, quint16 scene,
                     quint8 minutes, quint8 seconds, const QByteArray& levels, bool newProtocol, quint8 tenths);
