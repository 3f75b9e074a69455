#pragma once
// The stand-alone designer's icon of a tool as the screen shows it, 77 x 77: the tool's sign with its caption, in
// the tool's colour when on, in greys when off.

#include <QImage>

inline constexpr int ToolPictureSide = 77;

QImage DrawToolPicture(int tool, bool on);
