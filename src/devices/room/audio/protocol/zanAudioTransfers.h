#pragma once
// Songs moved between the PC and an audio player, and items deleted on it: the item paths built from the short
// names tmpAudio keeps, a song saved into a PC file block by block (never a partial file: the file is written
// whole or not at all, zanWholeFile.h, and takes its name once every block came), a 902 upload driven by the
// player's acknowledgements, each block read from the song's file when the player asks for it, and deletes.

#include "devices/room/audio/protocol/zanAudioRequests.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QFile;

// A song name a player's field takes: at most 12 bytes on a 901 (its only name) and for a 902's short form.
inline constexpr int AudioFileNameBytes = 12;

// The short-name path of the item whose node and ancestors have the texts `texts` (root first): each level's
// FileNameBK (a song's with the extension of its text in lower case), padded to even length, joined by 5C 00;
// `trailing` puts a separator after the last name too. Throws EZanError for a level tmpAudio has no row of.
QByteArray AudioShortPath(const QString& dIndex, const QStringList& texts, bool trailing);

// Reads the song at `texts` (a 902 by its short-name path, a 901 by its texts) and writes it to `fileName`,
// replacing the file only once the whole song came. `progress` gets the block number after each block. A file that
// cannot be written fails it, with why (other/06100, or other/06120 for a file the program has in use, told before
// the player is asked) in *writeError. Throws EZanError (as AudioShortPath) for a 902
// item whose short name tmpAudio does not keep.
enum class TAudioDownload { Done, Failed, Empty };
TAudioDownload DownloadAudioSong(const TAudioDevice& device, const QString& dIndex, const QStringList& texts,
                                 const QString& fileName, const std::function<void(int)>& progress = {},
                                 const TAudioPrompt& prompt = {}, QString* writeError = nullptr);

// Deletes the item at `texts` on the player (0x0204 with its short-name path).
bool DeleteAudioTreeItem(const TAudioDevice& device, const QString& dIndex, const QStringList& texts,
                         const TAudioPrompt& prompt = {});

// Uploads the opened file `song` as `fileName` into the folder at `folderTexts` (empty for the root) of a 902: the
// header (its size in 4 bytes; a name above 12 bytes as UTF-16 with the short name the player will give it), then
// the blocks the player asks for, each read from the file at the offset asked for, until it asks for none or has
// the whole file. A block asked for past the file's end ends the upload as failed. `progress` gets the number of
// blocks sent. False when the player did not acknowledge (10 s) or refused, or the file is longer than the header
// can tell; a block that cannot be read throws EZanError naming the file (other/00481).
bool UploadAudioSong902(const TAudioDevice& device, const QString& dIndex, const QStringList& folderTexts,
                        const QString& fileName, QFile& song, const std::function<void(int)>& progress = {});
