#pragma once
// The songs page's two trees as data: the root of a player's file system split into the file tree and the
// playlist roots ("MEDIAPLS", "FTP_PLS", any case), a folder's children when its node is expanded, and the
// detail line of a folder, each entry also kept as its tmpAudio row. The window turns the nodes into tree items.

#include "devices/room/audio/protocol/zanAudioRequests.h"

#include <QString>
#include <QStringList>
#include <vector>

// Tree images: folder, song, playlist root, other file.
enum TAudioTreeImage { AudioFolderImage = 0, AudioSongImage = 1, AudioPlaylistRootImage = 3, AudioOtherFileImage = 52 };
// The playlist tree shows a list by its slot: the special list (slot 0) this image, slot n image n + 3.
constexpr int AudioSpecialListImage = 2;

struct TAudioTreeNode {
    QString Text;
    int Image = AudioFolderImage;
    bool Expandable = false;   // a folder: it gets a dummy child until it is expanded
};

struct TAudioRootListing {
    std::vector<TAudioTreeNode> Files;       // the file tree's root nodes
    std::vector<TAudioTreeNode> Playlists;   // the playlist tree's root nodes
};

struct TAudioFolderListing {
    std::vector<TAudioTreeNode> Children;
    int Count = 0;            // entries listed (folders included)
    quint64 TotalBytes = 0;   // their lengths summed
};

// The path of a folder as the player's type asks for it, from the texts of the folder's node and its ancestors
// (root first): a 901 joins the texts with "\"; a 902 joins the short names tmpAudio keeps for them (level by
// level), each padded to even length, with 5C 00. Throws EZanError when a 902 folder has no row.
QByteArray AudioFolderPath(const TAudioDevice& device, const QString& dIndex, const QStringList& folders);

// Reads the root directory (RootEntryCount, AllFilesInfo; the folder cache emptied), splits it into the two
// trees and writes the entries' tmpAudio rows at level 1. False when a read or a row fails (the read's message
// shown, the listing as far as it came); lists cut at their limits are reported once.
bool ReadAudioRoot(const TAudioDevice& device, const QString& dIndex, TAudioRootListing& out,
                   const TAudioPrompt& prompt = {});

// Reads the folder whose node and ancestors have the texts `folders` (root first; the node's tree level is
// folders.size() - 1) into block 0 of the folder cache and lists its children, writing their tmpAudio rows at
// their tree level + 1. On a 901 a folder text of more than 12 bytes is refused with a message before anything
// is sent. False on a refusal, a failed read or a failed row.
bool ExpandAudioFolder(const TAudioDevice& device, const QString& dIndex, const QStringList& folders,
                       TAudioFolderListing& out, const TAudioPrompt& prompt = {});

// "SONGS   2(Songs)   0.0MB(5,048 bytes)": the folder's text, its count and total.
QString AudioFolderDetail(const QString& folder, const TAudioFolderListing& listing);
// 5048 -> "5,048": thousands grouped with commas, whatever the user's locale.
QString GroupedThousands(quint64 value);
