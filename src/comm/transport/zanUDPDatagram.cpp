/*
 * Turns frames into datagrams and received datagrams back into frames, without touching a socket.
 * Sending uses BuildDatagram and BroadcastAddressFor. Receiving runs through AcceptDatagram: the
 * header test, then in AcceptFrom the check for a known PC address, the network filter and the
 * echo test, and last the extraction of the frame; the first step that fails ends it with nullopt.
 * No state is kept between calls, so a verdict depends on the arguments alone.
 */
#include "comm/transport/zanUDPDatagram.h"

#include "comm/frames/zanFrame.h"

#include <QStringList>
#include <algorithm>
#include <cstdio>

std::optional<TIPv4Bytes> ParseIPv4(const QString& text)
{
    const QStringList fields = text.trimmed().split('.');
    if (fields.size() != 4)
        return std::nullopt;
    TIPv4Bytes bytes{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const QString field = fields[i].trimmed();
        const int value = field.toInt(&ok);
        if (!ok || field.isEmpty() || !field.front().isDigit() || value < 0 || value > 255)
            return std::nullopt;
        bytes[i] = quint8(value);
    }
    return bytes;
}

QString IPv4Text(const TIPv4Bytes& address)
{
    // Made for every datagram received: plain formatting, not four passes of QString::arg.
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%u.%u.%u.%u", address[0], address[1], address[2], address[3]);
    return QString::fromLatin1(text, length);
}

QByteArray BuildDatagram(const TIPv4Bytes& pcAddress, const QByteArray& frame)
{
    QByteArray datagram;
    datagram.reserve(DatagramEnvelopeSize + frame.size());
    datagram.append(reinterpret_cast<const char*>(pcAddress.data()), 4);
    datagram.append(DatagramTag);
    datagram.append(frame);
    return datagram;
}

TIPv4Bytes BroadcastAddressFor(const TIPv4Bytes& pcAddress)
{
    const quint8 a = pcAddress[0];
    if (a < 128)
        return {a, 255, 255, 255};
    if (a < 192)
        return {a, pcAddress[1], 255, 255};
    return {a, pcAddress[1], pcAddress[2], 255};
}

bool PassesDatagramHeader(const QByteArray& datagram)
{
    // The size is tested first because the reads below index bytes 14 and 15.
    if (datagram.size() < MinReceivedDatagramSize)
        return false;
    const quint8 first = quint8(datagram[DatagramEnvelopeSize]);
    const quint8 second = quint8(datagram[DatagramEnvelopeSize + 1]);
    return first == 0xAA && (second == 0xAA || second == 0x55);
}

bool PassesNetworkFilter(const TIPv4Bytes& sender, const TIPv4Bytes& pc, bool testWindowOpen,
                         bool acceptOtherNetworks)
{
    if (testWindowOpen)
        return sender[0] == pc[0] || acceptOtherNetworks;
    const quint8 s1 = sender[0];
    if (s1 < 128)
        return s1 == pc[0];
    if (s1 < 192)
        return sender[1] == pc[1];
    if (s1 < 224)
        return sender[1] == pc[1] && sender[2] == pc[2];
    return true;
}

std::optional<TReceivedFrame> FrameFromDatagram(const QByteArray& datagram)
{
    // Offset 16 leaves out the two start bytes, so byte 0 of what is handed on is the length byte.
    constexpr int frameStart = DatagramEnvelopeSize + 2;   // the length byte
    TReceivedFrame frame;
    const QByteArray carried = datagram.mid(frameStart);
    const TFrameView view(carried);
    frame.IsLong = view.IsLong();
    if (frame.IsLong) {
        frame.Len = view.FrameLength();
        // A long frame cut short would hand its missing bytes on as zeros that read like device values.
        if (carried.size() < frame.Len)
            return std::nullopt;
        frame.Bytes = carried.left(frame.Len);
    } else {
        // A short frame runs to the datagram's end: 27 bytes received give a Len of 11.
        frame.Len = int(carried.size());
        frame.Bytes = carried;
    }
    return frame;
}

namespace {

// The tests after the header's: sender, network, own echo; then the frame.
std::optional<TReceivedFrame> AcceptFrom(const QByteArray& datagram, const TIPv4Bytes& sender,
                                         const QString& senderText, const TDatagramContext& context)
{
    if (context.PCIPAddr.isEmpty())
        return std::nullopt;
    if (!PassesNetworkFilter(sender, context.PCIPBytes, context.TestWindowOpen, context.AcceptOtherNetworks))
        return std::nullopt;
    // The PC's own broadcast can come back to its socket; it goes on only while the test window is
    // open to show it.
    if (senderText == context.PCIPAddr && !context.TestWindowOpen)
        return std::nullopt;
    return FrameFromDatagram(datagram);
}

} // namespace

std::optional<TReceivedFrame> AcceptDatagram(const QByteArray& datagram, const QString& senderText,
                                             const TDatagramContext& context)
{
    if (senderText.isEmpty())
        return std::nullopt;
    const std::optional<TIPv4Bytes> sender = ParseIPv4(senderText);
    if (!sender || !PassesDatagramHeader(datagram))
        return std::nullopt;
    // The text as given: an address written otherwise than the PC's own is not taken for the PC's echo.
    return AcceptFrom(datagram, *sender, senderText, context);
}

std::optional<TReceivedFrame> AcceptDatagram(const QByteArray& datagram, const TIPv4Bytes& sender,
                                             const TDatagramContext& context)
{
    if (!PassesDatagramHeader(datagram))
        return std::nullopt;
    // The text made here has no leading zeros or blanks, so the echo test matches only a PCIPAddr
    // written the same way.
    return AcceptFrom(datagram, sender, IPv4Text(sender), context);
}
