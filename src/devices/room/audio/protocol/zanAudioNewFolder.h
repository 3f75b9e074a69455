#pragma once
// A new folder in the root of a player: the name checked against the file tree, and the folder request with the
// short name of the player's directory (and the long name where the short one cannot hold it).

#include "devices/room/audio/protocol/zanAudioRequests.h"

#include <QString>
#include <QStringList>

// The bytes a short name holds: a name that fits goes without a long name.
inline constexpr int AudioShortFolderBytes = 8;

// False for an empty name, a name holding a path separator (it would name another folder) and a name that a text
// of the file tree has already (any case).
bool IsAudioFolderNameFree(const QString& name, const QStringList& treeTexts);

// Creates the folder `name` in the root: a name of at most 8 bus bytes as the short name alone, a longer one as
// the long name with `shortName` for the directory.
bool CreateAudioRootFolder(const TAudioDevice& device, const QString& name, const QString& shortName,
                           const TAudioPrompt& prompt = {});
