#pragma once
// Renders registered windows to PNG files, in both languages, as they are laid out on a 1024x768 screen, and
// checks the laid-out ones on the way.

#include <QString>
#include <QStringList>

struct TGalleryResult {
    QStringList Files;    // the PNG files written
    QStringList Problems; // windows that could not be rendered, and layout problems
    QStringList NotBuilt; // registered stand-ins of windows that are not built yet: nothing to draw
};

// <outDir>/<form>-Chn.png and <form>-Eng.png for every named window, and <form>-<language>-<page>.png for each
// other visible page of its page controls. The language files are opened from the shipped files; the active
// language is left as the last one rendered.
TGalleryResult RenderGallery(const QStringList& formNames, const QString& outDir);
