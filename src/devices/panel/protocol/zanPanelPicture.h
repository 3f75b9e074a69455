#pragma once
// Pictures for panels with a small monochrome screen (key pictures, HVAC page bitmaps): cut into 16-byte
// packets and sent one by one, each waiting for its acknowledgement.

#include <QByteArray>
#include <QImage>
#include <QtGlobal>
#include <optional>
#include <vector>

constexpr int PanelPictureBytes = 1280;     // what a panel's picture memory holds
constexpr int PanelPicturePacketBytes = 16;

// The packet operation of a panel type: 0xE11E for 75, 77, 79, 82, 84, 86, 87, 88, 149, 604 and 605, else
// 0xE118; the acknowledgement is the next code.
quint16 PanelPicOp(quint16 deviceType);

// Sends one packet unchanged and waits for its acknowledgement (plain; give-up public/99915).
bool DownloadPanelPic(quint8 subNetID, quint8 deviceID, const QByteArray& packet, quint16 deviceType);

// The picture as the panel stores it: one bit a pixel, row after row, each row's bytes in order, the leftmost
// pixel in the lowest bit and a dark pixel (grey below the middle) as 1.
QByteArray PanelPictureBits(const QImage& image);

// The packets of a picture: (height × width ÷ 8) ÷ 16 of them, packet p being [3, picture, p, 16 bytes from
// p × 16]. Nothing when the picture needs more than 1280 bytes or fills less than one packet.
std::optional<std::vector<QByteArray>> PanelPicturePackets(const QImage& image, quint8 pictureNo);

// Sends every packet of the picture, stopping at the first that is not acknowledged. False, with nothing sent,
// for a picture PanelPicturePackets refuses.
bool DownloadPanelPicture(quint8 subNetID, quint8 deviceID, const QImage& image, quint8 pictureNo,
                          quint16 deviceType);
