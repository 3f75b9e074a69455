// The sample contents of the simulated touch screen for the demo: two rooms, each with a small configuration
// file and picture, and an icon list with the pictures it names.

#include "tools/busim/sim/zanSimTouchScreen.h"

namespace {

// The smallest bitmap and JPEG starts: enough for the download to tell the two kinds apart.
QByteArray SimSampleBitmap()
{
    return QByteArray("BM") + QByteArray(60, '\0');
}

QByteArray SimSampleJpeg()
{
    return QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffd9");
}

QByteArray SimSampleRoom(const char* name, const char* picture)
{
    return QByteArray("[Room]\r\nName=") + name + "\r\nPicture=" + picture + "\r\nObjectCount=0\r\n";
}

} // namespace

void TSimTouchScreen::LoadSamples()
{
    SetRoomList(QByteArrayLiteral("1,Lobby|2,Office|"));
    SetRoom(QStringLiteral("Lobby"), SimSampleRoom("Lobby", "Lobby.jpg"), SimSampleJpeg());
    SetRoom(QStringLiteral("Office"), SimSampleRoom("Office", "Office.bmp"), SimSampleBitmap());
    SetIconList(QByteArrayLiteral("1,LampOn.bmp,LampOff.bmp,1\r\n"));
    SetIconPicture(QStringLiteral("LampOn.bmp"), SimSampleBitmap());
    SetIconPicture(QStringLiteral("LampOff.bmp"), SimSampleBitmap());
}
