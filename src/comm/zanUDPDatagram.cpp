/*
 * Wraps bus frames into datagrams for sending and unwraps received ones. AcceptDatagram is the
 * receiving path: it checks header, sender and network in turn and only then cuts out the frame,
 * starting at its length byte. Address helpers parse and print IPv4 text and derive the broadcast
 * address.
 */
#include "comm/zanUDPDatagram.h"

#include "comm/zanFrame.h"

#include <QStringList>
#include <algorithm>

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
        // toInt also accepts a sign, so the first character must be a digit: "+5" is refused
        // although it reads as 5.
        if (!ok || field.isEmpty() || !field.front().isDigit() || value < 0 || value > 255)
            return std::nullopt;
        bytes[i] = quint8(value);
    }
    return bytes;
}

QString IPv4Text(const TIPv4Bytes& address)
{
    return QStringLiteral("%1.%2.%3.%4").arg(address[0]).arg(address[1]).arg(address[2]).arg(address[3]);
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
    // Must come before the two bytes behind the envelope are read.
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

TReceivedFrame FrameFromDatagram(const QByteArray& datagram)
{
    constexpr int frameStart = DatagramEnvelopeSize + 2;   // the length byte
    TReceivedFrame frame;
    const QByteArray carried = datagram.mid(frameStart);
    const TFrameView view(carried);
    frame.IsLong = view.IsLong();
    if (frame.IsLong) {
        frame.Len = view.FrameLength();
        frame.Bytes = carried.left(frame.Len);
        // A long frame goes by its own length field: extra bytes are cut and missing ones become
        // zeros, so with Len 100 and 90 bytes carried, 10 zeros follow. Bytes then holds Len
        // bytes, which matters because the dispatcher does not check long frames.
        frame.Bytes.append(QByteArray(frame.Len - frame.Bytes.size(), '\0'));
    } else {
        // A short frame takes everything up to the datagram's end, so its last two bytes are the
        // ones the dispatcher's CRC check leaves out of its count.
        frame.Len = int(carried.size());
        frame.Bytes = carried;
    }
    return frame;
}

std::optional<TReceivedFrame> AcceptDatagram(const QByteArray& datagram, const QString& senderText,
                                             const TDatagramContext& context)
{
    if (!PassesDatagramHeader(datagram))
        return std::nullopt;
    if (context.PCIPAddr.isEmpty() || senderText.isEmpty())
        return std::nullopt;
    const std::optional<TIPv4Bytes> sender = ParseIPv4(senderText);
    if (!sender)
        return std::nullopt;
    if (!PassesNetworkFilter(*sender, context.PCIPBytes, context.TestWindowOpen, context.AcceptOtherNetworks))
        return std::nullopt;
    // Drops what the PC itself sent, such as its own broadcasts coming back; the open test window
    // lets them through. The match is by text, so PCIPAddr must be written in the same dotted form
    // as senderText.
    if (senderText == context.PCIPAddr && !context.TestWindowOpen)
        return std::nullopt;
    return FrameFromDatagram(datagram);
}
