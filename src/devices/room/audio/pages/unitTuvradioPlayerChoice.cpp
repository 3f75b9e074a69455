/*
 * Reads a list text into address and model, then hands the player to the host. ChooseListedPlayer
 * stops before it touches the host when ListedPlayer finds no valid address, so the window keeps
 * its former player.
 */
#include "devices/room/audio/pages/unitTuvradioPlayerChoice.h"

#include "foundation/text/zanConvert.h"
#include "ui/deviceviews/zanDeviceTables.h"

#include <QStringList>

std::optional<TListedPlayer> ListedPlayer(const QString& text)
{
    const QStringList fields = text.split(QLatin1Char('-'));
    if (fields.size() < 3)
        return std::nullopt;
    const std::optional<int> subNetID = TextToInt(fields[0].trimmed());
    const std::optional<int> deviceID = TextToInt(fields[1].trimmed());
    // Checked before the narrowing to quint8 below, where 256 would wrap to 0.
    if (!subNetID || !deviceID || *subNetID < 0 || *subNetID > 255 || *deviceID < 0 || *deviceID > 255)
        return std::nullopt;
    // A model may hold dashes itself: "1-20-AB-902" gives 1, 20 and "AB-902".
    return TListedPlayer{quint8(*subNetID), quint8(*deviceID), fields.mid(2).join(QLatin1Char('-'))};
}

std::optional<TAudioDevice> ChooseListedPlayer(ITuvradioHost& host, const QString& text)
{
    const std::optional<TListedPlayer> player = ListedPlayer(text.trimmed());
    if (!player)
        return std::nullopt;
    const quint16 type = GetDeviceTypeFrmModel(player->Model, player->SubNetID, player->DeviceID, true);
    host.TakeDevice(text.trimmed(), player->SubNetID, player->DeviceID, type);
    host.ShowChosenPlayer(type);
    return TAudioDevice{player->SubNetID, player->DeviceID, type};
}
