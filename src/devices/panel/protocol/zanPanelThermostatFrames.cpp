/*
 * Exchanges thermostat blocks with a panel and turns a bitmap file into icon packets.
 * ThermostatRequest sends a payload, waits, and copies the answer out of the shared RecBuf.
 * ThermostatIconPackets only builds the payloads: it reads the file, checks its size, packs the
 * pixels into bits and cuts them into numbered packets.
 */
#include "devices/panel/protocol/zanPanelThermostatFrames.h"

#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanFileBounds.h"
#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanConvert.h"
#include "foundation/state/zanTransportState.h"

#include <QImage>
#include <algorithm>

namespace {

constexpr int IconBufferBytes = 1280;
constexpr int IconPacketBytes = 16;
constexpr int PayloadInRecBuf = 9;   // RecBuf holds the reply from its length byte on
constexpr int FirstPaletteEntry = 54;

// A pixel as the bit the file keeps for it: in a two-colour file the index of its palette (1 = the second
// entry, bytes 58-60 as blue, green, red), in any other file 1 for a light pixel.
int FileBit(const QByteArray& raw, QRgb pixel)
{
    constexpr int BitsPerPixelAt = 28;
    constexpr int SecondEntry = FirstPaletteEntry + 4;
    // qRgb gives an opaque colour, so the pixel's alpha is forced to 255 before the two are
    // compared.
    if (raw.size() > SecondEntry + 2 && quint8(raw[BitsPerPixelAt]) == 1)
        return qRgb(quint8(raw[SecondEntry + 2]), quint8(raw[SecondEntry + 1]), quint8(raw[SecondEntry])) == (pixel | 0xFF000000u) ? 1 : 0;
    return qGray(pixel) >= 128 ? 1 : 0;
}

} // namespace

bool ThermostatRequest(quint8 subNetID, quint8 deviceID, quint16 op, const QByteArray& payload,
                       const QString& caption, QByteArray* reply, int replyBytes)
{
    // Cleared before the send, so bytes a short reply does not bring read as 0 and not as remains
    // of an earlier one.
    RecBuf.fill(0);
    // On failure *reply keeps what it held.
    if (!SendAndWaitReply(subNetID, deviceID, payload, int(payload.size()), op, false, QString(), caption, 0))
        return false;
    if (reply) {
        reply->resize(replyBytes);
        for (int i = 0; i < replyBytes; ++i)
            (*reply)[i] = char(RecBuf[std::size_t(PayloadInRecBuf + i)]);
    }
    return true;
}

int ThermostatTemperature(quint8 value)
{
    // 130 gives -2, while 128 itself stays 128.
    return value > 128 ? 128 - value : value;
}

std::optional<std::vector<QByteArray>> ThermostatIconPackets(const QString& fileName, quint8 iconIndex,
                                                              QString* refusal)
{
    const std::optional<QByteArray> read = ReadChosenFile(fileName, FileBound::PanelBitmap, refusal);
    if (!read)
        return std::nullopt;
    const QByteArray& raw = *read;
    const QImage image = QImage::fromData(raw);
    if (image.isNull())
        return std::nullopt;
    const int lineBytes = image.width() / 8;
    // Worked out in 64 bits, so a very large picture cannot overflow before the size check. A 64 x
    // 64 picture has 8 bytes a line, 512 bytes and 32 packets.
    const qint64 bytes = qint64(lineBytes) * image.height();
    const qint64 packets = qint64(image.width()) * image.height() / 8 / IconPacketBytes;
    if (bytes > IconBufferBytes || packets < 1)
        return std::nullopt;
    // Becomes true when any of the entry's three colour bytes is non-zero, that is, when the first
    // palette colour is not black.
    bool asIs = false;
    for (int i = FirstPaletteEntry; i < FirstPaletteEntry + 3 && i < raw.size(); ++i)
        asIs = asIs || raw[i] != 0;
    QByteArray buffer(IconBufferBytes, '\0');
    int at = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int b = 0; b < lineBytes; ++b) {
            quint8 bits = 0;
            // Shifting left puts the leftmost pixel in the top bit; the reversal below moves it to
            // the lowest.
            for (int x = 0; x < 8; ++x)
                bits = quint8(bits << 1 | FileBit(raw, image.pixel(b * 8 + x, y)));
            const quint8 reversed = ReverseBits8(bits);
            // A line byte 10000000 is stored as 00000001, or as 11111110 when inverted.
            buffer[at++] = char(asIs ? reversed : quint8(~reversed));
        }
    std::vector<QByteArray> result;
    // Packet 2 carries bytes 32 to 47 of the buffer.
    for (int p = 0; p < packets; ++p)
        result.push_back(BytesOf({iconIndex, quint8(p)}) + buffer.mid(p * IconPacketBytes, IconPacketBytes));
    return result;
}
