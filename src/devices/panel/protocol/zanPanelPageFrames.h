#pragma once
// The frames the panel editor's music, basic-settings and radio pages build themselves, each sent to the panel
// with SendAndWaitReply (no extra time, no long frame; a silent panel shows " Time out!", a refusal
// public/99917) and answered through ProcessPanelReply. True when the panel confirmed (or the program closes).

#include <QString>
#include <QtGlobal>
#include <optional>

// ---- Music of the zone panels (86, 87, 149) -------------------------------------------------------------------
// 0x1930 -> 0x1931: RecBuf[0] the switch (1 on), RecBuf[1] the current zone.
bool ReadMusicZoneState(quint8 subNetID, quint8 deviceID);
// 0x1932 [switch, zone] -> 0x1933.
bool ModifyMusicZoneState(quint8 subNetID, quint8 deviceID, quint8 on, quint8 zone);
// 0x1934 [0], 5 ms on the wait clock, 0x1934 [1] -> 0x1935: the two halves of MusicZoneTargets. Stops at the first
// unanswered half.
bool ReadMusicZoneTargets(quint8 subNetID, quint8 deviceID);
// 0x1936 [half, 24 bytes of MusicZoneTargets] for half 0, 5 ms, then half 1 -> 0x1937 each.
bool ModifyMusicZoneTargets(quint8 subNetID, quint8 deviceID);

// ---- Basic settings ------------------------------------------------------------------------------------------
// The voice panels' lamp settings: 0x1919 -> 0x191A into PanelLampBytes; 0x191B [time, level, voice] -> 0x191C
// (a refusal ends it).
bool ReadVoicePanelLamp(quint8 subNetID, quint8 deviceID);
bool ModifyVoicePanelLamp(quint8 subNetID, quint8 deviceID, quint8 time, quint8 level, quint8 voice);
// 0x1926 -> 0x1927: RecBuf[0..1] X, [2..3] Y, high byte first.
bool ReadPanelTestValues(quint8 subNetID, quint8 deviceID);

// ---- Door and hotel panels ----------------------------------------------------------------------------------
// 0xDA73 (+ [key]) -> 0xDA74: a key's close delay into PanelCloseDelayTenths (3056's key 2 asks without a key).
bool ReadDoorPanelCloseDelay(quint8 subNetID, quint8 deviceID, std::optional<quint8> key);

// ---- Radio (274) ----------------------------------------------------------------------------------------------
// Each sets CurRadioChannel to the channel or item the answer must name.
// 0xE140 [channel] -> 0xE141: the frequency text of RadioInfos[channel].
bool ReadRadioFrequency(quint8 subNetID, quint8 deviceID, quint8 channel);
// 0xE144 [channel] -> 0xE145: the name of RadioInfos[channel].
bool ReadRadioName(quint8 subNetID, quint8 deviceID, quint8 channel);
// 0xE142 [channel, f high, f low] -> 0xE143, f in hundredths of a MHz.
bool ModifyRadioFrequency(quint8 subNetID, quint8 deviceID, quint8 channel, quint16 frequency);
// 0xE146 [channel, the trimmed name as 20 bus bytes, never half a character, blank-filled] -> 0xE147.
bool ModifyRadioName(quint8 subNetID, quint8 deviceID, quint8 channel, const QString& name);
// The radio's state items: play state, current channel, volume.
enum class TRadioItem : quint8 { PlayState = 1, Channel = 2, Volume = 3 };
// 0x2100 [item, 1] -> 0x2101 [item, play state, channel or volume] into RecBuf.
bool ReadRadioState(quint8 subNetID, quint8 deviceID, TRadioItem item);
// 0x2102 [item, a, b] -> 0x2103: [1, 1, 1] play, [1, 0, 0] stop, [2, 1, channel], [3, 1, volume].
bool SendRadioControl(quint8 subNetID, quint8 deviceID, TRadioItem item, quint8 a, quint8 b);

// The frequency word as the page shows it ("101.5": a tenth, cut) and a typed text back ("101.5" -> 10150; no
// point: a whole number of MHz). Nothing for a text that is not a number with at most one digit after the point.
QString RadioFrequencyText(quint16 frequency);
std::optional<quint16> RadioFrequencyOfText(const QString& text);
