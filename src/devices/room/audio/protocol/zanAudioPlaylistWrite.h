#pragma once
// A 901's device lists written and deleted: the list file (a MEDIA-PLS header record and one 128-byte record per
// song) sent through 0x0212 after its announcement, the slot a new list takes, and the list index (0x0216)
// written again after every save or delete. A song dragged from the file tree becomes a list song through the
// length and cluster tmpAudio keeps for it.

#include "devices/room/audio/protocol/zanAudioPlaylists.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// A list file keeps its song count in 8 bits of the save's announcement and a song's long name in 27 UTF-16 code
// units of its record.
constexpr int MaxListSongs = 255;
constexpr int MaxListLongNameUnits = 27;
// A list's base name takes at most 8 bytes of its index record.
constexpr int PlaylistIndexBaseBytes = 8;

// The text before the first "." of a file or list name ("Evening.pls" -> "Evening").
QString ListBaseName(const QString& name);
// Whether the song's base name fits its record (at most 8 bus bytes, or at most 27 UTF-16 code units).
bool FitsListRecord(const QString& baseName);

// The list file: 128 × (songs + 1) bytes. The songs must fit (count and names); numbered 1.. in their order.
QByteArray MediaPlaylistFile(quint8 slot, const std::vector<TAudioListSong>& songs);

// The slot a list saved under `name` takes: 0 for the special list, the slot it already holds when the table
// has the name, else the first slot 1 to 47 that no used entry holds (0 when none is free).
quint8 ChooseListSlot(const TarayPListNo& lists, const QString& name, bool hasSpecialList,
                      const QString& specialListName);
// The 21-byte index records of the used entries in position order (base name, "pls", the entry's slot).
QByteArray PlaylistIndexRecords(const TarayPListNo& lists, quint8* usedCount);

// A song of the file tree at tree level `treeLevel` (0 for the root) as a list song numbered `number`: name and
// extension from its text, length and cluster from its tmpAudio row. None when tmpAudio has no such song.
std::optional<TAudioListSong> DraggedListSong(const QString& dIndex, const QString& text, int treeLevel, int number);

// Saves the list `name` ("Evening.pls") with its songs: announced, sent in frames of at most 1024 file bytes,
// taken into the slot table and the index written. False (said by a message) when a step failed; the slot table
// then is as it was when the file failed, and holds the list when only the index failed.
bool SaveMediaPlaylist(const TAudioDevice& device, const QString& name, const std::vector<TAudioListSong>& songs,
                       quint8 slot, TarayPListNo& lists, const TAudioPrompt& prompt = {});
// Deletes the list file `name` of "MEDIAPLS", takes it out of the slot table and writes the index again.
bool DeleteMediaPlaylist(const TAudioDevice& device, const QString& name, TarayPListNo& lists,
                         const TAudioPrompt& prompt = {});
