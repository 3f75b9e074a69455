#pragma once
// A player as the pages' lists name it ("sub-net-device-model"), and the choice of one on a page: the player
// becomes the window's (with its type), so that the other pages follow it.

#include "devices/room/audio/pages/unitTuvradioHost.h"
#include "devices/room/audio/protocol/zanAudioRequests.h"

#include <QString>
#include <optional>

struct TListedPlayer {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString Model;
};

// None for an empty text or one whose address fields are not numbers of 0..255.
std::optional<TListedPlayer> ListedPlayer(const QString& text);
// The listed player made the window's, with its caption and the pages of its type (a page it lacks left for the
// basic page); none when the text names none.
std::optional<TAudioDevice> ChooseListedPlayer(ITuvradioHost& host, const QString& text);
