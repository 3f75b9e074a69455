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

// Whether a packet the panel answers with its refusal (0xF5) ends the upload at once with public/99917, or
// counts as acknowledged as it always has for the key pictures.
enum class TPicRefusal { NotWatched, EndsAtOnce };

// Sends one packet unchanged and waits for its acknowledgement (give-up public/99915).
bool DownloadPanelPic(quint8 subNetID, quint8 deviceID, const QByteArray& packet, quint16 deviceType,
                      TPicRefusal refusal = TPicRefusal::NotWatched);

// The picture as the panel stores it: one bit a pixel, row after row, each row's bytes in order, the leftmost
// pixel in the lowest bit and a dark pixel (grey below the middle) as 1.
QByteArray PanelPictureBits(const QImage& image);

// The packets of a picture: (height × width ÷ 8) ÷ 16 of them, packet p being [kind, number, p, 16 bytes from
// p × 16] (the HVAC page's kinds: 1 icon, 2 information, 3 connection). Nothing when the picture needs more than
// 1280 bytes or fills less than one packet.
std::optional<std::vector<QByteArray>> PanelPicturePackets(const QImage& image, quint8 kind, quint8 number);
// The connection (menu) pictures: kind 3.
std::optional<std::vector<QByteArray>> PanelPicturePackets(const QImage& image, quint8 pictureNo);

// ---- Key pictures of panel screens ----------------------------------------------------------------------------
// A picture file is read with QImage (any BMP header version) and thresholded like PanelPictureBits: a pixel
// darker than the middle grey is dark. The panels want that as follows, whatever the file's own palette:
// - 80-column paged panels: 10 bytes a row, the leftmost pixel in bit 0 (ReverseBits8), dark = 1; rows below
//   the picture are 0x00.
// - 64-column paged panels and panels without pages: 8 bytes a row, the leftmost pixel in bit 7, dark = 1, and
//   rows (or columns) the picture does not fill are sent as 1 bits (0xFF), as the panels have always got them.

constexpr int KeyPictureWidth80 = 80;
constexpr int KeyPictureWidth64 = 64;
constexpr int KeyPictureSlotRows = 32;     // one key's share of a page's 128 rows
constexpr int SendPicWidth = 64;
constexpr int SendPicHeight = 32;
constexpr int SendPicPackets = 16;

// The models whose key screens are 80 pixels wide (type 0, "unknown", is 64).
bool IsEightyColumnPanel(quint16 deviceType);
int KeyPictureWidth(quint16 deviceType);

// The picture a BMP file of at most FileBound::PanelBitmap bytes holds; a null image when the file is missing,
// refused (the refusal in *refusal: larger than any picture a panel shows, say) or no readable BMP.
QImage ReadPanelBmp(const QString& path, QString* refusal = nullptr);

enum class TKeyPictureFit { Fits, TooHigh, WrongWidth };
// A paged panel's key picture must be exactly the model's width and at most the slot's height.
TKeyPictureFit KeyPictureFit(const QImage& image, int slotHeight, quint16 deviceType);
// A picture of exactly `width` pixels and at most `maxHeight` rows (height checked first).
TKeyPictureFit ExactWidthFit(const QImage& image, int width, int maxHeight);
// A picture of a panel without pages must be at most 64 wide and 32 high.
TKeyPictureFit SendPicFit(const QImage& image);

// The packets of one key picture (the picture fits its slot): slotHeight ÷ 2 of them, packet s being
// [page, s + 16 × (pictureNo − 1), rows 2s and 2s + 1].
std::vector<QByteArray> KeyPicturePackets(const QImage& image, quint8 page, int pictureNo, int slotHeight,
                                          quint16 deviceType);

// The 16 packets of a picture of a panel without pages (it fits 64 × 32): [i + 16 × (pictureNo − 1), 16 bytes].
std::vector<QByteArray> SendPicturePackets(const QImage& image, int pictureNo);

// Sends every packet of the picture, stopping at the first that is not acknowledged. False, with nothing sent,
// for a picture PanelPicturePackets refuses.
bool DownloadPanelPicture(quint8 subNetID, quint8 deviceID, const QImage& image, quint8 pictureNo,
                          quint16 deviceType);
