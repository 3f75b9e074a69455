#pragma once
// Renders registered windows to PNG files, in both languages, as they are laid out on a 1024x768 screen, and
// checks the laid-out ones on the way.

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

struct TGalleryResult {
    QStringList Files;    // the PNG files written
    QStringList Problems; // windows that could not be rendered, and layout problems
};

// <outDir>/<form>-Chn.png and <form>-Eng.png for every named window, and <form>-<language>-<page>.png for each
// other visible page of its page controls. The language files are opened from the shipped files; the active
// language is left as the last one rendered.
TGalleryResult RenderGallery(const QStringList& formNames, const QString& outDir);

// A window as it shows one kind of device: `Prepare` sets the built window up (its type rules, the page to look
// at) without a bus. Rendered as <form>-<view>-<language>.png and one file for each other visible page.
struct TGalleryView {
    QString FormName;
    QString ViewName;
    std::function<void(QWidget*)> Prepare;
};

// A view of a window of the class `TWindow`: `prepare` sets it up; a window of another class is drawn as built.
template <typename TWindow>
TGalleryView GalleryViewOf(const QString& formName, const QString& viewName, std::function<void(TWindow*)> prepare)
{
    return {formName, viewName, [prepare = std::move(prepare)](QWidget* window) {
                if (auto* typed = dynamic_cast<TWindow*>(window))
                    prepare(typed);
            }};
}

// The views, in both languages, checked like the windows.
TGalleryResult RenderGalleryViews(const std::vector<TGalleryView>& views, const QString& outDir);

// A part of a window drawn on its own before the window that shows it exists (a drawing view with fixture data):
// `Make` builds it in the active language. Rendered as <name>-<language>.png inside a scroll box of the screen's
// width.
struct TGalleryWidgetView {
    QString Name;
    std::function<QWidget*()> Make;
};
TGalleryResult RenderGalleryWidgets(const std::vector<TGalleryWidgetView>& views, const QString& outDir);

// The screen the windows are laid out for (default 1024x768, the design's own): the layout files are scaled to it
// as the program does on a screen of that size, and every window and page drawn is checked against it
// (CheckFitsScreen: it fits with its title bar, no control lies out of reach).
void SetGalleryScreenSize(int width, int height);
// The screen the gallery lays out for: the one given, else the design's 1024x768.
QSize GalleryScreenSize();

// The windows as RenderGallery opens them, every page of their page controls in turn, in both languages, laid out
// for a screen of that size: what does not fit it or lies out of reach. Nothing is drawn; the gallery's own screen
// is kept.
QStringList CheckGalleryFitsScreen(const QStringList& formNames, const QSize& screen);
