/*
 * Turns a player's type into the switches for its pages and list commands; nullopt differs from a
 * layout of all false, as it means no change.
 */
#include "devices/room/audio/pages/unitTuvradioLayout.h"

#include "devices/room/audio/protocol/zanAudioRequests.h"

std::optional<TAudioLayout> AudioLayoutOf(quint16 deviceType)
{
    switch (deviceType) {
    case AudioPlayer901:
        return TAudioLayout{.RadioPage = false, .SpeechPage = false, .ListEditing = true, .ListRebuilding = false};
    case AudioPlayer902:
        return TAudioLayout{.RadioPage = true, .SpeechPage = true, .ListEditing = false, .ListRebuilding = true};
    default:
        return std::nullopt;
    }
}
