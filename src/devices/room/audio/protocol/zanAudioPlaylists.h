#pragma once
// An audio player's playlists as data: the list index (0x0216) decoded into the slot table and the names the
// playlist tree shows, and the list files decoded into the songs the content list shows: a device list of
// "MEDIAPLS" (128-byte records behind a MEDIA-PLS header, read through 0x0210) and a 902's FTP list of "FTP_PLS"
// (128-byte records with UTF-16 names, read through 0x020A).

#include "devices/room/audio/protocol/zanAudioRequests.h"

#include <QString>
#include <array>
#include <span>
#include <vector>

constexpr int AudioListSlots = 48;
constexpr quint8 AudioDeviceListKind = 1;
constexpr quint8 AudioFTPListKind = 2;
// A record of a list file, a device list's or an FTP list's.
constexpr int ListRecordBytes = 128;

// One entry of the slot table: Used 1 when it holds a list, the slot the player reported, the name shown.
// The audio players' playlist slot table (the records moved here from the foundation's record types).
struct TPlistNames {
    quint8 Used = 0;
    quint8 Slot = 0;
    QString Name;
};
struct TarayPListNo {
    quint8 Count = 0;
    std::array<TPlistNames, AudioListSlots> Lists{};
};

// A song of a list, as the content list shows it: number, name (without ".mp3"), extension, length, cluster.
struct TAudioListSong {
    int Number = 0;
    QString Name;
    QString Extension;
    quint32 Length = 0;
    QString Cluster;
};

// The lists of an index answer (`index` as the reply leaves it in RecBuf: the count, a page count, then
// 21-byte records): each record's base name shown as the name tmpAudio keeps for its short name (kind 1: at
// level 1 with ".pls" behind; kind 2: at level 2), else the base name (kind 1 with ".pls"). An empty name ends
// the records. False when the player reports more lists than the slot table holds (nothing is taken).
bool TakePlaylistIndex(std::span<const quint8> index, quint8 kind, const QString& dIndex, TarayPListNo& lists);

// The songs of one block of a device list (its two length bytes in front, records from byte 2); in block 0 the
// header record is skipped. Records past the block's bytes are not read.
std::vector<TAudioListSong> ParseMediaPlaylist(std::span<const quint8> block, bool firstBlock);
// The songs of `records` records of block `blockNo` of an FTP list (records from byte 0; record 0 of block 0
// skipped).
std::vector<TAudioListSong> ParseFTPPlaylist(std::span<const quint8> block, int records, int blockNo);

// Reads the index of the kind (AudioPlaylistIndex) into the slot table. False when the read failed or the
// index did not fit (said by a message).
bool ReadPlaylistIndex(const TAudioDevice& device, quint8 kind, const QString& dIndex, TarayPListNo& lists,
                       const TAudioPrompt& prompt = {});
// Reads the device list `listName` ("PARTY.pls") of "MEDIAPLS": opened, then block after block. An empty list
// gives true with no songs.
bool ReadMediaPlaylist(const TAudioDevice& device, const QString& dIndex, const QString& listName,
                       std::vector<TAudioListSong>& songs, const TAudioPrompt& prompt = {});
// Reads the FTP list `listName` of "FTP_PLS" by its short name kept at level 2.
bool ReadFTPPlaylist(const TAudioDevice& device, const QString& dIndex, const QString& listName,
                     std::vector<TAudioListSong>& songs, const TAudioPrompt& prompt = {});
