#pragma once
// Decoders of a module's sequences: the status of the zone's sequence places, a sequence's mode and steps, its
// remark, the free places and the zone that holds the sequences. Frames are given from their length byte on:
// the status reply from RecBuf by the page that asked, the others from the reply entry.

#include <QString>
#include <span>
#include <vector>

// A sequence place's status (its bit in the status reply, tblSeries.Status, defSeriesStatus).
inline constexpr quint8 SeriesStatusInUse = 1;
inline constexpr quint8 SeriesStatusReleased = 0;

// Sequence status 0xF068: zone byte 0, b = byte 1 places, their status bits from byte 2, least significant bit
// first (1 in use). By context: 139 (sequence page, for the zone it shows) IsSeriesListed := b and the
// sequences in use handed to the page (TSeriesStatusResult), stored; 140 the add dialog's used and free counts; 142
// and 144 the delete dialog's status of its sequence and whether it is the last place; 143 the free-room
// dialog's answer; 145 the download dialog's places and bits; 148 the scene copy dialog's places; 146 nothing;
// any other context SeqStatusBytes / SeqStatusByte and the store. Shows no error.
void ShowSeriesStatus(std::span<const quint8> frame, quint16 context);
// Status, its text and IsQueCtrl of the zone's sequences 1..bits.size() in tmpSeries, in one transaction.
bool SaveSeriesStatus(quint8 subNetID, quint8 deviceID, quint8 zone, const std::vector<quint8>& bits);

// Free sequence places 0xF071, byte 0: context 138 to the add dialog, 141 to the resume dialog.
void ShowSeriesLeftCountRoom(std::span<const quint8> frame, quint16 context);

// Sequence mode 0x0013: zone, sequence, mode, step count, repeat count in bytes 0..4 (CurFrameDeviceType := the
// sender's type). Outside area 7 the step count is at most 12 on type 15, MaxValue on types 423..437 and 99 on
// the others; a repeat count of 0 reads as public/99829. Context 133 (sequence page, for the zone
// it shows) hands the page a TSeriesModeResult for row CurGridRow and stores; 137 gives mode and
// steps to the step dialog; any other context stores.
void ShowSeries(std::span<const quint8> frame, quint16 context);
// Stores the sequence's mode and steps in tmpSeries, only for the device types that keep sequences
// (CurFrameDeviceType 7, 9, 13, 15, 16, 20, 21, 27, 30, 32, 423..437, 600..602).
void SaveSeriesModeAndSteps(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 sequence, const QString& modeText,
                            const QString& repeatText, int totalSteps, const QString& statusText, quint8 status,
                            quint8 mode);

// Step 0x0015: zone, sequence, step in bytes 0..2; area 7 scene bytes 3-4 (0 above the module's highest
// scene) and interval bytes 5-6, else scene byte 3 (0 above 99) and interval bytes 4-5, in tenths (at most
// 60:00.0; types 423..437 never show 0 seconds). Context 134 hands the sequence page a TSeriesStepResult
// (the scene and the interval of the step's row); any other context stores.
void ShowStep(std::span<const quint8> frame, quint16 context);
void SaveStepOfSeries(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 sequence, quint8 step, int scene,
                      int minutes, int seconds, int tenths);

// Sequence remark 0xF029: zone byte 0, sequence byte 1, remark from byte 2. Context 130 hands the sequence page
// a TSeriesRemarkResult for row CurGridRow (while the editor is open) and stores for types below 423; 131 gives
// the remark to the remark dialog; 180 to the panel's key-function grid; 147 and 183 nothing; any other context stores.
void ShowSeriesRemark(std::span<const quint8> frame, quint16 context);
void SaveSeriesRemark(quint8 subNetID, quint8 deviceID, quint8 zone, quint8 sequence, const QString& remark);

// Reply 0x001D: the zone that holds the sequences of the device (DIndex) gets IsHadSeriesForKorvex 1, its other
// zones 0.
void SetZoneHasSeriesForKorvex(const QString& dIndex, quint8 zone);
