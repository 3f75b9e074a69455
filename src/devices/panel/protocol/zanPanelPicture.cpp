#include "devices/panel/protocol/zanPanelPicture.h"

#include "comm/zanFrame.h"
#include "devices/panel/protocol/zanPanelRequest.h"

#include <QColor>

namespace {

constexpr quint8 PicturePacketMark = 3;

bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

} // namespace

quint16 PanelPicOp(quint16 deviceType)
{
    switch (deviceType) {
    case 75: case 77: case 79: case 82: case 84: case 86: case 87: case 88: case 149: case 604: case 605:
        return 0xE11E;
    default:
        return 0xE118;
    }
}

bool DownloadPanelPic(quint8 subNetID, quint8 deviceID, const QByteArray& packet, quint16 deviceType)
{
    return RunPanelRequest({.SubNetID = subNetID,
                            .DeviceID = deviceID,
                            .Op = PanelPicOp(deviceType),
                            .Payload = packet,
                            .Name = QStringLiteral("DownloadPic")});
}

QByteArray PanelPictureBits(const QImage& image)
{
    const int rowBytes = (image.width() + 7) / 8;
    QByteArray bits(rowBytes * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsDark(image.pixel(x, y)))
                bits[y * rowBytes + x / 8] = char(quint8(bits[y * rowBytes + x / 8]) | (1 << (x % 8)));
    return bits;
}

std::optional<std::vector<QByteArray>> PanelPicturePackets(const QImage& image, quint8 pictureNo)
{
    const qint64 pictureBytes = qint64(image.height()) * image.width() / 8;
    const qint64 packets = pictureBytes / PanelPicturePacketBytes;
    if (pictureBytes > PanelPictureBytes || packets < 1)
        return std::nullopt;
    const QByteArray bits = PanelPictureBits(image).leftJustified(PanelPictureBytes, '\0', true);
    std::vector<QByteArray> result;
    for (int p = 0; p < packets; ++p) {
        const QByteArray header = BytesOf({PicturePacketMark, pictureNo, quint8(p)});
        result.push_back(header + bits.mid(p * PanelPicturePacketBytes, PanelPicturePacketBytes));
    }
    return result;
}

bool DownloadPanelPicture(quint8 subNetID, quint8 deviceID, const QImage& image, quint8 pictureNo,
                          quint16 deviceType)
{
    const auto packets = PanelPicturePackets(image, pictureNo);
    if (!packets)
        return false;
    for (const QByteArray& packet : *packets)
        if (!DownloadPanelPic(subNetID, deviceID, packet, deviceType))
            return false;
    return true;
}
