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

// A room configuration file in the INI form with one lamp and no scenes.
QByteArray SimSampleRoom(int lampX, int lampY)
{
    return QByteArray("[AllCount]\r\nLampCount=1\r\nCurtainCount=0\r\nACCount=0\r\nTelecontrolCount=0\r\n"
                      "SceneCount=0\r\n[Lamp1]\r\nPointX=")
           + QByteArray::number(lampX) + "\r\nPointY=" + QByteArray::number(lampY)
           + "\r\nSubNetID=1\r\nDeviceID=2\r\nLoopOrder=1\r\nLight=100\r\nStartTime=0\r\nCloseTime=0\r\n"
             "Remark=Lamp\r\nRemarkShow=0\r\nIconID=1\r\n";
}

} // namespace

void TSimTouchScreen::LoadSamples()
{
    SetRoomList(QByteArrayLiteral("1,Lobby|2,Office|"));
    SetRoom(QStringLiteral("Lobby"), SimSampleRoom(30, 40), SimSampleJpeg());
    SetRoom(QStringLiteral("Office"), SimSampleRoom(120, 80), SimSampleBitmap());
    SetIconList(QByteArrayLiteral("1,LampOn.bmp,LampOff.bmp,1\r\n"));
    SetIconPicture(QStringLiteral("LampOn.bmp"), SimSampleBitmap());
    SetIconPicture(QStringLiteral("LampOff.bmp"), SimSampleBitmap());
    Standalone().LoadSamples({{QStringLiteral("001.jpg"), SimSampleJpeg()}, {QStringLiteral("01.jpg"), SimSampleJpeg()}});
}
