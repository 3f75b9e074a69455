#pragma once
// An audio player's directories: read whole (ReadAudioDir: a counting pass over the blocks, then the data pass),
// decoded into the entry lists of the room family's values (ParseDirEntries: FAT-style 32-byte entries with
// long-name chains) and kept as tmpAudio rows (StoreAudioEntryRow), which the transfers and playlists use to
// find an entry's short name.

#include "devices/room/audio/protocol/zanAudioRecords.h"
#include "devices/room/audio/protocol/zanAudioRequests.h"

#include <QByteArray>
#include <QString>

// Reads every block of the directory at `path` (as ReadAudioDirBlock takes it) into `block`, DirBlockCount
// 1024-byte blocks, counted first by asking block after block while the last entry of a block (its byte 992)
// is in use; a block answered shorter (AudioDirLen bytes) is filled up with end marks. False on the first request
// that fails (each shown by SendAndWaitReply with the prompt) or when a
// directory claims more blocks than its entries can fill (shown as an error under the prompt's caption).
bool ReadAudioDir(const TAudioDevice& device, const QByteArray& path, QByteArray& block,
                  const TAudioPrompt& prompt = {});

// What ParseDirEntries stored and whether a list was full before the block's end.
struct TAudioParseResult {
    int Stored = 0;
    bool EntriesCut = false;   // more entries than a list holds: the rest were left out
    bool FoldersCut = false;   // more folders than the folder cache holds: the rest were not registered
};

// Decodes the entries of `block`. Level 0 appends to AllFilesInfo (RootEntryCount), a level above 0 to the
// entries of SubFolderFiles[folderBlock] (FolderEntryCount). Folders with short names found there are registered
// in the folder cache with the level + 1 (FolderBlockCount). Callers clear the list they fill first.
TAudioParseResult ParseDirEntries(const QByteArray& block, int folderBlock, int level);

// The entry's time ("h-m-s", seconds as two-second steps) and date ("Y-M-D") from their two bytes, low first.
QString AudioEntryTime(quint8 lo, quint8 hi);
QString AudioEntryDate(quint8 lo, quint8 hi);

// Writes the entry's tmpAudio row for the device and level: updated when the device has a row of that level and
// name, else inserted. False when the statement fails.
bool StoreAudioEntryRow(const QString& dIndex, int level, const TAllfilesInfo& entry);
// The short name (FileNameBK) of the device's entry at that level and name; empty when there is none.
QString AudioShortNameOf(const QString& dIndex, int level, const QString& name);
// Empties tmpAudio (closing the window, a refresh of the songs page).
bool ClearAudioRows();
