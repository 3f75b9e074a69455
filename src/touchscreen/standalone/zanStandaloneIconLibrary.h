#pragma once
// The stand-alone designer's icon library: the on and off picture of each tool in the user's folder (names in
// StandaloneIconFiles). The screen draws every icon 77 pixels wide and at most 87 high, so a picture the
// installer chooses replaces a library picture only when it has that size.

#include <QString>

class QImage;

namespace StandaloneIconLibrary {

inline constexpr int PictureWidth = 77;
inline constexpr int MostPictureHeight = 87;

// Why a picture of this size cannot be in the library (the height first); empty when it can.
QString SizeFault(const QImage& picture);
// Puts the chosen JPEG file in place of the tool's on (isOn) or off picture, written whole through a temporary
// file. The reason, and the library picture untouched, when the file is no JPEG picture that decodes, has the wrong size or
// cannot be written; empty when the picture was replaced.
QString ReplacePicture(int tool, bool isOn, const QString& chosenPath);

} // namespace StandaloneIconLibrary
