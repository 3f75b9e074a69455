#pragma once
// The most bytes a file the program reads at the installer's choice (or from the user's folders) may have, by its
// kind. The bound is checked on the opened file before a byte is read (OpenChosenFile), and a larger file is refused
// at once by its name (other/00488): a file read whole into memory past any size its kind can have would take the
// program's memory for seconds, and one larger than the address space left would end the program. Each bound
// follows what a file of its kind can carry: what the devices or the format allow, with room above that.

#include <QtGlobal>

namespace FileBound {

inline constexpr qint64 MiB = 1024 * 1024;

// A picture for a panel's monochrome screen (a key's, a page's, an HVAC page's or a thermostat's picture): at most
// 80 x 128 pixels on the panel, some 41 KB as a BMP of 32 bits a pixel, headers and a colour profile besides.
inline constexpr qint64 PanelBitmap = 1 * MiB;
// A picture shown in a window (a model's or an address's picture, a shipped one, a screen's picture before it is
// sent) has no bound of its own: the pixels its header declares bound it (ui/deviceviews/zanPictureFiles.h).
// An icon (.ico of a window or a tool bar button): a few sizes up to 256 x 256 pixels.
inline constexpr qint64 Icon = 8 * MiB;
// The largest INI file the program writes is a device's memory image: every byte of the device's memory, whose
// addresses have 24 bits, in blocks of at most 61 bytes (a block and its head fill a write frame), each block a line
// "Datas<k>=" (k of up to 6 digits) with the range's number, the block's address in three values, its count and its
// bytes, every value of up to three digits followed by a comma, and CR LF. Some 73 MiB; a remark list, another
// device's INI backup, a cache, a layout or language file is far smaller.
namespace MemoryImage {
inline constexpr qint64 Bytes = qint64(1) << 24;
inline constexpr qint64 Block = 61;
inline constexpr qint64 LineBytes = 5 + 6 + 1 + (1 + 3 + 1 + Block) * 4 + 2;
inline constexpr qint64 FileBytes = (Bytes + Block - 1) / Block * LineBytes;
} // namespace MemoryImage
// An INI file: the largest memory image, and room for its sections and the ranges' addresses.
inline constexpr qint64 Ini = MemoryImage::FileBytes + MiB;
// A song sent to the audio player, read from its file block by block as the player asks for it: as long as the
// upload's header can tell in its 4 bytes.
inline constexpr qint64 Song = 0xFFFFFFFF;
// A backup database, and the journal or log beside it, copied whole into a copy of the program's own before it is
// read; and each file of a backup's folders. Backups hold the rows of devices: some MB.
inline constexpr qint64 Backup = 1024 * MiB;
// A file of the touch screens' folders (a room, timer or icon file, a screen's picture), as large as a screen
// sends or takes one.
inline constexpr qint64 ScreenFile = 16 * MiB;

} // namespace FileBound
