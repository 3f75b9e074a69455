#pragma once
// Simulated audio players (device area 28): the 901 and the network player 902. Each keeps a small FAT-style
// image (zanSimAudioImage.h) and answers every request of the audio window from it: directory blocks (a 902's
// paths in short names with 5C 00 between them, a 901's in texts), song and playlist files opened and read in
// blocks, uploads driven by the player's own acknowledgements (the 902 asks for each block; the 901 takes the
// header alone), new folders, deletes, attributes, playlist files and indexes, speech, function bits, settings,
// FTP items, radio stations and the text commands, whose list updates end with a 0x192F report (byte 20 = 50).

#include "tools/busim/sim/zanSimBus.h"

#include <vector>

const std::vector<quint16>& SimAudioTypes();

// Registers the kinds above with the simulator (RegisterSimDeviceKind), once.
void RegisterSimAudioKinds();

// Gives the player its demo image, stations, functions and settings.
void PresetSimAudio(TSimDevice& device);

// What a player keeps, for tests: the last text command, the last speech text, the function bits, a setting's
// four values, an FTP item's 32 bytes, a station's frequency × 10 and UTF-16 name bytes.
QByteArray SimAudioLastCommand(const TSimDevice& device);
QByteArray SimAudioSpeech(const TSimDevice& device);
quint8 SimAudioFunctions(const TSimDevice& device);
QByteArray SimAudioSetting(const TSimDevice& device, quint8 kind);
QByteArray SimAudioFTPItem(const TSimDevice& device, quint8 item);
QByteArray SimAudioStation(const TSimDevice& device, quint8 station);

// The demo installation's players: "Lounge music" (902) at 1/95 and "Hall music" (901) at 1/96.
void AddSimDemoAudio(TSimBus& bus);
