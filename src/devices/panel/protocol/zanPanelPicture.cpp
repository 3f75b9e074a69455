/*
 * Turns pictures into one-bit rows, cuts the rows into packets with a short header and sends
 * packets one at a time, each after the last was acknowledged. Pictures for the panel's picture
 * memory go through PanelPictureBits and PanelPicturePackets, and DownloadPanelPicture sends the
 * result. Key pictures are only built here and returned to the caller, in a bit order and polarity
 * that depend on the panel type. The key picture builders do not check sizes themselves, so the
 * matching fit function has to be asked first.
 */
#include "devices/panel/protocol/zanPanelPicture.h"

#include "comm/frames/zanFrame.h"
#include "devices/panel/protocol/zanPanelRequest.h"

#include "foundation/program/zanFileBounds.h"
#include "foundation/text/zanConvert.h"
#include "ui/deviceviews/zanPictureFiles.h"

#include <QColor>

#include <algorithm>

namespace {

constexpr quint8 PicturePacketMark = 3;

// The one threshold for all layouts: grey 127 is dark, 128 is light.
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

bool DownloadPanelPic(quint8 subNetID, quint8 deviceID, const QByteArray& packet, quint16 deviceType,
                      TPicRefusal refusal)
{
    TPanelRequest request{.SubNetID = subNetID,
                          .DeviceID = deviceID,
                          .Op = PanelPicOp(deviceType),
                          .Payload = packet,
                          .Name = QStringLiteral("DownloadPic")};
    if (refusal == TPicRefusal::EndsAtOnce) {
        // The acknowledgement is released whatever it says: a refusal in its first byte must end the upload.
        request.Variant = TPanelRequestVariant::ReadWithRefusal;
        request.RefusalEcho = QByteArray();
    }
    return RunPanelRequest(request);
}

QByteArray PanelPictureBits(const QImage& image)
{
    // Each row starts on a new byte, so the width is rounded up: 10 pixels take 2 bytes, and pixel
    // 9 lands in byte 1, bit 1.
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
    return PanelPicturePackets(image, PicturePacketMark, pictureNo);
}

std::optional<std::vector<QByteArray>> PanelPicturePackets(const QImage& image, quint8 kind, quint8 number)
{
    // Computed in 64 bits so that a huge picture cannot overflow and slip under the limit. A 160 ×
    // 64 picture gives exactly 1280 bytes and 80 packets, the most that is accepted, so the packet
    // number fits its byte. A null image gives 0 packets and is refused.
    const qint64 pictureBytes = qint64(image.height()) * image.width() / 8;
    const qint64 packets = pictureBytes / PanelPicturePacketBytes;
    if (pictureBytes > PanelPictureBytes || packets < 1)
        return std::nullopt;
    // Padded with zeros, or cut, to the full picture memory, so that the 16 bytes taken for a
    // packet are there to take.
    const QByteArray bits = PanelPictureBits(image).leftJustified(PanelPictureBytes, '\0', true);
    std::vector<QByteArray> result;
    for (int p = 0; p < packets; ++p) {
        const QByteArray header = BytesOf({kind, number, quint8(p)});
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
    // Packets go out with refusals not watched, the default of DownloadPanelPic. A false from here
    // can mean that the panel already took the packets before the failed one.
    for (const QByteArray& packet : *packets)
        if (!DownloadPanelPic(subNetID, deviceID, packet, deviceType))
            return false;
    return true;
}

// ---- Key pictures of panel screens ----------------------------------------------------------------------------

namespace {

// One row of dark = 1 bits, the leftmost pixel in bit 7, `bytes` long (pixels beyond the picture are 0).
QByteArray DarkRowMsbFirst(const QImage& image, int y, int bytes)
{
    QByteArray row(bytes, '\0');
    // Pixels beyond the row's bytes are left out, which keeps the index below inside the row when
    // the picture is too wide.
    const int width = std::min(image.width(), bytes * 8);
    for (int x = 0; x < width; ++x)
        if (IsDark(image.pixel(x, y)))
            row[x / 8] = char(quint8(row[x / 8]) | (0x80 >> (x % 8)));
    return row;
}

// The 64-column form: light = 1 in the panel's buffer (so what the picture does not fill is 0), sent inverted.
QByteArray LightRowMsbFirst(const QImage& image, int y, int bytes)
{
    QByteArray row = DarkRowMsbFirst(image, y, bytes);
    const int filled = std::min(image.width(), bytes * 8);
    // Flips only the columns the picture covers. Four pixels dark, light, light, dark give 0x90 as
    // a dark row and 0x60 after the flip; the four unused bits stay 0. Inverted on sending, this
    // becomes 0x9F: dark pixels and unused columns are 1.
    for (int x = 0; x < filled; ++x)
        row[x / 8] = char(quint8(row[x / 8]) ^ (0x80 >> (x % 8)));
    return row;
}

QByteArray Inverted(QByteArray bytes)
{
    for (char& byte : bytes)
        byte = char(~quint8(byte));
    return bytes;
}

} // namespace

bool IsEightyColumnPanel(quint16 deviceType)
{
    // Type 74 is in this list but not in PanelPicOp's, so its pictures are 80 wide while its
    // packets use 0xE118. The two lists cannot be merged.
    switch (deviceType) {
    case 74: case 75: case 77: case 79: case 82: case 84: case 86: case 87: case 88: case 149: case 604: case 605:
        return true;
    default:
        return false;
    }
}

int KeyPictureWidth(quint16 deviceType)
{
    return IsEightyColumnPanel(deviceType) ? KeyPictureWidth80 : KeyPictureWidth64;
}

QImage ReadPanelBmp(const QString& path, QString* refusal)
{
    return ReadPictureFile(path, FileBound::PanelBitmap, "BMP", refusal);
}

TKeyPictureFit ExactWidthFit(const QImage& image, int width, int maxHeight)
{
    if (image.height() > maxHeight)
        return TKeyPictureFit::TooHigh;
    if (image.width() != width)
        return TKeyPictureFit::WrongWidth;
    return TKeyPictureFit::Fits;
}

TKeyPictureFit KeyPictureFit(const QImage& image, int slotHeight, quint16 deviceType)
{
    return ExactWidthFit(image, KeyPictureWidth(deviceType), slotHeight);
}

TKeyPictureFit SendPicFit(const QImage& image)
{
    if (image.height() > SendPicHeight)
        return TKeyPictureFit::TooHigh;
    // A narrower picture fits here, unlike in ExactWidthFit, because the columns it leaves empty
    // are filled when the packets are built.
    if (image.width() > SendPicWidth)
        return TKeyPictureFit::WrongWidth;
    return TKeyPictureFit::Fits;
}

std::vector<QByteArray> KeyPicturePackets(const QImage& image, quint8 page, int pictureNo, int slotHeight,
                                          quint16 deviceType)
{
    const bool eighty = IsEightyColumnPanel(deviceType);
    // 10 bytes a row for 80 columns, 8 for 64. A packet of two rows therefore carries 20 or 16
    // picture bytes after its 2-byte header.
    const int rowBytes = KeyPictureWidth(deviceType) / 8;
    QByteArray buffer;
    for (int y = 0; y < slotHeight; ++y) {
        if (y >= image.height()) {
            // Missing rows are zero in both layouts, but the 64-column form is inverted below, so
            // there they reach the panel as 0xFF.
            buffer += QByteArray(rowBytes, '\0');
        } else if (eighty) {
            QByteArray row = DarkRowMsbFirst(image, y, rowBytes);
            for (char& byte : row)
                byte = char(ReverseBits8(quint8(byte)));
            buffer += row;
        } else {
            buffer += LightRowMsbFirst(image, y, rowBytes);
        }
    }
    std::vector<QByteArray> packets;
    for (int s = 0; s < slotHeight / 2; ++s) {
        const QByteArray rows = buffer.mid(s * 2 * rowBytes, 2 * rowBytes);
        // Pictures count from 1 and each starts 16 numbers after the one before: the fourth packet
        // of picture 2 has number 3 + 16 = 19. A 32-row slot fills exactly 16 numbers; a 64-row
        // slot also uses those of the next picture.
        const QByteArray header = BytesOf({page, quint8(s + 16 * (pictureNo - 1))});
        packets.push_back(header + (eighty ? rows : Inverted(rows)));
    }
    return packets;
}

std::vector<QByteArray> SendPicturePackets(const QImage& image, int pictureNo)
{
    constexpr int rowBytes = SendPicWidth / 8;
    QByteArray buffer;
    for (int y = 0; y < SendPicHeight; ++y)
        buffer += y < image.height() ? LightRowMsbFirst(image, y, rowBytes) : QByteArray(rowBytes, '\0');
    std::vector<QByteArray> packets;
    // Two rows of 8 bytes make up each 16-byte piece, and 16 pieces cover the 32 rows. Picture 2
    // gets numbers 16 to 31. There is no page byte in this header.
    for (int i = 0; i < SendPicPackets; ++i)
        packets.push_back(BytesOf({quint8(i + 16 * (pictureNo - 1))}) + Inverted(buffer.mid(i * 16, 16)));
    return packets;
}
