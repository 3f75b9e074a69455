#pragma once
// The program's window, menu and tool-bar icons (Icon/32By32, 32 x 32) and its button pictures (Icon/16By16,
// 16 x 16), drawn flat in the shipped icons' few colours under the names the code gives them.

#include <QImage>
#include <QString>
#include <vector>

struct TShippedPicture {
    QString Name;
    QImage Picture;
};

std::vector<TShippedPicture> DrawWindowIcons();
std::vector<TShippedPicture> DrawButtonGlyphs();
