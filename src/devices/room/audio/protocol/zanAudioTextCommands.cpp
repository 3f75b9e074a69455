/*
 * Builds the player's command texts without sending them; commands for a source share one head,
 * and no line end is added here.
 */
#include "devices/room/audio/protocol/zanAudioTextCommands.h"

#include <algorithm>

namespace {

QString SourceHead(TAudioSource source)
{
    // The enumerator's value goes on the wire, so Radio gives "*S5" and renumbering TAudioSource
    // would change the commands.
    return QStringLiteral("*S%1").arg(int(source));
}

} // namespace

QString AudioPlayCommand(TAudioSource source, int list, int song)
{
    return SourceHead(source) + QStringLiteral("LIST%1,SONG%2").arg(list).arg(song);
}

QString RadioPlayCommand(int station)
{
    return AudioPlayCommand(TAudioSource::Radio, station, 0);
}

QString AudioStopCommand(TAudioSource source)
{
    return SourceHead(source) + QStringLiteral("STOP");
}

QString AudioVolumeCommand(int zone, int volume)
{
    // Only the volume is clamped: 95 becomes VOL79, -3 becomes VOL0.
    return QStringLiteral("*Z%1VOL%2").arg(zone).arg(std::clamp(volume, 0, 79));
}

QString AudioUpdateListCommand(TAudioSource source)
{
    return SourceHead(source) + QStringLiteral("UPDATELIST");
}
