#pragma once
// The bus over the local network: every frame travels in one UDP datagram on port 6000,
//
//   PC or gateway IPv4 address (4) | "ZANVELMORA" (10) | bus frame, start bytes through CRC
//
// broadcast to the PC's network. These are the rules for building, addressing and accepting datagrams, kept
// free of sockets so that they can be checked for any address without sending anything.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

using TIPv4Bytes = std::array<quint8, 4>;   // first octet first

constexpr quint16 BusUDPPort = 6000;
constexpr int DatagramEnvelopeSize = 14;      // address and tag
constexpr int MaxDatagramSize = 1804;         // the send buffer; frames are at most 1790 bytes
constexpr int MaxReceivedDatagramSize = 1200; // a longer datagram is dropped whole
constexpr int MinReceivedDatagramSize = 27;
inline const QByteArray DatagramTag = QByteArrayLiteral("ZANVELMORA");

// The four fields of a dotted IPv4 text; nullopt unless it is exactly four whole numbers 0..255.
std::optional<TIPv4Bytes> ParseIPv4(const QString& text);
QString IPv4Text(const TIPv4Bytes& address);

// The datagram that carries a frame from the PC.
QByteArray BuildDatagram(const TIPv4Bytes& pcAddress, const QByteArray& frame);

// Where the PC broadcasts: a.255.255.255 for a < 128, a.b.255.255 for a < 192, else a.b.c.255.
TIPv4Bytes BroadcastAddressFor(const TIPv4Bytes& pcAddress);

// At least 27 bytes and a frame start (AA AA or AA 55) right after the envelope.
bool PassesDatagramHeader(const QByteArray& datagram);

// Which senders' datagrams are taken. While the command test window is open it decides: the PC's own first
// octet, or any network when its "other networks" option is ticked. Otherwise by the sender's address class:
// A compares the first octet, B the second, C the second and third; multicast and above always pass.
bool PassesNetworkFilter(const TIPv4Bytes& sender, const TIPv4Bytes& pc, bool testWindowOpen,
                         bool acceptOtherNetworks);

// A frame as a transport hands it to the dispatcher: from its length byte on, with the length the transport
// determined (the datagram's, or count + 11 for a long frame) and whether it is a long frame.
struct TReceivedFrame {
    QByteArray Bytes;
    int Len = 0;
    bool IsLong = false;
};

// The frame a datagram carries. A long frame is cut to count + 11 bytes; one that the datagram does not carry
// whole is dropped.
std::optional<TReceivedFrame> FrameFromDatagram(const QByteArray& datagram);

// What the receive side knows when it judges a datagram.
struct TDatagramContext {
    QString PCIPAddr;                  // the PC's own address as text; empty drops everything
    TIPv4Bytes PCIPBytes{};
    bool TestWindowOpen = false;       // the command test window shows the PC's own and foreign traffic
    bool AcceptOtherNetworks = false;  // its "other networks" option
};

// Every test a received datagram must pass (header, sender, network, own echo), then its frame.
std::optional<TReceivedFrame> AcceptDatagram(const QByteArray& datagram, const QString& senderText,
                                             const TDatagramContext& context);
// The same for a sender given as its address (the receive path: no text to parse for every datagram).
std::optional<TReceivedFrame> AcceptDatagram(const QByteArray& datagram, const TIPv4Bytes& sender,
                                             const TDatagramContext& context);
