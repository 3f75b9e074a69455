#pragma once
// The most bytes a file the program reads at the installer's choice (or from the user's folders) may have, by its
// kind. The bound is checked on the opened file before a byte is read (OpenChosenFile), and a larger file is refused
// at once by its name (other/00488): a file read whole into memory past any size its kind can have would take the
// program's memory for seconds, and one larger than the address space left would end the program. Where the
// devices say how large a file of the kind can be, the bound leaves room above that; elsewhere it is a generous
// bound that no real file of the kind comes near.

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
// An INI file (a remark list, a device's INI backup, a memory image, a cache, a layout or language file): the
// largest this program writes, a logic controller's backup, has some hundred KB.
inline constexpr qint64 Ini = 16 * MiB;
// A song sent whole from memory to the audio player, 1 KB a frame: some hours of MP3.
inline constexpr qint64 Song = 256 * MiB;
// A backup database, and the journal or log beside it, copied whole into a copy of the program's own before it is
// read; and each file of a backup's folders. Backups hold the rows of devices: some MB.
inline constexpr qint64 Backup = 1024 * MiB;
// A file of the touch screens' folders (a room, timer or icon file, a screen's picture), as large as a screen
// sends or takes one.
inline constexpr qint64 ScreenFile = 16 * MiB;

} // namespace FileBound
